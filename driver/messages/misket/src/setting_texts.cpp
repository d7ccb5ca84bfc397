#include "texts.h"

#include <ostream>

namespace vorn {

#define MISKET_DEFINE_TEXT_OPS(E) DEVMSG_DEFINE_TEXT_OPS(misket_texts, E)
MISKET_TEXT_ENUMS(MISKET_DEFINE_TEXT_OPS)
#undef MISKET_DEFINE_TEXT_OPS

} // namespace vorn
