#include "vorn-decode/tss1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace vorn;

namespace {
const std::string sample = ":09FFF0 -0123U 0450 -0005\r\n";

tss1Msg_t read(const std::string& text)
{
    return tss1Msg_t(text.data(), static_cast<unsigned>(text.size()));
}

tss1MsgBuilder_t sampleBuilder()
{
    tss1MsgBuilder_t b;
    b.setHorizontalAcceleration(9 * 0.0383);
    b.setVerticalAcceleration(-0.01);
    b.setHeave(-1.23);
    b.setStatus(tss1Msg_t::statusUnaided);
    b.setRoll(4.5 * M_PI / 180);
    b.setPitch(-0.05 * M_PI / 180);
    return b;
}
} // namespace

TEST(Tss1, ReadsTheWorkedRecord)
{
    ASSERT_EQ(sample.size(), 27u);
    const tss1Msg_t m = read(sample);
    double v = 0;
    ASSERT_TRUE(m.getHorizontalAcceleration(v));
    EXPECT_NEAR(v, 0.3447, 1e-12);
    ASSERT_TRUE(m.getVerticalAcceleration(v));
    EXPECT_NEAR(v, -0.01, 1e-12);
    ASSERT_TRUE(m.getHeave(v));
    EXPECT_NEAR(v, -1.23, 1e-12);
    ASSERT_TRUE(m.getRoll(v));
    EXPECT_NEAR(v, 4.5 * M_PI / 180, 1e-12);
    ASSERT_TRUE(m.getPitch(v));
    EXPECT_NEAR(v, -0.05 * M_PI / 180, 1e-12);
    tss1Msg_t::status_t s;
    ASSERT_TRUE(m.getStatus(s));
    EXPECT_EQ(s, tss1Msg_t::statusUnaided);
}

TEST(Tss1, FieldsFailIndependently)
{
    double v = 0;
    tss1Msg_t::status_t s;
    const tss1Msg_t plus = read(":09FFF0 +0123U 0450 -0005\r\n");
    EXPECT_FALSE(plus.getHeave(v));
    EXPECT_TRUE(plus.getRoll(v));
    const tss1Msg_t badStatus = read(":09FFF0 -0123X 0450 -0005\r\n");
    EXPECT_FALSE(badStatus.getStatus(s));
    EXPECT_TRUE(badStatus.getHeave(v));
    EXPECT_FALSE(read(sample.substr(0, 24)).getHorizontalAcceleration(v));
    EXPECT_TRUE(read(sample.substr(0, 25)).getPitch(v));
    EXPECT_FALSE(read("x" + sample.substr(1)).getRoll(v));

    const tss1Msg_t min = read(":008000  0000f 0000  0000\r\n");
    ASSERT_TRUE(min.getVerticalAcceleration(v));
    EXPECT_NEAR(v, -20.48, 1e-12);
    ASSERT_TRUE(min.getStatus(s));
    EXPECT_EQ(s, tss1Msg_t::statusFullAidedSettling);
    ASSERT_TRUE(read(":007FFF  0000U 0000  0000\r\n").getVerticalAcceleration(v));
    EXPECT_NEAR(v, 32767 * 0.000625, 1e-12);
}

TEST(Tss1, BuilderWritesTheRecordBack)
{
    EXPECT_EQ(sampleBuilder().build(), sample);

    tss1MsgBuilder_t b;
    b.setHorizontalAcceleration(0);
    b.setVerticalAcceleration(-0.0006);
    b.setHeave(-0.004);
    b.setRoll(0);
    b.setPitch(0);
    EXPECT_EQ(b.build(), "");
    b.setStatus(static_cast<tss1Msg_t::status_t>(8));
    EXPECT_EQ(b.build(), "");
    b.setStatus(tss1Msg_t::statusGpsAided);
    EXPECT_EQ(b.build(), ":000000 -0000G 0000  0000\r\n");
}

TEST(Tss1, BuilderRefusesValuesThatDoNotFit)
{
    struct row_t {
        const char* what;
        void (tss1MsgBuilder_t::*set)(double);
        double value;
        bool fits;
    };
    const double rollCount = M_PI / 180 / 100;
    const row_t rows[] = {
        {"hAccel 255", &tss1MsgBuilder_t::setHorizontalAcceleration, 255.5 * 0.0383, true},
        {"hAccel 256", &tss1MsgBuilder_t::setHorizontalAcceleration, 256.5 * 0.0383, false},
        {"hAccel negative", &tss1MsgBuilder_t::setHorizontalAcceleration, -1.0, false},
        {"vAccel max", &tss1MsgBuilder_t::setVerticalAcceleration, 32767 * 0.000625, true},
        {"vAccel min", &tss1MsgBuilder_t::setVerticalAcceleration, -32768 * 0.000625, true},
        {"vAccel over", &tss1MsgBuilder_t::setVerticalAcceleration, 32768.5 * 0.000625, false},
        {"heave 99.99", &tss1MsgBuilder_t::setHeave, -99.99, true},
        {"heave 100", &tss1MsgBuilder_t::setHeave, 100.0, false},
        {"roll 99.99 deg", &tss1MsgBuilder_t::setRoll, 9999 * rollCount, true},
        {"roll 100 deg", &tss1MsgBuilder_t::setRoll, 10000 * rollCount, false},
        {"pitch NaN", &tss1MsgBuilder_t::setPitch, NAN, false},
        {"heave infinite", &tss1MsgBuilder_t::setHeave, INFINITY, false},
    };
    for (const row_t& row : rows) {
        tss1MsgBuilder_t b = sampleBuilder();
        (b.*row.set)(row.value);
        const std::string record = b.build();
        if (row.fits)
            EXPECT_EQ(record.size(), 27u) << row.what;
        else
            EXPECT_EQ(record, "") << row.what;
    }
}
