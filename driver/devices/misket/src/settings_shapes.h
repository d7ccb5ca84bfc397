// The shapes of the misket settings: the engine's entry shapes with the
// misket device's names.

#ifndef MISKET_SETTINGS_SHAPES_H
#define MISKET_SETTINGS_SHAPES_H

#include "misket_device.h"

#include "devengine/settings_shapes.h"

namespace misket_settings {

using D = misket_device_t;
using devengine::entry_t;
using devengine::field_t;
using devengine::keyword_row_t;
using devengine::keyword_t;
using devengine::on_off_t;
using devengine::value_of;
using devengine::word_of;

} // namespace misket_settings

#endif
