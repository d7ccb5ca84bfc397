#include "misket_msg/device_info.h"

#include <devmsg/family_device_info.h>

namespace vorn {

DEVMSG_DEFINE_DEVICE_INFO(deviceInfoMisket_t, misket_family)

} // namespace vorn
