#ifndef RXP_FAMILY_TRAITS_H
#define RXP_FAMILY_TRAITS_H

// The members every family's traits declare, inside `struct family_t` of the
// family's namespace (which holds its msg_id_t enumeration with msg_id_none):
// the identifier type, the constants of its msg_t, the sentence type, the
// highest identifier, the antenna-list reply and the table functions that
// family_defs.inc defines.

#include <cstddef>
#include <string>

#include "rxp/table.h"

#include "vorn-decode/nmea_format.h"

#define RXP_FAMILY_TRAITS(Constants, MaxId, AntlistId)                                            \
    using msg_id_t = decltype(msg_id_none);                                                      \
    using constants = Constants;                                                                 \
    using sentence_t = vorn::nmeaFormat_t;                                                       \
    static constexpr unsigned max_id = MaxId;                                                    \
    static constexpr msg_id_t antlist_id = AntlistId;                                            \
    static const std::string& antlist_last_name();                                               \
    static const rxp::msg_def_t* defs();                                                         \
    static std::size_t def_count();

// The explicit instantiations of the engine's compiled classes for a family
// (in its library) and their declarations (in its msg.h).
#define RXP_FAMILY_CLASSES(F)                                                                     \
    template class rxp::basic_msg_t<F>;                                                           \
    template class rxp::basic_ascii_msg_t<F>;                                                     \
    template class rxp::basic_scanner_t<F>;
#define RXP_FAMILY_EXTERN_CLASSES(F)                                                              \
    extern template class rxp::basic_msg_t<F>;                                                    \
    extern template class rxp::basic_ascii_msg_t<F>;                                              \
    extern template class rxp::basic_scanner_t<F>;

#endif
