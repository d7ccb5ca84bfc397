// The receive path allocates nothing per call: the scanner and its frames
// live in the device. Counted with a replaced global operator new, so this
// test has a program of its own.

#include "bramlet_fixture.h"

#include <atomic>
#include <cstdlib>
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

} // namespace
