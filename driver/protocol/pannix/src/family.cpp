#include "pannix/messages.h"

#include <cstring>

namespace PNX_NS {

#define RXP_FAMILY_DEFS "pannix/messages.def"
#include "rxp/family_defs.inc"

const std::string& family_t::antlist_last_name() { return msg_ant_list_t::msg_lastResponse; }

} // namespace PNX_NS

template class rxp::basic_msg_t<PNX_NS::family_t>;
template class rxp::basic_ascii_msg_t<PNX_NS::family_t>;
template class rxp::basic_scanner_t<PNX_NS::family_t>;
