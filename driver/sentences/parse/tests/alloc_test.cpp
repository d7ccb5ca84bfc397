// A steady stream of sentences allocates nothing once warm: the framed
// sentence reuses its text and fields, and the sentence objects, the records,
// their satellite lists and the out-list's nodes come back to the block pool.
// Counted with a replaced global operator new, so this test has a program of
// its own.

#include "parse_helper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "counting_new.h"

namespace {
std::atomic<unsigned long>& allocations = counting_new::calls;
}

using namespace vorn;
using vorn_test::withChecksum;

namespace {

// One second of output; odd seconds track fewer GPS satellites than even
// ones, so the lists change length from group to group.
std::vector<std::string> second(unsigned index)
{
    char t[16];
    std::snprintf(t, sizeof t, "12%02u%02u.00", (index / 60) % 60, index % 60);
    const std::string time = t;
    std::vector<std::string> lines = {
        "$GNRMC," + time + ",A,4807.0381,N,01131.0002,E,0.52,54.70,131226,,,R",
        "$GNGGA," + time + ",4807.0381,N,01131.0002,E,4,17,0.6,545.42,M,46.90,M,1.2,0123",
        "$GNGST," + time + ",0.51,0.021,0.015,32.5,0.018,0.016,0.032",
        "$GNGSA,A,3,02,05,12,13,15,18,20,24,25,29,,,1.2,0.6,1.0,1",
        "$GNGSA,A,3,70,71,72,78,79,80,81,,,,,,1.2,0.6,1.0,2",
        "$GLGSV,2,1,07,70,20,100,40,71,40,200,43,72,55,300,46,78,12,020,35,1",
        "$GLGSV,2,2,07,79,33,120,41,80,48,240,44,81,08,330,32,1",
    };
    if (index % 2 == 0) {
        lines.push_back("$GPGSV,3,1,10,02,45,090,45,05,30,180,42,12,10,270,38,13,60,045,47,1");
        lines.push_back("$GPGSV,3,2,10,15,25,315,41,18,50,135,46,20,15,225,36,24,70,005,48,1");
        lines.push_back("$GPGSV,3,3,10,25,35,100,44,29,20,200,40,1");
    } else {
        lines.push_back("$GPGSV,2,1,05,02,45,090,45,05,30,180,42,12,10,270,38,13,60,045,47,1");
        lines.push_back("$GPGSV,2,2,05,15,25,315,41,1");
    }
    for (std::string& line : lines)
        line = withChecksum(line);
    return lines;
}

TEST(NmeaParseAlloc, SteadyStreamAllocatesNothingOnceWarm)
{
    std::vector<std::vector<std::string>> seconds;
    for (unsigned i = 0; i < 40; ++i)
        seconds.push_back(second(i));

    nmeaFormat_t format;
    nmeaParser_t parser;
    msg_list_t out;
    std::size_t tracks = 0, uses = 0;
    auto run = [&](std::size_t from, std::size_t to) {
        for (std::size_t s = from; s < to; ++s) {
            for (const std::string& line : seconds[s]) {
                format.init(line.data(), static_cast<unsigned>(line.size()));
                nmeaMsg_t* msg = nmeaMsg_t::create(format);
                ASSERT_NE(msg, nullptr) << line;
                parser.decode(*msg, out);
                delete msg;
            }
            for (const msg_t* m : out) {
                tracks += dynamic_cast<const data_sat_track_t*>(m) != nullptr;
                uses += dynamic_cast<const data_sat_use_t*>(m) != nullptr;
            }
            out.clear_and_delete();
        }
    };
    run(0, 4);  // warm: the format's text and fields, the parser's lists, the pool
    tracks = uses = 0;
    const unsigned long before = allocations.load();
    run(4, seconds.size());
    EXPECT_EQ(allocations.load() - before, 0u);
    // the stream made what it should: two track lists and two use lists a second
    EXPECT_EQ(tracks, 2 * (seconds.size() - 4));
    EXPECT_EQ(uses, 2 * (seconds.size() - 4));
}

} // namespace
