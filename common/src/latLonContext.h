#ifndef ZQCOMMON_LATLONCONTEXT_H
#define ZQCOMMON_LATLONCONTEXT_H

// What the latitude/longitude parser and printer know of each axis, in degrees.

namespace zqcommon {

struct latLonContext_t
{
    unsigned degreeDigits;  // width of the degree group in fixed-width text
    double lowerLimit;
    double upperLimit;
    char positiveLetter;
    char negativeLetter;
};

constexpr latLonContext_t latitudeContext = {2, -90.0, 90.0, 'N', 'S'};
constexpr latLonContext_t longitudeContext = {3, -180.0, 180.0, 'E', 'W'};

} // namespace zqcommon

#endif
