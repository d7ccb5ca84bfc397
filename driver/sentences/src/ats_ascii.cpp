#include "vorn-decode/ats_ascii.h"

#include "vorn-decode/text.h"
#include "angles.h"

#include <cstring>

namespace vorn {

namespace {

constexpr unsigned slotCount = 20;

struct fieldInfo_t {
    const char* key;
    unsigned slot;
};

const fieldInfo_t fieldInfo[] = {
    {"B", 4}, {"X", 5}, {"Y", 6}, {"D", 7}, {"P", 8}, {"R", 9}, {"H", 10}, {"E", 11},
    {"AP", 12}, {"AR", 13}, {"CS", 14}, {"CD", 15}, {"SX", 16}, {"SY", 17}, {"SH", 18}, {"SQ", 19},
};

const char* const monthNames[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Unsigned decimal within [low, high].
bool decodeRange(const std::string& text, unsigned low, unsigned high, unsigned& out)
{
    unsigned value = 0;
    if (!decode(text, value, 10) || value < low || value > high)
        return false;
    out = value;
    return true;
}

} // namespace

struct atsAsciiMsg_t::privateData_t {
    bool checksumError = false;
    std::string slots[slotCount];
};

atsAsciiMsg_t::atsAsciiMsg_t()
    : d(new privateData_t)
{
}

atsAsciiMsg_t::atsAsciiMsg_t(const char* data, unsigned length)
    : d(new privateData_t)
{
    if (data == nullptr || length == 0)
        return;
    const char* end = data + length;
    const char* star = static_cast<const char*>(std::memchr(data, '*', length));
    if (star) {
        const char* p = star + 1;
        while (p != end && isHexDigit(*p))
            ++p;
        if (p - star - 1 == 2) {
            unsigned char sum = 0;
            for (const char* q = data; q != star; ++q)
                sum ^= static_cast<unsigned char>(*q);
            unsigned long long sent = 0;
            d->checksumError = !decodeChars(star + 1, 2, sent, 16) || sent != sum;
        } else {
            d->checksumError = true;
        }
        end = star;
    } else {
        while (end != data && (end[-1] == '\r' || end[-1] == '\n'))
            --end;
    }

    const char* p = data;
    auto nextWord = [&](const char*& wordStart) -> std::size_t {
        while (p != end && *p == ' ')
            ++p;
        wordStart = p;
        while (p != end && *p != ' ')
            ++p;
        return static_cast<std::size_t>(p - wordStart);
    };
    const char* word = nullptr;
    for (unsigned slot = 0; slot < 4; ++slot) {
        const std::size_t n = nextWord(word);
        if (n == 0)
            return;
        d->slots[slot].assign(word, n);
    }
    for (std::size_t n = nextWord(word); n != 0; n = nextWord(word)) {
        const char* colon = static_cast<const char*>(std::memchr(word, ':', n));
        if (!colon)
            continue;
        const std::size_t keyLength = static_cast<std::size_t>(colon - word);
        for (const fieldInfo_t& info : fieldInfo) {
            if (std::strlen(info.key) == keyLength && std::memcmp(info.key, word, keyLength) == 0) {
                d->slots[info.slot].assign(colon + 1, n - keyLength - 1);
                break;
            }
        }
    }
}

atsAsciiMsg_t::atsAsciiMsg_t(const atsAsciiMsg_t& other)
    : d(new privateData_t(*other.d))
{
}

atsAsciiMsg_t& atsAsciiMsg_t::operator=(const atsAsciiMsg_t& other)
{
    *d = *other.d;
    return *this;
}

atsAsciiMsg_t::~atsAsciiMsg_t()
{
    delete d;
}

bool atsAsciiMsg_t::checksumError() const
{
    return d->checksumError;
}

bool atsAsciiMsg_t::decodeField(unsigned slot, std::string& out) const
{
    if (slot >= slotCount || d->slots[slot].empty())
        return false;
    out = d->slots[slot];
    return true;
}

bool atsAsciiMsg_t::decodeField(unsigned slot, unsigned& out) const
{
    return slot < slotCount && decode(d->slots[slot], out, 10);
}

bool atsAsciiMsg_t::decodeField(unsigned slot, double& out) const
{
    return slot < slotCount && decode(d->slots[slot], out);
}

bool atsAsciiMsg_t::decodeAsRadians(unsigned slot, double& out) const
{
    double degrees = 0.0;
    if (!decodeField(slot, degrees))
        return false;
    out = degrees * degToRad;
    return true;
}

bool atsAsciiMsg_t::decodeDate(date_t& out) const
{
    unsigned year = 0;
    unsigned day = 0;
    if (!decode(d->slots[2], year, 10))
        return false;
    if (year < 100)
        year = twoDigitYearToAD(year, 70);
    else if (year < 1970)
        return false;
    const std::string month = toUpper(d->slots[1]);
    unsigned monthNumber = 0;
    for (unsigned i = 0; i < 12; ++i) {
        if (month == monthNames[i])
            monthNumber = i + 1;
    }
    if (monthNumber == 0 || !decodeRange(d->slots[0], 0, 31, day))
        return false;
    out.year = year;
    out.month = monthNumber;
    out.day = day;
    return true;
}

bool atsAsciiMsg_t::decodeTimeOfDay(timeOfDay_t& out) const
{
    // Parts separated by runs of ':', a leading ':' skipped.
    std::string parts[4];
    unsigned count = 0;
    const std::string& text = d->slots[3];
    std::size_t pos = 0;
    while (count < 4) {
        pos = text.find_first_not_of(':', pos);
        if (pos == std::string::npos)
            break;
        const std::size_t stop = text.find(':', pos);
        parts[count++] = text.substr(pos, stop == std::string::npos ? std::string::npos : stop - pos);
        if (stop == std::string::npos)
            break;
        pos = stop;
    }
    unsigned hour = 0, minute = 0, second = 0, millis = 0;
    if (count < 3 || !decodeRange(parts[0], 0, 23, hour) || !decodeRange(parts[1], 0, 59, minute)
        || !decodeRange(parts[2], 0, 59, second))
        return false;
    if (count == 4 && !decodeRange(parts[3], 0, 999, millis))
        return false;
    out.hour = hour;
    out.minute = minute;
    out.second = second + millis / 1000.0;
    return true;
}

} // namespace vorn
