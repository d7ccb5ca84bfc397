// The receiver mode and dynamic mode handlers.

#include "bramlet_fixture.h"

#include <ZQConfig.h>

#include <algorithm>
#include <sstream>

using namespace bramlet_test;
using driver_test::has;

namespace {

using ModeHandlerTest = fixture_t;
using DynamicModeTest = fixture_t;

TEST_F(ModeHandlerTest, QueryAllAsksEveryModeThenSetsGpsOnlyAndBase)
{
    dev.init(out);
    const auto c = reply("$>JSHOW,THISPORT,PORTA");
    // The search text ends right after BASE, so it finds the query and not the later command that
    // sets the mode.
    const auto first = std::find(c.begin(), c.end(), "$JMODE,BASE\r\n");
    ASSERT_NE(first, c.end());
    const std::vector<std::string> tail = {"$JMODE,MIXED\r\n", "$JMODE,GPSONLY,NO\r\n", "$JMODE,BASE,YES\r\n"};
    // Seventeen mode queries come first, at offsets 0 to 16, with MIXED as the last. The two
    // settings follow at 17 and 18, which makes the run from 16 up to 19 the end of the sequence.
    EXPECT_EQ(std::vector<std::string>(first + 16, first + 19), tail);
    for (unsigned q = 54; q <= 70; ++q)
        EXPECT_TRUE(dev.queryPending(q)) << q;
}

TEST_F(ModeHandlerTest, RequestsRepliesAndQueries)
{
    connect();
    struct case_t {
        unsigned type;
        bool on;
        std::vector<std::string> commands;
        unsigned query;
    };
    // The message type and the pending query id are different numbers. In these rows they lie 6
    // apart: type 75 waits on query 69, 60 on 54 and 76 on 70.
    const case_t cases[] = {
        {75, true, {"$JMODE,TUNNEL,YES\r\n", "$JMODE,TUNNEL\r\n"}, 69},
        {60, false, {"$JMODE,BASE,NO\r\n", "$JMODE,BASE\r\n"}, 54},
        {76, true, {"$JMODE,MIXED,YES\r\n", "$JMODE,MIXED\r\n"}, 70},
    };
    for (const case_t& c : cases) {
        vh::flagMsg_t m(c.type);
        m.value = c.on;
        // Connecting leaves the mode queries pending; dropping them shows that the request itself
        // arms the one for its mode.
        for (unsigned q = 0; q < 100; ++q)
            dev.disableQuery(q);
        EXPECT_EQ(request(m), c.commands) << c.type;
        EXPECT_TRUE(dev.queryPending(c.query));
        EXPECT_TRUE(acc::save_timer(dev).isActive());
    }
    reply("$>JMODE,TUNNEL,YES");
    const auto f = sent<vh::flagMsg_t>(static_cast<vh::msgType_t>(75));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_TRUE(f[0]->value);
    EXPECT_FALSE(dev.queryPending(69));
    // An unknown mode name produces no message, and names are matched with their case: tunnel is
    // not TUNNEL.
    reply("$>JMODE,WARP,YES");
    EXPECT_TRUE(out.empty());
    reply("$>JMODE,tunnel,YES");
    EXPECT_TRUE(out.empty());
    vh::queryMsg_t q;
    // The id here is a message type, not a pending query id. The receiver is asked for that one
    // mode and nothing is set.
    q.id = 64;
    EXPECT_EQ(request(q), std::vector<std::string>{"$JMODE,FOREST\r\n"});
}

TEST_F(ModeHandlerTest, SettingsOnlyForKnownModes)
{
    connect();
    ZQConfig cfg;
    // A mode the receiver has not reported yet gets no key, so a save right after the start cannot
    // store a made-up "off".
    dev.settings_save(cfg);
    EXPECT_FALSE(cfg.has("mode_base"));
    reply("$>JMODE,GLOOFF,YES");
    dev.settings_save(cfg);
    bool on = false;
    EXPECT_TRUE(cfg.get("mode_disable_glonass", on) && on);

    ZQConfig stored;
    // A stored false is not the same as a missing key: it is sent as an explicit NO, and the query
    // then reads the result back.
    stored.set("mode_base", false);
    out.clear_and_delete();
    dev.settings_load(stored, out);
    const auto c = driver_test::commands(out);
    EXPECT_TRUE(has(c, "$JMODE,BASE,NO\r\n"));
    EXPECT_TRUE(has(c, "$JMODE,BASE\r\n"));
}

TEST_F(DynamicModeTest, PresetsSent)
{
    connect();
    struct case_t {
        unsigned mode;
        std::vector<std::string> commands;
    };
    // A preset is four settings sent in a fixed order: air mode, smoothing, course interval, speed
    // interval. Both intervals get the same value, such as 2.000000 for mode 2. No query follows
    // at once; the replies are asked for through the pending ids checked below.
    const case_t cases[] = {
        {2, {"$JAIR,NORM\r\n", "$JSMOOTH,LONG900\r\n", "$JTAU,COG,2.000000\r\n", "$JTAU,SPEED,2.000000\r\n"}},
        {3, {"$JAIR,AUTO\r\n", "$JSMOOTH,SHORT300\r\n", "$JTAU,COG,0.500000\r\n", "$JTAU,SPEED,0.500000\r\n"}},
        {7, {"$JAIR,LOW\r\n", "$JSMOOTH,LONG900\r\n", "$JTAU,COG,30.000000\r\n", "$JTAU,SPEED,30.000000\r\n"}},
    };
    for (const case_t& c : cases) {
        for (unsigned q = 0; q < 100; ++q)
            dev.disableQuery(q);
        vh::dynamicModeConfigMsg_t m;
        m.record.mode = static_cast<vh::dynamicMode_t>(c.mode);
        EXPECT_EQ(request(m), c.commands) << c.mode;
        EXPECT_TRUE(acc::save_timer(dev).isActive());
        // Three ids cover the four settings, as 86 stands for both intervals.
        for (unsigned q : {84u, 85u, 86u})
            EXPECT_TRUE(dev.queryPending(q)) << q;
    }
    vh::queryMsg_t q;
    q.id = 103;
    // The last preset left 84 pending. It is dropped so that the final check shows that asking for
    // the mode by message sends the four queries once and arms none of them.
    for (unsigned t = 0; t < 100; ++t)
        dev.disableQuery(t);
    const std::vector<std::string> queries = {"$JAIR\r\n", "$JSMOOTH\r\n", "$JTAU,COG\r\n", "$JTAU,SPEED\r\n"};
    EXPECT_EQ(request(q), queries);
    EXPECT_FALSE(dev.queryPending(84));
}

TEST_F(DynamicModeTest, RecognisedFromTheReplies)
{
    struct case_t {
        std::vector<const char*> replies;
        int mode;  // -1: no message
    };
    // The mode is worked out from all four values, in whatever order they arrive, and LONG900
    // counts the same as DEFAULT900. An interval of 16 beside 15 fits no preset, so nothing is
    // reported. LOW with both intervals at 30 is reported as 0, although preset 7 sends just those
    // intervals.
    const case_t cases[] = {
        {{"$>JAIR,MAN,LOW", "$>JSMOOTH,DEFAULT900", "$>JTAU,COG,15", "$>JTAU,SPEED,15"}, 1},
        {{"$>JTAU,SPEED,15", "$>JTAU,COG,15", "$>JSMOOTH,LONG900", "$>JAIR,MAN,LOW"}, 1},
        {{"$>JAIR,MAN,LOW", "$>JSMOOTH,DEFAULT900", "$>JTAU,COG,15", "$>JTAU,SPEED,16"}, -1},
        {{"$>JAIR,MAN,NORM", "$>JSMOOTH,LONG900", "$>JTAU,COG,2", "$>JTAU,SPEED,2"}, 2},
        {{"$>JAIR,AUTO,NORM", "$>JSMOOTH,SHORT300", "$>JTAU,COG,0.5", "$>JTAU,SPEED,0.5"}, 3},
        {{"$>JAIR,MAN,LOW", "$>JSMOOTH,DEFAULT900", "$>JTAU,COG,30", "$>JTAU,SPEED,30"}, 0},
    };
    for (const case_t& c : cases) {
        // Each case starts from a new connection. With the values of the case before still in
        // place, a preset could be recognised before the four replies are in.
        connect();
        std::vector<unsigned> modes;
        for (const char* r : c.replies) {
            reply(r);
            // The messages are gathered after each reply, since the next one replaces them. A
            // single entry at the end therefore means that no incomplete set of replies reported a
            // mode.
            for (const auto* m : sent<vh::dynamicModeConfigMsg_t>(vh::MSG_DYNAMIC_MODE_CONFIG))
                modes.push_back(m->record.mode);
        }
        if (c.mode < 0) {
            EXPECT_TRUE(modes.empty()) << c.replies[3];
        } else {
            ASSERT_EQ(modes.size(), 1u) << c.replies[0];
            EXPECT_EQ(modes[0], static_cast<unsigned>(c.mode));
        }
    }
    // one interval alone neither ends the query nor reports
    connect();
    reply("$>JTAU,COG,15");
    EXPECT_TRUE(dev.queryPending(86));
}

// Both heading receivers are heading receivers; the mode is stored only
// once a preset was recognised, and that stays known across init.
TEST_F(DynamicModeTest, VectorFlagAndStoredMode)
{
    connect();
    ZQConfig cfg;
    dev.settings_save(cfg);
    EXPECT_FALSE(cfg.has("dynamic_mode_config_Mode")) << "a fresh device stores no DP preset";
    for (const char* r : {"$>JAIR,MAN,NORM", "$>JSMOOTH,LONG900", "$>JTAU,COG,2", "$>JTAU,SPEED,2"})
        reply(r);
    const auto m = sent<vh::dynamicModeConfigMsg_t>(vh::MSG_DYNAMIC_MODE_CONFIG);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0]->record.isVector);
    connect();
    // The first save wrote no key into this store, so a key found now comes from this save, after
    // the second start.
    dev.settings_save(cfg);
    EXPECT_TRUE(cfg.has("dynamic_mode_config_Mode"));

    // Differs from the base device in its model information alone, so the row in the snapshot can
    // follow only from that.
    struct v500Device_t : hd::bramlet_t {
        explicit v500Device_t(vorn::dev_controller_t* c) : hd::bramlet_t(c, "hemisphereV500: ") {}
        const vorn::deviceInfo_t& deviceInfo() const override { return vorn::deviceInfoHemisphereV500_t::instance(); }
    } v500(&ctl);
    vorn::msg_list_t l;
    v500.init(l);
    std::ostringstream os;
    v500.save_snapshot("v", "", os, true);
    // The list holds messages by pointer and must be emptied by hand before it goes out of scope.
    l.clear_and_delete();
    const std::string html = os.str();
    const auto at = html.find("Is Vector");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(html.find("Yes", at), std::string::npos);
}

// Each model's dynamic mode tells a heading receiver by the model alone:
// the V500 and the Vector are, the Eclipse and the R623 are not.
TEST_F(DynamicModeTest, IsVectorFollowsTheModel)
{
    // Stands for a receiver of any model by returning the information it was given. The reference
    // is set only after the base constructor has run, so the override is of use from init() on,
    // and the information must outlive the device.
    struct modelDevice_t : hd::bramlet_t {
        modelDevice_t(vorn::dev_controller_t* c, const vorn::deviceInfo_t& info)
            : hd::bramlet_t(c, "hemisphereModel: "), info_(info)
        {
        }
        const vorn::deviceInfo_t& deviceInfo() const override { return info_; }
        const vorn::deviceInfo_t& info_;
    };
    const struct {
        const vorn::deviceInfo_t& info;
        const char* shown;
    } cases[] = {
        {vorn::deviceInfoHemisphereEclipse_t::instance(), "No"},
        {vorn::deviceInfoHemisphereR623_t::instance(), "No"},
        {vorn::deviceInfoHemisphereV500_t::instance(), "Yes"},
        {vorn::deviceInfoHemisphereVector_t::instance(), "Yes"},
    };
    for (const auto& c : cases) {
        modelDevice_t model(&ctl, c.info);
        vorn::msg_list_t l;
        model.init(l);
        l.clear_and_delete();
        std::ostringstream os;
        model.save_snapshot("m", "", os, false);
        const std::string text = os.str();
        const auto at = text.find("Is Vector");
        ASSERT_NE(at, std::string::npos) << c.info.type;
        // Cuts out the one row, up to the line end or the closing tag, whichever comes first. A
        // search through the whole text could find the Yes or No of a later row. An end mark that
        // is absent gives the largest position, so the other one decides.
        const std::string row = text.substr(at, std::min(text.find('\n', at), text.find("</tr>", at)) - at);
        EXPECT_NE(row.find(c.shown), std::string::npos) << c.info.type << ": " << row;
    }
}

} // namespace
