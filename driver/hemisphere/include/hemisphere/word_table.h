#ifndef HEMISPHERE_WORD_TABLE_H
#define HEMISPHERE_WORD_TABLE_H

// A fixed set of words (reply addresses, a reply family's first words) to
// values, looked up by a view of the received text: one pass over the
// word's bytes for its hash and, as a rule, one comparison. Filled once,
// read-only afterwards. Words match exactly, case included.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hemisphere {

template <typename V>
class wordTable_t {
public:
    // Adds the word, or gives it a new value.
    void add(std::string_view word, V value)
    {
        if (2 * (m_count + 1) > m_slots.size())
            rehash(m_slots.empty() ? 16 : 2 * m_slots.size());
        slot_t& s = m_slots[place(word)];
        if (!s.used) {
            s.word.assign(word.data(), word.size());
            s.used = true;
            ++m_count;
        }
        s.value = value;
    }

    // The word's value, or null.
    const V* find(std::string_view word) const
    {
        if (m_slots.empty())
            return nullptr;
        const slot_t& s = m_slots[place(word)];
        return s.used ? &s.value : nullptr;
    }

private:
    struct slot_t {
        std::string word;
        V value{};
        bool used = false;
    };

    // FNV-1a over the word's bytes.
    static std::uint32_t hash(std::string_view word)
    {
        std::uint32_t h = 2166136261u;
        for (const char c : word)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h;
    }

    // The word's slot, or the free slot where it would go; the table is
    // never more than half full, so a free slot is always reached.
    std::size_t place(std::string_view word) const
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = hash(word) & mask;
        while (m_slots[i].used && std::string_view(m_slots[i].word) != word)
            i = (i + 1) & mask;
        return i;
    }

    void rehash(std::size_t size)
    {
        std::vector<slot_t> old(size);
        old.swap(m_slots);
        for (slot_t& s : old)
            if (s.used) {
                slot_t& to = m_slots[place(s.word)];
                to = std::move(s);
            }
    }

    std::vector<slot_t> m_slots;
    std::size_t m_count = 0;
};

} // namespace hemisphere

#endif
