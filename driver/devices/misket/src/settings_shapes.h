// The shapes of the misket settings: the engine's entry shapes with the
// misket device's names.

#ifndef MISKET_SETTINGS_SHAPES_H
#define MISKET_SETTINGS_SHAPES_H

#include "misket_device.h"

#include "devengine/settings_names.h"
#include "devengine/settings_shapes.h"

namespace misket_settings {

using namespace devengine::settings_names;
using D = misket_device_t;

} // namespace misket_settings

#endif
