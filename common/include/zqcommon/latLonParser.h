#ifndef ZQCOMMON_LATLONPARSER_H
#define ZQCOMMON_LATLONPARSER_H

// Reads a latitude or longitude written as decimal degrees, degrees and
// minutes, or degrees, minutes and seconds: with symbols (byte 0xB0, ' and ")
// or spaces, or as fixed-width digit groups (ddmm.mmm, dddmm.mmm for
// longitude), with an optional sign and an optional hemisphere letter.
// Numbers are read with a decimal point whatever the C locale says.

#include "zqcommon/privateRecord.h"

#include <string>

namespace zqcommon {

class latLonParser_t
{
public:
    enum parseFormat_t {
        parseAuto = 0,
        parseDecimalDegrees = 1,
        parseFixedDegMin = 2,
        parseFixedDegMinSec = 3,
        parseDegMin = 4,
        parseDegMinSec = 5
    };

    latLonParser_t();
    latLonParser_t(const latLonParser_t& other);
    latLonParser_t& operator=(const latLonParser_t& other);
    virtual ~latLonParser_t();

    void parseFormat(const parseFormat_t& format);

    // The characters consumed, or -1; radians is written only on success.
    int parseLatitude(const std::string& text, double& radians) const;
    int parseLongitude(const std::string& text, double& radians) const;

private:
    struct private_t;
    privateRecord_t<private_t> m_d;
};

} // namespace zqcommon

#endif
