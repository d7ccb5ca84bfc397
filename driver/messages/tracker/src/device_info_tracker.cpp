/*
 * Fills in the tracker's device information in one shared object, created by the first instance()
 * call, which the static reference triggers at load.
 */
#include "vorn/device_info_tracker.h"

namespace vorn {

deviceInfoTracker_t::deviceInfoTracker_t()
{
    type = "tracker";
    name = "Tracker";
    capabilities = 0x80;
    useStandardSerialChoices(57600);
}

deviceInfoTracker_t& deviceInfoTracker_t::instance()
{
    static deviceInfoTracker_t info;
    return info;
}

static const deviceInfoTracker_t& tracker_info_at_load = deviceInfoTracker_t::instance();

} // namespace vorn
