// The RTK handler: base settings and their replies, the status streams,
// settings, and the values that must never reach the receiver.

#include "corrections_test_util.h"

#include "vorn/data_nav.h"
#include "vorn/data_qc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

using namespace bramlet_test;

namespace {

using RtkHandlerTest = fixture_t;

constexpr double rtkNan = std::numeric_limits<double>::quiet_NaN();
constexpr double rtkInf = std::numeric_limits<double>::infinity();
constexpr double rtkDegree = M_PI / 180.0;

// Rounds to three decimals so that expected texts need no tolerance: -57.25 gives "-57.250", and
// 45 degrees held as radians gives "0.785". snprintf cuts a text too long for the buffer instead
// of writing past it.
std::string fixed3(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}

// What the handler reported of its base side: one text per message.
std::string rtkSummary(const vorn::msg_list_t& out)
{
    std::string s;
    // Messages are appended in the order they were sent, so the text checks order and number as
    // well as values. The category is tested first because the type numbers in the switch are
    // those of device messages, and the casts below depend on the type being the right one.
    for (auto* m : out) {
        if (m->category() != vorn::msg_t::CATEGORY_DEVICE)
            continue;
        switch (m->type()) {
        case vh::MSG_ERROR_TEXT: {
            auto* e = static_cast<const vh::errorTextMsg_t*>(m);
            s += "err=" + std::to_string(e->error) + ":" + e->text + ";";
            break;
        }
        case vh::MSG_RTK_REF_POSITION: {
            auto* r = static_cast<const vh::rtkRefPositionMsg_t*>(m);
            s += "ref=" + fixed3(r->record.latitude / rtkDegree) + "," + fixed3(r->record.longitude / rtkDegree) + ","
                + fixed3(r->record.height) + ";";
            break;
        }
        case vh::MSG_RTK_BASE_POSITION: {
            auto* r = static_cast<const vh::rtkBasePositionMsg_t*>(m);
            s += "base=" + fixed3(r->record.latitude / rtkDegree) + "," + fixed3(r->record.longitude / rtkDegree) + ","
                + fixed3(r->record.height) + ";";
            break;
        }
        case vh::MSG_RTK_TRANSMIT_ENABLED:
            s += "tx=" + std::to_string(static_cast<const vh::rtkTransmitEnabledMsg_t*>(m)->value) + ";";
            break;
        case vh::MSG_RTK_TRANSMIT_STATUS: {
            // For "$>JRTK,6,12,5,0" the text is "status=7:12:02:;": mask 7 marks all three fields,
            // 12 is the time to transmit, port bits 5 give ports 0 and 2, and 0 gives an empty
            // list. In "$>JRTK,6,,3" the time is empty, so the mask is 2 and a dash stands in its
            // place.
            const auto& r = static_cast<const vh::rtkTransmitStatusMsg_t*>(m)->record;
            // the values of a field not read are left from before: only the marked ones count
            s += "status=" + std::to_string(r.mask) + ":"
                + (r.mask & r.NEXT_TRANSMIT ? std::to_string(r.secondsToTransmit) : std::string("-")) + ":";
            for (auto p : r.portsReady)
                s += std::to_string(p);
            s += ":";
            for (auto p : r.portsTransmitting)
                s += std::to_string(p);
            s += ";";
            break;
        }
        case vh::MSG_RTK_DISTANCES: {
            const auto& r = static_cast<const vh::rtkDistancesMsg_t*>(m)->record;
            s += "dist=" + fixed3(r.range) + "," + fixed3(r.north) + "," + fixed3(r.east) + "," + fixed3(r.up) + ";";
            break;
        }
        // Printed as held, in radians, unlike the positions above: a reply of 45.0 reads
        // "bearing=0.785;".
        case vh::MSG_RTK_BEARING:
            s += "bearing=" + fixed3(static_cast<const vh::rtkBearingMsg_t*>(m)->value) + ";";
            break;
        case vh::MSG_RTK_BASE_STATION_ID:
            s += "id=" + std::to_string(static_cast<const vh::rtkBaseStationIdMsg_t*>(m)->value) + ";";
            break;
        case vh::MSG_SMART_LINK_CONFIG:
            s += "fom=" + fixed3(static_cast<const vh::smartLinkConfigMsg_t*>(m)->record.fom) + ";";
            break;
        // Other device messages leave no trace, so an empty summary means none of the kinds above
        // was sent, not that nothing was sent.
        default: break;
        }
    }
    return s;
}

TEST_F(RtkHandlerTest, FullQueryAsksEverythingAndSubscribesTheStreams)
{
    dev.init(out);
    const auto c = reply("$>JSHOW,THISPORT,PORTA");
    const std::vector<std::string> expected = {
        "$JRTK,1\r\n",  "$JRTK,5\r\n",         "$JRTK,6\r\n",         "$JRTK,17\r\n",
        "$JRTK,18,BEARING\r\n", "$JRTK,18,NEU\r\n", "$JRTK,28\r\n", "$JPHOENIX\r\n",
        "$JASC,GPGBS,0.5\r\n", "$JASC,PSAT,RTKPROG,1\r\n", "$JASC,PSAT,RTKSTAT,1\r\n", "$JASC,PSAT,SMARTBASE,1\r\n",
    };
    // The search wants the twelve commands as one unbroken run in this order; commands before or
    // after the run do not matter. A command slipped in between, or two swapped, fails the test.
    EXPECT_NE(std::search(c.begin(), c.end(), expected.begin(), expected.end()), c.end())
        << ::testing::PrintToString(c);
    // Sending a query is not enough, it must also be marked as awaiting its answer. These are the
    // same ids that the reply test expects to be cleared one by one.
    for (unsigned q : {25u, 26u, 27u, 28u, 29u, 30u, 31u, 81u})
        EXPECT_TRUE(dev.queryPending(q)) << q;
}

TEST_F(RtkHandlerTest, Replies)
{
    struct case_t {
        const char* line;
        std::string summary;
        unsigned answered;  // the query no longer pending, 0 for none
    };
    // Rows come in pairs of good and bad input. A position needs all three numbers, and the
    // transmit flag takes 0 or 1 but not 2. For $JRTK,18 the number of values decides: four are
    // distances, one is a bearing. A FAILED reply reports an error and leaves its query pending.
    // The smart link figure may come from $JPHOENIX or from the SMARTBASE stream, and either one
    // answers query 81.
    const case_t cases[] = {
        {"$>JRTK,1,28.5,-57.25,12.5", "ref=28.500,-57.250,12.500;", 25},
        {"$>JRTK,1,FAILED,Position too far", "err=0:Position too far;", 0},
        {"$>JRTK,1,28.5,-57.25", "", 0},
        {"$>JRTK,1,28.5,x,12.5", "", 0},
        {"$>JRTK,5,1", "tx=1;", 26},
        {"$>JRTK,5,2", "", 0},
        // the status answers whatever it holds, and stays polled
        {"$>JRTK,6,12,5,0", "status=7:12:02:;", 0},
        {"$>JRTK,6,,3", "status=2:-:01:;", 0},
        {"$>JRTK,17,51.0,-114.0,1050.25", "base=51.000,-114.000,1050.250;", 28},
        {"$>JRTK,17,51.0,-114.0", "", 0},
        {"$>JRTK,18,100.0,60.0,80.0,0.5", "dist=100.000,60.000,80.000,0.500;", 0},
        {"$>JRTK,18,45.0", "bearing=0.785;", 0},
        {"$>JRTK,28,FAILED,Bad id", "err=1:Bad id;", 0},
        {"$>JRTK,28,42", "id=42;", 31},
        {"$>JPHOENIX,X,SMARTLINK,0.25", "fom=0.250;", 81},
        {"$>JPHOENIX,X,SMARTLINK", "", 0},
        {"$PSAT,SMARTBASE,1.5,2,1,0.75,0.25,60,45,-90,100,0", "fom=0.750;", 81},
    };
    for (const case_t& k : cases) {
        // A new connection per row makes all the queries pending again; otherwise an id answered
        // by an earlier row would still be cleared here.
        connect();
        reply(k.line);
        EXPECT_EQ(rtkSummary(out), k.summary) << k.line;
        // Both directions are checked: the answered id must be cleared and the other ids must stay
        // pending. No id is 0, so a row with 0 demands that all eight remain.
        for (unsigned q : {25u, 26u, 27u, 28u, 29u, 30u, 31u, 81u})
            EXPECT_EQ(dev.queryPending(q), q != k.answered) << k.line << " query " << q;
    }
}

// A reply missing a field leaves the position the receiver reported before,
// in the snapshot and in the store.
TEST_F(RtkHandlerTest, PartialPositionReplyKeepsTheOldPosition)
{
    connect();
    reply("$>JRTK,1,28.5,-57.25,12.5");
    reply("$>JRTK,17,51.0,-114.0,1050.25");
    // The baseline is taken after both positions are complete, as text for the snapshot and as a
    // store for the settings, so any field changed later shows as a difference.
    std::ostringstream before;
    dev.save_snapshot("d", "", before, false);
    ZQConfig saved;
    dev.settings_save(saved);

    // The valid numbers, 10.0 and 20.0, differ from the positions already held. A handler that
    // wrote fields one at a time before finding the bad one would therefore be caught. Missing,
    // empty, non-numeric, nan and inf fields are all covered.
    for (const char* partial : {"$>JRTK,1,10.0,20.0", "$>JRTK,1,10.0,x,5.0", "$>JRTK,17,10.0,20.0",
                                "$>JRTK,17,10.0,,5.0", "$>JRTK,1,nan,20.0,5.0", "$>JRTK,17,10.0,inf,5.0"}) {
        reply(partial);
        EXPECT_EQ(rtkSummary(out), "") << partial;
        std::ostringstream after;
        dev.save_snapshot("d", "", after, false);
        EXPECT_EQ(after.str(), before.str()) << partial;
        // A new store for each reply holds just what the driver writes now, with nothing left from
        // an earlier save to hide a lost key.
        ZQConfig cfg;
        dev.settings_save(cfg);
        for (const char* key : {"rtk_ref_position_latitude", "rtk_ref_position_longitude", "rtk_ref_position_height"})
            EXPECT_EQ(storeText(cfg, key), storeText(saved, key)) << partial << " " << key;
    }
}

TEST_F(RtkHandlerTest, Requests)
{
    connect();
    struct case_t {
        makeMsg_t msg;
        std::vector<std::string> commands;
        unsigned queryType;
    };
    // An accepted request sends the setting and then the query that reads it back. Angles go out
    // in degrees: 0.5 rad becomes 28.64788976 and -1.0 rad becomes -57.29577951. A latitude of 1.6
    // rad is about 91.7 degrees, beyond the pole at about 1.5708 rad, so nothing is sent for it or
    // for its negative.
    const case_t cases[] = {
        {make<vh::rtkRefPositionMsg_t>([](auto& m) { m.useCurrentPosition = true; }), {"$JRTK,1,P\r\n", "$JRTK,1\r\n"},
         25},
        {make<vh::rtkRefPositionMsg_t>([](auto& m) { m.record = {0.5, -1.0, 12.25}; }),
         {"$JRTK,1,28.64788976,-57.29577951,12.250\r\n", "$JRTK,1\r\n"}, 25},
        // numbers that are no position never reach the receiver
        {make<vh::rtkRefPositionMsg_t>([](auto& m) { m.record = {rtkNan, -1.0, 12.25}; }), {}, 25},
        {make<vh::rtkRefPositionMsg_t>([](auto& m) { m.record = {0.5, rtkInf, 12.25}; }), {}, 25},
        {make<vh::rtkRefPositionMsg_t>([](auto& m) { m.record = {0.5, -1.0, -rtkInf}; }), {}, 25},
        {make<vh::rtkRefPositionMsg_t>([](auto& m) { m.record = {1.6, -1.0, 12.25}; }), {}, 25},
        {make<vh::rtkRefPositionMsg_t>([](auto& m) { m.record = {-1.6, -1.0, 12.25}; }), {}, 25},
        {make<vh::rtkTransmitEnabledMsg_t>([](auto& m) { m.value = true; }), {"$JRTK,5,1\r\n", "$JRTK,5\r\n"}, 26},
        {make<vh::rtkTransmitEnabledMsg_t>([](auto& m) { m.value = false; }), {"$JRTK,5,0\r\n", "$JRTK,5\r\n"}, 26},
        {make<vh::rtkBaseStationIdMsg_t>([](auto& m) { m.value = 1023; }), {"$JRTK,28,1023\r\n", "$JRTK,28\r\n"}, 31},
        {make<vh::smartLinkConfigMsg_t>([](auto& m) { m.record.fom = 0.25; }),
         {"$JPHOENIX,MODE,SMARTLINK,0.250000\r\n", "$JPHOENIX\r\n"}, 81},
        {make<vh::smartLinkConfigMsg_t>([](auto& m) { m.record.fom = rtkNan; }), {}, 81},
        {make<vh::smartLinkConfigMsg_t>([](auto& m) { m.record.fom = rtkInf; }), {}, 81},
    };
    for (const case_t& k : cases) {
        // The save timer and the query are put in the off state before each row. Left on by an
        // accepted request, they would make a refused one look as if it had been taken.
        acc::save_timer(dev).stop();
        dev.disableQuery(k.queryType);
        const auto m = k.msg();
        EXPECT_EQ(request(*m), k.commands) << m->type();
        // A refused request must have no side effects: no save is scheduled and no read-back is
        // left pending, just as no command goes out. For an accepted one both must be on.
        EXPECT_EQ(acc::save_timer(dev).isActive(), !k.commands.empty()) << m->type();
        EXPECT_EQ(dev.queryPending(k.queryType), !k.commands.empty()) << m->type();
    }
}

TEST_F(RtkHandlerTest, SettingsSaveAndReplay)
{
    connect();
    // Before the receiver has reported anything, saving must write no keys, or defaults would
    // later be replayed to it as if they were real settings.
    ZQConfig fresh;
    dev.settings_save(fresh);
    EXPECT_TRUE(storeKeys(fresh, "rtk_").empty());
    EXPECT_TRUE(storeKeys(fresh, "smart_link_").empty());

    // The reference position (10, 20, 30) and the base position (28.5, -57.25, 12.5) differ on
    // purpose, so the stored latitude tells which of them was saved. The fourth number of
    // SMARTBASE, 0.25, is the figure stored for the smart link.
    for (const char* r : {"$>JRTK,5,1", "$>JRTK,28,42", "$>JRTK,1,10.0,20.0,30.0", "$>JRTK,17,28.5,-57.25,12.5",
                          "$PSAT,SMARTBASE,1.5,2,1,0.25,0.1,60,45,-90,100,0"})
        reply(r);
    ZQConfig cfg;
    dev.settings_save(cfg);
    EXPECT_EQ(storeText(cfg, "rtk_transmit_enabled"), "true");
    EXPECT_EQ(storeText(cfg, "rtk_base_station_id"), "42");
    EXPECT_EQ(storeText(cfg, "smart_link_config_fom"), "0.25");
    // the base position, not the reference position, is what is stored
    double lat = 0.0;
    // The store keeps radians, here about 0.4974. ASSERT is used because lat would mean nothing if
    // the key were missing.
    ASSERT_TRUE(cfg.get("rtk_ref_position_latitude", lat));
    EXPECT_NEAR(lat, 28.5 * rtkDegree, 1e-12);

    connect();
    // Drops what connecting has put in the list, so that the commands compared below come from the
    // load alone.
    out.clear_and_delete();
    dev.settings_load(cfg, out);
    const auto all = driver_test::commands(out);
    // The stored base position goes back as the reference position, $JRTK,1, and returns to
    // 28.50000000 degrees after its trip through radians. Each setting is followed directly by its
    // own query, with the position last.
    EXPECT_EQ(commandsOf(all, "$JRTK"),
              (std::vector<std::string>{"$JRTK,5,1\r\n", "$JRTK,5\r\n", "$JRTK,28,42\r\n", "$JRTK,28\r\n",
                                        "$JRTK,1,28.50000000,-57.25000000,12.500\r\n", "$JRTK,1\r\n"}));
    EXPECT_EQ(commandsOf(all, "$JPHOENIX"),
              (std::vector<std::string>{"$JPHOENIX,MODE,SMARTLINK,0.250000\r\n", "$JPHOENIX\r\n"}));
}

// Stored values a receiver must not get: their setting is not sent at all
// (the other stored settings still are).
TEST_F(RtkHandlerTest, StoredValuesOutOfRangeAreNotSent)
{
    struct case_t {
        const char* key;
        const char* value;
        const char* notSent;  // no command starts so
    };
    // Each row spoils one key of an otherwise valid store. One bad coordinate must hold back the
    // whole position, since latitude, longitude and height travel in a single command. Texts that
    // are no number, nan, inf and a negative id are refused alike.
    const case_t cases[] = {
        {"rtk_ref_position_latitude", "2.0", "$JRTK,1,"},  // beyond 90 degrees, within the store's own check
        {"rtk_ref_position_latitude", "-1.6", "$JRTK,1,"},
        {"rtk_ref_position_height", "nan", "$JRTK,1,"},
        {"rtk_ref_position_longitude", "inf", "$JRTK,1,"},
        {"rtk_ref_position_height", "twelve", "$JRTK,1,"},
        {"smart_link_config_fom", "nan", "$JPHOENIX,MODE"},
        {"smart_link_config_fom", "x", "$JPHOENIX,MODE"},
        {"rtk_base_station_id", "-1", "$JRTK,28,"},
        {"rtk_base_station_id", "forty", "$JRTK,28,"},
    };
    for (const case_t& k : cases) {
        ZQConfig cfg;
        cfg.set("rtk_ref_position_latitude", 0.5);
        cfg.set("rtk_ref_position_longitude", -1.0);
        cfg.set("rtk_ref_position_height", 12.25);
        cfg.set("smart_link_config_fom", 0.25);
        cfg.set("rtk_base_station_id", 7u);
        // Set after the valid values so that it replaces one of them; done earlier, it would be
        // overwritten.
        cfg.set(k.key, k.value);
        connect();
        out.clear_and_delete();
        dev.settings_load(cfg, out);
        const auto all = driver_test::commands(out);
        // The comma at the end of the $JRTK prefixes matters: "$JRTK,1," matches the setting
        // command but neither the bare query "$JRTK,1" nor "$JRTK,17".
        const std::string prefix = k.notSent;
        for (const std::string& c : all)
            EXPECT_NE(c.compare(0, prefix.size(), prefix), 0) << k.key << "=" << k.value << ": " << c;
        // the others go out
        EXPECT_EQ(commandsOf(all, "$JRTK").size() + commandsOf(all, "$JPHOENIX").size(), 4u)
            << k.key << "=" << k.value << " " << ::testing::PrintToString(all);
    }
}

TEST_F(RtkHandlerTest, FixProgress)
{
    connect();
    struct case_t {
        const char* line;
        unsigned mask, flags, sats, base;
    };
    // Each field of the sentence has one mask bit, in order: seven fields give 0x7f. In the second
    // row the third field is empty and the sentence ends after the fourth, leaving bits 0, 1 and
    // 3, which is 0x0b. The first two fields also form the flags, so "1,0" gives 1 and "0,1" gives
    // 2. A sentence without fields still yields a message, with mask 0.
    const case_t cases[] = {
        {"$PSAT,RTKPROG,1,0,12,1.5,2.5,3.5,7", 0x7f, 1, 12, 3},
        {"$PSAT,RTKPROG,0,1,,1.5", 0x0b, 2, 0, 0},
        {"$PSAT,RTKPROG", 0, 0, 0, 0},
    };
    for (const case_t& k : cases) {
        reply(k.line);
        const auto m = sent<vh::rtkFixProgressMsg_t>(vh::MSG_RTK_FIX_PROGRESS);
        ASSERT_EQ(m.size(), 1u) << k.line;
        EXPECT_EQ(m[0]->record.mask, k.mask) << k.line;
        EXPECT_EQ(m[0]->record.flags, k.flags) << k.line;
        // The satellite count means something only when its bit is set, so rows without it are not
        // compared. The same goes for the base constellations and bit 0x40.
        if (k.mask & 0x04) {
            EXPECT_EQ(m[0]->record.satCount, k.sats) << k.line;
        }
        if (k.mask & 0x40) {
            EXPECT_EQ(m[0]->record.baseConstellations, k.base) << k.line;
        }
    }
}

TEST_F(RtkHandlerTest, Statistics)
{
    connect();
    struct case_t {
        const char* line;
        unsigned mask;
        unsigned fixMode;
        unsigned accuracy;
        std::string signals;  // type:count:quality per signal
        bool dual;
        double distance;
    };
    // The three bracketed lists are read in step: signal names, satellite counts, quality letters.
    // Thus (L1,L2)(8,3)(A,Q) gives "0:8:0,1:3:4,". The distance is scaled by 1000, from 1.5 to
    // 1500.0. The accuracy status is hexadecimal: 1FF gives all nine bits, while 200 lies above
    // them and gives 0, still marked as read. L2 with 0 satellites does not count as dual
    // frequency, L2 with 3 does.
    const case_t cases[] = {
        {"$PSAT,RTKSTAT,FLT,RTCM3,3,x,1.5,(,L1,L2,)(,8,0,)(,A,B,),0,1,0.02,1FF,2", 0x1ff, 3, 0x1ff, "0:8:0,1:0:1,",
         false, 1500.0},
        {"$PSAT,RTKSTAT,FIX,RTCM3,3,x,1.5,(,L1,L2,)(,8,3,)(,A,Q,),1,0,0.02,200,2", 0x1ff, 4, 0, "0:8:0,1:3:4,", true,
         1500.0},
        // an unknown signal is skipped, the ones after it are read
        {"$PSAT,RTKSTAT,RTK,CMR,3,x,0.5,(,X9,G2,)(,5,4,)(,A,C,)", 0x06c, 5, 0, "4:4:2,", true, 500.0},
        // a signal without quality marks the epoch but is not listed
        {"$PSAT,RTKSTAT,AUT,,,x,,(,L2,)(,6,)(,)", 0x004, 1, 0, "", true, 0.0},
    };
    for (const case_t& k : cases) {
        reply(k.line);
        const auto m = sent<vh::rtkStatsMsg_t>(vh::MSG_RTK_STATS);
        ASSERT_EQ(m.size(), 1u) << k.line;
        const auto& r = m[0]->record;
        EXPECT_EQ(r.mask, k.mask) << k.line;
        EXPECT_EQ(static_cast<unsigned>(r.fixMode), k.fixMode) << k.line;
        if (k.mask & 0x10) {
            EXPECT_EQ(r.accuracyStatus, k.accuracy) << k.line;
        }
        if (k.mask & 0x40) {
            EXPECT_DOUBLE_EQ(r.baseDistance, k.distance) << k.line;
        }
        std::string sigs;
        for (const auto& s : r.signals)
            sigs += std::to_string(s.type) + ":" + std::to_string(s.satCount) + ":" + std::to_string(s.quality) + ",";
        EXPECT_EQ(sigs, k.signals) << k.line;
        // Each sentence must also yield one dual-frequency record, even in the last row, where L2
        // has satellites but no quality and so is missing from the signal list.
        const auto d = driver_test::of<vorn::data_dual_freq_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_DUAL_FREQ);
        ASSERT_EQ(d.size(), 1u) << k.line;
        EXPECT_EQ(d[0]->dual_freq, k.dual) << k.line;
        EXPECT_FALSE(d[0]->time_valid) << k.line;
    }
    // the signals' subsections follow the last accuracy-status row
    reply(cases[0].line);
    std::ostringstream os;
    dev.save_snapshot("d", "", os, false);
    const std::string text = os.str();
    const auto last = text.find("RTK Solution Compromised"), l1 = text.find("Signal Statistics for L1"),
               l2 = text.find("Signal Statistics for L2");
    // The three checks must come before the comparisons: npos is the largest value of its type, so
    // a missing L1 heading would pass the first "less than" unnoticed.
    ASSERT_NE(last, std::string::npos);
    ASSERT_NE(l1, std::string::npos);
    ASSERT_NE(l2, std::string::npos);
    EXPECT_LT(last, l1);
    EXPECT_LT(l1, l2);
}

// A record keeps its three errors whatever its failed-satellite block
// holds: an empty block (no satellite failed, the usual case) gives
// satellite 0 without values, as the NMEA sentence does; a satellite number
// beyond one byte is left out and logged, never wrapped into another one.
TEST_F(RtkHandlerTest, GbsRecords)
{
    connect();
    const float none = std::nanf("");
    struct case_t {
        const char* line;
        bool record;
        // These defaults let a row stop early: one that expects no record gives just the line and
        // false, and one that expects no log entry leaves out the last member.
        unsigned sat = 0;
        float probability = std::nanf(""), stdDev = std::nanf("");
        bool logged = false;
    };
    // The block after the three errors must be whole: cut short or absent, there is no record, and
    // an empty altitude error gives none either. Values without a satellite number are dropped.
    // 255 is the largest number kept; 301 would wrap to 45 in one byte, and 4294967297 is 2^32 +
    // 1, which would wrap to 1 in 32 bits, so that sentence is rejected outright.
    const case_t cases[] = {
        {"$PSAT,GBS,123519.50,1.5,2.5,3.5,17,0.1,0.2,0.3,1,2,3", true, 17, 0.1f, 0.3f},
        {"$PSAT,GBS,123519.50,1.5,2.5,3.5,17,0.1,0.2", false},
        {"$PSAT,GBS,123519.50,1.5,2.5,3.5,,,,", true, 0, none, none},
        {"$PSAT,GBS,123519.50,1.5,2.5,3.5,,,,,1,2,3", true, 0, none, none},
        {"$PSAT,GBS,123519.50,1.5,2.5,3.5,,0.1,0.2,0.3", true, 0, none, none},
        {"$PSAT,GBS,123519.50,1.5,2.5,3.5,17,,,", true, 17, none, none},
        {"$PSAT,GBS,123519.50,1.5,2.5,3.5,255,0.1,0.2,0.3", true, 255, 0.1f, 0.3f},
        {"$PSAT,GBS,123519.50,1.5,2.5,3.5,301,0.1,0.2,0.3", true, 0, none, none, true},
        {"$PSAT,GBS,123519.50,1.5,2.5,3.5,4294967297,0.1,0.2,0.3", false},
        {"$PSAT,GBS,123519.50,1.5,2.5,,17,0.1,0.2,0.3", false},
        {"$PSAT,GBS,123519.50,1.5,2.5,3.5", false},
    };
    for (const case_t& k : cases) {
        ctl.lines.clear();
        // Resets the log's limits along with the captured lines, so that what earlier rows logged
        // cannot affect whether this row's message appears.
        acc::driver_log(dev).reset_limits();
        reply(k.line);
        const auto g = driver_test::of<vorn::data_qc_gbs_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_QC_GBS);
        // ASSERT stops the test here on a wrong count, because the checks below read g[0].
        ASSERT_EQ(g.size(), k.record ? 1u : 0u) << k.line;
        if (k.record) {
            EXPECT_EQ(g[0]->failed_sat, k.sat) << k.line;
            EXPECT_FLOAT_EQ(g[0]->lat_error, 1.5f);
            EXPECT_FLOAT_EQ(g[0]->lon_error, 2.5f);
            EXPECT_FLOAT_EQ(g[0]->alt_error, 3.5f);
            for (const auto& [got, want] : {std::pair{g[0]->failed_probability, k.probability},
                                            std::pair{g[0]->bias_std_dev, k.stdDev}}) {
                // NaN compares unequal even to itself, so an expected absent value needs isnan
                // instead of a comparison.
                if (std::isnan(want))
                    EXPECT_TRUE(std::isnan(got)) << k.line;
                else
                    EXPECT_FLOAT_EQ(got, want) << k.line;
            }
        }
        // The log is searched for every row, so the message must appear for satellite 301 and must
        // be absent for the others, including the rejected ones.
        bool logged = false;
        for (const auto& [level, text] : ctl.lines)
            logged = logged || text.find("failed satellite 301 is above 255") != std::string::npos;
        EXPECT_EQ(logged, k.logged) << k.line;
    }
}

} // namespace
