#ifndef DEVENGINE_MAKER_TRAITS_H
#define DEVENGINE_MAKER_TRAITS_H

// What the families of one receiver maker share in their traits: the core
// device and message types, the frame limit, the accepted monitor rates,
// the profile dump's flush, and the OUTPUT command's method words of the
// family's output view.

#include "devmsg/shared_setting_values.h"

#include "vorn/device.h"
#include "vorn/files.h"
#include "vorn/msg.h"
#include "vorn/port_cfg.h"

#include <string>

namespace devengine {

template <class OutputView>
struct maker_traits_t {
    using device_base_t = vorn::data_logger_t;
    using list_t = vorn::msg_list_t;
    using request_t = vorn::msg_t;
    using port_cfg_t = vorn::port_cfg_t;
    static constexpr unsigned max_binary_len = 2048;
    // The maker's rates, as the monitor-rate message carries them.
    static constexpr const auto& monitor_rates = devmsg::monitor_rates<maker_traits_t>::rates;
    static void dump_closed(const std::string& path) { vorn::sync_file_async(path); }
    static inline const std::string* const method_off = &OutputView::method_off;
    static inline const std::string* const method_once = &OutputView::method_once;
    static inline const std::string* const method_onchange = &OutputView::method_onchange;
    static inline const std::string* const method_ontime = &OutputView::method_ontime;
    // The message set's output methods by number: 0 off, 1 on change, 2 at
    // an interval (a family whose set numbers them otherwise gives its own).
    static inline const std::string* const output_methods[] = {method_off, method_onchange, method_ontime};
};

} // namespace devengine

// The protocol types and tables a maker family's traits take from its
// protocol namespace `ns` by the same names: the frame family, the PING,
// PROFILE and OUTPUT builders, the end of a profile listing, the
// credentials masked in the raw log, and the acknowledgements by the
// receiver's own message names (a refusal is named "??" on the wire and in
// the receiver's output lists).
#define DEVENGINE_MAKER_PROTOCOL_TYPES(ns)                                                         \
    using family_t = ns::family_t;                                                                 \
    using ping_builder_t = ns::build_ping_t;                                                       \
    using profile_save_t = ns::build_profile_t;                                                    \
    using output_builder_t = ns::build_output_t;                                                   \
    static constexpr unsigned profile_end_id = ns::msg_id_profile_end;                             \
    static constexpr const auto& secret_fields = ns::secret_fields;                                \
    static inline const std::string* const acks[] = {&ns::msg_ok_t::msg_name, &ns::msg_nak_t::msg_name};

#endif
