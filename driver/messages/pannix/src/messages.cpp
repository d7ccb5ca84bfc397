/*
 * Turns a message identifier and a decoder into the matching message object through a switch with
 * one case per row of the family's message list; unlisted identifiers give null.
 */
#include "pannix_msg/messages.h"

namespace vorn {

DEVMSG_ONE_BYTE_CODEC(PNX_N(port_t))
DEVMSG_ONE_BYTE_CODEC(PNX_N(corr_t))

std::unique_ptr<msg_t> PNX_N(make_msg)(unsigned type, msg_decoder_t& d)
{
    switch (type) {
#define PNX_MAKE(name, id)                                                                         \
    case id:                                                                                       \
        return std::make_unique<PNX_N(name##_t)>(d);
        PANNIX_DEVICE_MESSAGES(PNX_MAKE)
#undef PNX_MAKE
    default:
        return nullptr;
    }
}

} // namespace vorn
