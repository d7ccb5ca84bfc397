#ifndef PANNIX_FAMILY_PORTS_H
#define PANNIX_FAMILY_PORTS_H

// The pannix and torvel receivers' ports as the device messages carry them
// (one byte). The values are written here once; each half's pannix and
// torvel builds name a type of their own from them (port_values<Build>,
// with a class of that build as Build), so the pannix and the torvel
// libraries, loaded into one program, never define the same function on
// the same type. Header-only, no dependencies.

namespace pannix_family {

template <class Build>
struct port_values {
    // no_port (14) stands for none.
    enum port_t : unsigned char {
        com1 = 0, com2, com3, com4, usb1, usb2, eth1, eth2, eth3, eth4, eth5, eth6, eth7, eth8, no_port,
    };
    // The port usage list carries one record per port value 0 .. count - 1.
    static constexpr unsigned count = no_port;
};

} // namespace pannix_family

#endif
