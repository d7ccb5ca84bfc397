#ifndef DEVENGINE_OWN_LINK_H
#define DEVENGINE_OWN_LINK_H

// The settings that change one of the receiver's ports or interfaces (a USB
// mode, the Bluetooth adapter, the Ethernet interface, a virtual port, a
// serial port's settings or its RS-232/RS-422 mode). A family lists them in
// its traits (`link_settings`); a stored setting that would change the link
// the driver talks through is not replayed (the pages refuse it over that
// link too).

#include <cstddef>

namespace devengine {

template <class Request>
struct link_setting_t {
    unsigned type;  // the setting's message type
    // The ports it changes: lo to hi (an interface and every port over it),
    // or, with `port_of`, the one port the message names.
    unsigned lo, hi;
    unsigned (*port_of)(const Request&);
};

// `port_of` of a message whose `port` field names the port it changes.
template <class Msg, class Request>
unsigned named_port(const Request& m)
{
    return static_cast<unsigned>(static_cast<const Msg&>(m).port);
}

// A row for every port from lo to hi, and one for the port a message names.
template <class Request, class Type>
constexpr link_setting_t<Request> link_ports(Type type, unsigned lo, unsigned hi)
{
    return {static_cast<unsigned>(type), lo, hi, nullptr};
}
template <class Msg, class Request, class Type>
constexpr link_setting_t<Request> link_named_port(Type type)
{
    return {static_cast<unsigned>(type), 0, 0, &named_port<Msg, Request>};
}

// Whether `m` changes the port `active` the driver talks through.
template <class Request, std::size_t N>
bool changes_own_link(const link_setting_t<Request> (&rows)[N], const Request& m, unsigned active)
{
    for (const auto& row : rows) {
        if (row.type != m.type())
            continue;
        if (row.port_of)
            return row.port_of(m) == active;
        return active >= row.lo && active <= row.hi;
    }
    return false;
}

} // namespace devengine

#endif
