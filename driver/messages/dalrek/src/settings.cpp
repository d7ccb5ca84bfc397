/*
 * Binds each message of DALREK_SETTINGS_FOR_EACH to the settings store, with dalrek_texts
 * supplying the words.
 */
#include "texts.h"

namespace vorn {

DEVMSG_DEFINE_SETTINGS_BINDING(dalrek_family_t, dalrek_texts)

#define DALREK_BIND(name) DEVMSG_BIND_SETTINGS(dalrek_family_t, dalrek_##name##_t)
DALREK_SETTINGS_FOR_EACH(DALREK_BIND)
#undef DALREK_BIND

} // namespace vorn
