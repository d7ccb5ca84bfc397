// Requests of the RTK, differential, base-station and measurement
// settings, the wrapped correction output and the self-survey command.

#include "patterns.h"
#include "rtk_keywords.h"

bool misket_device_t::handle_rtk_request(vorn::msg_t& msg, list_t& out)
{
    using namespace misket;
    using namespace vorn;
    using T = misket_type_t;
    switch (static_cast<T>(msg.type())) {
    case T::diff_mode:
        handle_ui_diff_mode(static_cast<misket_diff_mode_t&>(msg), out);
        return true;
    case T::wrapped_corr_output:
        handle_ui_wrapped_corr_output(static_cast<misket_wrapped_corr_output_t&>(msg), out);
        return true;
    default:
        return false;
    }
}

void misket_device_t::handle_ui_diff_mode(const vorn::misket_diff_mode_t& m, list_t& out)
{
    using words_t = misket_rtk::words_t;
    const bool base = words_t::is_base(m.mode);
    // a base mode needs a named output port
    const std::string* port = base ? port_to_string(m.base_output) : nullptr;
    request<misket::build_rtk_mode_t>(row_rtk_mode, true, out, [&](misket::build_rtk_mode_t& b) {
        return words_t::write(m, b, words_t::count, port);
    });
    if (base && port && m.mode < words_t::count)
        requery_port_outputs(m.base_output);
}

void misket_device_t::handle_ui_wrapped_corr_output(const vorn::misket_wrapped_corr_output_t& m, list_t& out)
{
    const std::string* port = port_to_string(m.port);
    if (!port)
        return;
    request<misket::build_wrapped_rtk_t>(row_wrapped_rtk, true, out, [&](misket::build_wrapped_rtk_t& b) {
        b.set_state(m.enabled ? misket::msg_wrapped_rtk_t::state_set : misket::msg_t::off_str);
        b.set_port(*port);
        return true;
    });
}
