#ifndef VORN_DEVICE_INFO_H
#define VORN_DEVICE_INFO_H

// Description of a device type: type word, display name, navigation-mode
// names, alarm table, capabilities and serial choices. Each family fills one
// singleton in its constructor.

#include "vorn/serial_types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

struct alarmInfo_t {
    bool flag = false;
    std::string text;
    alarmInfo_t() = default;
    alarmInfo_t(bool f, const std::string& t) : flag(f), text(t) {}
    ~alarmInfo_t();
};

class deviceInfo_t {
public:
    deviceInfo_t();
    virtual ~deviceInfo_t();

    void addAlarm(bool flag, const char* text);
    // The serial choices of the small devices: 8N1 at the given default
    // baud, rates 1200 to 115200, 7 or 8 data bits, no/odd/even parity,
    // 1 or 2 stop bits.
    void useStandardSerialChoices(std::uint32_t baud);
    // Text of a navigation mode / an alarm; Unknown_str out of range.
    const std::string& navModeName(unsigned i) const;
    const std::string& alarmText(unsigned i) const;

    // In the order the families fill them.
    std::string type;  // the type word, the same in both halves
    std::string name;  // display name
    std::vector<std::string> nav_modes;
    std::vector<alarmInfo_t> alarms;
    std::uint32_t capabilities = 0;
    std::uint32_t default_baud = 115200;
    char_size_t default_char_size = CHAR_SIZE_8;
    parity_t default_parity = PARITY_NONE;
    stop_bits_t default_stop_bits = STOP_BITS_1;
    std::vector<std::uint32_t> baud_rates;
    std::vector<char_size_t> char_sizes;
    std::vector<parity_t> parities;
    std::vector<stop_bits_t> stop_bits;
};

} // namespace vorn

#endif
