// The heading-receiver plug-ins through the real device server on a
// pseudo-terminal, against the stateful Hemisphere receiver: the
// connection, a receiver silent after its greeting, a setting of each
// handler there and back, a refused and a silent command, a receive buffer
// split inside a "$BIN" block, and the stored settings replayed after a
// restart.

#include "heading_e2e_fixture.h"

#include "capture_file.h"

#include "vorn/data_type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

using namespace heading_e2e;

// ---------------------------------------------------------------------------
// The connection, for both plug-ins.

template <class Case>
struct heading_connection : model_fixture_t<Case> {};
TYPED_TEST_SUITE(heading_connection, model_cases);

TYPED_TEST(heading_connection, StartsUpSetsUpTheOutputAndAsksEveryHandler)
{
    ASSERT_NO_FATAL_FAILURE(this->connect());
    const std::string& r = this->emu.received();
    // the output stops first, then the receiver is asked for its port
    const std::size_t off = r.find("$JOFF\r\n"), port = r.find("$JSHOW,THISPORT\r\n");
    ASSERT_NE(off, std::string::npos) << r;
    EXPECT_LT(off, port);

    // the nine sentences at 1 Hz, after the port answer
    for (const char* s : {"GAGSV", "GBGSV", "GLGSV", "GNGGA", "GNGSA", "GPGST", "GPGSV", "GPVTG", "GPZDA"}) {
        const std::string cmd = std::string("$JASC,") + s + ",1\r\n";
        EXPECT_GT(r.find(cmd), port) << cmd;
        EXPECT_EQ(this->emu.ascii_rate(s), 1.0) << s;
    }
    // every handler's whole state: what each asks for first
    struct asked_t {
        const char* handler;
        const char* command;
    };
    const asked_t asked[] = {
        {"information", "$JT\r\n"},
        {"information", "$JI\r\n"},
        {"information", "$JSYSVER\r\n"},
        {"information", "$JRELAY,PORTC,$MENUREPLY,A\r\n"},
        {"information", "$JRELAY,PORTC,$JVERSION\r\n"},
        {"port and output", "$JSHOW\r\n"},
        {"navigation output", "$JBIN,94,1\r\n"},
        {"navigation output", "$JBIN,1,1\r\n"},
        {"navigation output", "$JBIN,209,1\r\n"},
        {"navigation output", "$JTAU,COG\r\n"},
        {"navigation output", "$JTAU,SPEED\r\n"},
        {"navigation output", "$JRAIM\r\n"},
        {"navigation output", "$JNMEA,BDSOFFSET\r\n"},
        {"navigation output", "$JNMEA,GGAALLGNSS\r\n"},
        {"navigation output", "$JNMEA,PRECISION\r\n"},
        {"navigation output", "$JQUERY,GUIDE\r\n"},
        {"flash drive", "$JFLASH,NOTIFY,CONNECT,1\r\n"},
        {"flash drive", "$JFLASH,QUERYCONNECT\r\n"},
        // the drive is plugged: its open file, free space and directory
        {"flash drive", "$JFLASH,FILE,NAME\r\n"},
        {"flash drive", "$JFLASH,FREESPACE\r\n"},
        {"flash drive", "$JFLASH,DIR\r\n"},
        {"receiver modes", "$JMODE,TUNNEL\r\n"},
        {"receiver modes", "$JMODE,GPSONLY,NO\r\n"},
        {"receiver modes", "$JMODE,BASE,YES\r\n"},
        {"L-band", "$JASC,D1,1\r\n"},
        {"L-band", "$JLBEAM\r\n"},
        {"tracked signals", "$JSIGNAL,INCLUDE\r\n"},
        {"dynamic mode", "$JAIR\r\n"},
        {"dynamic mode", "$JSMOOTH\r\n"},
        {"excluded satellites", "$JPRN,EXCLUDE\r\n"},
        {"attitude", "$JASC,PTSS1,1\r\n"},
        {"attitude", "$JATT,EXACT\r\n"},
        {"attitude", "$JATT,MSEP\r\n"},
    };
    for (const auto& a : asked)
        EXPECT_TRUE(this->serve_until([&] { return this->received(a.command); }, wait_ms))
            << a.handler << ": " << a.command << "\n" << hobrak_test::escaped_commands({this->emu.received()});
    // the receiver streams what the driver switched on
    for (unsigned id : {1u, 94u, 209u})
        EXPECT_EQ(this->emu.binary_rate(id), 1.0) << id;

    // the answers come back to the application: the port, the receiver's
    // type and its internal board
    EXPECT_TRUE(this->reported(vh::MSG_ACTIVE_PORT,
                               [](const vorn::msg_t& m) {
                                   return static_cast<const vh::activePortMsg_t&>(m).value == vh::PORT_A;
                               },
                               0));
    EXPECT_TRUE(this->serve_until([&] { return this->seen(this->device(vh::MSG_RECEIVER_TYPE)); }, wait_ms));
    EXPECT_TRUE(this->serve_until(
        [&] {
            return this->reported(vh::MSG_MODEL_NAME,
                                  [](const vorn::msg_t& m) {
                                      return static_cast<const vh::modelNameMsg_t&>(m).value == TypeParam::model;
                                  },
                                  0);
        },
        wait_ms))
        << this->server.stderr_text();
    // both models are heading receivers to the dynamic-mode handler: a
    // preset set and recognised comes back so marked
    const std::size_t from = this->client.history().size();
    vh::dynamicModeConfigMsg_t preset;
    preset.record.mode = vh::DYN_MODE_HIGH;
    ASSERT_TRUE(this->send(preset));
    EXPECT_TRUE(this->serve_until(
        [&] {
            return this->reported(vh::MSG_DYNAMIC_MODE_CONFIG,
                                  [](const vorn::msg_t& m) {
                                      const auto& r = static_cast<const vh::dynamicModeConfigMsg_t&>(m).record;
                                      return r.isVector && r.mode == vh::DYN_MODE_HIGH;
                                  },
                                  from);
        },
        2 * wait_ms))
        << this->reported_types(from);
    // and the receiver's records flow
    EXPECT_TRUE(this->serve_until([&] { return this->seen(this->data(vorn::DATA_TYPE_POS)); }, 2 * wait_ms))
        << this->server.stderr_text();
}

// A receiver that answers every command but stays silent after its
// greeting: once the silence limit has passed on the link, "No
// communication" is raised and stays up through the attempts to set the
// link up again, which the log names once; the first stream ends it.
TYPED_TEST(heading_connection, AReceiverSilentAfterItsGreetingRaisesNoCommunicationOnce)
{
    this->emu.hold_streams(true);
    // the silence limit as fast as the periods: 500 ms
    ASSERT_NO_FATAL_FAILURE(this->connect(fast_silence));
    // "No communication" in history entry i: 1 up, 0 down, -1 no alarm event
    const auto alarm_at = [this](std::size_t i) {
        const auto& f = this->client.history()[i];
        if (!is_event(f, ev_alarms) || f.route != this->port)
            return -1;
        const auto general = payload_from<alarms_ev_t>(f.contents).general;
        return !general.empty() && general[0] ? 1 : 0;
    };
    // its changes from history entry `from` on
    const auto no_communication = [&](std::size_t from) {
        std::vector<bool> states;
        for (std::size_t i = from; i < this->client.history().size(); ++i)
            if (alarm_at(i) >= 0)
                states.push_back(alarm_at(i) == 1);
        return states;
    };
    // where the link came up: the first time the alarm went
    const auto link_up = [&] {
        for (std::size_t i = 0; i < this->client.history().size(); ++i)
            if (alarm_at(i) == 0)
                return i;
        return std::string::npos;
    };
    ASSERT_TRUE(this->serve_until([&] { return link_up() != std::string::npos; }, wait_ms))
        << this->server.stderr_text();
    const std::size_t up = link_up();
    // set up again and again: each time the output stops first
    const std::size_t mark = this->emu.received().size();
    EXPECT_TRUE(this->serve_until([&] { return this->times("$JOFF\r\n", mark) >= 3; }, 6 * wait_ms))
        << this->server.stderr_text();
    this->serve_for(3 * scaled_period_ms);
    EXPECT_EQ(no_communication(up), (std::vector<bool>{false, true})) << this->server.stderr_text();
    const std::string text = this->server.stderr_text();
    EXPECT_EQ(this->logged("no input for 500 ms: the link is set up again"), 1u) << text;

    // the first stream ends it (a pause of the test thread past the fast
    // limit may start another silence after that)
    this->emu.hold_streams(false);
    EXPECT_TRUE(this->serve_until([&] { return no_communication(up).size() >= 3; }, 4 * wait_ms)) << text;
    const std::vector<bool> states = no_communication(up);
    EXPECT_EQ(std::vector<bool>(states.begin(), states.begin() + std::min<std::size_t>(states.size(), 3)),
              (std::vector<bool>{false, true, false}));
}

// ---------------------------------------------------------------------------
// The Vector from here on.

using vector_e2e = fixture_t<vector_receiver_t>;
using receiver_t = hemisphere_stateful_receiver_t;

// One setting of each handler: the application's message, the command the
// receiver gets, the receiver's state afterwards and the device message the
// driver reports from the receiver's answer.
struct round_trip_t {
    const char* handler;
    std::function<std::unique_ptr<vorn::msg_t>()> make;
    const char* command;
    std::function<bool(receiver_t&)> applied;
    unsigned reply;
    std::function<bool(const vorn::msg_t&)> reply_ok;
    bool saves;  // a change of the receiver's stored settings
};

const round_trip_t round_trips[] = {
    {"port and output",
     [] {
         auto m = std::make_unique<vh::elevationMaskMsg_t>();
         m->value = 12;
         return m;
     },
     "$JMASK,12\r\n", [](receiver_t& rx) { return setting_of(rx, "JMASK") == "12"; }, vh::MSG_ELEVATION_MASK,
     [](const vorn::msg_t& m) { return static_cast<const vh::elevationMaskMsg_t&>(m).value == 12; }, true},
    {"navigation output",
     [] {
         auto m = std::make_unique<vh::courseSmoothingMsg_t>();
         m->value = 3.5;
         return m;
     },
     "$JTAU,COG,3.5", [](receiver_t& rx) { return std::atof(setting_of(rx, "JTAU,COG").c_str()) == 3.5; },
     vh::MSG_COURSE_SMOOTHING,
     [](const vorn::msg_t& m) { return static_cast<const vh::courseSmoothingMsg_t&>(m).value == 3.5; }, true},
    {"receiver modes",
     [] {
         auto m = std::make_unique<vh::tunnelModeMsg_t>();
         m->value = true;
         return m;
     },
     "$JMODE,TUNNEL,YES\r\n", [](receiver_t& rx) { return setting_of(rx, "JMODE,TUNNEL") == "YES"; },
     vh::MSG_TUNNEL_MODE, [](const vorn::msg_t& m) { return static_cast<const vh::flagMsg_t&>(m).value; }, true},
    {"dynamic mode",
     [] {
         auto m = std::make_unique<vh::dynamicModeConfigMsg_t>();
         m->record.mode = vh::DYN_MODE_TRANSIT;
         return m;
     },
     "$JAIR,NORM\r\n",
     [](receiver_t& rx) {
         return setting_of(rx, "JAIR") == "MAN,NORM" && setting_of(rx, "JSMOOTH").rfind("LONG", 0) == 0
             && std::atof(setting_of(rx, "JTAU,SPEED").c_str()) == 2.0;
     },
     vh::MSG_DYNAMIC_MODE_CONFIG,
     [](const vorn::msg_t& m) {
         return static_cast<const vh::dynamicModeConfigMsg_t&>(m).record.mode == vh::DYN_MODE_TRANSIT;
     },
     true},
    {"L-band",
     [] {
         auto m = std::make_unique<vh::lbandSatSelectMsg_t>();
         m->automatic = false;
         m->frequency = 1545.9525;
         m->baudRate = 1200;
         return m;
     },
     "$JFREQ,", [](receiver_t& rx) { return setting_of(rx, "JFREQ") != "AUTO"; }, vh::MSG_LBAND_SELECTED_SAT,
     [](const vorn::msg_t& m) {
         const auto& r = static_cast<const vh::lbandSelectedSatMsg_t&>(m).record;
         return (r.mask & r.FREQUENCY) && std::fabs(r.frequency - 1545.9525) < 1e-3 && !r.autoMode;
     },
     true},
    {"tracked signals",
     [] {
         auto m = std::make_unique<vh::signalGalileoMsg_t>();
         m->value = false;
         return m;
     },
     "$JSIGNAL,EXCLUDE,",
     [](receiver_t& rx) { return setting_of(rx, "JSIGNAL,INCLUDE").find("E1BC") == std::string::npos; },
     vh::MSG_SIGNAL_GALILEO, [](const vorn::msg_t& m) { return !static_cast<const vh::flagMsg_t&>(m).value; }, true},
    {"flash drive",
     [] {
         auto m = std::make_unique<vh::flashDriveOpenFileMsg_t>();
         m->fileName = "TRACK1.TXT";
         m->append = false;
         return m;
     },
     "$JFLASH,FILE,NAME,TRACK1.TXT\r\n", [](receiver_t& rx) { return rx.drive().open_file() == "TRACK1.TXT"; },
     vh::MSG_FLASH_DRIVE_OPEN_FILE,
     [](const vorn::msg_t& m) { return static_cast<const vh::flashDriveOpenFileMsg_t&>(m).fileName == "TRACK1.TXT"; },
     false},
    // the information handler has no setting: asked again, it asks the receiver again
    {"information",
     [] {
         auto m = std::make_unique<vh::queryMsg_t>();
         m->id = vh::MSG_RECEIVER_TYPE;
         return m;
     },
     "$JT\r\n", [](receiver_t&) { return true; }, vh::MSG_RECEIVER_TYPE, [](const vorn::msg_t&) { return true; },
     false},
};

TEST_F(vector_e2e, ASettingOfEachHandlerGoesThereAndBack)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    // the start-up's own save is over before the first change
    serve_for(3 * scaled_period_ms);
    for (const auto& c : round_trips) {
        SCOPED_TRACE(c.handler);
        const std::size_t from = client.history().size(), mark = emu.received().size();
        ASSERT_TRUE(send(*c.make()));
        EXPECT_TRUE(serve_until([&] { return received_after(c.command, mark); }, wait_ms))
            << server.stderr_text() << hobrak_test::escaped_commands({emu.received().substr(mark)});
        EXPECT_TRUE(serve_until([&] { return c.applied(emu); }, wait_ms));
        const std::size_t cmd_at = emu.received().find(c.command, mark);
        EXPECT_TRUE(serve_until([&] { return reported(c.reply, c.reply_ok, from); }, 2 * wait_ms))
            << server.stderr_text() << hobrak_test::escaped_commands({emu.received().substr(mark, 600)})
            << reported_types(from);
        if (c.saves) {
            EXPECT_TRUE(serve_until([&] { return received_after("$JSAVE\r\n", mark); }, wait_ms));
            EXPECT_GT(emu.received().find("$JSAVE\r\n", mark), cmd_at);
            // once: a single-shot timer
            serve_for(3 * scaled_period_ms);
            EXPECT_EQ(times("$JSAVE\r\n", mark), 1u)
                << server.stderr_text() << hobrak_test::escaped_commands({emu.received().substr(mark)});
        } else {
            serve_for(3 * scaled_period_ms);
            EXPECT_FALSE(received_after("$JSAVE\r\n", mark));
        }
    }
}

// At the driver's real periods: the save goes out 2 s after the change,
// once.
TEST_F(vector_e2e, TheSaveFollowsTwoSecondsAfterAChange)
{
    ASSERT_NO_FATAL_FAILURE(connect({}));
    // a fresh store changes nothing on the receiver: the start-up asks for
    // no save of its own
    serve_for(3000);
    EXPECT_FALSE(received("$JSAVE\r\n"));
    const std::size_t mark = emu.received().size();
    vh::elevationMaskMsg_t mask;
    mask.value = 15;
    ASSERT_TRUE(send(mask));
    ASSERT_TRUE(serve_until([&] { return received_after("$JMASK,15\r\n", mark); }, wait_ms));
    const auto changed = std::chrono::steady_clock::now();
    ASSERT_TRUE(serve_until([&] { return received_after("$JSAVE\r\n", mark); }, 2 * wait_ms));
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - changed).count();
    // 2 s after the change; the test may see the change up to 0.5 s late
    EXPECT_GE(ms, 1500.0);
    serve_for(2500);
    EXPECT_EQ(times("$JSAVE\r\n", mark), 1u);
}

// The receiver refuses a setting: its state stays, the driver asks again
// and reports the receiver's own value; nothing is saved.
TEST_F(vector_e2e, ARefusedSettingLeavesTheReceiversValue)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    serve_for(3 * scaled_period_ms);
    emu.refuse("JMASK");
    const std::size_t from = client.history().size(), mark = emu.received().size();
    vh::elevationMaskMsg_t mask;
    mask.value = 20;
    ASSERT_TRUE(send(mask));
    ASSERT_TRUE(serve_until([&] { return received_after("$JMASK,20\r\n", mark); }, wait_ms));
    const auto is_mask = [](unsigned v) {
        return [v](const vorn::msg_t& m) { return static_cast<const vh::elevationMaskMsg_t&>(m).value == v; };
    };
    EXPECT_TRUE(serve_until([&] { return reported(vh::MSG_ELEVATION_MASK, is_mask(5), from); }, 2 * wait_ms))
        << server.stderr_text();
    serve_for(3 * scaled_period_ms);
    EXPECT_EQ(setting_of(emu, "JMASK"), "5");
    EXPECT_FALSE(reported(vh::MSG_ELEVATION_MASK, is_mask(20), from));
}

// A query the receiver does not answer goes out again every period until
// it is answered, and no more after that.
TEST_F(vector_e2e, ASilentCommandIsAskedAgainEveryPeriod)
{
    emu.silence_word("JSYSVER");
    ASSERT_NO_FATAL_FAILURE(connect());
    ASSERT_TRUE(serve_until([&] { return times("$JSYSVER\r\n") >= 2; }, 3 * wait_ms)) << server.stderr_text();
    // over a window of at least ten periods, which lasts until it has come
    // twice more (a loaded machine may leave the driver unserved for
    // periods): repeated, at the period (not faster); what the receiver
    // reads at either end of the window may have been sent just outside it
    // (a test process left waiting reads late), so one more at each end
    serve_for(scaled_period_ms / 4);
    const std::size_t mark = emu.received().size();
    const auto t0 = std::chrono::steady_clock::now();
    serve_for(10 * scaled_period_ms);
    EXPECT_TRUE(serve_until([&] { return times("$JSYSVER\r\n", mark) >= 2; }, 3 * wait_ms))
        << server.stderr_text();
    const double periods =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / scaled_period_ms;
    const std::size_t n = times("$JSYSVER\r\n", mark);
    EXPECT_LE(static_cast<double>(n), periods + 2.0) << hobrak_test::escaped_commands({emu.received().substr(mark)});

    // answered, it stops: once the driver has taken the answer (the
    // boot loader's version reaches the application)
    const std::size_t answered_from = client.history().size();
    emu.answer_word("JSYSVER");
    ASSERT_TRUE(serve_until([&] { return seen(device(vh::MSG_BOOT_LOADER_VERSION), answered_from); }, 2 * wait_ms))
        << server.stderr_text();
    serve_for(2 * scaled_period_ms);
    const std::size_t after = emu.received().size();
    serve_for(4 * scaled_period_ms);
    EXPECT_EQ(times("$JSYSVER\r\n", after), 0u)
        << server.stderr_text() << hobrak_test::escaped_commands({emu.received().substr(after > 2000 ? after - 2000 : 0)});
}

// The receiver's "$BIN" block arrives in two reads, the cut inside the
// block: the driver takes it whole, once.
TEST_F(vector_e2e, ABinBlockSplitAcrossReadsIsDecodedOnce)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    // positions come from block 1 once block 94 gave the UTC parameters
    ASSERT_TRUE(serve_until([&] { return seen(data(vorn::DATA_TYPE_POS)); }, 2 * wait_ms)) << server.stderr_text();

    // the receiver falls quiet but for block 1, which the test lets out one
    // at a time; the queries the driver keeps polling go unanswered meanwhile
    // (its listing too: one that showed the outputs off would have them
    // asked again)
    emu.silence_word("JFREQ");
    emu.silence_word("JQUERY");
    emu.silence_word("JSHOW");
    for (const char* id : {"GAGSV", "GBGSV", "GLGSV", "GNGGA", "GNGSA", "GPGST", "GPGSV", "GPVTG", "GPZDA", "D1",
                           "GPGGA", "GPGSA", "GPHDT", "HEHDT", "HEROT", "PTSS1"})
        emu.set(std::string("ASC,PORTA,") + id, "0");
    for (const char* id : {"1", "94", "209"})
        emu.set(std::string("BIN,PORTA,") + id, "0");
    serve_for(4 * scaled_period_ms);

    const std::size_t from = client.history().size();
    emu.cut_next_frame("$BIN");  // not a sentence the driver still streams
    emu.set("BIN,PORTA,1", "1");
    emu.serve(1);
    emu.set("BIN,PORTA,1", "0");
    ASSERT_EQ(emu.last_cut_frame().compare(0, 4, "$BIN"), 0) << emu.last_cut_frame();
    EXPECT_TRUE(serve_until([&] { return seen(data(vorn::DATA_TYPE_POS), from); }, wait_ms)) << server.stderr_text();
    serve_for(2 * scaled_period_ms);
    EXPECT_EQ(count(data(vorn::DATA_TYPE_POS), from), 1u);
    EXPECT_EQ(count(device(vh::MSG_EXT_NAV_INFO), from), 1u);
}

// The settings stored at the first start go back to the receiver after a
// restart, in handler order, once the receiver named its port. The server
// ends as `end_server` ends it: stopped, or killed before its own shutdown
// could write anything (the store then holds what the driver wrote soon
// after the change).
struct vector_restart_e2e : vector_e2e {
    void expect_replayed_after(const std::function<void()>& end_server)
    {
        ASSERT_NO_FATAL_FAILURE(connect());
        serve_for(3 * scaled_period_ms);
        vh::elevationMaskMsg_t mask;
        mask.value = 12;
        vh::tunnelModeMsg_t tunnel;
        tunnel.value = true;
        const std::size_t from = client.history().size();
        ASSERT_TRUE(send(mask));
        ASSERT_TRUE(send(tunnel));
        ASSERT_TRUE(serve_until(
            [&] { return setting_of(emu, "JMASK") == "12" && setting_of(emu, "JMODE,TUNNEL") == "YES"; }, wait_ms));
        // the receiver's answers reach the driver before the server ends:
        // the driver stores what the receiver reported
        ASSERT_TRUE(serve_until(
            [&] {
                return reported(vh::MSG_TUNNEL_MODE,
                                [](const vorn::msg_t& m) { return static_cast<const vh::flagMsg_t&>(m).value; }, from)
                    && reported(vh::MSG_ELEVATION_MASK,
                                [](const vorn::msg_t& m) {
                                    return static_cast<const vh::elevationMaskMsg_t&>(m).value == 12;
                                },
                                from);
            },
            2 * wait_ms));

        client.close();
        end_server();
        emu.close();
        // meanwhile the receiver went back to its factory settings
        emu.set("JMASK", "5");
        emu.set("JMODE,TUNNEL", "NO");
        const std::size_t mark = emu.received().size();
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_TRUE(serve_until([&] { return received_after("$JSHOW,THISPORT\r\n", mark); }, wait_ms));
        EXPECT_TRUE(serve_until(
            [&] { return setting_of(emu, "JMASK") == "12" && setting_of(emu, "JMODE,TUNNEL") == "YES"; }, 2 * wait_ms))
            << server.stderr_text() << hobrak_test::escaped_commands({emu.received().substr(mark)});
        const std::string& r = emu.received();
        const std::size_t port = r.find("$JSHOW,THISPORT\r\n", mark), m = r.find("$JMASK,12\r\n", mark),
                          t = r.find("$JMODE,TUNNEL,YES\r\n", mark);
        ASSERT_NE(m, std::string::npos);
        ASSERT_NE(t, std::string::npos);
        // after the port answer; the port handler before the mode handler
        EXPECT_LT(port, m);
        EXPECT_LT(m, t);
    }
};

TEST_F(vector_restart_e2e, StoredSettingsAreReplayedAfterARestart)
{
    expect_replayed_after([this] {
        emu.close();
        server.stop();
    });
}

// A crash (kill -9) loses at most the last moments: the driver's store is
// written soon after the receiver reported the change, not only when the
// server stops.
TEST_F(vector_restart_e2e, StoredSettingsSurviveAKilledServer)
{
    expect_replayed_after([this] {
        const unsigned id = port;
        ASSERT_TRUE(serve_until(
            [&] {
                const std::string store = server.settings_store(id, device_type);
                return store.find("elev_mask=12\n") != std::string::npos
                    && store.find("mode_tunnel=true\n") != std::string::npos;
            },
            2 * wait_ms))
            << server.settings_store(id, device_type);
        ASSERT_TRUE(server.kill_now());
    });
}

} // namespace
