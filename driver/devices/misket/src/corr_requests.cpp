// Correction requests of the application: the enable and maximum age of
// each correction source, the SBAS satellite list, the user-defined
// correction satellite and the switch to a new correction almanac.

#include "corr_names.h"
#include "patterns.h"

namespace {

using misket_corr::corr_names;

// Corrections coming in from outside: both NTRIP pseudo-ports stop their
// outputs.
const std::string* const ntrip_ports[] = {&misket::msg_constants_t::port_name_ntripc,
                                          &misket::msg_constants_t::port_name_ntrips};

} // namespace

bool misket_device_t::handle_corr_request(vorn::msg_t& msg, list_t& out)
{
    using namespace vorn;
    using T = misket_type_t;
    switch (static_cast<T>(msg.type())) {
    case T::correction_enable:
        handle_ui_correction_enable(static_cast<misket_correction_enable_t&>(msg), out);
        return true;
    case T::correction_max_age:
        requests::correction_max_age(*this, static_cast<misket_correction_max_age_t&>(msg), corr_names,
                                     row_pr_dgps_timeout, out);
        return true;
    case T::use_new_sf_alm:
        requests::use_new_sf_alm(*this, out);
        return true;
    case T::user_defined_sat:
        requests::user_defined_sat(*this, static_cast<misket_user_defined_sat_t&>(msg), row_define_sf_sat,
                                   row_starfire_alt_sat, out);
        return true;
    default:
        return false;
    }
}

void misket_device_t::handle_ui_correction_enable(const vorn::misket_correction_enable_t& m, list_t& out)
{
    requests::correction_enable(*this, m, corr_names, row_pr_dgps_mode, ntrip_ports, out);
}
