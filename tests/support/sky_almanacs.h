#ifndef HOBRAK_TEST_SKY_ALMANACS_H
#define HOBRAK_TEST_SKY_ALMANACS_H

// The almanacs a receiver under open sky answers "[OUTPUT]ALM1B,ONCE"
// with, as ALM1B frames (misket_receiver.h's framing): a GPS almanac of 24
// healthy satellites, four in each of six orbit planes, with the leap
// seconds (18), and a GLONASS almanac of 24 healthy satellites, eight in
// each of three planes, dated the day of the receiver's clock. The orbits
// are those of the constellations in shape (semi-major axis, inclination,
// spacing), not of any real day.

#include "misket_receiver.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace hobrak_test {

namespace sky_almanacs {

inline void put_be24(std::string& p, std::size_t at, std::uint32_t v)
{
    p[at] = char((v >> 16) & 0xFF), p[at + 1] = char((v >> 8) & 0xFF), p[at + 2] = char(v & 0xFF);
}
inline void put_le32(std::string& p, std::size_t at, std::uint32_t v)
{
    for (unsigned i = 0; i < 4; ++i)
        p[at + i] = char((v >> (8 * i)) & 0xFF);
}
// A signed value in `bits` bits, two's complement.
inline std::uint32_t twos(long v, unsigned bits) { return static_cast<std::uint32_t>(v) & ((1u << bits) - 1); }

// GPS: 32 pages of words 3 to 10 (three bytes each) from payload byte 14,
// the week and time of week first, the UTC page at payload byte 806.
inline std::string gps(unsigned week, unsigned ms)
{
    std::string p(854, '\0');
    const unsigned toa = (ms / 1000) / 4096;  // in units of 4096 s
    p[0] = 0;                                  // GPS
    p[1] = char(week & 0xFF), p[2] = char(week >> 8);
    put_le32(p, 3, ms);
    p[7] = char(week & 0xFF), p[8] = char(week >> 8);  // almanac reference week
    put_le32(p, 9, toa * 4096);
    for (unsigned sv = 1; sv <= 24; ++sv) {
        const unsigned plane = (sv - 1) / 4, slot = (sv - 1) % 4;
        const std::size_t at = 1 + 13 + 24 * (sv - 1);
        p[at] = char(0x40 | sv);                      // word 3: data id, satellite
        p[at + 1] = char(0x51), p[at + 2] = char(0xEB);  // eccentricity 0.01
        p[at + 3] = char(toa);                        // word 4: time of the almanac
        put_be24(p, at + 3, (toa << 16) | twos(2909, 16));  // inclination 55 degrees
        put_be24(p, at + 6, twos(-80, 16) << 8);      // word 5: rate of right ascension, health 0
        put_be24(p, at + 9, 10554573);                // word 6: square root of a (5153.6)
        // words 7 to 9: right ascension by plane, perigee 0, mean anomaly by slot
        put_be24(p, at + 12, twos(static_cast<long>((plane / 3.0 - 1.0) * (1 << 23)), 24));
        put_be24(p, at + 18, twos(static_cast<long>((slot / 2.0 + plane / 12.0 - 1.0) * (1 << 23)), 24));
    }
    p[1 + 805 + 18] = 18;  // leap seconds
    return misket_receiver_t::bin("ALM1B", p, week, ms);
}

// GLONASS: the interval of four years (N4) and the day in it (Na) of the
// UTC date, then 24 slot records of six little-endian words.
inline std::string glonass(unsigned week, unsigned ms)
{
    std::string p(601, '\0');
    p[0] = 3;
    const std::time_t unix_time = static_cast<std::time_t>(315964800LL + 604800LL * week + ms / 1000 - 18);
    std::tm tm{};
    gmtime_r(&unix_time, &tm);
    const int year = tm.tm_year + 1900;
    const unsigned n4 = static_cast<unsigned>((year - 1996) / 4 + 1);
    const int first_year = 1996 + 4 * static_cast<int>(n4 - 1);
    unsigned na = static_cast<unsigned>(tm.tm_yday + 1);
    for (int y = first_year; y < year; ++y)
        na += (y % 4 == 0) ? 366 : 365;
    put_le32(p, 1 + 0, na << 17);
    put_le32(p, 1 + 4, n4 << 11);
    for (unsigned slot = 1; slot <= 24; ++slot) {
        const unsigned plane = (slot - 1) / 8, place = (slot - 1) % 8;
        const std::size_t rec = 1 + 24 + 24 * (slot - 1);
        // lambda of the plane in semicircles (2^-20), sign in bit 9
        const double lambda = plane * 2.0 / 3.0 - 1.0;
        const std::uint32_t mag = static_cast<std::uint32_t>((lambda < 0 ? -lambda : lambda) * (1 << 20));
        put_le32(p, rec + 0, (1u << 27) | (1u << 25) | (slot << 20) | ((lambda < 0 ? 1u : 0u) << 9) | (mag >> 11));
        put_le32(p, rec + 4, (mag & 0x7FFu) << 21);
        put_le32(p, rec + 8, 1049u << 8);  // eccentricity 0.001
        // the ascending node crossing, spread over the day within the plane (2^-5 s)
        const std::uint32_t t_lambda = static_cast<std::uint32_t>(place * 5400u * 32u);
        put_le32(p, rec + 12, t_lambda >> 9);
        put_le32(p, rec + 16, (t_lambda & 0x1FFu) << 23);
    }
    return misket_receiver_t::bin("ALM1B", p, week, ms);
}

} // namespace sky_almanacs

} // namespace hobrak_test

#endif
