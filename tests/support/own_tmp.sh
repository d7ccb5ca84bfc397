#!/bin/sh
# own_tmp.sh PROGRAM [ARGS...]
# Runs a test program with a temporary folder of its own as TMPDIR, removed
# when the program ends. ctest ends a test that runs out of time with
# SIGKILL (the program and its children), so nothing of the test can clean
# up then: every run first removes the folders of earlier runs whose
# process is gone. Runs side by side never touch each other's folders.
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
"$@"
rc=$?
rm -rf "$dir"
# a program ended by a signal is reported as such, as without this script
if [ "$rc" -gt 128 ] && [ "$rc" -lt 160 ]; then
    trap - "$((rc - 128))" 2>/dev/null
    kill "-$((rc - 128))" $$
fi
exit "$rc"
