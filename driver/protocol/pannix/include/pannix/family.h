#ifndef PANNIX_FAMILY_H
#define PANNIX_FAMILY_H

// The pannix receiver family (and torvel, built from these sources): its
// message identifiers, constants and the traits through which the
// receiver-protocol engine serves it. The constants and conversions are the
// misket line's; the family has no Bluetooth, log or NTRIP ports.

#include <cstdint>
#include <string>

#include "pannix/variant.h"
#include "rxp/misket_line.h"
#include "rxp/family_traits.h"

namespace PNX_NS {

enum msg_id_t : std::uint32_t {
    msg_id_none = 0,
#define RXP_MSG(stem, id, name, kind) msg_id_##stem = id,
#include "pannix/messages.def"
#undef RXP_MSG
};

// Constants exported as static members of msg_t.
using msg_constants_t = rxp::misket_line_constants_t;

struct family_t : rxp::misket_line_traits_t {
    RXP_FAMILY_TRAITS(msg_constants_t, 123, msg_id_ant_list)
};

} // namespace PNX_NS

#endif
