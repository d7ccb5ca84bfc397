/*
 * Prints an angle in radians as latitude or longitude text. printString converts to degrees,
 * refuses values outside the axis limits, lets calcValues split the number into fields, and joins
 * the zero-padded fields with separators and a sign or hemisphere letter. Only the last field
 * carries decimals, so rounding there may have to carry into the fields before it. The format
 * setters change what later print calls produce; an empty string means the value or the format was
 * refused.
 */
#include "zqcommon/latLonPrinter.h"

#include "zqcommon/math.h"

#include "latLonContext.h"
#include "numtext.h"

#include <cmath>

namespace zqcommon {

namespace {

struct fields_t
{
    double degrees = 0.0;
    double minutes = 0.0;
    double seconds = 0.0;
};

// The width of a field of the given integer digits; the last field also
// holds the decimals and the point.
std::uint64_t fieldWidth(unsigned digits, bool last, unsigned precision)
{
    // A longitude printed in degrees with precision 2 gets 3 + 2 + 1 = 6 characters, as in
    // "005.25". The 64-bit constant keeps a huge precision from wrapping the sum.
    return digits + (last && precision > 0 ? precision + 1ull : 0ull);
}

// Whether a minutes or seconds value prints as 60 with the given decimals.
bool printsAsSixty(double value, unsigned precision)
{
    // The check uses the printed text, so it rounds exactly as the output will. Zero padding makes
    // 6.5 read "06.5", so among values up to 60 only sixty itself starts with '6'.
    const std::string text = numtext::formatFixed(value, fieldWidth(2, true, precision), precision);
    return !text.empty() && text[0] == '6';
}

} // namespace

struct latLonPrinter_t::private_t
{
    coordFormat_t coordFormat = coordDegrees;
    hemiFormat_t hemiFormat = hemiSignNegative;
    sepFormat_t sepFormat = sepSpace;
    unsigned precision = 0;

    std::string printString(double radians, const latLonContext_t& context) const;
    fields_t calcValues(double degrees) const;
    std::string separator(char symbol, bool last) const;
};

// Splits degrees into the fields of the chosen format, already carried so that none prints as 60.
// With precision 0, 45.99999 first gives 45, 59 and 59.96; the seconds round to 60, the minutes
// become 60, and the result is 46 00 00.
fields_t latLonPrinter_t::private_t::calcValues(double v) const
{
    fields_t f;
    const double a = std::fabs(v);
    if (coordFormat == coordDegrees) {
        f.degrees = v;
        return f;
    }
    f.degrees = std::trunc(a);
    if (coordFormat == coordDegMin) {
        f.minutes = (a - f.degrees) * 60.0;
        if (printsAsSixty(f.minutes, precision)) {
            f.minutes = 0.0;
            f.degrees += 1.0;
        }
    } else {
        f.minutes = std::trunc((a - f.degrees) * 60.0);
        f.seconds = ((a - f.degrees) * 60.0 - f.minutes) * 60.0;
        if (printsAsSixty(f.seconds, precision)) {
            f.seconds = 0.0;
            f.minutes += 1.0;
        }
        // Has to follow the seconds check, which can itself raise the minutes to 60.
        if (f.minutes >= 60.0) {
            f.minutes -= 60.0;
            f.degrees += 1.0;
        }
    }
    if (v < 0.0)
        f.degrees = -f.degrees;
    return f;
}

std::string latLonPrinter_t::private_t::separator(char symbol, bool last) const
{
    switch (sepFormat) {
    case sepSpace:
        return last ? std::string() : std::string(" ");
    case sepSymbol:
        // Symbols follow every field including the last, whereas a space only ever stands between
        // fields.
        return std::string(1, symbol);
    case sepSymbolSpace:
        return last ? std::string(1, symbol) : std::string(1, symbol) + ' ';
    }
    return std::string();
}

std::string latLonPrinter_t::private_t::printString(double radians, const latLonContext_t& context) const
{
    const double degrees = radians * 180.0 / math::pi;
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(degrees >= context.lowerLimit && degrees <= context.upperLimit))
        return std::string();
    if (static_cast<int>(coordFormat) < coordDegrees || static_cast<int>(coordFormat) > coordDegMinSec)
        return std::string();

    std::string text;
    // The sign comes from the whole value, as the degree field alone can lose it: -0.25 has 0
    // whole degrees but prints "-00 15" in degrees and minutes. The fields are then printed
    // through fabs to avoid a second sign.
    if (hemiFormat != hemiLetter) {
        if (degrees < 0.0)
            text = "-";
        else if (hemiFormat == hemiSignAlways)
            text = "+";
    }

    const fields_t f = calcValues(degrees);
    const bool degreesLast = coordFormat == coordDegrees;
    const bool minutesLast = coordFormat == coordDegMin;
    text += numtext::formatFixed(std::fabs(f.degrees), fieldWidth(context.degreeDigits, degreesLast, precision),
                                 degreesLast ? precision : 0);
    // One byte, the Latin-1 degree sign; text holding it is not valid UTF-8.
    text += separator('\xB0', degreesLast);
    if (!degreesLast) {
        text += numtext::formatFixed(std::fabs(f.minutes), fieldWidth(2, minutesLast, precision),
                                     minutesLast ? precision : 0);
        text += separator('\'', minutesLast);
    }
    if (coordFormat == coordDegMinSec) {
        text += numtext::formatFixed(std::fabs(f.seconds), fieldWidth(2, true, precision), precision);
        text += separator('"', true);
    }

    // With letters no sign is printed, so the letter alone tells the hemisphere.
    if (hemiFormat == hemiLetter)
        text += degrees < 0.0 ? context.negativeLetter : context.positiveLetter;
    return text;
}

latLonPrinter_t::latLonPrinter_t() = default;

latLonPrinter_t::latLonPrinter_t(const latLonPrinter_t&) = default;

latLonPrinter_t& latLonPrinter_t::operator=(const latLonPrinter_t&) = default;

latLonPrinter_t::~latLonPrinter_t() = default;

void latLonPrinter_t::coordFormat(const coordFormat_t& format)
{
    m_d->coordFormat = format;
}

void latLonPrinter_t::hemisphereFormat(const hemiFormat_t& format)
{
    m_d->hemiFormat = format;
}

void latLonPrinter_t::separatorFormat(const sepFormat_t& format)
{
    m_d->sepFormat = format;
}

void latLonPrinter_t::precision(unsigned precision)
{
    m_d->precision = precision;
}

std::string latLonPrinter_t::printLatitude(double radians) const
{
    return m_d->printString(radians, latitudeContext);
}

std::string latLonPrinter_t::printLongitude(double radians) const
{
    return m_d->printString(radians, longitudeContext);
}

} // namespace zqcommon
