// The wire walks of every message of the set, compiled once here: code that
// builds, sends or decodes a message calls these.

#include "misket_msg/messages.h"

#include <devmsg/wire_visit.h>

namespace vorn {

DEVMSG_DEFINE_WIRE_BINDING(misket_family_t)

#define MISKET_BIND(name) DEVMSG_BIND_WIRE(misket_family_t, misket_##name##_t)
MISKET_MSG_FOR_EACH(MISKET_BIND)
#undef MISKET_BIND

} // namespace vorn
