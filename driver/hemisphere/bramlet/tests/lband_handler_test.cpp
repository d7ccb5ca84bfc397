// The L-band handler: selection, satellite list, statistics, directions.

#include "bramlet_fixture.h"

#include "vorn/data_sat.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace bramlet_test;
using driver_test::has;

namespace {

using LbandHandlerTest = fixture_t;

// GPS-to-UTC parameters, so that time stamps can be made.
void knowLeapSeconds(fixture_t& f)
{
    // The payload is zero but for the 16-bit count of 18 at byte 90. Feeding it changes the
    // fixture's device for the rest of the test, so call it only from the point where time-stamped
    // output is wanted.
    bytes b(96, 0);
    const std::uint16_t dtls = 18;
    std::memcpy(b.data() + 90, &dtls, 2);
    f.feed(hemisphere_test::binBlock(94, b));
}

TEST_F(LbandHandlerTest, QueryAllAndSelection)
{
    dev.init(out);
    const auto c = reply("$>JSHOW,THISPORT,PORTA");
    const auto at = std::find(c.begin(), c.end(), "$JASC,D1,1\r\n");
    ASSERT_NE(at, c.end());
    EXPECT_EQ(*(at + 1), "$JLBEAM\r\n");
    EXPECT_EQ(sent<vorn::msg_t>(vh::MSG_LBAND_SAT_INFO_START).size(), 1u);
    EXPECT_TRUE(dev.queryPending(74));
    EXPECT_TRUE(dev.queryPending(75));

    struct case_t {
        bool automatic;
        double frequency;
        unsigned baud;
        std::vector<std::string> commands;
    };
    // The frequency goes out multiplied by 1000: 1545.53 becomes 1545530.000000. An accepted
    // request sends the setting and then the bare query that reads it back; automatic mode sends a
    // single 0 and no baud rate. A frequency that is not finite sends nothing.
    const case_t cases[] = {
        {false, 1545.53, 1200, {"$JFREQ,1545530.000000,1200\r\n", "$JFREQ\r\n"}},
        {true, 0, 0, {"$JFREQ,0\r\n", "$JFREQ\r\n"}},
        {false, std::numeric_limits<double>::quiet_NaN(), 1200, {}},
        {false, std::numeric_limits<double>::infinity(), 1200, {}},
    };
    for (const case_t& k : cases) {
        // An accepted case leaves the save timer running. Stopped here, it shows for each case
        // whether that request alone started it; otherwise the NaN case would still see the timer
        // of the automatic one.
        acc::save_timer(dev).stop();
        vh::lbandSatSelectMsg_t m;
        m.automatic = k.automatic;
        m.frequency = k.frequency;
        m.baudRate = k.baud;
        EXPECT_EQ(request(m), k.commands) << k.frequency;
        EXPECT_EQ(acc::save_timer(dev).isActive(), !k.commands.empty());
    }
}

TEST_F(LbandHandlerTest, SelectionReplies)
{
    connect();
    struct case_t {
        const char* line;
        unsigned mask;
        unsigned id;
    };
    // The mask tells which parts were decoded. SENT without a usable GEO gives 0x11, USED and BAUD
    // together add 0x06, and a usable GEO adds 0x28: 0x11 + 0x28 = 0x39 in the last row. The
    // satellite id is 500 plus the longitude in degrees, so -98 gives 402 and 25 gives 525.
    const case_t cases[] = {
        {"$>JLBEAM,AUTO,SENT 1545.5,USED 1545.53,BAUD 1200,GEO -98", 0x3f, 402},
        {"$>JLBEAM,SENT 1545.5,USED 1545.53,BAUD 1200", 0x17, 0},
        // a longitude beyond 360 degrees counts as not decoded
        {"$>JLBEAM,SENT 1545.5,GEO 1e300", 0x11, 0},
        {"$>JLBEAM,SENT 1545.5,GEO 400", 0x11, 0},
        {"$>JLBEAM,SENT 1545.5,GEO 25", 0x39, 525},
    };
    for (const case_t& c : cases) {
        reply(c.line);
        const auto m = sent<vh::lbandSelectedSatMsg_t>(vh::MSG_LBAND_SELECTED_SAT);
        ASSERT_EQ(m.size(), 1u) << c.line;
        EXPECT_EQ(m[0]->record.mask, c.mask) << c.line;
        // Without bit 0x20 there is no id to compare; the 0 in those rows is a filler.
        if (c.mask & 0x20) {
            EXPECT_EQ(m[0]->record.satId, c.id) << c.line;
        }
    }
    EXPECT_TRUE(dev.queryPending(74)) << "the selection is asked for good";
}

TEST_F(LbandHandlerTest, SatelliteListAndDirections)
{
    connect();
    for (const char* r : {"$>JLBEAM,1545.5,-98,x,1200", "$>JLBEAM,1545.5,-98,x,1200", "$>JLBEAM,1539.8,25,x,2400",
                          "$>JLBEAM,1536.0,143.5,x,1200", "$>JLBEAM,1536.0,999,x,1200"}) {
        reply(r);
    }
    // Unlike the selection query 74, the list query 75 ends once satellites have been reported.
    EXPECT_FALSE(dev.queryPending(75));
    // the repeated satellite was reported once; the last one has no longitude
    std::ostringstream os;
    dev.save_snapshot("d", "", os, false);
    const std::string text = os.str();
    // Five replies make four rows: 98 W once, 25 E, 143.5 E and the one sent with 999, which keeps
    // its row although its longitude is unusable.
    EXPECT_NE(text.find("L-Band Satellite 4"), std::string::npos);
    EXPECT_EQ(text.find("L-Band Satellite 5"), std::string::npos);

    // seen from 50 N 8 E: 25 E is up, 143.5 E and 98 W are below the horizon
    out.clear_and_delete();
    // Latitude and longitude are passed in radians; the third argument comes back as the record's
    // time stamp.
    dev.handlePosition(50.0 * M_PI / 180, 8.0 * M_PI / 180, 1234.0, out);
    const auto ea = driver_test::of<vorn::data_csv_ea_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_CSV_EA);
    ASSERT_EQ(ea.size(), 1u);
    ASSERT_EQ(ea[0]->sats.size(), 1u);
    EXPECT_EQ(ea[0]->sats[0].name, "25E");
    EXPECT_EQ(ea[0]->sats[0].id, 525u);
    EXPECT_EQ(ea[0]->timestamp, 1234.0);
    // from 40 N 100 W the satellite at 98 W is up
    out.clear_and_delete();
    dev.handlePosition(40.0 * M_PI / 180, -100.0 * M_PI / 180, 1.0, out);
    const auto west = driver_test::of<vorn::data_csv_ea_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_CSV_EA);
    ASSERT_EQ(west.size(), 1u);
    EXPECT_EQ(west[0]->sats[0].name, "98W");
    // from the south pole nothing is up: no record
    out.clear_and_delete();
    // The satellites stand over the equator, so from a pole each is below the horizon whatever its
    // longitude.
    dev.handlePosition(-M_PI / 2, 0.0, 1.0, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(LbandHandlerTest, StatusSentence)
{
    connect();
    reply("$RD1,1.5,2250,1545.5,1,12-345,200,0.5,300,1F,A0,2,1A2B3C4");
    EXPECT_TRUE(out.empty()) << "no time stamps before the leap seconds";
    // The sentence is noted as input even while no time stamp can be made and nothing goes out.
    EXPECT_EQ(dev.input_times.count(hd::inputRd1), 1u);
    knowLeapSeconds(*this);
    reply("$RD1,1.5,2250,1545.5,1,12-345,200,0.5,300,1F,A0,2,1A2B3C4");
    auto stats = sent<vh::lbandStatsMsg_t>(vh::MSG_LBAND_STATS);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0]->record.mask, 7);
    EXPECT_EQ(stats[0]->record.agc, 200u);
    EXPECT_EQ(driver_test::of<vorn::msg_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_RXQ).size(), 1u);
    // Here the sixth value is empty and the sentence stops after the seventh. The statistics still
    // go out, with the agc bit cleared (7 becomes 6), but the RXQ record is left out.
    reply("$RD1,1.5,2250,1545.5,1,12-345,,0.5");
    stats = sent<vh::lbandStatsMsg_t>(vh::MSG_LBAND_STATS);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0]->record.mask, 6);
    EXPECT_TRUE(driver_test::of<vorn::msg_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_RXQ).empty());
}

TEST_F(LbandHandlerTest, StoredSelectionReplayedOnlyWhenWhole)
{
    struct case_t {
        std::vector<std::pair<const char*, const char*>> keys;
        std::vector<std::string> commands;
    };
    // Automatic mode needs its flag alone; a manual selection needs the flag, the frequency and
    // the baud rate. A missing flag is not read as false: frequency and baud rate alone send
    // nothing.
    const case_t cases[] = {
        {{{"lband_sat_auto_mode", "true"}}, {"$JFREQ,0\r\n", "$JFREQ\r\n"}},
        {{{"lband_sat_auto_mode", "false"}, {"lband_sat_freq", "1545.5"}, {"lband_sat_baud_rate", "1200"}},
         {"$JFREQ,1545500.000000,1200\r\n", "$JFREQ\r\n"}},
        {{{"lband_sat_auto_mode", "false"}, {"lband_sat_freq", "1545.5"}}, {}},
        {{{"lband_sat_freq", "1545.5"}, {"lband_sat_baud_rate", "1200"}}, {}},
        {{}, {}},
    };
    connect();
    for (const case_t& c : cases) {
        ZQConfig cfg;
        for (const auto& kv : c.keys)
            cfg.setText(kv.first, kv.second);
        out.clear_and_delete();
        dev.settings_load(cfg, out);
        std::vector<std::string> got;
        // The load acts for the whole device, so commands of other settings are skipped and the
        // $JFREQ ones are compared in order.
        for (const auto& cmd : driver_test::commands(out))
            if (cmd.rfind("$JFREQ", 0) == 0)
                got.push_back(cmd);
        EXPECT_EQ(got, c.commands) << (c.keys.empty() ? "none" : c.keys[0].first);
    }
}

} // namespace
