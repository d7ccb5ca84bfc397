// The receiver's port names.

#include "device.h"

#include "devengine/name_table.h"

#include <iterator>

namespace {

using C = fam::msg_constants_t;

// Ports by number: COM1 to COM4 are "1" to "4" to the receiver.
const std::string* const port_names[] = {&C::port_name_com1, &C::port_name_com2, &C::port_name_com3,
                                         &C::port_name_com4, &C::port_name_usb1, &C::port_name_usb2,
                                         &C::port_name_eth1, &C::port_name_eth2, &C::port_name_eth3,
                                         &C::port_name_eth4, &C::port_name_eth5, &C::port_name_eth6,
                                         &C::port_name_eth7, &C::port_name_eth8};

} // namespace

// The index in port_names is the port number, so "1" gives 0 and "ETH8" gives 13.
unsigned FAM_DEVICE::port_from_string(const std::string& name)
{
    // A name not in the table, "COM1" included, gives port_unknown, 14, one past the last port.
    return devengine::index_of(port_names, name, port_unknown);
}

// Null for a number past the table, such as 14; test it before dereferencing.
const std::string* FAM_DEVICE::port_to_string(unsigned port) { return devengine::name_at(port_names, port); }
