// NMEA line framing and the NTRIP source-table line classifier used by the
// scanner.

#include <cstring>

#include "misket/family.h"
#include "misket/sentence.h"
#include "rxp/frame.h"

namespace misket {

bool sentence_t::init(const char* text, unsigned length)
{
    m_valid = false;
    m_text = text;
    m_len = length;
    if (length == 0 || (text[0] != '$' && text[0] != '!'))
        return false;
    if (length < 2 || text[length - 2] != '\r' || text[length - 1] != '\n')
        return false;
    if (length > 4 && text[length - 5] == '*') {
        const int hi = rxp::hex_value(static_cast<unsigned char>(text[length - 4]));
        const int lo = rxp::hex_value(static_cast<unsigned char>(text[length - 3]));
        if (hi < 0 || lo < 0)
            return false;
        unsigned char x = 0;
        for (unsigned i = 1; i + 5 < length; ++i)
            x = static_cast<unsigned char>(x ^ static_cast<unsigned char>(text[i]));
        if (x != ((hi << 4) | lo))
            return false;
    }
    m_valid = true;
    return true;
}

unsigned family_t::ntrip_record_type(const char* data, unsigned& len)
{
    struct start_t {
        const char* text;
        unsigned type;
    };
    static const start_t starts[] = {
        {"Server: ", 1},       {"\r\n", 6}, {"Content-Type: ", 6}, {"Content-Length: ", 6},
        {"STR;", 2},           {"CAS;", 3}, {"NET;", 4},           {"ENDSOURCETABLE", 5},
    };
    const char* lf = static_cast<const char*>(std::memchr(data, '\n', len));
    if (!lf) {
        if (len <= 512)
            len = 0;
        return 7;
    }
    len = static_cast<unsigned>(lf - data) + 1;
    for (const auto& s : starts) {
        const std::size_t n = std::strlen(s.text);
        if (n <= len && std::memcmp(data, s.text, n) == 0)
            return s.type;
    }
    return 7;
}

} // namespace misket
