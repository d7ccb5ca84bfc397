#ifndef DEVENGINE_DEVICE_IDENTITY_H
#define DEVENGINE_DEVICE_IDENTITY_H

// What every family's device does alike at its start and for its identity
// slots: its log channels, and the serial number of the product
// information the receiver reported.

#include <string>

namespace devengine {

// An input device with its raw log (channel 0, files `raw_extension`) and
// its CSV log (channel 1).
template <class Device>
void start_family_logs(Device& d, const char* raw_extension)
{
    d.input_device = true;
    d.output_device = false;
    d.add_log_channel(0, raw_extension, 1);
    d.add_log_channel(1, ".csv", 0);
}

// The serial number of the product information (`Info`) in the device's
// message cache; false before the receiver reported it.
template <class Info, class Device>
bool product_serial(Device& d, std::string& out)
{
    if (!d.cache_valid(Device::type_t::product_info))
        return false;
    out = d.template cached<Info>().serial;
    return true;
}

} // namespace devengine

#endif
