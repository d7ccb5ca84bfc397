#ifndef RXP_VIEWS_NAV_H
#define RXP_VIEWS_NAV_H

// Binary views of position, heading, statistics, measurement and channel
// status messages. Offsets count from the first payload byte. Every view
// checks nothing but is_valid(); reads past the payload give 0.

#include <cstdint>

#include "rxp/bin.h"

namespace rxp {

template <class F>
class pvt1b_view_t : public basic_bin_msg_t<F> {
public:
    using K = typename F::constants;
    static constexpr double LAT_LON_SCALE = 1.0 / 32768.0 / 3600.0;
    static constexpr double ELL_HEIGHT_SCALE = 0.001;
    static constexpr double GEOID_SEP_SCALE = 1.0 / 1024.0;
    static constexpr double POS_STDDEV_SCALE = 1.0 / 1024.0;
    static constexpr double PDOP_SCALE = 0.1;
    static constexpr double VELOCITY_SCALE = 1.0 / 1024.0;
    static constexpr double MAX_CORR_AGE_SCALE = 0.1;
    static constexpr double FOM_SCALE = 0.01;
    static constexpr double SET_DELTA_SCALE = 0.001;

    pvt1b_view_t() = default;
    explicit pvt1b_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}

    bool is_valid() const { return this->bin_len() > 49; }

    std::uint8_t nav_status() const { return r().u8(0); }
    bool is_nav_valid() const { return nav_status() & 0x01; }
    bool is_set_applied() const { return nav_status() & 0x02; }
    bool is_nav_3d() const { return nav_status() & 0x04; }
    bool is_dual_freq() const { return nav_status() & 0x08; }
    bool is_datum_non_default() const { return nav_status() & 0x10; }
    bool is_datum_itrf() const { return nav_status() & 0x20; }
    bool is_geoid_geoid99() const { return nav_status() & 0x40; }
    bool is_geoid_ggm02() const { return nav_status() & 0x80; }

    // 36-bit angles: 32 bits at the offset, 4 low bits in byte 9.
    long long latitude_raw() const { return static_cast<long long>(r().i32(1)) * 16 + (r().u8(9) >> 4); }
    long long longitude_raw() const { return static_cast<long long>(r().i32(5)) * 16 + (r().u8(9) & 0x0F); }
    double latitude() const { return latitude_raw() * LAT_LON_SCALE * K::D2R; }
    double longitude() const { return longitude_raw() * LAT_LON_SCALE * K::D2R; }
    double ellipsoidal_height() const { return r().i32(10) * ELL_HEIGHT_SCALE; }
    double geoid_separation() const { return r().s24(14) * GEOID_SEP_SCALE; }
    double lat_stddev() const { return r().u16(17) * POS_STDDEV_SCALE; }
    double lon_stddev() const { return r().u16(19) * POS_STDDEV_SCALE; }
    double height_stddev() const { return r().u16(21) * POS_STDDEV_SCALE; }
    double pdop_north() const { return r().u8(23) * PDOP_SCALE; }
    double pdop_east() const { return r().u8(24) * PDOP_SCALE; }
    double pdop_up() const { return r().u8(25) * PDOP_SCALE; }
    double velocity_north() const { return r().s24(26) * VELOCITY_SCALE; }
    double velocity_east() const { return r().s24(29) * VELOCITY_SCALE; }
    double velocity_up() const { return r().s24(32) * VELOCITY_SCALE; }
    std::uint8_t nav_source() const { return r().u8(36) & 0x0F; }
    std::uint8_t nav_mode() const { return r().u8(36) >> 4; }
    double max_corr_age() const { return r().u16(37) * MAX_CORR_AGE_SCALE; }
    std::uint16_t dgps_station_id() const { return r().u16(39); }
    double figure_of_merit() const { return r().u8(41) * FOM_SCALE; }
    std::uint8_t failure_code() const { return r().u8(42); }
    double set_delta_north() const { return r().i16(43) * SET_DELTA_SCALE; }
    double set_delta_east() const { return r().i16(45) * SET_DELTA_SCALE; }
    double set_delta_up() const { return r().i16(47) * SET_DELTA_SCALE; }
    std::uint8_t constel_mask() const { return r().u8(49); }
    unsigned constel_use_count() const
    {
        unsigned n = 0;
        for (unsigned m = constel_mask(); m; m >>= 1)
            n += m & 1;
        return n;
    }
    bool get_add_nav_status(std::uint8_t& v) const
    {
        const unsigned off = 50 + 8 * constel_use_count();
        if (this->bin_len() <= 49 || this->bin_len() <= off)
            return false;
        v = r().u8(off);
        return true;
    }
    static bool add_nav_doppler(std::uint8_t v) { return v & 0x01; }
    static bool add_nav_mbrtk(std::uint8_t v) { return v & 0x02; }
    static bool add_nav_sbas_geofence_broadcast(std::uint8_t v) { return v & 0x04; }
    static bool add_nav_rapid_recovery(std::uint8_t v) { return v & 0x10; }
    static bool add_nav_starfire_ambiguities(std::uint8_t v) { return v & 0x20; }
    static std::int32_t decode_s24(const unsigned char* p) { return le_reader_t{p, 3}.s24(0); }

    // Walks the satellite-use blocks of mask bits 1 to 16.
    class sat_use_iter_t {
    public:
        explicit sat_use_iter_t(const pvt1b_view_t& v) : m_v(v) {}
        void start()
        {
            m_bit = 1;
            m_index = -1;
            find();
        }
        void next()
        {
            if (!m_valid)
                return;
            m_bit <<= 1;
            find();
        }
        bool is_valid() const { return m_valid; }
        unsigned constel_mask() const { return m_bit; }
        std::uint32_t pos_sats() const { return m_v.r().u32(offset()); }
        std::uint32_t vel_sats() const { return m_v.r().u32(offset() + 4); }
        unsigned offset() const { return 50 + 8 * static_cast<unsigned>(m_index < 0 ? 0 : m_index); }

    private:
        void find()
        {
            m_valid = false;
            for (; m_bit <= 16; m_bit <<= 1) {
                if (!(m_v.constel_mask() & m_bit))
                    continue;
                ++m_index;
                if (!m_v.r().has(offset(), 8))
                    return;
                m_valid = true;
                return;
            }
        }
        const pvt1b_view_t& m_v;
        unsigned m_bit = 0;
        int m_index = -1;
        bool m_valid = false;
    };

protected:
    le_reader_t r() const { return this->pr(); }
};

template <class F>
class mbrtk1b_view_t : public basic_bin_msg_t<F> {
public:
    mbrtk1b_view_t() = default;
    explicit mbrtk1b_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}
    bool is_valid() const { return this->bin_len() > 48; }
    std::uint32_t tow() const { return r().u32(0); }
    std::uint16_t station_id() const { return r().u16(4); }
    std::uint8_t status() const { return r().u8(6); }
    bool is_fixed() const { return status() & 0x01; }
    std::uint8_t nav_mode() const { return (status() >> 1) & 0x07; }
    std::uint8_t mbrtk_mode() const { return (status() >> 4) & 0x03; }
    bool is_3d() const { return status() & 0x40; }
    bool is_mbrtk_valid() const { return status() & 0x80; }
    float heading() const { return r().f32(7); }
    float heading_rms() const { return r().f32(11); }
    float baseline_north() const { return r().f32(15); }
    float baseline_east() const { return r().f32(19); }
    float baseline_up() const { return r().f32(23); }
    std::uint16_t baseline_rms_north() const { return r().u16(27); }
    std::uint16_t baseline_rms_east() const { return r().u16(29); }
    std::uint16_t baseline_rms_up() const { return r().u16(31); }
    float baseline_vel_north() const { return r().f32(33); }
    float baseline_vel_east() const { return r().f32(37); }
    float baseline_vel_up() const { return r().f32(41); }
    std::uint16_t rtk_latency() const { return r().u16(45); }
    std::uint16_t base_delta_pos_latency() const { return r().u16(47); }

protected:
    le_reader_t r() const { return this->pr(); }
};

template <class F>
class pseudorangestats_view_t : public basic_bin_msg_t<F> {
public:
    pseudorangestats_view_t() = default;
    explicit pseudorangestats_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}
    bool is_valid() const { return this->bin_len() > 55; }
    double nav_range_rms() const { return r().f64(0); }
    double semi_major_orient() const { return r().f64(8) * F::constants::D2R; }
    double stddev_semi_major_error() const { return r().f64(16); }
    double stddev_semi_minor_error() const { return r().f64(24); }
    double stddev_lat_error() const { return r().f64(32); }
    double stddev_lon_error() const { return r().f64(40); }
    double stddev_alt_error() const { return r().f64(48); }

protected:
    le_reader_t r() const { return this->pr(); }
};

template <class F>
class meas_view_t : public basic_bin_msg_t<F> {
public:
    static constexpr double DELTA_RANGE_SCALE = 0.01;
    static constexpr double DELTA_PHASE_SCALE = 1.0 / 256.0;
    static constexpr double DELTA_DOPPLER_SCALE = 0.005;
    static constexpr double COARSE_RANGE_SCALE = 100.0;
    static constexpr double COARSE_DOPPLER_SCALE = 10.0;
    meas_view_t() = default;
    explicit meas_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}
    bool is_valid() const { return this->bin_len() > 0; }
    std::uint8_t num_sat_blocks() const { return this->pr().u8(0); }
};

template <class F>
class chnlstatus1b_view_t : public basic_bin_msg_t<F> {
public:
    static constexpr double SF_CN0_SCALE = 0.25;
    static constexpr double CN0_SCALE = 0.25;
    chnlstatus1b_view_t() = default;
    explicit chnlstatus1b_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}
    bool is_valid() const { return this->bin_len() > 8; }
    bool coop_tracking() const { return r().u8(0) & 0x80; }
    double sf_cn0() const { return (r().u8(0) & 0x7F) * SF_CN0_SCALE; }
    std::uint8_t sf_tracking_status() const { return r().u8(1); }
    std::uint32_t sf_sat_id() const { return r().u32(2); }
    std::uint8_t start_type() const { return r().u8(6) >> 6; }
    std::uint8_t num_sats_visible() const { return r().u8(6) & 0x3F; }
    std::uint8_t pos_status() const { return r().u8(7) >> 6; }
    std::uint8_t num_sats_tracked() const { return r().u8(7) & 0x3F; }
    bool alm_avail() const { return r().u8(8) & 0x80; }
    std::uint8_t num_sats() const { return r().u8(8) & 0x3F; }

    class sat_iter_t {
    public:
        explicit sat_iter_t(const chnlstatus1b_view_t& v) : m_v(v) {}
        void start() { m_off = 9; }
        void next()
        {
            if (is_valid())
                m_off += 4 + 6 * num_channels();
        }
        bool is_valid() const { return m_off != 0 && m_v.r().has(m_off, 4); }
        const unsigned char* base() const { return is_valid() ? m_v.bin_body() + m_off : nullptr; }
        chnlstatus1b_view_t msg() const { return m_v; }
        unsigned offset() const { return m_off; }
        std::uint8_t prn() const { return m_v.r().u8(m_off); }
        std::uint8_t num_channels() const { return m_v.r().u8(m_off + 1); }
        double elevation() const { return (m_v.r().u16(m_off + 2) & 0x7F) * F::constants::D2R; }
        double azimuth() const { return (m_v.r().u16(m_off + 2) >> 7) * F::constants::D2R; }

    private:
        const chnlstatus1b_view_t& m_v;
        unsigned m_off = 0;
    };

    class channel_iter_t {
    public:
        explicit channel_iter_t(const sat_iter_t& s) : m_s(s) {}
        void start() { m_index = 0; }
        void next()
        {
            if (is_valid())
                ++m_index;
        }
        bool is_valid() const
        {
            return m_s.is_valid() && m_index < m_s.num_channels() && m_s.msg().r().has(offset(), 6);
        }
        std::uint8_t code_type() const { return (m_s.msg().r().u8(offset() + 1) >> 2) & 0x1F; }
        double cn0() const { return m_s.msg().r().u8(offset() + 3) * CN0_SCALE; }
        unsigned offset() const { return m_s.offset() + 4 + 6 * m_index; }

    private:
        const sat_iter_t& m_s;
        unsigned m_index = 0;
    };

protected:
    le_reader_t r() const { return this->pr(); }
};

} // namespace rxp

#endif
