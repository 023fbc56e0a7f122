#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The entry script's own answers: its help, the command lines it refuses (before it installs
# or builds anything), and the packages each command asks for.
# Usage: tests/run/RunScriptCheck.sh SOURCE_DIR
set -uo pipefail
run=$1/run
failed=0
fail() {
    echo "run script check: $*" >&2
    failed=1
}

out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# Runs ./run with the arguments; its exit code in $status, its output in $out and $err.
call() {
    "$run" "$@" >"$out" 2>"$err"
    status=$?
}

call --help
[ "$status" -eq 0 ] || fail "--help exits with $status"
grep -q '^usage: ./run COMMAND' "$out" || fail "--help prints no usage on standard output"
[ -s "$err" ] && fail "--help writes on standard error: $(cat "$err")"

# Refused: exit 2, the reason on standard error, nothing done (nothing on standard output).
refused() {
    local expected=$1
    shift
    call "$@"
    [ "$status" -eq 2 ] || fail "'$*' exits with $status, not 2"
    grep -qF "$expected" "$err" || fail "'$*' does not say \"$expected\": $(cat "$err")"
    [ -s "$out" ] && fail "'$*' went on: $(cat "$out")"
}
refused "which command?"
refused "no such command: 'nosuch'" nosuch
refused "SECONDS is a whole number of seconds above 0 (given: abc)" fuzz abc
refused "SECONDS is a whole number of seconds above 0 (given: 0)" fuzz 0
refused "SECONDS is a whole number of seconds above 0 (given: -5)" fuzz -5
refused "SECONDS is a whole number of seconds above 0 (given: 10 20)" fuzz 10 20
refused "no such command: 'nosuch'" packages nosuch

# Building asks for the compiler, Qt and the libraries, not for what only tests run.
build=" $("$run" packages build) "
for package in build-essential cmake qt6-base-dev libgtest-dev; do
    [[ "$build" == *" $package "* ]] || fail "./run build does not ask for $package"
done
for package in openbox pcmanfm thunar xvfb weston clang lintian; do
    [[ "$build" == *" $package "* ]] && fail "./run build asks for $package"
done
# The tests on a fresh machine: every tool the suite starts.
test=" $("$run" packages test) "
for package in cmake xvfb xdotool x11-utils openbox pcmanfm thunar weston qt6-wayland \
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 iproute2 clang-format clang \
    libclang-rt-14-dev debhelper lintian qt6-translations-l10n; do
    [[ "$test" == *" $package "* ]] || fail "./run test does not ask for $package"
done

[ "$failed" -eq 0 ] && echo "run script check passes"
exit "$failed"
