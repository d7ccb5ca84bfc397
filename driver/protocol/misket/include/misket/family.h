#ifndef MISKET_FAMILY_H
#define MISKET_FAMILY_H

// The misket receiver family: its message identifiers, shared constants and
// the traits through which the receiver-protocol engine serves it.

#include <cstdint>
#include <string>

#include "rxp/misket_line.h"
#include "rxp/family_traits.h"

namespace misket {

enum msg_id_t : std::uint32_t {
    msg_id_none = 0,
#define RXP_MSG(stem, id, name, kind) msg_id_##stem = id,
#include "misket/messages.def"
#undef RXP_MSG
};

// Constants exported as static members of msg_t: the line's words and the
// ports only misket has.
struct msg_constants_t : rxp::misket_line_constants_t {
    static inline const std::string port_name_bt = "BT";
    static inline const std::string port_name_user_log = "USERLOG", port_name_data_log = "DATALOG";
    static inline const std::string port_name_ntripc = "NTRIPC", port_name_ntrips = "NTRIPS";
};

struct family_t : rxp::misket_line_traits_t {
    RXP_FAMILY_TRAITS(msg_constants_t, 124, msg_id_ant_list)
};

} // namespace misket

#endif
