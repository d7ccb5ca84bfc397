#ifndef HEMISPHERE_UIMSG_MSG_TYPES_H
#define HEMISPHERE_UIMSG_MSG_TYPES_H

// Identifiers of the Hemisphere device messages (the second key word; the
// category is the core's device category and the third word 255).

#include "hemisphere_family/device_messages.h"

#include <cstdint>

namespace vorn {
namespace hemisphere {

enum msgType_t : std::uint32_t {
#define HEMI_TYPE_ROW(name, id) name = id,
    HEMISPHERE_DEVICE_MESSAGES(HEMI_TYPE_ROW)
#undef HEMI_TYPE_ROW
};

// Identifiers carried by a flagMsg_t built with the identifier alone.
#define HEMI_BARE_FLAG_LIST(X) X(MSG_SIGNAL_BEIDOU) X(MSG_SIGNAL_GLONASS) X(MSG_SIGNAL_GPS)

} // namespace hemisphere
} // namespace vorn

#endif
