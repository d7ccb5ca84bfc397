#include "texts.h"

namespace vorn {

DEVMSG_DEFINE_SETTINGS_BINDING(misket_family_t, misket_texts)

#define MISKET_BIND(name) DEVMSG_BIND_SETTINGS(misket_family_t, misket_##name##_t)
MISKET_SETTINGS_FOR_EACH(MISKET_BIND)
#undef MISKET_BIND

} // namespace vorn
