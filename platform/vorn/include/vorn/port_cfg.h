#ifndef VORN_PORT_CFG_H
#define VORN_PORT_CFG_H

// Settings of a serial port and of a network port, as the server keeps them
// and the drivers read them through their controller.

#include "vorn/serial_types.h"

#include <cstdint>
#include <string>

namespace vorn {

class msg_encoder_t;
class msg_decoder_t;

struct port_cfg_t {
    std::uint32_t baud = 115200;  // first field: the baud rate
    char_size_t char_size = CHAR_SIZE_8;
    parity_t parity = PARITY_NONE;
    stop_bits_t stop_bits = STOP_BITS_1;
    std::uint8_t flow_control = 0;  // 0 none, 1 the maker's flow control
    bool use_rts = false;

    bool operator==(const port_cfg_t& o) const;
    bool operator!=(const port_cfg_t& o) const { return !(*this == o); }
};

// Network protocols, numbered as the application's open-port dialog lists them.
enum net_protocol_t : std::int32_t {
    NET_PROTOCOL_UDP = 0,
    NET_PROTOCOL_TCP_LISTEN = 1,
    NET_PROTOCOL_TCP_CONNECT = 2,
};

struct net_port_cfg_t {
    bool enabled = false;
    bool local_port_given = false;
    bool remote_port_given = false;
    bool remote_host_given = false;
    std::int32_t protocol = NET_PROTOCOL_UDP;
    std::uint16_t local_port = 0;
    std::uint16_t remote_port = 0;
    std::string remote_host;

    bool operator==(const net_port_cfg_t& o) const;
    bool operator!=(const net_port_cfg_t& o) const { return !(*this == o); }
};

// Longest remote host name accepted on the wire.
constexpr unsigned max_host_name = 255;

msg_encoder_t& operator<<(msg_encoder_t& e, const port_cfg_t& v);
msg_decoder_t& operator>>(msg_decoder_t& d, port_cfg_t& v);
msg_encoder_t& operator<<(msg_encoder_t& e, const net_port_cfg_t& v);
msg_decoder_t& operator>>(msg_decoder_t& d, net_port_cfg_t& v);

} // namespace vorn

#endif
