// Heap use of the receive framing: the scanner's message objects live in the
// scanner, so scanning a buffer allocates nothing beyond the sentence
// parser's storage, and a scanner kept across receive calls allocates
// nothing at all once it has seen the longest sentence.

#include "hemisphere/device_msg.h"
#include "hemisphere_fixtures.h"

#include <gtest/gtest.h>

#include "counting_new.h"

namespace {

using namespace hemisphere_test;

// Allocations made while f runs.
template <typename F> std::size_t allocationsOf(F&& f)
{
    const unsigned long before = counting_new::calls.load();
    f();
    return counting_new::calls.load() - before;
}

bytes receiveStream()
{
    bytes s;
    for (int epoch = 0; epoch < 4; ++epoch) {
        const bytes b1 = binBlock(1, bytes(52, 7));
        const bytes b209 = binBlock(209, bytes(332, 3));
        s.insert(s.end(), b1.begin(), b1.end());
        s.insert(s.end(), b209.begin(), b209.end());
        append(s, sentence("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"));
        append(s, sentence("$>JSHOW,ASC,GPGGA,1.0,PORTA"));
        append(s, tssRecord());
        append(s, "junk");
    }
    return s;
}

// Scans buf to its end (an incomplete tail is left); the number of messages.
unsigned scanAll(hemisphere::deviceMsgScanner_t& scanner)
{
    unsigned n = 0;
    while (hemisphere::deviceMsg_t* msg = scanner.nextMessage()) {
        if (msg->state() == hemisphere::deviceMsgIncomplete) {
            scanner.backUp(msg->size());
            break;
        }
        ++n;
    }
    return n;
}

TEST(ScannerAllocations, ScannerKeptAcrossReceiveCallsAllocatesNothing)
{
    const bytes stream = receiveStream();
    hemisphere::deviceMsgScanner_t scanner;
    // the first pass grows the sentence storage to the longest sentence
    scanner.reset(stream.data(), static_cast<unsigned>(stream.size()));
    const unsigned frames = scanAll(scanner);
    ASSERT_GT(frames, 20u);

    // then whole buffers and 64-byte reads, as the driver receives them
    const struct {
        const char* name;
        std::size_t chunk;
    } cases[] = {{"whole buffer", 0}, {"64-byte reads", 64}, {"7-byte reads", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned seen = 0;
        const std::size_t n = allocationsOf([&] {
            if (c.chunk == 0) {
                scanner.reset(stream.data(), static_cast<unsigned>(stream.size()));
                seen = scanAll(scanner);
                return;
            }
            // the unconsumed tail stays in place and the next read extends it
            std::size_t start = 0;
            for (std::size_t end = 0; end < stream.size();) {
                end = std::min(stream.size(), end + c.chunk);
                scanner.reset(stream.data() + start, static_cast<unsigned>(end - start));
                seen += scanAll(scanner);
                start += scanner.bytesUsed();
            }
        });
        EXPECT_EQ(0u, n);
        EXPECT_GE(seen, frames);
    }
}

TEST(ScannerAllocations, BuildingAScannerAllocatesOnlyTheSentenceParser)
{
    // blocks, records and trash only: the scanner's own objects need no heap
    bytes s = binBlock(1, bytes(52, 1));
    append(s, tssRecord());
    append(s, "noise");
    const std::size_t n = allocationsOf([&] {
        hemisphere::deviceMsgScanner_t scanner(s.data(), static_cast<unsigned>(s.size()));
        EXPECT_EQ(3u, scanAll(scanner));
    });
    EXPECT_LE(n, 1u);
}

} // namespace
