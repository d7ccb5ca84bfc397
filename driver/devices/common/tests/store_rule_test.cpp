// What the store holds of the user's settings, whatever the order of
// faults (store_rule_harness.h): random schedules of the user's settings
// among lost, repeated, held back and reordered answers, relinks, kills and
// power cycles, each checked once the faults stop; and the orders that
// broke it before, by name.
//
// STORE_RULE_SEED=<n> runs that one schedule (printed with its events);
// STORE_RULE_SCHEDULES=<n> runs that many, from STORE_RULE_FIRST_SEED;
// STORE_RULE_SECONDS=<n> runs schedules for that long. The fuzz run
// (STORE_RULE_FROM_FUZZ set) runs the schedules after the default ones for
// its FUZZ_SECONDS.

#include "store_rule_harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using store_rule::event_t;
using store_rule::harness_t;

// Plays one schedule from start to end and returns what the harness found wrong, an empty string
// when every expectation holds. Both the single seed and the long run go through here, so a seed
// behaves the same in either.
std::string run_schedule(const std::vector<event_t>& events)
{
    // A new harness for each schedule: model receiver, store file and clock start afresh, so a
    // failure depends on its own events alone.
    harness_t h;
    for (const event_t& e : events)
        h.run(e);
    // The check compares final states, so answers still on their way must arrive first. Settling
    // relinks if the link is down or was power-cycled more than once, then runs 120 rounds of 0.5
    // s, 60 s on the harness's own clock, without real waiting.
    h.settle();
    return h.check();
}

// Writes the events as the harness's one-letter codes: setting level to 4 and losing the answer
// reads "s(level=4) l ".
std::string describe(const std::vector<event_t>& events)
{
    std::string s;
    for (const event_t& e : events)
        s += store_rule::describe(e) + " ";
    return s;
}

// Reads a decimal number from the environment; a variable that is unset, empty or not wholly a
// number gives the fallback.
std::uint64_t env_number(const char* name, std::uint64_t fallback)
{
    const char* v = std::getenv(name);
    if (!v || !*v)
        return fallback;
    char* end = nullptr;
    const unsigned long long n = std::strtoull(v, &end, 10);
    // The whole text must have been read: "20a" stops at the "a" and gives the fallback, not 20.
    return end && *end == '\0' ? n : fallback;
}

TEST(StoreRule, HoldsForRandomFaultSchedules)
{
    // A single seed takes precedence over all the other variables and returns before any of them
    // is read.
    if (const char* one = std::getenv("STORE_RULE_SEED"); one && *one) {
        const std::uint64_t seed = env_number("STORE_RULE_SEED", 0);
        // The events are kept in a variable here, unlike in the long run, so that a failure can
        // print them.
        const auto events = store_rule::random_schedule(seed);
        const std::string bad = run_schedule(events);
        EXPECT_EQ(bad, "") << "seed " << seed << ": " << describe(events);
        return;
    }
    constexpr std::uint64_t default_count = 2000;
    const bool fuzz = std::getenv("STORE_RULE_FROM_FUZZ") != nullptr;
    const std::uint64_t count = env_number("STORE_RULE_SCHEDULES", default_count);
    // 0 seconds means the run is bounded by the count; any other number makes the loop ignore the
    // count.
    const std::uint64_t seconds = fuzz ? env_number("FUZZ_SECONDS", 300) : env_number("STORE_RULE_SECONDS", 0);
    // The steady clock keeps the length of a timed run independent of changes to the system's
    // time.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The fuzz run starts at seed 2001, since the default run already covers 1 to 2000.
    const std::uint64_t first = env_number("STORE_RULE_FIRST_SEED", fuzz ? default_count + 1 : 1);
    unsigned failed = 0;
    std::uint64_t ran = 0;
    // The time is looked at only between schedules, so one that has begun always finishes and the
    // run may end a little late.
    for (std::uint64_t seed = first; seconds ? std::chrono::steady_clock::now() < end : seed < first + count; ++seed) {
        ++ran;
        const std::string bad = run_schedule(store_rule::random_schedule(seed));
        if (bad.empty())
            continue;
        // This failure does not end the test, so later seeds still run. The seed alone is enough
        // to repeat it, because the schedule is drawn from nothing else.
        ADD_FAILURE() << "seed " << seed << " (run again: STORE_RULE_SEED=" << seed << "): " << bad;
        // Ten failing seeds end the run, so that one broken rule does not fill the log with
        // thousands of reports.
        if (++failed >= 10)
            break;
    }
    std::printf("%llu schedules run from seed %llu\n", static_cast<unsigned long long>(ran),
                static_cast<unsigned long long>(first));
}

// The orders that broke the store before, each a schedule by itself.
struct order_t {
    const char* name;
    std::vector<event_t> events;
    // after the faults stop: the store's value of `key` (empty: only the
    // invariant)
    const char* key;
    // Compared as text with the store's entry; a key the store does not hold counts as "-".
    const char* stored;
    // when given: the values the commands that begin with `head` set after
    // the last relink or kill, one sent again right after itself counted
    // once
    const char* head = nullptr;
    // Read only when a head is given, so most orders leave both out.
    std::vector<std::string> replayed = {};
};

// The values the commands in `sent` that begin with `head` set, a value
// sent again right after itself counted once.
std::vector<std::string> values_sent(const std::vector<std::string>& sent, const std::string& head)
{
    // Order is kept and only neighbours are merged: 4, 4, 5, 4 gives 4, 5, 4, so going back to an
    // earlier value still shows.
    std::vector<std::string> values;
    for (std::string c : sent) {
        // The head can reach into the body: "[BAUD]B," picks port B's commands and leaves port C's
        // out.
        if (c.compare(0, head.size(), head) != 0)
            continue;
        c = c.substr(head.size());
        while (!c.empty() && (c.back() == '\n' || c.back() == '\r'))
            c.pop_back();
        // Nothing left after the head means a query such as "[LEVEL]", which sets no value.
        if (!c.empty() && (values.empty() || values.back() != c))
            values.push_back(c);
    }
    return values;
}

// The value need not be one a random schedule draws: level 5 and 3 are used below and the model
// takes them.
event_t set(unsigned slot, const char* value) { return {event_t::set, slot, value}; }
event_t ev(event_t::kind_t k, double dt = 0.0) { return {k, 0, {}, dt}; }

TEST(StoreRule, TheOrdersThatBrokeItBefore)
{
    using namespace store_rule;
    // One-letter names keep each order on a line or two; they match the event codes only in part,
    // so read them from here.
    constexpr auto d = event_t::deliver, l = event_t::lose, w = event_t::swap, k = event_t::relink,
                   x = event_t::kill, p = event_t::power;
    // the link set up and its answers in: the receiver's values reported
    // and in the store file
    const std::vector<event_t> up{ev(event_t::flush), ev(event_t::tick, 0.2), ev(event_t::flush),
                                  ev(event_t::tick, 1.2), ev(event_t::tick, 1.2), ev(event_t::flush)};
    // Takes its list by value and puts the set-up events in front, so each order starts from a
    // link whose first answers have come in.
    const auto with_up = [&](std::vector<event_t> e) {
        e.insert(e.begin(), up.begin(), up.end());
        return e;
    };
    // Each row is built to end differently if the driver mismatches an answer. With level set to
    // 4, 9 and 2 and the first answer lost, the refusal arrives first: it belongs to 9, and 2 must
    // end up stored. Rows made from a seed depend on every draw of random_schedule and on
    // slot_values; changing either turns them into other schedules that no longer play the order
    // their name tells.
    const order_t orders[] = {
        {"a refusal of one port's request keeps another port's accepted one (relink before its read-back)",
         with_up({set(baud_b, "115200"), ev(d), set(baud_c, "4800"), ev(d), ev(k)}), "comb_baud", "115200"},
        {"more commands of one word than the waiting list holds, answers held back",
         [&] {
             std::vector<event_t> e = up;
             // The loop alternates 6 and 4 and the last request is 2, so a stored 2 can come only
             // from that request, not from one of the 70 before it.
             for (int i = 0; i < 70; ++i)
                 e.push_back(set(level, i % 2 ? "4" : "6"));
             e.push_back(set(level, "2"));
             e.push_back(ev(event_t::tick, 3.0));
             return e;
         }(),
         "fake_level", "2"},
        {"one lost answer does not move the later answers of the word onto the wrong command",
         with_up({set(level, "4"), set(level, "9"), set(level, "2"), ev(l), ev(d), ev(d)}), "fake_level", "2"},
        {"two answers of one word in the other order",
         with_up({set(level, "4"), set(level, "9"), ev(w), ev(d), ev(d)}), "fake_level", "4"},
        {"a relink overtakes a single setting's acknowledgement",
         with_up({set(level, "5"), ev(k), ev(d)}), "fake_level", "5"},
        {"a power cycle during the replay, after the replayed value was accepted",
         with_up({set(level, "6"), ev(d), ev(k), ev(event_t::flush), ev(event_t::tick, 0.2), ev(event_t::flush),
                  ev(p)}),
         "fake_level", "6"},
        {"a relink, then a kill before the replayed read-back",
         with_up({set(baud_c, "57600"), ev(d), ev(k), ev(event_t::flush), ev(x)}), "comc_baud", "57600"},
        {"a kill right after the acknowledgement",
         with_up({set(mode, "2"), ev(d), ev(x)}), "fake_mode", "2"},
        {"a kill before the acknowledgement, the answer lost",
         with_up({set(level, "3"), ev(l), ev(x)}), "fake_level", "3"},
        {"a power cycle between the acceptance of a port's request and its read-back",
         with_up({set(baud_c, "19200"), ev(event_t::flush), ev(event_t::tick, 0.2), ev(event_t::flush),
                  set(baud_c, "57600"), ev(d), ev(p)}),
         "comc_baud", "57600"},
        {"a power cycle before the read-back, after a kill: the driver still knows the port's lines read as its commands",
         with_up({set(baud_c, "19200"), ev(event_t::flush), ev(event_t::tick, 0.2), ev(event_t::flush), ev(x),
                  ev(event_t::tick, 1.2), ev(event_t::flush), ev(event_t::tick, 1.2), ev(event_t::flush),
                  set(baud_c, "57600"), ev(d), ev(p)}),
         "comc_baud", "57600"},
        {"a port read back before a power cycle keeps the user's value when another port's read-back comes after it",
         random_schedule(10329), "comb_baud", "19200"},
        {"a power cycle between a port's acknowledgement and its read-back, after a kill, the driver holding an older "
         "line of the port and not yet knowing whether the port's lines read as its commands",
         random_schedule(126191), "comb_baud", "19200"},
        {"the same with another port, the older line a listing from before the kill",
         random_schedule(126375), "comc_baud", "115200"},
        {"the user's request of a port made while the user's values are set again is not followed by the "
         "stored value of that port",
         random_schedule(601444), "comc_baud", "57600"},
        {"a stored setting's answer on its way at a kill is not taken for the user's next command",
         random_schedule(20066), "fake_level", "2"},
        {"an answer to a query asked before the user's value was taken, held behind its acknowledgement, does not "
         "use up the set-again of the link: a power cycle later on that link is mended on it",
         random_schedule(549108), "fake_level", "2"},
        {"a stored setting replayed after a relink while its word still waited for a repeated answer, the server "
         "killed before its next save: the driver started again holds that answer in doubt, and takes neither it "
         "nor its own replay's answer for the user's next command (a refused one)",
         random_schedule(735492), "fake_level", "2"},
        {"a relink sends only the last of the open requests of a setting",
         with_up({set(level, "1"), set(level, "2"), set(level, "3"), set(level, "4"), ev(l), ev(l), ev(l), ev(l),
                  ev(k)}),
         "fake_level", "4", "[LEVEL]", {"4"}},
        {"a kill sends only the last of the open requests of a port",
         with_up({set(baud_b, "19200"), set(baud_b, "57600"), set(baud_b, "115200"), ev(l), ev(l), ev(l), ev(x)}),
         "comb_baud", "115200", "[BAUD]B,", {"115200"}},
        {"a setting made while the link is down goes out with the link's replay, in place of the stored value",
         with_up({set(level, "3"), ev(d), ev(event_t::down), set(level, "5"), ev(event_t::tick, 0.5), ev(k)}),
         "fake_level", "5", "[LEVEL]", {"5"}},
        {"a port's setting made while the link is down goes out with the link's replay, in place of the stored one",
         with_up({set(baud_b, "19200"), ev(event_t::flush), ev(event_t::tick, 0.2), ev(event_t::flush),
                  ev(event_t::down), set(baud_b, "57600"), ev(event_t::tick, 0.5), ev(k)}),
         "comb_baud", "57600", "[BAUD]B,", {"57600"}},
        {"the last open request refused after a relink: the one before it goes again",
         with_up({set(level, "4"), set(level, "5"), set(level, "9"), ev(l), ev(l), ev(l), ev(k)}), "fake_level", "5",
         "[LEVEL]", {"9", "5"}},
    };
    for (const order_t& o : orders) {
        // Puts the order's name on every failure below, since all orders share the same checks.
        SCOPED_TRACE(o.name);
        harness_t hs;
        std::size_t before_link = 0;
        for (const event_t& e : o.events) {
            // The mark is taken before the event runs, because a relink or kill sends its replay
            // from within run. Each later one moves the mark, so the last counts; a link going
            // down does not move it.
            if (e.kind == event_t::relink || e.kind == event_t::kill)
                before_link = hs.sent().size();
            hs.run(e);
        }
        hs.settle();
        // The general expectations hold for every order; the checks after it pin down the outcome
        // of this one.
        EXPECT_EQ(hs.check(), "") << describe(o.events);
        const std::string* v = hs.file().findText(o.key);
        EXPECT_EQ(v ? *v : "-", o.stored);
        if (o.head) {
            // The tail also holds what was sent while settling. That matters where a refusal
            // arrives late: with 4, 5 and 9 open at the relink, 9 goes out, is refused, and 5
            // follows, giving 9, 5 without the 4.
            const std::vector<std::string> after(hs.sent().begin() + static_cast<std::ptrdiff_t>(before_link),
                                                 hs.sent().end());
            EXPECT_EQ(values_sent(after, o.head), o.replayed);
        }
    }
}

} // namespace
