// Used satellites by mask table: ids from the row's first id plus the bit,
// the row's used flag, unknown masks skipped.

#include "devengine/sat_use.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// A row reads mask, then the id of bit 0; bit n gives that id plus n. Mask 1 with bit 31 set gives
// 1 + 31 = 32, and mask 8 with 0x5 gives 139 and 141. The row's position, not its mask, is the
// index of its used flag.
struct use_traits_t {
    static constexpr devengine::sat_use_row_t sat_use_rows[] = {{1, 1}, {2, 65}, {8, 139}};
};
using sat_use = devengine::sat_use_t<use_traits_t>;

// Blocks of (mask, used set), as the position frame carries them.
struct iter_t {
    std::vector<std::pair<unsigned, std::uint32_t>> blocks;
    std::size_t i = 0;
    void start() { i = 0; }
    bool is_valid() const { return i < blocks.size(); }
    void next() { ++i; }
    // Needs is_valid() to hold, as the index is not checked.
    unsigned constel_mask() const { return blocks[i].first; }
    std::uint32_t pos_sats() const { return blocks[i].second; }
};
struct use_record_t {
    struct sat_info_t {
        // Eight bits hold every id of the table above: the highest is 139 + 31 = 170.
        std::uint8_t id = 0;
    };
    std::vector<sat_info_t> sats;
};

// Widens the ids to unsigned in their stored order, so the comparison also checks the order in
// which satellites were added, and a failure prints numbers instead of characters.
std::vector<unsigned> ids(const use_record_t& r)
{
    std::vector<unsigned> v;
    for (const auto& s : r.sats)
        v.push_back(s.id);
    return v;
}

TEST(SatUse, MasksGiveIdsAndFlags)
{
    struct case_t {
        const char* name;
        std::vector<std::pair<unsigned, std::uint32_t>> blocks;
        std::vector<unsigned> ids;
        // One flag per row of sat_use_rows; a row added there needs this size, the array below and
        // the loop bound raised with it.
        bool used[3];
    } cases[] = {
        {"none", {}, {}, {false, false, false}},
        {"gps bits 0 and 31", {{1, 0x80000001u}}, {1, 32}, {true, false, false}},
        {"glonass and beidou", {{2, 0x2u}, {8, 0x5u}}, {66, 139, 141}, {false, true, true}},
        {"unknown mask 4 skipped", {{4, 0xffu}, {1, 0x4u}}, {3}, {true, false, false}},
        {"empty set leaves the flag clear", {{2, 0u}}, {}, {false, false, false}},
    };
    for (const auto& c : cases) {
        iter_t it{c.blocks};
        use_record_t r;
        // Starting from true matters for the rows without a block: they end false only if collect
        // resets the flags itself.
        bool used[3] = {true, true, true};  // cleared by collect
        sat_use::collect(it, r, used);
        EXPECT_EQ(ids(r), c.ids) << c.name;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(used[k], c.used[k]) << c.name << " row " << k;
    }
}

} // namespace
