/*
 * Carries single navigation facts as small records, each with its own type code, so that a driver
 * can send only what it knows. The base template turns a record's fields list into its encoder and
 * decoder, and the data cache keeps the newest record of a kind. The order inside fields is the
 * wire order, so reordering, inserting or retyping an entry breaks peers built with the old list.
 * Values are sent even when their valid flag is false, so readers must test the flag first.
 */
#ifndef VORN_DATA_NAV_H
#define VORN_DATA_NAV_H

// Navigation records: position, height, velocity, fix, dilution, heading.
// Angles in radians, lengths in metres, speeds in metres per second.

#include "vorn/data_msg.h"

#include <string>

namespace vorn {

class data_cog_t : public data_record_t<data_cog_t, DATA_TYPE_COG> {
public:
    // Being the first virtual function that is not inline, it anchors the type information that
    // assign compares through typeid.
    ~data_cog_t() override;
    bool valid = false;
    float course = 0.0f;  // radians from true north
    // Instantiated with a const S to encode and a mutable one to decode, so one list serves both
    // directions.
    template <class S, class V> static void fields(S& s, V& v) { v(s.valid, s.course); }
};

class data_diff_t : public data_record_t<data_diff_t, DATA_TYPE_DIFF> {
public:
    ~data_diff_t() override;
    // While false, an age of 0 means unknown, not fresh corrections.
    bool age_valid = false;
    float age = 0.0f;  // seconds
    std::uint16_t station_id = 0;
    template <class S, class V> static void fields(S& s, V& v) { v(s.age_valid, s.age, s.station_id); }
};

class data_diff_detail_t : public data_record_t<data_diff_detail_t, DATA_TYPE_DIFF_DETAIL> {
public:
    ~data_diff_detail_t() override;
    std::uint16_t diff_type = 0;
    std::string diff_type_name;
    std::uint32_t diff_class = 0;
    template <class S, class V> static void fields(S& s, V& v) { v(s.diff_type, s.diff_type_name, s.diff_class); }
};

// Fix code on the scale of the GGA quality: 0 no fix, 1 autonomous,
// 2 differential, 3 precise, 4 RTK fixed, 5 RTK float, 6 estimated,
// 7 manual, 8 simulator.
class data_fix_mode_t : public data_record_t<data_fix_mode_t, DATA_TYPE_FIX_MODE> {
public:
    ~data_fix_mode_t() override;
    // The codes are not ranked by quality: 5 (float) is less precise than 4 (fixed), so compare
    // for equality, not with >=.
    std::uint32_t mode = 0;
    template <class S, class V> static void fields(S& s, V& v) { v(s.mode); }
};

class data_fix_type_t : public data_record_t<data_fix_type_t, DATA_TYPE_FIX_TYPE> {
public:
    ~data_fix_type_t() override;
    bool automatic = false;
    bool fix_3d = false;
    bool fix_valid = false;
    template <class S, class V> static void fields(S& s, V& v) { v(s.automatic, s.fix_3d, s.fix_valid); }
};

class data_fom_t : public data_record_t<data_fom_t, DATA_TYPE_FOM> {
public:
    ~data_fom_t() override;
    bool valid = false;
    float fom = 0.0f;  // metres
    template <class S, class V> static void fields(S& s, V& v) { v(s.valid, s.fom); }
};

class data_h_dop_t : public data_record_t<data_h_dop_t, DATA_TYPE_H_DOP> {
public:
    ~data_h_dop_t() override;
    bool valid = false;
    float hdop = 0.0f;
    template <class S, class V> static void fields(S& s, V& v) { v(s.valid, s.hdop); }
};

class data_height_t : public data_record_t<data_height_t, DATA_TYPE_HEIGHT> {
public:
    ~data_height_t() override;
    // The two heights are flagged separately, as a source may give only one. With both valid,
    // ellipsoidal minus height is the geoid separation: 59 - 12 = 47 m.
    bool height_valid = false;
    bool ellipsoidal_valid = false;
    double height = 0.0;              // above the geoid
    double ellipsoidal_height = 0.0;  // above the ellipsoid
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v(s.height_valid, s.ellipsoidal_valid, s.height, s.ellipsoidal_height);
    }
};

class data_pos_t : public data_record_t<data_pos_t, DATA_TYPE_POS> {
public:
    ~data_pos_t() override;
    bool lat_valid = false;
    bool lon_valid = false;
    // Double is needed here: near 1.5 radians a float steps by about 1.2e-7, which is some 0.76 m
    // on the ground.
    double lat = 0.0;  // radians, north positive
    double lon = 0.0;  // radians, east positive
    template <class S, class V> static void fields(S& s, V& v) { v(s.lat_valid, s.lon_valid, s.lat, s.lon); }
};

class data_pv_dop_t : public data_record_t<data_pv_dop_t, DATA_TYPE_PV_DOP> {
public:
    ~data_pv_dop_t() override;
    // The horizontal figure travels in data_h_dop_t, so compare time stamps before combining them.
    // For one epoch pdop² = hdop² + vdop², as with 0.9, 1.2 and 1.5.
    bool pdop_valid = false;
    bool vdop_valid = false;
    float pdop = 0.0f;
    float vdop = 0.0f;
    template <class S, class V> static void fields(S& s, V& v) { v(s.pdop_valid, s.vdop_valid, s.pdop, s.vdop); }
};

class data_sog_t : public data_record_t<data_sog_t, DATA_TYPE_SOG> {
public:
    ~data_sog_t() override;
    bool valid = false;
    float speed = 0.0f;  // metres per second
    template <class S, class V> static void fields(S& s, V& v) { v(s.valid, s.speed); }
};

class data_ext_nav_mode_t : public data_record_t<data_ext_nav_mode_t, DATA_TYPE_EXT_NAV_MODE> {
public:
    ~data_ext_nav_mode_t() override;
    std::uint32_t nav_mode = 0;
    std::uint32_t nav_sub_mode = 0;
    template <class S, class V> static void fields(S& s, V& v) { v(s.nav_mode, s.nav_sub_mode); }
};

class data_heading_t : public data_record_t<data_heading_t, DATA_TYPE_HEADING> {
public:
    ~data_heading_t() override;
    // No valid flag exists, and the default 0 reads as due north, so append the record only when a
    // heading is known.
    float heading = 0.0f;  // radians from true north
    template <class S, class V> static void fields(S& s, V& v) { v(s.heading); }
};

class data_rot_t : public data_record_t<data_rot_t, DATA_TYPE_ROT> {
public:
    ~data_rot_t() override;
    // A rate of 30 degrees per minute is stored as about 0.00873.
    float rate = 0.0f;  // radians per second
    template <class S, class V> static void fields(S& s, V& v) { v(s.rate); }
};

class data_dual_freq_t : public data_record_t<data_dual_freq_t, DATA_TYPE_DUAL_FREQ> {
public:
    ~data_dual_freq_t() override;
    bool dual_freq = false;
    template <class S, class V> static void fields(S& s, V& v) { v(s.dual_freq); }
};

// Moving-base RTK heading in degrees.
class data_mbrtk_heading_t : public data_record_t<data_mbrtk_heading_t, DATA_TYPE_MBRTK_HEADING> {
public:
    ~data_mbrtk_heading_t() override;
    // Unlike data_heading_t this stays in degrees: east is 90 here but about 1.571 there.
    float heading = 0.0f;
    template <class S, class V> static void fields(S& s, V& v) { v(s.heading); }
};

// Moving-base RTK baseline in metres.
class data_mbrtk_baseline_t : public data_record_t<data_mbrtk_baseline_t, DATA_TYPE_MBRTK_BASELINE> {
public:
    ~data_mbrtk_baseline_t() override;
    // The baseline length is the root of the summed squares: 3, 4 and 0 give 5 m.
    float north = 0.0f;
    float east = 0.0f;
    float up = 0.0f;
    template <class S, class V> static void fields(S& s, V& v) { v(s.north, s.east, s.up); }
};

} // namespace vorn

#endif
