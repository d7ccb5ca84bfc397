// Requests for the receiver's corrections: the correction sources and the
// differential mode. (Restart, halt, self-survey, the new correction
// almanac, the user-defined satellite and the datum are the maker's shared
// requests, routed in requests.cpp.)

#include "dalrek_device.h"
#include "rtk_keywords.h"

namespace {

using C = dalrek::msg_constants_t;
using dalrek_rtk::corr_names;
using diff_words_t = dalrek_rtk::words_t;

// External corrections for the correction service: the NTRIP port stops
// its outputs.
const std::string* const ntrip_ports[] = {&C::port_name_ntrip};

} // namespace

// A rover's correction type, or a base mode with the port its corrections
// go out on (a port without a name sends nothing); a base also has that
// port's output list asked again.
void dalrek_device_t::handle_ui_diff_mode(const vorn::dalrek_diff_mode_t& m, list_t& out)
{
    const bool base = diff_words_t::is_base(m.mode);
    const std::string* port = base ? port_to_string(m.base_output) : nullptr;
    bool sent = false;
    request<dalrek::build_rtk_mode_t>(row_rtk_mode, true, out, [&](dalrek::build_rtk_mode_t& b) {
        return sent = diff_words_t::write(m, b, diff_words_t::count, port);
    });
    if (sent && base)
        requery_port_outputs(m.base_output);
}

void dalrek_device_t::handle_ui_corr_enable(const vorn::dalrek_corr_enable_t& m, list_t& out)
{
    requests::correction_enable(*this, m, corr_names, row_pr_dgps_mode_rtcm1, ntrip_ports, out);
}

void dalrek_device_t::handle_ui_corr_age(const vorn::dalrek_corr_age_t& m, list_t& out)
{
    requests::correction_max_age(*this, m, corr_names, row_pr_dgps_timeout_rtcm1, out);
}
