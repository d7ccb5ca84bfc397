// Correction requests of the application: the enable and maximum age of
// each correction source, the SBAS satellite list, the user-defined
// correction satellite and the switch to a new correction almanac.

#include "patterns.h"

namespace {


// The receiver's name of a correction source; null for another value.
const std::string* corr_name(vorn::misket_corr_t c)
{
    static const std::string* const names[] = {&misket::msg_constants_t::corr_name_rtcm1,
                                                &misket::msg_constants_t::corr_name_waas_egnos,
                                                &misket::msg_constants_t::corr_name_sf};
    const unsigned i = static_cast<unsigned>(c);
    return i < 3 ? names[i] : nullptr;
}

} // namespace

bool misket_device_t::handle_corr_request(vorn::msg_t& msg, list_t& out)
{
    using namespace misket;
    using namespace vorn;
    using T = misket_type_t;
    switch (static_cast<T>(msg.type())) {
    case T::correction_enable:
        handle_ui_correction_enable(static_cast<misket_correction_enable_t&>(msg), out);
        return true;
    case T::correction_max_age: {
        const auto& m = static_cast<misket_correction_max_age_t&>(msg);
        const std::string* name = corr_name(m.corr);
        if (!name)
            return true;
        request<build_pr_dgps_timeout_t>(row_pr_dgps_timeout + static_cast<unsigned>(m.corr), true, out,
                                         [&](build_pr_dgps_timeout_t& b) {
                                             b.set_timeout(*name, m.max_age);
                                             return true;
                                         });
        return true;
    }
    case T::use_new_sf_alm: {
        build_sf_alm_enable_new_t b(this);
        push_cmd_dev(b, out);
        return true;
    }
    case T::user_defined_sat: {
        const auto& m = static_cast<misket_user_defined_sat_t&>(msg);
        bool taken = false;
        request<build_define_sf_sat_t>(row_define_sf_sat, true, out, [&](build_define_sf_sat_t& b) {
            if (m.op == misket_user_defined_sat_t::remove) {
                b.set_operation(msg_define_sf_sat_t::op_delete);
                return taken = true;
            }
            // the receiver's satellite number is unsigned
            if (m.op != misket_user_defined_sat_t::define || m.sat_id < 0)
                return false;
            b.set_operation(msg_define_sf_sat_t::op_define);
            b.set_sat_id(static_cast<std::uint32_t>(m.sat_id));
            b.set_frequency(m.frequency);
            return taken = true;
        });
        // the alternative satellite may change with the defined one
        if (taken)
            add_query(row_starfire_alt_sat);
        return true;
    }
    default:
        return false;
    }
}

void misket_device_t::handle_ui_correction_enable(const vorn::misket_correction_enable_t& m, list_t& out)
{
    const std::string* name = corr_name(m.corr);
    if (!name)
        return;
    request<misket::build_pr_dgps_mode_t>(
        row_pr_dgps_mode + static_cast<unsigned>(m.corr), true, out, [&](misket::build_pr_dgps_mode_t& b) {
            if (m.corr == vorn::misket_corr_t::starfire) {
                using E = vorn::misket_correction_enable_t;
                if (m.sf_source == E::internal) {
                    b.set_sf_source(misket::msg_pr_dgps_mode_t::sf_src_internal);
                } else if (m.sf_source == E::external) {
                    b.set_sf_source(misket::msg_pr_dgps_mode_t::sf_src_external);
                    // Corrections come in from outside: the NTRIP
                    // pseudo-ports stop their outputs first.
                    misket::build_output_t o(this);
                    o.set_port(misket::msg_constants_t::port_name_ntripc);
                    o.set_none();
                    push_cmd_dev(o, out);
                    o.set_port(misket::msg_constants_t::port_name_ntrips);
                    push_cmd_dev(o, out);
                } else {
                    return false;
                }
            }
            b.set_enabled(*name, m.enabled);
            return true;
        });
}
