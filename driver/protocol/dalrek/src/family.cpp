/*
 * Compiles the dalrek message table and the engine's templates for this family in one place, so
 * that other sources only link to them.
 */
#include "dalrek/messages.h"

namespace dalrek {

#define RXP_FAMILY_DEFS "dalrek/messages.def"
#include "rxp/family_defs.inc"

namespace {
const std::string no_antlist_end;
}
const std::string& family_t::antlist_last_name() { return no_antlist_end; }

} // namespace dalrek

template class rxp::basic_msg_t<dalrek::family_t>;
template class rxp::basic_ascii_msg_t<dalrek::family_t>;
template class rxp::basic_scanner_t<dalrek::family_t>;
