#ifndef PANNIX_MSG_DEVICE_INFO_H
#define PANNIX_MSG_DEVICE_INFO_H

// The pannix (or torvel) device type as the device server knows it: type
// word, display name, navigation-mode names, alarm table and serial choices,
// all from the family's shared tables (pannix_family/family_data.h).

#include "pannix_msg/variant.h"

#include "pannix_family/family_data.h"

#include <vorn/device_info.h>

#include <string>
#include <vector>

namespace vorn {

class PNX_DEVICE_INFO : public deviceInfo_t {
public:
    // The single instance, built when the library loads.
    static const PNX_DEVICE_INFO& instance();

    // The alarm numbers the driver raises are those of the family data
    // (PNX_FAMILY_DATA::alarm_com1_load and the others).

private:
    PNX_DEVICE_INFO();
};

// Appends the digit runs of the second word of `text` to `numbers`
// ("NAV 2.1.15b3" gives 2, 1, 15, 3); true when `numbers` is then not empty.
// False, with `numbers` untouched, when the text has fewer than two words.
bool PNX_N(parse_version_string)(const std::string& text, std::vector<unsigned>& numbers);

} // namespace vorn

#endif
