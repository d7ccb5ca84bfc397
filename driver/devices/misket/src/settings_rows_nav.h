// The misket settings of the solution: the misket-only ones (RTG mode,
// GLONASS RTK of other makers' bases) and the settings every family of the
// misket protocol design shares (devengine/shared_setting_rows.inc). Each
// struct is one setting, its reply read and its command written side by
// side; keyword tables serve both directions.

#ifndef MISKET_SETTINGS_ROWS_NAV_H
#define MISKET_SETTINGS_ROWS_NAV_H

#include "settings_shapes.h"

#include "devengine/shared_settings.h"

namespace misket_settings {

using namespace misket;
using namespace vorn;

#define SHARED_MSG(stem) misket_##stem##_t
#define SHARED_ROW(name) D::row_##name
#include "devengine/shared_setting_rows.inc"
#include "devengine/shared_mbrtk_rows.inc"
#undef SHARED_MSG
#undef SHARED_ROW

// ---- corrected-orbit (RTG) constellations ----
using rtg_mode_t = misket_rtg_use_mode_t::mode_t;
inline const keyword_row_t<rtg_mode_t> rtg_modes[] = {{&msg_starfire_mode_t::mode_gps, rtg_mode_t::gps},
                                                      {&msg_starfire_mode_t::mode_gnss, rtg_mode_t::gnss},
                                                      {&msg_starfire_mode_t::mode_both, rtg_mode_t::both}};
struct rtg_use_mode_s : keyword_t<misket_rtg_use_mode_t, msg_starfire_mode_t, build_starfire_mode_t, D::row_starfire_mode,
                                  msg_id_starfire_mode, rtg_mode_t, rtg_modes, &misket_rtg_use_mode_t::mode,
                                  &msg_starfire_mode_t::get_mode, &build_starfire_mode_t::set_mode> {
    // The store writes the RTCM version first and loads it second.
    static constexpr bool save_after_next = true;
    // The receiver is never asked for STARFIREMODE: its row is only re-armed.
    static constexpr bool queried = false;
};

// ---- GLONASS RTK of other makers' bases: state and, unless off, base type ----
using glonass_state_t = misket_rtk_glonass_t::state_t;
using glonass_type_t = misket_rtk_glonass_t::type_t;
inline const keyword_row_t<glonass_state_t> glonass_states[] = {
    {&msg_constants_t::off_str, glonass_state_t::off},
    {&msg_constants_t::on_str, glonass_state_t::on},
    {&msg_3rd_party_rtk_glonass_t::state_auto, glonass_state_t::auto_state}};
inline const keyword_row_t<glonass_type_t> glonass_types[] = {
    {&msg_3rd_party_rtk_glonass_t::type_nov, glonass_type_t::novatel}, {&msg_3rd_party_rtk_glonass_t::type_tri, glonass_type_t::trimble},
    {&msg_3rd_party_rtk_glonass_t::type_jvd, glonass_type_t::javad},   {&msg_3rd_party_rtk_glonass_t::type_top, glonass_type_t::topcon},
    {&msg_3rd_party_rtk_glonass_t::type_lei, glonass_type_t::leica},   {&msg_3rd_party_rtk_glonass_t::type_unknown, glonass_type_t::unknown}};

struct rtk_glonass_s : entry_t<misket_rtk_glonass_t, msg_3rd_party_rtk_glonass_t, build_3rd_party_rtk_glonass_t,
                               D::row_3rd_party_rtk_glonass, msg_id_3rd_party_rtk_glonass, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        std::string s;
        if (!v.get_state(s) || !value_of(glonass_states, s, d.state))
            return false;
        if (d.state != glonass_state_t::off) {
            // a type the table does not hold reads as unknown
            d.type = glonass_type_t::unknown;
            std::string type;
            if (v.get_type(type))
                value_of(glonass_types, type, d.type);
        }
        return true;
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        const std::string* state = word_of(glonass_states, m.state);
        const std::string* type = word_of(glonass_types, m.type);
        if (!state || (m.state != glonass_state_t::off && !type))
            return false;
        b.set_state(*state);
        if (m.state != glonass_state_t::off)
            b.set_type(*type);
        return true;
    }
};

} // namespace misket_settings

#endif
