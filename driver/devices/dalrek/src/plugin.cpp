// Entry point of the dalrek plug-in.

#include "dalrek_device.h"

#include "devengine/plugin_entry.h"

DEVENGINE_PLUGIN_ENTRY(deviceFactoryDalrek_t, dalrek_device_t, vorn::deviceInfoDalrek_t)
