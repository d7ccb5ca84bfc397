/*
 * Defines messages for antenna set-up, datum, dynamics, height mode, geofence and navigation
 * reports, templated on a family F that supplies ids, enums and antenna count. Members pass
 * through a visitor in fields() and, for stored messages, through a second one in settings(). The
 * two lists need not match: some values are carried but not stored, and some are stored under a
 * different condition. Flags and modes are visited ahead of the values they govern, since the
 * tests read them from the message being filled. A value skipped while filling keeps what it held
 * before, so the state left by reset() matters.
 */
#ifndef DEVMSG_POSITIONING_H
#define DEVMSG_POSITIONING_H

// Antenna, positioning and navigation messages.

#include "msg_base.h"

#include <devmsg/shared_setting_values.h>

#include <array>
#include <string>
#include <vector>

namespace devmsg {

template <class F>
struct query_msg : message_t<query_msg<F>, F, F::type_t::query> {
    // Has the same enum type as the message ids, so a query names a message by its id.
    typename F::type_t requested{};
    DEVMSG_CONSTRUCTORS(query_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("requested", m.requested);
    }
};

template <class F>
struct ant_align_msg : message_t<ant_align_msg<F>, F, F::type_t::ant_align>, antenna_alignments<F> {
    using mode_t = typename antenna_alignments<F>::mode_t;
    mode_t mode{};
    float user_angle{};
    DEVMSG_CONSTRUCTORS(ant_align_msg)
    void init() { reset(); }
    // Leaves user_angle as it is, which does not show while the mode is lon because the angle is
    // visited only in user mode.
    void reset() { mode = mode_t::lon; }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        // The mode precedes the angle because the next test uses it. In lon mode the message is
        // the mode alone; in user mode the angle follows.
        v.e8("mode", m.mode);
        if (m.mode == mode_t::user)
            v.field("user_angle", m.user_angle);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_ANT_ALIGN, m.mode);
        if (m.mode == mode_t::user) {
            // Clears an angle left over from earlier use of m before the stored one is looked up.
            // The test is made at compile time so that the assignment vanishes when saving, which
            // lets M be const there.
            if constexpr (S::loading())
                m.user_angle = 0;
            s.key(keys::KEY_ANT_ALIGN_USER_ANGLE, m.user_angle);
        }
    }
};

DEVMSG_ONE_VALUE(ant_dual_mode, std::string, mode, std::string{}, key, KEY_ANT_DUAL_MODE_MODE)

// One antenna's height set-up and identity, as the antenna messages carry
// them: families with two antennas send an array of records, families with
// one send one record as the whole message (record_msg).
struct antenna_height_t {
    bool use_height{};
    double height{};
    double slant_range{};
    double radius{};
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        // All four values go out whatever use_height says, so a height that is switched off is
        // still carried; settings() stores it the same way.
        v.field("use_height", m.use_height);
        v.field("height", m.height);
        v.field("slant_range", m.slant_range);
        v.field("radius", m.radius);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_USE_ANT_HEIGHT, m.use_height);
        s.key(keys::KEY_ANT_HEIGHT, m.height);
        s.key(keys::KEY_SLANT_RANGE, m.slant_range);
        s.key(keys::KEY_ANT_RADIUS, m.radius);
    }
};

struct antenna_info_t {
    std::string name;
    std::string serial;
    // Not `id`: a one-antenna message is this record and has its message id.
    unsigned ant_id{};
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("name", m.name);
        v.field("serial", m.serial);
        // The visited name stays "id" although the member is ant_id, so renaming the member must
        // not change this string.
        v.field("id", m.ant_id);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_ANT_NAME, m.name);
        s.key(keys::KEY_ANT_SERIAL, m.serial);
        s.key(keys::KEY_ANT_ID, m.ant_id);
    }
};

template <class F>
struct ant_height_msg : message_t<ant_height_msg<F>, F, F::type_t::ant_height> {
    using height_t = antenna_height_t;
    // Holds one record per antenna of the family; the count is a compile-time constant.
    std::array<height_t, antennas<F>::count> heights{};
    DEVMSG_CONSTRUCTORS(ant_height_msg)
    void init() { reset(); }
    void reset() { heights = {}; }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.array("heights", m.heights);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        // The record's own keys are the same for each antenna, so keeping the antennas apart is
        // left to s.antennas().
        s.antennas(m.heights);
    }
};

template <class F>
struct ant_info_msg : message_t<ant_info_msg<F>, F, F::type_t::ant_info> {
    using ant_info_t = antenna_info_t;
    std::array<ant_info_t, antennas<F>::count> infos{};
    DEVMSG_CONSTRUCTORS(ant_info_msg)
    void init() { reset(); }
    // Gives each antenna a fresh record: empty name, empty serial and id 0.
    void reset() { infos = {}; }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.array("infos", m.infos);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.antennas(m.infos);
    }
};

// A message that is one record R (its fields and, where it has them, its
// settings), its members those of the record.
template <class F, typename F::type_t Id, class R>
struct record_msg : message_t<record_msg<F, Id, R>, F, Id>, R {
    DEVMSG_CONSTRUCTORS(record_msg)
    void init() { reset(); }
    // Assigns only the record part of the object and leaves the message_t base untouched. The
    // defaults are therefore R's own member initializers.
    void reset() { static_cast<R&>(*this) = R{}; }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        // The R:: is needed: this fields() hides the one in the record, and without it the call
        // would come back here without end.
        R::fields(v, m);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        // A template member is compiled only where it is used, so a record R without settings()
        // still works here as long as the message is never stored.
        R::settings(s, m);
    }
};

DEVMSG_REPORT_VALUE(ant_list, std::string, name)

template <class F>
using ant_list_start_msg = empty_message_t<F, F::type_t::ant_list_start>;

template <class F>
struct ant_remote_msg : message_t<ant_remote_msg<F>, F, F::type_t::ant_remote> {
    bool use_auto{};
    std::string name;
    DEVMSG_CONSTRUCTORS(ant_remote_msg)
    void init() { reset(); }
    // Returns to automatic choice and drops the name.
    void reset()
    {
        use_auto = true;
        name.clear();
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        // The name is carried even with use_auto set, whereas settings() skips it then.
        v.field("use_auto", m.use_auto);
        v.field("name", m.name);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        // Must come before the test, which on a load depends on the flag just read. If it is true
        // the name is neither written nor read, so a load leaves m.name as it was.
        s.key(keys::KEY_ANT_REMOTE_USE_AUTO, m.use_auto);
        if (!m.use_auto)
            s.key(keys::KEY_ANT_REMOTE_NAME, m.name);
    }
};

template <class F>
struct datum_msg : message_t<datum_msg<F>, F, F::type_t::datum>, output_datums<F> {
    using output_datum_t = typename output_datums<F>::output_datum_t;
    bool user_defined{};
    output_datum_t output_datum{};
    double ellipsoid_1{};
    int ellipsoid_2{};
    double ellipsoid_3{};
    double translation_x{}, translation_y{}, translation_z{};
    double rotation_x{}, rotation_y{}, rotation_z{};
    double translation_scale{};
    double translation_rate_x{}, translation_rate_y{}, translation_rate_z{};
    double rotation_rate_x{}, rotation_rate_y{}, rotation_rate_z{};
    double rotation_rate_scale{};
    DEVMSG_CONSTRUCTORS(datum_msg)
    void init() { reset(); }
    // Builds a fresh object through the private tag constructor and assigns it, so every datum
    // member returns to its initializer and a new member needs no line here. That constructor does
    // not call init(), which would lead back to reset().
    void reset() { *this = datum_msg(value_init{}); }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("user_defined", m.user_defined);
        v.e8("output_datum", m.output_datum);
        // The numeric parameters matter only for a user datum. With user_defined false just two
        // values are visited; with it true, 17 more follow, 19 in all. A message refilled with the
        // flag false keeps its old parameters, so check the flag before using them.
        if (!m.user_defined)
            return;
        v.field("ellipsoid_1", m.ellipsoid_1);
        v.field("ellipsoid_2", m.ellipsoid_2);
        v.field("ellipsoid_3", m.ellipsoid_3);
        v.field("translation_x", m.translation_x);
        v.field("translation_y", m.translation_y);
        v.field("translation_z", m.translation_z);
        v.field("rotation_x", m.rotation_x);
        v.field("rotation_y", m.rotation_y);
        v.field("rotation_z", m.rotation_z);
        v.field("translation_scale", m.translation_scale);
        v.field("translation_rate_x", m.translation_rate_x);
        v.field("translation_rate_y", m.translation_rate_y);
        v.field("translation_rate_z", m.translation_rate_z);
        v.field("rotation_rate_x", m.rotation_rate_x);
        v.field("rotation_rate_y", m.rotation_rate_y);
        v.field("rotation_rate_z", m.rotation_rate_z);
        v.field("rotation_rate_scale", m.rotation_rate_scale);
    }
    // Since user_defined is not stored either, a load changes output_datum and leaves the flag as
    // the caller had it.
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        // Only the output datum is stored, not the user datum's parameters.
        s.key(keys::KEY_OUTPUT_DATUM, m.output_datum);
    }

private:
    // Tag type that picks the constructor used by reset(); being private, it keeps that
    // constructor for this class.
    struct value_init {};
    explicit datum_msg(value_init) {}
};

// Holds two alternatives, of which user_specified selects one: either a single overall mode, or
// separate rtk and rtg modes with vel_smooth.
template <class F>
struct dynamics_msg : message_t<dynamics_msg<F>, F, F::type_t::dynamics>, dynamic_modes<F> {
    using mode_t = typename dynamic_modes<F>::mode_t;
    bool user_specified{};
    mode_t overall{};
    mode_t rtk{};
    mode_t rtg{};
    bool vel_smooth{};
    DEVMSG_CONSTRUCTORS(dynamics_msg)
    void init() { reset(); }
    // Does not touch rtk, rtg and vel_smooth. They keep their old values and show again if
    // user_specified is set later, so a caller setting it should fill them too.
    void reset()
    {
        user_specified = false;
        overall = mode_t::medium;
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        // Selects the branch, so it is visited first. True gives four values in all, false gives
        // two; a reader and a writer that disagree on it would take different paths.
        v.field("user_specified", m.user_specified);
        if (m.user_specified) {
            v.e8("rtk", m.rtk);
            v.e8("rtg", m.rtg);
            v.field("vel_smooth", m.vel_smooth);
        } else {
            v.e8("overall", m.overall);
        }
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_DYNAMICS_USER_SPECIFIED, m.user_specified);
        // Follows the same split as fields(). Only the chosen alternative is written or read, and
        // the members of the other keep their values on a load.
        if (m.user_specified) {
            s.key(keys::KEY_DYNAMICS_RTK, m.rtk);
            s.key(keys::KEY_DYNAMICS_RTG, m.rtg);
            s.key(keys::KEY_DYNAMICS_VEL_SMOOTH, m.vel_smooth);
        } else {
            s.key(keys::KEY_DYNAMICS_OVERALL, m.overall);
        }
    }
};

DEVMSG_ONE_VALUE(elevation_mask, double, mask, 7.0, key, KEY_ELEV_MASK)
DEVMSG_ONE_VALUE(pdop_limit, double, limit, 10.0, key, KEY_PDOP_LIMIT)
DEVMSG_ONE_VALUE(solid_earth_tide, bool, use_set, true, key, KEY_USE_SET)

template <class F>
struct geoidal_model_msg : message_t<geoidal_model_msg<F>, F, F::type_t::geoidal_model> {
    using model_t = typename F::geoidal_model_t;
    model_t model{};
    DEVMSG_CONSTRUCTORS(geoidal_model_msg)
    void init() { reset(); }
    // The default is the value-initialized model_t, which for an enum is code 0, whatever name the
    // family gives it.
    void reset() { model = model_t{}; }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("model", m.model);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_GEOIDAL_MODEL, m.model);
    }
};

// Carried but not stored: there is no settings() here, and no reset() either, so a caller reusing
// the object clears blocks itself.
template <class F>
struct geofence_msg : message_t<geofence_msg<F>, F, F::type_t::geofence> {
    struct block_t {
        double latitude{};
        double longitude{};
        // A whole number, unlike the two coordinates, so a fractional radius loses its fraction
        // when assigned.
        unsigned short radius{};
        template <class V, class M>
        static void fields(V& v, M& m)
        {
            v.field("latitude", m.latitude);
            v.field("longitude", m.longitude);
            v.field("radius", m.radius);
        }
    };
    std::vector<block_t> blocks;
    DEVMSG_CONSTRUCTORS(geofence_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.template list<unsigned char>("blocks", m.blocks);
    }
};

template <class F>
struct meas_use_msg : message_t<meas_use_msg<F>, F, F::type_t::meas_use> {
    // One named switch. The list is not checked for repeated names, so the same name may occur in
    // two blocks with different values.
    struct block_t {
        std::string name;
        bool on{};
        template <class V, class M>
        static void fields(V& v, M& m)
        {
            v.field("name", m.name);
            v.field("on", m.on);
        }
        template <class S, class M>
        static void settings(S& s, M& m)
        {
            s.key(keys::KEY_MEAS_NAME, m.name);
            s.key(keys::KEY_MEAS_ON, m.on);
        }
    };
    std::vector<block_t> blocks;
    DEVMSG_CONSTRUCTORS(meas_use_msg)
    void init() {}
    void reset() { blocks.clear(); }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.template list<unsigned char>("blocks", m.blocks);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        // Loads only when at least one block is present.
        s.blocks(keys::PREFIX_MEAS_USE, m.blocks, true);
    }
};

template <class F>
struct rapid_recovery_msg : message_t<rapid_recovery_msg<F>, F, F::type_t::rapid_recovery> {
    bool enabled{};
    unsigned fom{};
    DEVMSG_CONSTRUCTORS(rapid_recovery_msg)
    void init() { reset(); }
    // Switches recovery on by default, so the fom of 10 is part of the default message too.
    void reset()
    {
        enabled = true;
        fom = 10;
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        // Decides whether fom follows: after reset() both values are visited, while with enabled
        // false this is the only one.
        v.field("enabled", m.enabled);
        if (m.enabled)
            v.field("fom", m.fom);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        // The flag is handled first, as the fom key is used only when it is true. Loading a
        // disabled state into a freshly reset message therefore leaves fom at 10.
        s.key(keys::KEY_RAPID_RECOVERY_ENABLED, m.enabled);
        if (m.enabled)
            s.key(keys::KEY_RAPID_RECOVERY_FOM, m.fom);
    }
};

template <class F>
struct vertical_mode_msg : message_t<vertical_mode_msg<F>, F, F::type_t::vertical_mode>, vertical_modes<F> {
    using mode_t = typename vertical_modes<F>::mode_t;
    mode_t mode{};
    bool use_2d_height{};
    double height_2d{};
    DEVMSG_CONSTRUCTORS(vertical_mode_msg)
    void init() { reset(); }
    // Sets the height to 0 as well as clearing its flag, so a load that skips the height
    // afterwards ends with 0 and not with an older value.
    void reset()
    {
        mode = mode_t::mode_3d;
        use_2d_height = false;
        height_2d = 0;
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("mode", m.mode);
        // This flag alone decides whether the height follows; the mode is not consulted, so a
        // height can be carried with mode_3d as well.
        v.field("use_2d_height", m.use_2d_height);
        if (m.use_2d_height)
            v.field("height_2d", m.height_2d);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_VERT_MODE, m.mode);
        // Must be handled before the test below, which on a load uses the flag just read. Saving a
        // height of 120 with the flag false writes 120, but loading that into a reset message
        // leaves height_2d at 0.
        s.key(keys::KEY_USE_2D_HEIGHT, m.use_2d_height);
        // Written always, read only when the fixed height is used.
        if (!s.loading() || m.use_2d_height)
            s.key(keys::KEY_HEIGHT_2D, m.height_2d);
    }
};

// A one-way style report of the navigation state: it has no settings() and no reset(), and its
// members start from their initializers.
template <class F>
struct extended_nav_info_msg : message_t<extended_nav_info_msg<F>, F, F::type_t::extended_nav_info>, nav_datums<F> {
    using datum_t = typename nav_datums<F>::datum_t;
    using geoid_t = typename nav_datums<F>::geoid_t;
    using nav_mode_t = typename nav_datums<F>::nav_mode_t;
    using nav_source_t = typename nav_datums<F>::nav_source_t;
    double tstamp{};
    unsigned gps_week{};
    double gps_seconds{};
    // Does not shorten the message. The position errors, velocities and other values are visited
    // when it is false too, so code using them has to look at this flag itself.
    bool nav_valid{};
    datum_t datum_code{};
    geoid_t geoid_code{};
    nav_mode_t nav_mode{};
    nav_source_t nav_source{};
    unsigned short station_id{};
    unsigned char failure_code{};
    bool rapid_recovery{};
    double set_delta_north{}, set_delta_east{}, set_delta_up{};
    double lat_stddev{}, lon_stddev{}, height_stddev{};
    double velocity_north{}, velocity_east{}, velocity_up{};
    DEVMSG_CONSTRUCTORS(extended_nav_info_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("tstamp", m.tstamp);
        v.field("gps_week", m.gps_week);
        v.field("gps_seconds", m.gps_seconds);
        v.field("nav_valid", m.nav_valid);
        v.e8("datum_code", m.datum_code);
        v.e8("geoid_code", m.geoid_code);
        v.e8("nav_mode", m.nav_mode);
        v.e8("nav_source", m.nav_source);
        v.field("station_id", m.station_id);
        v.field("failure_code", m.failure_code);
        // Whether this value is present depends on the family at compile time, not on the data.
        // The member exists for all families, but where the constant is false it is not visited,
        // so a filled message keeps it at its initial false.
        if constexpr (F::ext_nav_has_rapid_recovery)
            v.field("rapid_recovery", m.rapid_recovery);
        v.field("set_delta_north", m.set_delta_north);
        v.field("set_delta_east", m.set_delta_east);
        v.field("set_delta_up", m.set_delta_up);
        v.field("lat_stddev", m.lat_stddev);
        v.field("lon_stddev", m.lon_stddev);
        v.field("height_stddev", m.height_stddev);
        v.field("velocity_north", m.velocity_north);
        v.field("velocity_east", m.velocity_east);
        v.field("velocity_up", m.velocity_up);
    }
};

} // namespace devmsg

#endif
