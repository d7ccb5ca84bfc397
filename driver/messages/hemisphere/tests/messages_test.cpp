// Every Hemisphere message class against its golden bytes, both ways, and
// how decoding fails on short or corrupt input.

#include "golden_rows.h"
#include "wire_bytes.h"

#include "hemisphere_uimsg/messages.h"

#include <vorn/errors.h>
#include <vorn/msg_codec.h>

#include <gtest/gtest.h>

#include <typeinfo>

namespace hemi = vorn::hemisphere;
using hemi_test::bytes_t;
using hemi_test::contentsOf;
using hemi_test::goldenRows;
using hemi_test::wholeMsg;
using hemi_test::wire_t;

namespace {

std::unique_ptr<vorn::msg_t> decodeWhole(const bytes_t& whole, bool* at_end = nullptr)
{
    vorn::msg_decoder_t dec(whole.data(), whole.size());
    auto m = hemi::makeMsg(dec.type(), dec);
    if (at_end)
        *at_end = dec.at_end();
    return m;
}

TEST(HemisphereMessages, EncodeGolden)
{
    for (const auto& row : goldenRows()) {
        SCOPED_TRACE(row.name);
        const auto m = row.make();
        EXPECT_EQ(m->category(), 4u);
        EXPECT_EQ(m->type(), row.id);
        EXPECT_EQ(m->reserved(), 255u);
        EXPECT_EQ(contentsOf(*m), row.contents);
        vorn::msg_encoder_t enc;
        enc << *m;
        EXPECT_EQ(enc.buffer(), wholeMsg(row.id, row.contents));
    }
}

TEST(HemisphereMessages, DecodeGolden)
{
    for (const auto& row : goldenRows()) {
        SCOPED_TRACE(row.name);
        const auto expected = row.make();
        bool at_end = false;
        const auto m = decodeWhole(wholeMsg(row.id, row.contents), &at_end);
        ASSERT_NE(m, nullptr);
        const auto& got = *m;
        const auto& want = *expected;
        EXPECT_EQ(typeid(got), typeid(want));
        EXPECT_EQ(m->type(), row.id);
        EXPECT_EQ(m->reserved(), 255u);
        EXPECT_TRUE(at_end) << "bytes left after the contents";
        EXPECT_EQ(contentsOf(*m), row.contents);
    }
}

// Every cut of the contents fails with the decoder's error, nothing built.
TEST(HemisphereMessages, TruncatedContentsFail)
{
    for (const auto& row : goldenRows()) {
        SCOPED_TRACE(row.name);
        for (std::size_t cut = 0; cut < row.contents.size(); ++cut) {
            const bytes_t part(row.contents.begin(), row.contents.begin() + static_cast<long>(cut));
            EXPECT_THROW(decodeWhole(wholeMsg(row.id, part)), vorn::decode_error) << "cut at " << cut;
        }
    }
}

TEST(HemisphereMessages, IdentifiersWithoutMessage)
{
    for (std::uint32_t id : {0u, 91u, 92u, 97u, 98u, 104u, 200u, 255u, 0x10000u}) {
        const bytes_t contents = wire_t().u8(1).u8(2);
        vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, id, 255}, contents.data(), contents.size());
        EXPECT_EQ(hemi::makeMsg(id, dec), nullptr) << id;
        EXPECT_EQ(dec.remaining(), 2u) << id;
    }
}

// The one-value bases carry the identifier they were built with.
TEST(HemisphereMessages, FamilyBasesKeepTheirIdentifier)
{
    struct row_t {
        std::unique_ptr<vorn::msg_t> msg;
        std::uint32_t id;
    };
    row_t rows[] = {
        {std::make_unique<hemi::flagMsg_t>(hemi::MSG_GPS_ONLY_MODE), 68},
        {std::make_unique<hemi::angleBiasMsg_t>(hemi::MSG_PITCH_ROLL_BIAS), 51},
        {std::make_unique<hemi::smoothingMsg_t>(hemi::MSG_RATE_OF_TURN_SMOOTHING), 53},
        {std::make_unique<hemi::antennaSepMsg_t>(hemi::MSG_MANUAL_ANTENNA_SEP), 39},
        {std::make_unique<hemi::manualAntennaSepMsg_t>(), 39},
        {std::make_unique<hemi::signalGalileoMsg_t>(), 100},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.msg->type(), r.id);
        EXPECT_EQ(r.msg->category(), 4u);
        EXPECT_EQ(r.msg->reserved(), 255u);
    }
    // A receiving end that knows only the base reads a member's bytes.
    hemi::headingBiasMsg_t sent;
    sent.value = -0.25;
    const bytes_t contents = contentsOf(sent);
    vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, hemi::MSG_HEADING_BIAS, 255}, contents.data(), contents.size());
    hemi::angleBiasMsg_t got(dec.type(), dec);
    EXPECT_EQ(got.type(), 50u);
    EXPECT_EQ(got.value, -0.25);
}

// A list longer than a one-byte count can say goes out cut to 255 elements,
// as the application's end sends it (never as the size's low 8 bits: 256
// elements would arrive as none).
TEST(HemisphereMessages, ListCutTo255Elements)
{
    struct row_t {
        std::size_t size;
        unsigned count;
    };
    for (const row_t r : {row_t{255, 255}, row_t{256, 255}, row_t{300, 255}}) {
        hemi::sbasPrnsMsg_t m;
        for (std::size_t i = 0; i < r.size; ++i)
            m.prns.push_back(static_cast<std::uint32_t>(1000 + i));
        m.automatic = false;
        wire_t w;
        w.u8(r.count);
        for (unsigned i = 0; i < r.count; ++i)
            w.u32(1000 + i);
        w.flag(false);
        EXPECT_EQ(contentsOf(m), w.bytes()) << r.size;
    }
}

// A count larger than what is left fails at the count, before any element
// is built.
TEST(HemisphereMessages, CorruptCountsFail)
{
    struct row_t {
        const char* name;
        std::uint32_t id;
        bytes_t contents;
    };
    const row_t rows[] = {
        {"SBAS PRNs", hemi::MSG_SBAS_PRNS, wire_t().u8(200).u32(1).flag(true)},
        {"diff types available", hemi::MSG_DIFF_TYPES_AVAILABLE, wire_t().u8(3).u8(1).u8(2)},
        {"diff types enabled", hemi::MSG_DIFF_TYPES_ENABLED, wire_t().u8(2).u8(1).flag(true).u8(2)},
        {"output ascii", hemi::MSG_OUTPUT_ASCII, wire_t().u8(0).u8(255).str("GGA").f64(1)},
        {"output binary", hemi::MSG_OUTPUT_BINARY, wire_t().u8(0).u8(2).u16(1).f64(1)},
        {"RTK statistics", hemi::MSG_RTK_STATS, wire_t().u16(0).u8(1).u8(0).u8(0)},
        {"RTK transmit ports", hemi::MSG_RTK_TRANSMIT_STATUS, wire_t().u8(2).u8(5).u8(0)},
        {"string longer than the message", hemi::MSG_MODEL_NAME, wire_t().u32(0xFFFFFF).u8('V')},
    };
    for (const auto& r : rows)
        EXPECT_THROW(decodeWhole(wholeMsg(r.id, r.contents)), vorn::decode_error) << r.name;
}

// Reading a list replaces what the message held.
TEST(HemisphereMessages, DecodingReplacesLists)
{
    hemi::outputAsciiMsg_t m;
    m.blocks = {{"ZDA", 1.0}, {"GST", 1.0}, {"VTG", 1.0}};
    const bytes_t contents = wire_t().u8(1).u8(1).str("GGA").f64(5.0);
    vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, hemi::MSG_OUTPUT_ASCII, 255}, contents.data(), contents.size());
    m.decodeContents(dec);
    ASSERT_EQ(m.blocks.size(), 1u);
    EXPECT_EQ(m.blocks[0].name, "GGA");
    EXPECT_EQ(m.blocks[0].rate, 5.0);
    EXPECT_EQ(m.port, hemi::PORT_B);
}

// The decoding constructor lets the decoder's error through.
TEST(HemisphereMessages, DecodingConstructorThrows)
{
    const bytes_t contents = wire_t().u8(1).u8(0);
    vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, hemi::MSG_SERIAL_PORT_CONFIG, 255}, contents.data(),
                            contents.size());
    EXPECT_THROW(hemi::serialPortConfigMsg_t m(dec), vorn::decode_error);
}

} // namespace
