// The wire walks of every message of the set, compiled once here: code that
// builds, sends or decodes a message calls these.

#include "dalrek_msg/messages.h"

#include <devmsg/wire_visit.h>

namespace vorn {

DEVMSG_DEFINE_WIRE_BINDING(dalrek_family_t)

#define DALREK_BIND(name, tmpl) DEVMSG_BIND_WIRE(dalrek_family_t, dalrek_##name##_t)
DALREK_MSG_FOR_EACH(DALREK_BIND)
#undef DALREK_BIND

} // namespace vorn
