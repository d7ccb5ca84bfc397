#include "pannix_msg/device_info.h"

#include <devmsg/family_device_info.h>
#include <devmsg/version_string.h>

namespace vorn {

namespace {

const PNX_DEVICE_INFO& the_instance = PNX_DEVICE_INFO::instance();

} // namespace

const PNX_DEVICE_INFO& PNX_DEVICE_INFO::instance()
{
    static const PNX_DEVICE_INFO info;
    return info;
}

PNX_DEVICE_INFO::PNX_DEVICE_INFO() { DEVMSG_FILL_DEVICE_INFO(PNX_FAMILY_DATA); }

bool PNX_N(parse_version_string)(const std::string& text, std::vector<unsigned>& numbers)
{
    return devmsg::parse_version_string(text, numbers);
}

} // namespace vorn
