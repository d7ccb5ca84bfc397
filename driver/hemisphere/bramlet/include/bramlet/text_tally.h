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

} // namespace vorn::hemisphere::device

#endif
