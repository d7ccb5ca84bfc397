#ifndef DEVENGINE_PLUGIN_ENTRY_H
#define DEVENGINE_PLUGIN_ENTRY_H

// The entry point of a driver plug-in: the factory the device server asks
// for a family's device information and devices.

#include "vorn/device_factory.h"

namespace devengine {

template <class Device, class Info>
class device_factory_t : public vorn::deviceFactory_t {
public:
    const vorn::deviceInfo_t& deviceInfo() const override { return Info::instance(); }
    vorn::device_t* createDevice(vorn::dev_controller_t* controller) override { return new Device(controller); }
};

} // namespace devengine

// One per plug-in module.
#define DEVENGINE_PLUGIN_ENTRY(Device, Info)                                                                      \
    extern "C" __attribute__((visibility("default"))) vorn::deviceFactory_t* createDeviceFactory()                 \
    {                                                                                                              \
        return new devengine::device_factory_t<Device, Info>;                                                      \
    }

#endif
