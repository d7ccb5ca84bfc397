// The commands that wait for the receiver's acknowledgement: an answer goes
// to the oldest command of its word, and it decides that command only when
// it is surely its own (no other sender's command of the word waits, no
// stray answer of the word can still come); a lost answer never moves a
// later command's answer onto the wrong command, and the list is bounded.

#include "devengine/setting_acks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using devengine::setting_acks_t;

// One event: a command of `token` sent ('s'), an answer ('a'), a new link
// ('l'), or time passing ('e': what expired); `at` in seconds.
struct event_t {
    char what;
    const char* word;
    double at;
    std::uint64_t token;
};

// What each answer went to: its token and whether it was surely its own
// ("-" when nothing waited), and what expired.
std::vector<std::string> run(const std::vector<event_t>& events)
{
    std::vector<std::string> seen;
    setting_acks_t acks;
    for (const event_t& e : events) {
        if (e.what == 's') {
            acks.expect(e.word, e.at, e.token);
        } else if (e.what == 'a') {
            const auto a = acks.answer(e.word, e.at);
            const std::string token = a.token == setting_acks_t::own_token ? "own" : std::to_string(a.token);
            seen.push_back(a.matched ? token + (a.certain ? " sure" : " doubt") : "-");
        } else if (e.what == 'l') {
            acks.new_link(e.at);
        } else {
            for (std::uint64_t t : acks.expire(e.at))
                seen.push_back("expired " + std::to_string(t));
        }
    }
    return seen;
}

struct ack_case_t {
    const char* what;
    std::vector<event_t> events;
    std::vector<std::string> seen;
};

TEST(SettingAcks, AnAnswerDecidesOnlyWhenItIsSurelyItsCommands)
{
    const double late = setting_acks_t::answer_s + 1;
    const std::uint64_t own = setting_acks_t::own_token;
    const ack_case_t cases[] = {
        {"one command, its answer", {{'s', "MASK", 0, 1}, {'a', "MASK", 0.1, 0}}, {"1 sure"}},
        {"two senders' commands of one word: neither answer is told apart",
         {{'s', "MASK", 0, 1}, {'s', "MASK", 0, 2}, {'a', "MASK", 0.1, 0}, {'a', "MASK", 0.2, 0}},
         {"1 doubt", "2 doubt"}},
        {"the lines of one request share their word: each answer is the request's",
         {{'s', "LIST", 0, 1}, {'s', "LIST", 0, 1}, {'a', "LIST", 0.1, 0}, {'a', "LIST", 0.2, 0}},
         {"1 sure", "1 sure"}},
        {"two words: each answer its own",
         {{'s', "MASK", 0, 1}, {'s', "DATUM", 0, 2}, {'a', "DATUM", 0.1, 0}, {'a', "MASK", 0.2, 0}},
         {"2 sure", "1 sure"}},
        {"an answer with nothing waiting: the word's next answer is in doubt until no stray can come",
         {{'a', "MASK", 0, 0}, {'s', "MASK", 1, 1}, {'a', "MASK", 1.1, 0}, {'s', "MASK", late + 1, 2},
          {'a', "MASK", late + 1.1, 0}},
         {"-", "1 doubt", "2 sure"}},
        {"a command unanswered expires; an answer after that word's doubt is sure",
         {{'s', "MASK", 0, 1}, {'e', "", late, 0}, {'s', "MASK", late, 2}, {'a', "MASK", late + 0.1, 0}},
         {"expired 1", "2 sure"}},
        {"a new link while a command waits: its answer may still come",
         {{'s', "MASK", 0, 1}, {'l', "", 0.1, 0}, {'s', "MASK", 0.2, 2}, {'a', "MASK", 0.3, 0}},
         {"2 doubt"}},
        {"the driver's own command before another's: its answer leaves the other's sure",
         {{'s', "OUTPUT", 0, own}, {'s', "OUTPUT", 0, 1}, {'a', "OUTPUT", 0.1, 0}, {'a', "OUTPUT", 0.2, 0}},
         {"own doubt", "1 sure"}},
        {"the driver's own answer lost: the other's answer goes to the own command, the other's expires",
         {{'s', "OUTPUT", 0, own}, {'s', "OUTPUT", 0, 1}, {'a', "OUTPUT", 0.1, 0}, {'e', "", late, 0}},
         {"own doubt", "expired 1"}},
        {"the driver's own command after another's: the other's answer is in doubt",
         {{'s', "OUTPUT", 0, 1}, {'s', "OUTPUT", 0, own}, {'a', "OUTPUT", 0.1, 0}, {'a', "OUTPUT", 0.2, 0}},
         {"1 doubt", "own doubt"}},
        {"a new link with nothing waiting leaves the next command sure",
         {{'s', "MASK", 0, 1}, {'a', "MASK", 0.1, 0}, {'l', "", 0.2, 0}, {'s', "MASK", 0.3, 2},
          {'a', "MASK", 0.4, 0}},
         {"1 sure", "2 sure"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.events), c.seen) << c.what;
}

// A receiver that never answers cannot grow the list: a command over the
// bound is not kept and its word is in doubt; the others keep their answers.
TEST(SettingAcks, TheWaitingListIsBounded)
{
    setting_acks_t acks;
    const unsigned bound = setting_acks_t::max_waiting;
    for (unsigned i = 0; i < bound; ++i)
        EXPECT_TRUE(acks.expect("X" + std::to_string(i), 0, i + 1));
    EXPECT_FALSE(acks.expect("Y", 0, 1000));
    EXPECT_EQ(acks.waiting(), bound);
    EXPECT_FALSE(acks.quiet("Y", 0.1));
    const auto a = acks.answer("X0", 0.1);
    EXPECT_TRUE(a.matched && a.certain);
    EXPECT_EQ(a.token, 1u);
    EXPECT_EQ(acks.expire(setting_acks_t::answer_s + 1).size(), bound - 1);
    EXPECT_TRUE(acks.quiet("Y", setting_acks_t::answer_s + 1));
}

TEST(SettingAcks, TheCommandAnAcknowledgementNames)
{
    struct case_t {
        const char* body;
        const char* name;
    };
    const case_t cases[] = {
        {"NAVELEVMASK", "NAVELEVMASK"}, {" NAVELEVMASK ", "NAVELEVMASK"}, {"PORT,extra", "PORT"},
        {"DATUM*1A2B", "DATUM"},        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(setting_acks_t::named(c.body, std::string(c.body).size()), c.name) << c.body;
}

} // namespace
