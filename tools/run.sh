#!/bin/sh
# Starts the system from a build folder. Until the application exists, the
# device server runs in the foreground with its pseudo-terminal port.
set -eu
build=${1:-build}
bin="$build/bin"
if [ -x "$bin/tarsel" ]; then
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "no display: running tarsel under xvfb-run"
        exec xvfb-run -a "$bin/tarsel"
    fi
    exec "$bin/tarsel"
fi
if [ -x "$bin/Hobrak" ]; then
    echo "the application is not built yet: starting the device server in the foreground"
    exec "$bin/Hobrak" --foreground --plugin-dir "$build/lib"
fi
echo "nothing to run in $bin" >&2
exit 1
