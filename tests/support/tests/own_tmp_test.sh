#!/bin/sh
# usage: own_tmp_test.sh OWN_TMP_SCRIPT
# The temporary folder own_tmp.sh gives a run is its own and goes however
# the run ends: at the program's end; at a hang-up, an interrupt or a
# termination sent to the script (the program ended first, the script
# ending by that signal); after a kill of both, at the next run, which
# leaves the folders of runs still going.
set -u
own_tmp=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/own-tmp-test.XXXXXX") || exit 1
root="$work/suite-tests-$(id -u)"
# the processes started here, ended whatever happens to the test
started=""
finish() {
    for p in $started; do kill -KILL "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' HUP INT PIPE TERM
fail=0
check() { # $1: what, then the condition
    what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; fail=1; fi
}
# Waits for a file to be there, at most 20 s.
wait_file() {
    n=0
    while [ ! -e "$1" ]; do
        n=$((n + 1))
        [ "$n" -le 400 ] || return 1
        sleep 0.05
    done
}
# Waits for a process to be gone (or a child of this script to have
# ended), at most 20 s.
wait_gone() {
    n=0
    while [ -d "/proc/$1" ] && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; do
        n=$((n + 1))
        [ "$n" -le 400 ] || return 1
        sleep 0.05
    done
}
gone() { [ ! -e "$1" ]; }
run() { TMPDIR=$work sh "$own_tmp" "$@"; }
# The status of a run's script once it has ended, at most 20 s on.
status_of() {
    if wait_gone "$1"; then
        wait "$1"
    else
        echo "FAIL: the run's script $1 did not end"
        return 255
    fi
}

# A run that stays until it is ended, started as ctest starts one (signals
# at their defaults): its script's pid in $wrapper, the program's in $prog,
# its folder in $folder.
start_run() {
    name=$work/$1
    TMPDIR=$work env --default-signal=INT sh "$own_tmp" sh -c \
        'echo "$TMPDIR" > "$1.dir"; echo $$ > "$1.part" && mv "$1.part" "$1.pid"; exec sleep 600' sh "$name" &
    wrapper=$!
    started="$started $wrapper"
    wait_file "$name.pid" || { echo "FAIL: $1 did not start"; exit 1; }
    prog=$(cat "$name.pid")
    started="$started $prog"
    folder=$(cat "$name.dir")
}

# the program's own end: its status, and the folder gone
run sh -c 'echo "$TMPDIR" > "$1"; [ -d "$TMPDIR" ] && touch "$TMPDIR/kept" && exit 7' sh "$work/ends.dir"
rc=$?
check "the program's status comes back (7: $rc)" [ "$rc" -eq 7 ]
folder=$(cat "$work/ends.dir")
check "the folder is the run's own under $root ($folder)" [ "${folder#"$root"/run-}" != "$folder" ]
check "the folder goes with the run" gone "$folder"
run sh -c 'kill -TERM $$'
rc=$?
check "a program ended by a signal is reported so (143: $rc)" [ "$rc" -eq 143 ]
own=$(sh -c 'grep "^SigIgn:" "/proc/$$/status"')
wrapped=$(run sh -c 'grep "^SigIgn:" "/proc/$$/status"')
check "the program ignores the signals it would without the script ($own, $wrapped)" [ "$own" = "$wrapped" ]
echo "stdin" | run sh -c 'read -r line && [ "$line" = stdin ]'
check "the program reads the script's standard input" [ $? -eq 0 ]

# a signal to the script: the program ends, then the folder goes, and the
# script ends by that signal
for case in HUP:129 INT:130 TERM:143; do
    sig=${case%:*}
    start_run "$sig"
    check "$sig: the folder is there while the run goes" [ -d "$folder" ]
    kill "-$sig" "$wrapper"
    status_of "$wrapper"
    rc=$?
    check "$sig: the script ends by the signal (${case#*:}: $rc)" [ "$rc" -eq "${case#*:}" ]
    check "$sig: the program is ended" wait_gone "$prog"
    check "$sig: its folder is gone" gone "$folder"
done

# a kill of both (ctest's at a time limit): the folder stays until the next
# run, which leaves the folder of a run still going
start_run killed
killed=$folder
kill -KILL "$wrapper" "$prog"
status_of "$wrapper"
check "killed: the program is gone" wait_gone "$prog"
check "killed: nothing could remove the folder" [ -d "$killed" ]
start_run going
run true
check "killed: the next run removes the folder" gone "$killed"
check "the folder of a run still going stays" [ -d "$folder" ]
kill -TERM "$wrapper"
status_of "$wrapper"
check "the run still going removes its own at its end" gone "$folder"
exit $fail
