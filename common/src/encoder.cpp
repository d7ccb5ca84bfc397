/*
 * Writes values into a heap buffer that the encoder owns and grows on demand. The encode calls
 * choose offset and byte order, encodeValue forms the bytes, and writeBytes does the bounds check,
 * growth and copy. Failure is remembered in m_valid and blocks later writes, so a caller can write
 * a whole message and test isValid() once at the end.
 */
#include "zqcommon/encoder.h"

#include "byteorder.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace zqcommon {

namespace {
constexpr unsigned long long maxEnd = std::numeric_limits<unsigned>::max();
// The largest length that the two-byte length field can hold.
constexpr std::size_t maxStringLength = 0xffff;
}

encoder_t::encoder_t()
    : m_buffer(nullptr), m_capacity(0), m_size(0), m_valid(true)
{
}

encoder_t::encoder_t(unsigned capacity)
    : encoder_t()
{
    if (capacity > 0)
        reserve(capacity);
}

encoder_t::encoder_t(const encoder_t& other)
    : encoder_t()
{
    *this = other;
}

encoder_t& encoder_t::operator=(const encoder_t& other)
{
    // Needed because the buffer is freed before the other object's bytes are read.
    if (this == &other)
        return *this;
    std::free(m_buffer);
    m_buffer = nullptr;
    m_capacity = 0;
    m_size = 0;
    // Must come before reserve(), which refuses to work on an invalid encoder.
    m_valid = true;
    if (other.m_capacity > 0 && reserve(other.m_capacity))
        std::memcpy(m_buffer, other.m_buffer, other.m_capacity);
    m_size = other.m_size;
    // A failed allocation above or an invalid source leaves the copy invalid.
    m_valid = m_valid && other.m_valid;
    return *this;
}

encoder_t::~encoder_t()
{
    std::free(m_buffer);
}

bool encoder_t::reserve(unsigned n)
{
    if (!m_valid)
        return false;
    if (n <= m_capacity)
        return true;
    // realloc keeps the bytes written so far. On failure the old block stays allocated and
    // m_buffer still points to it, so the destructor can free it.
    void* grown = std::realloc(m_buffer, n);
    if (!grown) {
        m_valid = false;
        return false;
    }
    m_buffer = static_cast<unsigned char*>(grown);
    m_capacity = n;
    return true;
}

void encoder_t::clear()
{
    m_valid = true;
    m_size = 0;
    // The allocation is kept for reuse. Zeroing its whole capacity keeps old bytes from
    // reappearing when a later write starts beyond the current end.
    if (m_buffer)
        std::memset(m_buffer, 0, m_capacity);
}

bool encoder_t::isValid() const
{
    return m_valid;
}

const unsigned char* encoder_t::data() const
{
    // An invalid encoder shows null here and 0 from size(), so a partial message is not handed
    // out.
    return m_valid ? m_buffer : nullptr;
}

unsigned encoder_t::size() const
{
    return m_valid ? m_size : 0;
}

unsigned encoder_t::capacity() const
{
    return m_capacity;
}

bool encoder_t::writeBytes(unsigned offset, const void* bytes, unsigned long long n)
{
    if (!m_valid)
        return false;
    // Added in 64 bits: offset 4294967290 plus 8 gives 4294967298, which is above maxEnd, where a
    // 32-bit sum would wrap to 2.
    const unsigned long long end = static_cast<unsigned long long>(offset) + n;
    if (end > maxEnd) {
        m_valid = false;
        return false;
    }
    if (!reserve(static_cast<unsigned>(end)))
        return false;
    std::memcpy(m_buffer + offset, bytes, static_cast<std::size_t>(n));
    // The size only grows here. Rewriting 4 bytes at offset 0 of a 10-byte message leaves it at
    // 10, so an earlier field can be filled in afterwards.
    if (end > m_size)
        m_size = static_cast<unsigned>(end);
    return true;
}

unsigned encoder_t::appendOffset() const
{
    return m_valid ? m_size : 0;
}

void encoder_t::encodeBlock(unsigned offset, const void* block, unsigned n)
{
    // A null or empty block is ignored and leaves the encoder valid.
    if (block && n > 0)
        writeBytes(offset, block, n);
}

void encoder_t::encodeBlock(const void* block, unsigned n)
{
    encodeBlock(appendOffset(), block, n);
}

template <typename T>
unsigned encoder_t::encodeValue(unsigned offset, const T& value, bool bigEndian)
{
    unsigned char bytes[sizeof(T)];
    byteorder::store(value, bytes, bigEndian);
    writeBytes(offset, bytes, sizeof(T));
    return sizeof(T);
}

template <>
unsigned encoder_t::encodeValue<std::string>(unsigned offset, const std::string& value, bool bigEndian)
{
    const unsigned long long width = value.size() + 2ull;
    // The width is worked out before the checks because it is returned on failure too: a string of
    // 70000 bytes gives 70002 and makes the encoder invalid.
    const unsigned result = width > maxEnd ? std::numeric_limits<unsigned>::max()
                                           : static_cast<unsigned>(width);
    if (value.size() > maxStringLength) {
        m_valid = false;
        return result;
    }
    // Check the whole end first, so a string never lands half written.
    if (static_cast<unsigned long long>(offset) + width > maxEnd) {
        m_valid = false;
        return result;
    }
    // The cast selects the two-byte number form. "abc" becomes 00 03 61 62 63 and returns 5;
    // little-endian swaps only the length bytes, to 03 00.
    encodeValue(offset, static_cast<unsigned short>(value.size()), bigEndian);
    if (!value.empty())
        encodeBlock(offset + 2, value.data(), static_cast<unsigned>(value.size()));
    return result;
}

template <typename T>
unsigned encoder_t::encode(unsigned offset, const T& value)
{
    return encodeValue(offset, value, true);
}

template <typename T>
unsigned encoder_t::encode(const T& value)
{
    return encodeValue(appendOffset(), value, true);
}

template <typename T>
unsigned encoder_t::encodeLE(unsigned offset, const T& value)
{
    return encodeValue(offset, value, false);
}

template <typename T>
unsigned encoder_t::encodeLE(const T& value)
{
    return encodeValue(appendOffset(), value, false);
}

#define ZQCOMMON_ENCODER_INSTANCES(T)                                   \
    template unsigned encoder_t::encode<T>(unsigned, const T&);         \
    template unsigned encoder_t::encode<T>(const T&);                   \
    template unsigned encoder_t::encodeLE<T>(unsigned, const T&);       \
    template unsigned encoder_t::encodeLE<T>(const T&);
ZQCOMMON_FOR_EACH_NUMBER(ZQCOMMON_ENCODER_INSTANCES)
ZQCOMMON_ENCODER_INSTANCES(std::string)

} // namespace zqcommon
