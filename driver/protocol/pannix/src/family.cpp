/*
 * Expands the family's message table into the shared definitions and names the last antenna-list
 * entry.
 */
#include "pannix/messages.h"

#include <cstring>

namespace PNX_NS {

#define RXP_FAMILY_DEFS "pannix/messages.def"
#include "rxp/family_defs.inc"

const std::string& family_t::antlist_last_name() { return msg_ant_list_t::msg_lastResponse; }

} // namespace PNX_NS

RXP_FAMILY_CLASSES(PNX_NS::family_t)
