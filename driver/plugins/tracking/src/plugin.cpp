// Entry point of the tracker plug-in.

#include "tracker_device.h"

#include "vorn/device_factory.h"
#include "vorn/device_info_tracker.h"

namespace vorn {

class deviceFactoryTracker_t : public deviceFactory_t {
public:
    const deviceInfo_t& deviceInfo() const override { return deviceInfoTracker_t::instance(); }
    device_t* createDevice(dev_controller_t* controller) override { return new tracker_device_t(controller); }
};

} // namespace vorn

// C linkage leaves the symbol name unmangled and default visibility exports it, so the function
// can be looked up in the library by this plain name. Each call allocates a new factory.
extern "C" __attribute__((visibility("default"))) vorn::deviceFactory_t* createDeviceFactory()
{
    return new vorn::deviceFactoryTracker_t;
}
