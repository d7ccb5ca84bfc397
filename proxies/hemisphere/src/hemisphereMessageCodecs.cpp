// The encode and decode walks of every Hemisphere message, compiled once
// here for the whole library, and the coders of the one-value family bases.

#include "vorn-message-hemisphere/hemisphereMessages.h"

namespace vorn_common_qt {

// Builds the encoding and decoding of the messages by expanding one codec macro over the message
// list and a second over the bases whose members carry a single value. In these bases,
// encodeContents() and decodeContents() run the same fields() walk, so both directions keep one
// field order, and a change to that walk changes both at once. The id comes in through the
// constructor because one base serves several messages, and the decoding constructor sets it
// before it reads the contents from the stream.
HEMISPHERE_WALKED_MESSAGES(VORN_PROXY_CODEC)

#define HEMI_ONE_VALUE_BASE_CODEC(cls)                                                             \
    cls::cls(std::uint32_t id) : msg_t(id) {}                                                      \
    cls::cls(std::uint32_t id, msgDecoder_t& d) : msg_t(id) { d >> *this; }                        \
    void cls::encodeContents(msgEncoder_t& e) const                                                \
    {                                                                                              \
        encodeWalk_t w(e);                                                                         \
        fields(w, *this);                                                                          \
    }                                                                                              \
    void cls::decodeContents(msgDecoder_t& d)                                                      \
    {                                                                                              \
        decodeWalk_t w(d);                                                                         \
        fields(w, *this);                                                                          \
    }

HEMI_ONE_VALUE_BASE_CODEC(hemisphereFlagMsg_t)
HEMI_ONE_VALUE_BASE_CODEC(hemisphereAngleBiasMsg_t)
HEMI_ONE_VALUE_BASE_CODEC(hemisphereSmoothingMsg_t)
HEMI_ONE_VALUE_BASE_CODEC(hemisphereAntennaSepMsg_t)
#undef HEMI_ONE_VALUE_BASE_CODEC

} // namespace vorn_common_qt
