#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What Import New Recordings costs, each case in the same rounds, from the substitute device on
# 127.0.0.1 serving 5,000 small files (1 to 4 KiB) in 50 folders:
#  - a second run with nothing new: the walk and a record lookup per file, no download;
#  - a first import into an empty library with empty records (hashing and records included),
#    against a plain download of the same tree into an empty folder.
# Prints the medians of RUNS rounds, and the download commands each job sent.
#   bench/import.sh [BUILD_DIR]        (RUNS=7)
set -euo pipefail

BUILD=${1:-build}
RUNS=${RUNS:-7}
BENCH="$BUILD/bench/quillbox_bench_import"
DEVICE="$BUILD/tools/device/quillbox-device"

# shellcheck source=bench/common.sh
. "$(dirname "$0")/common.sh"
for lBinary in "$BENCH" "$DEVICE"; do
    [ -x "$lBinary" ] || { echo "build $lBinary first" >&2; exit 1; }
done

ROOT="$WORK/root"
mkdir -p "$ROOT"
for lFolder in $(seq -w 1 50); do
    mkdir "$ROOT/day$lFolder"
    for lTake in $(seq -w 1 100); do
        head -c $((1024 + (10#$lTake * 31 + 10#$lFolder * 7) % 3072)) /dev/urandom \
            >"$ROOT/day$lFolder/take$lTake.wav"
    done
done
# The device reads a folder changed in its last seconds again on every listing.
sleep 3

start_bench_device "$DEVICE" "$ROOT"

# One job: "seconds downloads"; the downloads also go to NAME.downloads.
bench() {
    local lName=$1 lLine
    shift
    sync
    lLine=$("$BENCH" "$@")
    echo "${lLine#* }" >>"$WORK/$lName.downloads"
    echo "${lLine%% *}"
}

# The library every second run finds complete.
"$BENCH" import 127.0.0.1 "$PORT" "$WORK/library" "$WORK/records.sqlite" >/dev/null
run_second() { bench second import 127.0.0.1 "$PORT" "$WORK/library" "$WORK/records.sqlite"; }
run_import() {
    rm -rf "$WORK/fresh" "$WORK"/fresh.sqlite*
    bench import import 127.0.0.1 "$PORT" "$WORK/fresh" "$WORK/fresh.sqlite"
}
run_download() {
    rm -rf "$WORK/plain"
    mkdir "$WORK/plain"
    bench download download 127.0.0.1 "$PORT" "$WORK/plain"
}

describe_machine
: >"$WORK/second.downloads" && : >"$WORK/import.downloads" && : >"$WORK/download.downloads"
paired_rounds second import download
diff -r "$ROOT" "$WORK/fresh/Quillbox Test Device" >/dev/null || { echo "the import differs" >&2; exit 1; }
diff -r "$ROOT" "$WORK/plain" >/dev/null || { echo "the download differs" >&2; exit 1; }
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg); $RUNS rounds, medians (s)"
printf '%-52s %8s  downloads %s\n' "second run, nothing new, 5,000 files in 50 folders" \
    "$(median_of second)" "$(sort -u "$WORK/second.downloads" | tr '\n' ' ')"
printf '%-52s %8s  downloads %s\n' "first import of the 5,000 files" "$(median_of import)" \
    "$(sort -u "$WORK/import.downloads" | tr '\n' ' ')"
printf '%-52s %8s  downloads %s\n' "plain download of the same tree" "$(median_of download)" \
    "$(sort -u "$WORK/download.downloads" | tr '\n' ' ')"
echo "import over plain download, same round (median): $(median_ratio import download)"
