/*
 * Pins down the byte format the encoder writes and checks that the decoder reads it back. Numbers
 * are written most significant byte first by encode and reversed by encodeLE, and strings follow a
 * two-byte length. Calls without an offset append, while calls with one write at that place.
 * Further tests cover growth, the invalid state and reads that run past the end.
 */
#include "zqcommon/decoder.h"
#include "zqcommon/encoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using zqcommon::decoder_t;
using zqcommon::encoder_t;

namespace {
// A null data pointer, as an invalid encoder returns, is shown as an empty vector so that tests
// can compare bytes directly.
std::vector<unsigned char> bytesOf(const encoder_t& e)
{
    return e.data() ? std::vector<unsigned char>(e.data(), e.data() + e.size()) : std::vector<unsigned char>();
}
using bytes = std::vector<unsigned char>;
}

TEST(Encoder, ByteOrderOfEachWidth)
{
    encoder_t be, le;
    EXPECT_EQ(be.encode(0x01020304u), 4u);
    EXPECT_EQ(le.encodeLE(0x01020304u), 4u);
    EXPECT_EQ(bytesOf(be), (bytes{1, 2, 3, 4}));
    EXPECT_EQ(bytesOf(le), (bytes{4, 3, 2, 1}));

    encoder_t d, dle;
    EXPECT_EQ(d.encode(1.0), 8u);
    dle.encodeLE(1.0);
    // 1.0 is 0x3FF0000000000000 in IEEE 754, so the two leading bytes reveal the order.
    EXPECT_EQ(bytesOf(d), (bytes{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bytesOf(dle), (bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));

    encoder_t mixed;
    // The casts choose the overload and so the width: 1, 2, 8 and 4 bytes, packed without padding.
    // The short -2 is 0xFFFE.
    EXPECT_EQ(mixed.encode(static_cast<unsigned char>(0xAB)), 1u);
    EXPECT_EQ(mixed.encode(static_cast<short>(-2)), 2u);
    EXPECT_EQ(mixed.encode(static_cast<std::int64_t>(0x0102030405060708)), 8u);
    EXPECT_EQ(mixed.encode(1.0f), 4u);
    EXPECT_EQ(bytesOf(mixed), (bytes{0xAB, 0xFF, 0xFE, 1, 2, 3, 4, 5, 6, 7, 8, 0x3F, 0x80, 0, 0}));
}

TEST(Encoder, OffsetsGrowExactlyAndOverwrite)
{
    encoder_t e;
    // Two bytes at offset 5 end at 7, and both capacity and size become exactly that. The return
    // value is the width written, not the new end.
    EXPECT_EQ(e.encode(5u, static_cast<short>(0x0102)), 2u);
    EXPECT_EQ(e.capacity(), 7u);
    EXPECT_EQ(e.size(), 7u);
    EXPECT_EQ(e.data()[5], 1);
    EXPECT_EQ(e.data()[6], 2);

    e.encode(0u, 0x0A0B0C0Du);
    EXPECT_EQ(e.size(), 7u);
    e.encode(3u, static_cast<unsigned char>(0xEE)); // below the size: overwrite only
    EXPECT_EQ(e.size(), 7u);
    EXPECT_EQ(bytes(e.data(), e.data() + 4), (bytes{0x0A, 0x0B, 0x0C, 0xEE}));
    EXPECT_EQ(e.data()[5], 1);

    // Asking for less than the present capacity succeeds and does not shrink it.
    EXPECT_TRUE(e.reserve(3));
    EXPECT_EQ(e.capacity(), 7u);
    encoder_t sized(16);
    EXPECT_EQ(sized.capacity(), 16u);
    EXPECT_EQ(sized.size(), 0u);
}

TEST(Encoder, Strings)
{
    encoder_t e;
    EXPECT_EQ(e.encode(std::string()), 2u);
    EXPECT_EQ(bytesOf(e), (bytes{0, 0}));
    EXPECT_EQ(e.encode(std::string("ab")), 4u);
    // Little-endian order affects the length field (1, 0), not the characters.
    EXPECT_EQ(e.encodeLE(std::string("c")), 3u);
    EXPECT_EQ(bytesOf(e), (bytes{0, 0, 0, 2, 'a', 'b', 1, 0, 'c'}));

    decoder_t d(e.data(), e.size());
    // The size covers the length field too: 2 + 2 = 4, so the next string starts at offset 6.
    EXPECT_EQ(d.size<std::string>(2), 4u);
    EXPECT_EQ(d.decode<std::string>(2), "ab");
    EXPECT_EQ(d.sizeLE<std::string>(6), 3u);
    std::string out;
    EXPECT_EQ(d.decodeLE(6, out), 3u);
    EXPECT_EQ(out, "c");
}

TEST(Encoder, OverlongStringMakesInvalid)
{
    encoder_t e;
    // 70000 does not fit the 16-bit length field. The call still returns 2 + 70000, so failure has
    // to be looked up with isValid.
    const std::string big(70000, 'x');
    EXPECT_EQ(e.encode(big), 70002u);
    EXPECT_FALSE(e.isValid());
    EXPECT_EQ(e.data(), nullptr);
    EXPECT_EQ(e.size(), 0u);

    encoder_t fits;
    // 65535 is the longest string the field can express, stored as 0xFF 0xFF.
    EXPECT_EQ(fits.encode(std::string(65535, 'y')), 65537u);
    EXPECT_TRUE(fits.isValid());
    EXPECT_EQ(fits.data()[0], 0xFF);
    EXPECT_EQ(fits.data()[1], 0xFF);
}

TEST(Encoder, WriteEndPastFourGigabytesMakesInvalidAndWritesNothing)
{
    encoder_t e;
    e.encode(0u, 7u);
    // The offset 4294967294 plus 4 bytes wraps to 2 in 32 bits, which would look like a write
    // inside the 4-byte buffer.
    const unsigned nearTop = std::numeric_limits<unsigned>::max() - 1;
    EXPECT_EQ(e.encode(nearTop, 1u), 4u); // end wraps in 32 bits
    EXPECT_FALSE(e.isValid());
    EXPECT_EQ(e.capacity(), 4u);
    EXPECT_EQ(e.encode(9u), 4u); // still returns the width
    EXPECT_EQ(e.size(), 0u);

    e.clear();
    EXPECT_TRUE(e.isValid());
    EXPECT_EQ(e.size(), 0u);
    EXPECT_EQ(e.capacity(), 4u);
    // clear keeps the allocation but zeroes it: the earlier value 7 is gone from the last byte.
    // Size is 0 here, yet the 4 bytes of capacity can be read.
    EXPECT_EQ(bytes(e.data(), e.data() + 4), (bytes{0, 0, 0, 0}));
    e.encode(std::string("a"));
    EXPECT_EQ(bytesOf(e), (bytes{0, 1, 'a'}));
}

TEST(Encoder, CopyDuplicatesBytes)
{
    encoder_t a;
    a.encode(0x01020304u);
    encoder_t b(a);
    // Changing the source after the copy shows that the two do not share storage.
    a.encode(0u, 0u);
    EXPECT_EQ(bytesOf(b), (bytes{1, 2, 3, 4}));
    b = a;
    EXPECT_EQ(bytesOf(b), (bytes{0, 0, 0, 0}));
}

TEST(Decoder, ReadsBackEveryTypeInBothOrders)
{
    encoder_t e;
    e.encode(static_cast<signed char>(-5));
    e.encodeLE(static_cast<unsigned short>(0xBEEF));
    e.encode(-123456789);
    e.encodeLE(std::numeric_limits<std::uint64_t>::max() - 1);
    e.encode(-2.5f);
    e.encodeLE(3.141592653589793);
    e.encode(std::string("hello"));

    decoder_t d(e.data(), e.size());
    // Each decode returns the bytes it used, so adding them up walks through the buffer. Ending
    // exactly at the encoder's size proves that both sides agree on every width.
    unsigned off = 0;
    signed char sc = 0;
    unsigned short us = 0;
    int i = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double dbl = 0;
    std::string s;
    off += d.decode(off, sc);
    off += d.decodeLE(off, us);
    off += d.decode(off, i);
    off += d.decodeLE(off, u64);
    off += d.decode(off, f);
    off += d.decodeLE(off, dbl);
    off += d.decode(off, s);
    EXPECT_EQ(off, e.size());
    EXPECT_EQ(sc, -5);
    EXPECT_EQ(us, 0xBEEF);
    EXPECT_EQ(i, -123456789);
    EXPECT_EQ(u64, std::numeric_limits<std::uint64_t>::max() - 1);
    EXPECT_EQ(f, -2.5f);
    EXPECT_EQ(dbl, 3.141592653589793);
    EXPECT_EQ(s, "hello");
}

TEST(Decoder, ReadsThatDoNotFitReadNothing)
{
    const unsigned char data[] = {0x00, 0x05, 'a', 'b', 0x12, 0x34};
    decoder_t d(data, sizeof data);
    unsigned value = 0xDEADBEEF;
    // Offset 3 plus 4 bytes ends at 7, past the 6 available, so 0 is returned and the output keeps
    // its value.
    EXPECT_EQ(d.decode(3, value), 0u);
    EXPECT_EQ(value, 0xDEADBEEFu);
    EXPECT_EQ(d.decode(std::numeric_limits<unsigned>::max() - 1, value), 0u); // offset + 4 wraps
    EXPECT_EQ(value, 0xDEADBEEFu);
    unsigned short tail = 0;
    // Offset 4 plus 2 ends exactly at the last byte and is allowed.
    EXPECT_EQ(d.decode(4, tail), 2u);
    EXPECT_EQ(tail, 0x1234);

    // A length field of 5 with only 4 bytes after it.
    std::string s = "kept";
    EXPECT_EQ(d.decode(0, s), 0u);
    EXPECT_EQ(s, "kept");
    EXPECT_EQ(d.size<std::string>(0), 0u);
    // The form that returns the value cannot report a count, so failure appears as an empty
    // string.
    EXPECT_EQ(d.decode<std::string>(0), "");

    decoder_t empty;
    EXPECT_EQ(empty.decode(0, value), 0u);
    // A null pointer is treated as no data, whatever size is claimed.
    decoder_t nullView(nullptr, 100);
    EXPECT_EQ(nullView.decode(0, value), 0u);
}
