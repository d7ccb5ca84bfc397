#ifndef DEVENGINE_SETTINGS_NAMES_H
#define DEVENGINE_SETTINGS_NAMES_H

// The names a family's settings rows are written with, for a
// `using namespace devengine::settings_names;` in the family's namespace.

#include "devengine/settings_shapes.h"
#include "devengine/settings_table.h"

namespace devengine::settings_names {
using devengine::entry_t;
using devengine::field_t;
using devengine::keyword_row_t;
using devengine::keyword_t;
using devengine::on_off_t;
using devengine::value_of;
using devengine::word_of;
} // namespace devengine::settings_names

#endif
