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

// One per plug-in module: the family's factory class, under its own name in
// the core's namespace, and the exported entry that makes one.
#define DEVENGINE_PLUGIN_ENTRY(Factory, Device, Info)                                                             \
    namespace vorn {                                                                                               \
    class Factory final : public devengine::device_factory_t<Device, Info> {};                                     \
    }                                                                                                              \
    extern "C" __attribute__((visibility("default"))) vorn::deviceFactory_t* createDeviceFactory()                 \
    {                                                                                                              \
        return new vorn::Factory;                                                                                  \
    }

#endif
