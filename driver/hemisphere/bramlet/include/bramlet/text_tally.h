#ifndef BRAMLET_TEXT_TALLY_H
#define BRAMLET_TEXT_TALLY_H

// How many commands are out, counted by a 32-bit hash of their text in a
// fixed table: a text whose count is zero has none out. Two texts of one
// hash share a count, which only makes a look elsewhere necessary, never
// skips one; so does a table too full to take another text (`any` is then
// true of every text until `clear`). The hash is taken a piece at a time
// (`add`), so that every leading part of a reply is hashed in one walk over
// it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorn::hemisphere::device {

// Whether a field may read as a number: a digit, a sign or a point first,
// or the first letter of "inf" or "nan".
bool mayReadAsNumber(std::string_view field);

class textTally_t {
public:
    using hash_t = std::uint32_t;

    static constexpr hash_t start = 2166136261u;
    // The hash of what `h` hashed followed by `piece` (FNV-1a).
    static hash_t add(hash_t h, std::string_view piece)
    {
        for (const char c : piece)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h;
    }
    static hash_t of(std::string_view text) { return add(start, text); }

    void more(hash_t h);
    void fewer(hash_t h);
    // Whether a text of hash `h` may be out.
    bool any(hash_t h) const
    {
        return full || table[at(h)].count != 0;
    }
    void clear();

private:
    struct slot_t {
        hash_t hash = 0;
        std::uint32_t count = 0;
        bool used = false;
    };
    static constexpr std::size_t slots = 256;
    // a table filled to this many texts takes no more
    static constexpr std::size_t mostTexts = slots * 3 / 4;

    // the slot of `h`, else the free slot where it would go (there is one:
    // the table is never filled)
    std::size_t at(hash_t h) const
    {
        std::size_t i = h % slots;
        while (table[i].used && table[i].hash != h)
            i = (i + 1) % slots;
        return i;
    }

    std::array<slot_t, slots> table{};
    std::size_t texts = 0;
    bool full = false;
};

// How many commands are out, counted by a few leading characters (a
// lead): the second and third of the command word ("NM" of "JNMEA") and
// the first two of the field after it up to a space, if there is one ("PR"
// of "JNMEA,PRECISION"; "#" for a field that may read as a number, which a
// reply may write otherwise). A reply none of whose leads has a count
// answers none of them: a look at four characters, where a hash walks the
// texts. Leads that share a count only make a closer look necessary. A
// tally of the command words' leads alone (`ofWord`), every command counted
// by its word whatever follows it, turns away most replies by their first
// field, before the others are taken.
class leadTally_t {
public:
    // The part of a lead its command word gives.
    static std::size_t wordLead(std::string_view word) { return charAt(word, 1) * 131u + charAt(word, 2); }
    // The lead of every command of a word, whatever follows it.
    static std::size_t ofWord(std::size_t wordLead) { return wordLead % leads; }
    // The lead of a command word alone, and of a word with the field after it.
    static std::size_t lead(std::size_t wordLead) { return (wordLead * 131u) % leads; }
    static std::size_t lead(std::size_t wordLead, std::string_view field)
    {
        // the field up to a space, as a question's text holds a reply's
        unsigned a = charAt(field, 0), b = charAt(field, 1);
        if (a == ' ')
            a = b = 0;
        else if (b == ' ')
            b = 0;
        if (numberFirst(a)) {
            a = '#';
            b = 0;
        }
        return (((wordLead * 131u + a + 1) * 131u) + b) % leads;
    }
    // Whether a field that starts with `c` may read as a number.
    static bool numberFirst(unsigned c)
    {
        return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'i' || c == 'I' || c == 'n' || c == 'N';
    }

    void more(std::size_t lead) { ++counts[lead]; }
    void fewer(std::size_t lead)
    {
        if (counts[lead] > 0)
            --counts[lead];
    }
    bool any(std::size_t lead) const { return counts[lead] != 0; }
    void clear() { counts.fill(0); }

private:
    static unsigned charAt(std::string_view text, std::size_t i)
    {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    }

    static constexpr std::size_t leads = 4096;
    std::array<std::uint32_t, leads> counts{};
};

} // namespace vorn::hemisphere::device

#endif
