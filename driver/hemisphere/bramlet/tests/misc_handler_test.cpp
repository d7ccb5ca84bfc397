// The navigation output handler: settings, navigation status and blocks.

#include "bramlet_fixture.h"

#include "vorn/data_nav.h"
#include "vorn/data_sat.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace bramlet_test;
using driver_test::has;

namespace {

using MiscHandlerTest = fixture_t;

// Copies the value's bytes as they lie in memory, which also works at offsets that are not aligned
// for the type. The caller must keep at + n within b.size().
void put(bytes& b, std::size_t at, const void* v, std::size_t n) { std::memcpy(b.data() + at, v, n); }

// Builds a 52-byte position block from a latitude and longitude in degrees. The defaults give a
// usable time, so a test varies just the position; values out of range or not finite are packed
// unchanged, which lets the tests feed them to the handler.
bytes block1(double latDeg, double lonDeg, std::uint16_t week = 2400, double secs = 1000.0)
{
    bytes b(52, 0);
    put(b, 2, &week, 2);
    put(b, 4, &secs, 8);
    put(b, 12, &latDeg, 8);
    put(b, 20, &lonDeg, 8);
    const float vn = 1.5f;
    put(b, 32, &vn, 4);
    const std::uint16_t mode = 0x85;  // manual flag and mode 5
    put(b, 48, &mode, 2);
    return hemisphere_test::binBlock(1, b);
}

// Packs four 16-bit values side by side from byte 86 on. The 18 at byte 90 is the same value at
// the same place that the L-band tests use to make time stamps possible.
bytes block94(std::uint16_t wnlsf = 0x1234)
{
    bytes b(96, 0);
    const std::uint16_t dn = 7, dtls = 18, dtlsf = 18;
    put(b, 86, &wnlsf, 2);
    put(b, 88, &dn, 2);
    put(b, 90, &dtls, 2);
    put(b, 92, &dtlsf, 2);
    return hemisphere_test::binBlock(94, b);
}

// One satellite as the block carries it, before the handler turns it into the reported numbers.
// The prn has six bits there, so it must stay below 64 or it would run into the constellation
// code.
struct sat_t {
    unsigned prn;
    unsigned constellation;
};

// The payload is a 12-byte head and 40 words of 8 bytes: 12 + 40 * 8 = 332. So sats may hold at
// most 40 entries; words not filled stay zero. The antenna number sits in byte 11 of the head.
bytes block209(std::vector<sat_t> sats, unsigned antenna = 0)
{
    bytes b(332, 0);
    const double tow = 1000.0;
    const std::uint16_t week = 2400;
    put(b, 0, &tow, 8);
    put(b, 8, &week, 2);
    b[11] = static_cast<std::uint8_t>(antenna);
    for (std::size_t i = 0; i < sats.size(); ++i) {
        // The prn takes bits 0 to 5, the constellation code starts at bit 6, and bit 15 is set in
        // each filled word. For {5, 1} that is 5 + 64 + 32768 = 0x8045.
        const std::uint64_t v = sats[i].prn | (sats[i].constellation << 6) | (1u << 15);
        put(b, 12 + 8 * i, &v, 8);
    }
    return hemisphere_test::binBlock(209, b);
}

TEST_F(MiscHandlerTest, QueryAllSwitchesBlocksOnAndAsks)
{
    dev.init(out);
    const auto c = reply("$>JSHOW,THISPORT,PORTA");
    const std::vector<std::string> want = {
        "$JBIN,94,1\r\n",          "$JBIN,1,1\r\n",           "$JBIN,209,1\r\n",         "$JTAU,COG\r\n",
        "$JTAU,SPEED\r\n",         "$JRAIM\r\n",              "$JNMEA,BDSOFFSET\r\n",    "$JNMEA,GGAALLGNSS\r\n",
        "$JNMEA,PRECISION\r\n",    "$JQUERY,GUIDE\r\n"};
    // The ten commands must follow one another in exactly this order, so the search looks for the
    // first and the rest are compared as one run. Another handler's command in between would fail
    // the test.
    const auto at = std::find(c.begin(), c.end(), want[0]);
    ASSERT_NE(at, c.end());
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(want.size())), want);
    // One pending id stands for each of the seven questions in the list; the three $JBIN lines
    // have none here.
    for (unsigned q : {19u, 20u, 52u, 71u, 72u, 73u, 78u})
        EXPECT_TRUE(dev.queryPending(q)) << q;
}

TEST_F(MiscHandlerTest, Requests)
{
    connect();
    auto course = [](double v) {
        auto m = std::make_unique<vh::courseSmoothingMsg_t>();
        m->value = v;
        return m;
    };
    auto speed = [](double v) {
        auto m = std::make_unique<vh::speedSmoothingMsg_t>();
        m->value = v;
        return m;
    };
    auto raim = [](unsigned mask, double hpr, double outside, double alarm) {
        auto m = std::make_unique<vh::raimSettingsMsg_t>();
        m->record.mask = static_cast<std::uint8_t>(mask);
        m->record.hpr = hpr;
        m->record.outsideHprProbability = outside;
        m->record.falseAlarmProbability = alarm;
        return m;
    };
    auto gga = [](bool v) {
        auto m = std::make_unique<vh::ggaAllGnssMsg_t>();
        m->value = v;
        return m;
    };
    auto bds = [](unsigned v) {
        auto m = std::make_unique<vh::bdsOffsetMsg_t>();
        m->value = v;
        return m;
    };
    auto precision = [](unsigned v) {
        auto m = std::make_unique<vh::positionPrecisionMsg_t>();
        m->value = v;
        return m;
    };
    // The message types differ, so each case owns its message through a pointer to the common
    // base. A query of 0 marks a value that must be refused.
    struct case_t {
        std::unique_ptr<vorn::msg_t> msg;
        std::vector<std::string> commands;
        unsigned query;
    };
    // RAIM's mask picks the values that are sent: 5 is binary 101, so the first and third go out
    // and the second stays an empty field between two commas. With mask 0 no value is left, and
    // the setting command has the same text as the query after it. A selected value that is not
    // finite refuses the whole request.
    case_t cases[] = {
        {course(30), {"$JTAU,COG,30.000000\r\n", "$JTAU,COG\r\n"}, 19},
        {speed(0.5), {"$JTAU,SPEED,0.500000\r\n", "$JTAU,SPEED\r\n"}, 20},
        {course(nan_v), {}, 0},
        {speed(std::numeric_limits<double>::infinity()), {}, 0},
        {raim(5, 10, 0, 0.1), {"$JRAIM,10.000000,,0.100000\r\n", "$JRAIM\r\n"}, 52},
        {raim(0, 0, 0, 0), {"$JRAIM\r\n", "$JRAIM\r\n"}, 52},
        {raim(1, nan_v, 0, 0), {}, 0},
        {bds(14), {"$JNMEA,BDSOFFSET,14\r\n", "$JNMEA,BDSOFFSET\r\n"}, 71},
        {gga(true), {"$JNMEA,GGAALLGNSS,YES\r\n", "$JNMEA,GGAALLGNSS\r\n"}, 72},
        {precision(8), {"$JNMEA,PRECISION,8\r\n", "$JNMEA,PRECISION\r\n"}, 73},
    };
    for (case_t& c : cases) {
        // Connecting and earlier cases leave queries pending. They are dropped so that a pending
        // id comes from this request, and so that the refused cases can look at the query timer
        // itself.
        for (unsigned q = 0; q < 100; ++q)
            dev.disableQuery(q);
        acc::save_timer(dev).stop();
        EXPECT_EQ(request(*c.msg), c.commands) << c.msg->type();
        EXPECT_EQ(acc::save_timer(dev).isActive(), c.query != 0) << c.msg->type();
        if (c.query)
            EXPECT_TRUE(dev.queryPending(c.query)) << c.msg->type();
        else
            EXPECT_FALSE(acc::query_timer(dev).isActive()) << "a refused value arms no query";
    }
}

TEST_F(MiscHandlerTest, Replies)
{
    connect();
    reply("$>JTAU,COG,30.0");
    ASSERT_EQ(sent<vh::courseSmoothingMsg_t>(vh::MSG_COURSE_SMOOTHING).size(), 1u);
    EXPECT_EQ(sent<vh::courseSmoothingMsg_t>(vh::MSG_COURSE_SMOOTHING)[0]->value, 30.0);
    EXPECT_FALSE(dev.queryPending(19));
    reply("$>JTAU,SPEED,0.5");
    ASSERT_EQ(sent<vh::speedSmoothingMsg_t>(vh::MSG_SPEED_SMOOTHING).size(), 1u);
    EXPECT_FALSE(dev.queryPending(20));
    // HEADING is neither of the two known intervals, so it must not be taken for course or speed.
    reply("$>JTAU,HEADING,0.5");
    EXPECT_TRUE(sent<vorn::msg_t>(vh::MSG_COURSE_SMOOTHING).empty());
    EXPECT_TRUE(sent<vorn::msg_t>(vh::MSG_SPEED_SMOOTHING).empty());

    reply("$>JRAIM,10,5,0.1");
    ASSERT_EQ(sent<vh::raimSettingsMsg_t>(vh::MSG_RAIM_SETTINGS).size(), 1u);
    EXPECT_EQ(sent<vh::raimSettingsMsg_t>(vh::MSG_RAIM_SETTINGS)[0]->record.mask, 7);
    // Unreadable fields clear their mask bits, 7 becoming 0, but the message is still sent.
    reply("$>JRAIM,x,,");
    ASSERT_EQ(sent<vh::raimSettingsMsg_t>(vh::MSG_RAIM_SETTINGS).size(), 1u);
    EXPECT_EQ(sent<vh::raimSettingsMsg_t>(vh::MSG_RAIM_SETTINGS)[0]->record.mask, 0);
    EXPECT_FALSE(dev.queryPending(52));

    reply("$>JNMEA,BDSOFFSET,14");
    ASSERT_EQ(sent<vh::bdsOffsetMsg_t>(vh::MSG_BDS_OFFSET).size(), 1u);
    EXPECT_EQ(sent<vh::bdsOffsetMsg_t>(vh::MSG_BDS_OFFSET)[0]->value, 14u);
    reply("$>JNMEA,GGAALLGNSS,YES");
    ASSERT_EQ(sent<vh::ggaAllGnssMsg_t>(vh::MSG_GGA_ALL_GNSS).size(), 1u);
    EXPECT_TRUE(sent<vh::ggaAllGnssMsg_t>(vh::MSG_GGA_ALL_GNSS)[0]->value);
    // A single-value setting behaves differently from RAIM: with an unreadable value there is no
    // message, and the query stays pending so that the receiver is asked again.
    reply("$>JNMEA,PRECISION,x");
    EXPECT_TRUE(sent<vorn::msg_t>(vh::MSG_POSITION_PRECISION).empty());
    EXPECT_TRUE(dev.queryPending(73));
}

TEST_F(MiscHandlerTest, NavigationStatusDrivesTheAlarm)
{
    struct case_t {
        const char* reply;
        bool alarm;
    };
    // The order matters, as each row starts from the state the row before left. NO raises the
    // alarm and any other GUIDE answer tried here clears it, MAYBE included. The last row is about
    // something else and must leave the raised alarm alone.
    const case_t cases[] = {{"$JQUERY,GUIDE,NO", true},
                            {"$JQUERY,GUIDE,YES", false},
                            {"$JQUERY,GUIDE,NO", true},
                            {"$JQUERY,GUIDE,MAYBE", false},
                            {"$JQUERY,GUIDE,NO", true},
                            {"$JQUERY,OTHER,YES", true}};
    connect();
    for (const case_t& c : cases) {
        reply(c.reply);
        EXPECT_EQ(dev.device_alarm(0), c.alarm) << c.reply;
        // The answer does not end the query, so the status keeps being asked for.
        EXPECT_TRUE(dev.queryPending(78));
    }
}

TEST_F(MiscHandlerTest, PositionBlockNeedsLeapSecondsAndAUsablePosition)
{
    connect();
    // before block 94: nothing, but the input kind is recorded
    feed(block1(50.0, 8.0));
    EXPECT_TRUE(driver_test::of<vorn::msg_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_POS).empty());
    EXPECT_EQ(dev.input_times.count(hd::inputBin1), 1u);
    feed(block94());
    EXPECT_EQ(dev.input_times.count(hd::inputBin94), 1u);

    struct case_t {
        double lat;
        double lon;
        bool used;
    };
    // Latitude may reach 90 degrees either way and longitude 360 degrees either way: -90 and -360
    // are used, 90.5 and 361 are not. NaN and infinity are refused as well.
    const case_t cases[] = {{50.0, 8.0, true},      {-90.0, 359.0, true}, {90.5, 8.0, false}, {50.0, 361.0, false},
                            {nan_v, 8.0, false},     {50.0, std::numeric_limits<double>::infinity(), false},
                            {-50.0, -360.0, true}};
    for (const case_t& c : cases) {
        feed(block1(c.lat, c.lon));
        const auto pos = driver_test::of<vorn::data_pos_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_POS);
        ASSERT_EQ(pos.size(), c.used ? 1u : 0u) << c.lat << " " << c.lon;
        // The navigation message follows the position record: both go out for a usable position,
        // neither for a refused one.
        EXPECT_EQ(sent<vorn::msg_t>(vh::MSG_EXT_NAV_INFO).size(), c.used ? 1u : 0u);
        if (!c.used)
            continue;
        // The block holds degrees, the record radians.
        EXPECT_NEAR(pos[0]->lat, c.lat * M_PI / 180.0, 1e-12);
        EXPECT_TRUE(pos[0]->lat_valid && pos[0]->lon_valid);
        const auto mode = driver_test::of<vorn::data_ext_nav_mode_t>(out, vorn::msg_t::CATEGORY_DATA,
                                                                     vorn::DATA_TYPE_EXT_NAV_MODE);
        ASSERT_EQ(mode.size(), 1u);
        // Both records come from one block and must carry the same time, so that a reader can
        // match them.
        EXPECT_EQ(mode[0]->timestamp, pos[0]->timestamp);
    }
}

TEST_F(MiscHandlerTest, SatelliteBlock)
{
    connect();
    feed(block94());
    feed(block209({{5, 1}, {3, 7}, {0, 0}, {9, 4}}));
    const auto recs = driver_test::of<vorn::data_sat_health_t>(out, vorn::msg_t::CATEGORY_DATA,
                                                               vorn::DATA_TYPE_SAT_HEALTH);
    // Four entries give two records, ordered by the reported constellation and not by their place
    // in the block. The numbers are shifted by constellation: 3 with code 7 becomes 35 (3 + 32),
    // and 5 with code 1 becomes 69 (5 + 64). Neither {0, 0} nor {9, 4} adds a record of its own.
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0]->constellation, 0u);
    ASSERT_EQ(recs[0]->sats.size(), 1u);
    EXPECT_EQ(recs[0]->sats[0].prn, 35);
    EXPECT_EQ(recs[1]->constellation, 1u);
    EXPECT_EQ(recs[1]->sats[0].prn, 69);
    EXPECT_TRUE(recs[1]->sats[0].used);
    // the second antenna's block is not used
    feed(block209({{5, 1}}, 1));
    EXPECT_TRUE(driver_test::of<vorn::msg_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_SAT_HEALTH).empty());
    EXPECT_EQ(dev.input_times.count(hd::inputBin209), 1u);
}

TEST_F(MiscHandlerTest, SettingsReplay)
{
    connect();
    ZQConfig cfg;
    cfg.set("bds_offset", 14u);
    cfg.setText("course_smoothing", "fast");
    // What connecting put into the list must go first, or a $JTAU query from there could be taken
    // for one the load sent.
    out.clear_and_delete();
    dev.settings_load(cfg, out);
    const auto c = driver_test::commands(out);
    EXPECT_TRUE(has(c, "$JNMEA,BDSOFFSET,14\r\n"));
    EXPECT_TRUE(has(c, "$JNMEA,BDSOFFSET\r\n"));
    // The unreadable text stops the setting and its query alike, while the valid offset next to it
    // is still sent.
    for (const auto& cmd : c)
        EXPECT_EQ(cmd.rfind("$JTAU", 0), std::string::npos) << "a stored text that is no number: " << cmd;

    // Only values the receiver has reported are saved. Course smoothing and the GGA flag get their
    // keys from these two replies; speed smoothing was not reported, so its key stays absent.
    reply("$>JTAU,COG,2.5");
    reply("$>JNMEA,GGAALLGNSS,NO");
    ZQConfig saved;
    dev.settings_save(saved);
    std::string s;
    EXPECT_TRUE(saved.get("course_smoothing", s));
    EXPECT_TRUE(saved.get("gga_all_gnss", s));
    EXPECT_FALSE(saved.has("speed_smoothing"));
}

} // namespace
