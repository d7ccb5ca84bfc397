// The outputs asked of the driver's own port against the receiver's
// listing: what is missing, the spacing of the checks of one episode and
// its two log lines.

#include "devengine/asked_outputs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using devengine::asked_outputs_t;

std::vector<std::string> keys(const std::vector<asked_outputs_t::output_t>& v)
{
    std::vector<std::string> k;
    for (const auto& o : v)
        k.push_back(o.key);
    return k;
}

// An output is missing when the listing does not show it or shows it at
// another rate; "1" and "1.0005" are one rate, an output turned off is no
// longer expected.
TEST(AskedOutputs, MissingIsWhatTheListingLacksOrRunsAtAnotherRate)
{
    struct case_t {
        const char* what;
        std::map<std::string, double> listed;
        std::vector<std::string> missing;
    };
    const case_t cases[] = {
        {"all listed", {{"ASC,GGA", 1.0}, {"ASC,GBS", 0.5}, {"BIN,209", 1.0}}, {}},
        {"nothing listed", {}, {"ASC,GBS", "ASC,GGA", "BIN,209"}},
        {"one lacking", {{"ASC,GGA", 1.0}, {"ASC,GBS", 0.5}}, {"BIN,209"}},
        {"another rate", {{"ASC,GGA", 1.0}, {"ASC,GBS", 1.0}, {"BIN,209", 1.0}}, {"ASC,GBS"}},
        {"the same rate written otherwise", {{"ASC,GGA", 1.0005}, {"ASC,GBS", 0.5}, {"BIN,209", 1.0}}, {}},
        {"more than asked", {{"ASC,GGA", 1.0}, {"ASC,GBS", 0.5}, {"BIN,209", 1.0}, {"BIN,99", 5.0}}, {}},
    };
    asked_outputs_t asked;
    asked.ask("ASC,GGA", 1.0);
    asked.ask("ASC,GBS", 0.5);
    asked.ask("BIN,209", 1.0);
    asked.ask("BIN,7", 1.0);
    asked.ask("BIN,7", 0.0);  // turned off again
    for (const auto& c : cases) {
        const auto got = asked.missing([&c](const std::string& key) {
            const auto it = c.listed.find(key);
            return it == c.listed.end() ? 0.0 : it->second;
        });
        EXPECT_EQ(keys(got), c.missing) << c.what;
    }
    asked.clear();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(asked.missing([](const std::string&) { return 0.0; }).empty());
}

// The checks of one episode: at once, then a period, then twice as long
// each time up to the cap; one warning naming the outputs when it starts,
// one line when all run again, and the next episode starts over.
TEST(AskedOutputs, AnEpisodeIsSpacedOutAndSaidOnce)
{
    std::vector<std::string> lines;
    devengine::driver_log_t log("d: ", [&lines](unsigned, const std::string& t) { lines.push_back(t); });
    asked_outputs_t asked;
    asked.ask("BIN,209", 1.0);
    const auto lacking = asked.missing([](const std::string&) { return 0.0; });
    ASSERT_EQ(lacking.size(), 1u);
    const double period = 2.0;
    double now = 100.0;
    EXPECT_TRUE(asked.due(now));
    std::vector<double> gaps;
    for (int i = 0; i < 9; ++i) {
        asked.checked(lacking, now, period, log);
        double next = now;
        while (!asked.due(next))
            next += 0.5;
        gaps.push_back(next - now);
        now = next;
    }
    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64, 64, 64};
    EXPECT_EQ(gaps, expected);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "d: the receiver does not run 1 output(s) it was asked for (BIN,209): asked again");

    asked.checked({}, now, period, log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "d: the receiver runs every output it was asked for again");
    EXPECT_FALSE(asked.in_episode());
    asked.checked({}, now, period, log);
    EXPECT_EQ(lines.size(), 2u) << "nothing said without an episode";
    // a new episode: said again, the spacing from the start
    asked.checked(lacking, now, period, log);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_FALSE(asked.due(now + period - 0.1));
    EXPECT_TRUE(asked.due(now + period));
}

// Every ask is counted (a listing asked for before the last one is stale);
// the kept outputs stay bounded.
TEST(AskedOutputs, AsksAreCountedAndTheOutputsBounded)
{
    asked_outputs_t asked;
    for (unsigned i = 0; i < 2 * asked_outputs_t::max_outputs; ++i)
        asked.ask("BIN," + std::to_string(i), 1.0);
    EXPECT_EQ(asked.asks(), 2 * asked_outputs_t::max_outputs);
    EXPECT_EQ(asked.missing([](const std::string&) { return 0.0; }).size(), asked_outputs_t::max_outputs);
    // one already kept takes a new rate beyond the bound
    asked.ask("BIN,0", 2.0);
    const auto m = asked.missing([](const std::string& k) { return k == "BIN,0" ? 2.0 : 0.0; });
    EXPECT_EQ(m.size(), asked_outputs_t::max_outputs - 1);
}

} // namespace
