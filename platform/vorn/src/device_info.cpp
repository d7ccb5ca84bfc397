#include "vorn/device_info.h"

namespace vorn {

alarmInfo_t::~alarmInfo_t() = default;

deviceInfo_t::deviceInfo_t() = default;
deviceInfo_t::~deviceInfo_t() = default;

void deviceInfo_t::addAlarm(bool flag, const char* text) { alarms.emplace_back(flag, text ? text : ""); }

const std::string& deviceInfo_t::navModeName(unsigned i) const
{
    static const std::string unknown = Unknown_str;
    return i < nav_modes.size() ? nav_modes[i] : unknown;
}

const std::string& deviceInfo_t::alarmText(unsigned i) const
{
    static const std::string unknown = Unknown_str;
    return i < alarms.size() ? alarms[i].text : unknown;
}

} // namespace vorn
