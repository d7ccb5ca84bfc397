/*
 * Defines the messages that carry correction, differential, base station, RTK and SBAS values, as
 * templates over a family type F that supplies enums, limits and message type codes. A message
 * lists its payload once, in a static fields function that hands its members to a visitor in wire
 * order; messages with stored values do the same in settings, pairing members with keys. In both
 * walks a mode, state or flag often decides which later members take part, so it must be visited
 * before them. Where a message defines reset, init calls it to set the defaults. The messages
 * without such choices are mostly generated by macros.
 */
#ifndef DEVMSG_CORRECTION_H
#define DEVMSG_CORRECTION_H

// Correction, differential and RTK messages.

#include "msg_base.h"

#include <devmsg/shared_setting_values.h>
#include "positioning.h"

#include "devmsg/correction_sat_fields.h"

#include <string>
#include <type_traits>
#include <vector>

// A field of a list both ends share (correction_sat_fields.h), held and
// walked by its wire name.
#define DEVMSG_SHARED_MEMBER(type, wire, member) type wire{};
// An entry with wire name w yields the member w{} from the macro above and the call v.field("w",
// m.w) from this one, so the wire string and the member cannot drift apart. Variables named v and
// m must be in scope where it expands; the third parameter is ignored in both macros.
#define DEVMSG_SHARED_FIELD(type, wire, member) v.field(#wire, m.wire);

namespace devmsg {

template <class F>
struct correction_enable_msg : message_t<correction_enable_msg<F>, F, F::type_t::correction_enable>,
                               starfire_sources<F> {
    using sf_source_t = typename starfire_sources<F>::sf_source_t;
    typename F::corr_t corr{};
    bool enabled{};
    // init sets this to internal by name, whichever enumerator happens to be zero.
    sf_source_t sf_source{};
    DEVMSG_CONSTRUCTORS(correction_enable_msg)
    void init() { sf_source = sf_source_t::internal; }
    // M is a template parameter, so one body accepts a const message or a mutable one.
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        // Must come before the test below: with a visitor that fills m, the test sees the value
        // just read. A starfire message has three fields, any other corr only the first two.
        v.e8("corr", m.corr);
        v.field("enabled", m.enabled);
        if (m.corr == F::corr_t::starfire)
            v.e8("sf_source", m.sf_source);
    }
};

template <class F>
struct correction_max_age_msg : message_t<correction_max_age_msg<F>, F, F::type_t::correction_max_age> {
    typename F::corr_t corr{};
    unsigned max_age{};
    DEVMSG_CONSTRUCTORS(correction_max_age_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        // Both members are visited for every corr; nothing here is conditional.
        v.e8("corr", m.corr);
        v.field("max_age", m.max_age);
    }
};

// Among these six, only rtcm_version is stored through key_flag. correction_net_priority takes its
// key from named<F>, so that key can differ by family, while the others name fixed ones.
DEVMSG_SHARED_ENUM(rtcm_version, rtcm_versions, mode_t, mode, rtcm23, key_flag, KEY_ENABLE_RTCM23)
DEVMSG_SHARED_ENUM(correction_net_priority, net_priorities, priority_t, priority, default_priority, key, named<F>::corr_net_priority)
DEVMSG_SHARED_ENUM(correction_selection, correction_selections, selection_t, selection, default_selection, key, KEY_CORRECTION_SELECTION)
DEVMSG_SHARED_ENUM(rtg_use_mode, rtg_use_modes, mode_t, mode, both, key, KEY_RTG_USE_MODE)
DEVMSG_SHARED_ENUM(rtk_fix_mode, rtk_fix_modes, mode_t, mode, fixed, key, KEY_RTK_FIX_MODE)
DEVMSG_SHARED_ENUM(rtk_multipath, rtk_multipaths, mode_t, mode, open_sky, key, KEY_RTK_MULTIPATH)

template <class F>
struct correction_sat_select_msg
    : message_t<correction_sat_select_msg<F>, F, F::type_t::correction_sat_select> {
    bool manual{};
    int sat_id{};
    DEVMSG_CONSTRUCTORS(correction_sat_select_msg)
    void init() { reset(); }
    // With manual false, the zero in sat_id is neither sent nor stored, because both walks below
    // skip the identifier.
    void reset()
    {
        manual = false;
        sat_id = 0;
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("manual", m.manual);
        if (m.manual)
            v.field("sat_id", m.sat_id);
    }
    // Loading a store where manual is false leaves sat_id at whatever it held before, since its
    // key is never asked for. A caller reusing a message should reset it first if a stale
    // identifier matters.
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::named<F>::corr_sat_manual, m.manual);
        if (m.manual)
            s.key(keys::named<F>::corr_sat_id, m.sat_id);
    }
};

template <class F>
struct correction_sat_list_msg : message_t<correction_sat_list_msg<F>, F, F::type_t::correction_sat_list> {
    // The members and their walk expand from the same list, so declaration order equals wire
    // order. Adding or moving an entry in that list changes the payload of each satellite.
    struct sat_t {
        DEVMSG_CORRECTION_SAT_FIELDS(DEVMSG_SHARED_MEMBER)
        template <class V, class M>
        static void fields(V& v, M& m)
        {
            DEVMSG_CORRECTION_SAT_FIELDS(DEVMSG_SHARED_FIELD)
        }
    };
    std::vector<sat_t> sats;
    DEVMSG_CONSTRUCTORS(correction_sat_list_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        // The template keyword is required because the type of v depends on a template parameter;
        // without it the < would be parsed as less-than.
        v.template list<unsigned char>("sats", m.sats);
    }
};

template <class F>
struct correction_sat_stats_msg
    : message_t<correction_sat_stats_msg<F>, F, F::type_t::correction_sat_stats> {
    // Built from its own shared list in the same way as sat_t, so that list fixes both the members
    // and their order.
    struct stat_t {
        DEVMSG_CORRECTION_SAT_STATS_FIELDS(DEVMSG_SHARED_MEMBER)
        template <class V, class M>
        static void fields(V& v, M& m)
        {
            DEVMSG_CORRECTION_SAT_STATS_FIELDS(DEVMSG_SHARED_FIELD)
        }
    };
    std::vector<stat_t> stats;
    unsigned char extern_hub_id{};
    DEVMSG_CONSTRUCTORS(correction_sat_stats_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.template list<unsigned char>("stats", m.stats);
        // Belongs to the message, not to an entry: it is visited once, after the whole list, even
        // when the list is empty.
        v.field("extern_hub_id", m.extern_hub_id);
    }
};

template <class F>
struct user_defined_sat_msg : message_t<user_defined_sat_msg<F>, F, F::type_t::user_defined_sat>,
                              user_sat_operations<F> {
    using op_t = typename user_sat_operations<F>::op_t;
    op_t op{};
    int sat_id{};
    float frequency{};
    DEVMSG_CONSTRUCTORS(user_defined_sat_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("op", m.op);
        // The base class depends on F, so an unqualified name is not looked up in it.
        // carries_satellite therefore has to be a free function, declared earlier or found through
        // the type of op. When it returns false, the payload is op alone.
        if (carries_satellite(m.op)) {
            v.field("sat_id", m.sat_id);
            v.field("frequency", m.frequency);
        }
    }
};

DEVMSG_REPORT_VALUE(wql_almanac_info, double, tstamp)
DEVMSG_REPORT_VALUE(sf_alm_status, bool, new_alm_ready)

template <class F>
using use_new_sf_alm_msg = empty_message_t<F, F::type_t::use_new_sf_alm>;

template <class F>
struct sf_alm_switch_mode_msg : message_t<sf_alm_switch_mode_msg<F>, F, F::type_t::sf_alm_switch_mode>,
                                sf_alm_switch_modes<F> {
    using mode_t = typename sf_alm_switch_modes<F>::mode_t;
    mode_t mode{};
    unsigned auto_hours{};
    unsigned auto_minutes{};
    DEVMSG_CONSTRUCTORS(sf_alm_switch_mode_msg)
    void init() { reset(); }
    // Automatic mode is the default, so a freshly reset message does carry its hours and minutes,
    // both 0.
    void reset()
    {
        mode = mode_t::auto_mode;
        auto_hours = 0;
        auto_minutes = 0;
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("mode", m.mode);
        // In any mode other than auto_mode the payload ends after the mode, and a visitor that
        // fills m leaves the two times untouched.
        if (m.mode == mode_t::auto_mode) {
            v.field("auto_hours", m.auto_hours);
            v.field("auto_minutes", m.auto_minutes);
        }
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_SF_ALM_SWITCH_MODE, m.mode);
        if (m.mode == mode_t::auto_mode) {
            // The last argument here and below repeats the 0 that reset assigns; change them
            // together so that the defaults agree.
            s.optional(keys::KEY_SF_ALM_SWITCH_AUTO_HOURS, m.auto_hours, 0u);
            s.optional(keys::KEY_SF_ALM_SWITCH_AUTO_MINUTES, m.auto_minutes, 0u);
        }
    }
};

// Whether the family's GGAMODE carries the corrections-age scaling
// (F::gga_has_scaling; false where the traits do not say).
template <class F, class = void>
struct gga_has_scaling : std::false_type {};
// Chosen only when F::gga_has_scaling exists, because void_t then yields the void that the primary
// template has as its default argument. A family that declares it false still gets false; one that
// lacks it drops out of this specialization and falls back to the primary, also false.
template <class F>
struct gga_has_scaling<F, std::void_t<decltype(F::gga_has_scaling)>> : std::bool_constant<F::gga_has_scaling> {};

template <class F>
struct gga_mode_msg : message_t<gga_mode_msg<F>, F, F::type_t::gga_mode>, gga_values<F> {
    using mode_t = typename gga_values<F>::mode_t;
    using quality_t = typename gga_values<F>::quality_t;
    using corrections_scaling_t = typename gga_values<F>::corrections_scaling_t;
    // Computed once per family and used by reset, fields and settings, so the default mode, the
    // payload and the stored keys follow the same answer.
    static constexpr bool has_scaling = gga_has_scaling<F>::value;
    mode_t mode{};
    quality_t quality{};
    // Present in the struct for every family, which lets reset assign it unconditionally; only
    // families with the scaling send or store it.
    corrections_scaling_t scaling{};
    DEVMSG_CONSTRUCTORS(gga_mode_msg)
    void init() { reset(); }
    // A family with the scaling resets all three to 0 (high); the others to low.
    void reset()
    {
        mode = has_scaling ? mode_t::high : mode_t::low;
        quality = quality_t::unknown;
        scaling = corrections_scaling_t::unscaled;
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("mode", m.mode);
        v.e8("quality", m.quality);
        // Decided at compile time: without the scaling the call is discarded and the payload is
        // mode and quality only.
        if constexpr (has_scaling)
            v.e8("scaling", m.scaling);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_GGA_MODE, m.mode);
        // The fallbacks passed to optional match the values in reset and must be kept in step with
        // them. The mode is stored through key and has no fallback here.
        s.optional(keys::KEY_GGA_QUALITY, m.quality, quality_t::unknown);
        if constexpr (has_scaling)
            s.optional(keys::KEY_GGA_SCALING, m.scaling, corrections_scaling_t::unscaled);
    }
};

template <class F>
struct diff_mode_msg : message_t<diff_mode_msg<F>, F, F::type_t::diff_mode> {
    using mode_t = typename F::diff_mode_t;
    using port_t = typename F::port_t;
    mode_t mode{};
    unsigned site_id{};
    port_t base_output{};
    bool base_dynamic{};
    bool auto_schedule{};
    DEVMSG_CONSTRUCTORS(diff_mode_msg)
    void init() { reset(); }
    void reset()
    {
        // Mode and port defaults come from F, because both enums belong to the family.
        mode = F::default_diff_mode;
        site_id = 0;
        base_output = F::no_port;
        base_dynamic = false;
        auto_schedule = false;
    }
    // Compares enumerator numbers, so a family must number its rover modes up to last_rover_mode
    // and its base modes above it. If last_rover_mode were 4, mode 4 would be a rover mode and
    // mode 5 a base mode.
    bool is_base_mode() const { return static_cast<unsigned>(mode) > F::last_rover_mode; }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("mode", m.mode);
        v.field("site_id", m.site_id);
        // Sits ahead of the mode test, so it is in the payload for rover modes too. Moving it
        // inside the test would change the wire layout.
        v.field("base_dynamic", m.base_dynamic);
        if (m.is_base_mode()) {
            v.e8("base_output", m.base_output);
            v.field("auto_schedule", m.auto_schedule);
        }
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        // Written mode first; read site identifier first.
        if (s.loading()) {
            s.key(keys::KEY_DIFF_SITE_ID, m.site_id);
            s.key(keys::KEY_DIFF_MODE, m.mode);
        } else {
            s.key(keys::KEY_DIFF_MODE, m.mode);
            s.key(keys::KEY_DIFF_SITE_ID, m.site_id);
        }
        // Either branch above has dealt with the mode by now, so when loading this tests the
        // stored mode rather than the earlier one. Loading a rover mode leaves the three base
        // members as they were.
        if (m.is_base_mode()) {
            s.key(keys::KEY_DIFF_BASE_OUTPUT, m.base_output);
            s.key(keys::KEY_DIFF_BASE_DYNAMIC, m.base_dynamic);
            s.key(keys::KEY_DIFF_AUTO_SCHEDULE, m.auto_schedule);
        }
    }
};

DEVMSG_ONE_VALUE(base_name, std::string, name, F::default_base_name, key, KEY_BASE_NAME)

// A position as latitude, longitude and height, stored as the base position.
struct position_t {
    // The record does not depend on F; the alias below ties it to the family's message type code.
    double latitude{};
    double longitude{};
    double height{};
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("latitude", m.latitude);
        v.field("longitude", m.longitude);
        v.field("height", m.height);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_BASE_LAT, m.latitude);
        s.key(keys::KEY_BASE_LON, m.longitude);
        s.key(keys::KEY_BASE_HEIGHT, m.height);
    }
};

template <class F>
using base_position_msg = record_msg<F, F::type_t::base_position, position_t>;

DEVMSG_ONE_VALUE(auto_schedule_dtm, bool, enabled, true, key, KEY_AUTO_SCHEDULE_DTM)

template <class F>
struct wrapped_corr_output_msg : message_t<wrapped_corr_output_msg<F>, F, F::type_t::wrapped_corr_output> {
    bool enabled{};
    typename F::port_t port{};
    DEVMSG_CONSTRUCTORS(wrapped_corr_output_msg)
    void init() { reset(); }
    void reset()
    {
        enabled = false;
        // The zero value of the family's port enum, not F::no_port as diff_mode_msg uses.
        port = typename F::port_t{};
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        // The port is visited whether or not the output is enabled, here and in settings, so a
        // chosen port is kept while the output is off.
        v.field("enabled", m.enabled);
        v.e8("port", m.port);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_WRAPPED_CORR_OUTPUT_ENABLED, m.enabled);
        s.key(keys::KEY_WRAPPED_CORR_OUTPUT_PORT, m.port);
    }
};

template <class F>
struct self_survey_command_msg : message_t<self_survey_command_msg<F>, F, F::type_t::self_survey_command>,
                                 self_survey_commands<F> {
    using cmd_t = typename self_survey_commands<F>::cmd_t;
    // A command has no settings walk, so nothing of it is stored by this struct.
    cmd_t cmd{};
    DEVMSG_CONSTRUCTORS(self_survey_command_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("cmd", m.cmd);
    }
};

template <class F>
struct self_survey_status_msg : message_t<self_survey_status_msg<F>, F, F::type_t::self_survey_status> {
    double latitude{};
    double longitude{};
    double height{};
    unsigned num_samples{};
    unsigned duration{};
    unsigned elapsed{};
    // Families with F::survey_reports_remaining send the time left before
    // the duration instead of the time elapsed after it.
    unsigned remaining{};
    DEVMSG_CONSTRUCTORS(self_survey_status_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("latitude", m.latitude);
        v.field("longitude", m.longitude);
        v.field("height", m.height);
        v.field("num_samples", m.num_samples);
        // Both layouts have six fields and differ in the last two: remaining then duration, or
        // duration then elapsed. The member a family does not use is not visited, and neither
        // value is computed from the other, so readers must pick the one that fits the family.
        if constexpr (F::survey_reports_remaining) {
            v.field("remaining", m.remaining);
            v.field("duration", m.duration);
        } else {
            v.field("duration", m.duration);
            v.field("elapsed", m.elapsed);
        }
    }
};

DEVMSG_ONE_VALUE(rtk_float_timeout, unsigned, timeout, 300u, key, KEY_RTK_FLOAT_TIMEOUT)
DEVMSG_ONE_VALUE(rtk_l1, bool, enabled, false, key, KEY_RTK_L1)
DEVMSG_ONE_VALUE(rtk_max_age, double, max_age, 15.0, key, KEY_RTK_MAX_AGE)
DEVMSG_ONE_VALUE(rtk_x, bool, enabled, true, key, KEY_RTK_X)
DEVMSG_ONE_VALUE(mbrtk_extrapolate, bool, enabled, true, key, KEY_MBRTK_EXTRAPOLATE)
DEVMSG_ONE_VALUE(sbas_geofence, bool, enabled, true, key, KEY_SBAS_GEOFENCE_ENABLED)

template <class F>
struct rtk_glonass_msg : message_t<rtk_glonass_msg<F>, F, F::type_t::rtk_glonass>, rtk_glonass_values<F> {
    using state_t = typename rtk_glonass_values<F>::state_t;
    using type_t = typename rtk_glonass_values<F>::type_t;
    state_t state{};
    // This type_t is the alias just above, taken from rtk_glonass_values. It hides no use of
    // F::type_t, the message codes, which the base list names in full.
    type_t type{};
    DEVMSG_CONSTRUCTORS(rtk_glonass_msg)
    void init() { reset(); }
    void reset()
    {
        state = state_t::off;
        type = type_t::unknown;
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("state", m.state);
        // With the state off the payload is the state alone; any other state is followed by the
        // type.
        if (m.state != state_t::off)
            v.e8("type", m.type);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        // A store without the state may hold the older on/off key.
        s.key_or_flag(keys::KEY_RTK_GLONASS_STATE, m.state, keys::KEY_RTK_GLONASS_OLD);
        // Tests the state after the line above has handled it, so a state obtained through the
        // older key also decides whether the type is looked up. If it is off, type keeps its
        // earlier value.
        if (m.state != state_t::off)
            s.key(keys::KEY_RTK_GLONASS_TYPE, m.type);
    }
};

template <class F>
struct mbrtk_fix_baseline_msg : message_t<mbrtk_fix_baseline_msg<F>, F, F::type_t::mbrtk_fix_baseline> {
    bool fix{};
    double length{};
    double tolerance{};
    DEVMSG_CONSTRUCTORS(mbrtk_fix_baseline_msg)
    void init() { reset(); }
    // Clears only the flag. Length and tolerance keep their old values, but neither walk visits
    // them while fix is false.
    void reset() { fix = false; }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("fix", m.fix);
        if (m.fix) {
            v.field("length", m.length);
            v.field("tolerance", m.tolerance);
        }
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_MBRTK_FIX_BASELINE, m.fix);
        // The flag goes first for the same reason as on the wire: when loading, it has to hold the
        // stored value before it decides whether the two lengths are read.
        if (m.fix) {
            s.key(keys::KEY_MBRTK_BASELINE_LENGTH, m.length);
            s.key(keys::KEY_MBRTK_BASELINE_TOLERANCE, m.tolerance);
        }
    }
};

template <class F>
struct mbrtk_incline_msg : message_t<mbrtk_incline_msg<F>, F, F::type_t::mbrtk_incline> {
    bool limit{};
    double max_incline{};
    DEVMSG_CONSTRUCTORS(mbrtk_incline_msg)
    void init() { reset(); }
    // The limit is on by default, so a reset message sends and stores max_incline as 30.0 as well
    // as the flag.
    void reset()
    {
        limit = true;
        max_incline = 30.0;
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("limit", m.limit);
        if (m.limit)
            v.field("max_incline", m.max_incline);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_MBRTK_LIMIT_INCLINE, m.limit);
        // With the limit off the stored maximum is not touched, and loading leaves max_incline as
        // it was.
        if (m.limit)
            s.key(keys::KEY_MBRTK_MAX_INCLINE, m.max_incline);
    }
};

template <class F>
struct sbas_prns_msg : message_t<sbas_prns_msg<F>, F, F::type_t::sbas_prns> {
    // The same family bound is passed to both walks, so the wire list and the stored list are held
    // to one number.
    static constexpr std::size_t max_prns = F::max_sbas_prns;
    bool auto_prns{};
    std::vector<unsigned char> prns;
    DEVMSG_CONSTRUCTORS(sbas_prns_msg)
    void init() { reset(); }
    // Leaves any existing prns in place; they take no part in either walk until auto_prns is
    // false.
    void reset() { auto_prns = true; }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("auto_prns", m.auto_prns);
        // In automatic mode the payload is the flag alone. Otherwise the list follows, possibly
        // empty, so an empty manual list stays distinct from automatic selection.
        if (!m.auto_prns)
            v.template list<unsigned char>("prns", m.prns, max_prns);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_SBAS_AUTO_PRNS, m.auto_prns);
        // The whole list goes through one call with a single key name, unlike the scalar members,
        // which pair one key with one value.
        if (!m.auto_prns)
            s.prns(keys::KEY_SBAS_PRN, m.prns, max_prns);
    }
};

} // namespace devmsg

#undef DEVMSG_SHARED_MEMBER
#undef DEVMSG_SHARED_FIELD

#endif
