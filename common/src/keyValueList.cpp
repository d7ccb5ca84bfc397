/*
 * Packs values under numeric keys into one block and reads them back. The block is a two-byte
 * bitmap length, the key bitmap, then the values in ascending key order, with no key or size
 * stored beside a value. The encoder takes add calls in any order and sorts in build; the output
 * changes only there, so an add after build needs another build. The reader must therefore decode
 * keys in ascending order, with the types they were added with.
 */
#include "zqcommon/keyValueList.h"

#include "zqcommon/decoder.h"
#include "zqcommon/encoder.h"

#include "byteorder.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <tuple>

namespace zqcommon {

namespace {
struct valueEntry_t
{
    std::uint32_t key;
    // Position in the encoder's value buffer, counted with the two bytes reserved at its start.
    std::uint32_t offset;
    std::uint32_t size;
};
}

struct keyValueListEncoder_t::private_t
{
    keyListEncoder_t keys;
    encoder_t values;
    std::vector<valueEntry_t> entries;
    // Offsets 0 and 1 are kept for the bitmap length that build writes.
    std::uint32_t nextOffset = 2;
    std::string output;
};

keyValueListEncoder_t::keyValueListEncoder_t() = default;

keyValueListEncoder_t::keyValueListEncoder_t(const keyValueListEncoder_t&) = default;

keyValueListEncoder_t& keyValueListEncoder_t::operator=(const keyValueListEncoder_t&) = default;

keyValueListEncoder_t::~keyValueListEncoder_t() = default;

// Appends the value in call order and records where it lies, so that build can reorder the bytes.
// A key above maxKey is dropped together with its value.
template <typename T>
void keyValueListEncoder_t::add(unsigned key, const T& value)
{
    if (key > keyListEncoder_t::maxKey)
        return;
    const unsigned n = m_d->values.encode(m_d->nextOffset, value);
    m_d->keys.addKey(key);
    m_d->entries.push_back({key, m_d->nextOffset, n});
    m_d->nextOffset += n;
}

void keyValueListEncoder_t::build()
{
    m_d->keys.build();
    m_d->output.clear();
    const encoder_t& values = m_d->values;
    // If the encoder is invalid or its size disagrees with the recorded offsets, the output stays
    // empty and the accessors give null and 0.
    if (!values.isValid() || (!m_d->entries.empty() && values.size() != m_d->nextOffset))
        return;
    const unsigned keySize = m_d->keys.size();
    // nextOffset already counts the two length bytes, so this sum is the exact output size.
    m_d->output.reserve(static_cast<std::size_t>(keySize) + m_d->nextOffset);
    unsigned char length[2];
    byteorder::store(static_cast<std::uint16_t>(keySize), length, true);
    m_d->values.encodeBlock(0, length, 2);
    m_d->output.append(reinterpret_cast<const char*>(length), 2);
    if (keySize > 0)
        m_d->output.append(reinterpret_cast<const char*>(m_d->keys.data()), keySize);
    // Offset breaks ties, so values added under the same key keep their order. If key 5 gets 4
    // bytes and then key 2 gets 1, the offsets are 2 and 6, and the output is 2 length bytes, 1
    // bitmap byte, key 2's byte and key 5's four.
    std::sort(m_d->entries.begin(), m_d->entries.end(),
              [](const valueEntry_t& a, const valueEntry_t& b) {
                  return std::tie(a.key, a.offset) < std::tie(b.key, b.offset);
              });
    // Fetched after encodeBlock, since that call writes to the same encoder.
    const char* bytes = reinterpret_cast<const char*>(values.data());
    for (const valueEntry_t& entry : m_d->entries)
        m_d->output.append(bytes + entry.offset, entry.size);
}

void keyValueListEncoder_t::clear()
{
    m_d->keys.clear();
    m_d->values.clear();
    m_d->entries.clear();
    m_d->output.clear();
    m_d->nextOffset = 2;
}

const unsigned char* keyValueListEncoder_t::data() const
{
    return m_d->output.empty() ? nullptr : reinterpret_cast<const unsigned char*>(m_d->output.data());
}

unsigned keyValueListEncoder_t::size() const
{
    return static_cast<unsigned>(m_d->output.size());
}

const unsigned char* keyValueListEncoder_t::keyData() const
{
    return m_d->output.empty() ? nullptr : data() + 2;
}

unsigned keyValueListEncoder_t::keyDataSize() const
{
    return m_d->output.empty() ? 0 : m_d->keys.size();
}

const unsigned char* keyValueListEncoder_t::valueData() const
{
    return m_d->output.empty() ? nullptr : data() + 2 + keyDataSize();
}

unsigned keyValueListEncoder_t::valueDataSize() const
{
    return m_d->output.empty() ? 0 : size() - keyDataSize() - 2;
}

struct keyValueList_t::private_t
{
    keyList_t keys;
    decoder_t values;
    std::uint32_t offset = 0;
    int lastKey = -1;
};

keyValueList_t::keyValueList_t() = default;

keyValueList_t::keyValueList_t(const unsigned char* data, unsigned size)
    : keyValueList_t()
{
    init(data, size);
}

keyValueList_t::keyValueList_t(const keyValueList_t&) = default;

keyValueList_t& keyValueList_t::operator=(const keyValueList_t&) = default;

keyValueList_t::~keyValueList_t() = default;

void keyValueList_t::init(const unsigned char* data, unsigned size)
{
    m_d->offset = 0;
    m_d->lastKey = -1;
    // Both parts are emptied first, so a block that is refused below leaves an empty list and not
    // the previous one.
    m_d->keys.init(nullptr, 0);
    m_d->values.init(nullptr, 0);
    if (!data || size < 2)
        return;
    const unsigned keySize = byteorder::load<std::uint16_t>(data, true);
    // The 64-bit sum compares the claimed bitmap length with the real size before any pointer is
    // formed from it.
    if (2ull + keySize > size)
        return;
    m_d->keys.init(data + 2, keySize);
    m_d->values.init(data + 2 + keySize, size - 2 - keySize);
}

void keyValueList_t::init(const unsigned char* keyData, unsigned keySize,
                          const unsigned char* valueData, unsigned valueSize)
{
    m_d->offset = 0;
    m_d->lastKey = -1;
    m_d->keys.init(keyData, keySize);
    m_d->values.init(valueData, valueSize);
}

void keyValueList_t::initDecode()
{
    m_d->lastKey = -1;
}

const keyList_t& keyValueList_t::keyList() const
{
    return m_d->keys;
}

std::vector<unsigned> keyValueList_t::getKeys() const
{
    return m_d->keys.getKeys();
}

// Reads the value at the running offset; key_ is only checked against the expected order and does
// not locate anything. With keys 2 and 5, the calls may be decode(2), decode(2) again for a second
// value under that key, then decode(5).
template <typename T>
T keyValueList_t::decode(unsigned key_)
{
    const int next = m_d->keys.nextKey(m_d->lastKey);
    if (next >= 0 && static_cast<int>(key_) == next)
        m_d->lastKey = next;
    else
        assert(static_cast<int> (key_) == m_d->lastKey);
    T value{};
    m_d->offset += m_d->values.decode(m_d->offset, value);
    return value;
}

// The templates are defined in this source file, so each supported value type has to be
// instantiated here for other files to link.
#define ZQCOMMON_KEYVALUE_INSTANCES(T)                                  \
    template void keyValueListEncoder_t::add<T>(unsigned, const T&);    \
    template T keyValueList_t::decode<T>(unsigned);
ZQCOMMON_FOR_EACH_NUMBER(ZQCOMMON_KEYVALUE_INSTANCES)
ZQCOMMON_KEYVALUE_INSTANCES(std::string)

} // namespace zqcommon
