#include "texts.h"

#include <ostream>

namespace vorn {

#define PNX_DEFINE_TEXT_OPS(E)                                                                     \
    std::ostream& operator<<(std::ostream& os, E v) { return os << pnx_texts<E>::write(v); }       \
    const std::string& operator>>(const std::string& text, E& v)                                   \
    {                                                                                              \
        pnx_texts<E>::read(text, v);                                                               \
        return text;                                                                               \
    }
#define PNX_DEFINE_NESTED_TEXT_OPS(msg, e) PNX_DEFINE_TEXT_OPS(PNX_N(msg##_t)::e)
PNX_DEFINE_TEXT_OPS(PNX_N(port_t))
PNX_TEXT_ENUMS(PNX_DEFINE_NESTED_TEXT_OPS)
#undef PNX_DEFINE_NESTED_TEXT_OPS
#undef PNX_DEFINE_TEXT_OPS

} // namespace vorn
