// Words stored lowest byte first, read and written at any alignment.

#include "vorn/byte_order.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(ByteOrder, WordsAreReadAndWrittenLowestByteFirstAtAnyOffset)
{
    unsigned char bytes[16];
    for (unsigned i = 0; i < sizeof bytes; ++i)
        bytes[i] = static_cast<unsigned char>(0xF1 + i);
    for (unsigned off = 0; off < 8; ++off) {
        SCOPED_TRACE(off);
        const unsigned char* p = bytes + off;
        EXPECT_EQ(vorn::load_le<std::uint8_t>(p), p[0]);
        EXPECT_EQ(vorn::load_le<std::uint16_t>(p), p[0] | p[1] << 8);
        EXPECT_EQ(vorn::load_le<std::uint32_t>(p),
                  std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
        std::uint64_t w = 0;
        for (unsigned i = 0; i < 8; ++i)
            w |= std::uint64_t(p[i]) << (8 * i);
        EXPECT_EQ(vorn::load_le<std::uint64_t>(p), w);

        unsigned char out[16] = {};
        vorn::store_le(out + off, w);
        for (unsigned i = 0; i < 8; ++i)
            EXPECT_EQ(out[off + i], p[i]);
        EXPECT_EQ(out[off + 8], 0);
    }
}
