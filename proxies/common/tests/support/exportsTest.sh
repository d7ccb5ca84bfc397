#!/bin/sh
# A family's proxy library exports only what carries the family's name: no
# helper of the common proxy layer (record walkers, cached items, the
# firmware reader's templates, quality-settings base) may be seen from
# outside, or two family libraries in one program could bind to each
# other's copies; its proxy plug-in exports only its entry points.
# Usage: exportsTest.sh <library> <plug-in module> <family word> <wanted symbol>...
lib=$1
module=$2
word=$3
shift 3
symbols() { nm -DC --defined-only "$1" | cut -c20-; }

leaks=$(symbols "$lib" | grep "vorn_common_qt" | grep -vi "$word")
if [ -n "$leaks" ]; then
    echo "exported helpers of $lib:"
    echo "$leaks"
    exit 1
fi
for wanted in "$@"; do
    if ! symbols "$lib" | grep -qF "$wanted"; then
        echo "not exported: $wanted"
        exit 1
    fi
done
own=$(symbols "$module" | grep "vorn_common_qt")
if [ -n "$own" ]; then
    echo "the plug-in exports more than its entry points:"
    echo "$own"
    exit 1
fi
symbols "$module" | grep -q "qt_plugin_instance" || { echo "no plug-in entry point"; exit 1; }
echo "exports ok"
