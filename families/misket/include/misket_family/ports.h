#ifndef MISKET_FAMILY_PORTS_H
#define MISKET_FAMILY_PORTS_H

// The misket receiver's ports as the device messages carry them (one
// byte). The names live in a namespace of their own so that each half can
// name them unqualified with a using-directive (the driver's traits, the
// application's records and pages); the application calls the type
// misketPort_t. Header-only, no dependencies.

namespace misket_family {

namespace ports {

// misket_no_port (19) stands for none; USERLOG .. NTRIPS are outputs that
// are no serial or network port.
enum misket_port_t : unsigned char {
    misket_com1 = 0, misket_com2, misket_com3, misket_com4, misket_usb1, misket_usb2, misket_bluetooth,
    misket_eth1, misket_eth2, misket_eth3, misket_eth4, misket_eth5, misket_eth6, misket_eth7, misket_eth8,
    misket_userlog, misket_datalog, misket_ntripc, misket_ntrips,
    misket_no_port,
};

} // namespace ports

using ports::misket_port_t;
// The port usage list carries one record per port value 0 .. port_count - 1.
constexpr unsigned port_count = ports::misket_no_port;

} // namespace misket_family

#endif
