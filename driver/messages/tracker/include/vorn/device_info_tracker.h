#ifndef VORN_DEVICE_INFO_TRACKER_H
#define VORN_DEVICE_INFO_TRACKER_H

#include "vorn/device_info.h"

namespace vorn {

// Device information of the tracker output device: type word "tracker".
class deviceInfoTracker_t : public deviceInfo_t {
public:
    static deviceInfoTracker_t& instance();

private:
    deviceInfoTracker_t();
};

} // namespace vorn

#endif
