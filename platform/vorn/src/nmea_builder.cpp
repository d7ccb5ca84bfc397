/*
 * Builds NMEA 0183 GGA and HDT sentences from the latest cached records. For both builders,
 * build() calls sentence(), which reads the cache, formats the fields and passes the body to
 * frame() for the "$", checksum and line end. An empty string from sentence() means the needed
 * record is missing or not valid, and push_sentence() then queues nothing and returns 0. Otherwise
 * one device write command is appended and 1 is returned.
 */
#include "vorn/nmea_builder.h"

#include "vorn/commands.h"
#include "vorn/text.h"

#include <cmath>
#include <cstdio>

namespace vorn {

namespace {

constexpr double PI = 3.141592653589793;

// A whole number with at least `width` digits.
std::string padded(unsigned v, int width)
{
    std::string s = std::to_string(v);
    return s.size() < static_cast<std::size_t>(width) ? std::string(width - s.size(), '0') + s : s;
}

// ddmm.mmmmm / dddmm.mmmmm and the hemisphere letter.
std::string nmea_angle(double rad, int deg_digits, char pos, char neg)
{
    // The sign is dropped here because the hemisphere letter carries it; an angle of exactly zero
    // gets the positive letter.
    double deg = std::fabs(rad * 180.0 / PI);
    // round to the last printed digit first so 59.999995 minutes carry over
    double total_min = std::round(deg * 60.0 * 100000.0) / 100000.0;
    // Degrees and minutes both come from the rounded total, so they can't disagree: 10.5 degrees
    // is 630 minutes, giving 10 and 30.00000, printed as 1030.00000.
    unsigned whole = static_cast<unsigned>(total_min / 60.0);
    double minutes = total_min - whole * 60.0;
    std::string min_text = format_fixed(minutes, 5);
    // mm.mmmmm is eight characters, so 5.25 minutes, printed as "5.25000", needs one leading zero.
    if (min_text.size() < 8)
        min_text.insert(0, 8 - min_text.size(), '0');
    return padded(whole, deg_digits) + min_text + "," + (rad < 0.0 ? neg : pos);
}

// hhmmss.ss of a Unix time.
std::string nmea_time(double t)
{
    double day = std::fmod(t, 86400.0);
    // fmod keeps the sign of its first argument, so a time before 1970 is moved up into the day:
    // -1 becomes 86399, or 235959.00.
    if (day < 0.0)
        day += 86400.0;
    // Rounding can reach a full day, as 86399.996 gives 8640000; the modulo turns that into
    // 000000.00 instead of hour 24.
    long centis = std::lround(day * 100.0) % 8640000;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld%02ld%02ld.%02ld", centis / 360000, centis / 6000 % 60,
                  centis / 100 % 60, centis % 100);
    return buf;
}

unsigned push_sentence(const std::string& s, msg_list_t& out)
{
    if (s.empty())
        return 0;
    out.push_back(new cmd_device_write_t(s.data(), s.size()));
    return 1;
}

} // namespace

messageBuilder_t::~messageBuilder_t() = default;

unsigned char nmeaBuilder_t::checksum(const std::string& body)
{
    // XOR of the body's characters; frame() calls this before adding "$" and "*", which the
    // checksum leaves out.
    unsigned char c = 0;
    for (char ch : body)
        c = static_cast<unsigned char>(c ^ static_cast<unsigned char>(ch));
    return c;
}

std::string nmeaBuilder_t::frame(const std::string& body)
{
    char cs[8];
    std::snprintf(cs, sizeof cs, "*%02X\r\n", checksum(body));
    return "$" + body + cs;
}

ggaBuilder_t::~ggaBuilder_t() = default;

bool ggaBuilder_t::watchesMessageType(std::uint32_t type) const { return type == DATA_TYPE_POS; }

std::string ggaBuilder_t::sentence(const outputDataCache_t& cache) const
{
    const auto* pos = cache.get<data_pos_t>();
    if (!pos || !pos->lat_valid || !pos->lon_valid)
        return std::string();
    // A valid position with no fix mode record is still reported, as quality 1.
    unsigned quality = 1;
    if (const auto* fm = cache.get<data_fix_mode_t>())
        quality = fm->mode;
    std::string body = std::string(talker()) + "GGA," + nmea_time(pos->timestamp) + ","
                       + nmea_angle(pos->lat, 2, 'N', 'S') + "," + nmea_angle(pos->lon, 3, 'E', 'W') + ","
                       + std::to_string(quality) + ",";
    // Optional values leave their field empty, but the commas are still written so that later
    // fields keep their places.
    if (const auto* n = cache.get<data_sat_count_t>())
        body += padded(n->count, 2);
    body += ",";
    if (const auto* h = cache.get<data_h_dop_t>(); h && h->valid)
        body += format_fixed(h->hdop, 1);
    body += ",";
    const auto* ht = cache.get<data_height_t>();
    if (ht && ht->height_valid)
        body += format_fixed(ht->height, 3);
    body += ",M,";
    // The separation is ellipsoidal height minus height, so 100.0 and 52.5 give 47.500; it needs
    // both to be valid.
    if (ht && ht->height_valid && ht->ellipsoidal_valid)
        body += format_fixed(ht->ellipsoidal_height - ht->height, 3);
    body += ",M,";
    const auto* diff = cache.get<data_diff_t>();
    if (diff && diff->age_valid && quality >= 2)
        body += format_fixed(diff->age, 1);
    body += ",";
    if (diff && quality >= 2)
        body += padded(diff->station_id, 4);
    return frame(body);
}

unsigned ggaBuilder_t::build(const outputDataCache_t& cache, msg_list_t& out) const
{
    return push_sentence(sentence(cache), out);
}

hdtBuilder_t::~hdtBuilder_t() = default;

bool hdtBuilder_t::watchesMessageType(std::uint32_t type) const { return type == DATA_TYPE_HEADING; }

std::string hdtBuilder_t::sentence(const outputDataCache_t& cache) const
{
    const auto* h = cache.get<data_heading_t>();
    if (!h || !std::isfinite(h->heading))
        return std::string();
    double deg = std::fmod(static_cast<double>(h->heading) * 180.0 / PI, 360.0);
    if (deg < 0.0)
        deg += 360.0;
    std::string text = format_fixed(deg, 2);
    // A heading such as 359.996 passes the fmod but prints as 360.00, so the wrap is repeated on
    // the text.
    if (text == "360.00")
        text = "0.00";
    return frame(std::string(talker()) + "HDT," + text + ",T");
}

unsigned hdtBuilder_t::build(const outputDataCache_t& cache, msg_list_t& out) const
{
    return push_sentence(sentence(cache), out);
}

} // namespace vorn
