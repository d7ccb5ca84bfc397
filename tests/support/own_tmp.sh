#!/bin/sh
# own_tmp.sh PROGRAM [ARGS...]
# Runs a test program with a temporary folder of its own as TMPDIR, removed
# when the program ends. ctest ends a test that runs out of time with
# SIGKILL (the program and its children), so nothing of the test can clean
# up then: every run first removes the folders of earlier runs whose
# process is gone. Runs side by side never touch each other's folders.
# A hang-up, an interrupt or a termination sent to this script ends the
# program (with SIGTERM) and removes the folder once it has ended; the
# script then ends by the signal it got.
set -u
root="${TMPDIR:-/tmp}/suite-tests-$(id -u)"
# Other users may pass through (not list) the folders: tests that run a
# client under another uid reach a socket inside them.
mkdir -p "$root" && chmod 711 "$root" || exit 1
for d in "$root"/run-*; do
    [ -d "$d" ] || continue
    pid=${d##*/run-}
    pid=${pid%%.*}
    case $pid in
    '' | *[!0-9]*) continue ;;
    esac
    [ -d "/proc/$pid" ] || rm -rf "$d"
done
dir=$(mktemp -d "$root/run-$$.XXXXXX") && chmod 711 "$dir" || exit 1
TMPDIR=$dir
export TMPDIR
got=
child=
signals=0
for sig in HUP INT TERM; do
    # shellcheck disable=SC2064 # the signal's name is set here, once
    trap "got=$sig; signals=\$((signals + 1)); [ -z \"\$child\" ] || kill -TERM \"\$child\" 2>/dev/null" "$sig"
done
# The program runs in the background, so that a signal reaches this script
# while it waits, with the interrupt and quit signals at their defaults
# again (the shell ignores them in a background program) and its standard
# input this script's (when it has one).
run="env --default-signal=INT,QUIT"
if { true 3<&0; } 2>/dev/null; then
    { $run "$@" <&3 3<&- & } 3<&0
else
    $run "$@" </dev/null &
fi
child=$!
[ -z "$got" ] || kill -TERM "$child" 2>/dev/null
# A signal ends a wait before the program has ended: wait again (the
# status then is the signal's, reported below).
while :; do
    seen=$signals
    wait "$child"
    rc=$?
    [ "$signals" != "$seen" ] || break
done
rm -rf "$dir"
trap - HUP INT TERM
if [ -n "$got" ]; then
    kill "-$got" $$
    exit 1
fi
# a program ended by a signal is reported as such, as without this script
if [ "$rc" -gt 128 ] && [ "$rc" -lt 160 ]; then
    trap - "$((rc - 128))" 2>/dev/null
    kill "-$((rc - 128))" $$
fi
exit "$rc"
