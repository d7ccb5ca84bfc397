#ifndef PANNIX_MSG_MESSAGES_H
#define PANNIX_MSG_MESSAGES_H

// The pannix device message set: one class per identifier,
// vorn::pannix_<name>_t (vorn::torvel_<name>_t in the torvel build), each
// the family-independent message template instantiated with the family's
// identifiers and ports. Code written once for both sets can name the
// classes vorn::pnx_msg::<name>_t.

#include "pannix_msg/own_messages.h"
#include "pannix_msg/types.h"

#include <devmsg/correction.h>
#include <devmsg/maintenance.h>
#include <devmsg/network.h>
#include <devmsg/port.h>
#include <devmsg/positioning.h>

#include <memory>

namespace vorn {

#define PNX_ALIAS(name, id) using PNX_N(name##_t) = devmsg::name##_msg<PNX_N(family_t)>;
PANNIX_DEVICE_MESSAGES(PNX_ALIAS)
#undef PNX_ALIAS

namespace pnx_msg {
using family_t = PNX_N(family_t);
using type_t = PNX_N(type_t);
using port_t = PNX_N(port_t);
using corr_t = PNX_N(corr_t);
#define PNX_ALIAS(name, id) using name##_t = PNX_N(name##_t);
PANNIX_DEVICE_MESSAGES(PNX_ALIAS)
#undef PNX_ALIAS
} // namespace pnx_msg

// The one-byte codec of the set's shared enumerations on the core's coders.
DEVMSG_DECLARE_ONE_BYTE_CODEC(PNX_N(port_t))
DEVMSG_DECLARE_ONE_BYTE_CODEC(PNX_N(corr_t))

// Builds the message of identifier `type` from a decoder positioned after
// the header; null for an identifier the set does not have (0, 18-20,
// 43-44, 47, 84 and above 103). Errors of the decoder pass on.
std::unique_ptr<msg_t> PNX_N(make_msg)(unsigned type, msg_decoder_t& d);

} // namespace vorn

#endif
