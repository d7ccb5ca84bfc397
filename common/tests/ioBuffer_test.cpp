/*
 * Tests a byte buffer split into a used and a free area. A writer fills freeArea and calls
 * markUsed, and a reader takes from usedArea and calls markFree. Space released at the front is
 * not free again until the buffer drains or its bytes are moved down. Tests of overlong marks
 * depend on NDEBUG: clamping without assertions, aborting with them.
 */
#include "zqcommon/ioBuffer.h"

#include <gtest/gtest.h>

#include <cstring>

using zqcommon::ioBuffer_t;

TEST(IoBuffer, StartsEmptyAndResetsWhenDrained)
{
    ioBuffer_t b;
    EXPECT_EQ(b.freeSize(), 1024u);
    EXPECT_EQ(b.usedSize(), 0u);
    EXPECT_EQ(b.freeArea(), b.usedArea());
    const unsigned char* start = b.usedArea();

    std::memcpy(b.freeArea(), "0123456789", 10);
    b.markUsed(10);
    EXPECT_EQ(b.usedSize(), 10u);
    EXPECT_EQ(b.freeSize(), 1014u);
    b.markFree(4);
    EXPECT_EQ(std::memcmp(b.usedArea(), "456789", 6), 0);
    b.markFree(6);
    // Releasing the last byte puts both areas back at the start, so the full 1024 bytes are free
    // again.
    EXPECT_EQ(b.usedArea(), start);
    EXPECT_EQ(b.freeArea(), start);
    EXPECT_EQ(b.freeSize(), 1024u);
}

TEST(IoBuffer, RequestFreeCompactsOnlyWhenNeeded)
{
    ioBuffer_t b;
    const unsigned char* start = b.usedArea();
    for (unsigned i = 0; i < 1000; ++i)
        b.freeArea()[i] = static_cast<unsigned char>(i);
    b.markUsed(1000);
    b.markFree(900);
    // Just the tail counts as free, 1024 - 1000 = 24, although 900 bytes in front have been read.
    EXPECT_EQ(b.freeSize(), 24u);

    EXPECT_TRUE(b.requestFree(24));
    EXPECT_EQ(b.usedArea(), start + 900);

    // 100 exceeds the tail of 24, so the 100 used bytes move to the start, leaving 1024 - 100 =
    // 924 free. Pointers taken from usedArea earlier no longer mark the data.
    EXPECT_TRUE(b.requestFree(100));
    EXPECT_EQ(b.usedArea(), start);
    EXPECT_EQ(b.freeSize(), 924u);
    EXPECT_EQ(b.usedArea()[0], static_cast<unsigned char>(900));
    EXPECT_EQ(b.usedArea()[99], static_cast<unsigned char>(999));

    // Compaction cannot yield 925, and the request fails instead of enlarging the buffer.
    EXPECT_FALSE(b.requestFree(925));
}

TEST(IoBuffer, ReserveNeverDropsUsedBytes)
{
    ioBuffer_t b(64);
    std::memset(b.freeArea(), 'x', 60);
    b.markUsed(60);
    b.markFree(10);
#ifdef NDEBUG
    // Shrinking to 10 stops at the 50 bytes still in use.
    b.reserve(10);
    EXPECT_EQ(b.freeSize(), 0u);
    EXPECT_EQ(b.usedSize(), 50u);
#endif
    b.reserve(200);
    EXPECT_EQ(b.usedSize(), 50u);
    EXPECT_EQ(b.freeSize(), 150u);
    EXPECT_EQ(b.usedArea()[49], 'x');
    b.clear();
    EXPECT_EQ(b.freeSize(), 200u);
}

TEST(IoBuffer, CopyTakesUsedBytesAndFreeCount)
{
    ioBuffer_t a(32);
    std::memcpy(a.freeArea(), "abcdef", 6);
    a.markUsed(6);
    a.markFree(2);
    ioBuffer_t b(a);
    EXPECT_EQ(b.usedSize(), 4u);
    // The copy reports the same tail, 32 - 6 = 26, without the 2 released bytes. Coalescing
    // regains them: 32 - 4 = 28.
    EXPECT_EQ(b.freeSize(), a.freeSize());
    EXPECT_EQ(std::memcmp(b.usedArea(), "cdef", 4), 0);
    b.coalesceFree();
    EXPECT_EQ(b.freeSize(), 28u);

    ioBuffer_t c(4);
    c = a;
    const ioBuffer_t& self = c;  // self-assignment, past clang's warning
    c = self;
    EXPECT_EQ(std::memcmp(c.usedArea(), "cdef", 4), 0);
}

#ifdef NDEBUG
TEST(IoBuffer, OverlongMarksAreClamped)
{
    ioBuffer_t b(8);
    b.markUsed(20);
    EXPECT_EQ(b.usedSize(), 8u);
    b.markFree(20);
    EXPECT_EQ(b.usedSize(), 0u);
    EXPECT_EQ(b.freeSize(), 8u);
}
#else
TEST(IoBufferDeathTest, OverlongMarksAssert)
{
    ioBuffer_t b(8);
    // The death test runs the statement in a child process, so the buffer is still empty for the
    // next check.
    EXPECT_DEATH(b.markUsed(20), "m_d->m_freeSize >= size_");
    EXPECT_DEATH(b.markFree(1), "m_d->m_usedSize >= size_");
}
#endif
