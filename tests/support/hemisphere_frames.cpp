/*
 * Builds the text sentences and binary blocks a receiver sends, mostly from an epoch_t.
 * ascii_output() and binary_output() pick a builder by message id. The text builders format a body
 * and have sentence() frame it, while the binary ones fill a zeroed body at fixed offsets with
 * put() and have block() frame it. Figures that epoch_t does not carry are constants, and nothing
 * is kept between calls.
 */
#include "hemisphere_frames.h"

#include "hemisphere_fixtures.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace hobrak_test {
namespace hemisphere_frames {

namespace frame_build_detail {

using hemisphere_test::bytes;

// Declared apart from its definition because GCC takes the attribute only on a declaration; it has
// the compiler check the arguments against the format.
std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string printed(const char* format, ...)
{
    // A longer text is cut at 255 characters, not written past the buffer.
    char buf[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

// UTC calendar time of an epoch.
struct utc_t {
    std::tm tm{};
    // tm_sec plus the part of the second that std::tm cannot hold.
    double seconds = 0;  // with the fraction
};

// Week 2300, second 345600 gives Unix time 1707350382, which is 2024-02-07 23:59:42 UTC.
utc_t utc_of(const epoch_t& e)
{
    // GPS time starts at 1980-01-06, Unix second 315964800, and runs 18 leap seconds ahead of UTC.
    const double unix_s = 315964800.0 + e.week * 604800.0 + e.tow - 18.0;
    const std::time_t whole = static_cast<std::time_t>(std::floor(unix_s));
    utc_t u;
    gmtime_r(&whole, &u.tm);
    u.seconds = u.tm.tm_sec + (unix_s - static_cast<double>(whole));
    return u;
}

// The width of 5 keeps the leading zero of the seconds; the default epoch prints as 235942.00.
std::string hhmmss(const epoch_t& e)
{
    const utc_t u = utc_of(e);
    return printed("%02d%02d%05.2f", u.tm.tm_hour, u.tm.tm_min, u.seconds);
}

// ddmm.mmmmm,N / dddmm.mmmmm,E
std::string angle(double degrees, bool latitude)
{
    const char hemisphere = latitude ? (degrees < 0 ? 'S' : 'N') : (degrees < 0 ? 'W' : 'E');
    // The sign lives on in the letter only: longitude -0.125 becomes "00007.50000,W" and latitude
    // 51.5 "5130.00000,N".
    const double a = std::fabs(degrees);
    const int whole = static_cast<int>(a);
    return printed(latitude ? "%02d%08.5f,%c" : "%03d%08.5f,%c", whole, (a - whole) * 60.0, hemisphere);
}

// The caller must keep at + size within the body; nothing is checked here.
void put(bytes& body, std::size_t at, const void* value, std::size_t size)
{
    // the blocks are little-endian, as the hosts the tests run on
    std::memcpy(body.data() + at, value, size);
}
// Callers name T, since it fixes how many bytes are written: a plain literal 2 would be deduced as
// int and take four.
template <typename T> void put(bytes& body, std::size_t at, T value) { put(body, at, &value, sizeof value); }

std::string block(std::uint16_t id, const bytes& body, bool bad_checksum)
{
    bytes b = hemisphere_test::binBlock(id, body);
    // Skips the 8-byte header and the body to reach the checksum. The length stays right, and the
    // cast lets 255 wrap to 0.
    if (bad_checksum)
        b[body.size() + 8] = static_cast<std::uint8_t>(b[body.size() + 8] + 1);
    return std::string(b.begin(), b.end());
}

// The satellites in view: PRN, elevation and azimuth in degrees, strength.
struct sat_t {
    unsigned prn, elevation, azimuth, snr;
};
// Shared by gsv() and bin209(). gsa() spells out the same nine PRNs as fixed text, so a change
// here has to be made there too.
const sat_t sky[] = {{2, 65, 40, 47}, {5, 40, 120, 44}, {12, 30, 200, 42}, {15, 55, 300, 46}, {18, 20, 80, 38},
                     {21, 12, 250, 35}, {24, 70, 160, 48}, {29, 35, 20, 43}, {31, 8, 330, 31}};

} // namespace frame_build_detail

using namespace frame_build_detail;

std::string reply(const std::string& body) { return hemisphere_test::sentence("$>" + body); }
std::string sentence(const std::string& body) { return hemisphere_test::sentence("$" + body); }

// Qualities not listed, such as 0 and 1, give "NO".
const char* rtk_mode(unsigned quality)
{
    switch (quality) {
    case 4: return "FIX";
    case 5: return "FLT";
    case 2: return "DIF";
    default: return "NO";
    }
}

std::string gga(const epoch_t& e, const std::string& talker)
{
    return sentence(talker + printed("GGA,%s,%s,%s,%u,%02u,0.9,%.3f,M,46.9,M,%.1f,0100", hhmmss(e).c_str(),
                                     angle(e.latitude, true).c_str(), angle(e.longitude, false).c_str(), e.quality,
                                     e.satellites, e.height, e.correction_age));
}

std::string gsa(const epoch_t&, const std::string& talker)
{
    // Nine PRNs and three empty places fill the sentence's twelve satellite fields; the epoch has
    // no effect.
    return sentence(talker + "GSA,A,3,02,05,12,15,18,21,24,29,31,,,,1.6,0.9,1.3");
}

std::string gst(const epoch_t& e)
{
    return sentence("GPGST," + hhmmss(e) + ",1.2,0.8,0.5,45.0,0.7,0.6,1.4");
}

std::string gsv(const epoch_t&, const std::string& talker)
{
    const unsigned count = sizeof sky / sizeof sky[0];
    // Four satellites fit a sentence, rounded up: 9 satellites need (9 + 3) / 4 = 3.
    const unsigned sentences = (count + 3) / 4;
    // the other constellations' numbers lie in their own ranges
    const unsigned offset = talker == "GL" ? 63 : talker == "GA" ? 300 : talker == "GB" ? 400 : 0;
    std::string out;
    for (unsigned s = 0; s < sentences; ++s) {
        std::string body = printed("%sGSV,%u,%u,%02u", talker.c_str(), sentences, s + 1, count);
        // The last sentence may be short: with nine satellites the third holds only index 8. For
        // "GL" satellite 2 is sent as 65.
        for (unsigned i = 4 * s; i < count && i < 4 * s + 4; ++i)
            body += printed(",%02u,%02u,%03u,%02u", sky[i].prn + offset, sky[i].elevation, sky[i].azimuth, sky[i].snr);
        out += sentence(body);
    }
    return out;
}

std::string vtg(const epoch_t&) { return sentence("GPVTG,45.0,T,46.2,M,0.5,N,0.9,K,D"); }

std::string zda(const epoch_t& e)
{
    // The date is the UTC one, so it can lie a day before the GPS day, as it does for the default
    // epoch.
    const utc_t u = utc_of(e);
    return sentence(printed("GPZDA,%s,%02d,%02d,%04d,00,00", hhmmss(e).c_str(), u.tm.tm_mday, u.tm.tm_mon + 1,
                            u.tm.tm_year + 1900));
}

std::string rd1(const epoch_t& e)
{
    // The time of week is rounded to whole seconds. The frequency is that of the beam automatic
    // tuning reports.
    return sentence(printed("RD1,%.0f,%u,1545.5300,1,0-0,1500,0.0,-120,1F,0,2,4567", e.tow, e.week));
}

std::string hehdt(const epoch_t& e) { return sentence(printed("HEHDT,%.1f,T", e.heading)); }
std::string herot(const epoch_t&) { return sentence("HEROT,0.5,A"); }
std::string tss1() { return hemisphere_test::tssRecord(); }

std::string bin1(const epoch_t& e, bool bad_checksum)
{
    // Bytes not written below, here the last two, stay zero.
    bytes body(52, 0);
    put<std::uint8_t>(body, 0, static_cast<std::uint8_t>(std::lround(e.correction_age)));
    put<std::uint8_t>(body, 1, static_cast<std::uint8_t>(e.satellites));
    put<std::uint16_t>(body, 2, static_cast<std::uint16_t>(e.week));
    put<double>(body, 4, e.tow);
    put<double>(body, 12, e.latitude);
    put<double>(body, 20, e.longitude);
    put<float>(body, 28, static_cast<float>(e.height));
    put<float>(body, 32, 0.25f);
    put<float>(body, 36, 0.25f);
    put<float>(body, 40, 0.0f);
    put<float>(body, 44, 0.4f);
    // Fixed, whatever e.quality says; of the corrections only the age comes from the epoch.
    put<std::uint16_t>(body, 48, 2);  // differential fix
    return block(1, body, bad_checksum);
}

std::string bin94(bool bad_checksum)
{
    bytes body(96, 0);
    const double alpha[4] = {1.1e-8, 1.5e-8, -6.0e-8, -1.2e-7};
    const double beta[4] = {9.0e4, 1.3e5, -6.5e4, -5.2e5};
    for (unsigned i = 0; i < 4; ++i) {
        // alpha fills bytes 0 to 31 and beta bytes 32 to 63.
        put<double>(body, 8 * i, alpha[i]);
        put<double>(body, 32 + 8 * i, beta[i]);
    }
    put<double>(body, 64, 1.8e-9);
    put<double>(body, 72, 3.5e-15);
    put<std::int32_t>(body, 80, 405504);
    // Weeks are sent by their low eight bits: 2300 becomes 252, and 2185 below becomes 137.
    put<std::uint16_t>(body, 84, 2300 & 0xFF);
    put<std::uint16_t>(body, 86, 2185 & 0xFF);
    put<std::uint16_t>(body, 88, 7);
    put<std::uint16_t>(body, 90, 18);
    put<std::uint16_t>(body, 92, 18);
    return block(94, body, bad_checksum);
}

std::string bin209(const epoch_t& e, bool bad_checksum)
{
    // A 12-byte head and room for 40 satellite words of 8 bytes; the places after the table's nine
    // stay zero.
    bytes body(332, 0);
    put<double>(body, 0, e.tow);
    put<std::uint16_t>(body, 8, static_cast<std::uint16_t>(e.week));
    put<std::uint8_t>(body, 10, 2);
    unsigned i = 0;
    for (const sat_t& s : sky) {
        std::uint64_t v = s.prn & 0x3Fu;
        v |= std::uint64_t(1) << 14;  // healthy
        v |= std::uint64_t(1) << 15;  // in use
        v |= std::uint64_t(s.elevation & 0xFFu) << 16;
        // Halved so that 360 degrees fit eight bits: 300 is sent as 150.
        v |= std::uint64_t((s.azimuth / 2) & 0xFFu) << 24;
        // raw strength: 10 log10(raw * 0.8192) + 30 decibels
        const auto raw = static_cast<std::uint64_t>(std::pow(10.0, (s.snr - 30) / 10.0) / 0.8192);
        // A strength of 47 gives 10^1.7 / 0.8192, cut to 61. The subtraction above is unsigned, so
        // strengths in the table must not be below 30.
        v |= (raw & 0x7FFu) << 32;
        put<std::uint64_t>(body, 12 + 8 * i++, v);
    }
    return block(209, body, bad_checksum);
}

std::string ascii_output(const std::string& id, const epoch_t& e, bool heading)
{
    if (id == "GPGGA" || id == "GNGGA")
        return gga(e, id.substr(0, 2));
    if (id == "GPGSA" || id == "GNGSA")
        return gsa(e, id.substr(0, 2));
    if (id == "GPGST")
        return gst(e);
    // The size test comes first because compare() throws when its start lies beyond the end of the
    // string.
    if (id.size() == 5 && id.compare(2, 3, "GSV") == 0)
        return gsv(e, id.substr(0, 2));
    if (id == "GPVTG")
        return vtg(e);
    if (id == "GPZDA")
        return zda(e);
    if (id == "D1")
        return rd1(e);
    // The heading ids give an empty text on a receiver without heading, just like unknown ids.
    if (heading && id == "HEHDT")
        return hehdt(e);
    if (heading && id == "HEROT")
        return herot(e);
    if (heading && id == "PTSS1")
        return tss1();
    return {};
}

std::string binary_output(unsigned id, const epoch_t& e, bool bad_checksum)
{
    switch (id) {
    case 1: return bin1(e, bad_checksum);
    case 94: return bin94(bad_checksum);
    case 209: return bin209(e, bad_checksum);
    default: return {};
    }
}

} // namespace hemisphere_frames
} // namespace hobrak_test
