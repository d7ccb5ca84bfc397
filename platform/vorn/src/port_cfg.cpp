/*
 * Compares serial and network port settings and passes them through the message codec. Each
 * encoder has a decoder that reads the same fields in the same order, and the two must be changed
 * together.
 */
#include "vorn/port_cfg.h"

#include "vorn/msg_codec.h"

namespace vorn {

bool port_cfg_t::operator==(const port_cfg_t& o) const
{
    return baud == o.baud && char_size == o.char_size && parity == o.parity && stop_bits == o.stop_bits
           && flow_control == o.flow_control && use_rts == o.use_rts;
}

bool net_port_cfg_t::operator==(const net_port_cfg_t& o) const
{
    // The "given" flags count as well, so two settings with equal port numbers differ if only one
    // had its port given.
    return enabled == o.enabled && local_port_given == o.local_port_given
           && remote_port_given == o.remote_port_given && remote_host_given == o.remote_host_given
           && protocol == o.protocol && local_port == o.local_port && remote_port == o.remote_port
           && remote_host == o.remote_host;
}

msg_encoder_t& operator<<(msg_encoder_t& e, const port_cfg_t& v)
{
    return e << v.baud << v.char_size << v.parity << v.stop_bits << v.flow_control << v.use_rts;
}

msg_decoder_t& operator>>(msg_decoder_t& d, port_cfg_t& v)
{
    // The order must match the encoder above, or values land in the wrong fields.
    return d >> v.baud >> v.char_size >> v.parity >> v.stop_bits >> v.flow_control >> v.use_rts;
}

msg_encoder_t& operator<<(msg_encoder_t& e, const net_port_cfg_t& v)
{
    e << v.enabled << v.local_port_given << v.remote_port_given << v.remote_host_given << v.protocol
      << v.local_port << v.remote_port;
    e.encodeString(v.remote_host, max_host_name);
    return e;
}

msg_decoder_t& operator>>(msg_decoder_t& d, net_port_cfg_t& v)
{
    d >> v.enabled >> v.local_port_given >> v.remote_port_given >> v.remote_host_given >> v.protocol
        >> v.local_port >> v.remote_port;
    // Uses the same max_host_name limit as encodeString, so both sides agree on the string's
    // bound.
    d.decodeString(v.remote_host, max_host_name);
    return d;
}

} // namespace vorn
