// Entry point of the misket plug-in.

#include "misket_device.h"

#include "vorn/device_factory.h"

namespace vorn {

class deviceFactoryMisket_t : public deviceFactory_t {
public:
    const deviceInfo_t& deviceInfo() const override { return deviceInfoMisket_t::instance(); }
    device_t* createDevice(dev_controller_t* controller) override { return new misket_device_t(controller); }
};

} // namespace vorn

extern "C" __attribute__((visibility("default"))) vorn::deviceFactory_t* createDeviceFactory()
{
    return new vorn::deviceFactoryMisket_t;
}
