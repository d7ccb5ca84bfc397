/*
 * Defines the text operations declared in settings.h from the dalrek_texts tables.
 */
#include "texts.h"

#include <ostream>

namespace vorn {

#define DALREK_DEFINE_TEXT_OPS(E) DEVMSG_DEFINE_TEXT_OPS(dalrek_texts, E)
DALREK_TEXT_ENUMS(DALREK_DEFINE_TEXT_OPS)
#undef DALREK_DEFINE_TEXT_OPS

} // namespace vorn
