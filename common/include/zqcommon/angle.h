#ifndef ZQCOMMON_ANGLE_H
#define ZQCOMMON_ANGLE_H

// Angles as text in degrees, held in radians. Both classes accept angles in
// one of two ranges only; NaN and infinity are never in range. Numbers are
// read and written with a decimal point whatever the C locale says.

#include "zqcommon/privateRecord.h"

#include <string>

namespace zqcommon {

class angleParser_t
{
public:
    enum range_t { zeroTo2Pi = 0, minusPiToPi = 1 };

    angleParser_t();
    angleParser_t(const angleParser_t& other);
    angleParser_t& operator=(const angleParser_t& other);
    virtual ~angleParser_t();

    void validRange(const range_t& range);

    // Reads degrees from the start of text (leading white space skipped).
    // Returns the characters consumed, or -1 with radians untouched.
    int parseAngle(const std::string& text, double& radians) const;

private:
    struct private_t;
    privateRecord_t<private_t> m_d;
};

class anglePrinter_t
{
public:
    enum range_t { zeroTo2Pi = 0, minusPiToPi = 1 };
    enum signFormat_t { signNegativeOnly = 0, signAlways = 1 };

    anglePrinter_t();
    anglePrinter_t(const anglePrinter_t& other);
    anglePrinter_t& operator=(const anglePrinter_t& other);
    virtual ~anglePrinter_t();

    void validRange(const range_t& range);
    void signFormat(const signFormat_t& format);
    void fieldWidth(unsigned width);
    void precision(unsigned precision);
    void showDegreeSymbol(bool show);

    // The angle in degrees: sign, zero-padded integer digits, decimals and
    // the degree sign (byte 0xB0); the empty string when out of range.
    std::string printAngle(double radians) const;

private:
    struct private_t;
    privateRecord_t<private_t> m_d;
};

} // namespace zqcommon

#endif
