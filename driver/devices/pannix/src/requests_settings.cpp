// Requests of the family's own settings: the LTE modem, the correction sources
// and their satellite. Each sends one command, asks its row again and, where
// the receiver keeps the setting in its profile, makes a profile save due;
// a value outside the listed ones sends nothing.

#include "device.h"

#include "devengine/config_replies.h"
#include "devengine/settings_entries.h"

namespace {

using devengine::keyword_row_t;
using devengine::word_of;

using SF = fam::msg_starfire_mode_t;
const keyword_row_t<unsigned> rtg_words[] = {{&SF::mode_gps, 0}, {&SF::mode_gnss, 1}, {&SF::mode_both, 2}};

using C = fam::msg_constants_t;
const keyword_row_t<famv::corr_t> corr_words[] = {{&C::corr_name_rtcm1, famv::corr_t::rtcm},
                                                  {&C::corr_name_waas_egnos, famv::corr_t::sbas},
                                                  {&C::corr_name_sf, famv::corr_t::starfire}};

// The receiver's word for `value` into the builder by `set`; false (the
// request sends nothing) for a value without one.
template <class E, std::size_t N, class V, class Set>
bool put_word(const keyword_row_t<E> (&table)[N], V value, Set set)
{
    const std::string* w = word_of(table, value);
    if (w)
        set(*w);
    return w != nullptr;
}

} // namespace

// The modem is switched, not kept in the profile.
void FAM_DEVICE::handle_ui_lte_modem(const FAM_MSG(lte_modem)& m, list_t& out)
{
    request<fam::build_lte_modem_t>(row_lte_modem, false, out, [&](fam::build_lte_modem_t& b) {
        b.set_mode(m.modem_on ? C::on_str : C::off_str);
        return true;
    });
}

// The receiver has no query of it: no row.
void FAM_DEVICE::handle_ui_rtg_use_mode(const FAM_MSG(rtg_use_mode)& m, list_t& out)
{
    request<fam::build_starfire_mode_t>(query_rows, true, out, [&](fam::build_starfire_mode_t& b) {
        return put_word(rtg_words, m.mode, [&](const std::string& w) { b.set_mode(w); });
    });
}

// The StarFire source the message carries for source 2 is not the
// family's: the receiver takes the source and the switch only.
void FAM_DEVICE::handle_ui_correction_enable(const FAM_MSG(correction_enable)& m, list_t& out)
{
    const unsigned row = row_pr_dgps_mode_rtcm1 + static_cast<unsigned>(m.corr);
    request<fam::build_pr_dgps_mode_t>(row, true, out, [&](fam::build_pr_dgps_mode_t& b) {
        return put_word(corr_words, m.corr, [&](const std::string& w) { b.set_enabled(w, m.enabled); });
    });
}

void FAM_DEVICE::handle_ui_correction_max_age(const FAM_MSG(correction_max_age)& m, list_t& out)
{
    const unsigned row = row_pr_dgps_timeout_rtcm1 + static_cast<unsigned>(m.corr);
    request<fam::build_pr_dgps_timeout_t>(row, true, out, [&](fam::build_pr_dgps_timeout_t& b) {
        return put_word(corr_words, m.corr, [&](const std::string& w) { b.set_timeout(w, m.max_age); });
    });
}

void FAM_DEVICE::handle_ui_correction_sat_select(const FAM_MSG(correction_sat_select)& m, list_t& out)
{
    request<fam::build_starfire_alt_sat_t>(query_rows, true, out, [&](fam::build_starfire_alt_sat_t& b) {
        if (m.manual)
            b.set_on(m.sat_id);
        else
            b.set_off();
        return true;
    });
}
