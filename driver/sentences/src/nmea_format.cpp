#include "vorn-decode/nmea_format.h"

#include "vorn-decode/plain_digits.h"
#include "vorn-decode/text.h"
#include "vorn/byte_order.h"
#include "vorn/hex_digit.h"
#include "angles.h"

#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace vorn {

namespace {

struct addressEntry_t {
    const char* text;
    std::size_t length;
    nmeaMsgType_t type;
};

template <std::size_t N>
constexpr addressEntry_t entry(const char (&text)[N], nmeaMsgType_t type)
{
    return addressEntry_t {text, N - 1, type};
}

// Whole proprietary addresses, compared before the standard endings.
const addressEntry_t proprietaryAddresses[] = {
    entry("$PNCTGST", nmeaTypePNCTGST), entry("$PNCTMDE", nmeaTypePNCTMDE),
    entry("$PNCTGGA", nmeaTypePNCTGGA), entry("$PSIMLBP", nmeaTypePSIMLBP),
    entry("$PSIMSSB", nmeaTypePSIMSSB), entry("$PTPSR", nmeaTypePTPSR),
};

constexpr std::uint32_t key(char a, char b, char c)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) << 16
        | static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 | static_cast<unsigned char>(c);
}

// The type of a '$' address by its last three letters; the talker is not checked.
nmeaMsgType_t typeOfEnding(const char* ending)
{
    switch (key(ending[0], ending[1], ending[2])) {
    case key('A', 'L', 'M'): return nmeaTypeALM;
    case key('D', 'B', 'T'): return nmeaTypeDBT;
    case key('D', 'P', 'T'): return nmeaTypeDPT;
    case key('D', 'T', 'M'): return nmeaTypeDTM;
    case key('G', 'G', 'A'): return nmeaTypeGGA;
    case key('G', 'L', 'L'): return nmeaTypeGLL;
    case key('G', 'S', 'A'): return nmeaTypeGSA;
    case key('G', 'S', 'T'): return nmeaTypeGST;
    case key('G', 'S', 'V'): return nmeaTypeGSV;
    case key('M', 'W', 'D'): return nmeaTypeMWD;
    case key('M', 'W', 'V'): return nmeaTypeMWV;
    case key('R', 'M', 'C'): return nmeaTypeRMC;
    case key('V', 'T', 'G'): return nmeaTypeVTG;
    case key('Z', 'D', 'A'): return nmeaTypeZDA;
    case key('H', 'D', 'T'): return nmeaTypeHDT;
    case key('G', 'B', 'S'): return nmeaTypeGBS;
    case key('R', 'O', 'T'): return nmeaTypeROT;
    case key('T', 'H', 'S'): return nmeaTypeTHS;
    default: return nmeaTypeUnknown;
    }
}

nmeaMsgType_t typeOfAddress(const char* text, std::size_t length)
{
    if (text[0] == '$') {
        // Whole proprietary addresses first: they all begin "$P".
        if (length > 1 && text[1] == 'P') {
            for (const addressEntry_t& e : proprietaryAddresses) {
                if (length == e.length && std::memcmp(text, e.text, length) == 0)
                    return e.type;
            }
        }
        // The start character is no letter, so "$" plus two letters never match.
        return length >= 3 ? typeOfEnding(text + length - 3) : nmeaTypeUnknown;
    }
    if (length >= 3 && std::memcmp(text + length - 3, "VDM", 3) == 0)
        return nmeaTypeVDM;
    return nmeaTypeUnknown;
}

// Fields are mostly short runs of digits, with a point for a decimal. The
// readers below take those directly and leave everything else (signs,
// blanks, exponents, long texts) to the whole-text rule of decodeChars, with
// the same results.

inline bool readDecimal(const char* text, std::size_t length, double& out)
{
    return plainDecimal(text, length, out) || decodeChars(text, length, out);
}

// Unsigned base-10 number over a part of a field's text.
bool decodeUnsignedPart(const char* text, std::size_t length, unsigned& out)
{
    if (plainDigits(text, length, out))
        return true;
    unsigned long long value = 0;
    if (!decodeChars(text, length, value, 10) || value > 0xFFFFFFFFull)
        return false;
    out = static_cast<unsigned>(value);
    return true;
}

template <typename T>
bool decodeIntegerChars(const char* text, std::size_t length, T& out, int base)
{
    unsigned plain = 0;
    if (base == 10 && plainDigits(text, length, plain)
        && static_cast<unsigned long long>(plain) <= static_cast<unsigned long long>(std::numeric_limits<T>::max())) {
        out = static_cast<T>(plain);
        return true;
    }
    if constexpr (std::numeric_limits<T>::is_signed) {
        long long value = 0;
        if (!decodeChars(text, length, value, base) || value < std::numeric_limits<T>::min()
            || value > std::numeric_limits<T>::max())
            return false;
        out = static_cast<T>(value);
    } else {
        unsigned long long value = 0;
        if (!decodeChars(text, length, value, base) || value > std::numeric_limits<T>::max())
            return false;
        out = static_cast<T>(value);
    }
    return true;
}

// The two hexadecimal digits of a checksum, when they are plain digits.
inline bool hexByte(const char* text, unsigned& out)
{
    const std::uint32_t* const hex = detail::hex_values.value;
    const std::uint32_t v = hex[static_cast<unsigned char>(text[0])] << 4 | hex[static_cast<unsigned char>(text[1])];
    if (v > 0xFF)
        return false;
    out = v;
    return true;
}

// Eight bytes with the first in the lowest place.
inline std::uint64_t load8(const char* p)
{
    return vorn::load_le<std::uint64_t>(p);
}

// The inverse of load8.
inline void store8(char* p, std::uint64_t w)
{
    vorn::store_le(p, w);
}

// The last `count` (1 to 7) of the `length` bytes at p as a word of load8's
// order, the bytes above them zero. Reads no byte outside the text.
inline std::uint64_t lastBytes(const char* p, std::size_t length, std::size_t count)
{
    if (length >= 8)
        return load8(p + length - 8) >> (8 * (8 - count));
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < count; ++i)
        w |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[length - count + i])) << (8 * i);
    return w;
}

// The XOR of the eight bytes of a word.
inline unsigned foldXor(std::uint64_t w)
{
    w ^= w >> 32;
    w ^= w >> 16;
    w ^= w >> 8;
    return static_cast<unsigned>(w & 0xFF);
}

// The top bit of every byte of a word that is a comma; exact per byte (no
// carry crosses into the next byte).
inline std::uint64_t commaMask(std::uint64_t w)
{
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t x = w ^ 0x2C2C2C2C2C2C2C2Cull;
    return ~(((x & low7) + low7) | x | low7);
}

// The byte of the lowest mark of a mask over load8.
inline unsigned byteIndex(std::uint64_t mask)
{
    return static_cast<unsigned>(__builtin_ctzll(mask)) / 8;
}

} // namespace

// ---- nmeaField_t ------------------------------------------------------------

nmeaField_t::nmeaField_t()
    : m_data(nullptr)
{
    m_data = m_text.data();
}

nmeaField_t::nmeaField_t(const char* text, unsigned length)
    : m_data(nullptr)
    , m_text(text, length)
{
    takeText();
}

nmeaField_t::nmeaField_t(const std::string& text)
    : m_data(nullptr)
    , m_text(text)
{
    takeText();
}

nmeaField_t::nmeaField_t(const nmeaField_t& other)
    : m_data(other.m_data)
    , m_size(other.m_size)
    , m_view(other.m_view)
    , m_textSet(other.m_textSet)
    , m_text(other.m_text)
{
    if (!m_view)
        m_data = m_text.data();
}

nmeaField_t& nmeaField_t::operator=(const nmeaField_t& other)
{
    if (this != &other) {
        m_text = other.m_text;
        m_size = other.m_size;
        m_view = other.m_view;
        m_textSet = other.m_textSet;
        m_data = m_view ? other.m_data : m_text.data();
    }
    return *this;
}

void nmeaField_t::takeText()
{
    m_data = m_text.data();
    m_size = static_cast<unsigned>(m_text.size());
    m_view = false;
    m_textSet = false;
}

void nmeaField_t::setView(const char* text, unsigned length)
{
    m_data = text;
    m_size = length;
    m_view = true;
    m_textSet = false;
}

void nmeaField_t::init(const char* text, unsigned length)
{
    m_text.assign(text, length);
    takeText();
}

nmeaField_t& nmeaField_t::operator=(const std::string& text)
{
    m_text = text;
    takeText();
    return *this;
}

const std::string& nmeaField_t::toString() const
{
    if (m_view && !m_textSet) {
        m_text.assign(m_data, m_size);
        m_textSet = true;
    }
    return m_text;
}

bool nmeaField_t::operator==(const std::string& text) const
{
    return text.size() == m_size && std::memcmp(text.data(), m_data, m_size) == 0;
}

bool nmeaField_t::startsWith(const std::string& text) const
{
    return m_size >= text.size() && std::memcmp(m_data, text.data(), text.size()) == 0;
}

bool nmeaField_t::endsWith(const std::string& text) const
{
    return m_size >= text.size() && std::memcmp(m_data + m_size - text.size(), text.data(), text.size()) == 0;
}

bool nmeaField_t::decode(std::string& out) const
{
    out.assign(m_data, m_size);
    return true;
}

bool nmeaField_t::decode(char& out) const
{
    if (m_size != 1)
        return false;
    out = m_data[0];
    return true;
}

bool nmeaField_t::decode(short& out, int base) const { return decodeIntegerChars(m_data, m_size, out, base); }
bool nmeaField_t::decode(unsigned short& out, int base) const { return decodeIntegerChars(m_data, m_size, out, base); }
bool nmeaField_t::decode(int& out, int base) const { return decodeIntegerChars(m_data, m_size, out, base); }
bool nmeaField_t::decode(unsigned int& out, int base) const { return decodeIntegerChars(m_data, m_size, out, base); }
bool nmeaField_t::decode(long long& out, int base) const { return decodeIntegerChars(m_data, m_size, out, base); }
bool nmeaField_t::decode(unsigned long long& out, int base) const
{
    return decodeIntegerChars(m_data, m_size, out, base);
}

bool nmeaField_t::decode(float& out) const
{
    double value = 0.0;
    if (!readDecimal(m_data, m_size, value) || value > std::numeric_limits<float>::max()
        || value < -std::numeric_limits<float>::max())
        return false;
    out = static_cast<float>(value);
    return true;
}

bool nmeaField_t::decode(double& out) const { return readDecimal(m_data, m_size, out); }

bool nmeaField_t::decodeAsRadians(double& out) const
{
    double degrees = 0.0;
    if (!decode(degrees))
        return false;
    out = degrees * degToRad;
    return true;
}

bool nmeaField_t::decodeAngle(unsigned degreeDigits, double& out) const
{
    if (m_size <= degreeDigits)
        return false;
    unsigned degrees = 0;
    double minutes = 0.0;
    if (!decodeUnsignedPart(m_data, degreeDigits, degrees))
        return false;
    if (!readDecimal(m_data + degreeDigits, m_size - degreeDigits, minutes) || minutes < 0.0)
        return false;
    out = (degrees + minutes / 60.0) * degToRad;
    return true;
}

bool nmeaField_t::decodeLatitude(double& out) const
{
    return decodeAngle(2, out);
}

bool nmeaField_t::decodeLongitude(double& out) const
{
    return decodeAngle(3, out);
}

bool nmeaField_t::decodeNS(double& sign) const
{
    if (m_size != 1 || (m_data[0] != 'N' && m_data[0] != 'S'))
        return false;
    sign = m_data[0] == 'N' ? 1.0 : -1.0;
    return true;
}

bool nmeaField_t::decodeEW(double& sign) const
{
    if (m_size != 1 || (m_data[0] != 'E' && m_data[0] != 'W'))
        return false;
    sign = m_data[0] == 'E' ? 1.0 : -1.0;
    return true;
}

bool nmeaField_t::decodeHHMMSS(timeOfDay_t& out) const
{
    if (m_size < 5)
        return false;
    const char* p = m_data;
    return decodeUnsignedPart(p, 2, out.hour) && decodeUnsignedPart(p + 2, 2, out.minute)
        && readDecimal(p + 4, m_size - 4, out.second);
}

bool nmeaField_t::decodeDDMMYY(date_t& out, unsigned pivot) const
{
    if (m_size != 6)
        return false;
    const char* p = m_data;
    unsigned year = 0;
    if (!decodeUnsignedPart(p, 2, out.day) || !decodeUnsignedPart(p + 2, 2, out.month)
        || !decodeUnsignedPart(p + 4, 2, year))
        return false;
    out.year = twoDigitYearToAD(year, pivot);
    return true;
}

bool nmeaField_t::decodeIpv4Address(unsigned& out) const
{
    // Formatted input: blanks before each item, a number ends at its first non-digit.
    const char* p = m_data;
    const char* end = p + m_size;
    unsigned parts[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        while (p != end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f'))
            ++p;
        if (p != end && *p == '+')
            ++p;
        if (p == end || *p < '0' || *p > '9')
            return false;
        unsigned long long value = 0;
        while (p != end && *p >= '0' && *p <= '9') {
            value = value * 10 + static_cast<unsigned>(*p - '0');
            if (value > 255)
                return false;
            ++p;
        }
        parts[i] = static_cast<unsigned>(value);
        if (i < 3) {
            while (p != end && (*p == ' ' || *p == '\t'))
                ++p;
            if (p == end || *p != '.')
                return false;
            ++p;
        }
    }
    out = (parts[0] << 24) | (parts[1] << 16) | (parts[2] << 8) | parts[3];
    return true;
}

// ---- nmeaFormat_t -----------------------------------------------------------

struct nmeaFormat_t::privateData_t {
    bool valid = false;
    int formatError = formatNoStart;
    nmeaMsgType_t type = nmeaTypeUnknown;
    std::vector<nmeaField_t> fields;
    unsigned count = 0;  // fields in use; the vector keeps spare field objects for reuse
    std::size_t used = 0;  // bytes of text the fields in use view, whole words
    unsigned splitSum = 0;  // the XOR of the bytes of the last splitFields
    // The body of the last valid sentence, written a word at a time, and
    // any text split after it, each rounded up to whole words. The fields
    // are views of it.
    std::string text;
};

nmeaFormat_t::nmeaFormat_t()
    : d(new privateData_t)
{
}

nmeaFormat_t::nmeaFormat_t(const char* text, unsigned length)
    : d(new privateData_t)
{
    init(text, length);
}

nmeaFormat_t::nmeaFormat_t(const nmeaFormat_t& other)
    : d(new privateData_t)
{
    *this = other;
}

nmeaFormat_t& nmeaFormat_t::operator=(const nmeaFormat_t& other)
{
    if (this != &other) {
        // The fields in use only: the spare ones hold nothing to keep.
        const privateData_t& o = *other.d;
        d->valid = o.valid;
        d->formatError = o.formatError;
        d->type = o.type;
        d->text = o.text;
        d->fields.assign(o.fields.begin(), o.fields.begin() + o.count);
        d->count = o.count;
        d->used = o.used;
        rebaseFields(o.text.data());
        publishFields();
    }
    return *this;
}

void nmeaFormat_t::rebaseFields(const char* from)
{
    for (unsigned i = 0; i < d->count; ++i) {
        nmeaField_t& f = d->fields[i];
        if (f.m_view)
            f.m_data = d->text.data() + (f.m_data - from);
    }
}

nmeaFormat_t::~nmeaFormat_t()
{
    delete d;
}

// Flattened: the split through splitFields is the cost of every sentence,
// and inlined here it starts from the empty format init just made.
__attribute__((flatten)) bool nmeaFormat_t::init(const char* text, unsigned length)
{
    d->valid = false;
    d->type = nmeaTypeUnknown;
    d->count = 0;
    d->used = 0;
    m_count = 0;  // no field until the split publishes them

    if (length == 0 || text == nullptr || (text[0] != '$' && text[0] != '!')) {
        d->formatError = formatNoStart;
        return false;
    }
    if (length < 2 || text[length - 2] != '\r' || text[length - 1] != '\n') {
        d->formatError = formatBadFraming;
        return false;
    }
    const bool checked = length > 4 && text[length - 5] == '*';
    unsigned sent = 0;
    if (checked && !hexByte(text + length - 4, sent)) {
        unsigned long long value = 0;
        if (!decodeChars(text + length - 4, 2, value, 16)) {
            d->formatError = formatBadFraming;
            return false;
        }
        sent = static_cast<unsigned>(value & 0xFF);
    }
    const unsigned bodyLength = checked ? length - 5 : length - 2;
    // The checksum covers the body after the start character.
    splitFields(text, bodyLength);
    const unsigned sum = d->splitSum ^ static_cast<unsigned char>(text[0]);
    if (checked && sent != sum) {
        d->count = 0;
        d->used = 0;
        publishFields();
        d->formatError = formatBadChecksum;
        return false;
    }
    d->valid = true;
    d->formatError = formatNoStart;
    d->type = typeOfAddress(d->fields[0].data(), d->fields[0].size());
    return true;
}

// Inline: the splitter's one pass, the cost of every sentence.
inline __attribute__((always_inline)) unsigned nmeaFormat_t::copyAndSplit(const char* body, unsigned length)
{
    // One pass, eight bytes a step (sixteen where the CPU offers SSE2): each
    // step is XORed into the sum, stored into this format's text after the
    // text in use and searched for commas, which end the fields.
    const std::size_t words = (length + 7) / 8;
    const std::size_t used = d->used;
    const unsigned held = d->count;  // read once: the resizes below are calls
    if (d->text.size() < used + words * 8) {
        const char* const from = d->text.data();
        d->text.resize(used + words * 8);
        rebaseFields(from);
    }
    // Room for every field the text can hold (a word holds eight commas at
    // most), made once, so that the walk writes them without a check.
    const std::size_t most = held + words * 8 + 1;
    if (d->fields.size() < most)
        d->fields.resize(most < 16 ? 16 : most);
    char* const own = d->text.data() + used;
    nmeaField_t* out = d->fields.data() + held;
    const char* start = own;
    std::uint64_t sum = 0;
    auto word = [&](std::size_t at, std::uint64_t w) {
        sum ^= w;
        store8(own + at, w);
        const char* const base = own + at;
        for (std::uint64_t marks = commaMask(w); marks; marks &= marks - 1) {
            const char* const comma = base + byteIndex(marks);
            out->setView(start, static_cast<unsigned>(comma - start));
            ++out;
            start = comma + 1;
        }
    };
    std::size_t at = 0;
#if defined(__SSE2__) && defined(__x86_64__)
    if (length >= 16) {
        // Sixteen bytes a step: the commas of a step found at once, each
        // mark's bit its byte. The last step is the text's last sixteen
        // bytes, of which only those not yet taken count.
        const __m128i commas = _mm_set1_epi8(',');
        __m128i sum16 = _mm_setzero_si128();
        auto step = [&](std::size_t from, std::uint64_t marks) {
            const char* const base = own + from;
            for (; marks; marks &= marks - 1) {
                const char* const comma = base + __builtin_ctzll(marks);
                out->setView(start, static_cast<unsigned>(comma - start));
                ++out;
                start = comma + 1;
            }
        };
        for (; length - at >= 16; at += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(body + at));
            sum16 = _mm_xor_si128(sum16, v);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(own + at), v);
            step(at, static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, commas))));
        }
        if (const std::size_t rest = length - at) {
            // The bytes of the last sixteen already taken are left out of the
            // sum by a mask of 16 - rest zero bytes and rest 0xFF bytes.
            alignas(16) static const unsigned char keepLast[32] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(body + length - 16));
            const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keepLast + rest));
            sum16 = _mm_xor_si128(sum16, _mm_and_si128(v, keep));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(own + length - 16), v);
            const unsigned marks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, commas)));
            step(at, marks >> (16 - rest));
            at = length;
        }
        sum = static_cast<std::uint64_t>(_mm_cvtsi128_si64(sum16))
            ^ static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sum16, sum16)));
    }
#endif
    for (; length - at >= 8; at += 8)
        word(at, load8(body + at));
    if (at < length)
        word(at, lastBytes(body, length, length - at));
    out->setView(start, static_cast<unsigned>(own + length - start));
    ++out;
    d->count = static_cast<unsigned>(out - d->fields.data());
    d->used = used + words * 8;
    return foldXor(sum);
}

namespace {

// A text inside the format's own copy, which the split writes and may move,
// is split from a copy of its own.
[[gnu::noinline, gnu::cold]] void splitFromCopy(nmeaFormat_t& format, const char* text, unsigned length)
{
    const std::string copy(text, length);
    format.splitFields(copy.data(), length);
}

} // namespace

void nmeaFormat_t::splitFields(const char* text, unsigned length)
{
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(text) - reinterpret_cast<std::uintptr_t>(d->text.data());
    if (__builtin_expect(at < d->text.size(), 0)) {
        splitFromCopy(*this, text, length);
        return;
    }
    d->splitSum = copyAndSplit(text, length);
    publishFields();
}

void nmeaFormat_t::publishFields()
{
    m_fields = d->fields.data();
    m_count = d->count;
}

bool nmeaFormat_t::isValid() const
{
    return d->valid;
}

int nmeaFormat_t::formatError() const
{
    return d->formatError;
}

nmeaMsgType_t nmeaFormat_t::type() const
{
    return d->type;
}

} // namespace vorn
