// The receiver life cycle and the settings table, driven through a second
// family built from traits and a settings table alone (fake_receiver.h):
// connection, query pump, replies, requests, refusals, held requests,
// settings store, profile save, watchdog and the driver log.

#include "fake_receiver.h"

#include "driver_fixture.h"

#include "devengine/test_access.h"
#include "devengine/user_settings.h"

#include "vorn/commands.h"
#include "vorn/driver_state_keys.h"
#include "vorn/feedback.h"

#include <ZQConfig.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {


using fake_rx::device_t;
using fake_rx::mode_msg_t;

using driver_test::commands;
using driver_test::controller_t;

template <class M>
std::vector<const M*> device_msgs(const vorn::msg_list_t& l, std::uint32_t type)
{
    return driver_test::of<M>(l, vorn::msg_t::CATEGORY_DEVICE, type);
}

using fake_rx::frame;

struct receiver_fixture : driver_test::device_fixture_t<device_t> {
    using device_fixture_t::feed;
    void feed(const std::string& b) { device_fixture_t::feed(driver_test::bytes(b.begin(), b.end())); }
    void connect()
    {
        dev.init(out);
        feed(frame("PING", "A"));
    }
};

TEST_F(receiver_fixture, ConnectsSetsUpItsOutputAndDrainsItsQueryTable)
{
    dev.init(out);
    EXPECT_EQ(commands(out), std::vector<std::string>{"[PING]\r\n"});
    EXPECT_TRUE(dev.general_alarm(0));
    out.clear_and_delete();
    // a port the family does not know: no link
    feed(frame("PING", "Z"));
    EXPECT_FALSE(dev.connected);
    EXPECT_TRUE(commands(out).empty());

    feed(frame("PING", "A"));
    EXPECT_TRUE(dev.connected);
    EXPECT_FALSE(dev.general_alarm(0));
    EXPECT_EQ(acc::active_port(dev), 0u);
    const std::vector<std::string> setup = {
        "[OUTPUT]NONE,,\r\n",           "[OUTPUT]OK,,\r\n",
        "[OUTPUT]??,,\r\n",             "[OUTPUT]MODE,ONCHANGE,\r\n",
        "[OUTPUT]POS,ONTIME,1.000000\r\n", "[OUTPUT]STATUS,ONTIME,1.000000\r\n",
    };
    auto sent = commands(out);
    // then the first step of the query pump: one of the table's two rows
    ASSERT_EQ(sent.size(), setup.size() + 1);
    EXPECT_TRUE(sent.back() == "[MODE]\r\n" || sent.back() == "[LEVEL]\r\n") << sent.back();
    sent.pop_back();
    EXPECT_EQ(sent, setup);
    EXPECT_TRUE(acc::queries(dev).pending(fake_rx::row_mode));
    EXPECT_TRUE(acc::queries(dev).pending(fake_rx::row_level));
    // a second ping answer sets nothing up again
    out.clear_and_delete();
    feed(frame("PING", "A"));
    EXPECT_TRUE(commands(out).empty());

    feed(frame("MODE", "FAST"));
    auto modes = device_msgs<mode_msg_t>(out, fake_rx::type_mode);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0]->mode, mode_msg_t::fast);
    EXPECT_TRUE(acc::queries(dev).any_pending());
    feed(frame("BAUD", "A,9600") + frame("LIST", "A,POS"));
    EXPECT_TRUE(acc::queries(dev).any_pending());
    feed(frame("LEVEL", "4"));
    EXPECT_FALSE(acc::queries(dev).any_pending());
    EXPECT_TRUE(acc::cache(dev).received(fake_rx::type_mode));
}

TEST_F(receiver_fixture, UnreadableReplyLeavesTheRowPendingAndIsLoggedOncePerMinute)
{
    connect();
    out.clear_and_delete();
    for (int i = 0; i < 5; ++i)
        feed(frame("MODE", "WARP"));
    EXPECT_TRUE(device_msgs<mode_msg_t>(out, fake_rx::type_mode).empty());
    EXPECT_TRUE(acc::queries(dev).pending(fake_rx::row_mode));
    ASSERT_EQ(ctl.lines.size(), 1u);
    EXPECT_EQ(ctl.lines[0].first, devengine::log_warning);
    EXPECT_NE(ctl.lines[0].second.find("fake: reply MODE"), std::string::npos) << ctl.lines[0].second;
    // refusals and broken frames go to the log, limited the same way
    feed(frame("??", "MODE") + frame("??", "MODE"));
    feed("[POS]12*ZZZZ\r\n");
    EXPECT_EQ(ctl.lines.size(), 2u);
}

// A row whose replies cannot be read is asked again, but not for ever: at
// the query table's bound it is given up (one more log line) until
// something wants the setting again; a readable reply starts the count anew.
TEST_F(receiver_fixture, RowWhoseRepliesCannotBeReadIsGivenUpAtTheBound)
{
    connect();
    out.clear_and_delete();
    const unsigned bound = std::remove_reference_t<decltype(acc::queries(dev))>::max_unreadable;
    for (unsigned i = 0; i + 1 < bound; ++i)
        feed(frame("MODE", "WARP"));
    EXPECT_TRUE(acc::queries(dev).pending(fake_rx::row_mode));
    feed(frame("MODE", "SLOW"));  // read: the count starts again
    acc::queries(dev).add(fake_rx::row_mode);
    for (unsigned i = 0; i + 1 < bound; ++i)
        feed(frame("MODE", "WARP"));
    EXPECT_TRUE(acc::queries(dev).pending(fake_rx::row_mode));
    ASSERT_EQ(ctl.lines.size(), 1u);
    feed(frame("MODE", "WARP"));
    EXPECT_FALSE(acc::queries(dev).pending(fake_rx::row_mode));
    ASSERT_EQ(ctl.lines.size(), 2u);
    EXPECT_NE(ctl.lines[1].second.find("query row " + std::to_string(fake_rx::row_mode) + " no longer asked"),
              std::string::npos)
        << ctl.lines[1].second;

    // a request wants the setting again
    mode_msg_t fast;
    fast.mode = mode_msg_t::fast;
    request(fast);
    EXPECT_TRUE(acc::queries(dev).pending(fake_rx::row_mode));
}

TEST_F(receiver_fixture, RequestSendsItsCommandReArmsItsRowAndAsksForAProfileSave)
{
    connect();
    feed(frame("MODE", "OFF"));
    out.clear_and_delete();
    struct case_t {
        unsigned mode;
        std::vector<std::string> cmds;
        bool save;
    } cases[] = {
        {mode_msg_t::slow, {"[MODE]SLOW\r\n"}, true},
        {mode_msg_t::fast, {"[MODE]FAST\r\n"}, true},
        {7, {}, false},  // no keyword for it: nothing changes
    };
    for (const auto& c : cases) {
        acc::profile_save_pending(dev) = false;
        dev.remove_query(fake_rx::row_mode);
        mode_msg_t m;
        m.mode = static_cast<mode_msg_t::mode_t>(c.mode);
        request(m);
        EXPECT_EQ(commands(out), c.cmds) << c.mode;
        EXPECT_EQ(acc::profile_save_pending(dev), c.save) << c.mode;
        EXPECT_EQ(acc::queries(dev).pending(fake_rx::row_mode), c.save) << c.mode;
        out.clear_and_delete();
    }
}

TEST_F(receiver_fixture, RequestsWaitForTheActivePortAndForTheEndOfAnUpdate)
{
    dev.set_update_active(true);
    mode_msg_t m;
    m.mode = mode_msg_t::slow;
    request(m);
    dev.init(out);  // refused while the update owns the port
    EXPECT_TRUE(out.empty());
    dev.set_update_active(false);
    connect();
    const auto cmds = commands(out);
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "[MODE]SLOW\r\n"), 1) << ::testing::PrintToString(cmds);
}

TEST_F(receiver_fixture, SettingSavedFromTheReplyIsReplayedAfterARestart)
{
    connect();
    feed(frame("MODE", "SLOW"));
    ZQConfig cfg;
    ASSERT_TRUE(dev.settings_save(cfg));
    unsigned stored = 99;
    ASSERT_TRUE(cfg.get("fake_mode", stored));
    EXPECT_EQ(stored, static_cast<unsigned>(mode_msg_t::slow));

    controller_t ctl2;
    device_t second(&ctl2);
    vorn::msg_list_t l;
    second.init(l);
    const std::string ping = frame("PING", "B");
    second.decode(1.0, static_cast<unsigned>(ping.size()), reinterpret_cast<const unsigned char*>(ping.data()), l);
    l.clear_and_delete();
    ASSERT_TRUE(second.settings_load(cfg, l));
    // the first stored setting goes out with the load itself
    EXPECT_EQ(commands(l), std::vector<std::string>{"[MODE]SLOW\r\n"});
    EXPECT_TRUE(acc::profile_save_pending(second));
    l.clear_and_delete();
}

// What the driver would store is watched: soon after a reply changed it the
// device asks the server for a save (once; the server's save writes what
// the driver holds by then), and a link that starts again is no change.
TEST_F(receiver_fixture, AChangedStoreAsksForASaveSoonAfter)
{
    // the store check fast, the input watchdog out of the way
    auto timing = devengine::timing_t{}.scaled(100.0);
    timing.input_ms = 60000;
    acc::timing(dev) = timing;
    bool asked = false;
    // the server asks after every list the device hands over
    ctl.seen = [&](const vorn::msg_list_t&) { asked = asked || dev.require_save(); };
    const auto pump = [&](int ms, bool until_asked) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < deadline && !(until_asked && asked))
            g_main_context_iteration(nullptr, FALSE);
    };
    connect();
    pump(100, false);
    EXPECT_FALSE(asked);
    feed(frame("MODE", "SLOW"));
    pump(2000, true);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(dev.require_save());
    asked = false;
    pump(100, false);
    EXPECT_FALSE(asked);
    // a new link: what the driver held before is gone, and that is no change
    out.clear_and_delete();
    dev.init(out);
    pump(100, false);
    EXPECT_FALSE(asked);
    ctl.seen = nullptr;
}

// A stored value that does not read as its setting's type is dropped and
// logged, never replayed as the message's default.
TEST_F(receiver_fixture, AStoredValueThatDoesNotReadIsDroppedAndLogged)
{
    connect();
    for (const char* text : {"garbage", "4294967296", "-1"}) {
        ZQConfig cfg;
        cfg.setText("fake_mode", text);
        ctl.lines.clear();
        out.clear_and_delete();
        ASSERT_TRUE(dev.settings_load(cfg, out));
        EXPECT_EQ(commands(out), std::vector<std::string>{}) << text;
        EXPECT_TRUE(acc::settings_load_msgs(dev).empty()) << text;
        bool logged = false;
        for (const auto& [level, line] : ctl.lines)
            logged = logged || line.find("stored setting fake_mode dropped") != std::string::npos;
        EXPECT_TRUE(logged) << text;
    }
}

// The stored names of the frames whose read-back lines echo their commands:
// a name that is no frame of the family is logged and dropped, the others
// are kept and written back with the next save.
TEST_F(receiver_fixture, AStoredEchoingFrameThatIsNoFrameIsDroppedAndLogged)
{
    connect();
    ZQConfig cfg;
    cfg.setText(vorn::driver_state_keys::echoing_frames, "MODE NOSUCH");
    ctl.lines.clear();
    dev.settings_load_general(cfg, "");
    bool logged = false;
    for (const auto& [level, line] : ctl.lines)
        logged = logged || (level == devengine::log_warning && line.find("\"NOSUCH\", dropped") != std::string::npos);
    EXPECT_TRUE(logged);
    ZQConfig saved;
    ASSERT_TRUE(dev.settings_save(saved));
    const std::string* kept = saved.findText(vorn::driver_state_keys::echoing_frames);
    EXPECT_EQ(kept ? *kept : "", "MODE");
}

// The server loads one store twice, the device window's settings and then
// the receiver's: each setting dropped is logged once.
TEST_F(receiver_fixture, ADroppedSettingIsLoggedOnceOverBothLoads)
{
    connect();
    ZQConfig cfg;
    cfg.setText("fake_monitor_rate", "fast");
    cfg.setText("fake_mode", "garbage");
    ctl.lines.clear();
    out.clear_and_delete();
    dev.settings_load_general(cfg, "");
    ASSERT_TRUE(dev.settings_load(cfg, out));
    auto count = [&](const std::string& text) {
        int n = 0;
        for (const auto& [level, line] : ctl.lines)
            n += line.find(text) != std::string::npos;
        return n;
    };
    EXPECT_EQ(count("stored setting fake_monitor_rate dropped"), 1);
    EXPECT_EQ(count("stored setting fake_mode dropped"), 1);
}

// A stored setting that changes the port or interface the driver talks
// through is passed over by the replay; over another link it goes out.
TEST_F(receiver_fixture, ReplayPassesOverASettingThatChangesItsOwnLink)
{
    connect();
    feed(frame("MODE", "SLOW"));
    feed(frame("LEVEL", "4"));
    ZQConfig cfg;
    ASSERT_TRUE(dev.settings_save(cfg));

    struct link_case_t {
        const char* port;
        std::vector<std::string> sent;
    };
    const link_case_t cases[] = {
        {"A", {"[LEVEL]4\r\n", "[MODE]SLOW\r\n"}},
        {"B", {"[LEVEL]4\r\n", "[MODE]SLOW\r\n"}},
        {"C", {"[LEVEL]4\r\n"}},  // the mode would switch port C's interface
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        controller_t ctl2;
        device_t second(&ctl2);
        acc::timing(second).settings_load_ms = 1;
        vorn::msg_list_t l;
        second.init(l);
        const std::string ping = frame("PING", c.port);
        second.decode(1.0, static_cast<unsigned>(ping.size()), reinterpret_cast<const unsigned char*>(ping.data()), l);
        l.clear_and_delete();
        ctl2.sent.clear();
        ASSERT_TRUE(second.settings_load(cfg, l));
        std::vector<std::string> sent = commands(l);
        l.clear_and_delete();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (acc::settings_load_msgs(second).size() > 0 && std::chrono::steady_clock::now() < deadline)
            g_main_context_iteration(nullptr, TRUE);
        sent.insert(sent.end(), ctl2.sent.begin(), ctl2.sent.end());
        sent.erase(std::remove_if(sent.begin(), sent.end(),
                                  [](const std::string& s) {
                                      // the settings only: a query the pump sent meanwhile has no argument
                                      const bool setting = s.rfind("[MODE]", 0) == 0 || s.rfind("[LEVEL]", 0) == 0;
                                      return !setting || s.find("]\r\n") != std::string::npos;
                                  }),
                   sent.end());
        EXPECT_EQ(sent, c.sent);
    }
}

// A number setting with a range, stored after the next entry of the table
// and replayed before it, with a step of its own after each reply taken.
TEST_F(receiver_fixture, NumberSettingKeepsItsRangeAndItsPlaceInTheStore)
{
    connect();
    out.clear_and_delete();
    feed(frame("LEVEL", "12"));  // outside the range: not taken
    EXPECT_TRUE(acc::queries(dev).pending(fake_rx::row_level));
    EXPECT_EQ(dev.levels_taken, 0u);
    feed(frame("LEVEL", "7"));
    EXPECT_FALSE(acc::queries(dev).pending(fake_rx::row_level));
    EXPECT_EQ(dev.levels_taken, 1u);
    ASSERT_EQ(device_msgs<fake_rx::level_msg_t>(out, fake_rx::type_level).size(), 1u);
    feed(frame("MODE", "FAST"));
    out.clear_and_delete();

    fake_rx::level_msg_t level;
    level.level = 10;
    request(level);
    EXPECT_TRUE(commands(out).empty());
    level.level = 3;
    request(level);
    EXPECT_EQ(commands(out), std::vector<std::string>{"[LEVEL]3\r\n"});
    EXPECT_FALSE(acc::profile_save_pending(dev));  // the receiver does not keep it
    out.clear_and_delete();

    ZQConfig cfg;
    ASSERT_TRUE(dev.settings_save(cfg));
    std::vector<std::string> keys;
    for (const auto& e : cfg.entries())
        if (e.key.rfind("user_", 0) != 0)  // the user's requests still open, beside them
            keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"fake_mode", "fake_level"}));

    controller_t ctl2;
    device_t second(&ctl2);
    acc::timing(second).settings_load_ms = 1;
    vorn::msg_list_t l;
    second.init(l);
    const std::string ping = frame("PING", "B");
    second.decode(1.0, static_cast<unsigned>(ping.size()), reinterpret_cast<const unsigned char*>(ping.data()), l);
    l.clear_and_delete();
    ASSERT_TRUE(second.settings_load(cfg, l));
    EXPECT_EQ(commands(l), std::vector<std::string>{"[LEVEL]7\r\n"});
    l.clear_and_delete();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::find(ctl2.sent.begin(), ctl2.sent.end(), "[MODE]FAST\r\n") == ctl2.sent.end()
           && std::chrono::steady_clock::now() < deadline)
        g_main_context_iteration(nullptr, TRUE);
    EXPECT_NE(std::find(ctl2.sent.begin(), ctl2.sent.end(), "[MODE]FAST\r\n"), ctl2.sent.end());
}

// Entries kept only for the store's order between the rows: each reply
// and each request still reaches its own row, and one of no row none.
TEST_F(receiver_fixture, RepliesAndRequestsReachTheirOwnRowsPastEntriesKeptForTheStore)
{
    using table_t = devengine::settings_table_t<devengine::stored_only_t<fake_rx::baud_msg_t>, fake_rx::mode_setting_t,
                                                devengine::stored_only_t<fake_rx::list_msg_t>, fake_rx::level_setting_t>;
    connect();
    out.clear_and_delete();
    const auto reply = [&](const std::string& bytes) {
        fake_rx::frame_t f;
        const auto size = static_cast<unsigned>(bytes.size());
        EXPECT_EQ(f.decode(reinterpret_cast<const unsigned char*>(bytes.data()), size, 0, nullptr), size) << bytes;
        return table_t::reply(dev, f, out);
    };
    EXPECT_TRUE(reply(frame("LEVEL", "4")));
    EXPECT_EQ(dev.cached<fake_rx::level_msg_t>().level, 4u);
    EXPECT_EQ(dev.levels_taken, 1u);  // the level row's own step after its reply
    EXPECT_FALSE(acc::queries(dev).pending(fake_rx::row_level));
    EXPECT_TRUE(reply(frame("MODE", "FAST")));
    EXPECT_EQ(dev.cached<mode_msg_t>().mode, mode_msg_t::fast);
    EXPECT_EQ(dev.levels_taken, 1u);
    EXPECT_FALSE(reply(frame("PING", "A")));
    EXPECT_EQ(device_msgs<fake_rx::level_msg_t>(out, fake_rx::type_level).size(), 1u);
    EXPECT_EQ(device_msgs<mode_msg_t>(out, fake_rx::type_mode).size(), 1u);
    out.clear_and_delete();

    fake_rx::level_msg_t level;
    level.level = 2;
    EXPECT_TRUE(table_t::request(dev, level, out));
    mode_msg_t mode;
    mode.mode = mode_msg_t::slow;
    EXPECT_TRUE(table_t::request(dev, mode, out));
    fake_rx::baud_msg_t baud;  // in the table for the store only
    EXPECT_FALSE(table_t::request(dev, baud, out));
    EXPECT_EQ(commands(out), (std::vector<std::string>{"[LEVEL]2\r\n", "[MODE]SLOW\r\n"}));
    EXPECT_TRUE(acc::queries(dev).pending(fake_rx::row_level));
    EXPECT_TRUE(acc::queries(dev).pending(fake_rx::row_mode));
}

TEST_F(receiver_fixture, ProfileSaveAndMonitorRateGoThroughTheTimersAndTheStore)
{
    connect();
    mode_msg_t m;
    m.mode = mode_msg_t::fast;
    request(m);
    ASSERT_TRUE(acc::profile_save_pending(dev));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto saved = [&] {
        for (const auto& c : ctl.sent)
            if (c == "[PROFILE]SAVE\r\n")
                return true;
        return false;
    };
    // the position stream keeps the watchdog quiet meanwhile
    const std::string pos = frame("POS", "1");
    while (!saved() && std::chrono::steady_clock::now() < deadline) {
        dev.decode(vorn::gettstamp_sys(), static_cast<unsigned>(pos.size()),
                   reinterpret_cast<const unsigned char*>(pos.data()), out);
        g_main_context_iteration(nullptr, TRUE);
    }
    EXPECT_TRUE(saved());
    EXPECT_FALSE(acc::profile_save_pending(dev));
    EXPECT_TRUE(dev.connected);

    ZQConfig cfg;
    cfg.set("p_fake_monitor_rate", 5u);
    dev.settings_load_general(cfg, "p_");
    EXPECT_EQ(acc::monitor_rate(dev), 5u);
    cfg.set("p_fake_monitor_rate", 3u);  // not a rate of the family
    dev.settings_load_general(cfg, "p_");
    EXPECT_EQ(acc::monitor_rate(dev), 5u);
}

TEST_F(receiver_fixture, SilentInputMakesTheWatchdogStartOver)
{
    connect();
    ASSERT_TRUE(dev.connected);
    ctl.sent.clear();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (dev.connected && std::chrono::steady_clock::now() < deadline)
        g_main_context_iteration(nullptr, TRUE);
    EXPECT_FALSE(dev.connected);
    // the unanswered row was asked for again meanwhile; the link starts over with a ping
    ASSERT_FALSE(ctl.sent.empty());
    EXPECT_EQ(ctl.sent.back(), "[PING]\r\n");
    // while the receiver stays silent the watchdog keeps pinging, and the
    // first answer brings the link back
    ctl.sent.clear();
    const auto again = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::count(ctl.sent.begin(), ctl.sent.end(), "[PING]\r\n") < 2 && std::chrono::steady_clock::now() < again)
        g_main_context_iteration(nullptr, TRUE);
    EXPECT_GE(std::count(ctl.sent.begin(), ctl.sent.end(), "[PING]\r\n"), 2);
    feed(frame("PING", "A"));
    EXPECT_TRUE(dev.connected);
}

// A link set up again after a silence: the streams of the earlier link are
// older than the limit, but the new link's streams have the whole limit from
// its coming up. A watchdog tick soon after (a loaded machine, the output
// set-up not answered yet) leaves it up; set up again at once, it would
// start over at every tick and never settle.
TEST_F(receiver_fixture, ALinkBackAfterASilenceHasTheWholeLimitForItsStreams)
{
    using acc = devengine::test_access_t;
    const std::string pos = frame("POS", "1");
    // the earlier link's last stream, long past the limit
    dev.decode(vorn::gettstamp_sys() - 60.0, static_cast<unsigned>(pos.size()),
               reinterpret_cast<const unsigned char*>(pos.data()), out);
    connect();
    ASSERT_TRUE(dev.connected);
    ctl.sent.clear();
    out.clear_and_delete();
    acc::handle_input_timer(dev);
    EXPECT_TRUE(dev.connected);
    EXPECT_EQ(std::count(ctl.sent.begin(), ctl.sent.end(), "[PING]\r\n"), 0);
    // a link that is down still judges by the last stream: it pings again
    dev.init(out);
    out.clear_and_delete();
    ASSERT_FALSE(dev.connected);
    ctl.sent.clear();
    acc::handle_input_timer(dev);
    EXPECT_EQ(std::count(ctl.sent.begin(), ctl.sent.end(), "[PING]\r\n"), 1);
}

// The ping went out while the receiver was silent; its streams come back
// without an answer to it. The watchdog has nothing lost to restart, but the
// link is down: it pings again, at the settings that carry the streams,
// until the answer brings the link back.
TEST_F(receiver_fixture, StreamsWithoutAPingAnswerArePingedUntilTheLinkIsBack)
{
    connect();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (dev.connected && std::chrono::steady_clock::now() < deadline)
        g_main_context_iteration(nullptr, TRUE);
    ASSERT_FALSE(dev.connected);
    ctl.sent.clear();
    const std::string pos = frame("POS", "1");
    const auto again = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::count(ctl.sent.begin(), ctl.sent.end(), "[PING]\r\n") < 2 && std::chrono::steady_clock::now() < again) {
        dev.decode(vorn::gettstamp_sys(), static_cast<unsigned>(pos.size()),
                   reinterpret_cast<const unsigned char*>(pos.data()), out);
        g_main_context_iteration(nullptr, TRUE);
    }
    EXPECT_GE(std::count(ctl.sent.begin(), ctl.sent.end(), "[PING]\r\n"), 2);
    EXPECT_FALSE(dev.connected);
    feed(frame("PING", "A"));
    EXPECT_TRUE(dev.connected);
}

TEST(ReceiverSlowLink, BadBaudReportedOnConnectionBelowTheFamilyLimit)
{
    for (unsigned baud : {9600u, 38400u}) {
        controller_t ctl;
        ctl.baud = baud;
        device_t dev(&ctl);
        vorn::msg_list_t l;
        dev.init(l);
        const std::string ping = frame("PING", "A");
        dev.decode(1.0, static_cast<unsigned>(ping.size()), reinterpret_cast<const unsigned char*>(ping.data()), l);
        EXPECT_EQ(device_msgs<fake_rx::bad_baud_msg_t>(l, fake_rx::type_bad_baud).size(), baud < 38400 ? 1u : 0u);
        l.clear_and_delete();
    }
}

TEST(DriverLog, LimitedLinesOncePerKeyAndPeriodAndBoundedKeys)
{
    std::vector<std::string> lines;
    devengine::driver_log_t log("x: ", [&](unsigned, const std::string& t) { lines.push_back(t); });
    EXPECT_TRUE(log.limited("a", 100.0, 60.0, devengine::log_warning, "one"));
    EXPECT_FALSE(log.limited("a", 130.0, 60.0, devengine::log_warning, "two"));
    EXPECT_TRUE(log.limited("b", 130.0, 60.0, devengine::log_warning, "three"));
    EXPECT_TRUE(log.limited("a", 160.5, 60.0, devengine::log_warning, "four"));
    // a clock that went back lets the line through
    EXPECT_TRUE(log.limited("a", 10.0, 60.0, devengine::log_warning, "five"));
    EXPECT_EQ(lines, (std::vector<std::string>{"x: one", "x: three", "x: four", "x: five"}));
    for (int i = 0; i < 1000; ++i)
        log.limited("k" + std::to_string(i), 200.0, 60.0, devengine::log_debug, "");
    SUCCEED();
}

TEST(KeywordTable, BothDirectionsAndUnknownEntries)
{
    mode_msg_t::mode_t m = mode_msg_t::off;
    EXPECT_TRUE(devengine::value_of(fake_rx::mode_words, "FAST", m));
    EXPECT_EQ(m, mode_msg_t::fast);
    EXPECT_FALSE(devengine::value_of(fake_rx::mode_words, "fast", m));
    EXPECT_EQ(m, mode_msg_t::fast);
    EXPECT_EQ(devengine::word_of(fake_rx::mode_words, mode_msg_t::slow), &fake_rx::word_slow);
    EXPECT_EQ(devengine::word_of(fake_rx::mode_words, 9), nullptr);
}

// Every command the driver writes waits for its acknowledgement, whoever
// sends it. A setting a handler sends of its own (a correction of the
// receiver's value, the link's set-up) just before the user's request of
// the same word has the first answer of that word, and that answer never
// decides the user's request: whichever of the two the receiver refuses,
// the store ends with the user's value only when the receiver took it,
// and a refusal of the user's value is told.
TEST(OwnCommands, AnAnswerToTheDriversOwnCommandNeverDecidesTheUsersRequest)
{
    struct case_t {
        const char* name;
        const char* own_answer;   // to the handler's [LEVEL]5
        const char* user_answer;  // to the user's [LEVEL]7, each time it goes out
        bool taken;
    } const cases[] = {
        {"the driver's own taken, the user's refused", "OK", "??", false},
        {"the driver's own refused, the user's taken", "??", "OK", true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        controller_t ctl;
        bool told = false;
        const auto tells = [&](const vorn::msg_list_t& l) {
            for (const auto* m : l)
                told = told || (m->category() == vorn::msg_t::CATEGORY_EVENT && m->type() == vorn::fb_error_t::TYPE);
        };
        ctl.seen = tells;
        device_t d(&ctl);
        vorn::msg_list_t l;
        const auto feed = [&](const std::string& b) {
            d.decode(1.0, static_cast<unsigned>(b.size()), reinterpret_cast<const unsigned char*>(b.data()), l);
            tells(l);
            l.clear_and_delete();
        };
        acc::test_clock_(d) = 1000.0;
        d.init(l);
        l.clear_and_delete();
        feed(frame("PING", "A"));
        std::string setup;  // the receiver takes the link's set-up
        for (int i = 0; i < 6; ++i)
            setup += frame("OK", "OUTPUT");
        feed(setup + frame("LEVEL", "2"));

        d.send_cmd<fake_rx::level_cmd_t>(l, [](fake_rx::level_cmd_t& b) { b.set_level(5); });
        fake_rx::level_msg_t m;
        m.level = 7;
        vorn::msg_encoder_t enc;
        enc.encodeMsg(m);
        const std::vector<std::uint8_t> buf = enc.take();
        vorn::msg_decoder_t dec(buf.data(), buf.size());
        d.handle_ui_msg(dec, l);
        ASSERT_EQ(commands(l), (std::vector<std::string>{"[LEVEL]5\r\n", "[LEVEL]7\r\n"}));
        l.clear_and_delete();
        feed(frame(c.own_answer, "LEVEL") + frame(c.user_answer, "LEVEL"));
        // a request whose answer was not told apart goes again once no
        // answer of its word can be on its way; the receiver answers alike
        for (int round = 0; round < 3; ++round) {
            acc::test_clock_(d) += devengine::setting_acks_t::answer_s + 1;
            ctl.sent.clear();
            devengine::test_access_t::handle_store_timer(d);
            const std::vector<std::string> sent = ctl.sent;
            for (const std::string& cmd : sent)
                if (cmd == "[LEVEL]7\r\n")
                    feed(frame(c.user_answer, "LEVEL"));
        }
        ZQConfig cfg;
        d.settings_save(cfg);
        const std::string* level = cfg.findText("fake_level");
        EXPECT_EQ(level ? *level : "-", c.taken ? "7" : "2");
        EXPECT_EQ(cfg.has(devengine::user_settings_t::mark_prefix() + "fake_level"), c.taken);
        EXPECT_EQ(told, !c.taken);
    }
}

} // namespace

// A value the user set and the receiver accepted is due in the store at
// once, and stays in it over the receiver's later answers (a receiver back
// with its own value after a restart), in this device and in one that
// loads the store; a replayed value the receiver accepts is no user's.
TEST_F(receiver_fixture, TheUserValueIsSavedAtOnceAndKeptOverTheReceiversAnswers)
{
    const std::string mark = devengine::user_settings_t::mark_prefix() + "fake_mode";
    const auto saved = [](device_t& d) {
        ZQConfig cfg;
        d.settings_save(cfg);
        return cfg;
    };
    connect();
    feed(frame("MODE", "SLOW"));
    EXPECT_FALSE(dev.require_save_now());
    mode_msg_t m;
    m.mode = mode_msg_t::fast;
    request(m);
    EXPECT_TRUE(dev.require_save_now());  // sent, not yet accepted: the open request is stored at once
    EXPECT_EQ(saved(dev).findText("fake_mode") ? *saved(dev).findText("fake_mode") : "", "1");
    feed(frame("OK", "MODE"));
    EXPECT_TRUE(dev.require_save_now());
    EXPECT_FALSE(dev.require_save_now());
    feed(frame("MODE", "SLOW"));
    ZQConfig cfg = saved(dev);
    unsigned stored = 99;
    ASSERT_TRUE(cfg.get("fake_mode", stored));
    EXPECT_EQ(stored, static_cast<unsigned>(mode_msg_t::fast));
    EXPECT_TRUE(cfg.has(mark));

    // the store's marks load with it: the next server keeps the user's value too
    controller_t ctl2;
    device_t second(&ctl2);
    second.settings_load_general(cfg, "");
    vorn::msg_list_t l;
    second.init(l);
    const std::string answers = frame("PING", "A") + frame("MODE", "SLOW");
    second.decode(1.0, static_cast<unsigned>(answers.size()), reinterpret_cast<const unsigned char*>(answers.data()), l);
    l.clear_and_delete();
    ZQConfig again = saved(second);
    ASSERT_TRUE(again.get("fake_mode", stored));
    EXPECT_EQ(stored, static_cast<unsigned>(mode_msg_t::fast));
    EXPECT_TRUE(again.has(mark));

    // a store without marks: its value is replayed and accepted, and it is
    // still the receiver's (a later answer replaces it, nothing is due at
    // once but the word of the replay's command on its way)
    ZQConfig plain;
    plain.set("fake_mode", static_cast<unsigned>(mode_msg_t::fast));
    controller_t ctl3;
    device_t third(&ctl3);
    third.settings_load_general(plain, "");
    third.init(l);
    const std::string ping = frame("PING", "A");
    third.decode(1.0, static_cast<unsigned>(ping.size()), reinterpret_cast<const unsigned char*>(ping.data()), l);
    l.clear_and_delete();
    ASSERT_TRUE(third.settings_load(plain, l));
    EXPECT_EQ(commands(l), std::vector<std::string>{"[MODE]FAST\r\n"});
    l.clear_and_delete();
    EXPECT_TRUE(third.require_save_now());
    const ZQConfig waiting = saved(third);
    const std::string* words = waiting.findText(vorn::driver_state_keys::words_in_doubt);
    EXPECT_EQ(words ? *words : "-", "MODE");
    const std::string replies = frame("OK", "MODE") + frame("MODE", "SLOW");
    third.decode(2.0, static_cast<unsigned>(replies.size()), reinterpret_cast<const unsigned char*>(replies.data()), l);
    l.clear_and_delete();
    EXPECT_FALSE(third.require_save_now());
    ZQConfig after = saved(third);
    ASSERT_TRUE(after.get("fake_mode", stored));
    EXPECT_EQ(stored, static_cast<unsigned>(mode_msg_t::slow));
    EXPECT_FALSE(after.has(mark));
}
