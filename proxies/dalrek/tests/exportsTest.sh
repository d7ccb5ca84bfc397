#!/bin/sh
# The dalrek libraries export only what carries the family's name: no
# helper of the common proxy layer (record walkers, cached items, the
# firmware reader's templates, quality-settings base) may be seen from
# outside, or two family libraries in one program could bind to each
# other's copies. Usage: exportsTest.sh <library> <plug-in module>
lib=$1
module=$2
symbols() { nm -DC --defined-only "$1" | cut -c20-; }

leaks=$(symbols "$lib" | grep "vorn_common_qt" | grep -vi "dalrek")
if [ -n "$leaks" ]; then
    echo "exported helpers of $lib:"
    echo "$leaks"
    exit 1
fi
for wanted in "vorn_common_qt::remoteDalrekDevice_t::staticMetaObject" \
              "vorn_common_qt::remoteDalrekLogDevice_t::staticMetaObject" \
              "vorn_common_qt::deviceInfoDalrek_t::instance()" \
              "vorn_common_qt::dalrekFirmwareScanDir(" \
              "vorn_common_qt::dalrekPortName(" \
              "vorn_common_qt::DALREK_PORT_NAME_USB_DRIVE"; do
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
