#include "vorn-wire/frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace vorn_wire;

TEST(WireCodec, PrimitivesRoundTripLittleEndian)
{
    std::vector<std::uint8_t> buf;
    writer_t w(buf);
    w.put_u8(0xab);
    w.put_bool(true);
    w.put_u16(0x1234);
    w.put_u32(0xdeadbeef);
    w.put_u64(0x0102030405060708ull);
    w.put_i16(-2);
    w.put_i32(std::numeric_limits<std::int32_t>::min());
    w.put_i64(-1);
    w.put_float(1.5f);
    w.put_double(-0.1);
    w.put_string("a=b\nc");
    w.put_string("");

    EXPECT_EQ(buf[2], 0x34);
    EXPECT_EQ(buf[3], 0x12);

    reader_t r(buf.data(), buf.size());
    EXPECT_EQ(r.get_u8(), 0xab);
    EXPECT_TRUE(r.get_bool());
    EXPECT_EQ(r.get_u16(), 0x1234);
    EXPECT_EQ(r.get_u32(), 0xdeadbeefu);
    EXPECT_EQ(r.get_u64(), 0x0102030405060708ull);
    EXPECT_EQ(r.get_i16(), -2);
    EXPECT_EQ(r.get_i32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(r.get_i64(), -1);
    EXPECT_EQ(r.get_float(), 1.5f);
    EXPECT_EQ(r.get_double(), -0.1);
    EXPECT_EQ(r.get_string(), "a=b\nc");
    EXPECT_EQ(r.get_string(), "");
    EXPECT_TRUE(r.at_end());
}

TEST(WireCodec, ShortReadsThrowAndNeverReadPast)
{
    std::vector<std::uint8_t> buf{1, 2, 3};
    reader_t r(buf.data(), buf.size());
    EXPECT_THROW(r.get_u32(), wire_error);
    reader_t s(buf.data(), buf.size());
    EXPECT_EQ(s.get_u16(), 0x0201);
    EXPECT_THROW(s.get_u16(), wire_error);

    std::vector<std::uint8_t> str;
    writer_t w(str);
    w.put_u32(100);  // claims 100 bytes
    w.put_bytes("abc", 3);
    reader_t t(str.data(), str.size());
    EXPECT_THROW(t.get_string(), wire_error);

    reader_t c(str.data(), str.size());
    EXPECT_THROW(c.get_count(4), wire_error);
}

TEST(WireFrame, SplitsStreamFedByteByByte)
{
    std::vector<std::uint8_t> stream;
    std::vector<std::uint8_t> body{9, 8, 7};
    encode_frame(stream, 7, msg_key_t{4, 24, 255}, body.data(), body.size());
    encode_frame(stream, route_server, msg_key_t{2, ev_hello, 255}, nullptr, 0);

    frame_reader_t fr;
    std::vector<frame_t> got;
    for (auto b : stream) {
        fr.feed(&b, 1);
        while (auto f = fr.next())
            got.push_back(*f);
    }
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].route, 7u);
    EXPECT_EQ(got[0].key, (msg_key_t{4, 24, 255}));
    EXPECT_EQ(got[0].contents, body);
    EXPECT_EQ(got[1].route, route_server);
    EXPECT_TRUE(got[1].contents.empty());
    EXPECT_TRUE(fr.error().empty());
}

TEST(WireFrame, BadLengthIsAnErrorNotAnAllocation)
{
    for (std::uint32_t len : {0u, 15u, 0xffffffffu, static_cast<std::uint32_t>(max_frame_body + 1)}) {
        std::vector<std::uint8_t> stream;
        writer_t(stream).put_u32(len);
        frame_reader_t fr;
        fr.feed(stream.data(), stream.size());
        EXPECT_FALSE(fr.next().has_value());
        EXPECT_FALSE(fr.error().empty()) << len;
    }
}

TEST(WireFrame, RandomInputNeverCrashes)
{
    std::mt19937 rng(1234);
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::uint8_t> junk(rng() % 200);
        for (auto& b : junk)
            b = static_cast<std::uint8_t>(rng());
        if (!junk.empty() && rng() % 2) {  // plausible small lengths
            junk[0] = static_cast<std::uint8_t>(16 + rng() % 40);
            if (junk.size() > 3)
                junk[1] = junk[2] = junk[3] = 0;
        }
        frame_reader_t fr;
        fr.feed(junk.data(), junk.size());
        while (auto f = fr.next()) {
            reader_t r(f->contents.data(), f->contents.size());
            try {
                while (!r.at_end())
                    (void)r.get_string(64);
            } catch (const wire_error&) {
            }
        }
    }
}
