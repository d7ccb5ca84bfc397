#include "misket/messages.h"

#include <cstring>

namespace misket {

namespace {
constexpr bool bin = true;
constexpr bool ascii = false;
const rxp::msg_def_t defs_list[] = {
#define RXP_MSG(stem, id, name, kind) {id, name, kind},
#include "misket/messages.def"
#undef RXP_MSG
};
} // namespace

const rxp::msg_def_t* family_t::defs() { return defs_list; }
std::size_t family_t::def_count() { return sizeof defs_list / sizeof defs_list[0]; }
const std::string& family_t::antlist_last_name() { return msg_ant_list_t::msg_lastResponse; }

} // namespace misket

template class rxp::basic_msg_t<misket::family_t>;
template class rxp::basic_ascii_msg_t<misket::family_t>;
template class rxp::basic_scanner_t<misket::family_t>;
