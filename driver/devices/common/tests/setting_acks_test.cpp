// The settings that wait for the receiver's acknowledgement: each answer
// goes to its own command (the receiver answers in order and names only
// the command's word), a lost answer never takes a later command's, a new
// link forgets them all, and the list is bounded.

#include "devengine/setting_acks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using devengine::setting_acks_t;

// One event: a command sent ('s', its value taken once accepted), the
// receiver's acceptance ('a') or refusal ('r') of a word, or a new link
// ('l'); `at` in seconds.
struct event_t {
    char what;
    const char* word;
    double at;
    const char* value;
};

struct ack_case_t {
    const char* what;
    std::vector<event_t> events;
    std::vector<std::string> taken;
};

std::vector<std::string> run(const std::vector<event_t>& events)
{
    std::vector<std::string> taken;
    setting_acks_t acks;
    for (const event_t& e : events) {
        if (e.what == 's')
            acks.expect(e.word, e.at, [&taken, value = std::string(e.value)] { taken.push_back(value); });
        else if (e.what == 'a')
            acks.accepted(e.word, e.at);
        else if (e.what == 'r')
            acks.refused(e.word, e.at);
        else
            acks.clear();
    }
    return taken;
}

TEST(SettingAcks, EachAnswerGoesToItsOwnCommand)
{
    const double late = setting_acks_t::answer_s + 1, in_time = setting_acks_t::answer_s - 1;
    const ack_case_t cases[] = {
        {"one word: the first accepted, the second refused",
         {{'s', "NAVELEVMASK", 0, "10"}, {'s', "NAVELEVMASK", 0, "15"}, {'a', "NAVELEVMASK", 0.1, ""},
          {'r', "NAVELEVMASK", 0.2, ""}},
         {"10"}},
        {"one word: the first refused, the second accepted",
         {{'s', "NAVELEVMASK", 0, "10"}, {'s', "NAVELEVMASK", 0, "15"}, {'r', "NAVELEVMASK", 0.1, ""},
          {'a', "NAVELEVMASK", 0.2, ""}},
         {"15"}},
        {"one word: both accepted, each takes its own value in turn",
         {{'s', "NAVELEVMASK", 0, "10"}, {'s', "NAVELEVMASK", 0, "15"}, {'a', "NAVELEVMASK", 0.1, ""},
          {'a', "NAVELEVMASK", 0.2, ""}},
         {"10", "15"}},
        {"two words: a refusal of one leaves the other",
         {{'s', "NAVELEVMASK", 0, "10"}, {'s', "DATUM", 0, "WGS84"}, {'r', "NAVELEVMASK", 0.1, ""},
          {'a', "DATUM", 0.2, ""}},
         {"WGS84"}},
        {"an answer lost: a later command's answer shows it, the word's next answers stay matched",
         {{'s', "NAVELEVMASK", 0, "10"}, {'s', "DATUM", 0, "WGS84"}, {'a', "DATUM", 0.1, ""},
          {'s', "NAVELEVMASK", 1, "15"}, {'r', "NAVELEVMASK", 1.1, ""}, {'s', "NAVELEVMASK", 2, "20"},
          {'a', "NAVELEVMASK", 2.1, ""}},
         {"WGS84", "20"}},
        {"an answer lost, nothing answered since: too old to take the next one",
         {{'s', "NAVELEVMASK", 0, "10"}, {'s', "NAVELEVMASK", late, "15"}, {'a', "NAVELEVMASK", late + 0.1, ""}},
         {"15"}},
        {"a slow answer still within the limit",
         {{'s', "NAVELEVMASK", 0, "10"}, {'a', "NAVELEVMASK", in_time, ""}},
         {"10"}},
        {"an answer no command waits for takes nothing and drops nothing",
         {{'s', "NAVELEVMASK", 0, "10"}, {'a', "OUTPUT", 0.1, ""}, {'r', "PORT", 0.1, ""},
          {'a', "NAVELEVMASK", 0.2, ""}},
         {"10"}},
        {"a new link forgets every command waiting",
         {{'s', "NAVELEVMASK", 0, "10"}, {'s', "DATUM", 0, "WGS84"}, {'l', "", 0.1, ""}, {'a', "NAVELEVMASK", 0.2, ""},
          {'a', "DATUM", 0.3, ""}},
         {}},
        {"a new link, then a command of the same word: its own answer",
         {{'s', "NAVELEVMASK", 0, "10"}, {'l', "", 0.1, ""}, {'s', "NAVELEVMASK", 0.2, "15"},
          {'a', "NAVELEVMASK", 0.3, ""}},
         {"15"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.events), c.taken) << c.what;
}

// A receiver that never answers cannot grow the list: a command over the
// bound is not matched, those waiting keep their own answers, and once
// they are too old to be answered a new command waits again.
TEST(SettingAcks, TheWaitingListIsBounded)
{
    setting_acks_t acks;
    std::vector<unsigned> taken;
    const unsigned bound = setting_acks_t::max_waiting;
    for (unsigned i = 0; i < bound + 1; ++i)
        acks.expect("X" + std::to_string(i), 0, [&taken, i] { taken.push_back(i); });
    EXPECT_EQ(acks.waiting(), bound);
    EXPECT_FALSE(acks.expects("X" + std::to_string(bound)));
    EXPECT_FALSE(acks.accepted("X" + std::to_string(bound), 0.1));
    EXPECT_TRUE(acks.accepted("X0", 0.1));
    EXPECT_TRUE(acks.accepted("X1", 0.1));
    EXPECT_EQ(taken, (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(acks.waiting(), bound - 2);
    const double late = setting_acks_t::answer_s + 1;
    acks.expect("Y", late, [&taken] { taken.push_back(1000); });
    EXPECT_EQ(acks.waiting(), 1u);
    EXPECT_TRUE(acks.accepted("Y", late + 0.1));
    EXPECT_EQ(taken, (std::vector<unsigned>{0, 1, 1000}));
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
