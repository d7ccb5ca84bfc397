#ifndef VORN_NMEA_VERSION_H
#define VORN_NMEA_VERSION_H

// Versions of the NMEA standard the sentence builders write (the value is
// what nmeaBuilder_t::setNmeaVersion takes). Text forms "3.0" and "4.10".

#include <cstdint>
#include <iosfwd>
#include <string>

namespace vorn {

enum nmeaVersion_t : std::uint8_t { NMEA_VERSION_3_0 = 0, NMEA_VERSION_4_10 = 1 };

const char* nmeaVersionToString(nmeaVersion_t v);  // "4.10" for 1, "3.0" otherwise
// False (v untouched) for any other text.
bool nmeaVersionFromString(const std::string& s, nmeaVersion_t& v);

std::ostream& operator<<(std::ostream& os, nmeaVersion_t v);
// Reader for the settings store: an unknown text leaves v as it was.
const std::string& operator>>(const std::string& s, nmeaVersion_t& v);

} // namespace vorn

#endif
