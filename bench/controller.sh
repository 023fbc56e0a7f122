#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The paths that ship: the real main window (offscreen, its progress dialog up) against the
# substitute device on 127.0.0.1, each case beside its baseline in the same rounds:
#  - 256 MiB down and up, and 1 GiB (the largest download) down, against a raw loopback copy by
#    socat (1 MiB buffers, into a file on the same disk); peak memory, and the program's own
#    once connected;
#  - 500 files of 4 KiB and 5,000 of 1 KiB in 50 folders, both ways, against the same bytes as
#    one file (the cost per file) and against scp -r to a private sshd on 127.0.0.1;
#  - the 5,000 files uploaded into one folder against the same files in 50 folders;
#  - a listing of 5,000 entries, parsed and on screen, against copying and scanning its bytes.
# Prints the median of RUNS rounds; in each round every run of a case goes once, the order
# turning by one each round.
#   bench/controller.sh [BUILD_DIR]        (RUNS=5; LISTINGS=20 per listing run;
#                                           TRANSFERS_ONLY=1: the large files alone)
set -euo pipefail

BUILD=${1:-build}
RUNS=${RUNS:-5}
LISTINGS=${LISTINGS:-20}
CONTROLLER="$BUILD/bench/quillbox_bench_controller"
DEVICE="$BUILD/tools/device/quillbox-device"
BIG_BYTES=268435456
HUGE_BYTES=1073741824
# Uploads of 256 MiB and more are refused by the client: the largest it takes is one byte less.
UPLOAD_BYTES=$((BIG_BYTES - 1))

# shellcheck source=bench/common.sh
. "$(dirname "$0")/common.sh"
for lBinary in "$CONTROLLER" "$DEVICE"; do
    [ -x "$lBinary" ] || { echo "build $lBinary first" >&2; exit 1; }
done
command -v socat >/dev/null || { echo "socat is missing (Debian package socat)" >&2; exit 1; }

mkdir -m 0700 "$WORK/home"
export HOME="$WORK/home" QT_QPA_PLATFORM=offscreen
ROOT="$WORK/root"
OUT="$WORK/out"
LOCAL="$WORK/local"
SCP_IN="$WORK/scp-in"
mkdir -p "$ROOT" "$OUT" "$LOCAL" "$SCP_IN"

echo "Making inputs..."
head -c "$HUGE_BYTES" /dev/urandom >"$ROOT/huge.bin"
head -c "$BIG_BYTES" "$ROOT/huge.bin" >"$ROOT/big.bin"
head -c "$UPLOAD_BYTES" "$ROOT/big.bin" >"$LOCAL/upload.bin"
python3 - "$ROOT" "$LOCAL" <<'PY'
import os, shutil, sys
root, local = sys.argv[1], sys.argv[2]
def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
# Small files in 50 folders, and their bytes as one file; the same for uploading.
for name, count, size in (("Small4k", 500, 4096), ("Small1k", 5000, 1024)):
    parts = []
    for i in range(count):
        data = os.urandom(size)
        parts.append(data)
        write(f"{root}/{name}/d{i % 50}/f{i}.bin", data)
        if name == "Small1k":
            write(f"{local}/Flat1k/f{i}.bin", data)
    write(f"{root}/{name}.bin", b"".join(parts))
    shutil.copytree(f"{root}/{name}", f"{local}/Up{name[5:]}")
    shutil.copyfile(f"{root}/{name}.bin", f"{local}/Up{name[5:]}.bin")
# A large tree beside them, as a device holds: 30,000 files of 1 KiB in 300 folders.
for d in range(300):
    for f in range(100):
        write(f"{root}/Many/d{d}/f{f}.bin", os.urandom(1024))
# A folder of 5,000 entries to list.
for f in range(5000):
    write(f"{root}/Wide/Take {f:04d}.{('wav', 'aif', 'txt', 'mp3')[f % 4]}", b"0123456789abcdef")
PY
cat "$ROOT/huge.bin" "$ROOT/big.bin" "$LOCAL/upload.bin" >/dev/null
# The device reads a folder changed in its last seconds again on every listing.
sleep 3

start_bench_device "$DEVICE" "$ROOT"
start_sshd
[ -z "$SCP_WHY" ] || echo "scp baseline left out: $SCP_WHY"

run_down_big() { quillbox 'cmp -s "$ROOT/big.bin" "$OUT/big.bin"' 'rm -f "$OUT/big.bin"' download big.bin "$OUT"; }
run_raw_down() { timed 'cmp -s "$ROOT/big.bin" "$OUT/raw.bin"' 'rm -f "$OUT/raw.bin"' raw_copy "$ROOT/big.bin" "$OUT/raw.bin"; }
run_down_huge() { quillbox 'cmp -s "$ROOT/huge.bin" "$OUT/huge.bin"' 'rm -f "$OUT/huge.bin"' download huge.bin "$OUT"; }
run_raw_huge() { timed 'cmp -s "$ROOT/huge.bin" "$OUT/raw.bin"' 'rm -f "$OUT/raw.bin"' raw_copy "$ROOT/huge.bin" "$OUT/raw.bin"; }
run_connect() { quillbox true true connect; }
run_up_big() { quillbox 'cmp -s "$LOCAL/upload.bin" "$ROOT/upload.bin"' 'rm -f "$ROOT/upload.bin"' upload "" "$LOCAL/upload.bin"; }
run_raw_up() { timed 'cmp -s "$LOCAL/upload.bin" "$ROOT/raw.bin"' 'rm -f "$ROOT/raw.bin"' raw_copy "$LOCAL/upload.bin" "$ROOT/raw.bin"; }

# The small-file runs of one set: Small4k or Small1k on the device, Up4k or Up1k here.
small_runs() {
    local lSet=$1 lUp=Up${1#Small}
    eval "run_down_tree_$lSet() { quillbox 'diff -r \"\$ROOT/$lSet\" \"\$OUT/$lSet\" >/dev/null' 'rm -rf \"\$OUT/$lSet\"' download $lSet \"\$OUT\"; }"
    eval "run_down_one_$lSet() { quillbox 'cmp -s \"\$ROOT/$lSet.bin\" \"\$OUT/$lSet.bin\"' 'rm -f \"\$OUT/$lSet.bin\"' download $lSet.bin \"\$OUT\"; }"
    eval "run_up_tree_$lSet() { quillbox 'diff -r \"\$LOCAL/$lUp\" \"\$ROOT/$lUp\" >/dev/null' 'rm -rf \"\$ROOT/$lUp\"' upload '' \"\$LOCAL/$lUp\"; }"
    eval "run_up_one_$lSet() { quillbox 'cmp -s \"\$LOCAL/$lUp.bin\" \"\$ROOT/$lUp.bin\"' 'rm -f \"\$ROOT/$lUp.bin\"' upload '' \"\$LOCAL/$lUp.bin\"; }"
    eval "run_scp_down_$lSet() { timed 'diff -r \"\$ROOT/$lSet\" \"\$OUT/$lSet\" >/dev/null' 'rm -rf \"\$OUT/$lSet\"' \"\${SCP[@]}\" \"\$SCP_HOST:\$ROOT/$lSet\" \"\$OUT/\"; }"
    eval "run_scp_up_$lSet() { timed 'diff -r \"\$LOCAL/$lUp\" \"\$SCP_IN/$lUp\" >/dev/null' 'rm -rf \"\$SCP_IN/$lUp\"' \"\${SCP[@]}\" \"\$LOCAL/$lUp\" \"\$SCP_HOST:\$SCP_IN/\"; }"
    local lNames=("down_tree_$lSet" "down_one_$lSet" "up_tree_$lSet" "up_one_$lSet")
    [ -n "$SCP_WHY" ] || lNames+=("scp_down_$lSet" "scp_up_$lSet")
    [ "$lSet" = Small1k ] && lNames+=(up_flat)
    paired_rounds "${lNames[@]}"
}
run_up_flat() { quillbox 'diff -r "$LOCAL/Flat1k" "$ROOT/Flat1k" >/dev/null' 'rm -rf "$ROOT/Flat1k"' upload "" "$LOCAL/Flat1k"; }
run_list() { quillbox true true list Wide "$LISTINGS"; }

describe_machine
echo "device on 127.0.0.1:$PORT; median of $RUNS rounds"
paired_rounds down_big raw_down up_big raw_up down_huge raw_huge connect
if [ "${TRANSFERS_ONLY:-0}" != 1 ]; then
    small_runs Small4k
    small_runs Small1k
    paired_rounds list
fi

echo
echo "Large files (goal: at least 0.9 of the raw copy; peak RSS at most 8 MiB above the program's"
echo "own once connected, $(peak_of connect) KiB at most in these rounds)"
printf '%-34s %10s %10s %10s %14s %14s\n' case "Quillbox" "raw copy" "of raw" "Quillbox KiB" "above (KiB)"
transfer_row() {
    printf '%-34s %10s %10s %10s %14s %14s\n' "$1" "$(median_of "$2")" "$(median_of "$3")" \
        "$(median_ratio "$3" "$2")" "$(peak_of "$2")" "$(peak_above "$2" connect)"
}
transfer_row "download $BIG_BYTES bytes" down_big raw_down
transfer_row "upload $UPLOAD_BYTES bytes" up_big raw_up
transfer_row "download $HUGE_BYTES bytes" down_huge raw_huge
[ "${TRANSFERS_ONLY:-0}" != 1 ] || { echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"; exit 0; }

echo
echo "Small files (goal: at most 0.25 ms a file on top of the bytes, at least 3 times as fast as scp -r)"
printf '%-34s %10s %10s %10s %10s %10s\n' case "tree (s)" "one (s)" "ms a file" "scp (s)" "scp/tree"
for lSet in Small4k Small1k; do
    lCount=$([ $lSet = Small4k ] && echo 500 || echo 5000)
    for lWay in down up; do
        lTree=$(median_of ${lWay}_tree_$lSet)
        lOne=$(median_of ${lWay}_one_$lSet)
        if [ -n "$SCP_WHY" ]; then lScp=-; lRatio=-; else
            lScp=$(median_of scp_${lWay}_$lSet)
            lRatio=$(median_ratio scp_${lWay}_$lSet ${lWay}_tree_$lSet)
        fi
        printf '%-34s %10s %10s %10.3f %10s %10s\n' "${lWay}load $lCount x ${lSet#Small}iB, 50 folders" \
            "$lTree" "$lOne" "$(awk -v t="$lTree" -v o="$lOne" -v n="$lCount" 'BEGIN { print (t - o) / n * 1000 }')" \
            "$lScp" "$lRatio"
    done
done
[ -z "$SCP_WHY" ] || echo "(no scp baseline: $SCP_WHY)"
echo "upload of the 5,000 files into one folder: $(median_of up_flat) s, $(median_ratio up_flat up_tree_Small1k)" \
    "times the same files in 50 folders (goal: at most 1.2)"

echo
echo "Listing of 5,000 entries, milliseconds after the reply's last block (goal: parsed under 3, on screen under 15)"
echo "parsed $(cut -d' ' -f1 "$WORK/list.runs" | median), on screen $(cut -d' ' -f2 "$WORK/list.runs" | median)," \
    "copying and scanning the reply's bytes $(cut -d' ' -f3 "$WORK/list.runs" | median)" \
    "(median of $RUNS runs of the median of $LISTINGS listings)"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
