// One-byte codec of the Hemisphere enumerations on the core's coders.

#include "hemisphere_uimsg/enums.h"

#include <vorn/msg_codec.h>

namespace vorn {
namespace hemisphere {

// Both directions come from one macro and name the same unsigned char, so writer and reader agree
// on the width. The list decoders that count one byte per enumeration element depend on it too.
#define HEMI_DEFINE_ENUM_CODEC(E)                                                                  \
    msg_encoder_t& operator<<(msg_encoder_t& e, E v)                                               \
    {                                                                                              \
        e.encodeAs<unsigned char>(v);                                                              \
        return e;                                                                                  \
    }                                                                                              \
    msg_decoder_t& operator>>(msg_decoder_t& d, E& v)                                              \
    {                                                                                              \
        d.decodeAs<unsigned char>(v);                                                              \
        return d;                                                                                  \
    }

// An enumeration added to the list gets both operators here. resetType_t has its own line and must
// stay out of the list, or its operators would be defined twice.
HEMI_TEXT_ENUMS(HEMI_DEFINE_ENUM_CODEC)
HEMI_DEFINE_ENUM_CODEC(resetType_t)

#undef HEMI_DEFINE_ENUM_CODEC

} // namespace hemisphere
} // namespace vorn
