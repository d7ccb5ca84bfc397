#include "vorn/device_info.h"

namespace vorn {

alarmInfo_t::~alarmInfo_t() = default;

deviceInfo_t::deviceInfo_t() = default;
deviceInfo_t::~deviceInfo_t() = default;

void deviceInfo_t::addAlarm(bool flag, const char* text) { alarms.emplace_back(flag, text ? text : ""); }

void deviceInfo_t::useStandardSerialChoices(std::uint32_t baud)
{
    default_baud = baud;
    default_char_size = CHAR_SIZE_8;
    default_parity = PARITY_NONE;
    default_stop_bits = STOP_BITS_1;
    baud_rates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    char_sizes = {CHAR_SIZE_7, CHAR_SIZE_8};
    parities = {PARITY_NONE, PARITY_ODD, PARITY_EVEN};
    stop_bits = {STOP_BITS_1, STOP_BITS_2};
}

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
