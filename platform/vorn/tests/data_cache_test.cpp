// The data cache keeps the latest record of each kind (per system for the
// per-system kinds), as copies independent of the list.

#include "vorn/commands.h"
#include "vorn/data_cache.h"

#include <gtest/gtest.h>

using namespace vorn;

namespace {
data_pos_t* pos(double lat, double t)
{
    auto* p = new data_pos_t;
    p->lat_valid = true;
    p->lat = lat;
    p->set_time(t);
    return p;
}
} // namespace

TEST(DataCache, KeepsLatestCopyPerKindAndSystem)
{
    data_cache_t cache;
    EXPECT_EQ(cache.get<data_pos_t>(), nullptr);
    {
        msg_list_t list;
        list.push_back(pos(0.1, 1.0));
        list.push_back(new cmd_device_write_t);  // not a record: ignored
        list.push_back(pos(0.2, 2.0));
        auto* gps = new data_sat_track_t(0);
        gps->sats.resize(5);
        auto* glo = new data_sat_track_t(1);
        glo->sats.resize(2);
        list.push_back(gps);
        list.push_back(glo);
        cache.add(list);
        EXPECT_EQ(list.size(), 5u);  // the list keeps its own
    }
    ASSERT_NE(cache.get<data_pos_t>(), nullptr);
    EXPECT_EQ(cache.get<data_pos_t>()->lat, 0.2);
    ASSERT_NE(cache.get<data_sat_track_t>(0), nullptr);
    EXPECT_EQ(cache.get<data_sat_track_t>(0)->sats.size(), 5u);
    EXPECT_EQ(cache.get<data_sat_track_t>(1)->sats.size(), 2u);
    EXPECT_EQ(cache.get<data_sat_track_t>(2), nullptr);

    data_cache_t copy(cache);
    std::unique_ptr<data_pos_t> newer(pos(0.3, 3.0));
    cache.add(*newer);
    EXPECT_EQ(cache.get<data_pos_t>()->lat, 0.3);
    EXPECT_EQ(copy.get<data_pos_t>()->lat, 0.2);

    cache.reset();
    EXPECT_TRUE(cache.empty());
    EXPECT_EQ(cache.get<data_pos_t>(), nullptr);
    EXPECT_EQ(copy.size(), 3u);
}
