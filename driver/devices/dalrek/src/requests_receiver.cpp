// Requests for the receiver's corrections: the correction sources and the
// differential mode. (Restart, halt, self-survey, the new correction
// almanac, the user-defined satellite and the datum are the maker's shared
// requests, routed in requests.cpp.)

#include "dalrek_device.h"

#include "devengine/rtk_mode.h"

namespace {

using C = dalrek::msg_constants_t;
using V = dalrek::msg_rtk_mode_t;

// The receiver's names of the correction sources, by the message set's
// values.
const std::string* const corr_names[] = {&C::corr_name_rtcm1, &C::corr_name_waas_egnos, &C::corr_name_sfrtg};
// External corrections for the correction service: the NTRIP port stops
// its outputs.
const std::string* const ntrip_ports[] = {&C::port_name_ntrip};

// The differential modes by value: the rover's correction types, then the
// base modes.
const std::string* const diff_modes[] = {&V::rover_zod,          &V::rover_rtcm,         &V::rover_rtcmv3,
                                         &V::mode_base_zod_62,   &V::mode_base_rtcm1,    &V::mode_base_rtcm9,
                                         &V::mode_base_rtcm1001, &V::mode_base_rtcm1002, &V::mode_base_rtcm1003,
                                         &V::mode_base_rtcm1004};
using diff_words_t = devengine::rtk_mode_words_t<vorn::dalrek_diff_mode_t, V, diff_modes>;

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
