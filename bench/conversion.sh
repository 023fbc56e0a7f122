#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Conversion benchmark: a five-minute 96 kHz 24-bit stereo AIFF to 48 kHz 16-bit WAV, through
# cUploadFile and through sox (its rate effect at its default, high quality), on the same file in
# the same run; then a 48 kHz file, which is copied without resampling.
#   bench/conversion.sh [BUILD_DIR]        (RUNS=5 SECONDS_LONG=300 SECONDS_SHORT=30)
set -euo pipefail

BUILD_DIR=${1:-build}
BENCH="$BUILD_DIR/bench/quillbox_bench_conversion"
RUNS=${RUNS:-5}
SECONDS_LONG=${SECONDS_LONG:-300}
SECONDS_SHORT=${SECONDS_SHORT:-30}

# shellcheck source=bench/common.sh
. "$(dirname "$0")/common.sh"
[ -x "$BENCH" ] || { echo "build $BENCH first" >&2; exit 1; }
command -v sox >/dev/null || { echo "sox is missing" >&2; exit 1; }

# Appends "wall-seconds peak-KiB cpu-seconds" of one run of the command to the file $1.
measure() {
    local lInto=$1
    shift
    "$TIME" -f "%e %M %U %S" -o "$WORK/time.txt" "$@" >/dev/null
    awk '{ printf "%s %s %.2f\n", $1, $2, $3 + $4 }' "$WORK/time.txt" >>"$lInto"
}

# "median-wall largest-peak-KiB median-cpu" of the runs in a file.
summary() {
    echo "$(cut -d' ' -f1 "$1" | median) $(cut -d' ' -f2 "$1" | sort -n | tail -1) $(cut -d' ' -f3 "$1" | median)"
}

# RUNS rounds; each round runs every command once, one after the other, so all of them see the
# same state of the machine. The commands are given as NAME:COMMAND... (split on spaces).
paired_runs() {
    local lName lCommand
    for _ in $(seq "$RUNS"); do
        for lEntry in "$@"; do
            lName=${lEntry%%:*}
            lCommand=${lEntry#*:}
            # shellcheck disable=SC2086
            measure "$WORK/$lName.runs" $lCommand
            rm -f "$WORK/sox.wav"
        done
    done
}

echo "Making inputs (96 kHz: $SECONDS_LONG s and $SECONDS_SHORT s; 48 kHz: $SECONDS_LONG s; 24-bit stereo AIFF)..."
"$BENCH" make-input "$WORK/long.aiff" "$SECONDS_LONG"
"$BENCH" make-input "$WORK/short.aiff" "$SECONDS_SHORT"
"$BENCH" make-input "$WORK/plain.aiff" "$SECONDS_LONG" 48000
# Warm the page cache so every run reads from memory.
cat "$WORK/long.aiff" "$WORK/short.aiff" "$WORK/plain.aiff" >/dev/null
echo "96 kHz input: $(stat -c %s "$WORK/long.aiff") bytes; $RUNS rounds, medians (CPU: user + system)"

paired_runs \
    "qb:$BENCH convert $WORK/long.aiff" \
    "sox:sox $WORK/long.aiff -b 16 -r 48000 $WORK/sox.wav" \
    "soxnd:sox -D $WORK/long.aiff -b 16 -r 48000 $WORK/sox.wav" \
    "qbshort:$BENCH convert $WORK/short.aiff" \
    "soxshort:sox -D $WORK/short.aiff -b 16 -r 48000 $WORK/sox.wav" \
    "qbplain:$BENCH convert $WORK/plain.aiff" \
    "soxplain:sox -D $WORK/plain.aiff -b 16 $WORK/sox.wav"

row() {
    read -r lSeconds lKiB lCpu < <(summary "$WORK/$2.runs")
    printf '%-44s %10s %10s %14s\n' "$1" "$lSeconds" "$lCpu" "$lKiB"
}
printf '%-44s %10s %10s %14s\n' "run" "wall (s)" "CPU (s)" "peak RSS (KiB)"
row "Quillbox, ${SECONDS_LONG} s at 96 kHz" qb
row "sox -b 16 -r 48000, ${SECONDS_LONG} s" sox
row "sox -D -b 16 -r 48000 (no dither), ${SECONDS_LONG} s" soxnd
row "Quillbox, ${SECONDS_SHORT} s at 96 kHz" qbshort
row "sox -D -b 16 -r 48000, ${SECONDS_SHORT} s" soxshort
row "Quillbox, ${SECONDS_LONG} s at 48 kHz (copied)" qbplain
row "sox -D -b 16, ${SECONDS_LONG} s at 48 kHz" soxplain
echo "resampling, sox's time over Quillbox's in the same round (median): $(median_ratio sox qb)" \
    "against sox -b 16, $(median_ratio soxnd qb) against sox -D -b 16"

# Same input, same recipe: how far apart the two 16-bit results are.
"$BENCH" convert "$WORK/long.aiff" "$WORK/ours.wav" >/dev/null
sox -D "$WORK/long.aiff" -b 16 -r 48000 "$WORK/sox.wav"
"$BENCH" compare "$WORK/ours.wav" "$WORK/sox.wav"
