#pragma once
// The geodetic settings the dialogs and the converter work with: the one
// instance of the application.

#include "tarsel/geodetics/geodeticSettings.h"

namespace tarsel {
namespace geodetics {

inline geodeticSettings_t *settings()
{
    return geodeticSettings_t::instance();
}

} // namespace geodetics
} // namespace tarsel
