// The dalrek settings whose reply and request the settings table generates:
// each struct is one setting, its reply read and its command written side
// by side.

#ifndef DALREK_SETTINGS_ROWS_H
#define DALREK_SETTINGS_ROWS_H

#include "dalrek_device.h"

#include "devengine/settings_shapes.h"

namespace dalrek_settings {

using namespace dalrek;
using namespace vorn;
using D = dalrek_device_t;
using devengine::entry_t;
using devengine::field_t;
using devengine::keyword_row_t;
using devengine::keyword_t;
using devengine::on_off_t;

// clang-format off
using table_t = devengine::settings_table_t<>;
// clang-format on

} // namespace dalrek_settings

#endif
