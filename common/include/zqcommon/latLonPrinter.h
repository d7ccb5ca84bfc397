#ifndef ZQCOMMON_LATLONPRINTER_H
#define ZQCOMMON_LATLONPRINTER_H

// Prints a latitude or longitude given in radians as decimal degrees,
// degrees and minutes, or degrees, minutes and seconds. The last field has
// the chosen decimals, the others are whole and zero-padded; rounding of the
// last field carries into the earlier ones, so 60 never appears. Numbers are
// written with a decimal point whatever the C locale says.

#include "zqcommon/privateRecord.h"

#include <string>

namespace zqcommon {

class latLonPrinter_t
{
public:
    enum coordFormat_t { coordDegrees = 0, coordDegMin = 1, coordDegMinSec = 2 };
    enum hemiFormat_t { hemiSignNegative = 0, hemiSignAlways = 1, hemiLetter = 2 };
    enum sepFormat_t { sepSpace = 0, sepSymbol = 1, sepSymbolSpace = 2 };

    latLonPrinter_t();
    latLonPrinter_t(const latLonPrinter_t& other);
    latLonPrinter_t& operator=(const latLonPrinter_t& other);
    virtual ~latLonPrinter_t();

    void coordFormat(const coordFormat_t& format);
    void hemisphereFormat(const hemiFormat_t& format);
    void separatorFormat(const sepFormat_t& format);
    void precision(unsigned precision);

    // The text, or the empty string outside the axis's limits (NaN included).
    std::string printLatitude(double radians) const;
    std::string printLongitude(double radians) const;

private:
    struct private_t;
    privateRecord_t<private_t> m_d;
};

} // namespace zqcommon

#endif
