/*
 * Fills in the simulator's device information in one shared object, which instance() creates on
 * its first call and the namespace-scope reference makes exist at load time.
 */
#include "vorn/device_info_sim.h"

namespace vorn {

deviceInfoSim_t::deviceInfoSim_t()
{
    type = "sim";
    name = "Simulator";
    nav_modes = {"--", "None", "DGPS", "SBAS", "WCT", "W2", "RTK-F", "RTK-I"};
    addAlarm(true, "Simulator mode");
    capabilities = 0x6AFE;
    useStandardSerialChoices(57600);
}

deviceInfoSim_t& deviceInfoSim_t::instance()
{
    static deviceInfoSim_t info;
    return info;
}

// Built when the library is loaded.
static const deviceInfoSim_t& sim_info_at_load = deviceInfoSim_t::instance();

} // namespace vorn
