#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The transfer path that ships: the real main window (offscreen) against the substitute device,
# each case run by two builds in turn on the same inputs (BASE_BUILD_DIR is the build to compare
# against, e.g. one of an earlier commit with bench/ControllerBench.cpp added). Prints the
# median of RUNS paired runs of each case, and the raw loopback copy as the baseline.
#   bench/controller.sh BASE_BUILD_DIR BUILD_DIR       (RUNS=3)
set -euo pipefail

BASE=${1:?base build folder}
NEW=${2:?build folder}
RUNS=${RUNS:-3}
TIME=/usr/bin/time
BIG_BYTES=268435456
UPLOAD_BYTES=$((BIG_BYTES - 1))

for lBuild in "$BASE" "$NEW"; do
    for lBinary in bench/quillbox_bench_controller tools/device/quillbox-device; do
        [ -x "$lBuild/$lBinary" ] || { echo "build $lBuild/$lBinary first" >&2; exit 1; }
    done
done
[ -x "$NEW/bench/quillbox_bench_transfer" ] || { echo "build quillbox_bench_transfer" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quillbox-bench-XXXXXX")
PIDS=()
cleanup() {
    for lPid in "${PIDS[@]}"; do kill "$lPid" 2>/dev/null && wait "$lPid" 2>/dev/null; done
    rm -rf "$WORK"
}
trap cleanup EXIT
mkdir -m 0700 "$WORK/runtime" "$WORK/home"
export XDG_RUNTIME_DIR="$WORK/runtime" HOME="$WORK/home" QT_QPA_PLATFORM=offscreen
ROOT="$WORK/root"
OUT="$WORK/out"
LOCAL="$WORK/local"
mkdir -p "$ROOT" "$OUT" "$LOCAL"

echo "Making inputs..."
head -c "$BIG_BYTES" /dev/urandom >"$ROOT/big.bin"
head -c "$UPLOAD_BYTES" "$ROOT/big.bin" >"$LOCAL/upload.bin"
python3 - "$ROOT" "$LOCAL" <<'PY'
import os, sys
root, local = sys.argv[1], sys.argv[2]
def write(path, size):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(os.urandom(size))
# 500 files of 4 KiB in 10 folders, beside 30,000 files of 1 KiB in 300 folders.
for d in range(10):
    for f in range(50):
        write(f"{root}/Tree/d{d}/f{f}.bin", 4096)
for d in range(300):
    for f in range(100):
        write(f"{root}/Many/d{d}/f{f}.bin", 1024)
# A folder of 5,000 entries to list.
for f in range(5000):
    write(f"{root}/Wide/Take {f:04d}.{('wav', 'aif', 'txt', 'mp3')[f % 4]}", 16)
# 5,000 files of 512 bytes to upload, in one folder and in 50.
for f in range(5000):
    write(f"{local}/Flat/f{f}.bin", 512)
    write(f"{local}/Spread/d{f % 50}/f{f}.bin", 512)
PY
cat "$ROOT/big.bin" "$LOCAL/upload.bin" >/dev/null
# The device's folders changed in its last seconds are read again on every listing.
sleep 3

start_device() {
    "$1/tools/device/quillbox-device" --root "$ROOT" --port 0 --announce off \
        >"$WORK/$2.out" 2>"$WORK/$2.log" &
    PIDS+=($!)
    for _ in $(seq 50); do
        grep -q '^listening on' "$WORK/$2.out" && break
        sleep 0.1
    done
    sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$WORK/$2.out"
}
BASE_PORT=$(start_device "$BASE" base)
NEW_PORT=$(start_device "$NEW" new)

# One run: "seconds peak-KiB". CLEAN runs afterwards.
measure() {
    local lBuild=$1 lPort=$2 lClean=$3
    shift 3
    if ! "$TIME" -f "%M" -o "$WORK/time.txt" "$lBuild/bench/quillbox_bench_controller" \
        127.0.0.1 "$lPort" "$@" >"$WORK/seconds.txt" 2>"$WORK/run.log"; then
        echo "failed: $lBuild $*" >&2
        cat "$WORK/run.log" >&2
        exit 1
    fi
    eval "$lClean"
    echo "$(tail -n 1 "$WORK/seconds.txt") $(tail -n 1 "$WORK/time.txt")"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A case in RUNS pairs, the two builds taking turns to go first: "base-s base-KiB new-s new-KiB".
paired() {
    local lCheck=$1 lClean=$2 lRun
    shift 2
    : >"$WORK/base.txt"
    : >"$WORK/new.txt"
    for lRun in $(seq "$RUNS"); do
        for lWhich in $( ((lRun % 2)) && echo "base new" || echo "new base"); do
            if [ "$lWhich" = base ]; then
                measure "$BASE" "$BASE_PORT" "$lCheck && $lClean" "$@" >>"$WORK/base.txt"
            else
                measure "$NEW" "$NEW_PORT" "$lCheck && $lClean" "$@" >>"$WORK/new.txt"
            fi
        done
    done
    echo "$(cut -d' ' -f1 "$WORK/base.txt" | median) $(cut -d' ' -f2 "$WORK/base.txt" | sort -n | tail -1)" \
        "$(cut -d' ' -f1 "$WORK/new.txt" | median) $(cut -d' ' -f2 "$WORK/new.txt" | sort -n | tail -1)"
}

report() {
    read -r lBaseS lBaseK lNewS lNewK
    printf '%-46s %9s %9s %8.2f %11s %11s\n' "$1" "$lBaseS" "$lNewS" \
        "$(awk -v b="$lBaseS" -v n="$lNewS" 'BEGIN{print (n > 0) ? b / n : 0}')" "$lBaseK" "$lNewK"
}

: >"$WORK/raw.txt"
for _ in $(seq "$RUNS"); do
    "$NEW/bench/quillbox_bench_transfer" raw "$ROOT/big.bin" "$OUT/raw.bin" >>"$WORK/raw.txt"
    cmp -s "$ROOT/big.bin" "$OUT/raw.bin" || { echo "the raw copy differs" >&2; exit 1; }
    rm -f "$OUT/raw.bin"
done
RAW_S=$(median <"$WORK/raw.txt")

echo "median of $RUNS paired runs; base $BASE, new $NEW"
printf '%-46s %9s %9s %8s %11s %11s\n' case "base (s)" "new (s)" speedup "base KiB" "new KiB"
paired 'cmp -s "$ROOT/big.bin" "$OUT/big.bin"' 'rm -f "$OUT/big.bin"' \
    download big.bin "$OUT" | tee "$WORK/down.txt" | report "download 268,435,456 bytes"
paired 'cmp -s "$LOCAL/upload.bin" "$ROOT/upload.bin"' 'rm -f "$ROOT/upload.bin"' \
    upload "" "$LOCAL/upload.bin" | tee "$WORK/up.txt" | report "upload 268,435,455 bytes"
paired 'diff -r "$LOCAL/Flat" "$ROOT/Flat" >/dev/null' 'rm -rf "$ROOT/Flat"' \
    upload "" "$LOCAL/Flat" | report "upload 5,000 files into one folder"
paired 'diff -r "$LOCAL/Spread" "$ROOT/Spread" >/dev/null' 'rm -rf "$ROOT/Spread"' \
    upload "" "$LOCAL/Spread" | report "upload 5,000 files in 50 folders"
paired true true list Wide 20 | report "list a folder of 5,000 entries 20 times"
paired 'diff -r "$ROOT/Tree" "$OUT/Tree" >/dev/null' 'rm -rf "$OUT/Tree"' \
    download Tree "$OUT" | report "download 500 files of 4 KiB (root: 30,500 files)"
read -r _ _ DOWN_S _ <"$WORK/down.txt"
read -r _ _ UP_S _ <"$WORK/up.txt"
awk -v r="$RAW_S" -v d="$DOWN_S" -v u="$UP_S" -v b="$BIG_BYTES" 'BEGIN {
    printf "raw loopback copy of %d bytes: %.3f s; new download %.2f of raw, new upload %.2f\n",
        b, r, r / d, r / u }'
