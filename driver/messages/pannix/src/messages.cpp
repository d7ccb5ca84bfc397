#include "pannix_msg/messages.h"

namespace vorn {

#define PNX_ONE_BYTE_CODEC(E)                                                                      \
    msg_encoder_t& operator<<(msg_encoder_t& e, E v)                                               \
    {                                                                                              \
        e.encodeAs<unsigned char, E>(v);                                                           \
        return e;                                                                                  \
    }                                                                                              \
    msg_decoder_t& operator>>(msg_decoder_t& d, E& v)                                              \
    {                                                                                              \
        d.decodeAs<unsigned char, E>(v);                                                           \
        return d;                                                                                  \
    }
PNX_ONE_BYTE_CODEC(PNX_N(port_t))
PNX_ONE_BYTE_CODEC(PNX_N(corr_t))
#undef PNX_ONE_BYTE_CODEC

std::unique_ptr<msg_t> PNX_N(make_msg)(unsigned type, msg_decoder_t& d)
{
    switch (type) {
#define PNX_MAKE(name, id)                                                                         \
    case id:                                                                                       \
        return std::make_unique<PNX_N(name##_t)>(d);
        PNX_MSG_LIST(PNX_MAKE)
#undef PNX_MAKE
    default:
        return nullptr;
    }
}

} // namespace vorn
