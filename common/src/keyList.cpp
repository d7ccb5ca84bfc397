/*
 * Stores a set of keys as a bitmap, eight keys to a byte, with the lowest key in the highest bit.
 * keyList_t reads such bytes in place and does not own them, so they must outlive it;
 * keyListEncoder_t collects them in its own vector. The encoder's data and size report nothing
 * until build has been called, and nothing again after clear.
 */
#include "zqcommon/keyList.h"

namespace zqcommon {

namespace {
unsigned char keyBit(unsigned key)
{
    // Key 10 is bit 0x20 of byte 1: 10 / 8 is 1, and 0x80 >> 2 is 0x20.
    return static_cast<unsigned char>(0x80u >> (key % 8));
}
}

struct keyList_t::private_t
{
    const unsigned char* data = nullptr;
    unsigned size = 0;
};

keyList_t::keyList_t() = default;

keyList_t::keyList_t(const unsigned char* data, unsigned size)
    : keyList_t()
{
    init(data, size);
}

keyList_t::keyList_t(const keyList_t&) = default;

keyList_t& keyList_t::operator=(const keyList_t&) = default;

keyList_t::~keyList_t() = default;

void keyList_t::init(const unsigned char* data, unsigned size)
{
    m_d->data = data;
    // A null pointer forces size 0, which keeps isSet and nextKey from reading through it.
    m_d->size = data ? size : 0;
}

bool keyList_t::isSet(unsigned key) const
{
    if (key / 8 >= m_d->size)
        return false;
    return (m_d->data[key / 8] & keyBit(key)) != 0;
}

// Finds the lowest set key above key; a negative key starts at 0. With bytes 0x10 0x00 0x80,
// nextKey(3) jumps over byte 1 and returns 16.
int keyList_t::nextKey(int key) const
{
    const unsigned long long end = 8ull * m_d->size;
    for (unsigned long long k = key < 0 ? 0 : static_cast<unsigned long long>(key) + 1; k < end; ++k) {
        if (m_d->data[k / 8] == 0) {
            k |= 7; // skip an empty byte
            continue;
        }
        if (isSet(static_cast<unsigned>(k)))
            return static_cast<int>(k);
    }
    return -1;
}

int keyList_t::maxKey() const
{
    // The highest key the bytes have room for, set or not: 15 for two bytes, -1 for none.
    return static_cast<int>(8ull * m_d->size) - 1;
}

const unsigned char* keyList_t::data() const
{
    return m_d->data;
}

unsigned keyList_t::size() const
{
    return m_d->size;
}

std::vector<unsigned> keyList_t::getKeys() const
{
    std::vector<unsigned> keys;
    for (int k = nextKey(-1); k >= 0; k = nextKey(k))
        keys.push_back(static_cast<unsigned>(k));
    return keys;
}

struct keyListEncoder_t::private_t
{
    std::vector<unsigned char> bytes;
    bool built = false;
};

keyListEncoder_t::keyListEncoder_t() = default;

keyListEncoder_t::keyListEncoder_t(const keyListEncoder_t&) = default;

keyListEncoder_t& keyListEncoder_t::operator=(const keyListEncoder_t&) = default;

keyListEncoder_t::~keyListEncoder_t() = default;

void keyListEncoder_t::addKey(unsigned key)
{
    if (key > maxKey)
        return;
    if (key / 8 >= m_d->bytes.size())
        m_d->bytes.resize(key / 8 + 1, 0);
    m_d->bytes[key / 8] |= keyBit(key);
}

void keyListEncoder_t::removeKey(unsigned key)
{
    if (key / 8 >= m_d->bytes.size())
        return;
    m_d->bytes[key / 8] &= static_cast<unsigned char>(~keyBit(key));
    // Trailing zero bytes go too: with keys 1 and 20, removing 20 shrinks three bytes to one.
    while (!m_d->bytes.empty() && m_d->bytes.back() == 0)
        m_d->bytes.pop_back();
}

void keyListEncoder_t::clear()
{
    m_d->bytes.clear();
    m_d->built = false;
}

void keyListEncoder_t::build()
{
    m_d->built = true;
}

const unsigned char* keyListEncoder_t::data() const
{
    return m_d->built && !m_d->bytes.empty() ? m_d->bytes.data() : nullptr;
}

unsigned keyListEncoder_t::size() const
{
    return m_d->built ? static_cast<unsigned>(m_d->bytes.size()) : 0;
}

} // namespace zqcommon
