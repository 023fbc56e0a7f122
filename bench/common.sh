# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the bench scripts: the private work folder, medians, paired rounds, the device on
# loopback, the baselines (a raw socat copy, scp -r to a private sshd) and the window's runs.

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

# The loopback runs: spare ports, the substitute device, the baselines.

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# start_bench_device DEVICE ROOT: the substitute device serving ROOT on a spare port of
# 127.0.0.1, stopped on exit; its port in PORT.
start_bench_device() {
    "$1" --root "$2" --port 0 --announce off >"$WORK/device.out" 2>"$WORK/device.log" &
    BENCH_PIDS+=($!)
    for _ in $(seq 50); do
        grep -q '^listening on' "$WORK/device.out" && break
        sleep 0.1
    done
    PORT=$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$WORK/device.out")
    [ -n "$PORT" ] || { echo "the device did not start:" >&2; cat "$WORK/device.log" >&2; exit 1; }
}

# scp -r to this machine needs an sshd: a private one on a spare port with throwaway keys,
# reached over one master connection, so the handshake is left out as Quillbox's connect is.
# SCP_WHY says why when it cannot run.
SCP=()
SCP_WHY=
start_sshd() {
    local lSsh="$WORK/ssh" lPort
    if [ ! -x /usr/sbin/sshd ] || ! command -v scp >/dev/null; then
        SCP_WHY="no sshd or scp (Debian packages openssh-server, openssh-client)"
        return
    fi
    if [ ! -d /run/sshd ] && ! mkdir -p /run/sshd 2>/dev/null; then
        SCP_WHY="sshd needs its privilege separation folder /run/sshd, which only root can make"
        return
    fi
    mkdir -m 0700 "$lSsh"
    ssh-keygen -q -t ed25519 -N '' -f "$lSsh/host_key"
    ssh-keygen -q -t ed25519 -N '' -f "$lSsh/user_key"
    cp "$lSsh/user_key.pub" "$lSsh/authorized_keys"
    lPort=$(free_port)
    cat >"$lSsh/sshd_config" <<EOF
ListenAddress 127.0.0.1
Port $lPort
HostKey $lSsh/host_key
AuthorizedKeysFile $lSsh/authorized_keys
PidFile $lSsh/sshd.pid
StrictModes no
UsePAM no
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
Subsystem sftp internal-sftp
EOF
    /usr/sbin/sshd -D -e -f "$lSsh/sshd_config" 2>"$lSsh/sshd.log" &
    BENCH_PIDS+=($!)
    local lOptions=(-F /dev/null -i "$lSsh/user_key" -o BatchMode=yes -o StrictHostKeyChecking=no
        -o UserKnownHostsFile=/dev/null -o LogLevel=ERROR -o ControlPath="$lSsh/master")
    for _ in $(seq 50); do
        ssh "${lOptions[@]}" -p "$lPort" -o ControlMaster=yes -o ControlPersist=yes -fN \
            "$(id -un)@127.0.0.1" 2>/dev/null && break
        sleep 0.1
    done
    if ! ssh "${lOptions[@]}" -p "$lPort" -O check "$(id -un)@127.0.0.1" 2>/dev/null; then
        SCP_WHY="sshd did not take the throwaway key: $(tail -n 3 "$lSsh/sshd.log" | tr '\n' ' ')"
        return
    fi
    BENCH_AT_EXIT+=("ssh ${lOptions[*]} -p $lPort -O exit $(id -un)@127.0.0.1 2>/dev/null")
    SCP=(scp -q -r "${lOptions[@]}" -P "$lPort")
    SCP_HOST="$(id -un)@127.0.0.1"
}

# "seconds 0" of a baseline command, from its start to its end.
timed() {
    local lCheck=$1 lClean=$2 lStart lEnd
    shift 2
    lStart=$(date +%s.%N)
    "$@" >/dev/null 2>"$WORK/run.log" || { echo "failed: $*" >&2; cat "$WORK/run.log" >&2; exit 1; }
    lEnd=$(date +%s.%N)
    eval "$lCheck" || { echo "the copy differs: $*" >&2; exit 1; }
    eval "$lClean"
    awk -v s="$lStart" -v e="$lEnd" 'BEGIN { printf "%.3f 0\n", e - s }'
}

# SOURCE to TARGET through a loopback TCP connection, 1 MiB at a time, as socat copies.
raw_copy() {
    local lPort
    lPort=$(free_port)
    socat -b 1048576 -u TCP-LISTEN:"$lPort",bind=127.0.0.1,reuseaddr OPEN:"$2",creat,trunc &
    local lListener=$!
    for _ in $(seq 100); do
        ss -Hltn "sport = :$lPort" | grep -q . && break
        sleep 0.01
    done
    socat -b 1048576 -u OPEN:"$1" TCP:127.0.0.1:"$lPort"
    wait "$lListener"
}

# "seconds peak-KiB" of one run of the window (the bench binary CONTROLLER against the device
# on PORT): the operation's own seconds (connecting excluded) and the peak RSS of the whole
# process. CHECK must succeed afterwards; CLEAN then runs.
quillbox() {
    local lCheck=$1 lClean=$2
    shift 2
    if ! "$TIME" -f "%M" -o "$WORK/time.txt" "$CONTROLLER" 127.0.0.1 "$PORT" "$@" \
        >"$WORK/run.out" 2>"$WORK/run.log"; then
        echo "failed: $*" >&2
        tail -n 20 "$WORK/run.log" >&2
        exit 1
    fi
    eval "$lCheck" || { echo "the copy differs: $*" >&2; exit 1; }
    eval "$lClean"
    echo "$(tail -n 1 "$WORK/run.out") $(tail -n 1 "$WORK/time.txt")"
}
