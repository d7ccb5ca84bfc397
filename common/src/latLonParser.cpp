/*
 * Turns latitude or longitude text into radians. parseString reads an optional sign, lets
 * parseFields take degrees, minutes and seconds through parseValue, then accepts one hemisphere
 * letter. Each layout row says which fields exist, how they are separated and which one may have
 * decimals. The parseState_t passed along holds the position and the signed sum in degrees, so a
 * layout can be tried on a copy. Failure returns -1 and leaves the caller's radians unchanged.
 */
#include "zqcommon/latLonParser.h"

#include "zqcommon/math.h"
#include "zqcommon/portability.h"

#include "latLonContext.h"
#include "numtext.h"

#include <cmath>
#include <cstring>

namespace zqcommon {

namespace {

enum field_t { degreesField, minutesField, secondsField };

struct parseFormatEntry_t
{
    bool hasMinutes;
    bool hasSeconds;
    // Each string is a set of accepted single characters; \xB0 is the degree sign as one Latin-1
    // byte.
    const char* degreeSeparators;
    const char* minuteSeparators;
    const char* secondSeparators;
    bool fixedWidth;
    field_t decimalField;
};

// Rows for the layouts 1 to 5.
const parseFormatEntry_t layouts[5] = {
    {false, false, "\xB0", "", "", false, degreesField},
    {true, false, "", "", "", true, minutesField},
    {true, true, "", "", "", true, secondsField},
    {true, false, "\xB0", "'", "\"", false, minutesField},
    {true, true, "\xB0", "'", "\"", false, secondsField},
};

struct parseState_t
{
    const char* text;
    std::size_t length;
    std::size_t position;
    int sign;
    // Whether the previous field ended in a separator; if so, the next one must too.
    bool separatorSeen;
    double degrees;
};

// The limits apply to the number as written; scale then converts it to degrees, for example 30
// minutes * 1/60 = 0.5.
struct fieldRule_t
{
    const char* separators;
    unsigned fixedWidth;
    double scale;
    double lower;
    double upper;
    bool decimal;
};

bool isDigitAt(const parseState_t& state, std::size_t pos)
{
    // The cast keeps a byte such as 0xB0 from being passed as a negative number where char is
    // signed.
    return pos < state.length
        && zqportability::isdigit(static_cast<unsigned char>(state.text[pos])) != 0;
}

bool isSeparator(const char* separators, char c)
{
    // strchr also finds the terminating zero, so without the first test a zero byte in the text
    // would count as a separator.
    return c != '\0' && std::strchr(separators, c) != nullptr;
}

void skipSpaces(parseState_t& state)
{
    while (state.position < state.length && state.text[state.position] == ' ')
        ++state.position;
}

// Reads one field; a failing field leaves the state as it was.
bool parseValue(parseState_t& state, const latLonContext_t& context,
                const parseFormatEntry_t& layout, const fieldRule_t& rule)
{
    const std::size_t start = state.position;
    // Demanding a digit here refuses the blanks and signs that the numtext scanners would skip
    // themselves.
    if (!isDigitAt(state, start))
        return false;
    // Applies to the decimal field as well: "4505.5" has two minute digits before the point, while
    // "455.5" is refused.
    if (layout.fixedWidth) {
        for (std::size_t i = 0; i < rule.fixedWidth; ++i)
            if (!isDigitAt(state, start + i))
                return false;
    }
    double number = 0.0;
    std::size_t end = 0;
    if (rule.decimal) {
        // A decimal field takes the whole number, however many digits it has; the range check
        // below then catches a group that is too long.
        end = numtext::scanDouble(state.text, state.length, start, number);
    } else if (layout.fixedWidth) {
        int whole = 0;
        for (std::size_t i = 0; i < rule.fixedWidth; ++i)
            whole = whole * 10 + (state.text[start + i] - '0');
        number = whole;
        end = start + rule.fixedWidth;
    } else {
        int whole = 0;
        end = numtext::scanInt(state.text, state.length, start, whole);
        number = whole;
    }
    if (end == 0)
        return false;
    if (!(number >= rule.lower && number <= rule.upper))
        return false;
    const double value = state.sign * number * rule.scale;
    const double total = state.degrees + value;
    // The sum is checked as well as the field: 90 degrees passes alone, but 90 degrees 30 minutes
    // exceeds the latitude limit.
    if (!(total >= context.lowerLimit && total <= context.upperLimit))
        return false;
    if (!layout.fixedWidth) {
        // "45 30" passes with no separators at all, but once the degree sign has been seen,
        // minutes without their mark are refused.
        const bool hasSeparator = end < state.length && isSeparator(rule.separators, state.text[end]);
        if (hasSeparator)
            ++end;
        else if (state.separatorSeen)
            return false;
        state.separatorSeen = hasSeparator;
        state.position = end;
        skipSpaces(state);
    } else {
        state.position = end;
    }
    state.degrees = total;
    return true;
}

bool parseFields(parseState_t& state, const latLonContext_t& context, const parseFormatEntry_t& layout)
{
    const fieldRule_t degrees = {layout.degreeSeparators, context.degreeDigits, 1.0,
                                 context.lowerLimit, context.upperLimit, layout.decimalField == degreesField};
    const fieldRule_t minutes = {layout.minuteSeparators, 2, 1.0 / 60.0, 0.0, 60.0,
                                 layout.decimalField == minutesField};
    const fieldRule_t seconds = {layout.secondSeparators, 2, 1.0 / 3600.0, 0.0, 60.0,
                                 layout.decimalField == secondsField};
    if (!parseValue(state, context, layout, degrees))
        return false;
    if (!layout.hasMinutes)
        return true;
    if (!parseValue(state, context, layout, minutes))
        return false;
    if (!layout.hasSeconds)
        return true;
    return parseValue(state, context, layout, seconds);
}

} // namespace

struct latLonParser_t::private_t
{
    parseFormat_t format = parseAuto;

    int parseString(const std::string& text, const latLonContext_t& context, double& radians) const;
};

int latLonParser_t::private_t::parseString(const std::string& text, const latLonContext_t& context,
                                           double& radians) const
{
    // Past this check, any format other than parseAuto is used as a row number counted from 1.
    if (text.empty() || static_cast<int>(format) < parseAuto || static_cast<int>(format) > parseDegMinSec)
        return -1;
    parseState_t state = {text.data(), text.size(), 0, 1, false, 0.0};
    skipSpaces(state);
    if (state.position >= state.length)
        return -1;
    if (text[state.position] == '+') {
        ++state.position;
    } else if (text[state.position] == '-') {
        ++state.position;
        state.sign = -1;
    }
    if (format == parseAuto) {
        const parseState_t start = state;
        // Tries each row from the same start and keeps the one that reads furthest; on a tie the
        // earlier row stays. For latitude "4530.5", row 1 refuses 4530.5 as out of range and row 2
        // reads 45 degrees 30.5 minutes, about 45.5083.
        for (const parseFormatEntry_t& layout : layouts) {
            parseState_t attempt = start;
            if (parseFields(attempt, context, layout) && attempt.position > state.position)
                state = attempt;
        }
        if (state.position == start.position)
            return -1;
    } else if (!parseFields(state, context, layouts[format - 1])) {
        return -1;
    }
    if (state.position < state.length) {
        const char letter = text[state.position];
        // fabs keeps a sign and a negative letter from cancelling out: "45S" and "-45S" both give
        // -45. A positive letter leaves the sign as read.
        if (letter == context.negativeLetter)
            state.degrees = -std::fabs(state.degrees);
        else if (letter != context.positiveLetter)
            return -1;
        ++state.position;
    }
    radians = state.degrees * math::pi / 180.0;
    // The count of bytes consumed, leading spaces included; text after the letter is not looked
    // at, so a caller can compare this with the length.
    return static_cast<int>(state.position);
}

latLonParser_t::latLonParser_t() = default;

latLonParser_t::latLonParser_t(const latLonParser_t&) = default;

latLonParser_t& latLonParser_t::operator=(const latLonParser_t&) = default;

latLonParser_t::~latLonParser_t() = default;

void latLonParser_t::parseFormat(const parseFormat_t& format)
{
    m_d->format = format;
}

int latLonParser_t::parseLatitude(const std::string& text, double& radians) const
{
    return m_d->parseString(text, latitudeContext, radians);
}

int latLonParser_t::parseLongitude(const std::string& text, double& radians) const
{
    return m_d->parseString(text, longitudeContext, radians);
}

} // namespace zqcommon
