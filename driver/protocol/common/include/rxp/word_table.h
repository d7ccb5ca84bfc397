#ifndef RXP_WORD_TABLE_H
#define RXP_WORD_TABLE_H

// A fixed set of short words to values: the frame names of a receiver
// family, the addresses of Hemisphere replies, the first words of a reply
// family. Filled once, read-only afterwards, looked up in the receive paths.
//
// A word of up to max_len bytes is kept as three eight-byte words, zero past
// its end, and its length (a word may hold a zero byte). A lookup makes that
// key from the received bytes, hashes it with three multiplies and, as a
// rule, compares it once, a word at a time. A table of word_case::any folds
// the ASCII lower-case letters to upper case on both sides; one of
// word_case::exact compares the bytes as they are.

#include "vorn/byte_order.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rxp {

enum class word_case { exact, any };

template <typename V, word_case Case = word_case::exact>
class word_table_t {
public:
    // Longest word the table holds.
    static constexpr std::size_t max_len = 24;

    // Adds the word, or gives it a new value. A word longer than max_len
    // could never be found: it is refused with std::length_error.
    void add(std::string_view word, V value)
    {
        if (word.size() > max_len)
            throw std::length_error("word table: a word longer than " + std::to_string(max_len) + " bytes");
        if (2 * (m_count + 1) > m_slots.size())
            rehash(m_slots.empty() ? 16 : 2 * m_slots.size());
        const key_t key = key_of(word.data(), word.size());
        slot_t& s = m_slots[place(key)];
        if (s.key.len == unused)
            ++m_count;
        s.key = key;
        s.value = value;
    }

    // The word's value, or null.
    const V* find(std::string_view word) const
    {
        const slot_t* s = slot_of(word.data(), word.size());
        return s && s->key.len != unused ? &s->value : nullptr;
    }

    // The word's value, or V() for a word not in the table (a free slot
    // holds V()): one load, no test, for values where V() means none.
    V get(const char* word, std::size_t len) const
    {
        const slot_t* s = slot_of(word, len);
        return s ? s->value : V();
    }
    V get(std::string_view word) const { return get(word.data(), word.size()); }

    // get for a word inside a buffer with `readable` bytes from its start
    // (the word's own among them): with three words in reach, the key is
    // read from the buffer in place, the bytes past the word masked off.
    V get_in(const char* word, std::size_t len, std::size_t readable) const
    {
#if VORN_HOST_LITTLE_ENDIAN
        if (readable >= sizeof(key_t::w) && len <= max_len && !m_slots.empty())
            return m_slots[place(key_in_place(word, len))].value;
#else
        (void)readable;
#endif
        return get_copied(word, len);
    }

    std::size_t size() const { return m_count; }

private:
    struct key_t {
        std::uint64_t w[3];
        std::size_t len;
        bool operator==(const key_t& o) const { return w[0] == o.w[0] && w[1] == o.w[1] && w[2] == o.w[2] && len == o.len; }
    };
    static_assert(sizeof(key_t::w) == max_len, "a key holds the longest word");

    // The length of a free slot's key: no word has it.
    static constexpr std::size_t unused = ~std::size_t(0);

    struct slot_t {
        key_t key{{0, 0, 0}, unused};
        V value{};
    };

    // The ASCII lower-case letters of eight bytes upper-cased at once; other
    // bytes, those past 0x7F among them, as they are. Nothing for an exact table.
    static std::uint64_t fold(std::uint64_t w)
    {
        if constexpr (Case == word_case::exact) {
            return w;
        } else {
            constexpr std::uint64_t ones = 0x0101010101010101u, high = 0x8080808080808080u;
            const std::uint64_t low7 = w & ~high;
            const std::uint64_t from_a = low7 + ones * (0x80 - 'a');      // high bit: at least 'a'
            const std::uint64_t past_z = low7 + ones * (0x80 - 'z' - 1);  // high bit: past 'z'
            const std::uint64_t lower = from_a & ~past_z & ~w & high;
            return w - (lower >> 2);  // 0x20 off each
        }
    }

    static key_t key_of(const char* word, std::size_t len)
    {
        unsigned char bytes[sizeof(key_t::w)] = {};
        std::memcpy(bytes, word, len);
        key_t k;
        for (std::size_t i = 0; i < 3; ++i) {
            std::memcpy(&k.w[i], bytes + 8 * i, 8);
            k.w[i] = fold(k.w[i]);
        }
        k.len = len;
        return k;
    }

    // key_of for a word with sizeof(key_t::w) bytes readable from its start
    // (little-endian: a word's first bytes are its low ones); a word past
    // the end is zero.
    static std::uint64_t word_in_place(const char* p, std::size_t have)
    {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if (have < 8)
            w &= (std::uint64_t(1) << (8 * have)) - 1;
        return fold(w);
    }
    static key_t key_in_place(const char* word, std::size_t len)
    {
        key_t k;
        k.w[0] = word_in_place(word, len);
        k.w[1] = len > 8 ? word_in_place(word + 8, len - 8) : 0;
        k.w[2] = len > 16 ? word_in_place(word + 16, len - 16) : 0;
        k.len = len;
        return k;
    }

    static std::uint32_t hash(const key_t& k)
    {
        const std::uint64_t h = (k.w[0] * 0x9E3779B97F4A7C15u) ^ (k.w[1] * 0xC2B2AE3D27D4EB4Fu)
                                ^ (k.w[2] * 0x165667B19E3779F9u) ^ k.len;
        return static_cast<std::uint32_t>(h >> 32) ^ static_cast<std::uint32_t>(h);
    }

    // get for a word near the end of its buffer, kept out of get_in so
    // that the path taken for nearly every word stays small.
    [[gnu::noinline]] V get_copied(const char* word, std::size_t len) const { return get(word, len); }

    // The word's slot or the free slot where it would go; null for a word
    // longer than any key or an empty table.
    const slot_t* slot_of(const char* word, std::size_t len) const
    {
        if (len > max_len || m_slots.empty())
            return nullptr;
        return &m_slots[place(key_of(word, len))];
    }

    // The slot holding the key, or the free slot where it would go; the
    // table is never more than half full, so a free slot is always reached.
    std::size_t place(const key_t& key) const
    {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            const slot_t& s = m_slots[i];
            if (s.key == key || s.key.len == unused)
                return i;
        }
    }

    void rehash(std::size_t size)
    {
        std::vector<slot_t> old(size);
        old.swap(m_slots);
        for (slot_t& s : old)
            if (s.key.len != unused)
                m_slots[place(s.key)] = std::move(s);
    }

    std::vector<slot_t> m_slots;  // a power of two of slots, or none
    std::size_t m_count = 0;
};

} // namespace rxp

#endif
