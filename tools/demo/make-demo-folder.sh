#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fills a folder with what a handheld recorder might hold: audio at several rates and depths,
# notes, nested folders, a read-only archive and a name with accents.
set -euo pipefail
root=${1:?usage: make-demo-folder.sh FOLDER}
mkdir -p "$root"
cd "$root"

tone() { # file seconds rate bits channels frequency
    sox -q -n -r "$3" -b "$4" -c "$5" "$1" synth "$2" sine "$6" vol 0.5
}

mkdir -p "Music/Live" "Voice" "Notes/Drafts" "Archive" "System"
tone "Music/Live/concert 96k 24-bit.wav" 4 96000 24 2 440
tone "Music/Live/encore.aif" 3 48000 16 2 523
tone "Music/b-side.aiff" 2 44100 16 2 330
tone "Music/loop 8-bit.wav" 1 22050 8 1 660
tone "Voice/memo 001.wav" 2 16000 16 1 220
tone "Voice/interview.aifc" 2 32000 16 1 250
tone "Archive/old take.wav" 1 44100 16 2 390
tone "Café Müller.wav" 2 44100 16 2 294
printf 'Set list\n1. Opening\n2. Ballad\n3. Encore\n' > "Notes/setlist.txt"
printf 'Mic check at 18:00.\n' > "Notes/Drafts/todo.txt"
printf 'This device serves its files to Quillbox.\n' > "README"
printf 'firmware 1.10\n' > "System/version.txt"
echo "$root"
