#ifndef HOBRAK_CFG_CONVERT_H
#define HOBRAK_CFG_CONVERT_H

// Serial settings between their wire form and the core's form (the same
// numbering: character size 0 seven / 1 eight bits, parity 0 none / 1 odd /
// 2 even, stop bits 0 one / 1 two).

#include "vorn-wire/server_protocol.h"
#include "vorn/port_cfg.h"

namespace hobrak {

inline vorn::port_cfg_t to_port_cfg(const vorn_wire::serial_cfg_t& s)
{
    vorn::port_cfg_t c;
    c.baud = s.speed;
    c.char_size = static_cast<vorn::char_size_t>(s.char_size);
    c.parity = static_cast<vorn::parity_t>(s.parity);
    c.stop_bits = static_cast<vorn::stop_bits_t>(s.stop_bits);
    c.flow_control = s.flow;
    c.use_rts = s.use_rts;
    return c;
}

inline vorn_wire::serial_cfg_t from_port_cfg(const vorn::port_cfg_t& c)
{
    vorn_wire::serial_cfg_t s;
    s.speed = c.baud;
    s.char_size = c.char_size;
    s.parity = c.parity;
    s.stop_bits = c.stop_bits;
    s.flow = c.flow_control;
    s.use_rts = c.use_rts;
    return s;
}

} // namespace hobrak

#endif
