/*
 * Instantiates the device information class from the family's shared data and forwards
 * version-string parsing to the shared devmsg parser.
 */
#include "pannix_msg/device_info.h"

#include <devmsg/family_device_info.h>
#include <devmsg/version_string.h>

namespace vorn {

DEVMSG_DEFINE_DEVICE_INFO(PNX_DEVICE_INFO, PNX_FAMILY_DATA)

bool PNX_N(parse_version_string)(const std::string& text, std::vector<unsigned>& numbers)
{
    return devmsg::parse_version_string(text, numbers);
}

} // namespace vorn
