/*
 * The tests feed heading, rate of turn, depth, wind and proprietary sentences to a parser and
 * check the records made. The largest part covers the rate of turn that is derived from successive
 * headings. It depends on parser time, so the tests move the time stamp themselves and leave the
 * sentence times unused. The remaining tests look at unit conversion, reference codes, and which
 * blank fields or status letters suppress a record.
 */
#include "nmea_parse/marine_decoders.h"
#include "parse_helper.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorn;
using vorn_test::feeder_t;

namespace {
using vorn_test::deg;

// Starts at the fixed 1000 s, so with the default step the first heading falls at 1001 s. The
// parser keeps its heading samples between calls, which lets a test continue a series by calling
// again.
struct headingFeeder_t : vorn_test::stamped_t {
    // One HDT sentence per second of parser time; the rate records it made.
    std::vector<float> headingsAt(const std::vector<double>& headings, double step = 1.0)
    {
        std::vector<float> rates;
        for (double h : headings) {
            // Time has to move before the sentence is fed: a heading with no time elapsed since
            // the last one gives no rate.
            parser.setTimestamp(parser.timestamp() + step);
            feed("$HEHDT," + std::to_string(h) + ",T");
            if (const data_rot_t* r = one<data_rot_t>())
                rates.push_back(r->rate);
        }
        return rates;
    }
};
} // namespace

TEST(RateOfTurn, DerivedFromHeadingsPerSecond)
{
    headingFeeder_t off;
    EXPECT_TRUE(off.headingsAt({0, 10, 20}).empty());
    // With the rate off, which is the default, the heading itself is still reported.
    EXPECT_NE(off.one<data_heading_t>(), nullptr);

    struct row_t {
        unsigned n;
        std::vector<double> headings;
        std::vector<double> rates;  // degrees per second
    };
    // With a sample size of n, the first n headings only fill the history, and each later one is
    // compared with the heading n samples back. For n = 2 and 0, 10, 30, 40 that gives (30 - 0) /
    // 2 = 15 and (40 - 10) / 2 = 15. Differences take the short way round north: 350 to 10 is +20
    // and 10 to 350 is -20. A half turn is ambiguous and comes out as +180 both ways.
    const row_t rows[] = {
        {1, {350, 10}, {20}},
        {1, {10, 350}, {-20}},
        {1, {0, 180}, {180}},
        {1, {180, 0}, {180}},
        {3, {0, 10, 20, 30, 40}, {10, 10}},
        {2, {0, 10, 30, 40}, {15, 15}},
    };
    for (const row_t& row : rows) {
        headingFeeder_t f;
        f.parser.hdtDecoder().setGeneratesRot(row.n);
        EXPECT_TRUE(f.parser.hdtDecoder().generatesRot());
        const std::vector<float> rates = f.headingsAt(row.headings);
        // The counts are compared first, since the loop below indexes both lists.
        ASSERT_EQ(rates.size(), row.rates.size()) << row.n << " " << row.headings.size();
        for (std::size_t i = 0; i < rates.size(); ++i)
            EXPECT_NEAR(rates[i], row.rates[i] * deg, 1e-6) << i;
    }
}

TEST(RateOfTurn, DividesByTheTimeBetweenHeadings)
{
    // Half a second apart: a 5 degree change is 10 degrees per second.
    headingFeeder_t f;
    f.parser.hdtDecoder().setGeneratesRot(1);
    const std::vector<float> rates = f.headingsAt({0, 5, 10}, 0.5);
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_NEAR(rates[0], 10 * deg, 1e-6);

    // 10 Hz headings under a 1 Hz time stamp: the headings without elapsed time
    // are not paired; the rate spans from the first heading of the second.
    headingFeeder_t g;
    g.parser.hdtDecoder().setGeneratesRot(1);
    for (int second = 0; second < 3; ++second) {
        g.parser.setTimestamp(1001.0 + second);
        for (int tenth = 0; tenth < 10; ++tenth) {
            g.feed("$HEHDT," + std::to_string(second * 10 + tenth) + ",T");
            const data_rot_t* rot = g.one<data_rot_t>();
            // Only the first heading of a new second has time elapsed behind it. At 1002 s heading
            // 10 is set against heading 0 from 1001 s, giving 10 degrees per second. Pairing it
            // with the previous sentence, heading 9, would give 1.
            if (second > 0 && tenth == 0) {
                ASSERT_NE(rot, nullptr);
                EXPECT_NEAR(rot->rate, 10 * deg, 1e-6);
            } else {
                EXPECT_EQ(rot, nullptr) << second << "." << tenth;
            }
        }
    }
}

TEST(RateOfTurn, SampleSizeChangesAndBadHeadings)
{
    headingFeeder_t f;
    f.parser.hdtDecoder().setGeneratesRot(3);
    f.headingsAt({0, 10, 20});
    // Setting the same sample size again keeps the history, so the very next heading completes the
    // three samples and gives a rate.
    f.parser.hdtDecoder().setGeneratesRot(3);
    EXPECT_EQ(f.headingsAt({30}).size(), 1u);
    // A different size discards the history: four headings refill it and only the fifth gives a
    // rate.
    f.parser.hdtDecoder().setGeneratesRot(4);
    EXPECT_TRUE(f.headingsAt({40, 50, 60, 70}).empty());
    EXPECT_EQ(f.headingsAt({80}).size(), 1u);

    headingFeeder_t g;
    g.parser.hdtDecoder().setGeneratesRot(1);
    g.headingsAt({10});
    // A blank heading makes no record and leaves the stored reference alone. The next good one
    // comes at 1003 s, two seconds after heading 10, so the rate is (20 - 10) / 2 = 5 degrees per
    // second.
    g.parser.setTimestamp(1002.0);
    EXPECT_TRUE(g.feed("$HEHDT,,T").out.empty());
    EXPECT_NEAR(g.headingsAt({20}).at(0), 10.0 / 2 * deg, 1e-6);

    // A time stamp set back (cleared, then restarted earlier) takes the next
    // heading as the new reference instead of waiting for the old time.
    g.parser.clearTimestamp();
    g.parser.setTimestamp(500.0);
    // The first heading after the restart, at 501 s, only becomes the reference. The second, a
    // second later, gives 95 - 90 = 5 degrees per second.
    EXPECT_TRUE(g.headingsAt({90}).empty());
    EXPECT_NEAR(g.headingsAt({95}).at(0), 5 * deg, 1e-6);

    // With the heading switch off neither heading nor rate is made.
    g.parser.setGeneratesType(DATA_TYPE_HEADING, false);
    EXPECT_TRUE(g.headingsAt({30, 40}).empty());
    EXPECT_TRUE(g.out.empty());
}

TEST(HeadingDecoders, ThsAndRot)
{
    headingFeeder_t f;
    // The mode letter decides: E makes no record although the heading is filled in, while A does.
    EXPECT_TRUE(f.feed("$HETHS,90.0,E").out.empty());
    f.feed("$HETHS,90.0,A");
    ASSERT_NE(f.one<data_heading_t>(), nullptr);
    EXPECT_FLOAT_EQ(f.one<data_heading_t>()->heading, static_cast<float>(M_PI / 2));
    f.parser.thsDecoder().setGeneratesRot(1);
    EXPECT_TRUE(f.parser.thsDecoder().generatesRot());
    // Each heading decoder has its own rate setting, so turning it on for THS leaves HDT off.
    EXPECT_FALSE(f.parser.hdtDecoder().generatesRot());

    EXPECT_TRUE(f.feed("$HEROT,60.0,V").out.empty());
    f.feed("$HEROT,60.0,A");
    ASSERT_NE(f.one<data_rot_t>(), nullptr);
    // The sentence gives degrees per minute and the record radians per second: 60 degrees per
    // minute is 1 degree per second, or pi / 180.
    EXPECT_NEAR(f.one<data_rot_t>()->rate, M_PI / 180, 1e-7);
    f.parser.setGeneratesType(DATA_TYPE_ROT, false);
    EXPECT_TRUE(f.feed("$HEROT,60.0,A").out.empty());
}

TEST(EnvironmentDecoders, DepthAndWind)
{
    headingFeeder_t f;
    // The depth is taken from the metres field, with feet and fathoms left blank.
    f.feed("$SDDBT,,f,3.0,M,,F");
    EXPECT_DOUBLE_EQ(f.one<data_depth_t>()->depth, 3.0);
    f.feed("$SDDPT,4.5,0.5");
    // The second field, 0.5, is not added to the depth. Without a depth it makes no record by
    // itself.
    EXPECT_DOUBLE_EQ(f.one<data_depth_t>()->depth, 4.5);
    EXPECT_TRUE(f.feed("$SDDPT,,0.5").out.empty());

    f.feed("$WIMWD,270,T,268,M,10,N,5.5,M");
    EXPECT_EQ(f.types(), (std::vector<std::uint32_t> {DATA_TYPE_WIND_DIRECTION, DATA_TYPE_WIND_SPEED}));
    // Both speed fields are filled and disagree. The one in knots is used: 10 * 0.514444 = 5.14444
    // m/s, not 5.5.
    EXPECT_DOUBLE_EQ(f.one<data_wind_speed_t>()->speed, 5.14444);
    EXPECT_EQ(f.one<data_wind_direction_t>()->reference, 0u);

    f.feed("$WIMWV,90,T,10,M,A");
    // Direction and speed number their references differently: T in MWV gives 2 for direction and
    // 0 for speed, whereas R gives 1 for both. Direction 0 is what MWD reports above.
    EXPECT_EQ(f.one<data_wind_direction_t>()->reference, 2u);
    EXPECT_EQ(f.one<data_wind_speed_t>()->reference, 0u);
    EXPECT_DOUBLE_EQ(f.one<data_wind_direction_t>()->direction, M_PI / 2);
    f.feed("$WIMWV,90,R,10,M,A");
    EXPECT_EQ(f.one<data_wind_direction_t>()->reference, 1u);
    EXPECT_EQ(f.one<data_wind_speed_t>()->reference, 1u);
    // Status V and an unknown reference letter each reject the whole sentence, so neither
    // direction nor speed is made.
    EXPECT_TRUE(f.feed("$WIMWV,90,R,10,M,V").out.empty());
    EXPECT_TRUE(f.feed("$WIMWV,90,X,10,M,A").out.empty());
}

TEST(ProprietaryDecoders, PnctSentences)
{
    headingFeeder_t f;
    // The station field 305 splits into mode 3 and sub-mode 5. The switch that a standard GGA
    // needs for this is not set here, and quality 0 does not prevent the record.
    f.feed("$PNCTGGA,101010,4807.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,305");
    ASSERT_NE(f.one<data_ext_nav_mode_t>(), nullptr);
    EXPECT_EQ(f.one<data_ext_nav_mode_t>()->nav_mode, 3u);
    EXPECT_EQ(f.one<data_ext_nav_mode_t>()->nav_sub_mode, 5u);

    // The last field is the test result. Left blank it makes no record, whereas 0 makes one that
    // reports a failed test.
    EXPECT_TRUE(f.feed("$PNCTGST,101010,1.0,2.0,1.5,45,0.1,0.2,0.3,").out.empty());
    f.feed("$PNCTGST,101010,1.0,2.0,1.5,45,0.1,0.2,0.3,0");
    ASSERT_NE(f.one<data_qc_t>(), nullptr);
    EXPECT_FALSE(f.one<data_qc_t>()->f_test_passed);
    EXPECT_FLOAT_EQ(f.one<data_qc_t>()->orientation, static_cast<float>(M_PI / 4));
    EXPECT_TRUE(f.feed("$PNCTGST,101010,1.0,2.0,1.5,45,0.1,0.2,0.3,1").one<data_qc_t>()->f_test_passed);

    f.feed("$PNCTMDE,101010,12,2,3.5,0.8,0.1,0.2,0.3");
    ASSERT_NE(f.one<data_qc_mde_t>(), nullptr);
    EXPECT_EQ(f.one<data_qc_mde_t>()->prn, 12);
    EXPECT_EQ(f.one<data_qc_mde_t>()->meas_type, 2u);
    // One blank value among the numbers is enough to drop this record.
    EXPECT_TRUE(f.feed("$PNCTMDE,101010,12,2,3.5,,0.1,0.2,0.3").out.empty());
}

TEST(ProprietaryDecoders, TargetTracking)
{
    headingFeeder_t f;
    // The third field selects what is decoded: R1 makes nothing, while Ve is accepted in the
    // sentences below.
    EXPECT_TRUE(f.feed("$PSIMLBP,101010,,R1,A,C,3,4,20,1,1,0,0.3").out.empty());
    // With status V the target is still reported, but its accuracy, depth and offset are withheld
    // although those fields are filled.
    f.feed("$PSIMLBP,101010,,Ve,V,C,3,4,20,1,1,0,0.3");
    EXPECT_EQ(f.types(), (std::vector<std::uint32_t> {DATA_TYPE_POS_TARGET_STATUS}));
    EXPECT_EQ(f.one<data_pos_target_status_t>()->target_id, "0");
    f.feed("$PSIMLBP,101010,,Ve,A,L,3,4,20,1,1,0,0.3");
    EXPECT_EQ(f.types(), (std::vector<std::uint32_t> {DATA_TYPE_POS_TARGET_STATUS, DATA_TYPE_POS_TARGET_ACCURACY,
                             DATA_TYPE_POS_TARGET_DEPTH, DATA_TYPE_POS_OFFSET_CARDINAL}));
    // For this orientation, L, the first coordinate is east and the second north, so 3, 4 gives
    // north 4 and east 3.
    EXPECT_DOUBLE_EQ(f.one<data_pos_offset_cardinal_t>()->north, 4);
    EXPECT_DOUBLE_EQ(f.one<data_pos_offset_cardinal_t>()->east, 3);
    EXPECT_DOUBLE_EQ(f.one<data_pos_target_accuracy_t>()->accuracy, 0.3);

    // P selects polar coordinates: 100 is the range and 90 the bearing, which is stored in
    // radians. The ordinary depth field is blank, so the depth comes from the value 42 after the
    // letter D.
    f.feed("$PSIMSSB,101010.5,B07,A,E12,P,H,F,100,90,,0.5,D,42,");
    EXPECT_EQ(f.types(), (std::vector<std::uint32_t> {DATA_TYPE_POS_TARGET_STATUS, DATA_TYPE_POS_TARGET_ACCURACY,
                             DATA_TYPE_POS_TARGET_DEPTH, DATA_TYPE_RANGE_BEARING}));
    EXPECT_EQ(f.one<data_pos_target_status_t>()->error_code, "E12");
    EXPECT_EQ(f.one<data_range_bearing_t>()->target_id, "B07");
    EXPECT_DOUBLE_EQ(f.one<data_range_bearing_t>()->bearing, M_PI / 2);
    EXPECT_DOUBLE_EQ(f.one<data_pos_target_depth_t>()->depth, 42);

    // C with H gives an offset relative to the vessel instead of range and bearing. The depth is
    // now taken from its own field, 12.5.
    f.feed("$PSIMSSB,101010.5,B07,A,,C,H,F,1,2,12.5,0.5,N,,");
    EXPECT_EQ(f.types().back(), static_cast<std::uint32_t>(DATA_TYPE_POS_OFFSET_VESSEL));
    EXPECT_DOUBLE_EQ(f.one<data_pos_target_depth_t>()->depth, 12.5);
    f.feed("$PSIMSSB,101010.5,B07,V,,C,N,F,1,2,12.5,0.5,N,,");
    EXPECT_EQ(f.types(), (std::vector<std::uint32_t> {DATA_TYPE_POS_TARGET_STATUS}));
}

TEST(ProprietaryDecoders, Ptpsr)
{
    headingFeeder_t f;
    EXPECT_TRUE(f.feed("$PTPSR,XYZ,101010.5,A,1,90,2.5,10.2,0.1,90,90,8,6,0,5,1").out.empty());
    f.feed("$PTPSR,VHD,101010.5,A,1,90,,10.2,0.1,90,90,8,6,0,5,1");
    const data_vhd_info_t* vhd = f.one<data_vhd_info_t>();
    ASSERT_NE(vhd, nullptr);
    EXPECT_DOUBLE_EQ(vhd->heading, 90);
    // A blank inclination keeps the default of a newly made record, so the test compares with one
    // rather than naming a number. The heading above stays in degrees here, unlike in the heading
    // record.
    EXPECT_DOUBLE_EQ(vhd->inclination, data_vhd_info_t().inclination);
    EXPECT_DOUBLE_EQ(vhd->slope_distance, 10.2);
    EXPECT_DOUBLE_EQ(vhd->heading_rms, 0.1);

    // no attitude (V, or no availability at all) or no heading: no record,
    // whatever the other fields say
    const char* const unavailable[] = {
        "$PTPSR,VHD,101010.5,V,1,,,,,,,8,6,0,5,1",
        "$PTPSR,VHD,101010.5,V,1,90,2.5,10.2,0.1,90,90,8,6,0,5,1",
        "$PTPSR,VHD,101010.5,,1,90,2.5,10.2,0.1,90,90,8,6,0,5,1",
        "$PTPSR,VHD,101010.5,A,1,,2.5,10.2,0.1,90,90,8,6,0,5,1",
    };
    // One feeder serves all rows, because the out-list is emptied before each sentence.
    for (const char* s : unavailable)
        EXPECT_TRUE(f.feed(s).out.empty()) << s;
}
