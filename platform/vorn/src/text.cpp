#include "vorn/text.h"

#include "vorn/serial_types.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace vorn {

std::ostream& operator<<(std::ostream& os, const ipaddr_str_t& a) { return os << a.str(); }

std::string format_fixed(double v, int decimals)
{
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return std::string();
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os.setf(std::ios::fixed, std::ios::floatfield);
    os.precision(decimals < 0 ? 0 : decimals > 12 ? 12 : decimals);
    os << v;
    return os.str();
}

std::string base_name(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

dump_t::dump_t(const void* data, std::size_t len, unsigned indent, unsigned per_line)
    : data_(static_cast<const unsigned char*>(data)), len_(data ? len : 0), indent_(indent),
      per_line_(per_line ? per_line : 16)
{
}

void dump_t::write(std::ostream& os) const
{
    for (std::size_t off = 0; off < len_; off += per_line_) {
        char buf[32];
        os << std::string(indent_, ' ');
        std::snprintf(buf, sizeof buf, "%04zx: ", off);
        os << buf;
        std::string ascii;
        for (std::size_t i = off; i < off + per_line_; ++i) {
            if (i < len_) {
                std::snprintf(buf, sizeof buf, "%02x ", data_[i]);
                os << buf;
                ascii += (data_[i] >= 0x20 && data_[i] < 0x7f) ? static_cast<char>(data_[i]) : '.';
            } else {
                os << "   ";
            }
        }
        os << ' ' << ascii << '\n';
    }
}

std::ostream& operator<<(std::ostream& os, const dump_t& d)
{
    d.write(os);
    return os;
}

const char* diffTypeGGAToString(unsigned diff_type)
{
    static const char* const names[] = {"No Fix", "Unknown", "Estimated", "Manual",    "Simulator",
                                        "GPS",    "DGPS",    "PPS",       "RTK Float", "RTK Fixed"};
    return diff_type < sizeof names / sizeof names[0] ? names[diff_type] : Unknown_str;
}

namespace {
const char* const datum_codes[] = {"W84", "W72", "S85", "P90", "999"};
const char* const datum_names[] = {"WGS84", "WGS72", "SGS85", "PE90", "User defined"};
} // namespace

std::uint32_t datumTypeFromNmeaCode(const std::string& code)
{
    for (std::uint32_t i = 0; i < 5; ++i)
        if (code == datum_codes[i])
            return i;
    return DATUM_UNKNOWN;
}

const char* datumTypeToString(std::uint32_t datum) { return datum < 5 ? datum_names[datum] : Unknown_str; }

} // namespace vorn
