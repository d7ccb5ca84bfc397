// The excluded-satellite handler: the application's lists as commands, the
// receiver's replies as lists, and the stored lists.

#include "bramlet_fixture.h"

#include <ZQConfig.h>

#include <algorithm>
#include <cstdint>

using namespace bramlet_test;

namespace {

using PrnHandlerTest = fixture_t;
using prns_t = std::vector<std::uint8_t>;

const std::string prnQuery = "$JPRN,EXCLUDE\r\n";

std::vector<std::string> keysWith(const ZQConfig& cfg, const std::string& prefix)
{
    std::vector<std::string> k;
    for (const auto& e : cfg.entries())
        if (e.key.rfind(prefix, 0) == 0)
            k.push_back(e.key + "=" + e.value);
    return k;
}

TEST_F(PrnHandlerTest, QueryAllAsksAndKeepsAskingUntilAListIsReported)
{
    dev.init(out);
    const auto c = reply("$>JSHOW,THISPORT,PORTA");
    EXPECT_TRUE(driver_test::has(c, prnQuery));
    EXPECT_TRUE(dev.queryPending(24));
    // a reply naming no constellation still reaches the application
    reply("$>JPRN,EXCLUDE");
    EXPECT_EQ(sent<vh::prnsExcludedMsg_t>(vh::MSG_PRNS_EXCLUDED).size(), 1u);
    EXPECT_TRUE(dev.queryPending(24));
    reply("$>JPRN,EXCLUDE,GLO,NONE");
    EXPECT_FALSE(dev.queryPending(24));
    vh::queryMsg_t q;
    q.id = vh::MSG_PRNS_EXCLUDED;
    EXPECT_EQ(request(q), std::vector<std::string>{prnQuery});
}

TEST_F(PrnHandlerTest, RequestsClearThenSetThenAsk)
{
    connect();
    struct case_t {
        std::uint8_t flags;
        prns_t gps, glonass;
        std::vector<std::string> commands;
    };
    const case_t cases[] = {
        {1, {5, 12}, {}, {"$JPRN,EXCLUDE,GPS,NONE\r\n", "$JPRN,EXCLUDE,GPS,5,12\r\n", prnQuery}},
        {2, {5}, {3}, {"$JPRN,EXCLUDE,GLO,NONE\r\n", "$JPRN,EXCLUDE,GLO,3\r\n", prnQuery}},
        {3, {7}, {}, {"$JPRN,EXCLUDE,GPS,NONE,GLO,NONE\r\n", "$JPRN,EXCLUDE,GPS,7,GLO,NONE\r\n", prnQuery}},
        {0, {7}, {3}, {prnQuery, prnQuery, prnQuery}},
    };
    for (const case_t& c : cases) {
        for (unsigned q = 0; q < 100; ++q)
            dev.disableQuery(q);
        vh::prnsExcludedMsg_t m;
        m.flags = c.flags;
        m.gpsPrns = c.gps;
        m.glonassPrns = c.glonass;
        EXPECT_EQ(request(m), c.commands) << unsigned(c.flags);
        EXPECT_TRUE(dev.queryPending(24));
        EXPECT_TRUE(acc::save_timer(dev).isActive());
    }
}

TEST_F(PrnHandlerTest, RepliesBecomeTheLists)
{
    struct case_t {
        const char* reply;
        std::uint8_t flags;
        prns_t gps, glonass;
    };
    const case_t cases[] = {
        {"$>JPRN,EXCLUDE,GPS,12,5", 1, {5, 12}, {}},
        {"$>JPRN,EXCLUDE,GPS,NONE", 1, {}, {}},
        {"$>JPRN,EXCLUDE,GPS,NONE,GLO,3,24", 3, {}, {3, 24}},
        {"$>JPRN,EXCLUDE,GLO,9", 2, {}, {9}},
        {"$>JPRN,EXCLUDE", 0, {}, {}},
        {"$>JPRN,INCLUDE,GPS,3", 0, {}, {}},
        // a satellite number beyond one byte: that list is refused whole,
        // never kept with the number wrapped into another satellite
        {"$>JPRN,EXCLUDE,GPS,300,5", 0, {}, {}},
        {"$>JPRN,EXCLUDE,GPS,300,5,GLO,3", 2, {}, {3}},
        {"$>JPRN,EXCLUDE,GPS,255", 1, {255}, {}},
    };
    connect();
    for (const case_t& c : cases) {
        ctl.lines.clear();
        reply(c.reply);
        const auto m = sent<vh::prnsExcludedMsg_t>(vh::MSG_PRNS_EXCLUDED);
        ASSERT_EQ(m.size(), 1u) << c.reply;
        EXPECT_EQ(m[0]->flags, c.flags) << c.reply;
        EXPECT_EQ(m[0]->gpsPrns, c.gps) << c.reply;
        EXPECT_EQ(m[0]->glonassPrns, c.glonass) << c.reply;
        const bool wide = std::string(c.reply).find("300") != std::string::npos;
        bool logged = false;
        for (const auto& [level, text] : ctl.lines)
            logged = logged || text.find("satellite number 300 is above 255") != std::string::npos;
        EXPECT_EQ(logged, wide) << c.reply;
    }
}

// A refused list leaves the stored one as it was: the next start does not
// exclude a satellite the receiver never named.
TEST_F(PrnHandlerTest, RefusedListKeepsTheStoredOne)
{
    ZQConfig cfg;
    cfg.set("excluded_gps_1", 4u);
    connect();
    reply("$>JPRN,EXCLUDE,GPS,300,5");
    dev.settings_save(cfg);
    EXPECT_EQ(keysWith(cfg, "excluded_"), (std::vector<std::string>{"excluded_gps_1=4"}));
}

TEST_F(PrnHandlerTest, StoredListsFollowTheReceiversReports)
{
    connect();
    ZQConfig cfg;
    dev.settings_save(cfg);
    EXPECT_TRUE(keysWith(cfg, "excluded_").empty());

    struct step_t {
        const char* reply;
        std::vector<std::string> keys;
    };
    // each list is replaced as a whole: a shorter list leaves no tail of the
    // longer one, and "NONE" leaves only the key that says the list is empty
    const step_t steps[] = {
        {"$>JPRN,EXCLUDE,GPS,7,3,GLO,NONE", {"excluded_gps_1=3", "excluded_gps_2=7", "excluded_glonass_none=true"}},
        {"$>JPRN,EXCLUDE,GPS,9,GLO,2", {"excluded_gps_1=9", "excluded_glonass_1=2"}},
        {"$>JPRN,EXCLUDE,GPS,NONE", {"excluded_glonass_1=2", "excluded_gps_none=true"}},
        {"$>JPRN,EXCLUDE,GLO,NONE", {"excluded_gps_none=true", "excluded_glonass_none=true"}},
    };
    for (const step_t& s : steps) {
        reply(s.reply);
        dev.settings_save(cfg);
        auto got = keysWith(cfg, "excluded_");
        std::sort(got.begin(), got.end());
        auto want = s.keys;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << s.reply;
    }
}

TEST_F(PrnHandlerTest, ListsNotReportedSinceTheStartKeepTheirKeys)
{
    ZQConfig cfg;
    cfg.set("excluded_gps_1", 4u);
    cfg.set("excluded_gps_2", 8u);
    cfg.set("excluded_glonass_1", 5u);
    connect();
    dev.settings_save(cfg);
    EXPECT_EQ(keysWith(cfg, "excluded_").size(), 3u);
    // the GPS list reported: only its keys are replaced
    reply("$>JPRN,EXCLUDE,GPS,6");
    dev.settings_save(cfg);
    EXPECT_EQ(keysWith(cfg, "excluded_"), (std::vector<std::string>{"excluded_glonass_1=5", "excluded_gps_1=6"}));
}

// A load sends the lists the store holds, each cleared and then set, and
// nothing for a list it never held: a fresh store leaves the receiver's own
// exclusions alone and asks for no save. A stored list with a value that is
// no satellite number is not sent (and is logged).
TEST_F(PrnHandlerTest, LoadSendsTheListsTheStoreHolds)
{
    struct case_t {
        std::vector<std::pair<const char*, const char*>> keys;
        std::vector<std::string> sent;  // the clearing and setting commands
        const char* logged = nullptr;
    };
    const case_t cases[] = {
        {{}, {}},
        {{{"excluded_gps_1", "3"}, {"excluded_gps_2", "7"}, {"excluded_glonass_1", "2"}},
         {"$JPRN,EXCLUDE,GPS,NONE,GLO,NONE\r\n", "$JPRN,EXCLUDE,GPS,3,7,GLO,2\r\n"}},
        // the list ends at the first missing number
        {{{"excluded_gps_1", "3"}, {"excluded_gps_3", "7"}}, {"$JPRN,EXCLUDE,GPS,NONE\r\n", "$JPRN,EXCLUDE,GPS,3\r\n"}},
        {{{"excluded_glonass_none", "true"}}, {"$JPRN,EXCLUDE,GLO,NONE\r\n", "$JPRN,EXCLUDE,GLO,NONE\r\n"}},
        {{{"excluded_gps_none", "false"}}, {}},
        {{{"excluded_gps_none", "garbage"}}, {}, "excluded_gps_none"},
        // a stored text that is no satellite number: that list is not sent
        {{{"excluded_gps_1", "11"}, {"excluded_gps_2", "300"}, {"excluded_glonass_1", "4"}},
         {"$JPRN,EXCLUDE,GLO,NONE\r\n", "$JPRN,EXCLUDE,GLO,4\r\n"}, "excluded_gps_2"},
        {{{"excluded_gps_1", "x"}}, {}, "excluded_gps_1"},
        {{{"excluded_gps_1", "0"}}, {}, "excluded_gps_1"},
    };
    connect();
    for (const case_t& c : cases) {
        ZQConfig cfg;
        for (const auto& kv : c.keys)
            cfg.setText(kv.first, kv.second);
        for (unsigned q = 0; q < 100; ++q)
            dev.disableQuery(q);
        acc::save_timer(dev).stop();
        ctl.lines.clear();
        out.clear_and_delete();
        dev.settings_load(cfg, out);
        std::vector<std::string> got;
        for (const auto& cmd : driver_test::commands(out))
            if (cmd.rfind("$JPRN", 0) == 0)
                got.push_back(cmd);
        std::vector<std::string> want = c.sent;
        if (!want.empty())
            want.push_back(prnQuery);
        EXPECT_EQ(got, want) << ::testing::PrintToString(c.keys);
        EXPECT_EQ(dev.queryPending(24), !want.empty());
        std::string lines;
        for (const auto& [level, text] : ctl.lines)
            lines += text + "\n";
        if (c.logged)
            EXPECT_NE(lines.find(std::string("stored setting ") + c.logged + " dropped"), std::string::npos) << lines;
        else
            EXPECT_EQ(lines.find("dropped"), std::string::npos) << lines;
    }
}

// What one device stored, a new device sends back; a list that shrank to
// nothing clears the receiver's exclusions.
TEST_F(PrnHandlerTest, SaveAndLoadReplay)
{
    struct case_t {
        std::vector<const char*> replies;
        const char* set;
    };
    const case_t cases[] = {
        {{"$>JPRN,EXCLUDE,GPS,3,7,GLO,4"}, "$JPRN,EXCLUDE,GPS,3,7,GLO,4\r\n"},
        {{"$>JPRN,EXCLUDE,GPS,3,7,GLO,4", "$>JPRN,EXCLUDE,GPS,7,GLO,4"}, "$JPRN,EXCLUDE,GPS,7,GLO,4\r\n"},
        {{"$>JPRN,EXCLUDE,GPS,3,7,GLO,4", "$>JPRN,EXCLUDE,GPS,NONE,GLO,NONE"},
         "$JPRN,EXCLUDE,GPS,NONE,GLO,NONE\r\n"},
    };
    for (const case_t& c : cases) {
        ZQConfig cfg;
        {
            testDevice_t first(&ctl);
            vorn::msg_list_t l;
            first.init(l);
            for (const char* r : c.replies) {
                const bytes b = line(r);
                first.decode(1000.0, static_cast<unsigned>(b.size()), b.data(), l);
                first.settings_save(cfg);
            }
            l.clear_and_delete();
        }
        testDevice_t second(&ctl);
        vorn::msg_list_t l;
        second.init(l);
        l.clear_and_delete();
        second.settings_load(cfg, l);
        std::vector<std::string> got;
        for (const auto& cmd : driver_test::commands(l))
            if (cmd.rfind("$JPRN", 0) == 0)
                got.push_back(cmd);
        l.clear_and_delete();
        ASSERT_EQ(got.size(), 3u) << c.set;
        EXPECT_EQ(got[1], c.set);
    }
}

} // namespace
