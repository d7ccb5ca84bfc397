#pragma once

#include <string>

namespace zqconfig {
class config_t;
}

namespace vorn_common_qt_gui {

// The key of a per-port setting: "port_<index>_" + key. A negative index
// (windows that belong to no port) leaves the key as it is.
std::string portKey(const std::string &key, int index);

} // namespace vorn_common_qt_gui

namespace vorn_common_qt_gui {

// Text values in a settings store (the library's own keys).
void storeText(zqconfig::config_t &config, const std::string &key, const std::string &value);
bool readText(const zqconfig::config_t &config, const std::string &key, std::string &value);

} // namespace vorn_common_qt_gui
