// The differential correction handler: full query, replies, requests,
// settings and the snapshot rows.

#include "corrections_test_util.h"

#include <algorithm>
#include <sstream>

using namespace bramlet_test;
using driver_test::has;

namespace {

using DiffHandlerTest = fixture_t;

// What the handler reported: one text per device message of its area.
std::string diffSummary(const vorn::msg_list_t& out)
{
    // The pieces are joined in list order, so an empty text means none of these four message types
    // was reported, and a message reported twice would show up twice.
    std::string s;
    for (auto* m : out) {
        // The type constants below belong to device messages, and the static_casts rely on
        // category and type together to name the class.
        if (m->category() != vorn::msg_t::CATEGORY_DEVICE)
            continue;
        if (m->type() == vh::MSG_DIFF_SOURCE_TYPE) {
            auto* d = static_cast<const vh::diffSourceTypeMsg_t*>(m);
            // Mask bit 1 stands for the source and bit 2 for the type. "$>JDIFF,LBAND,AUTO" sets
            // both and gives "st=3:5:2"; without a type the mask is 1.
            s += "st=" + std::to_string(d->mask) + ":" + std::to_string(d->source) + ":" + std::to_string(d->diffType);
        } else if (m->type() == vh::MSG_DIFF_TYPES_AVAILABLE) {
            s += "avail=";
            for (auto t : static_cast<const vh::diffTypesAvailableMsg_t*>(m)->types)
                s += std::to_string(t) + ",";
        } else if (m->type() == vh::MSG_DIFF_TYPES_ENABLED) {
            s += "en=";
            for (const auto& e : static_cast<const vh::diffTypesEnabledMsg_t*>(m)->entries)
                s += std::to_string(e.item) + (e.enabled ? "+" : "-");
        } else if (m->type() == vh::MSG_DIFF_CONSTELLATIONS) {
            s += "gnss=";
            for (const auto& e : static_cast<const vh::diffConstellationsMsg_t*>(m)->entries)
                s += std::to_string(e.item) + (e.enabled ? "+" : "-");
        }
    }
    return s;
}

TEST_F(DiffHandlerTest, FullQuerySetsLbandAutoThenAsks)
{
    dev.init(out);
    const auto c = reply("$>JSHOW,THISPORT,PORTA");
    const std::vector<std::string> expected = {
        "$JDIFF,LBAND,AUTO,SAVE\r\n", "$JDIFFX,EXCLUDE,DFX,EDIF,UNUSED\r\n", "$JDIFF\r\n", "$JDIFFX,AVAILABLE\r\n",
        "$JDIFFX,INCLUDE\r\n",        "$JDIFFX,EXCLUDE\r\n",                 "$JDIFFX,GNSSOUT\r\n",
    };
    // The search wants the expected commands as one unbroken run, so their order counts and
    // nothing may stand between them. What goes out before or after the run is left open.
    const auto at = std::search(c.begin(), c.end(), expected.begin(), expected.end());
    EXPECT_NE(at, c.end()) << ::testing::PrintToString(c);
    // The questions have gone out but no answer has been fed, so all five queries must still be
    // pending.
    for (unsigned q : {5u, 6u, 7u, 8u, 9u})
        EXPECT_TRUE(dev.queryPending(q)) << q;
}

TEST_F(DiffHandlerTest, Replies)
{
    struct case_t {
        const char* line;
        std::string summary;
        unsigned answered;  // the query no longer pending, 0 for none
    };
    // Unknown words are treated by kind of reply. In JDIFF an unknown source or type is still
    // reported, both as 13 here. In the AVAILABLE and INCLUDE lists it is dropped: RTCM3,FOO,SBAS
    // leaves 10 and 11. INCLUDE and EXCLUDE report just the types they name, but a GNSSOUT list
    // reports all three constellations, the unnamed ones as off, so GALILEO alone gives
    // "gnss=0-1-2-" and still ends query 9.
    const case_t cases[] = {
        {"$>JDIFF,LBAND,AUTO", "st=3:5:2", 0},
        {"$>JDIFF,THIS PORT", "st=1:1:0", 0},
        {"$>JDIFF,SOMEWHERE,ODD", "st=3:13:13", 0},
        {"$>JDIFF,LBAND,", "st=1:5:0", 0},
        {"$>JDIFFX,AVAILABLE,RTCM3,FOO,SBAS", "avail=10,11,", 6},
        {"$>JDIFFX,INCLUDE,CMR,X,ROX", "en=4+7+", 7},
        {"$>JDIFFX,EXCLUDE,DFX,EDIF", "en=5-6-", 8},
        // the answer to one constellation's setting is no list
        {"$>JDIFFX,GNSSOUT,GPS,YES", "", 0},
        {"$>JDIFFX,GNSSOUT,GPS,BEIDOU", "gnss=0+1-2+", 9},
        {"$>JDIFFX,GNSSOUT,GALILEO", "gnss=0-1-2-", 9},
    };
    for (const case_t& k : cases) {
        // Connecting again for each row makes all five queries pending anew; otherwise query 6,
        // ended by the AVAILABLE row, would fail the check in the rows after it.
        connect();
        reply(k.line);
        EXPECT_EQ(diffSummary(out), k.summary) << k.line;
        // With answered at 0 the comparison holds for each q, so such a row demands that all five
        // stay pending, even though a JDIFF row did report a source.
        for (unsigned q : {5u, 6u, 7u, 8u, 9u})
            EXPECT_EQ(dev.queryPending(q), q != k.answered) << k.line << " query " << q;
    }
}

TEST_F(DiffHandlerTest, Requests)
{
    connect();
    struct case_t {
        makeMsg_t msg;
        std::vector<std::string> commands;
    };
    // An accepted request is followed by the query that reads the setting back, so each expected
    // list ends with the bare questions.
    const case_t cases[] = {
        {make<vh::diffSourceTypeMsg_t>([](auto& m) { m.mask = 1, m.source = vh::DIFF_SRC_LBAND; }),
         {"$JDIFF,LBAND,SAVE\r\n", "$JDIFF\r\n"}},
        {make<vh::diffSourceTypeMsg_t>(
             [](auto& m) { m.mask = 3, m.source = vh::DIFF_SRC_THIS_PORT, m.diffType = vh::DIFF_TYPE_RTCM3; }),
         {"$JDIFF,THIS PORT,RTCM3,SAVE\r\n", "$JDIFF\r\n"}},
        // no source, a source or type without a token: nothing at all
        {make<vh::diffSourceTypeMsg_t>([](auto& m) { m.mask = 2, m.diffType = vh::DIFF_TYPE_RTCM3; }), {}},
        {make<vh::diffSourceTypeMsg_t>([](auto& m) { m.mask = 1, m.source = vh::DIFF_SRC_COUNT; }), {}},
        {make<vh::diffSourceTypeMsg_t>(
             [](auto& m) { m.mask = 3, m.source = vh::DIFF_SRC_SBAS, m.diffType = vh::DIFF_TYPE_COUNT; }),
         {}},
        {make<vh::diffTypesEnabledMsg_t>([](auto& m) {
             // With nothing enabled there is no INCLUDE setting, yet both lists are read back.
             m.entries = {{vh::DIFF_TYPE_CMR, false}, {vh::DIFF_TYPE_ROX, false}};
         }),
         {"$JDIFFX,EXCLUDE,CMR,ROX\r\n", "$JDIFFX,INCLUDE\r\n", "$JDIFFX,EXCLUDE\r\n"}},
        {make<vh::diffTypesEnabledMsg_t>([](auto& m) {
             // The entries are sorted by their flag, not sent in the order given: RTCM3 and SBAS
             // share one INCLUDE, DFX goes into EXCLUDE. DIFF_TYPE_COUNT has no token and is left
             // out without stopping the rest.
             m.entries = {{vh::DIFF_TYPE_RTCM3, true}, {vh::DIFF_TYPE_DFX, false}, {vh::DIFF_TYPE_SBAS, true},
                          {vh::DIFF_TYPE_COUNT, true}};
         }),
         {"$JDIFFX,INCLUDE,RTCM3,SBAS\r\n", "$JDIFFX,EXCLUDE,DFX\r\n", "$JDIFFX,INCLUDE\r\n", "$JDIFFX,EXCLUDE\r\n"}},
        {make<vh::diffConstellationsMsg_t>([](auto& m) {
             // Constellations take one command each with YES or NO, then a single query for them
             // all.
             m.entries = {{vh::DIFF_CONST_GPS, true}, {vh::DIFF_CONST_COUNT, true}, {vh::DIFF_CONST_BEIDOU, false}};
         }),
         {"$JDIFFX,GNSSOUT,GPS,YES\r\n", "$JDIFFX,GNSSOUT,BEIDOU,NO\r\n", "$JDIFFX,GNSSOUT\r\n"}},
    };
    for (const case_t& k : cases) {
        // The timer may still run from the row before, so it is stopped to make the check below
        // speak for this row alone.
        acc::save_timer(dev).stop();
        const auto m = k.msg();
        EXPECT_EQ(request(*m), k.commands) << m->type();
        // A save is asked for exactly when something was sent; a refused request must not start
        // the timer.
        EXPECT_EQ(acc::save_timer(dev).isActive(), !k.commands.empty()) << m->type();
    }
}

TEST_F(DiffHandlerTest, SettingsSaveAndReplay)
{
    connect();
    for (const char* r : {"$>JDIFF,LBAND,AUTO", "$>JDIFFX,INCLUDE,RTCM3", "$>JDIFFX,EXCLUDE,DFX",
                          "$>JDIFFX,GNSSOUT,GPS,GLONASS"})
        reply(r);
    ZQConfig cfg;
    dev.settings_save(cfg);
    // The store holds readable names such as "L-band", not the receiver's token LBAND, so loading
    // has to map them back.
    EXPECT_EQ(storeText(cfg, "diff_source"), "L-band");
    EXPECT_EQ(storeText(cfg, "diff_type"), "Auto");
    EXPECT_EQ(storeText(cfg, "diff_types_enabled_RTCM3"), "true");
    EXPECT_EQ(storeText(cfg, "diff_types_enabled_DFX"), "false");
    EXPECT_EQ(storeText(cfg, "output_constellation_GPS"), "true");
    // Beidou was never named in a reply; it is stored as false because the GNSSOUT list left it
    // out.
    EXPECT_EQ(storeText(cfg, "output_constellation_Beidou"), "false");

    // a fresh start replays them
    connect();
    // Drops what connecting left in the list, so that the commands read below come from
    // settings_load alone.
    out.clear_and_delete();
    acc::save_timer(dev).stop();
    dev.settings_load(cfg, out);
    const auto all = driver_test::commands(out);
    // commandsOf wants a comma or CR right after the word, so "$JDIFF" does not pick up the
    // "$JDIFFX" commands, which are compared separately.
    EXPECT_EQ(commandsOf(all, "$JDIFF"), (std::vector<std::string>{"$JDIFF,LBAND,AUTO,SAVE\r\n", "$JDIFF\r\n"}));
    EXPECT_EQ(commandsOf(all, "$JDIFFX"),
              (std::vector<std::string>{"$JDIFFX,INCLUDE,RTCM3\r\n", "$JDIFFX,EXCLUDE,DFX\r\n", "$JDIFFX,INCLUDE\r\n",
                                        "$JDIFFX,EXCLUDE\r\n", "$JDIFFX,GNSSOUT,GPS,YES\r\n",
                                        "$JDIFFX,GNSSOUT,GLONASS,YES\r\n", "$JDIFFX,GNSSOUT,BEIDOU,NO\r\n",
                                        "$JDIFFX,GNSSOUT\r\n"}));
    EXPECT_TRUE(acc::save_timer(dev).isActive());

    // nothing stored: nothing sent, no save asked for (a group the store
    // never held is left as the receiver has it)
    connect();
    out.clear_and_delete();
    acc::save_timer(dev).stop();
    ZQConfig empty;
    dev.settings_load(empty, out);
    const auto bare = driver_test::commands(out);
    EXPECT_TRUE(commandsOf(bare, "$JDIFF").empty());
    EXPECT_FALSE(acc::save_timer(dev).isActive());
}

// The second reply must replace the first, not add to it: RTCM3 was available at first and has to
// be gone from the row afterwards, while the unknown NOTATYPE does no harm to SBAS.
TEST_F(DiffHandlerTest, AvailableReplyMarksUnlistedTypesMissing)
{
    connect();
    reply("$>JDIFFX,AVAILABLE,RTCM3,SBAS");
    reply("$>JDIFFX,AVAILABLE,SBAS,NOTATYPE");
    std::ostringstream os;
    dev.save_snapshot("d", "", os, false);
    const std::string text = os.str();
    const auto row = text.find("Types Available");
    // This must stop the test, since substr throws when it is given npos as its start.
    ASSERT_NE(row, std::string::npos);
    // Just the one row is cut out, so a type named elsewhere in the snapshot cannot sway the
    // checks. If no newline follows, the length is clamped to the end of the text.
    const std::string line = text.substr(row, text.find('\n', row) - row);
    EXPECT_NE(line.find("SBAS"), std::string::npos) << line;
    EXPECT_EQ(line.find("RTCM3"), std::string::npos) << line;
}

} // namespace
