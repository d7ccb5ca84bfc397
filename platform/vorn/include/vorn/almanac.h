#ifndef VORN_ALMANAC_H
#define VORN_ALMANAC_H

// Almanac managers of the server: one per constellation. Drivers add the
// almanacs their receiver reports and call update, which appends one
// almanac message (category 2, type 18) holding every entry when anything
// changed (or when forced), for the application's forecasts and displays.

#include "vorn/msg.h"
#include "vorn/record_fields.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vorn {

// Constellation codes of the almanac messages.
enum alm_constellation_t : std::uint8_t {
    ALM_GPS = 0,
    ALM_GLONASS = 1,
    ALM_GALILEO = 2,
    ALM_BEIDOU = 3,
    ALM_SBAS = 4,
};

struct alm_data_gps_t {
    std::uint8_t id = 0;      // PRN 1..32
    std::uint8_t health = 0;  // 0 healthy
    std::uint16_t ref_week = 0;
    std::uint32_t toa = 0;  // time of almanac, seconds of week
    double m0 = 0.0, eccentricity = 0.0, i0 = 0.0, omega = 0.0, sqrt_a = 0.0, omega_dot = 0.0,
           omega0 = 0.0, af0 = 0.0, af1 = 0.0;
    unsigned key() const { return id; }
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v(s.id, s.health, s.ref_week, s.toa, s.m0, s.eccentricity, s.i0, s.omega, s.sqrt_a,
          s.omega_dot, s.omega0, s.af0, s.af1);
    }
};

struct alm_data_glonass_t {
    std::uint8_t slot = 0;
    bool healthy = false;
    std::uint16_t n4 = 0;
    std::uint16_t na = 0;
    double tau = 0.0, lambda = 0.0, i = 0.0, epsilon = 0.0, omega = 0.0, t_lambda = 0.0, T = 0.0,
           dot_delta_T = 0.0;
    unsigned key() const { return slot; }
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v(s.slot, s.healthy, s.n4, s.na, s.tau, s.lambda, s.i, s.epsilon, s.omega, s.t_lambda, s.T,
          s.dot_delta_T);
    }
};

// Galileo, BeiDou and SBAS: the satellite and its health.
struct alm_data_simple_t {
    std::uint16_t id = 0;
    bool healthy = false;
    unsigned key() const { return id; }
    template <class S, class V> static void fields(S& s, V& v) { v(s.id, s.healthy); }
};

// The almanac message of one constellation.
template <typename A>
class almanac_msg_t : public msg_t {
public:
    static constexpr std::uint32_t TYPE = 18;
    almanac_msg_t() : msg_t(CATEGORY_EVENT, TYPE) {}
    ~almanac_msg_t() override;
    void encodeContents(msg_encoder_t& enc) const override
    {
        field_encoder_t v(enc);
        v(constellation, entries);
    }
    void decodeContents(msg_decoder_t& dec) override
    {
        field_decoder_t v(dec);
        v(constellation, entries);
    }
    alm_constellation_t constellation = ALM_GPS;
    std::vector<A> entries;
};

template <typename A, alm_constellation_t C>
class alm_mgr_t {
public:
    using entry_t = A;
    static constexpr alm_constellation_t CONSTELLATION = C;

    // Stores or replaces the entry of the satellite.
    void add(const A& a);
    // Appends the almanac message when entries changed since the last
    // update, or always when forced.
    void update(msg_list_t& out, bool force);
    const std::map<unsigned, A>& entries() const { return entries_; }
    const A* find(unsigned key) const;
    void clear();

private:
    std::map<unsigned, A> entries_;
    bool changed_ = false;
};

class alm_mgr_gps_t : public alm_mgr_t<alm_data_gps_t, ALM_GPS> {
public:
    using alm_mgr_t::add;
    // Takes ownership of a (a null pointer is ignored).
    void add(alm_data_gps_t* a);
};
class alm_mgr_glonass_t : public alm_mgr_t<alm_data_glonass_t, ALM_GLONASS> {};
class alm_mgr_galileo_t : public alm_mgr_t<alm_data_simple_t, ALM_GALILEO> {};
class alm_mgr_beidou_t : public alm_mgr_t<alm_data_simple_t, ALM_BEIDOU> {};
class alm_mgr_sbas_t : public alm_mgr_t<alm_data_simple_t, ALM_SBAS> {};

extern template class almanac_msg_t<alm_data_gps_t>;
extern template class almanac_msg_t<alm_data_glonass_t>;
extern template class almanac_msg_t<alm_data_simple_t>;
extern template class alm_mgr_t<alm_data_gps_t, ALM_GPS>;
extern template class alm_mgr_t<alm_data_glonass_t, ALM_GLONASS>;
extern template class alm_mgr_t<alm_data_simple_t, ALM_GALILEO>;
extern template class alm_mgr_t<alm_data_simple_t, ALM_BEIDOU>;
extern template class alm_mgr_t<alm_data_simple_t, ALM_SBAS>;

} // namespace vorn

#endif
