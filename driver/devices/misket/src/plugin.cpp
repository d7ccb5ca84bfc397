// Entry point of the misket plug-in.

#include "misket_device.h"

#include "devengine/plugin_entry.h"

DEVENGINE_PLUGIN_ENTRY(deviceFactoryMisket_t, misket_device_t, vorn::deviceInfoMisket_t)
