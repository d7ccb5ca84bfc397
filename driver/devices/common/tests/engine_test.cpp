// The family-independent driver engine: query pump, watchdog test, replay
// queue, held requests and timing scale.

#include "devengine/held_requests.h"
#include "devengine/input_watchdog.h"
#include "devengine/query_table.h"
#include "devengine/replay_queue.h"
#include "devengine/timing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using sent_t = std::vector<int>;

struct owner_t {
    void q0(sent_t& s) { s.push_back(0); }
    void q1(sent_t& s) { s.push_back(1); }
    void q2(sent_t& s) { s.push_back(2); }
};

struct pump_fixture : ::testing::Test {
    pump_fixture() : table(3)
    {
        table.bind(0, &owner_t::q0), table.bind(1, &owner_t::q1), table.bind(2, &owner_t::q2);
    }
    owner_t owner;
    devengine::query_table_t<owner_t, sent_t> table;
    sent_t sent;
};

TEST_F(pump_fixture, RoundRobinOneRowPerStepEachAtMostOncePerInterval)
{
    table.mark_all();
    double now = 100.0;
    for (int i = 0; i < 6; ++i, now += 0.1)
        EXPECT_TRUE(table.step(owner, sent, now, 1.0));
    // three rows at once, then nothing until a second has passed
    EXPECT_EQ(sent, (sent_t{1, 2, 0}));
    now = 101.05;
    table.step(owner, sent, now, 1.0);
    EXPECT_EQ(sent, (sent_t{1, 2, 0, 1}));
    // replies clear the rows; the last step reports nothing pending
    table.remove(0), table.remove(1), table.remove(2);
    EXPECT_FALSE(table.step(owner, sent, now + 5, 1.0));
}

TEST_F(pump_fixture, PendingRowSentRecentlyIsPassedOverAndCursorTurnsFull)
{
    table.add(2);
    table.step(owner, sent, 10.0, 1.0);
    ASSERT_EQ(sent, sent_t{2});
    const auto cursor = table.cursor();
    EXPECT_TRUE(table.step(owner, sent, 10.3, 1.0));
    EXPECT_EQ(sent, sent_t{2});
    EXPECT_EQ(table.cursor(), cursor);
    // add_query makes the row due at once again
    table.add(2);
    table.step(owner, sent, 10.4, 1.0);
    EXPECT_EQ(sent, (sent_t{2, 2}));
}

TEST_F(pump_fixture, RowWithItsOwnSpacingIsSentAtThatPaceAndKeepsThePumpRunning)
{
    table.set_min_spacing(1, 30.0);
    table.add(1);
    table.step(owner, sent, 100.0, 1.0);
    ASSERT_EQ(sent, sent_t{1});
    // never answered: pending, passed over at the resend interval
    for (double now = 101.0; now < 129.9; now += 1.0)
        EXPECT_TRUE(table.step(owner, sent, now, 1.0));
    EXPECT_EQ(sent, sent_t{1});
    table.step(owner, sent, 130.0, 1.0);
    EXPECT_EQ(sent, (sent_t{1, 1}));
    // the other rows keep the resend interval
    table.add(2);
    table.step(owner, sent, 130.1, 1.0);
    table.step(owner, sent, 131.2, 1.0);
    EXPECT_EQ(sent, (sent_t{1, 1, 2, 2}));
}

// A row asked again after the driver changed its setting: the receiver
// answers in order, so only a reply to a send made after the change clears
// it. Each schedule: a add, c add after a change, s send, r reply,
// d drop, n new link; then whether the row is still pending.
TEST_F(pump_fixture, AChangedRowIsClearedOnlyByTheReplyToASendAfterTheChange)
{
    struct schedule_t {
        const char* what;
        const char* events;
        bool pending;
    };
    const schedule_t schedules[] = {
        {"a plain row: any reply clears it", "asr", false},
        {"the reply of a send made before the change", "ascr", true},
        {"every line of that earlier listing", "ascrrr", true},
        {"the reply of the send after the change", "ascrsr", false},
        {"asked again plainly: the change still waits for its send", "scar", true},
        {"a change with no send on its way: sent, then answered", "csr", false},
        {"dropped: the change is forgotten", "scdar", false},
        {"a new link: no reply from before the change can come", "scnr", false},
    };
    for (const auto& sc : schedules) {
        devengine::query_table_t<owner_t, sent_t> t(3);
        t.bind(1, &owner_t::q1);
        double now = 10.0;
        for (const char* e = sc.events; *e; ++e, now += 1.0)
            switch (*e) {
            case 'a': t.add(1); break;
            case 'c': t.add_changed(1); break;
            case 's': t.perform(owner, 1, sent, now); break;
            case 'r': t.remove(1); break;
            case 'd': t.drop(1); break;
            case 'n': t.forget_sends(); break;
            }
        EXPECT_EQ(t.pending(1), sc.pending) << sc.what << " (" << sc.events << ")";
    }
}

// A changed row the pump sends: its reply clears it, and the pump stops.
TEST_F(pump_fixture, TheChangedRowIsSentByThePumpAndItsReplyClearsIt)
{
    table.add(0);
    table.step(owner, sent, 10.0, 1.0);
    ASSERT_EQ(sent, sent_t{0});
    table.add_changed(0);
    table.remove(0);  // the listing asked at 10.0
    EXPECT_TRUE(table.step(owner, sent, 10.1, 1.0));
    EXPECT_EQ(sent, (sent_t{0, 0})) << "the changed row is due at once";
    table.remove(0);
    EXPECT_FALSE(table.step(owner, sent, 20.0, 1.0));
}

// The input times the watchdog reads at `now`, and whether the link is lost.
struct watchdog_case_t {
    std::map<unsigned, double> times;
    double now;
    bool lost;
};

TEST(InputWatchdog, LostWhenAKindIsMissingOrOlderThanTheLimit)
{
    const watchdog_case_t cases[] = {
        {{}, 10.0, true},
        {{{0, 10.0}}, 10.0, true},              // channel status never seen
        {{{0, 10.0}, {1, 10.0}}, 15.0, false},  // exactly 5.0 s is not lost
        {{{0, 10.0}, {1, 10.0}}, 15.1, true},
        {{{0, 14.0}, {1, 9.0}}, 14.5, true},
    };
    for (auto& c : cases)
        EXPECT_EQ(devengine::input_lost(c.times, c.now, {0, 1}, 5.0), c.lost) << c.now;
}

// Streams the user chooses: lost when nothing but replies (kind 13 here)
// came within the limit, counted from the link's start at the earliest.
TEST(InputWatchdog, StreamsLostWhenNothingButRepliesCameWithinTheLimit)
{
    const watchdog_case_t cases[] = {
        {{}, 15.0, false},                      // the link came up at 10.0
        {{}, 15.1, true},
        {{{13, 15.0}}, 15.1, true},             // a reply is no stream
        {{{7, 4.0}}, 15.1, true},               // a stream of an earlier link
        {{{7, 11.0}, {0, 9.0}}, 16.0, false},   // the newest stream counts
        {{{7, 11.0}, {0, 9.0}}, 16.1, true},
    };
    for (auto& c : cases)
        EXPECT_EQ(devengine::streams_lost(c.times, c.now, 10.0, 13, 5.0), c.lost) << c.now;
}

// One line per silence, however often the watchdog finds the link silent.
TEST(InputWatchdog, ASilenceIsLoggedOnceAndEndsWithAStream)
{
    std::vector<std::string> lines;
    devengine::driver_log_t log("x: ", [&](unsigned, const std::string& t) { lines.push_back(t); });
    devengine::silence_t silence;
    EXPECT_FALSE(silence.end());
    for (int tick = 0; tick < 3; ++tick)
        silence.begin(log, 0.5);
    EXPECT_TRUE(silence.silent());
    EXPECT_EQ(lines, std::vector<std::string>{"x: no input for 500 ms: the link is set up again"});
    EXPECT_TRUE(silence.end());
    EXPECT_FALSE(silence.end());
    silence.begin(log, 5.0);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "x: no input for 5000 ms: the link is set up again");
}

TEST(ReplayQueueAndHeldRequests, KeepOrderAndTheLastPerKey)
{
    devengine::replay_queue_t<std::string> q;
    q.push(std::make_unique<std::string>("a"));
    q.push(std::make_unique<std::string>("b"));
    EXPECT_EQ(*q.take(), "a");
    EXPECT_EQ(*q.take(), "b");
    EXPECT_EQ(q.take(), nullptr);

    devengine::held_requests_t<int, std::string> held;
    held.hold(3, std::make_unique<std::string>("old"));
    held.hold(1, std::make_unique<std::string>("one"));
    held.hold(3, std::make_unique<std::string>("new"));
    auto all = held.take_all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(*all[0], "one");
    EXPECT_EQ(*all[1], "new");
    EXPECT_TRUE(held.empty());
}

TEST(Timing, ScaleDividesPeriodsAndLimitsAndIgnoresNonsense)
{
    devengine::timing_t t = devengine::timing_t{}.scaled(10);
    EXPECT_EQ(t.query_ms, 10u);
    EXPECT_EQ(t.input_ms, 200u);
    EXPECT_DOUBLE_EQ(t.input_silence_s, 0.5);
    EXPECT_DOUBLE_EQ(t.query_resend_s, 0.1);
    EXPECT_EQ(devengine::timing_t{}.scaled(0).profile_ms, 2000u);
    EXPECT_EQ(devengine::timing_t{}.scaled(-3).input_ms, 2000u);
    // the silence limit alone scaled less, or kept as on a real link
    const devengine::timing_t s = t.silence_scaled(2);
    EXPECT_DOUBLE_EQ(s.input_silence_s, 2.5);
    EXPECT_EQ(s.input_ms, 200u);
    EXPECT_DOUBLE_EQ(t.silence_scaled(1).input_silence_s, 5.0);
    EXPECT_DOUBLE_EQ(t.silence_scaled(0).input_silence_s, 5.0);
}

// The environment's scales as the drivers take them: a value that is not a
// finite number within bounds leaves the real periods.
TEST(Timing, FromTheEnvironmentOnlyScalesWithinBounds)
{
    struct case_t {
        const char* time;     // VORN_DRIVER_TIME_SCALE, null: unset
        const char* silence;  // VORN_DRIVER_SILENCE_SCALE, null: unset
        unsigned query_ms;
        double silence_s;
    };
    const case_t cases[] = {
        {nullptr, nullptr, 100, 5.0},
        {"10", nullptr, 10, 0.5},
        {"10", "1", 10, 5.0},  // the silence limit of a real link
        {"10", "2", 10, 2.5},
        {"inf", nullptr, 100, 5.0},
        {"nan", nullptr, 100, 5.0},
        {"1e9", nullptr, 100, 5.0},
        {"0.001", nullptr, 100, 5.0},
        {"10ms", nullptr, 100, 5.0},
        {"", nullptr, 100, 5.0},
        {"10", "inf", 10, 0.5},  // refused: the time scale's limit stays
        {"10", "0", 10, 0.5},
        {"10", "", 10, 0.5},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(std::string("time ") + (c.time ? c.time : "unset") + ", silence "
                     + (c.silence ? c.silence : "unset"));
        if (c.time)
            setenv("VORN_DRIVER_TIME_SCALE", c.time, 1);
        else
            unsetenv("VORN_DRIVER_TIME_SCALE");
        if (c.silence)
            setenv("VORN_DRIVER_SILENCE_SCALE", c.silence, 1);
        else
            unsetenv("VORN_DRIVER_SILENCE_SCALE");
        const devengine::timing_t t = devengine::timing_t::from_environment();
        EXPECT_EQ(t.query_ms, c.query_ms);
        EXPECT_DOUBLE_EQ(t.input_silence_s, c.silence_s);
    }
    unsetenv("VORN_DRIVER_TIME_SCALE");
    unsetenv("VORN_DRIVER_SILENCE_SCALE");
}

} // namespace
