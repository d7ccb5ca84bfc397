// The SBAS satellite handler and the RTCM 3 output handler: replies,
// requests, settings (the numbered PRN keys of a list that shrank) and
// their snapshot rows.

#include "corrections_test_util.h"

#include "vorn/data_sat.h"

#include <algorithm>
#include <sstream>

using namespace bramlet_test;
using driver_test::has;

namespace {

using SbasHandlerTest = fixture_t;
using RtcmHandlerTest = fixture_t;

std::string prnText(const std::vector<std::uint32_t>& prns)
{
    std::string s;
    for (auto p : prns)
        s += std::to_string(p) + ",";
    return s;
}

TEST_F(SbasHandlerTest, PrnReplies)
{
    struct case_t {
        const char* line;
        bool automatic;
        std::string prns;
    };
    const case_t cases[] = {
        {"$>JWAASPRN,AUTO", true, ""},
        {"$>JWAASPRN,135,138", false, "135,138,"},
        {"$>JWAASPRN", false, ""},
    };
    for (const case_t& k : cases) {
        connect();
        ASSERT_TRUE(dev.queryPending(4));
        reply(k.line);
        const auto m = sent<vh::sbasPrnsMsg_t>(vh::MSG_SBAS_PRNS);
        ASSERT_EQ(m.size(), 1u) << k.line;
        EXPECT_EQ(m[0]->automatic, k.automatic) << k.line;
        EXPECT_EQ(prnText(m[0]->prns), k.prns) << k.line;
        EXPECT_FALSE(dev.queryPending(4)) << k.line;
    }
}

TEST_F(SbasHandlerTest, PrnRequests)
{
    connect();
    struct case_t {
        bool automatic;
        std::vector<std::uint32_t> prns;
        std::vector<std::string> commands;
    };
    const case_t cases[] = {
        {true, {135}, {"$JWAASPRN,AUTO\r\n", "$JWAASPRN\r\n"}},
        {false, {135, 138}, {"$JWAASPRN,135,138\r\n", "$JWAASPRN\r\n"}},
        {false, {}, {"$JWAASPRN\r\n", "$JWAASPRN\r\n"}},
    };
    for (const case_t& k : cases) {
        acc::save_timer(dev).stop();
        dev.disableQuery(4);
        vh::sbasPrnsMsg_t m;
        m.automatic = k.automatic;
        m.prns = k.prns;
        EXPECT_EQ(request(m), k.commands);
        EXPECT_TRUE(acc::save_timer(dev).isActive());
        EXPECT_TRUE(dev.queryPending(4));
    }
}

TEST_F(SbasHandlerTest, SelectedSatelliteThenSatelliteList)
{
    connect();
    // a reply with nothing known is still the selected satellite
    reply("$>JGEO,FOO=1");
    EXPECT_EQ(sent<vh::sbasSelectedSatMsg_t>(vh::MSG_SBAS_SELECTED_SAT).size(), 1u);
    EXPECT_TRUE(dev.queryPending(76));

    auto c = reply("$>JGEO,SENT=1575.4200,USED=1575.4200,PRN=135");
    auto sel = sent<vh::sbasSelectedSatMsg_t>(vh::MSG_SBAS_SELECTED_SAT);
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(sel[0]->record.mask, 7u);
    EXPECT_EQ(sel[0]->record.prn, 135u);
    EXPECT_EQ(c, (std::vector<std::string>{"$JGEO,ALL\r\n"}));
    EXPECT_EQ(sent<vorn::msg_t>(vh::MSG_SBAS_SAT_INFO_START).size(), 1u);
    EXPECT_FALSE(dev.queryPending(76));
    EXPECT_TRUE(dev.queryPending(77));

    struct case_t {
        const char* line;
        bool entry;
        bool record;
    };
    const case_t cases[] = {
        {"$>JGEO,PRN=138,LON=-107.3,EL=32.1,AZ=220.5", true, true},
        {"$>JGEO,PRN=120,LON=-15.5,EL=20.0", true, false},
        {"$>JGEO,LON=-15.5,EL=20.0,AZ=100", false, false},
    };
    for (const case_t& k : cases) {
        reply(k.line);
        EXPECT_EQ(sent<vh::sbasSatInfoMsg_t>(vh::MSG_SBAS_SAT_INFO).size(), k.entry ? 1u : 0u) << k.line;
        const auto ea = driver_test::of<vorn::data_csv_ea_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_CSV_EA);
        ASSERT_EQ(ea.size(), k.record ? 1u : 0u) << k.line;
        if (k.record) {
            ASSERT_EQ(ea[0]->sats.size(), 1u);
            EXPECT_EQ(ea[0]->sats[0].name, "138");
            EXPECT_EQ(ea[0]->sats[0].id, 138u);
        }
    }
    std::ostringstream os;
    dev.save_snapshot("d", "", os, false);
    const std::string text = os.str();
    const auto p120 = text.find("Satellite Info for PRN 120");
    const auto p138 = text.find("Satellite Info for PRN 138");
    ASSERT_NE(p120, std::string::npos);
    ASSERT_NE(p138, std::string::npos);
    EXPECT_LT(p120, p138);
}

TEST_F(SbasHandlerTest, LoadStopsAtTheFirstMissingKey)
{
    struct case_t {
        std::vector<std::pair<std::string, std::string>> keys;
        std::vector<std::string> commands;
    };
    const case_t cases[] = {
        {{{"sbas_auto_mode", "false"}, {"sbas_prn_1", "135"}, {"sbas_prn_3", "140"}},
         {"$JWAASPRN,135\r\n", "$JWAASPRN\r\n"}},
        {{{"sbas_auto_mode", "true"}, {"sbas_prn_1", "135"}}, {"$JWAASPRN,AUTO\r\n", "$JWAASPRN\r\n"}},
        {{{"sbas_auto_mode", "false"}, {"sbas_prn_1", "x"}}, {"$JWAASPRN\r\n", "$JWAASPRN\r\n"}},
        {{{"sbas_prn_1", "135"}}, {}},
    };
    for (const case_t& k : cases) {
        ZQConfig cfg;
        for (const auto& [key, value] : k.keys)
            cfg.set(key, value);
        connect();
        out.clear_and_delete();
        dev.settings_load(cfg, out);
        EXPECT_EQ(commandsOf(driver_test::commands(out), "$JWAASPRN"), k.commands) << cfg.serialize();
    }
}

// The stored list follows the receiver's list once it reported one: a
// shorter list leaves no keys of the longer one behind.
TEST_F(SbasHandlerTest, ShrinkingListIsStoredShrunk)
{
    ZQConfig cfg;
    cfg.set("sbas_auto_mode", false);
    for (unsigned i = 1; i <= 3; ++i)
        cfg.set("sbas_prn_" + std::to_string(i), 130u + i);
    cfg.set("sbas_prn_count_note", "kept");
    const auto before = storeKeys(cfg);

    connect();
    dev.settings_save(cfg);
    EXPECT_EQ(storeKeys(cfg), before) << "nothing reported yet: the stored list stays";

    struct case_t {
        const char* line;
        std::vector<std::string> keys;
        std::vector<std::string> replay;
    };
    const case_t cases[] = {
        {"$>JWAASPRN,135", {"sbas_prn_1"}, {"$JWAASPRN,135\r\n", "$JWAASPRN\r\n"}},
        {"$>JWAASPRN,135,138", {"sbas_prn_1", "sbas_prn_2"}, {"$JWAASPRN,135,138\r\n", "$JWAASPRN\r\n"}},
        {"$>JWAASPRN,AUTO", {}, {"$JWAASPRN,AUTO\r\n", "$JWAASPRN\r\n"}},
        {"$>JWAASPRN", {}, {"$JWAASPRN\r\n", "$JWAASPRN\r\n"}},
    };
    for (const case_t& k : cases) {
        reply(k.line);
        dev.settings_save(cfg);
        std::vector<std::string> numbered;
        for (const auto& key : storeKeys(cfg, "sbas_prn_"))
            if (key != "sbas_prn_count_note")
                numbered.push_back(key);
        EXPECT_EQ(numbered, k.keys) << k.line;
        EXPECT_TRUE(cfg.has("sbas_prn_count_note")) << k.line;
        // the next start replays exactly the reported list
        connect();
        out.clear_and_delete();
        dev.settings_load(cfg, out);
        EXPECT_EQ(commandsOf(driver_test::commands(out), "$JWAASPRN"), k.replay) << k.line;
    }
}

TEST_F(RtcmHandlerTest, FullQueryAndReplies)
{
    dev.init(out);
    const auto c = reply("$>JSHOW,THISPORT,PORTA");
    const std::vector<std::string> expected = {"$JRTCM3,ANTNAME\r\n", "$JRTCM3,INCLUDE\r\n", "$JRTCM3,EXCLUDE\r\n"};
    EXPECT_NE(std::search(c.begin(), c.end(), expected.begin(), expected.end()), c.end());

    struct case_t {
        const char* line;
        std::string summary;
        unsigned answered;
    };
    const case_t cases[] = {
        {"$>JRTCM3,ANTNAME,ADVNULLANTENNA", "name=ADVNULLANTENNA", 32},
        {"$>JRTCM3,ANTNAME", "", 0},
        {"$>JRTCM3,INCLUDE,1005,X,MSM4", "1+9+", 33},
        {"$>JRTCM3,EXCLUDE,1033", "6-", 34},
    };
    for (const case_t& k : cases) {
        connect();
        reply(k.line);
        std::string s;
        for (auto* n : sent<vh::antennaNameMsg_t>(vh::MSG_ANTENNA_NAME))
            s += "name=" + n->value;
        for (auto* e : sent<vh::rtcm3MsgsEnabledMsg_t>(vh::MSG_RTCM3_MSGS_ENABLED))
            for (const auto& en : e->entries)
                s += std::to_string(en.item) + (en.enabled ? "+" : "-");
        EXPECT_EQ(s, k.summary) << k.line;
        for (unsigned q : {32u, 33u, 34u})
            EXPECT_EQ(dev.queryPending(q), q != k.answered) << k.line << " query " << q;
    }
}

TEST_F(RtcmHandlerTest, Requests)
{
    connect();
    struct case_t {
        makeMsg_t msg;
        std::vector<std::string> commands;
    };
    const case_t cases[] = {
        {make<vh::antennaNameMsg_t>([](auto& m) { m.value = ""; }), {"$JRTCM3,NULLANT\r\n", "$JRTCM3,ANTNAME\r\n"}},
        {make<vh::antennaNameMsg_t>([](auto& m) { m.value = "ADVNULLANTENNA"; }),
         {"$JRTCM3,ANTNAME,ADVNULLANTENNA\r\n", "$JRTCM3,ANTNAME\r\n"}},
        // names that would split or end the sentence: nothing sent
        {make<vh::antennaNameMsg_t>([](auto& m) { m.value = "ANT,BAD"; }), {}},
        {make<vh::antennaNameMsg_t>([](auto& m) { m.value = "ANT*00"; }), {}},
        {make<vh::antennaNameMsg_t>([](auto& m) { m.value = "ANT\r\n$JSAVE"; }), {}},
        {make<vh::rtcm3MsgsEnabledMsg_t>([](auto& m) {
             m.entries = {{vh::RTCM3_1004, true}, {vh::RTCM3_MSM4, false}, {vh::RTCM3_1033, true}};
         }),
         {"$JRTCM3,INCLUDE,1004,1033\r\n", "$JRTCM3,EXCLUDE,MSM4\r\n", "$JRTCM3,INCLUDE\r\n", "$JRTCM3,EXCLUDE\r\n"}},
        {make<vh::rtcm3MsgsEnabledMsg_t>([](auto& m) {
             m.entries = {{static_cast<vh::rtcm3MsgType_t>(10), true}};
         }),
         {"$JRTCM3,INCLUDE\r\n", "$JRTCM3,EXCLUDE\r\n"}},
    };
    for (const case_t& k : cases) {
        acc::save_timer(dev).stop();
        dev.disableQuery(32);
        const auto m = k.msg();
        EXPECT_EQ(request(*m), k.commands) << m->type();
        EXPECT_EQ(acc::save_timer(dev).isActive(), !k.commands.empty()) << m->type();
        if (m->type() == vh::MSG_ANTENNA_NAME) {
            EXPECT_EQ(dev.queryPending(32), !k.commands.empty());
        }
    }
}

TEST_F(RtcmHandlerTest, RefusedNameIsNotStored)
{
    connect();
    reply("$>JRTCM3,ANTNAME,GOODNAME");
    vh::antennaNameMsg_t bad;
    bad.value = "BAD,NAME";
    EXPECT_TRUE(request(bad).empty());
    ZQConfig cfg;
    dev.settings_save(cfg);
    EXPECT_EQ(storeText(cfg, "antenna_name"), "GOODNAME");

    // a refused name in the store is not replayed either
    cfg.set("antenna_name", "BAD,NAME");
    connect();
    out.clear_and_delete();
    dev.settings_load(cfg, out);
    EXPECT_EQ(commandsOf(driver_test::commands(out), "$JRTCM3"), std::vector<std::string>{});
}

TEST_F(RtcmHandlerTest, SettingsSaveAndReplay)
{
    connect();
    for (const char* r : {"$>JRTCM3,ANTNAME,ADVNULLANTENNA", "$>JRTCM3,INCLUDE,1004", "$>JRTCM3,EXCLUDE,MSM3"})
        reply(r);
    ZQConfig cfg;
    dev.settings_save(cfg);
    EXPECT_EQ(storeKeys(cfg, "rtcm3_"), (std::vector<std::string>{"rtcm3_msg_enabled_1004", "rtcm3_msg_enabled_MSM3"}));
    EXPECT_EQ(storeText(cfg, "rtcm3_msg_enabled_1004"), "true");
    EXPECT_EQ(storeText(cfg, "rtcm3_msg_enabled_MSM3"), "false");

    // right after a start no type was listed: only the name
    connect();
    out.clear_and_delete();
    acc::save_timer(dev).stop();
    dev.settings_load(cfg, out);
    EXPECT_EQ(commandsOf(driver_test::commands(out), "$JRTCM3"),
              (std::vector<std::string>{"$JRTCM3,ANTNAME,ADVNULLANTENNA\r\n", "$JRTCM3,ANTNAME\r\n"}));
    EXPECT_TRUE(acc::save_timer(dev).isActive());

    // once listed, the stored flags go back; a listed type without a stored
    // flag keeps the receiver's setting (nothing is sent for it)
    reply("$>JRTCM3,EXCLUDE,1004,MSM3,1033");
    out.clear_and_delete();
    dev.settings_load(cfg, out);
    EXPECT_EQ(commandsOf(driver_test::commands(out), "$JRTCM3"),
              (std::vector<std::string>{"$JRTCM3,ANTNAME,ADVNULLANTENNA\r\n", "$JRTCM3,ANTNAME\r\n",
                                        "$JRTCM3,INCLUDE,1004\r\n", "$JRTCM3,EXCLUDE,MSM3\r\n",
                                        "$JRTCM3,INCLUDE\r\n", "$JRTCM3,EXCLUDE\r\n"}));
}

} // namespace

namespace {

// The antenna name queries among the commands.
std::size_t nameQueries(const std::vector<std::string>& commands)
{
    return static_cast<std::size_t>(std::count(commands.begin(), commands.end(), std::string("$JRTCM3,ANTNAME\r\n")));
}

} // namespace

// A receiver that already holds a name with a '$': its answer ends at the
// '$' and can never be read. The name is asked for once on the link, never
// again by the query timer, a query of everything or the page's query, and
// the application hears it as unreadable; a name set from here is asked
// back, and the next link asks once more.
TEST_F(RtcmHandlerTest, NameThatCannotBeReadIsAskedOncePerLink)
{
    fast_timers();
    connect();
    ASSERT_TRUE(dev.queryPending(32));
    feed(text("$>JRTCM3,ANTNAME,AB$CD*00\r\n"));
    const auto names = sent<vh::antennaNameMsg_t>(vh::MSG_ANTENNA_NAME);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0]->value, "$");
    EXPECT_FALSE(dev.queryPending(32));
    // the answer cut again, as a receiver repeats it: told once
    feed(text("$>JRTCM3,ANTNAME,AB$CD*00\r\n"));
    EXPECT_TRUE(sent<vh::antennaNameMsg_t>(vh::MSG_ANTENNA_NAME).empty());

    out.clear_and_delete();
    dev.query(out);
    EXPECT_EQ(nameQueries(driver_test::commands(out)), 0u);
    ASSERT_EQ(sent<vh::antennaNameMsg_t>(vh::MSG_ANTENNA_NAME).size(), 1u);
    EXPECT_EQ(sent<vh::antennaNameMsg_t>(vh::MSG_ANTENNA_NAME)[0]->value, "$");
    EXPECT_FALSE(dev.queryPending(32));
    vh::queryMsg_t q;
    q.id = vh::MSG_ANTENNA_NAME;
    EXPECT_EQ(nameQueries(request(q)), 0u);
    EXPECT_EQ(sent<vh::antennaNameMsg_t>(vh::MSG_ANTENNA_NAME).size(), 1u);

    std::ostringstream os;
    dev.save_snapshot("d", "", os, false);
    EXPECT_NE(os.str().find("(unreadable)"), std::string::npos);
    ZQConfig cfg;
    dev.settings_save(cfg);
    std::string stored;
    EXPECT_FALSE(cfg.read("antenna_name", stored));

    vh::antennaNameMsg_t name;
    name.value = "HEMA45";
    EXPECT_EQ(nameQueries(request(name)), 1u);
    EXPECT_TRUE(dev.queryPending(32));
    reply("$>JRTCM3,ANTNAME,HEMA45");
    // the store had no name, so this first one changes no value it had: the
    // read-back of the user's request is asked once more (user_values.h)
    EXPECT_TRUE(dev.queryPending(32));
    reply("$>JRTCM3,ANTNAME,HEMA45");
    EXPECT_FALSE(dev.queryPending(32));

    connect();
    EXPECT_TRUE(dev.queryPending(32));
}

// A receiver slow to answer: the name asked with the link's set-up awaits
// its answer, and neither the query timer (which meanwhile asks again for
// the message types, unanswered too), a query of everything nor the
// application's query asks for it again (one unanswered past the limit
// goes once more: the engine's OutstandingAsks test). A name set from here
// is asked back at once, whatever ask still awaits its answer.
TEST_F(RtcmHandlerTest, TheNameIsAskedOneAtATime)
{
    fast_timers();
    dev.init(out);
    EXPECT_EQ(nameQueries(reply("$>JSHOW,THISPORT,PORTA")), 1u);
    ctl.sent.clear();
    const std::string types = "$JRTCM3,INCLUDE\r\n";
    ASSERT_TRUE(driver_test::main_loop_until([&] { return std::count(ctl.sent.begin(), ctl.sent.end(), types) >= 3; }));
    EXPECT_EQ(nameQueries(ctl.sent), 0u);
    out.clear_and_delete();
    dev.query(out);
    EXPECT_EQ(nameQueries(driver_test::commands(out)), 0u);
    vh::queryMsg_t q;
    q.id = vh::MSG_ANTENNA_NAME;
    EXPECT_EQ(nameQueries(request(q)), 0u);
    EXPECT_TRUE(dev.queryPending(32));

    vh::antennaNameMsg_t name;
    name.value = "HEMA45";
    EXPECT_EQ(request(name), (std::vector<std::string>{"$JRTCM3,ANTNAME,HEMA45\r\n", "$JRTCM3,ANTNAME\r\n"}));
    reply("$>JRTCM3,ANTNAME,HEMA45");
    ASSERT_EQ(sent<vh::antennaNameMsg_t>(vh::MSG_ANTENNA_NAME).size(), 1u);
    EXPECT_EQ(sent<vh::antennaNameMsg_t>(vh::MSG_ANTENNA_NAME)[0]->value, "HEMA45");
}
