// Tracking records by table: PRN ranges to record groups and ids, code
// types to signal slots, one record per group that has satellites.

#include "devengine/sat_tracking.h"
#include "fake_family.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two tables drive the tests. A range row reads first PRN, last PRN, group, and offset added to
// the PRN to give the id: PRN 11 falls in the second row and becomes id 111 of group 2, while PRN
// 30 in the third becomes id 10 of group 0, the same as PRN 10. In signal_slots the index is the
// code type and the value the slot, with -1 for a type that is not shown; types 0 and 3 share slot
// 0.
struct tracking_traits_t {
    static constexpr unsigned track_groups = 3;
    static constexpr devengine::track_range_t track_ranges[] = {{1, 10, 0, 0}, {11, 20, 2, 100}, {30, 39, 0, -20}};
    static constexpr int signal_slots[] = {0, 1, -1, 0};
};
using tracking = devengine::sat_tracking_t<tracking_traits_t>;

struct sat_t {
    unsigned id = 0;
    float snr = 0, snr2 = 0;
    bool snr_valid = false, snr2_valid = false;
};
struct tracking_record_t : fake::msg_t {
    explicit tracking_record_t(unsigned g) : group(g) {}
    void set_time(double t) { time = t; }
    unsigned group;
    double time = 0;
    std::vector<sat_t> sats;
};

TEST(SatTracking, PrnRangesGiveGroupAndId)
{
    // The PRNs sit on both ends of each range and just past them: 10 and 11 belong to touching
    // rows, 21 and 40 to none.
    struct case_t {
        unsigned prn;
        bool known;
        unsigned group, id;
    } cases[] = {{0, false, 0, 0},   {1, true, 0, 1},    {10, true, 0, 10}, {11, true, 2, 111},
                 {20, true, 2, 120}, {21, false, 0, 0},  {30, true, 0, 10}, {39, true, 0, 19},
                 {40, false, 0, 0},  {1000, false, 0, 0}};
    for (const auto& c : cases) {
        // 99 is a value no row gives for these PRNs, so a known PRN whose group or id was left
        // unwritten fails.
        unsigned group = 99, id = 99;
        ASSERT_EQ(tracking::group_of(c.prn, group, id), c.known) << c.prn;
        if (c.known) {
            EXPECT_EQ(group, c.group) << c.prn;
            EXPECT_EQ(id, c.id) << c.prn;
        }
    }
}

TEST(SatTracking, SignalSlotsTakeTheLastValueAndStayValidOnceAboveZero)
{
    // The order of the calls matters: 41 must reach slot 0 before 0 does, to show that the value
    // is replaced while the valid flag stays.
    sat_t s;
    tracking::add_signal(s, 0, 41.0f);  // slot 0
    tracking::add_signal(s, 3, 0.0f);   // slot 0 again: value replaced, still valid
    tracking::add_signal(s, 1, 0.0f);   // slot 1, never above 0
    tracking::add_signal(s, 2, 50.0f);  // not shown
    tracking::add_signal(s, 4, 60.0f);  // past the table: not shown
    EXPECT_EQ(s.snr, 0.0f);
    EXPECT_TRUE(s.snr_valid);
    EXPECT_EQ(s.snr2, 0.0f);
    EXPECT_FALSE(s.snr2_valid);
    EXPECT_EQ(tracking::slot_of(1u << 31), -1);
}

TEST(SatTracking, OneStampedRecordPerGroupWithSatellitesInGroupOrder)
{
    tracking::records_t<tracking_record_t> records(1234.5);
    // Group 2 is asked for before group 0, so the order checked below cannot come from first use.
    // Asking for it again must give the same record, or its two satellites would be split.
    records.group(2).sats.push_back(sat_t{111});
    records.group(0).sats.push_back(sat_t{1});
    records.group(2).sats.push_back(sat_t{112});
    records.group(1);  // made, but empty: not handed on
    fake::list_t out;
    records.append(out);
    // Stops the test here on a wrong count, since both entries are read below.
    ASSERT_EQ(out.size(), 2u);
    const auto* a = out.at<tracking_record_t>(0);
    const auto* b = out.at<tracking_record_t>(1);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->group, 0u);
    EXPECT_EQ(b->group, 2u);
    EXPECT_EQ(b->sats.size(), 2u);
    EXPECT_EQ(a->time, 1234.5);
    EXPECT_EQ(b->time, 1234.5);
}

} // namespace
