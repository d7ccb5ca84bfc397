/*
 * Converts the NMEA version setting to and from its texts, "3.0" and "4.10".
 */
#include "vorn/nmea_version.h"

#include <ostream>

namespace vorn {

// Any value other than NMEA_VERSION_4_10 reads as "3.0".
const char* nmeaVersionToString(nmeaVersion_t v) { return v == NMEA_VERSION_4_10 ? "4.10" : "3.0"; }

bool nmeaVersionFromString(const std::string& s, nmeaVersion_t& v)
{
    if (s == "3.0") {
        v = NMEA_VERSION_3_0;
        return true;
    }
    if (s == "4.10") {
        v = NMEA_VERSION_4_10;
        return true;
    }
    return false;
}

std::ostream& operator<<(std::ostream& os, nmeaVersion_t v) { return os << nmeaVersionToString(v); }

const std::string& operator>>(const std::string& s, nmeaVersion_t& v)
{
    // The result is dropped, so unknown text leaves v as it was.
    nmeaVersionFromString(s, v);
    return s;
}

} // namespace vorn
