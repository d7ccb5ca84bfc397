// The outputs asked of the driver's own port against the receiver's
// listing: what is missing, when a listing is whole and held, and the two
// log lines of an episode.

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

// The events of a listing, one letter each: A the listing asked for, L a
// line of it (an input of its own), O another input (a stream's frame, a
// reply), K an output asked, P a period with nothing read.
asked_outputs_t::listing_step_t play(asked_outputs_t& asked, const std::string& events)
{
    double now = 100.0;
    for (const char e : events) {
        switch (e) {
        case 'A':
            asked.listing_asked(now);
            break;
        case 'L':
            asked.listing_line();
            asked.input_end();
            break;
        case 'O':
            asked.input_end();
            break;
        case 'K':
            asked.ask("ASC,GGA", 1.0);
            break;
        case 'P':
            now += 2.0;
            break;
        default:
            ADD_FAILURE() << "no event " << e;
        }
    }
    return asked.listing_step(now, 2.0);
}

// A listing is held once its lines have come and another input closes it,
// however late, and never from a wait alone; one asked for before an
// output was asked is asked for again; one none of whose lines came in a
// period is asked for again, and its lines answer the earlier ask.
TEST(AskedOutputs, AListingIsHeldOnceClosedAndNewerThanTheLastAsk)
{
    using step = asked_outputs_t::listing_step_t;
    struct case_t {
        const char* events;
        step expected;
        const char* what;
    };
    const case_t cases[] = {
        {"", step::ask, "nothing asked yet"},
        {"A", step::wait, "asked, nothing came"},
        {"AOOO", step::wait, "other inputs before its lines close nothing"},
        {"AP", step::ask, "no line in a period: asked again"},
        {"ALLO", step::hold, "its lines, then another input"},
        {"APPLLO", step::hold, "late, by two periods"},
        {"ALL", step::wait, "no input after its lines yet"},
        {"ALLPPPPP", step::wait, "its lines and a long wait: still open"},
        {"ALLPPPPPO", step::hold, "closed after the wait"},
        {"KALLO", step::hold, "asked after the last output"},
        {"AKLLO", step::ask, "an output asked after it"},
        {"APKALLO", step::ask, "asked again after an output: the late lines may answer the first ask"},
        {"APALLO", step::hold, "asked again, nothing asked between"},
        {"ALALO", step::wait, "asked again while its lines came: the next one is held"},
        {"ALALOLLO", step::hold, "the listing after the overlap"},
        {"LLO", step::ask, "lines nobody asked for are left"},
    };
    for (const auto& c : cases) {
        asked_outputs_t asked;
        asked.ask("BIN,209", 1.0);
        EXPECT_EQ(play(asked, c.events), c.expected) << c.events << ": " << c.what;
    }
    // held once: the next step asks for a listing again; a new link forgets
    // the one coming
    asked_outputs_t asked;
    asked.ask("BIN,209", 1.0);
    ASSERT_EQ(play(asked, "ALLO"), step::hold);
    EXPECT_EQ(asked.listing_step(200.0, 2.0), step::ask);
    asked.listing_asked(200.0);
    asked.listing_line();
    asked.clear();
    asked.input_end();
    EXPECT_EQ(asked.listing_step(200.0, 2.0), step::ask);
}

// One episode: every listing that lacks an output has it asked again, as
// soon as the listing closed; one warning naming the outputs when it
// starts, one line when all run again, and the next episode is said again.
TEST(AskedOutputs, AnEpisodeAsksOncePerListingAndIsSaidOnce)
{
    std::vector<std::string> lines;
    devengine::driver_log_t log("d: ", [&lines](unsigned, const std::string& t) { lines.push_back(t); });
    asked_outputs_t asked;
    asked.ask("BIN,209", 1.0);
    const auto nothing = [](const std::string&) { return 0.0; };
    for (int i = 0; i < 9; ++i) {
        ASSERT_EQ(play(asked, "ALO"), asked_outputs_t::listing_step_t::hold) << i;
        const auto lacking = asked.missing(nothing);
        ASSERT_EQ(keys(lacking), std::vector<std::string>{"BIN,209"});
        asked.checked(lacking, log);
        EXPECT_TRUE(asked.in_episode());
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "d: the receiver does not run 1 output(s) it was asked for (BIN,209): asked again");

    asked.checked({}, log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "d: the receiver runs every output it was asked for again");
    EXPECT_FALSE(asked.in_episode());
    asked.checked({}, log);
    EXPECT_EQ(lines.size(), 2u) << "nothing said without an episode";
    asked.checked(asked.missing(nothing), log);
    EXPECT_EQ(lines.size(), 3u) << "a new episode is said again";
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
