#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Transfer benchmarks against the substitute device on loopback, each with its baseline:
#  - a 256 MiB download and upload through the protocol client and the app's socket layer,
#    against a plain TCP copy of the same bytes over loopback;
#  - a tree of 500 files of 4 KiB downloaded through the main window, against the same bytes
#    as one file (the per-file cost).
#   bench/transfer.sh [BUILD_DIR]        (RUNS=3)
set -euo pipefail

BUILD_DIR=${1:-build}
TRANSFER="$BUILD_DIR/bench/quillbox_bench_transfer"
SMALL="$BUILD_DIR/bench/quillbox_bench_small_files"
DEVICE="$BUILD_DIR/tools/device/quillbox-device"
RUNS=${RUNS:-3}
TIME=/usr/bin/time
BIG_BYTES=268435456
# Uploads of 256 MiB and more are refused by the client: the largest it takes is one byte less.
UPLOAD_BYTES=$((BIG_BYTES - 1))
TREE_FOLDERS=10
TREE_FILES_PER_FOLDER=50
SMALL_BYTES=4096
TREE_FILES=$((TREE_FOLDERS * TREE_FILES_PER_FOLDER))

for lBinary in "$TRANSFER" "$SMALL" "$DEVICE"; do
    [ -x "$lBinary" ] || { echo "build $lBinary first" >&2; exit 1; }
done
[ -x "$TIME" ] || { echo "$TIME is missing (Debian package time)" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quillbox-bench-XXXXXX")
DEVICE_PID=
cleanup() {
    [ -n "$DEVICE_PID" ] && kill "$DEVICE_PID" 2>/dev/null && wait "$DEVICE_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
# Downloads go through the private temporary folder: keep it on the same disk as the targets.
mkdir -m 0700 "$WORK/runtime" "$WORK/home"
export XDG_RUNTIME_DIR="$WORK/runtime" HOME="$WORK/home" QT_QPA_PLATFORM=offscreen
ROOT="$WORK/root"
OUT="$WORK/out"
mkdir -p "$ROOT" "$OUT"

echo "Making inputs (256 MiB of random bytes; $TREE_FILES files of $SMALL_BYTES bytes)..."
head -c "$BIG_BYTES" /dev/urandom >"$ROOT/big.bin"
head -c "$UPLOAD_BYTES" "$ROOT/big.bin" >"$WORK/upload.bin"
for lFolder in $(seq "$TREE_FOLDERS"); do
    mkdir -p "$ROOT/Tree/d$lFolder"
    for lFile in $(seq "$TREE_FILES_PER_FOLDER"); do
        head -c "$SMALL_BYTES" /dev/urandom >"$ROOT/Tree/d$lFolder/f$lFile.bin"
    done
done
cat "$ROOT"/Tree/d*/f*.bin >"$ROOT/one.bin"
# Warm the page cache so every run reads from memory.
cat "$ROOT/big.bin" "$WORK/upload.bin" "$ROOT/one.bin" >/dev/null

"$DEVICE" --root "$ROOT" --port 0 --announce off >"$WORK/device.out" 2>"$WORK/device.log" &
DEVICE_PID=$!
for _ in $(seq 50); do
    grep -q '^listening on' "$WORK/device.out" && break
    sleep 0.1
done
ADDRESS=$(sed -n 's/^listening on \(.*\):\([0-9]*\)$/\1/p' "$WORK/device.out")
PORT=$(sed -n 's/^listening on \(.*\):\([0-9]*\)$/\2/p' "$WORK/device.out")
[ -n "$PORT" ] || { echo "the device did not start:" >&2; cat "$WORK/device.log" >&2; exit 1; }

# Prints "seconds peak-KiB" of one run: the seconds the bench binary reports for the transfer
# itself, the peak RSS of its whole process.
measure() {
    if ! "$TIME" -f "%M" -o "$WORK/time.txt" "$@" >"$WORK/seconds.txt" 2>"$WORK/run.log"; then
        echo "failed: $*" >&2
        cat "$WORK/run.log" >&2
        exit 1
    fi
    # The app prints lines of its own on standard output; the figure is the last line.
    echo "$(tail -n 1 "$WORK/seconds.txt") $(tail -n 1 "$WORK/time.txt")"
}

# Best time and largest peak RSS over RUNS runs: "seconds KiB". After each run the command
# CHECK must succeed (the copy is equal), then CLEAN removes the copy.
best_of() {
    local lCheck=$1 lClean=$2 lBest="" lPeak=0
    shift 2
    for _ in $(seq "$RUNS"); do
        read -r lSeconds lKiB < <(measure "$@")
        eval "$lCheck" || { echo "the copy differs: $*" >&2; exit 1; }
        eval "$lClean"
        if [ -z "$lBest" ] || awk "BEGIN{exit !($lSeconds < $lBest)}"; then lBest=$lSeconds; fi
        if [ "$lKiB" -gt "$lPeak" ]; then lPeak=$lKiB; fi
    done
    echo "$lBest $lPeak"
}

echo "device on $ADDRESS:$PORT; best of $RUNS runs each"
read -r RAW_S RAW_K < <(best_of 'cmp -s "$ROOT/big.bin" "$OUT/raw.bin"' 'rm -f "$OUT/raw.bin"' \
    "$TRANSFER" raw "$ROOT/big.bin" "$OUT/raw.bin")
read -r DOWN_S DOWN_K < <(best_of 'cmp -s "$ROOT/big.bin" "$OUT/big.bin"' 'rm -f "$OUT/big.bin"' \
    "$TRANSFER" download "$ADDRESS" "$PORT" big.bin "$OUT/big.bin")
read -r UP_S UP_K < <(best_of 'cmp -s "$WORK/upload.bin" "$ROOT/up.bin"' 'rm -f "$ROOT/up.bin"' \
    "$TRANSFER" upload "$ADDRESS" "$PORT" "$WORK/upload.bin" up.bin "$ROOT/up.bin")
read -r TREE_S TREE_K < <(best_of 'diff -r "$ROOT/Tree" "$OUT/Tree" >/dev/null' 'rm -rf "$OUT/Tree"' \
    "$SMALL" "$ADDRESS" "$PORT" Tree "$OUT")
read -r ONE_S ONE_K < <(best_of 'cmp -s "$ROOT/one.bin" "$OUT/one.bin"' 'rm -f "$OUT/one.bin"' \
    "$SMALL" "$ADDRESS" "$PORT" one.bin "$OUT")

echo
echo "Transfer"
printf '%-44s %10s %8s %14s\n' "run" "wall (s)" "MB/s" "peak RSS (KiB)"
for lRow in "raw TCP copy, $BIG_BYTES bytes:$RAW_S:$RAW_K:$BIG_BYTES" \
    "download, $BIG_BYTES bytes:$DOWN_S:$DOWN_K:$BIG_BYTES" \
    "upload, $UPLOAD_BYTES bytes:$UP_S:$UP_K:$UPLOAD_BYTES"; do
    IFS=: read -r lName lSeconds lKiB lBytes <<<"$lRow"
    printf '%-44s %10s %8.0f %14s\n' "$lName" "$lSeconds" \
        "$(awk -v b="$lBytes" -v s="$lSeconds" 'BEGIN{print b / s / 1e6}')" "$lKiB"
done
awk -v r="$RAW_S" -v d="$DOWN_S" -v u="$UP_S" -v b="$BIG_BYTES" -v ub="$UPLOAD_BYTES" 'BEGIN {
    printf "throughput against the raw copy: download %.2f, upload %.2f\n",
        (b / d) / (b / r), (ub / u) / (b / r) }'

echo
echo "Many small files"
printf '%-44s %10s %14s\n' "run" "wall (s)" "peak RSS (KiB)"
printf '%-44s %10s %14s\n' "tree of $TREE_FILES files of $SMALL_BYTES bytes" "$TREE_S" "$TREE_K"
printf '%-44s %10s %14s\n' "one file of $((TREE_FILES * SMALL_BYTES)) bytes" "$ONE_S" "$ONE_K"
awk -v t="$TREE_S" -v o="$ONE_S" -v n="$TREE_FILES" 'BEGIN {
    printf "per-file cost: %.2f ms (the tree takes %.0f times as long as one file)\n",
        (t - o) / n * 1000, t / o }'
