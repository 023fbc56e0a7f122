# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the bench scripts: the private work folder, medians, paired rounds.

TIME=/usr/bin/time
[ -x "$TIME" ] || { echo "$TIME is missing (Debian package time)" >&2; exit 1; }

# WORK: a fresh folder, removed on exit after the commands in BENCH_AT_EXIT have run and every
# process in BENCH_PIDS has been stopped.
BENCH_PIDS=()
BENCH_AT_EXIT=()
bench_cleanup() {
    local lPid lCommand
    for lCommand in "${BENCH_AT_EXIT[@]}"; do eval "$lCommand" || true; done
    for lPid in "${BENCH_PIDS[@]}"; do
        kill "$lPid" 2>/dev/null && wait "$lPid" 2>/dev/null
    done
    rm -rf "$WORK"
}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/quillbox-bench-XXXXXX")
trap bench_cleanup EXIT
# Temporary files go to the private runtime folder: on the same disk as the targets.
mkdir -m 0700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime"

# Median of the first column of numbers on standard input.
median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The machine, for the figures' record.
describe_machine() {
    echo "machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)," \
        "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
}

# paired_rounds NAME... runs the shell function run_NAME of each name once per round, RUNS
# rounds, the order turning by one each round so that no run always goes first. Each function
# prints "seconds [peak-KiB]" on its last line, which is appended to $WORK/NAME.runs.
paired_rounds() {
    local lNames=("$@") lRound lIndex lName
    for lName in "${lNames[@]}"; do : >"$WORK/$lName.runs"; done
    for lRound in $(seq 0 $((RUNS - 1))); do
        for lIndex in "${!lNames[@]}"; do
            lName=${lNames[$(((lIndex + lRound) % ${#lNames[@]}))]}
            "run_$lName" | tail -n 1 >>"$WORK/$lName.runs"
        done
    done
}

# Median seconds, and the largest peak KiB, of NAME's runs.
median_of() { cut -d' ' -f1 "$WORK/$1.runs" | median; }
peak_of() { cut -d' ' -f2 "$WORK/$1.runs" | sort -n | tail -n 1; }
# The largest over the rounds of A's peak KiB less B's in the same round.
peak_above() {
    paste -d' ' "$WORK/$1.runs" "$WORK/$2.runs" | awk '{ print $2 - $4 }' | sort -n | tail -n 1
}

# Median over the rounds of A's seconds over B's in the same round.
median_ratio() {
    paste -d' ' "$WORK/$1.runs" "$WORK/$2.runs" |
        awk '{ n = NF / 2 + 1; printf "%.3f\n", ($n > 0) ? $1 / $n : 0 }' | median
}
