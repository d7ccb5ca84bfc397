#ifndef VORN_TEXT_H
#define VORN_TEXT_H

// Small text helpers of the core.

#include "vorn/net_types.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <locale>
#include <sstream>
#include <string>

namespace vorn {

// Any streamable value as text (classic locale).
template <typename T>
std::string mkstr(const T& v)
{
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os << v;
    return os.str();
}

std::ostream& operator<<(std::ostream& os, const ipaddr_str_t& a);

// A number with a fixed count of decimals (0..12), always with a '.'
// whatever the process locale; "" for infinity, "NaN" for not-a-number.
std::string format_fixed(double v, int decimals);

// The file name of a path without its directories ("a/b/c.txt" -> "c.txt").
std::string base_name(const std::string& path);

// Hex dump of a buffer: `indent` spaces before each line, `per_line` bytes
// per line, each line with its offset and the printable characters.
class dump_t {
public:
    dump_t(const void* data, std::size_t len, unsigned indent, unsigned per_line);
    void write(std::ostream& os) const;

private:
    const unsigned char* data_;
    std::size_t len_;
    unsigned indent_;
    unsigned per_line_;
};
std::ostream& operator<<(std::ostream& os, const dump_t& d);

// Name of a differential type of the GGA scale: 0 "No Fix", 1 "Unknown",
// 2 "Estimated", 3 "Manual", 4 "Simulator", 5 "GPS", 6 "DGPS", 7 "PPS",
// 8 "RTK Float", 9 "RTK Fixed"; Unknown_str for others.
const char* diffTypeGGAToString(unsigned diff_type);

// Datum kinds of the NMEA DTM sentence.
enum datum_type_t : std::uint32_t {
    DATUM_WGS84 = 0,    // "W84"
    DATUM_WGS72 = 1,    // "W72"
    DATUM_SGS85 = 2,    // "S85"
    DATUM_PE90 = 3,     // "P90"
    DATUM_USER = 4,     // "999"
    DATUM_UNKNOWN = 5,  // any other code
};
std::uint32_t datumTypeFromNmeaCode(const std::string& code);
const char* datumTypeToString(std::uint32_t datum);

} // namespace vorn

#endif
