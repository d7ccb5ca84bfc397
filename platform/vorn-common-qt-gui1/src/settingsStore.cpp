#include "vorn_common_qt_gui/settingsKey.h"

#include <zqconfig/config.h>

namespace vorn_common_qt_gui {

void storeText(zqconfig::config_t &config, const std::string &key, const std::string &value)
{
    config.set(key, value);
}

bool readText(const zqconfig::config_t &config, const std::string &key, std::string &value)
{
    return config.get(key, value);
}

} // namespace vorn_common_qt_gui
