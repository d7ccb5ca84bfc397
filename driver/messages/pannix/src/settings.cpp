/*
 * Binds the messages of PNX_SETTINGS_FOR_EACH to the settings store through the pnx_texts tables.
 */
#include "texts.h"

namespace vorn {

DEVMSG_DEFINE_SETTINGS_BINDING(PNX_N(family_t), pnx_texts)

#define PNX_BIND(name) DEVMSG_BIND_SETTINGS(PNX_N(family_t), PNX_N(name##_t))
PNX_SETTINGS_FOR_EACH(PNX_BIND)
#undef PNX_BIND

} // namespace vorn
