#!/usr/bin/env bash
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
TIME=/usr/bin/time

[ -x "$BENCH" ] || { echo "build $BENCH first" >&2; exit 1; }
command -v sox >/dev/null || { echo "sox is missing" >&2; exit 1; }
[ -x "$TIME" ] || { echo "$TIME is missing (Debian package time)" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quillbox-bench-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
# The converted copy goes to the private temporary folder: keep it on the same disk as sox's.
mkdir -m 0700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime"

# Appends "seconds peak-KiB" of one run of the command to the file $1.
measure() {
    local lInto=$1
    shift
    "$TIME" -f "%e %M" -o "$WORK/time.txt" "$@" >/dev/null
    cat "$WORK/time.txt" >>"$lInto"
}

# "median-seconds largest-peak-KiB" of the runs in a file.
summary() {
    local lMedian lPeak
    lMedian=$(cut -d' ' -f1 "$1" | sort -g | awk '{ v[NR] = $1 } END {
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
    lPeak=$(cut -d' ' -f2 "$1" | sort -n | tail -1)
    echo "$lMedian $lPeak"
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
echo "96 kHz input: $(stat -c %s "$WORK/long.aiff") bytes; $RUNS paired runs, medians"

paired_runs \
    "qb:$BENCH convert $WORK/long.aiff" \
    "sox:sox $WORK/long.aiff -b 16 -r 48000 $WORK/sox.wav" \
    "soxnd:sox -D $WORK/long.aiff -b 16 -r 48000 $WORK/sox.wav" \
    "qbshort:$BENCH convert $WORK/short.aiff" \
    "soxshort:sox -D $WORK/short.aiff -b 16 -r 48000 $WORK/sox.wav" \
    "qbplain:$BENCH convert $WORK/plain.aiff" \
    "soxplain:sox -D $WORK/plain.aiff -b 16 $WORK/sox.wav"

row() {
    read -r lSeconds lKiB < <(summary "$WORK/$2.runs")
    printf '%-44s %10s %14s\n' "$1" "$lSeconds" "$lKiB"
}
printf '%-44s %10s %14s\n' "run" "median (s)" "peak RSS (KiB)"
row "Quillbox, ${SECONDS_LONG} s at 96 kHz" qb
row "sox -b 16 -r 48000, ${SECONDS_LONG} s" sox
row "sox -D -b 16 -r 48000 (no dither), ${SECONDS_LONG} s" soxnd
row "Quillbox, ${SECONDS_SHORT} s at 96 kHz" qbshort
row "sox -D -b 16 -r 48000, ${SECONDS_SHORT} s" soxshort
row "Quillbox, ${SECONDS_LONG} s at 48 kHz (copied)" qbplain
row "sox -D -b 16, ${SECONDS_LONG} s at 48 kHz" soxplain
awk -v q="$(summary "$WORK/qb.runs" | cut -d' ' -f1)" \
    -v s="$(summary "$WORK/sox.runs" | cut -d' ' -f1)" \
    -v n="$(summary "$WORK/soxnd.runs" | cut -d' ' -f1)" 'BEGIN {
    printf "resampling, speed against sox: %.2fx (against sox without dither: %.2fx)\n", s / q, n / q }'

# Same input, same recipe: how far apart the two 16-bit results are.
"$BENCH" convert "$WORK/long.aiff" "$WORK/ours.wav" >/dev/null
sox -D "$WORK/long.aiff" -b 16 -r 48000 "$WORK/sox.wav"
"$BENCH" compare "$WORK/ours.wav" "$WORK/sox.wav"
