#include "misket_msg/device_info.h"

#include <devmsg/version_string.h>

namespace vorn {

bool misket_parse_version_string(const std::string& text, std::vector<unsigned>& numbers)
{
    return devmsg::parse_version_string(text, numbers);
}

} // namespace vorn
