/*
 * Expands the text operators of the port type and of each enumeration in PNX_TEXT_ENUMS, backed by
 * the pnx_texts tables.
 */
#include "texts.h"

#include <ostream>

namespace vorn {

#define PNX_DEFINE_TEXT_OPS(E) DEVMSG_DEFINE_TEXT_OPS(pnx_texts, E)
#define PNX_DEFINE_NESTED_TEXT_OPS(msg, e) PNX_DEFINE_TEXT_OPS(PNX_N(msg##_t)::e)
PNX_DEFINE_TEXT_OPS(PNX_N(port_t))
PNX_TEXT_ENUMS(PNX_DEFINE_NESTED_TEXT_OPS)
#undef PNX_DEFINE_NESTED_TEXT_OPS
#undef PNX_DEFINE_TEXT_OPS

} // namespace vorn
