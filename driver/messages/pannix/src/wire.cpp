// The wire walks of every message of the set, compiled once here: code that
// builds, sends or decodes a message calls these.

#include "pannix_msg/messages.h"

#include <devmsg/wire_visit.h>

namespace vorn {

DEVMSG_DEFINE_WIRE_BINDING(PNX_N(family_t))

#define PNX_BIND(name, id) DEVMSG_BIND_WIRE(PNX_N(family_t), PNX_N(name##_t))
PANNIX_DEVICE_MESSAGES(PNX_BIND)
#undef PNX_BIND

} // namespace vorn
