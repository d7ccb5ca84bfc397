/*
 * Decodes satellite orbit data straight out of message payloads, scaling each value when its
 * getter is called. A caller reads the constellation first, builds the nested view that matches
 * it, checks that view's is_valid(), and only then reads fields or starts a walk. Walks run as
 * begin(), is_valid(), next(); the GPS, GLONASS and SBAS ones keep a reference to the nested view
 * they were built from, so it must outlive them. GPS fields go through sf_t, which addresses
 * broadcast words by number, while GLONASS fields are cut out of 32-bit words with bits() and
 * sign_mag().
 */
#ifndef RXP_VIEWS_ALM_H
#define RXP_VIEWS_ALM_H

// Binary views of almanac and ephemeris messages. Payload byte 0 is the
// constellation; each constellation's nested view reads from payload offset 1.
// Broadcast navigation words keep their broadcast (most significant first)
// byte order.

#include <cstdint>

#include "rxp/bin.h"

namespace rxp {

// These are the raw codes of payload byte 0, so renumbering one changes how messages are decoded.
// The fixed 8-bit base type lets any received byte be cast to constel_t, including codes above 4
// that have no name here.
enum constel_t : std::uint8_t { constel_gps = 0, constel_galileo = 1, constel_sbas = 2, constel_glonass = 3, constel_beidou = 4 };

// Words 3 to 10 of a navigation subframe: 24 bits each, three bytes, parity removed.
struct sf_t {
    le_reader_t page;
    // Word 3 maps to offset 0 and word 10 to offset 21. The subtraction is unsigned, so a number
    // below 3 wraps to a huge offset; word() tests the range first, while the other accessors
    // expect 3 to 10 from their caller.
    static unsigned word_offset(unsigned n) { return 3 * (n - 3); }
    const unsigned char* word(unsigned n) const
    {
        // Null stands for a word number out of range or a page too short to hold the three bytes.
        return (n >= 3 && n <= 10 && page.has(word_offset(n), 3)) ? page.p + word_offset(n) : nullptr;
    }
    // Byte b counts from 0, the most significant, to 2, the least significant.
    std::uint8_t byte(unsigned w, unsigned b) const { return page.u8(word_offset(w) + b); }
    std::uint32_t bits24(unsigned w) const { return page.be24(word_offset(w)); }
    // The result is unsigned; getters of two's complement fields cast it to int16_t before
    // scaling.
    std::uint16_t u16(unsigned w) const { return static_cast<std::uint16_t>((byte(w, 0) << 8) | byte(w, 1)); }
    std::uint16_t u16_low(unsigned w) const { return static_cast<std::uint16_t>((byte(w, 1) << 8) | byte(w, 2)); }
    // High 8 bits in byte 2 of word w, low 24 bits in word w + 1.
    std::uint32_t u32_split(unsigned w) const { return (std::uint32_t(byte(w, 2)) << 24) | bits24(w + 1); }
};

// Both bit numbers are inclusive, with lo <= hi <= 31: bits(w, 11, 15) shifts by 11 and masks with
// 0x1F. A full 32-bit field gets its own mask because shifting 1u by 32 is undefined.
inline std::uint32_t bits(std::uint32_t w, unsigned lo, unsigned hi)
{
    const unsigned n = hi - lo + 1;
    return (w >> lo) & (n >= 32 ? 0xFFFFFFFFu : ((1u << n) - 1));
}
// For fields that hold a separate sign bit instead of two's complement. The magnitude becomes a
// double before it is negated, since negating an unsigned 5 would give 4294967291.
inline double sign_mag(std::uint32_t mag, bool negative) { return negative ? -double(mag) : double(mag); }

// The layout depends on payload byte 0, but the nested views test only the length, so the caller
// must pick the one that get_constellation() names. F supplies the scale factors through
// F::constants.
template <class F>
class alm1b_view_t : public basic_bin_msg_t<F> {
    using K = typename F::constants;

public:
    alm1b_view_t() = default;
    explicit alm1b_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}

    bool get_constellation(constel_t& c) const
    {
        // An empty payload leaves c unchanged. Otherwise the byte is cast without a range test, so
        // callers must cope with unnamed values.
        if (this->bin_len() == 0)
            return false;
        c = static_cast<constel_t>(this->pr().u8(0));
        return true;
    }
    // Offsets in the nested views are therefore one less than payload offsets.
    le_reader_t buffer() const { return this->pr().sub(1); }

    class gps_alm_t {
    public:
        // The GPS almanac sends inclination as a difference from 0.3 semicircles (54 degrees);
        // i0() adds this reference back.
        static constexpr double RADIAN_DOT3 = 0.3 * K::PI;
        static constexpr unsigned pages = 32;
        // Equals 13 + 24 * 33, a page beyond the 32 that alm_t walks.
        static constexpr unsigned iono_utc_offset = 805;

        // At least 854 bytes are needed: the constellation byte, a 13-byte header and 35 pages of
        // 24 bytes.
        explicit gps_alm_t(const alm1b_view_t& m) : m_ok(m.bin_len() > 853), m_buf(m.buffer()) {}
        bool is_valid() const { return m_ok; }
        std::uint16_t gps_week() const { return m_buf.u16(0); }
        double gps_week_sec() const { return m_buf.u32(2) / 1000.0; }
        std::uint16_t alm_ref_week() const { return m_buf.u16(6); }
        std::uint32_t alm_ref_week_sec() const { return m_buf.u32(8); }
        std::uint8_t source_prn() const { return m_buf.u8(12); }
        le_reader_t buf() const { return m_buf; }

        // The index is only the page position; the satellite number comes from the page itself
        // through get_sat_id().
        class alm_t {
        public:
            explicit alm_t(const gps_alm_t& g) : m_g(g) {}
            void begin() { m_index = 0; }
            void next()
            {
                // Stopping at the page count keeps the walk ended however often next() is called.
                if (m_index < pages)
                    ++m_index;
            }
            bool is_valid() const { return m_g.is_valid() && m_index < pages; }
            unsigned index() const { return m_index; }
            // Page 2 starts at 13 + 48 = 61, just after pages 0 and 1.
            sf_t sf() const { return sf_t{m_g.buf().sub(13 + 24 * m_index)}; }
            // The mask drops the top two bits, which hold the data ID in a GPS almanac page.
            std::uint8_t get_sat_id() const { return sf().byte(3, 0) & 0x3F; }
            double eccentricity() const { return sf().u16_low(3) * K::POW2N21; }
            double gps_week_sec() const { return sf().byte(4, 0) * 4096.0; }
            double i0() const { return static_cast<std::int16_t>(sf().u16_low(4)) * K::PI2N19 + RADIAN_DOT3; }
            double omega_dot() const { return static_cast<std::int16_t>(sf().u16(5)) * K::PI2N38; }
            std::uint8_t health() const { return sf().byte(5, 2); }
            double sqrt_a() const { return sf().bits24(6) * K::POW2N11; }
            double omega0() const { return sign_extend(sf().bits24(7), 24) * K::PI2N23; }
            double arg_perigee() const { return sign_extend(sf().bits24(8), 24) * K::PI2N23; }
            double mean_anomaly() const { return sign_extend(sf().bits24(9), 24) * K::PI2N23; }
            double af0() const
            {
                // The 11-bit value is split: the signed high byte is multiplied by 8 to make room
                // for three low bits taken from byte 2. With 0xFF and low bits 7 this gives -8 + 7
                // = -1.
                const std::int32_t v = static_cast<std::int8_t>(sf().byte(10, 0)) * 8 + ((sf().byte(10, 2) >> 2) & 0x07);
                return v * K::POW2N20;
            }
            // The 11-bit value sits at the top of the 16 bits, so the cast must precede the shift
            // for the sign to survive: 0xFFE0 is -32, and shifting by 5 gives -1.
            double af1() const { return (static_cast<std::int16_t>(sf().u16_low(10)) >> 5) * K::POW2N38; }

        private:
            const gps_alm_t& m_g;
            unsigned m_index = 0;
        };

        class iono_utc_t {
        public:
            // Keeps its own reader rather than a reference to g, and has no validity test, so
            // check g.is_valid() before using the getters.
            explicit iono_utc_t(const gps_alm_t& g) : m_sf{g.buf().sub(iono_utc_offset)} {}
            std::uint8_t leap_seconds() const { return m_sf.byte(9, 0); }
            std::uint8_t future_ls_gps_week() const { return m_sf.byte(9, 1); }
            std::uint8_t future_ls_weekday() const { return m_sf.byte(9, 2); }
            std::uint8_t future_leap_seconds() const { return m_sf.byte(10, 0); }

        private:
            sf_t m_sf;
        };

    private:
        bool m_ok;
        le_reader_t m_buf;
    };

    class glonass_alm_t {
    public:
        static constexpr double GLONASS_MEAN_INCLINATION = 63.0 * K::D2R;
        static constexpr double GLONASS_MEAN_DRACONIAN = 43200.0;
        static constexpr unsigned slots = 24;

        // At least 601 bytes are needed: the constellation byte, a 24-byte header and 24 records
        // of 24 bytes.
        explicit glonass_alm_t(const alm1b_view_t& m) : m_ok(m.bin_len() > 600), m_buf(m.buffer()) {}
        bool is_valid() const { return m_ok; }
        unsigned N4() const { return bits(m_buf.u32(4), 11, 15); }
        unsigned Na() const { return bits(m_buf.u32(0), 17, 27); }
        le_reader_t buf() const { return m_buf; }

        class alm_t {
        public:
            explicit alm_t(const glonass_alm_t& g) : m_g(g) {}
            // Getters read the words cached by load(), so begin() must come first; until then the
            // index equals slots and is_valid() is false.
            void begin() { load(0); }
            void next()
            {
                if (m_index < slots)
                    load(m_index + 1);
            }
            bool is_valid() const { return m_g.is_valid() && m_index < slots; }
            unsigned sat_id() const { return m_index + 1; }
            bool C() const { return bits(w[0], 27, 27); }
            unsigned M() const { return bits(w[0], 25, 26); }
            unsigned n() const { return bits(w[0], 20, 24); }
            double tau() const { return sign_mag(bits(w[0], 10, 18), bits(w[0], 19, 19)) * (1.0 / 262144.0); }
            double lambda() const
            {
                // The 20-bit magnitude spans two words: nine high bits in w[0], moved up by 2048,
                // and eleven low bits in w[1]. A high part of 1 and a low part of 5 make 2053.
                return sign_mag(bits(w[0], 0, 8) * 2048u + bits(w[1], 21, 31), bits(w[0], 9, 9)) * K::PI2N20;
            }
            double delta_i() const { return sign_mag(bits(w[1], 3, 19), bits(w[1], 20, 20)) * K::PI2N20; }
            double i() const { return delta_i() + GLONASS_MEAN_INCLINATION; }
            double epsilon() const { return (bits(w[1], 0, 2) * 4096u + bits(w[2], 8, 19)) * K::POW2N20; }
            double omega() const { return sign_mag(bits(w[3], 12, 26), bits(w[3], 27, 27)) * K::PI2N15; }
            // Twelve high bits and nine low bits from the next word form an unsigned 21-bit count.
            double t_lambda() const { return (bits(w[3], 0, 11) * 512u + bits(w[4], 23, 31)) * K::POW2N5; }
            double delta_T() const { return sign_mag(bits(w[4], 1, 21), bits(w[4], 22, 22)) * K::POW2N9; }
            double T() const { return delta_T() + GLONASS_MEAN_DRACONIAN; }
            // The field crosses a word boundary: its sign is the lowest bit of w[4] and its
            // magnitude lies in w[5].
            double dot_delta_T() const { return sign_mag(bits(w[5], 14, 19), bits(w[4], 0, 0)) * K::POW2N14; }
            unsigned H() const { return bits(w[5], 9, 13); }
            bool ln() const { return bits(w[5], 8, 8); }
            bool healthy() const { return C() && !ln(); }

        private:
            void load(unsigned index)
            {
                m_index = index;
                const le_reader_t rec = m_g.buf().sub(24 + 24 * index);
                for (unsigned k = 0; k < 6; ++k)
                    w[k] = rec.u32(4 * k);
            }
            const glonass_alm_t& m_g;
            unsigned m_index = slots;
            std::uint32_t w[6] = {};
        };

    private:
        bool m_ok;
        le_reader_t m_buf;
    };

    class sbas_alm_t {
    public:
        static constexpr unsigned record_size = 22;
        explicit sbas_alm_t(const alm1b_view_t& m) : m_ok(m.bin_len() > 1), m_buf(m.buffer()) {}
        bool is_valid() const { return m_ok; }
        const unsigned char* buf() const { return m_buf.p; }
        unsigned len() const { return m_buf.n; }
        std::uint8_t num_alms() const { return m_buf.u8(0); }
        le_reader_t reader() const { return m_buf; }

        class alm_t {
        public:
            explicit alm_t(const sbas_alm_t& s) : m_s(s) {}
            void begin() { m_index = 0; }
            void next()
            {
                // Index and count are both 8 bits wide, so stopping at the count also keeps the
                // index from wrapping from 255 to 0.
                if (m_index < m_s.num_alms())
                    ++m_index;
            }
            bool is_valid() const
            {
                // The count byte is not enough, because a message may announce more records than
                // it holds; the walk ends at the first record that does not fit whole.
                return m_s.is_valid() && m_index < m_s.num_alms() && m_s.reader().has(offset(), record_size);
            }
            std::uint8_t sat_id() const { return m_s.reader().u8(offset()); }
            // The two kept bits stay in place, so the result is 0, 2, 4 or 6.
            std::uint8_t health() const { return m_s.reader().u8(offset() + 1) & 0x06; }

        private:
            // Records follow the count byte, so index 2 starts at 1 + 44 = 45.
            unsigned offset() const { return 1 + record_size * m_index; }
            const sbas_alm_t& m_s;
            std::uint8_t m_index = 0;
        };

    private:
        bool m_ok;
        le_reader_t m_buf;
    };

    // Galileo and BeiDou almanacs are not decoded: their walks report no
    // satellite and end at once, so a caller's loop always finishes.
    class undecoded_alm_t {
    public:
        explicit undecoded_alm_t(const alm1b_view_t& m) : m_ok(m.bin_len() > 600), m_buf(m.buffer()) {}
        bool is_valid() const { return m_ok; }
        const unsigned char* buf() const { return m_buf.p; }

        class alm_t {
        public:
            explicit alm_t(const undecoded_alm_t&) {}
            // 24 is one past the last index is_valid() accepts.
            void begin() { m_index = 24; }
            void next()
            {
                if (m_index < 24)
                    ++m_index;
            }
            bool is_valid() const { return m_index <= 23; }
            unsigned sat_id() const { return m_index + 1; }
            bool healthy() const { return true; }

        private:
            unsigned m_index = 24;
        };

    private:
        bool m_ok;
        le_reader_t m_buf;
    };
    using galileo_alm_t = undecoded_alm_t;
    using beidou_alm_t = undecoded_alm_t;
};

template <class F>
class ephem1b_view_t : public basic_bin_msg_t<F> {
    using K = typename F::constants;

public:
    ephem1b_view_t() = default;
    explicit ephem1b_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}

    bool get_constellation(constel_t& c) const
    {
        if (this->bin_len() == 0)
            return false;
        c = static_cast<constel_t>(this->pr().u8(0));
        return true;
    }

    // Threshold is the longest payload still rejected, counting the constellation byte, so
    // ephem_t<49> needs at least 50 bytes.
    template <unsigned Threshold>
    class ephem_t {
    public:
        explicit ephem_t(const ephem1b_view_t& m) : m_ok(m.bin_len() > Threshold), m_buf(m.pr().sub(1)) {}
        bool is_valid() const { return m_ok; }
        const unsigned char* buf() const { return m_buf.p; }
        unsigned len() const { return m_buf.n; }
        std::uint8_t prn() const { return m_buf.u8(0); }

    protected:
        bool m_ok;
        le_reader_t m_buf;
    };

    // The 74 bytes required are the constellation, the satellite number and three subframes of 24
    // bytes.
    class gps_ephem_t : public ephem_t<73> {
    public:
        explicit gps_ephem_t(const ephem1b_view_t& m) : ephem_t<73>(m) {}
        // k counts from 0 here, while word() and sub() count subframes from 1: subframe(1) returns
        // subframe 2, at offset 25.
        const unsigned char* subframe(unsigned k) const
        {
            return (k <= 2 && this->m_buf.has(1 + 24 * k, 24)) ? this->m_buf.p + 1 + 24 * k : nullptr;
        }
        const unsigned char* word(unsigned sf, unsigned w) const
        {
            if (sf < 1 || sf > 3)
                return nullptr;
            return sub(sf).word(w);
        }
        unsigned sub1_l2_codes() const { return (sub(1).byte(3, 1) >> 4) & 0x03; }
        bool sub1_p_on_l2() const { return sub1_l2_codes() & 0x01; }
        bool sub1_ca_on_l2() const { return sub1_l2_codes() & 0x02; }
        unsigned sub1_ura_index() const { return sub(1).byte(3, 1) & 0x0F; }
        double sub1_ura() const
        {
            // The 4-bit index cannot leave the table. GPS uses index 15 for no accuracy
            // prediction, so 0.0 is a marker and not a perfect range.
            static const double ura[16] = {2.0,   2.8,   4.0,   5.7,    8.0,    11.3,   16.0,   32.0,
                                           64.0,  128.0, 256.0, 512.0,  1024.0, 2048.0, 4096.0, 0.0};
            return ura[sub1_ura_index()];
        }
        unsigned sub1_sv_health() const { return sub(1).byte(3, 2) >> 2; }
        // The two high bits and the low byte lie in different words: 2 and 0x15 give 2 * 256 + 21
        // = 533. sub1_iode() returns that same low byte.
        unsigned sub1_iodc() const { return (sub(1).byte(3, 2) & 0x03) * 256u + sub(1).byte(8, 0); }
        bool sub1_l2_pdata_flag() const { return sub(1).byte(4, 0) & 0x80; }
        double sub1_tgd() const { return static_cast<std::int8_t>(sub(1).byte(7, 2)) * K::POW2N31; }
        unsigned sub1_iode() const { return sub(1).byte(8, 0); }
        double sub1_toc() const { return sub(1).u16_low(8) * 16.0; }
        double sub1_af2() const { return static_cast<std::int8_t>(sub(1).byte(9, 0)) * K::POW2N55; }
        double sub1_af1() const { return static_cast<std::int16_t>(sub(1).u16_low(9)) * K::POW2N43; }
        double sub1_af0() const { return sign_extend(sub(1).bits24(10) >> 2, 22) * K::POW2N31; }
        // GPS sends this issue number in subframes 2 and 3 and as the low byte of the clock issue.
        // The getters do not compare the three, so a caller must do so before combining subframes.
        unsigned sub2_iode() const { return sub(2).byte(3, 0); }
        double sub2_crs() const { return static_cast<std::int16_t>(sub(2).u16_low(3)) * K::POW2N5; }
        double sub2_delta_n() const { return static_cast<std::int16_t>(sub(2).u16(4)) * K::PI2N43; }
        // Signed 32-bit fields are cast to int32_t before scaling; sub2_e() and sub2_sqroot_a()
        // omit the cast because those fields are unsigned.
        double sub2_m0() const { return static_cast<std::int32_t>(sub(2).u32_split(4)) * K::PI2N31; }
        double sub2_cuc() const { return static_cast<std::int16_t>(sub(2).u16(6)) * K::POW2N29; }
        double sub2_e() const { return sub(2).u32_split(6) * K::POW2N33; }
        double sub2_cus() const { return static_cast<std::int16_t>(sub(2).u16(8)) * K::POW2N29; }
        double sub2_sqroot_a() const { return sub(2).u32_split(8) * K::POW2N19; }
        double sub2_toe() const { return sub(2).u16(10) * 16.0; }
        bool sub2_fit_interval_flag() const { return sub(2).byte(10, 2) & 0x80; }
        double sub3_cic() const { return static_cast<std::int16_t>(sub(3).u16(3)) * K::POW2N29; }
        double sub3_omega0() const { return static_cast<std::int32_t>(sub(3).u32_split(3)) * K::PI2N31; }
        double sub3_cis() const { return static_cast<std::int16_t>(sub(3).u16(5)) * K::POW2N29; }
        double sub3_i0() const { return static_cast<std::int32_t>(sub(3).u32_split(5)) * K::PI2N31; }
        double sub3_crc() const { return static_cast<std::int16_t>(sub(3).u16(7)) * K::POW2N5; }
        double sub3_omega() const { return static_cast<std::int32_t>(sub(3).u32_split(7)) * K::PI2N31; }
        double sub3_omega_dot() const { return sign_extend(sub(3).bits24(9), 24) * K::PI2N43; }
        unsigned sub3_iode() const { return sub(3).byte(10, 0); }
        double sub3_i_dot() const
        {
            // Eight bits and then six form a 14-bit signed value: 0xFF and 0xFC give 16383, which
            // sign-extends to -1.
            return sign_extend((std::uint32_t(sub(3).byte(10, 1)) << 6) | (sub(3).byte(10, 2) >> 2), 14) * K::PI2N43;
        }

    private:
        sf_t sub(unsigned sf) const { return sf_t{this->m_buf.sub(1 + 24 * (sf - 1))}; }
    };

    using glonass_ephem_t = ephem_t<49>;
    using galileo_ephem_t = ephem_t<33>;
    using beidou_ephem_t = ephem_t<33>;
    using sbas_ephem_t = ephem_t<33>;
};

template <class F>
class starfire_alm1b_view_t : public basic_bin_msg_t<F> {
public:
    starfire_alm1b_view_t() = default;
    explicit starfire_alm1b_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}
    bool is_valid() const { return this->bin_len() > 0; }
    std::uint8_t set_number() const { return this->pr().u8(0); }
};

template <class F>
class new_sf_alm_ready_view_t : public basic_bin_msg_t<F> {
public:
    new_sf_alm_ready_view_t() = default;
    explicit new_sf_alm_ready_view_t(const basic_msg_t<F>& m) : basic_bin_msg_t<F>(m) {}
    bool is_valid() const { return this->bin_len() > 0; }
    bool new_almanac_received() const { return this->pr().u8(0) != 0; }
    std::uint8_t new_almanac_set_number() const { return this->pr().u8(1); }
    std::uint8_t new_almanac_number_of_entries() const { return this->pr().u8(2); }
    std::uint8_t current_almanac_set_number() const { return this->pr().u8(3); }
    std::uint8_t current_almanac_number_of_entries() const { return this->pr().u8(4); }
    bool get_new_alm_ready(bool& v) const
    {
        // v is written even when the result is false, so test the result first.
        v = new_almanac_received();
        return is_valid();
    }
};

} // namespace rxp

#endif
