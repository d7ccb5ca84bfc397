// Entry point of the simulated-receiver plug-in.

#include "sim_device.h"

#include "vorn/device_factory.h"
#include "vorn/device_info_sim.h"

namespace vorn {

class deviceFactorySim_t : public deviceFactory_t {
public:
    const deviceInfo_t& deviceInfo() const override { return deviceInfoSim_t::instance(); }
    device_t* createDevice(dev_controller_t* controller) override { return new sim_device_t(controller); }
};

} // namespace vorn

// Exported under its plain name: extern "C" prevents C++ name mangling and default visibility
// keeps the symbol findable. Each call allocates a new factory and keeps no pointer to it.
extern "C" __attribute__((visibility("default"))) vorn::deviceFactory_t* createDeviceFactory()
{
    return new vorn::deviceFactorySim_t;
}
