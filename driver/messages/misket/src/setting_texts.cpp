#include "texts.h"

#include <ostream>

namespace vorn {

#define MISKET_DEFINE_TEXT_OPS(E)                                                                  \
    std::ostream& operator<<(std::ostream& os, E v) { return os << misket_texts<E>::write(v); }    \
    const std::string& operator>>(const std::string& text, E& v)                                   \
    {                                                                                              \
        misket_texts<E>::read(text, v);                                                            \
        return text;                                                                               \
    }
MISKET_TEXT_ENUMS(MISKET_DEFINE_TEXT_OPS)
#undef MISKET_DEFINE_TEXT_OPS

} // namespace vorn
