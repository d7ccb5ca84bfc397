#ifndef ZQCOMMON_NUMTEXT_H
#define ZQCOMMON_NUMTEXT_H

// Locale-independent reading and printing of numbers for the text classes.
// A program may switch the C locale to the user's (a Qt program does), and
// "45.5" must still read as 45.5 and print with a point.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zqcommon {
namespace numtext {

// Reads a decimal floating-point number at pos, as "%lf" does: white space
// skipped, optional sign, decimals, exponent. Non-finite and out-of-range
// numbers are refused. Returns the position after the number, or 0 when
// there is none (a number always ends after pos).
std::size_t scanDouble(const char* text, std::size_t length, std::size_t pos, double& out);

// Reads a signed decimal integer at pos, as "%d" does, refusing values that
// do not fit an int. Returns the end position, or 0.
std::size_t scanInt(const char* text, std::size_t length, std::size_t pos, int& out);

// Reads an unsigned decimal integer at pos: white space skipped, then digits
// only (no sign), refusing values above 2^32 - 1. Returns the end position, or 0.
std::size_t scanUnsigned(const char* text, std::size_t length, std::size_t pos, std::uint32_t& out);

// value printed as "%0*.*f" does: at least width characters, zero-padded
// after the sign, precision decimals.
std::string formatFixed(double value, std::uint64_t width, unsigned precision);

} // namespace numtext
} // namespace zqcommon

#endif
