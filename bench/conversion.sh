#!/usr/bin/env bash
# Conversion benchmark: a five-minute 96 kHz 24-bit stereo AIFF to 16-bit WAV, through
# cUploadFile and through sox, on the same file in the same run.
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

# Prints "seconds peak-KiB" of one run of the command.
measure() {
    "$TIME" -f "%e %M" -o "$WORK/time.txt" "$@" >/dev/null
    cat "$WORK/time.txt"
}

# Best wall time and largest peak RSS over RUNS runs: "seconds KiB".
best_of() {
    local lBest="" lPeak=0
    for _ in $(seq "$RUNS"); do
        read -r lSeconds lKiB < <(measure "$@")
        rm -f "$WORK/sox.wav"
        if [ -z "$lBest" ] || awk "BEGIN{exit !($lSeconds < $lBest)}"; then lBest=$lSeconds; fi
        if [ "$lKiB" -gt "$lPeak" ]; then lPeak=$lKiB; fi
    done
    echo "$lBest $lPeak"
}

echo "Making inputs ($SECONDS_LONG s and $SECONDS_SHORT s, 96 kHz, 24-bit, stereo AIFF)..."
"$BENCH" make-input "$WORK/long.aiff" "$SECONDS_LONG"
"$BENCH" make-input "$WORK/short.aiff" "$SECONDS_SHORT"
# Warm the page cache so every run reads from memory.
cat "$WORK/long.aiff" "$WORK/short.aiff" >/dev/null
echo "input: $(stat -c %s "$WORK/long.aiff") bytes; best of $RUNS runs each"

read -r QB_S QB_K < <(best_of "$BENCH" convert "$WORK/long.aiff")
read -r SOX_S SOX_K < <(best_of sox "$WORK/long.aiff" -b 16 "$WORK/sox.wav")
read -r SOXND_S SOXND_K < <(best_of sox -D "$WORK/long.aiff" -b 16 "$WORK/sox.wav")
read -r QBS_S QBS_K < <(best_of "$BENCH" convert "$WORK/short.aiff")
read -r SOXS_S SOXS_K < <(best_of sox "$WORK/short.aiff" -b 16 "$WORK/sox.wav")

printf '%-34s %10s %14s\n' "run" "wall (s)" "peak RSS (KiB)"
printf '%-34s %10s %14s\n' "Quillbox, ${SECONDS_LONG} s input" "$QB_S" "$QB_K"
printf '%-34s %10s %14s\n' "sox -b 16, ${SECONDS_LONG} s input" "$SOX_S" "$SOX_K"
printf '%-34s %10s %14s\n' "sox -D -b 16 (no dither)" "$SOXND_S" "$SOXND_K"
printf '%-34s %10s %14s\n' "Quillbox, ${SECONDS_SHORT} s input" "$QBS_S" "$QBS_K"
printf '%-34s %10s %14s\n' "sox -b 16, ${SECONDS_SHORT} s input" "$SOXS_S" "$SOXS_K"
awk -v q="$QB_S" -v s="$SOX_S" -v n="$SOXND_S" -v b="$(stat -c %s "$WORK/long.aiff")" 'BEGIN {
    printf "input throughput: Quillbox %.0f MB/s, sox %.0f MB/s, sox -D %.0f MB/s\n",
        b / q / 1e6, b / s / 1e6, b / n / 1e6
    printf "speed against sox: %.2fx (against sox without dither: %.2fx)\n", s / q, n / q }'
