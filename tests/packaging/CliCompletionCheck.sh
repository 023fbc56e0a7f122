#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line's bash completion as bash runs it: for each line typed, the words offered
# (COMPREPLY) after COMP_WORDS and COMP_CWORD are set as readline sets them. Given the
# program and its manual page too: every option its --help names is completed and is in the
# manual, and the manual has no roff warnings.
# Usage: tests/packaging/CliCompletionCheck.sh COMPLETION [PROGRAM MANUAL]
set -uo pipefail
# Absolute paths: the checks run in a scratch folder.
completion=$(realpath "$1")
program=${2:+$(realpath "$2")}
manual=${3:+$(realpath "$3")}
failed=0
fail() {
    echo "completion check: $*" >&2
    failed=1
}

# shellcheck source=packaging/quillbox-cli.bash-completion
. "$completion"
[ "$(complete -p quillbox-cli 2>/dev/null)" = "complete -F _quillbox_cli quillbox-cli" ] ||
    fail "sourcing it does not register the completion of quillbox-cli"

# Local paths are completed in a folder of known files and folders, names with a blank among them.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/Backup" "$scratch/My Takes"
: >"$scratch/notes.txt"
: >"$scratch/Take 1.wav"
cd "$scratch" || exit 1

# The words offered for LINE (the cursor at its end; a line ending in a blank starts a new
# word), sorted, one a line.
offered() {
    local lLine=$1
    read -r -a COMP_WORDS <<<"$lLine"
    [[ $lLine == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$lLine
    COMP_POINT=${#lLine}
    COMPREPLY=()
    _quillbox_cli quillbox-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort
}

# expect LINE WORD...: exactly these words are offered.
expect() {
    local lLine=$1 lGot lWanted
    shift
    lGot=$(offered "$lLine")
    lWanted=$(printf '%s\n' "$@" | sed '/^$/d' | sort)
    [ "$lGot" = "$lWanted" ] ||
        fail "'$lLine' offers [$(tr '\n' '|' <<<"$lGot")], not [$(tr '\n' '|' <<<"$lWanted")]"
}

expect "quillbox-cli " devices ls du get put rm mkdir mv import
expect "quillbox-cli i" import
expect "quillbox-cli m" mkdir mv
expect "quillbox-cli --json g" get
# An option's value is not taken for the command.
expect "quillbox-cli --host 10.0.0.7 --wait 5 p" put
expect "quillbox-cli --device get g" get
expect "quillbox-cli --existing " ask skip skip-identical replace rename
expect "quillbox-cli get -r --existing skip" skip skip-identical
# As readline splits "--existing=sk" where "=" breaks words.
expect "quillbox-cli get --existing = sk" skip skip-identical
expect "quillbox-cli get --existing =" ask skip skip-identical replace rename
expect "quillbox-cli --host = 10.0.0.7 --existing = skip g" get
# Values only the user knows are left to the user.
expect "quillbox-cli --host "
expect "quillbox-cli --wait "
expect "quillbox-cli ls --device "
# Each command's own options, and the transfer options only where they apply.
expect "quillbox-cli ls -" -l -R --host --device --wait --json --quiet --progress --help --version
expect "quillbox-cli get --d" --device --dry-run
expect "quillbox-cli rm -" -r --dry-run --host --device --wait --json --quiet --progress --help \
    --version
expect "quillbox-cli mkdir --e"
expect "quillbox-cli mv --d" --device --dry-run
expect "quillbox-cli devices --" --wait --json --quiet --progress --help --version
expect "quillbox-cli --e" --existing
expect "quillbox-cli -" --host --device --wait --existing --dry-run --library --again-deleted \
    --remove-verified --json --quiet --progress --help --version -h -V
expect "quillbox-cli import -" --host --device --wait --dry-run --library --again-deleted \
    --remove-verified --json --quiet --progress --help --version
expect "quillbox-cli import --r" --remove-verified
expect "quillbox-cli get --l"
# The library is a local folder; the folders to import are on the device.
expect "quillbox-cli import --library " Backup "My Takes"
expect "quillbox-cli import --library M" "My Takes"
expect "quillbox-cli --library Backup import "
# get: the first argument is a device path; later ones may be the local folder, which is a folder.
expect "quillbox-cli get "
expect "quillbox-cli get /Takes " Backup "My Takes"
expect "quillbox-cli --existing skip get -r /Takes /Notes M" "My Takes"
expect "quillbox-cli get --host 10.0.0.7 /Takes " Backup "My Takes"
# put: local files and folders, a name with a blank kept whole.
expect "quillbox-cli put " Backup "My Takes" notes.txt "Take 1.wav"
expect "quillbox-cli put -r T" "Take 1.wav"
expect "quillbox-cli --dry-run put notes.txt n" notes.txt
# After "--" a word that begins with "-" is an argument, and no option is offered.
expect "quillbox-cli put -- -"
expect "quillbox-cli get -- -odd " Backup "My Takes"
# Device paths are not guessed from local files.
expect "quillbox-cli ls "
expect "quillbox-cli rm -r "
expect "quillbox-cli mv /Takes/a "
expect "quillbox-cli du B"

if [ -n "$program" ]; then
    help=$("$program" --help) || fail "$program --help failed"
    long_options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
    [ -n "$long_options" ] || fail "$program --help names no option"
    offered_options=$(
        offered "quillbox-cli --"
        offered "quillbox-cli get --"
        offered "quillbox-cli import --"
    )
    page=$(cat "$manual")
    while read -r option; do
        grep -qxF -- "$option" <<<"$offered_options" || fail "$option of --help is not completed"
        grep -qF -- "${option//-/\\-}" <<<"$page" || fail "$option of --help is not in the manual"
    done <<<"$long_options"
    if command -v groff >/dev/null; then
        warnings=$(groff -ww -z -man "$manual" 2>&1)
        [ -z "$warnings" ] || fail "the manual has roff warnings: $warnings"
    fi
fi

[ "$failed" -eq 0 ] && echo "completion check passes"
exit "$failed"
