#ifndef VORN_DEVICE_FACTORY_H
#define VORN_DEVICE_FACTORY_H

// The object a driver plug-in hands to the server. The plug-in exports
//   extern "C" vorn::deviceFactory_t* createDeviceFactory();
// and the server owns (and deletes) the factory it returns.

#include "vorn/device_info.h"

namespace vorn {

class device_t;
class dev_controller_t;

class deviceFactory_t {
public:
    deviceFactory_t() = default;
    deviceFactory_t(const deviceFactory_t&) = delete;
    deviceFactory_t& operator=(const deviceFactory_t&) = delete;

    // Slots in order: destructor, deleting destructor, deviceInfo,
    // createDevice.
    virtual ~deviceFactory_t();
    virtual const deviceInfo_t& deviceInfo() const = 0;
    // A new device for one port; the caller owns it.
    virtual device_t* createDevice(dev_controller_t* controller) = 0;
};

// Signature of the plug-in entry point.
using createDeviceFactory_fn = deviceFactory_t* (*)();
constexpr const char* CREATE_DEVICE_FACTORY_SYMBOL = "createDeviceFactory";

} // namespace vorn

#endif
