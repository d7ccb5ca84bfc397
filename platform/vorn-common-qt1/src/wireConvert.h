/*
 * Copies serial and network port settings field by field between the two record types, with
 * overloads chosen by the argument. A field added to the records needs a line in both directions,
 * or it silently keeps its default on the far side.
 */
#ifndef VORN_COMMON_QT_WIRECONVERT_H
#define VORN_COMMON_QT_WIRECONVERT_H

// Port settings between the library's records and the server protocol's.

#include "vorn-common-qt/portConfig.h"

#include "vorn-wire/server_protocol.h"

namespace vorn_common_qt {

inline vorn_wire::serial_cfg_t toWire(const serialPortCfg_t& c)
{
    vorn_wire::serial_cfg_t w;
    w.speed = c.speed;
    w.char_size = c.charSize;
    w.parity = c.parity;
    w.stop_bits = c.stopBits;
    w.flow = c.flowControl;
    w.use_rts = c.useRts;
    return w;
}

inline serialPortCfg_t fromWire(const vorn_wire::serial_cfg_t& w)
{
    serialPortCfg_t c;
    c.speed = w.speed;
    // The enums travel as plain numbers, and C++ does not turn a number into an enum without a
    // cast. parityOdd, for instance, goes out as 1 and comes back through parity_t(1).
    c.charSize = charSize_t(w.char_size);
    c.parity = parity_t(w.parity);
    c.stopBits = stopBits_t(w.stop_bits);
    c.flowControl = flowControl_t(w.flow);
    c.useRts = w.use_rts;
    return c;
}

inline vorn_wire::net_cfg_t toWire(const netPortCfg_t& c)
{
    vorn_wire::net_cfg_t w;
    w.enabled = c.enabled;
    w.local_port_given = c.useLocalPort;
    w.remote_port_given = c.useRemotePort;
    w.remote_host_given = c.useRemoteHost;
    // The cast keeps the low eight bits, so protocol numbers must lie within 0 to 255 to survive
    // the round trip.
    w.protocol = std::uint8_t(c.protocol);
    w.local_port = c.localPort;
    w.remote_port = c.remotePort;
    w.remote_host = c.remoteHost;
    return w;
}

inline netPortCfg_t fromWire(const vorn_wire::net_cfg_t& w)
{
    netPortCfg_t c;
    c.enabled = w.enabled;
    c.useLocalPort = w.local_port_given;
    c.useRemotePort = w.remote_port_given;
    c.useRemoteHost = w.remote_host_given;
    c.protocol = w.protocol;
    c.localPort = w.local_port;
    c.remotePort = w.remote_port;
    c.remoteHost = w.remote_host;
    return c;
}

inline vorn_wire::configure_net_req_t netRequest(const std::string& type, const std::string& name,
                                                 const std::string& desc, const netPortCfg_t& cfg)
{
    // The braces fill members by position. The first three are strings, so swapping two would
    // still compile and send them under the wrong names.
    return {type, name, desc, toWire(cfg)};
}

} // namespace vorn_common_qt

#endif
