#include "vorn/device_info_sim.h"

namespace vorn {

deviceInfoSim_t::deviceInfoSim_t()
{
    type = "sim";
    name = "Simulator";
    nav_modes = {"--", "None", "DGPS", "SBAS", "WCT", "W2", "RTK-F", "RTK-I"};
    addAlarm(true, "Simulator mode");
    capabilities = 0x6AFE;
    default_baud = 57600;
    default_char_size = CHAR_SIZE_8;
    default_parity = PARITY_NONE;
    default_stop_bits = STOP_BITS_1;
    baud_rates = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    char_sizes = {CHAR_SIZE_7, CHAR_SIZE_8};
    parities = {PARITY_NONE, PARITY_ODD, PARITY_EVEN};
    stop_bits = {STOP_BITS_1, STOP_BITS_2};
}

deviceInfoSim_t& deviceInfoSim_t::instance()
{
    static deviceInfoSim_t info;
    return info;
}

// Built when the library is loaded.
static const deviceInfoSim_t& sim_info_at_load = deviceInfoSim_t::instance();

} // namespace vorn
