#include "vorn_common_qt_gui/settingsKey.h"

namespace vorn_common_qt_gui {

std::string portKey(const std::string &key, int index)
{
    if (index < 0)
        return key;
    return "port_" + std::to_string(index) + "_" + key;
}

} // namespace vorn_common_qt_gui
