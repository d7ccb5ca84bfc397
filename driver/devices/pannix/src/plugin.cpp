// Entry point of the plug-in.

#include "device.h"

#include "devengine/plugin_entry.h"

DEVENGINE_PLUGIN_ENTRY(FAM_FACTORY, FAM_DEVICE, famv::device_info_t)
