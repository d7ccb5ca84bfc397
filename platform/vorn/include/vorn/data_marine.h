#ifndef VORN_DATA_MARINE_H
#define VORN_DATA_MARINE_H

// Records of the marine and acoustic sentences: depth, wind, datum,
// positioned targets and the VHD heading record.

#include "vorn/data_msg.h"

#include <cstddef>
#include <string>

namespace vorn {

class data_depth_t : public data_record_t<data_depth_t, DATA_TYPE_DEPTH> {
public:
    ~data_depth_t() override;
    double depth = 0.0;
    template <class S, class V> static void fields(S& s, V& v) { v(s.depth); }
};

// reference: 0 true, 1 relative (apparent), 2 theoretical.
class data_wind_direction_t : public data_record_t<data_wind_direction_t, DATA_TYPE_WIND_DIRECTION> {
public:
    ~data_wind_direction_t() override;
    std::uint32_t reference = 0;
    double direction = 0.0;  // radians
    template <class S, class V> static void fields(S& s, V& v) { v(s.reference, s.direction); }
};

class data_wind_speed_t : public data_record_t<data_wind_speed_t, DATA_TYPE_WIND_SPEED> {
public:
    ~data_wind_speed_t() override;
    std::uint32_t reference = 0;
    double speed = 0.0;  // metres per second
    template <class S, class V> static void fields(S& s, V& v) { v(s.reference, s.speed); }
};

// valid_mask bits: 0 local datum, 1 subdivision, 2 lat offset, 3 lon offset,
// 4 alt offset, 5 reference datum.
class data_datum_t : public data_record_t<data_datum_t, DATA_TYPE_DATUM> {
public:
    ~data_datum_t() override;
    std::uint8_t valid_mask = 0;
    std::uint32_t local_datum = 0;
    std::string local_subdivision;
    double lat_offset = 0.0, lon_offset = 0.0, alt_offset = 0.0;
    std::uint32_t reference_datum = 0;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v(s.valid_mask, s.local_datum, s.local_subdivision, s.lat_offset, s.lon_offset, s.alt_offset,
          s.reference_datum);
    }
};

class data_pos_target_status_t : public data_record_t<data_pos_target_status_t, DATA_TYPE_POS_TARGET_STATUS> {
public:
    ~data_pos_target_status_t() override;
    std::string target_id, status, error_code;
    template <class S, class V> static void fields(S& s, V& v) { v(s.target_id, s.status, s.error_code); }
};

class data_pos_target_accuracy_t
    : public data_record_t<data_pos_target_accuracy_t, DATA_TYPE_POS_TARGET_ACCURACY> {
public:
    ~data_pos_target_accuracy_t() override;
    std::string target_id;
    double accuracy = 0.0;
    template <class S, class V> static void fields(S& s, V& v) { v(s.target_id, s.accuracy); }
};

class data_pos_target_depth_t : public data_record_t<data_pos_target_depth_t, DATA_TYPE_POS_TARGET_DEPTH> {
public:
    ~data_pos_target_depth_t() override;
    std::string target_id;
    double depth = 0.0;
    template <class S, class V> static void fields(S& s, V& v) { v(s.target_id, s.depth); }
};

class data_pos_offset_cardinal_t
    : public data_record_t<data_pos_offset_cardinal_t, DATA_TYPE_POS_OFFSET_CARDINAL> {
public:
    ~data_pos_offset_cardinal_t() override;
    std::string target_id;
    double north = 0.0, east = 0.0;
    template <class S, class V> static void fields(S& s, V& v) { v(s.target_id, s.north, s.east); }
};

class data_pos_offset_vessel_t : public data_record_t<data_pos_offset_vessel_t, DATA_TYPE_POS_OFFSET_VESSEL> {
public:
    ~data_pos_offset_vessel_t() override;
    std::string target_id;
    double starboard = 0.0, forward = 0.0;
    template <class S, class V> static void fields(S& s, V& v) { v(s.target_id, s.starboard, s.forward); }
};

class data_range_bearing_t : public data_record_t<data_range_bearing_t, DATA_TYPE_RANGE_BEARING> {
public:
    ~data_range_bearing_t() override;
    std::string target_id;
    double range = 0.0;
    double bearing = 0.0;  // radians
    template <class S, class V> static void fields(S& s, V& v) { v(s.target_id, s.range, s.bearing); }
};

// Heave and attitude of a motion sensor (one TSS1 record).
class data_motion_t : public data_record_t<data_motion_t, DATA_TYPE_MOTION> {
public:
    ~data_motion_t() override;
    double h_accel = 0.0;  // horizontal acceleration, m/s^2
    double v_accel = 0.0;  // vertical acceleration, m/s^2
    double heave = 0.0;    // m
    double roll = 0.0;     // radians
    double pitch = 0.0;    // radians
    std::uint8_t status = 0;  // the record's status letter
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v(s.h_accel, s.v_accel, s.heave, s.roll, s.pitch, s.status);
    }
};

// Reads one TSS1 motion record (":aavvvv shhhhxsrrrr spppp", 25 characters,
// optionally followed by CR LF) and appends a data_motion_t stamped t.
// False, and nothing appended, for a record that does not have this form.
bool decodeTss(const char* chars, std::size_t len, double t, msg_list_t& out);

class data_vhd_info_t : public data_record_t<data_vhd_info_t, DATA_TYPE_VHD_INFO> {
public:
    ~data_vhd_info_t() override;
    double heading = 0.0, inclination = 0.0, slope_distance = 0.0, heading_rms = 0.0;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v(s.heading, s.inclination, s.slope_distance, s.heading_rms);
    }
};

} // namespace vorn

#endif
