#include "vorn/device_info_tracker.h"

namespace vorn {

deviceInfoTracker_t::deviceInfoTracker_t()
{
    type = "tracker";
    name = "Tracker";
    capabilities = 0x80;
    default_baud = 57600;
    default_char_size = CHAR_SIZE_8;
    default_parity = PARITY_NONE;
    default_stop_bits = STOP_BITS_1;
    baud_rates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    char_sizes = {CHAR_SIZE_7, CHAR_SIZE_8};
    parities = {PARITY_NONE, PARITY_ODD, PARITY_EVEN};
    stop_bits = {STOP_BITS_1, STOP_BITS_2};
}

deviceInfoTracker_t& deviceInfoTracker_t::instance()
{
    static deviceInfoTracker_t info;
    return info;
}

static const deviceInfoTracker_t& tracker_info_at_load = deviceInfoTracker_t::instance();

} // namespace vorn
