#include "misket/messages.h"

#include <cstring>

namespace misket {

#define RXP_FAMILY_DEFS "misket/messages.def"
#include "rxp/family_defs.inc"

const std::string& family_t::antlist_last_name() { return msg_ant_list_t::msg_lastResponse; }

} // namespace misket

RXP_FAMILY_CLASSES(misket::family_t)
