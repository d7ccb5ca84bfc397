#ifndef RXP_VIEWS_MISC_H
#define RXP_VIEWS_MISC_H

// Binary views of correction-satellite status and lists, packed and echoed
// corrections, point-radius data and the loader replies.

#include <cstdint>
#include <cstring>
#include <string>

#include "rxp/bin.h"

namespace rxp {

// Walks records of a fixed size after a one-byte count at payload offset 0.
template <class View, unsigned RecordSize>
class record_iter_t {
public:
    explicit record_iter_t(const View& v) : m_v(v) {}
    void start()
    {
        m_index = 0;
        check();
    }
    void next()
    {
        if (!m_valid)
            return;
        ++m_index;
        check();
    }
    bool is_valid() const { return m_valid; }
    unsigned index() const { return m_index; }

protected:
    le_reader_t rec() const { return m_v.records().sub(1 + RecordSize * m_index); }

private:
    void check()
    {
        m_valid = m_index < m_v.num_sats() && m_v.records().has(1 + RecordSize * m_index, RecordSize);
    }
    const View& m_v;
    std::uint8_t m_index = 0;
    bool m_valid = false;
};

template <class F>
class sfstatus1b_view_t : public basic_bin_msg_t<F> {
public:
    static constexpr double SIGNAL_STRENGTH_SCALE = 0.25;
    static constexpr unsigned record_size = 35;
    sfstatus1b_view_t() = default;
    explicit sfstatus1b_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}
    bool is_valid() const { return this->bin_len() > 1; }
    std::uint8_t num_sats() const { return this->pr().u8(0); }
    bool extern_hub_id_valid() const { return this->bin_len() >= record_size * num_sats() + 2u; }
    std::uint8_t extern_hub_id() const { return this->pr().u8(1 + record_size * num_sats()); }
    le_reader_t records() const { return this->pr(); }

    class sat_iter_t : public record_iter_t<sfstatus1b_view_t, record_size> {
    public:
        using record_iter_t<sfstatus1b_view_t, record_size>::record_iter_t;
        std::uint8_t beam() const { return this->rec().u8(4); }
        std::uint8_t tracking_status() const { return this->rec().u8(5); }
        double signal_strength() const { return this->rec().f32(6) * SIGNAL_STRENGTH_SCALE; }
        float agc_voltage() const { return this->rec().f32(10); }
        float good_percent() const { return this->rec().f32(14); }
        float idle_percent() const { return this->rec().f32(18); }
        std::uint32_t resync_count() const { return this->rec().u32(22); }
        float frequency_offset() const { return this->rec().f32(26); }
        std::uint8_t sf_enabled() const { return this->rec().u8(30) & 0x01; }
    };
};

template <class F>
class sf_sat_list_1b_view_t : public basic_bin_msg_t<F> {
public:
    static constexpr unsigned record_size = 12;
    sf_sat_list_1b_view_t() = default;
    explicit sf_sat_list_1b_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}
    bool is_valid() const { return this->bin_len() > 0; }
    std::uint8_t num_sats() const { return this->pr().u8(0); }
    le_reader_t records() const { return this->pr(); }

    class sat_iter_t : public record_iter_t<sf_sat_list_1b_view_t, record_size> {
    public:
        using record_iter_t<sf_sat_list_1b_view_t, record_size>::record_iter_t;
        std::uint16_t sat_id() const { return this->rec().u16(0); }
        double longitude() const { return this->rec().f64(2); }
        std::uint8_t look_angle() const { return this->rec().u8(10); }
        std::uint8_t mode() const { return this->rec().u8(11); }
        bool net1() const { return mode() & 0x01; }
        bool net2() const { return mode() & 0x02; }
        bool unhealthy() const { return mode() & 0x04; }
        bool alternate() const { return mode() & 0x10; }
        bool user_defined() const { return mode() & 0x20; }
    };
};

template <class F>
class packb_view_t : public basic_bin_msg_t<F> {
public:
    packb_view_t() = default;
    explicit packb_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}
    bool is_valid() const { return this->bin_len() > 1; }
    std::uint8_t corr_type() const { return this->pr().u8(0); }
    std::uint8_t port() const { return this->pr().u8(1); }
    const unsigned char* payload() const { return is_valid() ? this->bin_body() + 2 : nullptr; }
    unsigned payload_len() const { return is_valid() ? this->bin_len() - 2 : 0; }
};

template <class F>
class echo_dgps_b_view_t : public basic_bin_msg_t<F> {
public:
    echo_dgps_b_view_t() = default;
    explicit echo_dgps_b_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}
    bool is_valid() const { return this->bin_len() > 0; }
    std::uint8_t corr_type() const { return this->pr().u8(0); }
    const unsigned char* corr_body() const { return is_valid() ? this->bin_body() + 1 : nullptr; }
    unsigned corr_body_len() const { return is_valid() ? this->bin_len() - 1 : 0; }
};

template <class F>
class point_radius_data_b_view_t : public basic_bin_msg_t<F> {
public:
    point_radius_data_b_view_t() = default;
    explicit point_radius_data_b_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}
    std::uint8_t num_blocks() const { return this->pr().u8(0); }
    std::uint8_t reserved1() const { return this->pr().u8(1); }

    class block_t {
    public:
        block_t(const point_radius_data_b_view_t& v, std::uint8_t index) : m_r(v.pr().sub(2 + 6u * index)) {}
        bool is_valid() const { return m_r.has(0, 6); }
        std::uint16_t radius_word() const { return m_r.u16(0); }
        std::uint16_t lat_word() const { return m_r.u16(2); }
        std::uint16_t lon_word() const { return m_r.u16(4); }
        unsigned radius() const { return radius_word() & 0x3FFF; }
        double lat_rad() const
        {
            return ((radius_word() & 0x4000) ? -1.0 : 1.0) * lat_word() / 360.0 * F::constants::D2R;
        }
        double lon_rad() const
        {
            return ((radius_word() & 0x8000) ? -1.0 : 1.0) * lon_word() / 360.0 * F::constants::D2R;
        }

    private:
        le_reader_t m_r;
    };
};

// Loader replies: their fields count from the body start, not the payload.
template <class F, unsigned CountWidth>
class load_reply_view_t : public basic_bin_msg_t<F> {
public:
    static constexpr unsigned address_offset = CountWidth == 2 ? 6 : 8;
    static constexpr unsigned data_offset = address_offset + 4;
    load_reply_view_t() = default;
    explicit load_reply_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}
    bool is_valid() const { return this->header_len() >= data_offset && this->body_len() >= this->header_len(); }
    std::uint8_t type() const { return b().u8(2); }
    std::uint8_t pass() const { return b().u8(3); }
    std::uint32_t count() const { return CountWidth == 2 ? b().u16(4) : b().u32(4); }
    std::uint32_t address() const { return b().u32(address_offset); }
    const unsigned char* payload() const { return is_valid() ? this->body() + data_offset : nullptr; }
    unsigned payload_len() const { return is_valid() ? this->header_len() - data_offset : 0; }

protected:
    le_reader_t b() const { return this->body_reader(); }
};

template <class F, unsigned CountWidth>
class web_load_b_view_t : public load_reply_view_t<F, CountWidth> {
public:
    using load_reply_view_t<F, CountWidth>::load_reply_view_t;
    // The payload's text up to its first NUL; empty without one.
    std::string error_msg() const
    {
        const unsigned n = this->payload_len();
        const unsigned char* p = this->payload();
        const void* nul = p ? std::memchr(p, 0, n) : nullptr;
        if (!nul)
            return std::string();
        return std::string(reinterpret_cast<const char*>(p), static_cast<const unsigned char*>(nul) - p);
    }
};

} // namespace rxp

#endif
