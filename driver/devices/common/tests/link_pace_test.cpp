// The watchdog's deadline and next check, the pace of set-ups that never
// stream and of pings never answered, the questions kept to one ask at a
// time.

#include "devengine/input_watchdog.h"
#include "devengine/link_backoff.h"
#include "devengine/outstanding_asks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The moment the watched input passes the limit (5 s), counted from the
// link's start (10.0) at the earliest.
TEST(InputDeadline, TheOldestWatchedKindFromTheLinkStartPlusTheLimit)
{
    struct case_t {
        std::map<unsigned, double> times;
        double deadline;
    };
    const case_t cases[] = {
        {{}, 15.0},                             // nothing yet: from the link's start
        {{{0, 12.0}}, 15.0},                    // kind 1 never came
        {{{0, 12.0}, {1, 13.0}}, 17.0},
        {{{0, 4.0}, {1, 13.0}}, 15.0},          // a stream of an earlier link
        {{{0, 12.0}, {1, 13.0}, {2, 1.0}}, 17.0},  // kind 2 is not watched
    };
    const unsigned kinds[] = {0, 1};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(devengine::input_deadline(c.times, kinds, 10.0, 5.0), c.deadline);
    EXPECT_DOUBLE_EQ(devengine::streams_deadline({{13, 20.0}, {7, 12.0}}, 10.0, 13, 5.0), 17.0);
    EXPECT_DOUBLE_EQ(devengine::streams_deadline({{13, 20.0}}, 10.0, 13, 5.0), 15.0);
}

// A read's kinds below 32 get their time once, at its end, and only the
// kinds it carried (the lowest and the highest bit among them); a kind
// from 32 up gets it at once.
TEST(InputSeen, AReadStampsTheKindsItCarriedOnly)
{
    std::map<unsigned, double> times{{3, 1.0}, {5, 1.0}};
    devengine::input_seen_t seen;
    for (const unsigned kind : {5u, 0u, 31u, 5u, 17u})
        seen.add(kind, times, 7.0);
    seen.add(40, times, 6.0);
    EXPECT_EQ(times, (std::map<unsigned, double>{{3, 1.0}, {5, 1.0}, {40, 6.0}}));
    seen.stamp(times, 8.0);
    EXPECT_EQ(times, (std::map<unsigned, double>{{0, 8.0}, {3, 1.0}, {5, 8.0}, {17, 8.0}, {31, 8.0}, {40, 6.0}}));
}

// On a link that is up the next check comes just after the deadline when
// that is sooner than the period: a gap of 5.3 s against 5 s is seen at
// 5 s, not at the next tick of a 2 s period. A link that is not set up
// has no deadline: it is checked (and pinged) a period later, never
// sooner, whatever the time of its streams says.
TEST(InputDeadline, TheNextCheckIsJustAfterTheDeadlineWithinThePeriod)
{
    struct case_t {
        bool up;
        double deadline, now;
        unsigned period, next;
    };
    const case_t cases[] = {
        {true, 15.0, 14.0, 2000, 1001},
        {true, 15.0, 10.0, 2000, 2000},   // further than the period
        {true, 15.0, 15.0, 2000, 1},
        {true, 15.0, 16.0, 2000, 1},      // already past (the caller found it lost)
        {false, 0.0, 16.0, 200, 200},     // not set up, the streams flow
        {false, 15.0, 14.0, 2000, 2000},  // not set up: no deadline counts
        {false, 15.0, 16.0, 2000, 2000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(devengine::next_check_ms(c.up, c.deadline, c.now, c.period), c.next)
            << c.up << " " << c.deadline << " " << c.now;
}

// The first set-ups go at once; from the third failed one each waits
// twice as long as the last (4 s, 8 s, ... up to a minute), said once; a
// stream that flows starts again from the first.
TEST(LinkBackoff, PacesTheSetUpsOfAReceiverThatNeverStreams)
{
    std::vector<std::string> lines;
    devengine::driver_log_t log("x: ", [&](unsigned, const std::string& t) { lines.push_back(t); });
    devengine::link_backoff_t b;
    const auto same = [](unsigned ms) { return ms; };
    double now = 100.0;
    EXPECT_EQ(b.failed(now, log, same), now);
    EXPECT_EQ(b.failed(now, log, same), now);
    EXPECT_TRUE(lines.empty());
    const double waits[] = {4, 8, 16, 32, 60, 60, 60};
    for (double w : waits) {
        EXPECT_DOUBLE_EQ(b.failed(now, log, same), now + w);
        EXPECT_FALSE(b.may_set_up(now + w - 0.01));
        EXPECT_TRUE(b.may_set_up(now + w));
        now += w;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "x: the receiver answers but sends no data after 3 link set-ups: the set-up is asked "
                        "less often, at most every 60 s");
    b.succeeded();
    EXPECT_TRUE(b.may_set_up(now));
    EXPECT_EQ(b.failed(now, log, same), now);
    EXPECT_EQ(b.failed(now, log, same), now);
    // the driver's time scale shortens the waits alike
    EXPECT_DOUBLE_EQ(b.failed(now, log, [](unsigned ms) { return ms / 10; }), now + 0.4);
    EXPECT_EQ(lines.size(), 2u);  // a new episode is said again
}

// The pings of a link whose streams flow but whose receiver never answers
// (its receive line cut), asked at each watchdog tick: the first three go
// at their ticks; from then on each waits twice as long as the last (4 s,
// 8 s, ... up to a minute), said once; the receiver's answer starts again
// from the first.
TEST(PingPace, UnansweredPingsGoOnceATickThenLessOften)
{
    std::vector<std::string> lines;
    devengine::driver_log_t log("x: ", [&](unsigned, const std::string& t) { lines.push_back(t); });
    devengine::ping_pace_t pace;
    const auto same = [](unsigned ms) { return ms; };
    const double tick = 2.0;
    double now = 100.0;
    // ticks of the watchdog over ten minutes: when a ping went out
    std::vector<double> sent;
    for (; now < 700.0; now += tick)
        if (pace.may_ping(now, log, same))
            sent.push_back(now);
    const std::vector<double> expected = {100, 102, 104, 108, 116, 132, 164, 224, 284, 344, 404, 464, 524, 584, 644};
    EXPECT_EQ(sent, expected);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "x: the receiver's streams arrive but it has not answered 3 pings (is the line to the "
                        "receiver cut?): the ping is sent less often, at most every 60 s");
    pace.answered();
    EXPECT_TRUE(pace.may_ping(now, log, same));
    EXPECT_TRUE(pace.may_ping(now + tick, log, same));
    EXPECT_TRUE(pace.may_ping(now + 2 * tick, log, same));
    EXPECT_FALSE(pace.may_ping(now + 3 * tick, log, same));
    EXPECT_EQ(lines.size(), 2u);  // a new episode is said again
}

} // namespace

// One ask of a kind awaits its answer at a time (limit 5 s): asks before
// the limit send nothing, the first at or past it goes once and waits
// the limit again; an answer, or a clock set back, ends the wait; kinds
// wait apart; a new link forgets every wait.
TEST(OutstandingAsks, OneAskAwaitsItsAnswerUntilTheLimit)
{
    enum : unsigned { name = 32, types = 33 };
    enum step_t { ask, answer, newLink };
    struct case_t {
        step_t step;
        unsigned kind;
        double now;
        bool sent;  // for an ask: whether it may go
    };
    const case_t cases[] = {
        {ask, name, 100.0, true},
        {ask, name, 100.01, false},  // the quick step after the set-up's ask
        {ask, name, 104.9, false},
        {ask, types, 104.9, true},   // another kind waits apart
        {ask, name, 105.0, true},    // overdue: taken as lost, asked once more
        {ask, name, 105.1, false},   // which waits the limit again
        {ask, name, 109.9, false},
        {answer, name, 110.0, false},
        {ask, name, 110.0, true},    // answered: the next ask goes at once
        {ask, name, 50.0, true},     // the clock set back
        {ask, name, 50.1, false},
        {newLink, 0, 51.0, false},
        {ask, name, 51.0, true},
        {ask, types, 51.0, true},
    };
    devengine::outstanding_asks_t<unsigned> asks;
    int row = 0;
    for (const auto& c : cases) {
        ++row;
        if (c.step == answer)
            asks.answered(c.kind);
        else if (c.step == newLink)
            asks.clear();
        else
            EXPECT_EQ(asks.take(c.kind, c.now, 5.0), c.sent) << "row " << row;
    }
    EXPECT_TRUE(asks.outstanding(name));
    asks.answered(name);
    EXPECT_FALSE(asks.outstanding(name));
}
