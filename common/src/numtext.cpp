/*
 * Reads and prints numbers with from_chars, to_chars and hand-written digit loops, none of which
 * consult the C locale. The scan functions take a text, its length and a start, and return the end
 * position counted from the beginning of the text. Zero can stand for failure because a successful
 * scan consumes at least one character. The output argument is written only on success.
 */
#include "numtext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace zqcommon {
namespace numtext {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipSpace(const char* text, std::size_t length, std::size_t pos)
{
    while (pos < length && isSpace(text[pos]))
        ++pos;
    return pos;
}

// Skips white space and one optional sign; returns the position after them.
std::size_t skipSpaceAndSign(const char* text, std::size_t length, std::size_t pos, bool& negative)
{
    pos = skipSpace(text, length, pos);
    // A missing sign is not an error; negative is then simply false.
    negative = pos < length && text[pos] == '-';
    if (pos < length && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    return pos;
}

// Reads the decimal digits at pos (at least one) into value, refusing values
// above limit. Returns the end position, or 0.
std::size_t scanDigits(const char* text, std::size_t length, std::size_t pos, std::uint64_t limit,
                       std::uint64_t& value)
{
    if (pos >= length || !isDigit(text[pos]))
        return 0;
    value = 0;
    while (pos < length && isDigit(text[pos])) {
        value = value * 10 + static_cast<std::uint64_t>(text[pos] - '0');
        // Checked after each digit, so value never passes ten times the limit plus 9 and cannot
        // overflow 64 bits, however long the digit run is.
        if (value > limit)
            return 0;
        ++pos;
    }
    return pos;
}

// Digits of a double's exact decimal expansion after the point: at most 1074.
constexpr unsigned maxExactDecimals = 1074;

} // namespace

std::size_t scanDouble(const char* text, std::size_t length, std::size_t pos, double& out)
{
    if (!text)
        return 0;
    bool negative = false;
    pos = skipSpaceAndSign(text, length, pos, negative);
    // from_chars accepts a minus of its own, so without this test "+-5" would be read as a number.
    if (pos >= length || text[pos] == '+' || text[pos] == '-')
        return 0;
    double value = 0.0;
    const auto result = std::from_chars(text + pos, text + length, value, std::chars_format::general);
    // from_chars also understands "inf" and "nan"; isfinite turns those away.
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    out = negative ? -value : value;
    return static_cast<std::size_t>(result.ptr - text);
}

std::size_t scanInt(const char* text, std::size_t length, std::size_t pos, int& out)
{
    if (!text)
        return 0;
    bool negative = false;
    pos = skipSpaceAndSign(text, length, pos, negative);
    // The negative range reaches one further: "-2147483648" is accepted for a 32-bit int,
    // "2147483648" is not.
    const std::uint64_t limit = negative ? 1ull + std::numeric_limits<int>::max()
                                         : static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    std::uint64_t value = 0;
    pos = scanDigits(text, length, pos, limit, value);
    if (pos == 0)
        return 0;
    // Negated in the wider type, since the magnitude of the smallest int does not fit an int.
    const long long number = static_cast<long long>(value);
    out = static_cast<int>(negative ? -number : number);
    return pos;
}

std::size_t scanUnsigned(const char* text, std::size_t length, std::size_t pos, std::uint32_t& out)
{
    if (!text)
        return 0;
    std::uint64_t value = 0;
    // Only white space is skipped, so a sign meets scanDigits and fails there.
    pos = scanDigits(text, length, skipSpace(text, length, pos), std::numeric_limits<std::uint32_t>::max(), value);
    if (pos > 0)
        out = static_cast<std::uint32_t>(value);
    return pos;
}

std::string formatFixed(double value, std::uint64_t width, unsigned precision)
{
    // Decimals past the 1074th of a double are zeros, so they are appended as text below and the
    // conversion buffer stays small.
    const unsigned exact = precision < maxExactDecimals ? precision : maxExactDecimals;
    // Sign, up to 309 integer digits, the point and the decimals.
    std::string digits(exact + 320, '\0');
    const auto result = std::to_chars(&digits[0], &digits[0] + digits.size(), value,
                                      std::chars_format::fixed, static_cast<int>(exact));
    digits.resize(result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - digits.data()) : 0);
    if (precision > exact)
        digits.append(precision - exact, '0');
    // Infinity and NaN are not padded to the width with zeros.
    if (digits.size() >= width || !std::isfinite(value))
        return digits;
    const std::size_t signLength = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    // Zeros go in after the minus: -5.5 with width 7 and precision 2 is first "-5.50", then
    // "-005.50".
    digits.insert(signLength, static_cast<std::size_t>(width - digits.size()), '0');
    return digits;
}

} // namespace numtext
} // namespace zqcommon
