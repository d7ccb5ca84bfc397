// Entry point of the plug-in.

#include "device.h"

#include "devengine/plugin_entry.h"

#if FAM_IS_TORVEL
DEVENGINE_PLUGIN_ENTRY(deviceFactoryTorvel_t, FAM_DEVICE, famv::device_info_t)
#else
DEVENGINE_PLUGIN_ENTRY(deviceFactoryPannix_t, FAM_DEVICE, famv::device_info_t)
#endif
