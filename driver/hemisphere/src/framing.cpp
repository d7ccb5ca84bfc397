#include "hemisphere/device_msg.h"

#include "little_endian.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hemisphere {

namespace {

// Offset of the first byte equal to ch, or length when there is none.
unsigned bytesBefore(int ch, const uint8* data, unsigned length)
{
    if (length == 0)
        return 0;
    const void* hit = std::memchr(data, ch, length);
    return hit ? static_cast<unsigned>(static_cast<const uint8*>(hit) - data) : length;
}

constexpr std::uint64_t everyByte(std::uint8_t b) { return 0x0101010101010101ull * b; }

// The bytes of w that could end a sentence's text, each marked by its high
// bit: a '$', a control byte (CR and LF included) or a byte above 0x7E. A
// mark can be wrong only above a right one (a borrow runs upward), so the
// lowest mark is always a byte that ends the text.
inline std::uint64_t endMarks(std::uint64_t w)
{
    constexpr std::uint64_t high = everyByte(0x80);
    const std::uint64_t below20 = (w - everyByte(0x20)) & ~w;
    const std::uint64_t dollar = w ^ everyByte('$');
    const std::uint64_t isDollar = (dollar - everyByte(0x01)) & ~dollar;
    const std::uint64_t from7F = ((w & ~high) + everyByte(0x01)) | w;
    return (below20 | isDollar | from7F) & high;
}

inline bool endsText(uint8 c) { return c == '\n' || c == '$' || c > 0x7E || (c < 0x20 && c != '\r'); }

#if defined(__SSE2__)
// One bit for each of the sixteen bytes at p that could end a sentence's
// text: a '$' or a byte outside 0x20..0x7E (CR and LF included). Outside
// that range means at least 0x5F once 0x20 is taken off, compared without
// sign by flipping the top bit of both sides.
inline unsigned endMarks16(const uint8* p)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i flipped = _mm_xor_si128(_mm_sub_epi8(v, _mm_set1_epi8(0x20)), _mm_set1_epi8(static_cast<char>(0x80)));
    const __m128i outside = _mm_cmpgt_epi8(flipped, _mm_set1_epi8(static_cast<char>(0x5E ^ 0x80)));
    const __m128i dollar = _mm_cmpeq_epi8(v, _mm_set1_epi8('$'));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(outside, dollar)));
}
#endif

// Offset of the LF ending the sentence that starts at data[0], or of the
// first byte that ends the candidate early: another '$', a control byte
// other than CR, or a byte above 0x7E (DEL and beyond). length when there
// is none. Sixteen bytes at a time where the processor compares them at
// once, then eight, the words read in little-endian order so that the
// lowest mark is the first such byte; a CR is stepped over.
unsigned sentenceEnd(const uint8* data, unsigned length)
{
    unsigned i = 1;
#if defined(__SSE2__)
    for (; i + 16 <= length; i += 16)
        for (unsigned marks = endMarks16(data + i); marks; marks &= marks - 1) {
            const unsigned j = i + static_cast<unsigned>(__builtin_ctz(marks));
            if (data[j] != '\r')
                return j;
        }
#endif
    while (i + 8 <= length) {
        const std::uint64_t marks = endMarks(loadLe<std::uint64_t>(data + i));
        if (!marks) {
            i += 8;
            continue;
        }
        const unsigned j = i + static_cast<unsigned>(__builtin_ctzll(marks)) / 8;
        if (data[j] != '\r')
            return j;
        i = j + 1;
    }
    for (; i < length; ++i)
        if (endsText(data[i]))
            return i;
    return length;
}

// The sum of the bytes of a block's data (at most maxDataLength).
#if defined(__SSE2__)
// Sixteen at a time: each half of the vector's sum of absolute differences
// from zero is the sum of its eight bytes.
unsigned byteSum(const uint8* data, unsigned length)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i sums = zero;
    unsigned i = 0;
    for (; i + 16 <= length; i += 16)
        sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)), zero));
    unsigned sum = static_cast<unsigned>(_mm_cvtsi128_si32(sums))
        + static_cast<unsigned>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    for (; i < length; ++i)
        sum += data[i];
    return sum;
}
#else
// Eight at a time: each 16-bit lane of the two accumulators takes one byte
// of a word, and 512 bytes fill a lane to at most 64 * 255.
unsigned byteSum(const uint8* data, unsigned length)
{
    constexpr std::uint64_t lowBytes = 0x00FF00FF00FF00FFull;
    std::uint64_t even = 0, odd = 0;
    unsigned i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, data + i, sizeof w);
        even += w & lowBytes;
        odd += (w >> 8) & lowBytes;
    }
    std::uint64_t lanes = even + odd;
    lanes = (lanes & 0x0000FFFF0000FFFFull) + ((lanes >> 16) & 0x0000FFFF0000FFFFull);
    unsigned sum = static_cast<unsigned>((lanes & 0xFFFFFFFFu) + (lanes >> 32));
    for (; i < length; ++i)
        sum += data[i];
    return sum;
}
#endif

} // namespace

// ---------------------------------------------------------------------------

deviceMsg_t::deviceMsg_t()
    : deviceMsg_t(deviceMsgTrash)
{
}

deviceMsg_t::deviceMsg_t(deviceMsgType_t type)
    : m_type(type)
    , m_state(deviceMsgInvalid)
    , m_data(nullptr)
    , m_size(0)
{
}

deviceMsg_t::~deviceMsg_t() = default;

void deviceMsg_t::decode(const uint8* data, unsigned length)
{
    setData(data, length);
    setState(deviceMsgComplete);
}

// ---------------------------------------------------------------------------

deviceBinaryMsg_t::deviceBinaryMsg_t()
    : deviceMsg_t(deviceMsgBinary)
{
}

deviceBinaryMsg_t::~deviceBinaryMsg_t() = default;

void deviceBinaryMsg_t::decode(const uint8* p, unsigned len)
{
    static constexpr char sync[] = "$BIN";
    auto finish = [&](deviceMsgState_t state, decodeError_t error, unsigned size) {
        m_decodeError = error;
        setState(state);
        setData(p, size);
    };
    m_decodeError = errorNone;
    setData(nullptr, 0);
    for (unsigned i = 0; i + 1 < sizeof sync; ++i) {
        if (i == len)
            return finish(deviceMsgIncomplete, errorNone, len);
        if (p[i] != static_cast<uint8>(sync[i]))
            return finish(deviceMsgInvalid, errorSync, i);
    }
    if (len <= 7)
        return finish(deviceMsgIncomplete, errorNone, len);
    const unsigned dataLength = loadLe<std::uint16_t>(p + 6);
    if (dataLength > maxDataLength)
        return finish(deviceMsgInvalid, errorLength, 8);
    if (len < dataLength + overhead)
        return finish(deviceMsgIncomplete, errorNone, len);
    if (p[dataLength + 10] != '\r')
        return finish(deviceMsgInvalid, errorNoCr, dataLength + 10);
    if (p[dataLength + 11] != '\n')
        return finish(deviceMsgInvalid, errorNoLf, dataLength + 11);
    const unsigned sum = byteSum(p + 8, dataLength);
    const bool match = (sum & 0xFFFFu) == loadLe<std::uint16_t>(p + 8 + dataLength);
    finish(match ? deviceMsgComplete : deviceMsgInvalid, match ? errorNone : errorChecksum,
           dataLength + overhead);
}

std::uint16_t deviceBinaryMsg_t::id() const
{
    return isComplete() ? loadLe<std::uint16_t>(data() + 4) : 0;
}

const uint8* deviceBinaryMsg_t::body() const
{
    return isComplete() ? data() + 8 : nullptr;
}

unsigned deviceBinaryMsg_t::bodySize() const
{
    return isComplete() ? size() - overhead : 0;
}

// ---------------------------------------------------------------------------

deviceNmeaMsg_t::deviceNmeaMsg_t()
    : deviceMsg_t(deviceMsgNmea)
{
}

deviceNmeaMsg_t::~deviceNmeaMsg_t() = default;

void deviceNmeaMsg_t::decode(const uint8* p, unsigned len)
{
    setData(nullptr, 0);
    // The line end is looked for only within the longest sentence, so a run
    // of junk is never taken for one sentence however far away an LF is.
    const unsigned window = len < maxLength ? len : maxLength;
    const unsigned n = sentenceEnd(p, window);
    if (n == window || p[n] != '\n')
        // An empty init clears the format but keeps its field storage.
        m_format.init("", 0);
    if (n == window) {
        setState(len < maxLength ? deviceMsgIncomplete : deviceMsgInvalid);
        setData(p, len);
        return;
    }
    if (p[n] != '\n') {
        // A new start byte or a byte no sentence holds: the candidate is
        // junk up to there, and a frame may start at that '$'.
        setState(deviceMsgInvalid);
        setData(p, n);
        return;
    }
    const bool ok = m_format.init(reinterpret_cast<const char*>(p), n + 1);
    setState(ok ? deviceMsgComplete : deviceMsgInvalid);
    setData(p, n + 1);
}

// ---------------------------------------------------------------------------

deviceTssMsg_t::deviceTssMsg_t()
    : deviceMsg_t(deviceMsgTss)
{
}

deviceTssMsg_t::~deviceTssMsg_t() = default;

void deviceTssMsg_t::decode(const uint8* p, unsigned len)
{
    auto finish = [&](deviceMsgState_t state, unsigned size) {
        setState(state);
        setData(size ? p : nullptr, size);
    };
    if (len == 0)
        return finish(deviceMsgIncomplete, 0);
    if (p[0] != ':')
        return finish(deviceMsgInvalid, 1);
    if (len < recordLength)
        return finish(deviceMsgIncomplete, len);
    if (p[25] != '\r')
        return finish(deviceMsgInvalid, 25);
    if (p[26] != '\n')
        return finish(deviceMsgInvalid, 26);
    finish(deviceMsgComplete, recordLength);
}

// ---------------------------------------------------------------------------

deviceMsgScanner_t::deviceMsgScanner_t() = default;

deviceMsgScanner_t::deviceMsgScanner_t(const uint8* data, unsigned length)
    : m_data(data)
    , m_length(length)
{
}

deviceMsgScanner_t::~deviceMsgScanner_t() = default;

void deviceMsgScanner_t::reset(const uint8* data, unsigned length)
{
    m_data = data;
    m_length = length;
    m_used = 0;
}

deviceMsg_t* deviceMsgScanner_t::nextMessage()
{
    const unsigned rem = m_length - m_used;
    if (rem == 0)
        return nullptr;
    const uint8* buf = m_data + m_used;
    auto take = [this](deviceMsg_t& msg) -> deviceMsg_t* {
        if (msg.state() == deviceMsgInvalid)
            return nullptr;
        consume(msg.size());
        return &msg;
    };
    // A ':' matters only before the next '$': it is looked for no further.
    // Most frames start right at their '$'.
    unsigned dp = buf[0] == '$' ? 0 : bytesBefore('$', buf, rem);
    unsigned cp = dp == 0 ? rem : bytesBefore(':', buf, dp);
    if (dp == 0) {
        // A '$' and a second byte other than 'B' can start no block: the
        // sync is not looked at again.
        const bool mayBeBlock = rem < 2 || buf[1] == 'B';
        if (mayBeBlock)
            m_binary.decode(buf, rem);
        if (deviceMsg_t* msg = mayBeBlock ? take(m_binary) : nullptr)
            return msg;
        // Past the sync a failed block is damaged, not text: it must not be
        // read as a sentence that would swallow the frames behind it.
        if (!mayBeBlock || m_binary.decodeError() == deviceBinaryMsg_t::errorSync) {
            m_nmea.decode(buf, rem);
            if (deviceMsg_t* msg = take(m_nmea))
                return msg;
        }
        dp = 1 + bytesBefore('$', buf + 1, rem - 1);
        cp = bytesBefore(':', buf, dp);
    } else if (cp == 0) {
        m_tss.decode(buf, rem);
        if (deviceMsg_t* msg = take(m_tss))
            return msg;
        cp = 1 + bytesBefore(':', buf + 1, rem - 1);
    }
    const unsigned n = dp < cp ? dp : cp;
    m_trash.decode(buf, n);
    consume(n);
    return &m_trash;
}

void deviceMsgScanner_t::consume(unsigned n)
{
    m_used = n > m_length - m_used ? m_length : m_used + n;
}

void deviceMsgScanner_t::backUp(unsigned n)
{
    m_used = n > m_used ? 0 : m_used - n;
}

unsigned deviceMsgScanner_t::bytesUsed() const
{
    return m_used;
}

} // namespace hemisphere
