#ifndef VORN_DATA_SAT_H
#define VORN_DATA_SAT_H

// Satellite records: tracking, use, counts, health, range statistics,
// correction-receiver quality and the CSV logger's satellite lists.
// System codes: 0 GPS (with SBAS), 1 GLONASS, 2 Galileo, 3 BeiDou, 4 none.

#include "vorn/block_pool.h"
#include "vorn/data_msg.h"

#include <string>
#include <vector>

namespace vorn {

// The satellite list of a record made for every epoch: its buffer comes
// from the block pool, like the record itself, so that a steady stream of
// epochs makes no trip through the allocator.
template <typename T>
using pooled_list_t = std::vector<T, block_pool::allocator_t<T>>;

class data_sat_track_t : public data_record_t<data_sat_track_t, DATA_TYPE_SAT_TRACK> {
public:
    struct sat_info_t {
        std::uint8_t id = 0;
        float azimuth = 0.0f;    // radians
        float elevation = 0.0f;  // radians
        bool snr_valid = false;
        float snr = 0.0f;  // first signal, as sent (dB-Hz)
        bool snr2_valid = false;
        float snr2 = 0.0f;  // second signal
        template <class S, class V>
        static void fields(S& s, V& v)
        {
            v(s.id, s.azimuth, s.elevation, s.snr_valid, s.snr, s.snr2_valid, s.snr2);
        }
    };
    data_sat_track_t() = default;
    explicit data_sat_track_t(std::uint32_t sys) { system = sys; }
    ~data_sat_track_t() override;
    std::uint32_t system = 0;
    pooled_list_t<sat_info_t> sats;
    template <class S, class V> static void fields(S& s, V& v) { v(s.system, s.sats); }
};

class data_sat_use_t : public data_record_t<data_sat_use_t, DATA_TYPE_SAT_USE> {
public:
    struct sat_info_t {
        std::uint8_t id = 0;
        template <class S, class V> static void fields(S& s, V& v) { v(s.id); }
    };
    ~data_sat_use_t() override;
    // Satellites of several systems in one list (ids then tell the system).
    bool multi_system = false;
    std::uint32_t system = 0;
    pooled_list_t<sat_info_t> sats;
    template <class S, class V> static void fields(S& s, V& v) { v(s.multi_system, s.system, s.sats); }
};

class data_sat_count_t : public data_record_t<data_sat_count_t, DATA_TYPE_SAT_COUNT> {
public:
    ~data_sat_count_t() override;
    std::uint8_t count = 0;
    template <class S, class V> static void fields(S& s, V& v) { v(s.count); }
};

class data_pr_stats_t : public data_record_t<data_pr_stats_t, DATA_TYPE_PR_STATS> {
public:
    ~data_pr_stats_t() override;
    bool multi_system = false;
    std::uint32_t system = 0;
    bool range_rms_valid = false, semi_major_valid = false, semi_minor_valid = false,
         orientation_valid = false, lat_error_valid = false, lon_error_valid = false,
         alt_error_valid = false;
    float range_rms = 0.0f, semi_major = 0.0f, semi_minor = 0.0f, orientation = 0.0f,
          lat_error = 0.0f, lon_error = 0.0f, alt_error = 0.0f;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v(s.multi_system, s.system, s.range_rms_valid, s.semi_major_valid, s.semi_minor_valid,
          s.orientation_valid, s.lat_error_valid, s.lon_error_valid, s.alt_error_valid);
        v(s.range_rms, s.semi_major, s.semi_minor, s.orientation, s.lat_error, s.lon_error,
          s.alt_error);
    }
};

class data_sat_health_t : public data_record_t<data_sat_health_t, DATA_TYPE_SAT_HEALTH> {
public:
    struct sat_info_t {
        std::uint16_t prn = 0;
        float azimuth = 0.0f;
        float elevation = 0.0f;
        float snr1 = 0.0f, snr2 = 0.0f, snr3 = 0.0f;
        bool healthy = false;
        bool used = false;
        template <class S, class V>
        static void fields(S& s, V& v)
        {
            v(s.prn, s.azimuth, s.elevation, s.snr1, s.snr2, s.snr3, s.healthy, s.used);
        }
    };
    ~data_sat_health_t() override;
    std::uint32_t constellation = 0;
    pooled_list_t<sat_info_t> sats;
    template <class S, class V> static void fields(S& s, V& v) { v(s.constellation, s.sats); }
};

// Correction-receiver quality: signal level, idle and error percentages.
class data_rxq_t : public data_record_t<data_rxq_t, DATA_TYPE_RXQ> {
public:
    ~data_rxq_t() override;
    bool locked = false;
    bool signal_valid = false;
    float signal = 0.0f;
    bool idle_valid = false;
    std::uint8_t idle = 0;  // percent
    bool error_valid = false;
    std::uint8_t error = 0;  // percent
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v(s.locked, s.signal_valid, s.signal, s.idle_valid, s.idle, s.error_valid, s.error);
    }
};

// Elevation and azimuth of named satellites, for the CSV logger.
class data_csv_ea_t : public data_record_t<data_csv_ea_t, DATA_TYPE_CSV_EA> {
public:
    struct sat_info_t {
        std::string name;
        float azimuth = 0.0f;    // radians
        float elevation = 0.0f;  // radians
        std::uint32_t id = 0;
        template <class S, class V> static void fields(S& s, V& v) { v(s.name, s.azimuth, s.elevation, s.id); }
    };
    ~data_csv_ea_t() override;
    std::vector<sat_info_t> sats;
    template <class S, class V> static void fields(S& s, V& v) { v(s.sats); }
};

// C/N0 of named satellites, for the CSV logger.
class data_csv_snr_t : public data_record_t<data_csv_snr_t, DATA_TYPE_CSV_SNR> {
public:
    struct sat_info_t {
        std::string name;
        std::uint32_t id = 0;
        float snr = 0.0f;
        template <class S, class V> static void fields(S& s, V& v) { v(s.name, s.id, s.snr); }
    };
    ~data_csv_snr_t() override;
    std::vector<sat_info_t> sats;
    template <class S, class V> static void fields(S& s, V& v) { v(s.sats); }
};

} // namespace vorn

#endif
