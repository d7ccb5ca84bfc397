/*
 * Converts angles between text in degrees and numbers in radians. The parser scans a number,
 * scales it to radians and tests it against the limits before writing the caller's variable; the
 * printer tests the limits first and then builds the text from sign, padded magnitude and optional
 * symbol. Both keep their settings in a private record, and a change of range applies to the calls
 * that follow it.
 */
#include "zqcommon/angle.h"

#include "zqcommon/math.h"

#include "numtext.h"

namespace zqcommon {

namespace {

// Both ends are included, so the range from zero accepts 0 as well as a full turn. Each class has
// its own range_t, so set() takes an int and relies on both enums numbering their ranges alike.
struct limits_t
{
    double minimum = 0.0;
    double maximum = math::twoPi;

    // Sets the limits of a known range; any other value leaves them.
    void set(int range)
    {
        if (range == 0) {
            minimum = 0.0;
            maximum = math::twoPi;
        } else if (range == 1) {
            minimum = -math::pi;
            maximum = math::pi;
        }
    }

    // False for NaN as well.
    bool contains(double radians) const
    {
        return radians >= minimum && radians <= maximum;
    }
};

} // namespace

struct angleParser_t::private_t
{
    range_t range = zeroTo2Pi;
    limits_t limits;
};

angleParser_t::angleParser_t() = default;

angleParser_t::angleParser_t(const angleParser_t&) = default;

angleParser_t& angleParser_t::operator=(const angleParser_t&) = default;

angleParser_t::~angleParser_t() = default;

void angleParser_t::validRange(const range_t& range)
{
    m_d->range = range;
    m_d->limits.set(range);
}

int angleParser_t::parseAngle(const std::string& text, double& radians) const
{
    double degrees = 0.0;
    const std::size_t end = numtext::scanDouble(text.data(), text.size(), 0, degrees);
    // An end of 0 means no number was read. For "90" the value becomes 90 * pi / 180, about
    // 1.5708, and the result is 2.
    if (end == 0)
        return -1;
    const double value = degrees * math::pi / 180.0;
    if (!m_d->limits.contains(value))
        return -1;
    radians = value;
    return static_cast<int>(end);
}

struct anglePrinter_t::private_t
{
    range_t range = zeroTo2Pi;
    signFormat_t signFormat = signNegativeOnly;
    unsigned fieldWidth = 0;
    unsigned precision = 0;
    bool showDegreeSymbol = false;
    limits_t limits;
};

anglePrinter_t::anglePrinter_t() = default;

anglePrinter_t::anglePrinter_t(const anglePrinter_t&) = default;

anglePrinter_t& anglePrinter_t::operator=(const anglePrinter_t&) = default;

anglePrinter_t::~anglePrinter_t() = default;

void anglePrinter_t::validRange(const range_t& range)
{
    m_d->range = range;
    m_d->limits.set(range);
}

void anglePrinter_t::signFormat(const signFormat_t& format)
{
    m_d->signFormat = format;
}

void anglePrinter_t::fieldWidth(unsigned width)
{
    m_d->fieldWidth = width;
}

void anglePrinter_t::precision(unsigned precision)
{
    m_d->precision = precision;
}

void anglePrinter_t::showDegreeSymbol(bool show)
{
    m_d->showDegreeSymbol = show;
}

std::string anglePrinter_t::printAngle(double radians) const
{
    if (!m_d->limits.contains(radians))
        return std::string();
    // The field width counts integer digits only, so the decimals and the point are added: width 3
    // and precision 2 give 3 + 2 + 1 = 6, and 7.5 degrees prints as 007.50. The sum is 64-bit so
    // that large settings cannot wrap.
    const std::uint64_t width = std::uint64_t(m_d->fieldWidth) + m_d->precision + (m_d->precision > 0 ? 1 : 0);
    std::string text;
    // The sign is written apart from the magnitude so that zero padding follows it. Zero is not
    // negative here and gets a plus under signAlways.
    if (radians < 0.0)
        text = "-";
    else if (m_d->signFormat == signAlways)
        text = "+";
    text += numtext::formatFixed(std::fabs(radians * 180.0 / math::pi), width, m_d->precision);
    if (m_d->showDegreeSymbol)
        text += '\xB0';
    return text;
}

} // namespace zqcommon
