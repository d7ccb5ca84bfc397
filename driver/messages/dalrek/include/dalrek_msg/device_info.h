#ifndef DALREK_MSG_DEVICE_INFO_H
#define DALREK_MSG_DEVICE_INFO_H

// The dalrek device type as the device server knows it, filled from the
// family's shared tables (dalrek_family: type word "dalrek", display name,
// navigation-mode names, alarms by number, serial choices). The driver
// raises alarms by the numbers of those tables.

#include "dalrek_family/family_data.h"

#include <vorn/device_info.h>

namespace vorn {

class deviceInfoDalrek_t : public deviceInfo_t {
public:
    // The single instance, built when the library loads.
    static const deviceInfoDalrek_t& instance();

private:
    deviceInfoDalrek_t();
};

} // namespace vorn

#endif
