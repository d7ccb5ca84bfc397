#include "misket_msg/device_info.h"

namespace vorn {

namespace {

const deviceInfoMisket_t& the_instance = deviceInfoMisket_t::instance();

} // namespace

const deviceInfoMisket_t& deviceInfoMisket_t::instance()
{
    static const deviceInfoMisket_t info;
    return info;
}

deviceInfoMisket_t::deviceInfoMisket_t()
{
    type = "misket";
    name = "Misket";
    nav_modes = {"--",     "None",   "DGPS",   "SBAS",   "W1-SF1", "W2-SF1", "W1-SF2",
                 "W2-SF2", "W3-SF1", "W3-SF2", "W3-SF3", "RTK-X",  "RTK-F",  "RTK-I"};

    addAlarm(false, "Nav init - too few measurements");
    addAlarm(false, "Nav init failed");
    addAlarm(false, "Nav init completing");
    addAlarm(false, "Nav failure - too few measurements");
    addAlarm(false, "Nav failure - PDOP too high");
    addAlarm(false, "Nav failure - no velocity solution");
    addAlarm(false, "Nav failure - update too large");
    addAlarm(false, "Nav failure - export height/velocity limits exceeded");
    addAlarm(false, "Nav failure - requested mode unavailable");
    // 9 and 10 are not raised by this family; they keep 11 and 12 in place.
    addAlarm(false, "Unused alarm 9");
    addAlarm(false, "Unused alarm 10");
    addAlarm(false, "New WQL Almanac Available");
    addAlarm(true, "Firmware update mode");
    addAlarm(false, "COM1 output load above 80 percent");
    addAlarm(false, "COM2 output load above 80 percent");
    addAlarm(false, "COM3 output load above 80 percent");
    addAlarm(false, "COM4 output load above 80 percent");

    capabilities = 0x3F2FF;
    default_baud = 115200;
    default_char_size = static_cast<char_size_t>(1);
    default_parity = static_cast<parity_t>(0);
    default_stop_bits = static_cast<stop_bits_t>(0);
    baud_rates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400};
    char_sizes = {static_cast<char_size_t>(1)};
    parities = {static_cast<parity_t>(0), static_cast<parity_t>(1), static_cast<parity_t>(2)};
    stop_bits = {static_cast<stop_bits_t>(0), static_cast<stop_bits_t>(1)};
}

} // namespace vorn
