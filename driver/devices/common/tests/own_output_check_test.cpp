// The maker families' check of their own port's outputs: what the set-up
// asked for held against the receiver's OUTPUT listing of that port, when
// the listing is asked for, what is asked again, and when the checks rest.

#include "devengine/own_output_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using devengine::own_output_check_t;
using step_t = own_output_check_t::step_t;

constexpr double period = 2.0;

std::vector<std::string> lacking_keys(const std::vector<own_output_check_t::output_t>& v)
{
    std::vector<std::string> k;
    for (const auto& o : v)
        k.push_back(o.key);
    return k;
}

struct line_t {
    const char* msg;
    const char* method;
    double value;
};

struct OwnOutputCheckSteps : ::testing::Test {
    std::vector<std::string> lines;
    devengine::driver_log_t log{"", [this](unsigned, const std::string& t) { lines.push_back(t); }};
    own_output_check_t check;
    std::vector<own_output_check_t::output_t> lacking;
    double now = 100.0;

    // A set-up as the engine's: on-change status, a monitor stream.
    void set_up()
    {
        check.clear();
        check.ask("NTRIPSTAT", "ONCHANGE", own_output_check_t::on_event);
        check.ask("PVT1B", "ONTIME", 0.2);
        check.ask("NMEAGGA", "ONTIME", 0.2);
    }
    step_t step() { return check.step(now, period, log, lacking); }
    // The listing asked for now, and `listed` one period on, each line an
    // input of its own, then a stream's frame after them.
    void listing(const std::vector<line_t>& listed)
    {
        check.listing_asked(now);
        now += period;
        give(listed);
        check.input_end();
    }
    void give(const std::vector<line_t>& listed)
    {
        if (listed.empty()) {
            check.listed_none();
            check.input_end();
        }
        for (const auto& l : listed) {
            check.listed(l.msg, l.method, l.value);
            check.input_end();
        }
    }
};

const std::vector<line_t> everything = {
    {"NTRIPSTAT", "ONCHANGE", own_output_check_t::on_event}, {"PVT1B", "ONTIME", 0.2}, {"NMEAGGA", "ONTIME", 0.2}};

// What the listing lacks, or runs by another method or at another
// interval, is asked again; the same interval written otherwise, or more
// than was asked, is not.
TEST_F(OwnOutputCheckSteps, WhatTheListingLacksOrRunsOtherwiseIsAskedAgain)
{
    struct case_t {
        const char* what;
        std::vector<line_t> listed;
        std::vector<std::string> lacking;
    };
    const double on = own_output_check_t::on_event;
    const case_t cases[] = {
        {"all listed", everything, {}},
        {"the port's NONE line", {}, {"ONCHANGE,NTRIPSTAT", "ONTIME,NMEAGGA", "ONTIME,PVT1B"}},
        {"one lost", {{"NTRIPSTAT", "ONCHANGE", on}, {"PVT1B", "ONTIME", 0.2}}, {"ONTIME,NMEAGGA"}},
        {"another interval",
         {{"NTRIPSTAT", "ONCHANGE", on}, {"PVT1B", "ONTIME", 1.0}, {"NMEAGGA", "ONTIME", 0.2}},
         {"ONTIME,PVT1B"}},
        {"another method",
         {{"NTRIPSTAT", "ONTIME", 1.0}, {"PVT1B", "ONTIME", 0.2}, {"NMEAGGA", "ONTIME", 0.2}},
         {"ONCHANGE,NTRIPSTAT"}},
        {"the interval written otherwise",
         {{"NTRIPSTAT", "ONCHANGE", on}, {"PVT1B", "ONTIME", 0.2000001}, {"NMEAGGA", "ONTIME", 0.2}},
         {}},
        {"more than asked",
         {{"NTRIPSTAT", "ONCHANGE", on}, {"PVT1B", "ONTIME", 0.2}, {"NMEAGGA", "ONTIME", 0.2}, {"MEAS1B", "ONTIME", 1}},
         {}},
        {"listed off", {{"NTRIPSTAT", "ONCHANGE", on}, {"PVT1B", "ONTIME", 0.2}, {"NMEAGGA", "OFF", 0.0}}, {"ONTIME,NMEAGGA"}},
    };
    for (const auto& c : cases) {
        set_up();
        ASSERT_EQ(step(), step_t::ask_listing) << c.what;
        listing(c.listed);
        EXPECT_EQ(step(), c.lacking.empty() ? step_t::idle : step_t::reask) << c.what;
        EXPECT_EQ(lacking_keys(lacking), c.lacking) << c.what;
    }
}

// One lost output: asked again once a listing, with the listing after it,
// the log says so once; once the listing has it the log says so and the
// checks rest (no listing asked) until the driver asks for an output again.
TEST_F(OwnOutputCheckSteps, ALostOutputIsAskedAgainUntilListedThenTheChecksRest)
{
    set_up();
    ASSERT_EQ(step(), step_t::ask_listing);
    listing({{"NTRIPSTAT", "ONCHANGE", 1.0}, {"PVT1B", "ONTIME", 0.2}});
    ASSERT_EQ(step(), step_t::reask);
    ASSERT_EQ(lacking_keys(lacking), std::vector<std::string>{"ONTIME,NMEAGGA"});
    EXPECT_DOUBLE_EQ(lacking[0].rate, 0.2);
    check.ask("NMEAGGA", "ONTIME", lacking[0].rate);  // asked again, then the listing
    listing({{"NTRIPSTAT", "ONCHANGE", 1.0}, {"PVT1B", "ONTIME", 0.2}});
    EXPECT_EQ(step(), step_t::reask) << "lost a second time";
    check.ask("NMEAGGA", "ONTIME", 0.2);
    listing(everything);
    EXPECT_EQ(step(), step_t::idle);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("does not run 1 output(s) it was asked for (ONTIME,NMEAGGA)"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("runs every output it was asked for again"), std::string::npos) << lines[1];
    for (int i = 0; i < 5; ++i, now += period)
        EXPECT_EQ(step(), step_t::idle) << i;
    // a new ask (a monitor rate changed) is checked again
    check.ask("PVT1B", "ONTIME", 0.1);
    EXPECT_EQ(step(), step_t::ask_listing);
    EXPECT_EQ(lines.size(), 2u);
}

// The listing has no end of its own: it is held once another input
// follows its lines, however late, asked for again when no line of it came
// in a period, and when an output was asked otherwise after it (a row
// repeating its command until answered changes nothing).
TEST_F(OwnOutputCheckSteps, TheListingIsHeldOnlyWhenClosedAndNewerThanTheLastAsk)
{
    set_up();
    ASSERT_EQ(step(), step_t::ask_listing);
    check.listing_asked(now);
    now += 5 * period;
    give({{"PVT1B", "ONTIME", 0.2}});
    now += 5 * period;
    EXPECT_EQ(step(), step_t::idle) << "its lines came late, and more may come";
    give({{"NTRIPSTAT", "ONCHANGE", own_output_check_t::on_event}, {"NMEAGGA", "ONTIME", 0.2}});
    check.input_end();  // a stream's frame closes it
    EXPECT_EQ(step(), step_t::idle) << "whole, every output listed";
    EXPECT_TRUE(lacking.empty());
    EXPECT_TRUE(lines.empty());

    check.ask("MEAS1B", "ONTIME", 1.0);  // a new output
    ASSERT_EQ(step(), step_t::ask_listing);
    check.listing_asked(now);
    now += period / 2;
    check.input_end();
    EXPECT_EQ(step(), step_t::idle) << "no line yet";
    now += period / 2;
    EXPECT_EQ(step(), step_t::ask_listing) << "no line in a period: asked again";

    listing(everything);
    check.ask("PVT1B", "ONTIME", 0.2);  // asked again as it is kept: no change
    check.ask("NTRIPSTAT", "ONCHANGE", own_output_check_t::on_event);
    EXPECT_EQ(step(), step_t::reask);
    EXPECT_EQ(lacking_keys(lacking), std::vector<std::string>{"ONTIME,MEAS1B"});
    check.listing_asked(now);
    check.ask("NMEAGGA", "ONTIME", 0.1);  // asked otherwise after the listing
    give(everything);
    check.input_end();
    EXPECT_EQ(step(), step_t::ask_listing);
    EXPECT_EQ(lines.size(), 1u);
}

// One message is expected by the method it was last asked by; an output
// turned off (or sent once) is no longer expected; a new link expects
// nothing and checks nothing.
TEST_F(OwnOutputCheckSteps, TheLastAskOfAMessageIsWhatIsExpected)
{
    set_up();
    check.ask("NMEAGGA", "ONCHANGE", own_output_check_t::on_event);
    check.ask("PVT1B", "OFF", 0.0);
    EXPECT_FALSE(check.expects("PVT1B"));
    ASSERT_EQ(step(), step_t::ask_listing);
    listing({{"NTRIPSTAT", "ONCHANGE", 1.0}, {"NMEAGGA", "ONTIME", 0.2}});
    ASSERT_EQ(step(), step_t::reask);
    EXPECT_EQ(lacking_keys(lacking), std::vector<std::string>{"ONCHANGE,NMEAGGA"});

    check.clear();
    EXPECT_FALSE(check.expects("NTRIPSTAT"));
    EXPECT_EQ(step(), step_t::idle);
}

// A listing that lacks a watched stream (a receiver restarted, its output
// all off) asks nothing again and logs nothing: the watchdog sets the link
// up again once the stream has been silent for its limit, with the stored
// settings, which a stream asked again here would keep it from doing.
TEST_F(OwnOutputCheckSteps, AListingWithoutAWatchedStreamIsLeftToTheWatchdog)
{
    check.watch("PVT1B");
    set_up();
    ASSERT_EQ(step(), step_t::ask_listing);
    for (const std::vector<line_t>& listed : {std::vector<line_t>{}, std::vector<line_t>{{"NMEAGGA", "ONTIME", 0.2}}}) {
        listing(listed);
        EXPECT_EQ(step(), step_t::ask_listing) << listed.size();
        EXPECT_TRUE(lacking.empty());
    }
    EXPECT_TRUE(lines.empty());
    listing({{"PVT1B", "ONTIME", 0.2}});  // the watched stream runs: the rest is the check's
    EXPECT_EQ(step(), step_t::reask);
    EXPECT_EQ(lacking_keys(lacking), (std::vector<std::string>{"ONCHANGE,NTRIPSTAT", "ONTIME,NMEAGGA"}));
}

TEST(OwnOutputCheck, KeysSplitIntoMethodAndMessage)
{
    std::string method, msg;
    ASSERT_TRUE(own_output_check_t::split(own_output_check_t::key("ONTIME", "PVT1B"), method, msg));
    EXPECT_EQ(method, "ONTIME");
    EXPECT_EQ(msg, "PVT1B");
    for (const char* bad : {"", "PVT1B", ",PVT1B", "ONTIME,"})
        EXPECT_FALSE(own_output_check_t::split(bad, method, msg)) << bad;
}

} // namespace
