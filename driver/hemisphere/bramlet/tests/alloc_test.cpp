// The receive path allocates nothing per call: the scanner and its frames
// live in the device. Counted with a replaced global operator new, so this
// test has a program of its own.

#include "bramlet_fixture.h"

#include "vorn/data_sat.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "counting_new.h"

namespace {
std::atomic<unsigned long>& allocations = counting_new::calls;
}

using namespace bramlet_test;

namespace {

using AllocTest = fixture_t;

TEST_F(AllocTest, DecodeOfBlocksAndTrashAllocatesNothing)
{
    connect();
    bytes stream;
    for (int i = 0; i < 20; ++i) {
        const bytes b = hemisphere_test::binBlock(2, bytes(40, static_cast<std::uint8_t>(i)));
        stream.insert(stream.end(), b.begin(), b.end());
        const std::string junk = "\x01\x02 noise ";
        stream.insert(stream.end(), junk.begin(), junk.end());
    }
    feed(stream);  // first call: the input-time entries are made
    const unsigned long before = allocations.load();
    for (int i = 0; i < 10; ++i) {
        vorn::msg_list_t l;
        // in pieces, a block cut at the end of each
        for (std::size_t at = 0; at < stream.size();) {
            const std::size_t n = std::min<std::size_t>(64, stream.size() - at);
            at += dev.decode(1.0, static_cast<unsigned>(n), stream.data() + at, l);
            if (n < 64)
                break;
        }
    }
    EXPECT_EQ(allocations.load() - before, 0u);
}

// Block 209 lists up to forty satellites; each system's list goes to the
// server with its record, and comes back to the block pool when the record
// is deleted, so a steady stream of these blocks allocates nothing either.
TEST_F(AllocTest, SatelliteBlockListsComeBackToThePool)
{
    struct case_t {
        const char* name;
        unsigned systems;  // satellites spread over this many systems
    };
    const case_t cases[] = {{"forty of one system", 1}, {"over four systems", 4}};
    connect();
    vorn::gps2utc_t utc;  // block 94's parameters: the blocks' times need them
    utc.leap_seconds = 18;
    dev.setGps2utc(utc);
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        bytes body(332, 0);
        const double tow = 1000.0;
        const std::uint16_t week = 2400;
        std::memcpy(body.data(), &tow, 8);
        std::memcpy(body.data() + 8, &week, 2);
        for (unsigned i = 0; i < 40; ++i) {
            const std::uint64_t entry = (i + 1) | ((i % c.systems) << 6) | (1u << 15);
            std::memcpy(body.data() + 12 + 8 * i, &entry, 8);
        }
        const bytes block = hemisphere_test::binBlock(209, body);
        feed(block);  // the first lists of their sizes come from the allocator
        const auto recs = driver_test::of<vorn::data_sat_health_t>(out, vorn::msg_t::CATEGORY_DATA,
                                                                   vorn::DATA_TYPE_SAT_HEALTH);
        ASSERT_EQ(recs.size(), c.systems);
        EXPECT_EQ(recs[0]->sats.size(), 40u / c.systems);
        out.clear_and_delete();  // the server is done with them
        const unsigned long before = allocations.load();
        for (int i = 0; i < 10; ++i) {
            vorn::msg_list_t l;
            dev.decode(1.0, static_cast<unsigned>(block.size()), block.data(), l);
            EXPECT_EQ(l.size(), c.systems);
            l.clear_and_delete();
        }
        EXPECT_EQ(allocations.load() - before, 0u);
    }
}

} // namespace

// Every command the driver sends is counted until its answer; a command
// sent again (a query period's questions, a setting repeated) reuses what
// the count of its text holds: once each text has been out, sending and
// answering allocate nothing, however long a setting's text.
TEST(AsksOutAllocTest, CommandsSentAgainAllocateNothing)
{
    using vorn::hemisphere::device::asksOut_t;
    struct command_t {
        const char* text;
        bool question;
    };
    const command_t commands[] = {
        {"$JTAU,COG", true},
        {"$JTAU,COG,2.5,SAVE", false},  // read back by its question
        {"$JBAUD,PORTC", true},
        {"$JBAUD,38400,PORTC", false},  // read back by "$JBAUD,PORTC"
        {"$JFREQ", true},
        {"$JFREQ,0", false},  // read back by "$JFREQ"
        {"$JDIFFX,INCLUDE,ROX,SBAS,RTK,BEACON,LBAND", false},  // no question: by itself
        {"$JWAASPRN,135,133,138,136,137,140,148", false},
        {"$JSHOW", true},
    };
    const char* const replies[] = {
        "$>JTAU,COG,2.50", "$>JBAUD,38400,PORTC", "$>JLBEAM,SENT 1545.5300,USED 1545.5300",
        "$>JDIFFX,INCLUDE,ROX,SBAS,RTK,BEACON,LBAND", "$>JWAASPRN,135,133,138,136,137,140,148",
        "$>JSHOW,THISPORT,PORTA", "$>JSHOW,CONF,N,0.0,10.0,5,A,N,1800,AUTO", "$>",
    };
    asksOut_t asks;
    double now = 1000.0;
    const auto round = [&] {
        for (int i = 0; i < 20; ++i)  // more than a queue holds
            for (const command_t& c : commands) {
                if (c.question)
                    asks.asked(c.text, now, 5.0);
                else
                    asks.said(c.text, now, 5.0);
            }
        for (const char* r : replies) {
            const std::string_view reply(r);
            asksOut_t::replyFields_t fields;
            std::size_t count = 0;
            for (std::size_t start = 0; count < fields.size();) {
                const std::size_t comma = reply.find(',', start);
                fields[count++] = reply.substr(start, comma == std::string_view::npos ? comma : comma - start);
                if (comma == std::string_view::npos)
                    break;
                start = comma + 1;
            }
            if (asks.mayAnswer(fields, count))
                asks.answered(fields, count, reply, now);
        }
        now += 0.5;
    };
    round();  // each text's first time out
    const unsigned long before = allocations.load();
    for (int i = 0; i < 50; ++i)
        round();
    EXPECT_EQ(allocations.load() - before, 0u);
}
