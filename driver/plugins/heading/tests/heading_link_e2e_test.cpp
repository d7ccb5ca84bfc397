// The Hemisphere link through the real device server and the vector
// plug-in, against the stateful receiver: a changed setting is in the store
// moments after the receiver took it (a server killed then keeps it); a
// receiver that comes back with its factory settings gets the user's
// setting again; a receiver that answers but streams nothing is set up
// again less and less often, said once; a gap of the streams over the limit
// but inside one watchdog period is seen; a receiver whose streams flow but
// which never hears the driver is asked for its port at most once a period;
// the mask the user set and the receiver took survives a kill of the
// server, a power cycle with a query in flight, a loss during the replay
// and a receiver changed while the server was down; so do the satellites
// the user excluded, against a kill.

#include "capture_file.h"
#include "heading_e2e_fixture.h"
#include "user_value_orders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

namespace {

using namespace heading_e2e;

struct vector_link_e2e : fixture_t<vector_receiver_t> {
    std::string store() const { return server.settings_store(port, device_type); }
    bool stored(const std::string& line) const { return store().find(line) != std::string::npos; }
    std::size_t logged_after(const std::string& text, std::size_t from) const
    {
        const std::string log = server.stderr_text();
        std::size_t n = 0;
        for (std::size_t at = log.find(text, from); at != std::string::npos; at = log.find(text, at + text.size()))
            ++n;
        return n;
    }
    // The user's mask of 12, taken by the receiver and stored.
    void set_mask_12()
    {
        ASSERT_TRUE(serve_until([&] { return stored("elev_mask=5\n"); }, 4 * wait_ms)) << store();
        vh::elevationMaskMsg_t mask;
        mask.value = 12;
        ASSERT_TRUE(send(mask));
        ASSERT_TRUE(serve_until([&] { return setting_of(emu, "JMASK") == "12"; }, wait_ms)) << emu.received();
        EXPECT_TRUE(serve_until([&] { return stored("elev_mask=12\n"); }, 4 * wait_ms))
            << store() << server.stderr_text();
    }
};

TEST_F(vector_link_e2e, ASettingTheReceiverTookIsStoredAndSurvivesAKilledServer)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    ASSERT_NO_FATAL_FAILURE(set_mask_12());
    ASSERT_TRUE(server.kill_now());
    EXPECT_NE(store().find("elev_mask=12\n"), std::string::npos) << store();
}

// The user excludes GPS satellites 5 and 12 (a request whose stored form is
// what its read-back changes): the server killed 0.2 s after the receiver
// took them (and the driver read them back) keeps them as the user's, and
// started again it gives them back to the receiver, whose list stays.
TEST_F(vector_link_e2e, ExcludedSatellitesTheUserSetSurviveAKillAfterTheReadBack)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    ASSERT_TRUE(serve_until([&] { return stored("excluded_gps_none=true\n"); }, 4 * wait_ms)) << store();
    const std::size_t from = client.history().size();
    vh::prnsExcludedMsg_t m;
    m.flags = vh::prnsExcludedMsg_t::GPS;
    m.gpsPrns = {5, 12};
    ASSERT_TRUE(send(m));
    const auto excluded = [&] { return setting_of(emu, "JPRN,EXCLUDE").rfind("GPS,5,12,", 0) == 0; };
    ASSERT_TRUE(serve_until(excluded, 4 * wait_ms)) << setting_of(emu, "JPRN,EXCLUDE") << emu.received();
    const auto taken = std::chrono::steady_clock::now();
    ASSERT_TRUE(serve_until(
        [&] {
            return reported(
                vh::MSG_PRNS_EXCLUDED,
                [](const vorn::msg_t& r) { return static_cast<const vh::prnsExcludedMsg_t&>(r).gpsPrns.size() == 2; },
                from);
        },
        4 * wait_ms))
        << server.stderr_text();
    while (std::chrono::steady_clock::now() < taken + std::chrono::milliseconds(200))
        emu.serve(5);
    ASSERT_TRUE(server.kill_now());
    EXPECT_TRUE(stored("user_set.excluded_gps_2=true\n") && !stored("excluded_gps_none")) << store();
    client.close();
    emu.close();
    const std::size_t mark = emu.received().size();
    ASSERT_NO_FATAL_FAILURE(start());
    // the replay clears the list and sets the stored one: the user's
    EXPECT_TRUE(serve_until([&] { return received_after("$JPRN,EXCLUDE,GPS,", mark) && excluded(); }, 8 * wait_ms))
        << setting_of(emu, "JPRN,EXCLUDE") << hobrak_test::escaped_commands({emu.received().substr(mark)});
    ASSERT_TRUE(serve_until([&] { return received_after("$JPRN,EXCLUDE,GPS,5", mark); }, 4 * wait_ms))
        << store() << hobrak_test::escaped_commands({emu.received().substr(mark)});
    EXPECT_TRUE(excluded()) << setting_of(emu, "JPRN,EXCLUDE");
    EXPECT_TRUE(serve_until([&] { return stored("excluded_gps_2=12\n"); }, 4 * wait_ms)) << store();
}

// The receiver is switched off and on: its port closes and a receiver
// with the factory settings (a mask of 5, no output set up) comes back on
// the same pseudo-terminal. The driver finds the streams silent, sets the
// link up again and, once the receiver named its port, sends the user's 12
// back; the store keeps it. The silence limit is a real link's 5 s: at a
// tenth of it, a loaded machine's pauses set the link up again before the
// user's setting is stored.
TEST_F(vector_link_e2e, APowerCycledReceiverGetsTheUserSettingBack)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    ASSERT_NO_FATAL_FAILURE(set_mask_12());
    emu.close();
    vector_receiver_t fresh;
    ASSERT_EQ(setting_of(fresh, "JMASK"), "5");
    ASSERT_EQ(fresh.open_pty(pty), "");
    const auto serve_fresh_until = [&](const std::function<bool()>& pred, int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            fresh.serve(10);
            client.drain(0);
            if (pred())
                return true;
        }
        return false;
    };
    ASSERT_TRUE(serve_fresh_until([&] { return fresh.received().find("$JSHOW,THISPORT\r\n") != std::string::npos; },
                                  4 * wait_ms))
        << server.stderr_text();
    EXPECT_TRUE(serve_fresh_until([&] { return setting_of(fresh, "JMASK") == "12"; }, 4 * wait_ms))
        << server.stderr_text() << hobrak_test::escaped_commands({fresh.received()});
    const std::size_t replayed = fresh.received().find("$JMASK,12\r\n");
    ASSERT_NE(replayed, std::string::npos);
    // asked again after the replay, and answered 12
    ASSERT_TRUE(
        serve_fresh_until([&] { return fresh.received().find("$JSHOW", replayed + 1) != std::string::npos; }, 4 * wait_ms));
    EXPECT_TRUE(serve_fresh_until([&] { return stored("elev_mask=12\n"); }, 4 * wait_ms)) << store();
    fresh.close();
}

// A receiver that answers every command but streams nothing: after a few
// set-ups the driver says once that it asks less often, and the set-ups
// that follow are spaced out (the next three, ten times faster, at least
// 0.4 + 0.8 + 1.6 s apart beside the silence limits; without the pause
// they follow every limit). A load only stretches the spacing.
TEST_F(vector_link_e2e, ASetUpThatNeverStreamsIsAskedLessOften)
{
    ASSERT_NO_FATAL_FAILURE(connect(fast_silence));
    emu.hold_streams(true);
    const std::string said = "the set-up is asked less often";
    ASSERT_TRUE(serve_until([&] { return logged(said) > 0; }, 8 * wait_ms)) << server.stderr_text();
    const auto t0 = std::chrono::steady_clock::now();
    const std::size_t mark = emu.received().size();
    ASSERT_TRUE(serve_until([&] { return times("$JOFF\r\n", mark) >= 3; }, 8 * wait_ms)) << server.stderr_text();
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_GE(secs, 2.8) << server.stderr_text();
    EXPECT_EQ(logged(said), 1u) << server.stderr_text();
}

// The watchdog's period (2 s, the driver's periods at their real length)
// is longer than the silence limit (a twentieth of its 5 s): a gap of the
// streams over the limit but well inside one period is seen all the same,
// while the gap lasts. The gap is long enough that a server held up for a
// moment on a loaded machine still checks before the streams come back.
TEST_F(vector_link_e2e, AGapInsideOneWatchdogPeriodIsSeen)
{
    ASSERT_NO_FATAL_FAILURE(connect({{"VORN_DRIVER_TIME_SCALE", "1"}, {"VORN_DRIVER_SILENCE_SCALE", "20"}}));
    const std::size_t mark = server.stderr_text().size(), asked = emu.received().size();
    emu.hold_streams(true);
    serve_until([] { return false; }, 800);
    emu.hold_streams(false);
    EXPECT_TRUE(serve_until([&] { return logged_after("no input for 250 ms", mark) > 0; }, wait_ms))
        << server.stderr_text().substr(mark) << hobrak_test::escaped_commands({emu.received().substr(asked)});
}

// A receiver wired one way (its transmit line only): its streams reach
// the driver, the driver's commands never reach it. Its link went down (the
// streams held past the limit) and the streams flow again: the port query
// that sets the link up is never answered, and over 10 s the driver sends
// it at most once a period (2 s, here ten times faster) plus the one under
// way, less often after a few, and says so once.
TEST_F(vector_link_e2e, AReceiverThatNeverHearsThePortQueryIsAskedOnceAPeriod)
{
    ASSERT_NO_FATAL_FAILURE(connect(fast_silence));
    // a port query it never hears: the link is down for good
    const std::size_t deaf = emu.received().size();
    emu.hear_nothing(true);
    emu.hold_streams(true);
    ASSERT_TRUE(serve_until([&] { return times("$JSHOW,THISPORT\r\n", deaf) > 0; }, 4 * wait_ms))
        << server.stderr_text();
    emu.hold_streams(false);
    const std::size_t mark = emu.received().size();
    const auto t0 = std::chrono::steady_clock::now();
    constexpr int window_ms = 10000;
    constexpr double period_s = scaled_period_ms / 1000.0;
    serve_for(window_ms);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const std::size_t asked = times("$JSHOW,THISPORT\r\n", mark);
    EXPECT_GE(asked, 1u) << "the driver stopped asking";
    EXPECT_LE(asked, static_cast<std::size_t>(secs / period_s) + 1) << "in " << secs << " s";
    EXPECT_EQ(logged("the ping is sent less often"), 1u) << server.stderr_text();
    std::cerr << asked << " port queries in " << secs << " s\n";
}

// The user's elevation mask against each order of losses. The receiver
// takes a "$JMASK" with a bare "$>" and reports it in "$JSHOW,CONF": the
// driver's read-back that follows the command is the acknowledgement the
// driver can see.
struct vector_user_value : vector_link_e2e, ::testing::WithParamInterface<hobrak_test::order_t> {
    // The driver's periods ten times faster, its silence limit only twice
    // (2.5 s): a receiver's answer taken just before a silence has the
    // whole save delay of the server before the link is set up again.
    const std::map<std::string, std::string> slow_silence = {{"VORN_DRIVER_TIME_SCALE", "10"},
                                                             {"VORN_DRIVER_SILENCE_SCALE", "2"}};

    int receiver_mask() const { return std::atoi(setting_of(emu, "JMASK").c_str()); }
    bool stored_mask(int degrees) const { return stored("elev_mask=" + std::to_string(degrees) + "\n"); }
    // The driver reported the mask as `degrees` to the application since
    // history entry `from`.
    bool reported_mask(unsigned degrees, std::size_t from)
    {
        return reported(
            vh::MSG_ELEVATION_MASK,
            [&](const vorn::msg_t& m) { return static_cast<const vh::elevationMaskMsg_t&>(m).value == degrees; }, from);
    }
    bool send_mask(unsigned degrees)
    {
        vh::elevationMaskMsg_t mask;
        mask.value = static_cast<std::uint8_t>(degrees);
        return send(mask);
    }
    // The user sets the mask to 25; the receiver takes it and the store
    // holds it as the user's.
    void set_user_mask()
    {
        ASSERT_TRUE(serve_until([&] { return stored_mask(5); }, 4 * wait_ms)) << store();
        ASSERT_TRUE(send_mask(25));
        ASSERT_TRUE(serve_until([&] { return receiver_mask() == 25; }, 4 * wait_ms)) << emu.received();
        ASSERT_TRUE(serve_until([&] { return stored_mask(25); }, 6 * wait_ms)) << store() << server.stderr_text();
    }
    // The receiver is silent until the driver noticed it.
    void silent_until_noticed()
    {
        const std::size_t log_mark = server.stderr_text().size();
        emu.fall_silent(true);
        ASSERT_TRUE(serve_until([&] { return logged_after("no input for", log_mark) > 0; }, 4 * wait_ms))
            << server.stderr_text();
    }
    // The link is down for long enough that a store the server would
    // write a second after the driver took a receiver's answer (its save
    // delay) is written: the store must still hold the user's 25.
    void expect_store_keeps_user_mask()
    {
        serve_until([&] { return !stored_mask(25); }, 2500);
        EXPECT_TRUE(stored_mask(25)) << store();
    }
    // Once the link is up again and the replay ran (after byte `mark` of
    // what the receiver got), the receiver and the store end with 25.
    void expect_user_mask_back(std::size_t mark)
    {
        EXPECT_TRUE(serve_until(
            [&] { return received_after("$JMASK,25\r\n", mark) && receiver_mask() == 25 && stored_mask(25); },
            8 * wait_ms))
            << "receiver " << receiver_mask() << "\n"
            << store() << hobrak_test::escaped_commands({emu.received().substr(mark)}) << server.stderr_text();
        EXPECT_FALSE(received_after("$JMASK,5\r\n", mark)) << hobrak_test::escaped_commands({emu.received().substr(mark)});
    }

    // The server is killed 0.2 s after the receiver took the user's mask
    // (and the driver read it back), then started again on the same folder
    // beside the same receiver: the replay sends the user's value, not the
    // one stored before it.
    void kill_after_acknowledgement()
    {
        ASSERT_NO_FATAL_FAILURE(connect());
        ASSERT_TRUE(serve_until([&] { return stored_mask(5); }, 4 * wait_ms)) << store();
        const std::size_t from = client.history().size();
        ASSERT_TRUE(send_mask(25));
        ASSERT_TRUE(serve_until([&] { return receiver_mask() == 25; }, 4 * wait_ms)) << emu.received();
        const auto acknowledged = std::chrono::steady_clock::now();
        ASSERT_TRUE(serve_until([&] { return reported_mask(25, from); }, 4 * wait_ms)) << server.stderr_text();
        const auto kill_at = acknowledged + std::chrono::milliseconds(200);
        while (std::chrono::steady_clock::now() < kill_at)
            emu.serve(5);
        ASSERT_TRUE(server.kill_now());
        client.close();
        emu.close();
        const std::size_t mark = emu.received().size();
        ASSERT_NO_FATAL_FAILURE(start());
        expect_user_mask_back(mark);
    }
    // The receiver restarts with its factory mask (its port stays open)
    // while the application's query of the mask is on its way: it answers
    // 5 before the driver notices the restart, then stays silent for a
    // while.
    void power_cycle_with_query_in_flight()
    {
        ASSERT_NO_FATAL_FAILURE(connect(slow_silence));
        ASSERT_NO_FATAL_FAILURE(set_user_mask());
        emu.hold_word("JSHOW");
        const std::size_t from = client.history().size(), asked = emu.received().size();
        vh::queryMsg_t query;
        query.id = vh::MSG_ELEVATION_MASK;
        ASSERT_TRUE(send(query));
        ASSERT_TRUE(serve_until([&] { return received_after("$JSHOW,CONF\r\n", asked); }, 4 * wait_ms))
            << emu.received().substr(asked);
        emu.set("JMASK", "5");
        emu.release_held();
        ASSERT_TRUE(serve_until([&] { return reported_mask(5, from); }, 4 * wait_ms)) << reported_types(from);
        ASSERT_NO_FATAL_FAILURE(silent_until_noticed());
        expect_store_keeps_user_mask();
        const std::size_t mark = emu.received().size();
        emu.fall_silent(false);
        expect_user_mask_back(mark);
    }
    // The receiver restarts with its factory mask; as the replay that
    // follows brings the mask back, the receiver loses its power again
    // (the command lost with it), and comes back once more.
    void loss_during_replay()
    {
        ASSERT_NO_FATAL_FAILURE(connect(slow_silence));
        ASSERT_NO_FATAL_FAILURE(set_user_mask());
        ASSERT_NO_FATAL_FAILURE(silent_until_noticed());
        emu.set("JMASK", "5");
        emu.power().off_at("JMASK");
        const std::size_t log_mark = server.stderr_text().size();
        emu.fall_silent(false);
        ASSERT_TRUE(serve_until([&] { return emu.power().off(); }, 6 * wait_ms)) << server.stderr_text();
        expect_store_keeps_user_mask();
        ASSERT_TRUE(serve_until([&] { return logged_after("no input for", log_mark) > 0; }, 4 * wait_ms))
            << server.stderr_text();
        const std::size_t mark = emu.received().size();
        emu.power().on();
        expect_user_mask_back(mark);
    }
    // While the server is down, the receiver's mask (set by the user) and
    // its maximum differential age (never set by the user) change: the
    // mask goes back to the user's value, and the age to the stored one
    // (the Hemisphere load sends every stored setting back), the store
    // marking only the mask as the user's.
    void receiver_changed_while_down()
    {
        ASSERT_NO_FATAL_FAILURE(connect());
        ASSERT_NO_FATAL_FAILURE(set_user_mask());
        ASSERT_TRUE(serve_until([&] { return stored("max_diff_age=1800\n"); }, 4 * wait_ms)) << store();
        client.close();
        emu.close();
        server.stop();
        emu.set("JMASK", "33");
        emu.set("JAGE", "900");
        const std::size_t mark = emu.received().size();
        ASSERT_NO_FATAL_FAILURE(start());
        expect_user_mask_back(mark);
        EXPECT_TRUE(serve_until([&] { return setting_of(emu, "JAGE") == "1800"; }, 4 * wait_ms))
            << hobrak_test::escaped_commands({emu.received().substr(mark)});
        EXPECT_TRUE(stored("user_set.elev_mask=true\n")) << store();
        EXPECT_FALSE(stored("user_set.max_diff_age")) << store();
    }
};

TEST_P(vector_user_value, TheUserValueSurvives) { run_order(*this, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Orders, vector_user_value, hobrak_test::all_orders(), hobrak_test::order_case_name);

} // namespace
