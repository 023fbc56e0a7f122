#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the SHA-256 of a download costs, each case beside its baseline in the same rounds:
#  - 256 MiB through the download's file writer, with and without the digest;
#  - a 256 MiB download from the substitute device on 127.0.0.1 through the protocol client,
#    with and without the digest, against a raw loopback copy by socat (1 MiB buffers, into a
#    file on the same disk), the wire;
#  - the same bytes read from the page cache and hashed, the hash alone.
# Every digest is checked against sha256sum's. Prints the medians of RUNS rounds.
#   bench/digest.sh [BUILD_DIR]        (RUNS=7)
set -euo pipefail

BUILD=${1:-build}
RUNS=${RUNS:-7}
BENCH="$BUILD/bench/quillbox_bench_digest"
DEVICE="$BUILD/tools/device/quillbox-device"
BYTES=268435456

# shellcheck source=bench/common.sh
. "$(dirname "$0")/common.sh"
for lBinary in "$BENCH" "$DEVICE"; do
    [ -x "$lBinary" ] || { echo "build $lBinary first" >&2; exit 1; }
done
command -v socat >/dev/null || { echo "socat is missing (Debian package socat)" >&2; exit 1; }

ROOT="$WORK/root"
OUT="$WORK/out"
mkdir -p "$ROOT" "$OUT"
head -c "$BYTES" /dev/urandom >"$ROOT/big.bin"
EXPECTED=$(sha256sum "$ROOT/big.bin" | cut -d' ' -f1)
# The device reads a folder changed in its last seconds again on every listing.
sleep 3

start_bench_device "$DEVICE" "$ROOT"

# "seconds" of one run of the bench binary; its digest, when it printed one, must be the file's.
# The last run's written pages go to the disk first: writing them back would slow this run.
bench() {
    local lExpected=$1 lSeconds lDigest
    shift
    sync
    read -r lSeconds lDigest < <("$BENCH" "$@")
    if [ -n "$lExpected" ] && [ "$lDigest" != "$lExpected" ]; then
        echo "wrong digest from $*: $lDigest" >&2
        exit 1
    fi
    echo "$lSeconds"
}

run_write_plain() { bench "" write "$OUT/written.bin" "$BYTES"; }
run_write_digest() { bench "$WRITTEN" write "$OUT/written.bin" "$BYTES" digest; }
run_down_plain() { bench "" download 127.0.0.1 "$PORT" big.bin "$OUT/big.bin"; }
run_down_digest() { bench "$EXPECTED" download 127.0.0.1 "$PORT" big.bin "$OUT/big.bin" digest; }
run_hash_alone() { bench "$EXPECTED" hash "$ROOT/big.bin"; }
run_wire() {
    local lStart lEnd
    sync
    lStart=$(date +%s.%N)
    raw_copy "$ROOT/big.bin" "$OUT/raw.bin"
    lEnd=$(date +%s.%N)
    cmp -s "$ROOT/big.bin" "$OUT/raw.bin" || { echo "the raw copy differs" >&2; exit 1; }
    awk -v s="$lStart" -v e="$lEnd" 'BEGIN { printf "%.4f\n", e - s }'
}

# The writer's noise is the same every run: its digest, for checking the writer's.
run_write_plain >/dev/null
WRITTEN=$(sha256sum "$OUT/written.bin" | cut -d' ' -f1)
cat "$ROOT/big.bin" >/dev/null
describe_machine
paired_rounds write_plain write_digest down_plain down_digest wire hash_alone
cmp -s "$ROOT/big.bin" "$OUT/big.bin" || { echo "the download differs" >&2; exit 1; }
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg); $RUNS rounds, medians (s)"
printf '%-52s %8s\n' "256 MiB through the file writer" "$(median_of write_plain)"
printf '%-52s %8s\n' "  the same with the digest" "$(median_of write_digest)"
printf '%-52s %8s\n' "256 MiB download from the device" "$(median_of down_plain)"
printf '%-52s %8s\n' "  the same with the digest" "$(median_of down_digest)"
printf '%-52s %8s\n' "the wire: socat loopback copy" "$(median_of wire)"
printf '%-52s %8s\n' "the hash alone, from the page cache" "$(median_of hash_alone)"
echo "digest over plain, same round (median): writer $(median_ratio write_digest write_plain)," \
    "download $(median_ratio down_digest down_plain); download with the digest over the wire" \
    "$(median_ratio down_digest wire), without $(median_ratio down_plain wire)"
