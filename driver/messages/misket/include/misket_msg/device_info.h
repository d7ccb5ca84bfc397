#ifndef MISKET_MSG_DEVICE_INFO_H
#define MISKET_MSG_DEVICE_INFO_H

// The misket device type as the device server knows it: type word "misket",
// display name, navigation-mode names, alarm table and serial choices.

#include <vorn/device_info.h>

#include <string>
#include <vector>

namespace vorn {

class deviceInfoMisket_t : public deviceInfo_t {
public:
    // The single instance, built when the library loads.
    static const deviceInfoMisket_t& instance();

    // Alarm indexes the driver raises: navigation failure code c gives
    // alarm c - 2 (codes 2 to 10); then the almanac, firmware-update and
    // port-load alarms.
    enum alarm_t : unsigned {
        alarm_nav_first = 0,
        alarm_nav_last = 8,
        alarm_new_wql_almanac = 11,
        alarm_firmware_update = 12,
        alarm_com1_load = 13,
        alarm_com4_load = 16,
    };

private:
    deviceInfoMisket_t();
};

// Appends the digit runs of the second word of `text` to `numbers`
// ("NAV 2.1.15b3" gives 2, 1, 15, 3); true when `numbers` is then not empty.
// False, with `numbers` untouched, when the text has fewer than two words.
bool misket_parse_version_string(const std::string& text, std::vector<unsigned>& numbers);

} // namespace vorn

#endif
