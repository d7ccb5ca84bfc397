// The data cache keeps the latest record of each kind (per system for the
// per-system kinds), as copies independent of the list.

#include "vorn/commands.h"
#include "vorn/data_cache.h"

#include <gtest/gtest.h>

#include <memory>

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

namespace {
// A record class of its own with a kind the core already has.
class tagged_pos_t : public data_pos_t {
public:
    int tag = 7;
};

data_sat_track_t* track(std::uint32_t system, std::size_t sats, double t)
{
    auto* r = new data_sat_track_t(system);
    r->sats.resize(sats);
    for (std::size_t i = 0; i < sats; ++i)
        r->sats[i].id = static_cast<std::uint8_t>(i + 1);
    r->set_time(t);
    return r;
}
} // namespace

TEST(DataCache, NewerRecordOverwritesTheKeptCopyWhole)
{
    data_cache_t cache;
    msg_list_t first;
    first.push_back(pos(0.1, 1.0));
    first.push_back(track(0, 9, 1.0));
    first.push_back(track(3, 4, 1.0));
    cache.add(first);
    const data_pos_t* kept = cache.get<data_pos_t>();
    const data_sat_track_t* gps = cache.get<data_sat_track_t>(0);

    msg_list_t second;
    auto* newer = pos(0.5, 2.0);
    newer->lon_valid = true;
    newer->lon = -1.25;
    newer->set_time(2.0, 2300, 345600.5);
    second.push_back(newer);
    second.push_back(track(0, 2, 2.0));
    cache.add(second);

    // the same copies, overwritten: every field of the newer record, and a
    // shorter satellite list replaces the longer one instead of merging
    EXPECT_EQ(cache.get<data_pos_t>(), kept);
    EXPECT_EQ(kept->lat, 0.5);
    EXPECT_TRUE(kept->lon_valid);
    EXPECT_EQ(kept->lon, -1.25);
    EXPECT_TRUE(kept->time_valid);
    EXPECT_EQ(kept->gps_week, 2300u);
    EXPECT_EQ(kept->gps_tow, 345600.5);
    EXPECT_EQ(cache.get<data_sat_track_t>(0), gps);
    ASSERT_EQ(gps->sats.size(), 2u);
    EXPECT_EQ(gps->sats[1].id, 2);
    EXPECT_EQ(cache.get<data_sat_track_t>(3)->sats.size(), 4u);
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_NE(static_cast<const void*>(kept), static_cast<const void*>(newer));
}

TEST(DataCache, NewestRecordOfAListWinsOverItsOlderOnes)
{
    // one list with several records of each kind, as a read holding
    // several epochs gives: the last of each kind and system is kept
    struct case_t {
        const char* name;
        bool kept_before;  // a copy of every kind kept from an earlier list
    };
    for (const case_t& c : {case_t{"empty cache", false}, case_t{"copies kept", true}}) {
        data_cache_t cache;
        if (c.kept_before) {
            msg_list_t earlier;
            earlier.push_back(pos(0.9, 0.5));
            earlier.push_back(track(0, 7, 0.5));
            earlier.push_back(track(3, 7, 0.5));
            cache.add(earlier);
        }
        msg_list_t list;
        list.push_back(pos(0.1, 1.0));
        list.push_back(track(0, 9, 1.0));
        list.push_back(track(3, 4, 1.0));
        list.push_back(pos(0.2, 2.0));
        list.push_back(track(0, 2, 2.0));
        list.push_back(track(0, 5, 3.0));
        list.push_back(pos(0.3, 3.0));
        cache.add(list);
        ASSERT_NE(cache.get<data_pos_t>(), nullptr) << c.name;
        EXPECT_EQ(cache.get<data_pos_t>()->lat, 0.3) << c.name;
        EXPECT_EQ(cache.get<data_sat_track_t>(0)->sats.size(), 5u) << c.name;
        EXPECT_EQ(cache.get<data_sat_track_t>(0)->timestamp, 3.0) << c.name;
        EXPECT_EQ(cache.get<data_sat_track_t>(3)->sats.size(), 4u) << c.name;
        EXPECT_EQ(cache.size(), 3u) << c.name;

        // the next list writes every kind again
        msg_list_t next;
        next.push_back(pos(0.4, 4.0));
        next.push_back(track(0, 1, 4.0));
        next.push_back(track(3, 3, 4.0));
        cache.add(next);
        EXPECT_EQ(cache.get<data_pos_t>()->lat, 0.4) << c.name;
        EXPECT_EQ(cache.get<data_sat_track_t>(0)->sats.size(), 1u) << c.name;
        EXPECT_EQ(cache.get<data_sat_track_t>(3)->sats.size(), 3u) << c.name;

        // a copy of the cache goes on keeping the newest the same way
        data_cache_t copy(cache);
        msg_list_t third;
        third.push_back(track(3, 6, 5.0));
        third.push_back(track(3, 2, 6.0));
        copy.add(third);
        EXPECT_EQ(copy.get<data_sat_track_t>(3)->sats.size(), 2u) << c.name;
        EXPECT_EQ(cache.get<data_sat_track_t>(3)->sats.size(), 3u) << c.name;
    }
}

TEST(DataCache, KindsAndSystemsAreKeptApart)
{
    data_cache_t cache;
    tagged_pos_t tagged;
    tagged.lat = 0.7;
    cache.add(tagged);
    cache.add(*std::unique_ptr<data_pos_t>(pos(0.8, 1.0)));
    ASSERT_NE(cache.get<data_pos_t>(), nullptr);
    EXPECT_EQ(cache.get<data_pos_t>()->lat, 0.8);
    // a kind kept once is not found under a system
    EXPECT_EQ(cache.get<data_pos_t>(1), nullptr);

    data_sat_use_t use;
    use.system = 2;
    cache.add(use);
    data_pr_stats_t stats;
    stats.system = 2;
    cache.add(stats);
    EXPECT_NE(cache.get<data_sat_use_t>(2), nullptr);
    EXPECT_EQ(cache.get<data_sat_use_t>(0), nullptr);
    EXPECT_NE(cache.get<data_pr_stats_t>(2), nullptr);
    EXPECT_EQ(cache.size(), 3u);

    data_cache_t copy;
    copy = cache;
    cache.reset();
    EXPECT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy.get<data_pr_stats_t>(2)->system, 2u);
    cache.add(use);
    EXPECT_EQ(cache.size(), 1u);
}

TEST(DataCache, MessageOfTheDataCategoryThatIsNoRecordIsSkipped)
{
    struct not_a_record_t : msg_t {
        not_a_record_t() : msg_t(CATEGORY_DATA, DATA_TYPE_POS) {}
    };
    data_cache_t cache;
    for (int round = 0; round < 2; ++round) {  // before and after a record of its kind is kept
        msg_list_t list;
        list.push_back(new not_a_record_t);
        list.push_back(pos(0.4, 1.0 + round));
        list.push_back(new not_a_record_t);
        cache.add(list);
        ASSERT_NE(cache.get<data_pos_t>(), nullptr);
        EXPECT_EQ(cache.get<data_pos_t>()->timestamp, 1.0 + round);
        EXPECT_EQ(cache.size(), 1u);
    }
}

namespace {
// A per-system record of the given kind and system, stamped t.
data_msg_t* of_system(data_type_t type, std::uint32_t system, double t)
{
    data_msg_t* r = nullptr;
    switch (type) {
    case DATA_TYPE_SAT_TRACK: r = new data_sat_track_t(system); break;
    case DATA_TYPE_SAT_USE: {
        auto* u = new data_sat_use_t;
        u->system = system;
        r = u;
        break;
    }
    case DATA_TYPE_PR_STATS: {
        auto* s = new data_pr_stats_t;
        s->system = system;
        r = s;
        break;
    }
    default: {
        auto* h = new data_sat_health_t;
        h->constellation = system;
        r = h;
        break;
    }
    }
    r->set_time(t);
    return r;
}
} // namespace

// Every per-system kind, for systems of the small range kept by index and
// for larger ones: each kind and system keeps its newest record apart from
// the others, through lists, copies, assignment and reset.
TEST(DataCache, PerSystemKindsKeepEachSystemApart)
{
    const data_type_t kinds[] = {DATA_TYPE_SAT_TRACK, DATA_TYPE_SAT_USE, DATA_TYPE_PR_STATS, DATA_TYPE_SAT_HEALTH};
    const std::uint32_t systems[] = {0, 1, 15, 16, 17, 255, 0x80000000u};
    data_cache_t cache;
    for (int round = 0; round < 2; ++round) {
        msg_list_t list;
        for (data_type_t k : kinds)
            for (std::uint32_t s : systems) {
                // an older record of the same kind and system first: the newest wins
                list.push_back(of_system(k, s, 1000.0 * round + s % 100));
                list.push_back(of_system(k, s, 1000.0 * round + s % 100 + 0.5));
            }
        cache.add(list);
        EXPECT_EQ(cache.size(), std::size(kinds) * std::size(systems)) << round;
        for (data_type_t k : kinds)
            for (std::uint32_t s : systems) {
                const data_msg_t* r = cache.find(k, s);
                ASSERT_NE(r, nullptr) << k << " " << s;
                EXPECT_EQ(r->data_type(), k);
                EXPECT_EQ(r->timestamp, 1000.0 * round + s % 100 + 0.5) << k << " " << s;
            }
    }
    for (data_type_t k : kinds) {
        EXPECT_EQ(cache.find(k, 2), nullptr) << k;
        EXPECT_EQ(cache.find(k, 18), nullptr) << k;
    }

    data_cache_t copy(cache), assigned;
    assigned = cache;
    std::unique_ptr<data_msg_t> newer(of_system(DATA_TYPE_PR_STATS, 16, 5000.0));
    cache.add(*newer);
    newer.reset(of_system(DATA_TYPE_SAT_USE, 15, 5000.0));
    cache.add(*newer);
    EXPECT_EQ(cache.find(DATA_TYPE_PR_STATS, 16)->timestamp, 5000.0);
    EXPECT_EQ(cache.find(DATA_TYPE_SAT_USE, 15)->timestamp, 5000.0);
    for (const data_cache_t* c : {&copy, &assigned}) {
        EXPECT_EQ(c->size(), std::size(kinds) * std::size(systems));
        EXPECT_EQ(c->find(DATA_TYPE_PR_STATS, 16)->timestamp, 1016.5);
        EXPECT_EQ(c->find(DATA_TYPE_SAT_USE, 15)->timestamp, 1015.5);
    }

    cache.reset();
    EXPECT_TRUE(cache.empty());
    for (data_type_t k : kinds)
        for (std::uint32_t s : systems)
            EXPECT_EQ(cache.find(k, s), nullptr) << k << " " << s;
    EXPECT_EQ(copy.find(DATA_TYPE_SAT_HEALTH, 255)->timestamp, 1055.5);
}

// A message of a per-system kind that is no record is passed over, before
// and after a record of its kind is kept.
TEST(DataCache, PerSystemKindThatIsNoRecordIsSkipped)
{
    struct not_a_record_t : msg_t {
        not_a_record_t() : msg_t(CATEGORY_DATA, DATA_TYPE_SAT_TRACK) {}
    };
    data_cache_t cache;
    for (int round = 0; round < 2; ++round) {
        msg_list_t list;
        list.push_back(track(3, 2, 1.0 + round));
        list.push_back(new not_a_record_t);
        cache.add(list);
        ASSERT_NE(cache.get<data_sat_track_t>(3), nullptr);
        EXPECT_EQ(cache.get<data_sat_track_t>(3)->timestamp, 1.0 + round);
        EXPECT_EQ(cache.size(), 1u);
    }
}

// The newest record of a kind is kept whatever its class, also when its
// class changes from one walk to the next (a record class of its own with
// a kind the core has, then the core's class again): its values, whole.
TEST(DataCache, NewestRecordKeptAcrossAChangeOfClass)
{
    data_cache_t cache;
    const bool tagged_rounds[] = {false, true, true, false, true, false};
    for (std::size_t round = 0; round < std::size(tagged_rounds); ++round) {
        msg_list_t list;
        list.push_back(pos(0.05, 0.5 + round));  // older, of the core's class
        data_pos_t* p = tagged_rounds[round] ? new tagged_pos_t : new data_pos_t;
        p->lat = 0.1 * static_cast<double>(round + 1);
        p->lat_valid = round % 2 == 0;
        p->set_time(1.0 + round);
        list.push_back(p);
        cache.add(list);
        const data_pos_t* kept = cache.get<data_pos_t>();
        ASSERT_NE(kept, nullptr) << round;
        EXPECT_EQ(kept->lat, 0.1 * static_cast<double>(round + 1)) << round;
        EXPECT_EQ(kept->lat_valid, round % 2 == 0) << round;
        EXPECT_EQ(kept->timestamp, 1.0 + round) << round;
        EXPECT_EQ(cache.size(), 1u);
    }
}
