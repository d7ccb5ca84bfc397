// The quick look at a reply (`mayAnswerWord`, then `mayAnswer`) never
// turns away one that the full match would take: random schedules of
// questions, settings, replies, clock steps and new links, played on two
// counts of what is out, one that matches every reply and one that matches
// only what the quick look lets through, as the driver does. Both must give
// the same answers throughout.

#include "bramlet/asks_out.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using vorn::hemisphere::device::asksOut_t;

// questions as the writers send them, the texts they share their words with
const std::vector<std::string> questions = {
    "$JTAU,COG", "$JTAU,SPEED", "$JBAUD,PORTC", "$JBAUD,PORTA", "$JFREQ", "$JSHOW", "$JSHOW,CONF", "$JLBEAM",
    "$JNMEA,PRECISION", "$JNMEA,GGAALLGNSS", "$JMODE,TUNNEL", "$JMODE,FOREST", "$JRTK,18,NEU", "$JFLASH,DIR",
    "$JAGE", "$JWAASPRN",
};

// settings, some read back by a question above, some by none
const std::vector<std::string> settings = {
    "$JTAU,COG,2.5", "$JTAU,COG,2.5,SAVE", "$JBAUD,38400,PORTC", "$JBAUD,9600,PORTA", "$JFREQ,0",
    "$JNMEA,BDSOFFSET,0", "$JNMEA,PRECISION,7", "$JMODE,TUNNEL,YES", "$JAGE,60", "$JAGE,1e2", "$JOFF",
    "$JDIFF,LBAND,AUTO", "$JWAASPRN,135,133", "$JPOS,51.5,-0.12", "$JRELAY,PORTC,A B",
};

// replies: answers of the questions, settings repeated (some in other
// words of the same numbers), listings' lines, and strangers
const std::vector<std::string> replies = {
    "$>JTAU,COG,2.5", "$>JTAU,COG,2.50", "$>JTAU,COG,0.00", "$>JTAU,SPEED,0.00", "$>JBAUD,38400,PORTC",
    "$>JBAUD,9600,PORTA", "$>JLBEAM,SENT 1545.5300,USED 1545.5300,BAUD 1200", "$>JLBEAM,Sat 1,2",
    "$>JNMEA,PRECISION,5", "$>JNMEA,PRECISION,7.0", "$>JNMEA,BDSOFFSET,0", "$>JNMEA,GGAALLGNSS,YES",
    "$>JMODE,TUNNEL,NO", "$>JMODE,TUNNEL,YES", "$>JMODE,FOREST,NO", "$>JAGE,60", "$>JAGE,60.0", "$>JAGE,100",
    "$>JOFF", "$>JSHOW,THISPORT,PORTA", "$>JSHOW,CONF,X", "$>JSHOW,BAUD,19200", "$>JRTK,18,NEU,1,2",
    "$>JFLASH,DIR,A.TXT", "$>JDIFF,LBAND,AUTO", "$>JWAASPRN,135,133", "$>JPOS,51.50,-0.120",
    "$>JRELAY,PORTC,A B", "$>", "$>J", "$>JX,1", "$>JT,2",
};

// the leading fields of `reply` and how many it has, as the driver hands them
asksOut_t::replyFields_t leading(std::string_view reply, std::size_t& count)
{
    asksOut_t::replyFields_t fields;
    count = 0;
    for (std::size_t start = 0; count < fields.size();) {
        const std::size_t comma = reply.find(',', start);
        fields[count++] = reply.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return fields;
}

// One schedule; the first event at which the two counts differ, or "".
std::string play(std::uint32_t seed)
{
    std::mt19937 rng(seed);
    auto pick = [&](const std::vector<std::string>& from) -> const std::string& {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    };
    asksOut_t full, quick;
    double now = 1000.0;
    const double lost_s = 5.0;
    for (int event = 0; event < 120; ++event) {
        const unsigned kind = std::uniform_int_distribution<unsigned>(0, 99)(rng);
        if (kind < 25) {
            const std::string& q = pick(questions);
            full.asked(q, now, lost_s);
            quick.asked(q, now, lost_s);
        } else if (kind < 45) {
            const std::string& s = pick(settings);
            full.said(s, now, lost_s);
            quick.said(s, now, lost_s);
        } else if (kind < 90) {
            const std::string& r = pick(replies);
            std::size_t count = 0;
            const asksOut_t::replyFields_t fields = leading(r, count);
            const std::optional<double> expected = full.answered(fields, count, r, now);
            // the driver looks at the reply's first field alone first
            const bool may = quick.mayAnswerWord(fields[0]) && quick.mayAnswer(fields, count);
            const std::optional<double> got = may ? quick.answered(fields, count, r, now) : std::nullopt;
            if (expected != got)
                return "event " + std::to_string(event) + ", reply " + r;
        } else if (kind < 98) {
            // mostly a short step, now and then past the loss of what is
            // out (the clock runs forward here: a command is found lost
            // when it is next looked at, and a clock set back before that
            // look, which the quick look may skip, leaves it out)
            const unsigned step = std::uniform_int_distribution<unsigned>(0, 9)(rng);
            now += step < 8 ? 0.1 * step : lost_s + 0.5;
        } else {
            full.clear();
            quick.clear();
        }
    }
    return {};
}

TEST(AsksOutTest, TheQuickLookNeverTurnsAwayAReplyTheFullMatchTakes)
{
    for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
        const std::string differs = play(seed);
        ASSERT_TRUE(differs.empty()) << "seed " << seed << ": " << differs;
    }
}

} // namespace
