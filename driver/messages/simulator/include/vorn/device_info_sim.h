#ifndef VORN_DEVICE_INFO_SIM_H
#define VORN_DEVICE_INFO_SIM_H

#include "vorn/device_info.h"

namespace vorn {

// Device information of the simulated receiver: type word "sim".
class deviceInfoSim_t : public deviceInfo_t {
public:
    static deviceInfoSim_t& instance();

private:
    deviceInfoSim_t();
};

} // namespace vorn

#endif
