#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line against the substitute device on 127.0.0.1, each case beside its baselines
# in the same rounds:
#  - get -r of 5,000 files of 1 KiB in 50 folders, against scp -r of the same tree from a
#    private sshd on 127.0.0.1 and against the window's download of it (the bench binary);
#  - get of 256 MiB against a raw loopback copy by socat (1 MiB buffers, into a file on the
#    same disk);
#  - peak memory of get for 16 MiB and for 256 MiB.
# The command line's times are whole runs: the process's start and its connect are in them
# (a run of ls on an empty folder shows what they cost). Prints the median of RUNS rounds; in
# each round every run goes once, the order turning by one each round.
#   bench/cli.sh [BUILD_DIR]        (RUNS=5)
set -euo pipefail

BUILD=${1:-build}
RUNS=${RUNS:-5}
CLI="$BUILD/src/cli/quillbox-cli"
DEVICE="$BUILD/tools/device/quillbox-device"
CONTROLLER="$BUILD/bench/quillbox_bench_controller"
BIG_BYTES=268435456
MID_BYTES=16777216

# shellcheck source=bench/common.sh
. "$(dirname "$0")/common.sh"
for lBinary in "$CLI" "$DEVICE"; do
    [ -x "$lBinary" ] || { echo "build $lBinary first" >&2; exit 1; }
done
command -v socat >/dev/null || { echo "socat is missing (Debian package socat)" >&2; exit 1; }
# The window's runs need the benchmarks built (-DQUILLBOX_BENCH=ON).
WINDOW_WHY=
[ -x "$CONTROLLER" ] || WINDOW_WHY="$CONTROLLER is not built (configure with -DQUILLBOX_BENCH=ON)"

# A home of its own: no settings of the user's are read, and none are written.
mkdir -m 0700 "$WORK/home"
export HOME="$WORK/home" QT_QPA_PLATFORM=offscreen
ROOT="$WORK/root"
OUT="$WORK/out"
mkdir -p "$ROOT/Empty" "$OUT"

echo "Making inputs..."
head -c "$BIG_BYTES" /dev/urandom >"$ROOT/big.bin"
head -c "$MID_BYTES" "$ROOT/big.bin" >"$ROOT/mid.bin"
python3 - "$ROOT" <<'PY'
import os, sys
root = sys.argv[1]
for i in range(5000):
    os.makedirs(f"{root}/Small1k/d{i % 50}", exist_ok=True)
    with open(f"{root}/Small1k/d{i % 50}/f{i}.bin", "wb") as f:
        f.write(os.urandom(1024))
PY
cat "$ROOT/big.bin" >/dev/null
# The device reads a folder changed in its last seconds again on every listing.
sleep 3

start_bench_device "$DEVICE" "$ROOT"
start_sshd
[ -z "$SCP_WHY" ] || echo "scp baseline left out: $SCP_WHY"

# "seconds peak-KiB" of one run of the command line with the arguments after CHECK and CLEAN:
# its whole run, from start to exit. CHECK must succeed afterwards; CLEAN then runs.
cli() {
    local lCheck=$1 lClean=$2 lLine
    shift 2
    lLine=$(timed "$lCheck" "$lClean" "$TIME" -f "%M" -o "$WORK/cli-time.txt" \
        "$CLI" --host "127.0.0.1:$PORT" --quiet "$@") || exit 1
    echo "${lLine% *} $(tail -n 1 "$WORK/cli-time.txt")"
}

run_cli_tree() { cli 'diff -r "$ROOT/Small1k" "$OUT/Small1k" >/dev/null' 'rm -rf "$OUT/Small1k"' get -r /Small1k "$OUT"; }
run_window_tree() { quillbox 'diff -r "$ROOT/Small1k" "$OUT/Small1k" >/dev/null' 'rm -rf "$OUT/Small1k"' download Small1k "$OUT"; }
run_scp_tree() { timed 'diff -r "$ROOT/Small1k" "$OUT/Small1k" >/dev/null' 'rm -rf "$OUT/Small1k"' "${SCP[@]}" "$SCP_HOST:$ROOT/Small1k" "$OUT/"; }
run_cli_start() { cli true true ls /Empty; }
run_cli_big() { cli 'cmp -s "$ROOT/big.bin" "$OUT/big.bin"' 'rm -f "$OUT/big.bin"' get /big.bin "$OUT"; }
run_raw_big() { timed 'cmp -s "$ROOT/big.bin" "$OUT/raw.bin"' 'rm -f "$OUT/raw.bin"' raw_copy "$ROOT/big.bin" "$OUT/raw.bin"; }
run_cli_mid() { cli 'cmp -s "$ROOT/mid.bin" "$OUT/mid.bin"' 'rm -f "$OUT/mid.bin"' get /mid.bin "$OUT"; }

describe_machine
echo "device on 127.0.0.1:$PORT; median of $RUNS rounds"
TREE_RUNS=(cli_tree cli_start)
[ -n "$SCP_WHY" ] || TREE_RUNS+=(scp_tree)
[ -n "$WINDOW_WHY" ] || TREE_RUNS+=(window_tree)
paired_rounds "${TREE_RUNS[@]}"
paired_rounds cli_big raw_big cli_mid

CLI_LINE="$CLI --host 127.0.0.1:PORT --quiet"
# row SECONDS PEAK-KIB COMMAND: the figures first, so a long command line stays readable.
row() { printf '  %9s %10s  %s\n' "$1" "$2" "$3"; }
echo
echo "5,000 files of 1 KiB in 50 folders, downloaded (goal: at least 3 times as fast as scp -r,"
echo "at most 1.1 times the window's time)"
row seconds "peak KiB" command
row "$(median_of cli_tree)" "$(peak_of cli_tree)" "$CLI_LINE get -r /Small1k OUT"
row "$(median_of cli_start)" "$(peak_of cli_start)" "$CLI_LINE ls /Empty   (start and connect)"
if [ -n "$SCP_WHY" ]; then
    echo "  scp -r: left out ($SCP_WHY)"
else
    row "$(median_of scp_tree)" - "scp -q -r -P SSHD_PORT USER@127.0.0.1:ROOT/Small1k OUT/   (one master connection)"
    echo "  scp -r over quillbox-cli get -r: $(median_ratio scp_tree cli_tree) (median of the rounds' ratios)"
fi
if [ -n "$WINDOW_WHY" ]; then
    echo "  the window: left out ($WINDOW_WHY)"
else
    row "$(median_of window_tree)" "$(peak_of window_tree)" \
        "$CONTROLLER 127.0.0.1 PORT download Small1k OUT   (the download alone, connected before)"
    echo "  quillbox-cli get -r over the window: $(median_ratio cli_tree window_tree)"
fi

echo
echo "$BIG_BYTES bytes downloaded (goal: at least 0.9 of the raw copy's speed)"
row "$(median_of cli_big)" "$(peak_of cli_big)" "$CLI_LINE get /big.bin OUT"
row "$(median_of raw_big)" - "socat -b 1048576 -u OPEN:big.bin TCP:127.0.0.1:P, into socat -b 1048576 -u TCP-LISTEN:P OPEN:raw.bin"
echo "  raw copy's seconds over quillbox-cli's: $(median_ratio raw_big cli_big)"

echo
echo "Peak memory of get (goal: under 15 MiB, 15,360 KiB, and flat in the file's size)"
row "$(median_of cli_mid)" "$(peak_of cli_mid)" "$CLI_LINE get /mid.bin OUT   ($MID_BYTES bytes)"
row "$(median_of cli_big)" "$(peak_of cli_big)" "$CLI_LINE get /big.bin OUT   ($BIG_BYTES bytes)"
echo "  256 MiB over 16 MiB, the largest peaks: $(awk -v a="$(peak_of cli_big)" -v b="$(peak_of cli_mid)" 'BEGIN { printf "%.3f", a / b }')"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
