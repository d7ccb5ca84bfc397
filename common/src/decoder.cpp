/*
 * Reads numbers and strings from a borrowed byte range, which must outlive the decoder's use of
 * it. The public calls only pick the byte order; decodeValue checks the bounds and then loads. No
 * read position is kept, so the caller advances its offset by the returned width.
 */
#include "zqcommon/decoder.h"

#include "byteorder.h"

namespace zqcommon {

decoder_t::decoder_t()
    : m_data(nullptr), m_size(0)
{
}

decoder_t::decoder_t(const unsigned char* data, unsigned size)
    : m_data(data), m_size(size)
{
}

decoder_t::~decoder_t() = default;

void decoder_t::init(const unsigned char* data, unsigned size)
{
    m_data = data;
    m_size = size;
}

const unsigned char* decoder_t::data() const
{
    return m_data;
}

unsigned decoder_t::size() const
{
    return m_size;
}

bool decoder_t::fits(unsigned offset, unsigned long long n) const
{
    // The sum is 64-bit: offset 4294967295 plus 4 would wrap to 3 in 32 bits and seem to fit.
    return m_data && static_cast<unsigned long long>(offset) + n <= m_size;
}

template <typename T>
unsigned decoder_t::decodeValue(unsigned offset, T& out, bool bigEndian) const
{
    if (!fits(offset, sizeof(T)))
        return 0;
    out = byteorder::load<T>(m_data + offset, bigEndian);
    return sizeof(T);
}

template <>
unsigned decoder_t::decodeValue<std::string>(unsigned offset, std::string& out, bool bigEndian) const
{
    unsigned short length = 0;
    // The length is read first, then the text is checked from behind it, and out is assigned only
    // when both fit. With the four bytes 00 03 61 62 the string would end at 5, so the result is
    // 0. An empty string returns 2, which keeps it distinct from failure.
    if (!decodeValue(offset, length, bigEndian) || !fits(offset + 2ull, length))
        return 0;
    out.assign(reinterpret_cast<const char*>(m_data) + offset + 2, length);
    return length + 2u;
}

template <typename T>
unsigned decoder_t::decode(unsigned offset, T& out) const
{
    return decodeValue(offset, out, true);
}

template <typename T>
unsigned decoder_t::decodeLE(unsigned offset, T& out) const
{
    return decodeValue(offset, out, false);
}

#define ZQCOMMON_DECODER_INSTANCES(T)                                   \
    template unsigned decoder_t::decode<T>(unsigned, T&) const;         \
    template unsigned decoder_t::decodeLE<T>(unsigned, T&) const;
// The template bodies are visible only in this source file, so a type used elsewhere must be
// instantiated here.
ZQCOMMON_FOR_EACH_NUMBER(ZQCOMMON_DECODER_INSTANCES)
ZQCOMMON_DECODER_INSTANCES(std::string)

// The encoded size of the string at offset: its length field + 2, or 0 when
// the string does not fit.
template <>
unsigned decoder_t::size<std::string>(unsigned offset) const
{
    std::string text;
    return decodeValue(offset, text, true);
}

template <>
unsigned decoder_t::sizeLE<std::string>(unsigned offset) const
{
    std::string text;
    return decodeValue(offset, text, false);
}

template <>
std::string decoder_t::decode<std::string>(unsigned offset) const
{
    // Stays empty when the read fails, so a failure looks like a stored empty string;
    // size<std::string> tells them apart with 0 against 2.
    std::string text;
    decodeValue(offset, text, true);
    return text;
}

template <>
std::string decoder_t::decodeLE<std::string>(unsigned offset) const
{
    std::string text;
    decodeValue(offset, text, false);
    return text;
}

} // namespace zqcommon
