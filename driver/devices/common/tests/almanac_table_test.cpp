// Almanac frames by constellation: handler lookup by table, and the
// almanacs a manager keeps by satellite and health.

#include "devengine/almanac_table.h"
#include "fake_family.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum class constel_t { gps, glonass, galileo, qzss };

struct almanac_owner_t {
    void gps(int& hit) { hit = 1; }
    void galileo(int& hit) { hit = 3; }
};

TEST(AlmanacTable, ConstellationFindsItsHandlerOrNone)
{
    using fn_t = void (almanac_owner_t::*)(int&);
    static const devengine::handler_row_t<constel_t, fn_t> rows[] = {
        {constel_t::gps, &almanac_owner_t::gps},
        {constel_t::galileo, &almanac_owner_t::galileo},
    };
    struct case_t {
        constel_t c;
        int hit;
    } cases[] = {{constel_t::gps, 1}, {constel_t::galileo, 3}, {constel_t::glonass, 0}, {constel_t::qzss, 0}};
    almanac_owner_t o;
    for (const auto& c : cases) {
        int hit = 0;
        if (fn_t fn = devengine::find_handler(rows, c.c))
            (o.*fn)(hit);
        EXPECT_EQ(hit, c.hit) << static_cast<int>(c.c);
    }
}

// A constellation view of three almanacs (ids 5, 7, 9; 7 unhealthy).
struct almanac_view_t {
    bool valid = true;
    bool is_valid() const { return valid; }
    struct alm_t {
        explicit alm_t(const almanac_view_t&) {}
        void begin() { i = 0; }
        bool is_valid() const { return i < 3; }
        void next() { ++i; }
        unsigned sat_id() const { return 5 + 2 * i; }
        unsigned health() const { return i == 1 ? 1 : 0; }
        unsigned i = 0;
    };
};
struct entry_t {
    unsigned short id = 0;
    bool healthy = false;
};
struct manager_t {
    void add(const entry_t& e) { entries.push_back(e); }
    void update(fake::list_t&, bool force) { updates.push_back(force); }
    std::vector<entry_t> entries;
    std::vector<bool> updates;
};

TEST(AlmanacTable, SimpleAlmanacsGoToTheManagerWhichIsPublishedOnce)
{
    auto healthy = [](const almanac_view_t::alm_t& a) { return a.health() == 0; };
    manager_t mgr;
    fake::list_t out;
    devengine::publish_simple_almanacs<entry_t>(almanac_view_t{}, &mgr, out, healthy);
    ASSERT_EQ(mgr.entries.size(), 3u);
    EXPECT_EQ(mgr.entries[0].id, 5u);
    EXPECT_EQ(mgr.entries[2].id, 9u);
    EXPECT_TRUE(mgr.entries[0].healthy);
    EXPECT_FALSE(mgr.entries[1].healthy);
    EXPECT_EQ(mgr.updates, std::vector<bool>{false});

    // an invalid view or no manager: nothing
    manager_t untouched;
    devengine::publish_simple_almanacs<entry_t>(almanac_view_t{false}, &untouched, out, healthy);
    devengine::publish_simple_almanacs<entry_t>(almanac_view_t{}, static_cast<manager_t*>(nullptr), out, healthy);
    EXPECT_TRUE(untouched.entries.empty());
    EXPECT_TRUE(untouched.updates.empty());
}

} // namespace
