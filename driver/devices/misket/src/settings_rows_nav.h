// The misket settings of the solution: dynamics, masks and limits, RTK and
// differential options, the base station and the measurement use. Each
// struct is one setting, its reply read and its command written side by
// side; keyword tables serve both directions.

#ifndef MISKET_SETTINGS_ROWS_NAV_H
#define MISKET_SETTINGS_ROWS_NAV_H

#include "settings_shapes.h"

#include "vorn/feedback.h"

namespace misket_settings {

using namespace misket;
using namespace vorn;

// ---- dynamics: one overall mode, or user-specified RTK and RTG modes ----
using dynamics_mode_t = misket_dynamics_t::mode_t;
inline const keyword_row_t<dynamics_mode_t> dynamics_modes[] = {
    {&msg_dynamics_t::mode_static, dynamics_mode_t::static_mode},
    {&msg_dynamics_t::mode_low, dynamics_mode_t::low},
    {&msg_dynamics_t::mode_medium, dynamics_mode_t::medium},
    {&msg_dynamics_t::mode_high, dynamics_mode_t::high}};

struct dynamics_s : entry_t<misket_dynamics_t, msg_dynamics_t, build_dynamics_t, D::row_dynamics, msg_id_dynamics, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        std::string overall, rtk, rtg;
        if (!v.get_overall_mode(overall))
            return false;
        if (overall != msg_dynamics_t::mode_user) {
            d.user_specified = false;
            return value_of(dynamics_modes, overall, d.overall);
        }
        d.user_specified = true;
        return v.get_rtk_mode(rtk) && v.get_rtg_mode(rtg) && value_of(dynamics_modes, rtk, d.rtk)
               && value_of(dynamics_modes, rtg, d.rtg) && v.get_vel_smooth(d.vel_smooth);
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        if (!m.user_specified) {
            const std::string* w = word_of(dynamics_modes, m.overall);
            if (!w)
                return false;
            b.set_overall(*w);
            return true;
        }
        const std::string* rtk = word_of(dynamics_modes, m.rtk);
        const std::string* rtg = word_of(dynamics_modes, m.rtg);
        if (!rtk || !rtg)
            return false;
        b.set_user(*rtk, *rtg, m.vel_smooth);
        return true;
    }
};

// The device server keeps the elevation mask for its own satellite views.
struct elevation_mask_s : entry_t<misket_elevation_mask_t, msg_nav_elev_mask_t, build_nav_elev_mask_t,
                                  D::row_nav_elev_mask, msg_id_nav_elev_mask, true> {
    static bool read(const view_t& v, msg_t& d) { return v.get_mask(d.mask); }
    static bool write(const msg_t& m, builder_t& b)
    {
        b.set_mask(m.mask);
        return true;
    }
    static void settled(D& d, D::list_t& out)
    {
        out.push_back(new fb_elevation_mask_t(static_cast<float>(d.cached<misket_elevation_mask_t>().mask)));
    }
};

using pdop_limit_s = field_t<misket_pdop_limit_t, msg_pdop_limit_t, build_pdop_limit_t, D::row_pdop_limit, msg_id_pdop_limit,
                              decltype(misket_pdop_limit_t::limit), &misket_pdop_limit_t::limit, &msg_pdop_limit_t::get_limit,
                              &build_pdop_limit_t::set_limit>;
using rtk_max_age_s = field_t<misket_rtk_max_age_t, msg_rtk_timeout_t, build_rtk_timeout_t, D::row_rtk_timeout,
                               msg_id_rtk_timeout, decltype(misket_rtk_max_age_t::max_age), &misket_rtk_max_age_t::max_age,
                               &msg_rtk_timeout_t::get_timeout, &build_rtk_timeout_t::set_timeout>;
using rtk_float_timeout_s =
    field_t<misket_rtk_float_timeout_t, msg_rtk_float_timeout_t, build_rtk_float_timeout_t, D::row_rtk_float_timeout,
             msg_id_rtk_float_timeout, decltype(misket_rtk_float_timeout_t::timeout), &misket_rtk_float_timeout_t::timeout,
             &msg_rtk_float_timeout_t::get_timeout, &build_rtk_float_timeout_t::set_timeout>;
using base_name_s = field_t<misket_base_name_t, msg_ref_name_t, build_ref_name_t, D::row_ref_name, msg_id_ref_name,
                             decltype(misket_base_name_t::name), &misket_base_name_t::name, &msg_ref_name_t::get_name,
                             &build_ref_name_t::set_name>;

// ---- 2D navigation: the mode and, where given, the fixed height ----
using vertical_t = misket_vertical_mode_t::mode_t;
inline const keyword_row_t<vertical_t> vertical_modes[] = {{&msg_2dnavmode_t::mode_auto, vertical_t::auto_mode},
                                                           {&msg_2dnavmode_t::mode_never, vertical_t::mode_3d},
                                                           {&msg_2dnavmode_t::mode_always, vertical_t::mode_2d}};

struct vertical_mode_s : entry_t<misket_vertical_mode_t, msg_2dnavmode_t, build_2dnavmode_t, D::row_2dnavmode, msg_id_2dnavmode, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        std::string s;
        if (!v.get_mode(s) || !value_of(vertical_modes, s, d.mode))
            return false;
        d.use_2d_height = v.get_height(d.height_2d);
        return true;
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        const std::string* w = word_of(vertical_modes, m.mode);
        if (!w)
            return false;
        b.set_mode(*w);
        if (m.use_2d_height)
            b.set_height(m.height_2d);
        return true;
    }
};

struct rapid_recovery_s
    : entry_t<misket_rapid_recovery_t, msg_rapid_recovery_t, build_rapid_recovery_t, D::row_rapid_recovery, msg_id_rapid_recovery, true> {
    static bool read(const view_t& v, msg_t& d) { return v.get_enabled(d.enabled) && (!d.enabled || v.get_fom(d.fom)); }
    static bool write(const msg_t& m, builder_t& b)
    {
        b.set_enabled(m.enabled);
        if (m.enabled)
            b.set_fom(m.fom);
        return true;
    }
};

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

// RTCM 2.3 input: on, or off (disabled).
struct rtcm_version_s
    : entry_t<misket_rtcm_version_t, msg_enable_rtcm23_t, build_enable_rtcm23_t, D::row_enable_rtcm23, msg_id_enable_rtcm23, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        bool on = false;
        if (!v.get_enabled(on))
            return false;
        d.mode = on ? misket_rtcm_version_t::rtcm23 : misket_rtcm_version_t::disabled;
        return true;
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        const unsigned v = m.mode;
        if (v > 1)
            return false;
        b.set_enabled(v == 1);
        return true;
    }
};

// ---- moving-base RTK ----
struct mbrtk_fix_baseline_s
    : entry_t<misket_mbrtk_fix_baseline_t, msg_fix_baseline_t, build_fix_baseline_t, D::row_fix_baseline, msg_id_fix_baseline, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        return v.get_state(d.fix) && (!d.fix || (v.get_length(d.length) && v.get_tolerance(d.tolerance)));
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        b.set_state(m.fix);
        if (m.fix)
            b.set_length(m.length), b.set_tolerance(m.tolerance);
        return true;
    }
};
struct mbrtk_incline_s
    : entry_t<misket_mbrtk_incline_t, msg_incline_constr_t, build_incline_constr_t, D::row_incline_constr, msg_id_incline_constr, false> {
    static bool read(const view_t& v, msg_t& d) { return v.get_state(d.limit) && (!d.limit || v.get_angle(d.max_incline)); }
    static bool write(const msg_t& m, builder_t& b)
    {
        b.set_state(m.limit);
        if (m.limit)
            b.set_angle(m.max_incline);
        return true;
    }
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

// ---- the base station: position ----
struct base_position_s
    : entry_t<misket_base_position_t, msg_ref_stn_pos_t, build_ref_stn_pos_t, D::row_ref_stn_pos, msg_id_ref_stn_pos, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        return v.get_lat(d.latitude) && v.get_lon(d.longitude) && v.get_height(d.height);
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        b.set_lat(m.latitude), b.set_lon(m.longitude), b.set_height(m.height);
        return true;
    }
};

// ---- measurement use: named blocks, each on or off ----
struct meas_use_s
    : entry_t<misket_meas_use_t, msg_nav_meas_use_t, build_nav_meas_use_t, D::row_nav_meas_use, msg_id_nav_meas_use, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        misket_meas_use_t::block_t b;
        for (unsigned i = 0; v.get_meas(i, b.name, b.on); ++i)
            d.blocks.push_back(b);
        return true;
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        for (const auto& block : m.blocks)
            b.add_block(block.name, block.on);
        return true;
    }
};

// ---- SBAS satellites: the receiver's default list or up to four PRNs ----
inline const keyword_row_t<bool> sbas_modes[] = {{&msg_sbas_list_t::mode_default, true},
                                                 {&msg_sbas_list_t::mode_user, false}};
struct sbas_prns_s : entry_t<misket_sbas_prns_t, msg_sbas_list_t, build_sbas_list_t, D::row_sbas_list, msg_id_sbas_list, true> {
    static bool read(const view_t& v, msg_t& d)
    {
        std::string s;
        if (!v.get_mode(s) || !value_of(sbas_modes, s, d.auto_prns))
            return false;
        d.prns.clear();
        for (unsigned i = 0; !d.auto_prns && i < misket_sbas_prns_t::max_prns; ++i) {
            unsigned prn = 0;
            if (v.get_id(prn, i))
                d.prns.push_back(static_cast<unsigned char>(prn));
        }
        return true;
    }
    static bool write(const msg_t& m, builder_t& b)
    {
        b.set_default_mode(m.auto_prns);
        if (!m.auto_prns)  // the receiver takes four PRNs at most
            for (unsigned i = 0; i < m.prns.size() && i < 4; ++i)
                b.set_id(m.prns[i], i);
        return true;
    }
};

} // namespace misket_settings

#endif
