// Views of the "$BIN" blocks 1, 94 and 209.

#include "hemisphere/bin_msgs.h"
#include "hemisphere_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace hemisphere;
using namespace hemisphere_test;

namespace {

using hemisphere_test::pi;

void putDouble(bytes& b, std::size_t at, double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i)
        b[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void putFloat(bytes& b, std::size_t at, float v)
{
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void putLe(bytes& b, std::size_t at, std::uint64_t v, int size)
{
    for (int i = 0; i < size; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The complete scanned message of a block (the block bytes must outlive it).
deviceBinaryMsg_t decoded(const bytes& block)
{
    deviceBinaryMsg_t msg;
    msg.decode(block.data(), static_cast<unsigned>(block.size()));
    return msg;
}

} // namespace

TEST(BinViews, ValidOnlyForTheirIdentifierAndSize)
{
    struct row_t {
        std::uint16_t id;
        std::size_t bodySize;
        bool bin1, bin94, bin209;
    } rows[] = {
        {1, 51, false, false, false},
        {1, 52, true, false, false},
        {94, 95, false, false, false},
        {94, 96, false, true, false},
        {209, 331, false, false, false},
        {209, 332, false, false, true},
        {2, 400, false, false, false},
    };
    for (const row_t& row : rows) {
        const bytes block = binBlock(row.id, bytes(row.bodySize, 0));
        const deviceBinaryMsg_t msg = decoded(block);
        ASSERT_EQ(msg.state(), deviceMsgComplete);
        EXPECT_EQ(bin1Msg_t(msg).isValid(), row.bin1) << row.id << "/" << row.bodySize;
        EXPECT_EQ(bin94Msg_t(msg).isValid(), row.bin94) << row.id << "/" << row.bodySize;
        EXPECT_EQ(bin209Msg_t(msg).isValid(), row.bin209) << row.id << "/" << row.bodySize;
    }
}

TEST(BinViews, DefaultOrIncompleteViewIsNotValidAndReadsZero)
{
    EXPECT_FALSE(bin1Msg_t().isValid());
    EXPECT_FALSE(bin94Msg_t().isValid());
    EXPECT_FALSE(bin209Msg_t().isValid());
    EXPECT_EQ(bin1Msg_t().gpsWeek(), 0);
    EXPECT_EQ(bin209Msg_t().getSsvSnrData(39).prnId(), 0u);

    // The start of a block 209: its fields lie beyond the buffer.
    const bytes block = binBlock(209, bytes(332, 0xFF));
    const bytes head(block.begin(), block.begin() + 20);
    const bin209Msg_t view(decoded(head));
    EXPECT_FALSE(view.isValid());
    EXPECT_EQ(view.GPSWeek(), 0);
    EXPECT_EQ(view.getSsvSnrData(0).prnId(), 0u);
}

TEST(BinViews, Block1Fields)
{
    bytes body(52, 0);
    body[0] = 7;
    body[1] = 11;
    putLe(body, 2, 2250, 2);
    putDouble(body, 4, 345600.5);
    putDouble(body, 12, 45.0);
    putDouble(body, 20, -90.0);
    putFloat(body, 28, 120.25f);
    putFloat(body, 32, 1.5f);
    putFloat(body, 36, -2.5f);
    putFloat(body, 40, 0.25f);
    putFloat(body, 44, 0.75f);
    putLe(body, 48, 0x0085, 2);
    putLe(body, 50, 300, 2);
    const bytes block = binBlock(1, body);
    const bin1Msg_t v(decoded(block));
    ASSERT_TRUE(v.isValid());
    EXPECT_EQ(v.diffAge(), 7);
    EXPECT_EQ(v.numSatsUsed(), 11);
    EXPECT_EQ(v.gpsWeek(), 2250);
    EXPECT_DOUBLE_EQ(v.gpsWeekSeconds(), 345600.5);
    EXPECT_DOUBLE_EQ(v.latitude(), pi / 4);
    EXPECT_DOUBLE_EQ(v.longitude(), -pi / 2);
    EXPECT_FLOAT_EQ(v.ellipsoidalHeight(), 120.25f);
    EXPECT_FLOAT_EQ(v.velocityNorth(), 1.5f);
    EXPECT_FLOAT_EQ(v.velocityEast(), -2.5f);
    EXPECT_FLOAT_EQ(v.velocityUp(), 0.25f);
    EXPECT_FLOAT_EQ(v.stdDevResiduals(), 0.75f);
    EXPECT_EQ(v.navMode(), 5u);
    EXPECT_TRUE(v.manualPosition());
    EXPECT_EQ(v.extendedDiffAge(), 300);
}

TEST(BinViews, Block94Fields)
{
    bytes body(96, 0);
    for (int i = 0; i < 10; ++i)
        putDouble(body, 8 * i, 0.5 * (i + 1));
    putLe(body, 80, static_cast<std::uint32_t>(-7), 4);
    putLe(body, 84, 2100, 2);
    putLe(body, 86, 0x0123, 2);
    putLe(body, 88, 7, 2);
    putLe(body, 90, 18, 2);
    putLe(body, 92, 19, 2);
    const bytes block = binBlock(94, body);
    const bin94Msg_t v(decoded(block));
    ASSERT_TRUE(v.isValid());
    const double values[] = {v.a0(), v.a1(), v.a2(), v.a3(), v.b0(), v.b1(), v.b2(), v.b3(), v.utcA0(), v.utcA1()};
    for (int i = 0; i < 10; ++i)
        EXPECT_DOUBLE_EQ(values[i], 0.5 * (i + 1)) << i;
    EXPECT_EQ(v.tot(), -7);
    EXPECT_EQ(v.wnt(), 2100);
    EXPECT_EQ(v.wnlsf(), 0x0123);
    EXPECT_EQ(v.dn(), 7);
    EXPECT_EQ(v.dtls(), 18);
    EXPECT_EQ(v.dtlsf(), 19);
}

TEST(BinViews, Block209Entries)
{
    bytes body(332, 0);
    putDouble(body, 0, 1234.5);
    putLe(body, 8, 2250, 2);
    body[10] = 0xF3;
    body[11] = 0x26;
    const std::uint64_t entry = 17u | (2u << 6) | (1u << 14) | (1u << 15) | (90ull << 16) | (180ull << 24) |
                                (1250ull << 32) | (0ull << 43) | (1023ull << 54);
    putLe(body, 12 + 8 * 39, entry, 8);
    const bytes block = binBlock(209, body);
    const bin209Msg_t v(decoded(block));
    ASSERT_TRUE(v.isValid());
    EXPECT_DOUBLE_EQ(v.GPSTimeOfWeek(), 1234.5);
    EXPECT_EQ(v.GPSWeek(), 2250);
    EXPECT_EQ(v.UTCTimeDiff(), 3u);
    EXPECT_EQ(v.page(), 6u);
    EXPECT_EQ(v.antenna(), 2u);
    EXPECT_EQ(v.getSsvSnrData(0).prnId(), 0u);
    const bin209SsvSnrData_t e = v.getSsvSnrData(39);
    EXPECT_EQ(e.prnId(), 17u);
    EXPECT_EQ(e.constellation(), 2u);
    EXPECT_TRUE(e.isHealthy());
    EXPECT_TRUE(e.isInUse());
    EXPECT_DOUBLE_EQ(e.elevation(), pi / 2);
    EXPECT_DOUBLE_EQ(e.azimuth(), 2 * pi);
    EXPECT_NEAR(e.snr1(), 10 * std::log10(1024.0) + 30, 1e-9);
    EXPECT_EQ(e.snr2(), 0.0);   // raw 0: no signal, not minus infinity
    EXPECT_NEAR(e.snr3(), 10 * std::log10(1023 * 0.8192) + 30, 1e-9);
}

TEST(BinViews, Block209EntriesAtOnceAsOneByOne)
{
    bytes body(332, 0);
    for (unsigned i = 0; i < 332; ++i)
        body[i] = static_cast<std::uint8_t>(i * 37 + 11);
    const bytes block = binBlock(209, body);
    const bytes head(block.begin(), block.begin() + 60);  // cut inside the entries
    const bytes longer = binBlock(209, bytes(400, 0x5A));
    const struct { const char* name; bin209Msg_t view; } rows[] = {
        {"whole block", bin209Msg_t(decoded(block))},
        {"block cut inside its entries", bin209Msg_t(decoded(head))},
        {"longer body", bin209Msg_t(decoded(longer))},
        {"default view", bin209Msg_t()},
    };
    for (const auto& row : rows) {
        bin209SsvSnrData_t all[bin209Msg_t::entryCount];
        row.view.getSsvSnrData(all);
        for (unsigned i = 0; i < bin209Msg_t::entryCount; ++i) {
            const bin209SsvSnrData_t one = row.view.getSsvSnrData(i);
            EXPECT_EQ(all[i].prnId(), one.prnId()) << row.name << " " << i;
            EXPECT_EQ(all[i].constellation(), one.constellation()) << row.name << " " << i;
            EXPECT_EQ(all[i].azimuth(), one.azimuth()) << row.name << " " << i;
            EXPECT_EQ(all[i].snr1(), one.snr1()) << row.name << " " << i;
            EXPECT_EQ(all[i].snr3(), one.snr3()) << row.name << " " << i;
        }
    }
}

TEST(BinViews, SignalStrengthOfEveryRawValue)
{
    // the strengths are the receiver's formula to the last bit, 0 for raw 0
    for (unsigned raw = 0; raw < 2048; ++raw) {
        const bin209SsvSnrData_t e((std::uint64_t(raw) << 32) | (std::uint64_t(raw) << 43) |
                                   (std::uint64_t(raw & 1023u) << 54));
        const double want = raw == 0 ? 0.0 : 10.0 * std::log10(raw * 0.8192) + 30.0;
        const unsigned raw3 = raw & 1023u;
        const double want3 = raw3 == 0 ? 0.0 : 10.0 * std::log10(raw3 * 0.8192) + 30.0;
        EXPECT_EQ(e.snr1(), want) << raw;
        EXPECT_EQ(e.snr2(), want) << raw;
        EXPECT_EQ(e.snr3(), want3) << raw;
    }
}

TEST(BinViews, ConstellationNames)
{
    const struct { unsigned n; const char* text; } rows[] = {
        {0, "GPS"}, {1, "GLONASS"}, {2, "GALILEO"}, {3, "BEIDOU"}, {4, "QZSS"}, {5, "UNKNOWN"}, {7, "SBAS"}, {99, "UNKNOWN"},
    };
    for (const auto& row : rows)
        EXPECT_STREQ(bin209SsvSnrData_t::constellationToString(row.n), row.text);
}
