#!/bin/sh
# Runs a command on a private X server with a window manager, as a user's
# desktop shows it: Xvfb on a display of its own (the server picks a free
# number) and openbox with the given rc file. The command gets DISPLAY and
# QT_QPA_PLATFORM=xcb; the server and the window manager go with it, also
# when the command hangs past its time or the script is stopped. -d takes
# the given display number instead of a free one.
#
# With -m the screen is split into monitors ("WxH+X+Y WxH+X+Y"), screens side
# by side as the program sees them; -M names the helper that sets one
# (suite-x11-monitor, built with the tests).
#
# usage: run_on_x11.sh [-d N] [-r openbox-rc.xml] [-s WxH] [-t seconds] [-m monitors -M helper] -- command [args...]
set -u
rc="" size=1600x1000 secs=240 monitors="" helper="" display=""
while getopts "d:r:s:t:m:M:" o; do
    case $o in d) display=$OPTARG ;; r) rc=$OPTARG ;; s) size=$OPTARG ;; t) secs=$OPTARG ;; m) monitors=$OPTARG ;; M) helper=$OPTARG ;; *) exit 2 ;; esac
done
shift $((OPTIND - 1))
[ "${1:-}" = "--" ] && shift
[ $# -gt 0 ] || { echo "usage: $0 [-d N] [-r rc.xml] [-s WxH] [-t seconds] [-m monitors -M helper] -- command [args...]" >&2; exit 2; }
for t in Xvfb openbox xprop timeout; do
    command -v "$t" >/dev/null 2>&1 || { echo "run_on_x11: $t is missing (sh tools/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/x11-session.XXXXXX") || exit 1
xpid="" wpid="" cpid="" mpids=""
cleanup() {
    for p in $cpid $wpid $mpids $xpid; do kill "$p" 2>/dev/null; done
    for p in $cpid $wpid $mpids $xpid; do wait "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# the server writes the display number it took once it is ready for clients
Xvfb ${display:+:$display} -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xpid=$!
n=0
while [ ! -s "$work/display" ]; do
    n=$((n + 1))
    if [ $n -gt 300 ] || ! kill -0 "$xpid" 2>/dev/null; then
        echo "run_on_x11: the X server did not start" >&2; cat "$work/xvfb.log" >&2; exit 1
    fi
    sleep 0.05
done
DISPLAY=:$(head -n1 "$work/display" | tr -d ' \n')
export DISPLAY

# each monitor is held by a helper of its own while the session runs; the
# first takes the screen's output
first=--output n=0
for m in $monitors; do
    [ -x "$helper" ] || { echo "run_on_x11: -m needs the monitor helper (-M)" >&2; exit 1; }
    n=$((n + 1))
    "$helper" $first "$m" >"$work/monitor$n" 2>&1 &
    mpids="$mpids $!"
    first=""
    k=0
    until grep -q '^ready' "$work/monitor$n" 2>/dev/null; do
        k=$((k + 1))
        if [ $k -gt 200 ]; then
            echo "run_on_x11: monitor $m was not set" >&2; cat "$work/monitor$n" >&2; exit 1
        fi
        sleep 0.05
    done
done

# openbox keeps its own state under these
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
if [ -n "$rc" ]; then
    openbox --sm-disable --config-file "$rc" >"$work/openbox.log" 2>&1 &
else
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
fi
wpid=$!
# the window manager is up once it names itself on the root window
n=0
until timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    n=$((n + 1))
    if [ $n -gt 200 ] || ! kill -0 "$wpid" 2>/dev/null; then
        echo "run_on_x11: the window manager did not start" >&2; cat "$work/openbox.log" >&2; exit 1
    fi
    sleep 0.05
done

QT_QPA_PLATFORM=xcb
export QT_QPA_PLATFORM
timeout -k 5 "$secs" "$@" &
cpid=$!
wait "$cpid"
rc=$?
cpid=""
[ $rc -eq 124 ] && echo "run_on_x11: the command ran past ${secs} s and was stopped" >&2
exit $rc
