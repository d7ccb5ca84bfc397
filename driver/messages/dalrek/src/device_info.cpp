/*
 * Defines the device information singleton of the set from the dalrek_family data.
 */
#include "dalrek_msg/device_info.h"

#include <devmsg/family_device_info.h>

namespace vorn {

DEVMSG_DEFINE_DEVICE_INFO(deviceInfoDalrek_t, dalrek_family)

} // namespace vorn
