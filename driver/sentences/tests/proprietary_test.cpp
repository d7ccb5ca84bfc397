#include "vorn-decode/proprietary.h"
#include "sentence_helper.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorn;
using vorn_test::framed;

namespace {
using vorn_test::deg;

std::string ssb(const char* type, const char* orientation, const char* x, const char* y,
    const char* depth = "12.5", const char* addType = "N", const char* add1 = "", const char* add2 = "")
{
    return std::string("$PSIMSSB,101010.5,B07,A,,") + type + "," + orientation + ",F," + x + "," + y + "," + depth
        + ",0.5," + addType + "," + add1 + "," + add2;
}
} // namespace

TEST(PsimSsb, CoordinateKindsChooseTheFields)
{
    double v = 0;
    {
        const nmeaFormat_t f = framed(ssb("C", "N", "10", "20"));
        const psimSsbMsg_t msg(f);
        const psimSsbMsg_t::coords_t c(msg);
        EXPECT_EQ(c.coordType(), psimSsbMsg_t::coords_t::coordsCartesianNorth);
        ASSERT_TRUE(c.decodeNorthOffset(v));
        EXPECT_EQ(v, 10);
        ASSERT_TRUE(c.decodeEastOffset(v));
        EXPECT_EQ(v, 20);
    }
    {
        const nmeaFormat_t f = framed(ssb("C", "E", "10", "20"));
        const psimSsbMsg_t msg(f);
        const psimSsbMsg_t::coords_t c(msg);
        ASSERT_TRUE(c.decodeNorthOffset(v));
        EXPECT_EQ(v, 20);
        ASSERT_TRUE(c.decodeEastOffset(v));
        EXPECT_EQ(v, 10);
    }
    {
        const nmeaFormat_t f = framed(ssb("C", "H", "10", "20"));
        const psimSsbMsg_t msg(f);
        const psimSsbMsg_t::coords_t c(msg);
        ASSERT_TRUE(c.decodeStarboardOffset(v));
        EXPECT_EQ(v, 10);
        ASSERT_TRUE(c.decodeForwardOffset(v));
        EXPECT_EQ(v, 20);
        EXPECT_FALSE(c.decodeNorthOffset(v));
    }
    {
        const nmeaFormat_t f = framed(ssb("P", "N", "10", "20"));
        const psimSsbMsg_t msg(f);
        EXPECT_EQ(psimSsbMsg_t::coords_t(msg).coordType(), psimSsbMsg_t::coords_t::coordsUnknown);
    }
    {
        const nmeaFormat_t f = framed(ssb("P", "H", "100", "90"));
        const psimSsbMsg_t msg(f);
        const psimSsbMsg_t::coords_t c(msg);
        ASSERT_TRUE(c.decodeRange(v));
        EXPECT_EQ(v, 100);
        ASSERT_TRUE(c.decodeBearing(v));
        EXPECT_DOUBLE_EQ(v, M_PI / 2);
    }
    {
        const nmeaFormat_t f = framed(ssb("R", "N", "45", "-10"));
        const psimSsbMsg_t msg(f);
        const psimSsbMsg_t::coords_t c(msg);
        ASSERT_TRUE(c.decodeLatitude(v));
        EXPECT_DOUBLE_EQ(v, M_PI / 4);
        ASSERT_TRUE(c.decodeLongitude(v));
        EXPECT_DOUBLE_EQ(v, -10 * deg);
        const nmeaFormat_t fe = framed(ssb("R", "E", "45", "-10"));
        const psimSsbMsg_t msgE(fe);
        const psimSsbMsg_t::coords_t ce(msgE);
        EXPECT_FALSE(ce.decodeLatitude(v));
        EXPECT_FALSE(ce.decodeNorthOffset(v));
        EXPECT_FALSE(ce.decodeUtmNorthing(v));
    }
    {
        const nmeaFormat_t f = framed(ssb("U", "E", "500000", "6000000"));
        const psimSsbMsg_t msg(f);
        const psimSsbMsg_t::coords_t c(msg);
        ASSERT_TRUE(c.decodeUtmNorthing(v));
        EXPECT_EQ(v, 6000000);
        ASSERT_TRUE(c.decodeUtmEasting(v));
        EXPECT_EQ(v, 500000);
    }
}

TEST(PsimSsb, AdditionalInformationAndBeaconNumber)
{
    double v = 0;
    struct row_t {
        const char* type;
        psimSsbMsg_t::addInfo_t::infoType_t kind;
    };
    const row_t rows[] = {{"D", psimSsbMsg_t::addInfo_t::infoDepth}, {"I", psimSsbMsg_t::addInfo_t::infoInclinometer},
        {"T", psimSsbMsg_t::addInfo_t::infoTime}, {"C", psimSsbMsg_t::addInfo_t::infoUnknown},
        {"N", psimSsbMsg_t::addInfo_t::infoUnknown}};
    for (const row_t& row : rows) {
        const nmeaFormat_t f = framed(ssb("C", "N", "1", "2", "", row.type, "30", "-15"));
        const psimSsbMsg_t msg(f);
        const psimSsbMsg_t::addInfo_t info(msg);
        EXPECT_EQ(info.infoType(), row.kind) << row.type;
        EXPECT_EQ(info.decodeDepth(v), row.kind == psimSsbMsg_t::addInfo_t::infoDepth);
        EXPECT_EQ(info.decodeRoll(v), row.kind == psimSsbMsg_t::addInfo_t::infoInclinometer);
        EXPECT_EQ(info.decodeRangeTime(v), row.kind == psimSsbMsg_t::addInfo_t::infoTime);
    }
    const nmeaFormat_t f = framed(ssb("C", "N", "1", "2", "", "I", "30", "-15"));
    const psimSsbMsg_t msg(f);
    ASSERT_TRUE(psimSsbMsg_t::addInfo_t(msg).decodePitch(v));
    EXPECT_DOUBLE_EQ(v, -15 * deg);

    struct idRow_t {
        const char* id;
        bool ok;
        unsigned number;
    };
    const idRow_t ids[] = {{"B07", true, 7}, {"12", true, 12}, {"B12", true, 12}, {"B", false, 0}, {"", false, 0},
        {"B12x", false, 0}};
    for (const idRow_t& row : ids) {
        const nmeaFormat_t fi = framed(std::string("$PSIMSSB,101010,") + row.id + ",A");
        const psimSsbMsg_t m(fi);
        unsigned n = 0;
        EXPECT_EQ(m.decodeBeaconNumber(n), row.ok) << row.id;
        if (row.ok) {
            EXPECT_EQ(n, row.number);
        }
    }
}

TEST(PsimLbp, KindsAndTexts)
{
    double v = 0;
    struct row_t {
        const char* letter;
        psimLbpMsg_t::coords_t::coordType_t kind;
        double north;  // NaN where the reader fails
        double easting;
    };
    const double none = NAN;
    const row_t rows[] = {
        {"C", psimLbpMsg_t::coords_t::coordsCartesianNE, 3, none},
        {"L", psimLbpMsg_t::coords_t::coordsCartesianEN, 4, none},
        {"U", psimLbpMsg_t::coords_t::coordsUtmNE, none, 4},
        {"E", psimLbpMsg_t::coords_t::coordsUtmEN, none, 3},
        {"X", psimLbpMsg_t::coords_t::coordsUnknown, none, none},
    };
    for (const row_t& row : rows) {
        const nmeaFormat_t f = framed(std::string("$PSIMLBP,101010,,Ve,A,") + row.letter + ",3,4,20,1,1,0,0.3");
        const psimLbpMsg_t msg(f);
        const psimLbpMsg_t::coords_t c(msg);
        EXPECT_EQ(c.coordType(), row.kind) << row.letter;
        EXPECT_EQ(c.decodeNorthOffset(v), !std::isnan(row.north)) << row.letter;
        if (!std::isnan(row.north)) {
            EXPECT_EQ(v, row.north);
        }
        EXPECT_EQ(c.decodeUtmEasting(v), !std::isnan(row.easting)) << row.letter;
        if (!std::isnan(row.easting)) {
            EXPECT_EQ(v, row.easting);
        }
    }
    const nmeaFormat_t f = framed("$PSIMLBP,101010,,Ve,???,R,45,90,20,1,1,0,0.3");
    const psimLbpMsg_t msg(f);
    const psimLbpMsg_t::coords_t c(msg);
    ASSERT_TRUE(c.decodeLatitude(v));
    EXPECT_DOUBLE_EQ(v, M_PI / 4);
    ASSERT_TRUE(c.decodeLongitude(v));
    EXPECT_DOUBLE_EQ(v, M_PI / 2);
    std::string s;
    ASSERT_TRUE(msg.decodeStatus(s));
    EXPECT_EQ(s, psimLbpMsg_t::statusUnknown);
    ASSERT_TRUE(msg.decodeRangeRms(v));
    EXPECT_DOUBLE_EQ(v, 0.3);
    EXPECT_EQ(msg.capabilities(), nmeaMsg_t::capabilityTimeOfDay);
}

TEST(Ptpsr, TimeInFieldTwoAndUnits)
{
    const nmeaFormat_t f = framed("$PTPSR,VHD,101010.5,A,1,90,2.5,10.2,0.1,90,90,8,6,0,5,1");
    const ptpsrMsg_t msg(f);
    EXPECT_EQ(msg.capabilities(), 0);
    timeOfDay_t t;
    ASSERT_TRUE(msg.decodeTimeOfDay(t));
    EXPECT_DOUBLE_EQ(t.second, 10.5);
    double v = 0;
    ASSERT_TRUE(msg.decodeHeading(v));
    EXPECT_EQ(v, 90);
    ASSERT_TRUE(msg.decodeAzimuthOffset(v));
    EXPECT_DOUBLE_EQ(v, M_PI / 2);
    ASSERT_TRUE(msg.decodeInclinationRMS(v));
    EXPECT_DOUBLE_EQ(v, M_PI / 2);
    unsigned short n = 0;
    ASSERT_TRUE(msg.decodeNumGalileoSatellites(n));
    EXPECT_EQ(n, 5);
    ASSERT_TRUE(msg.decodeNumOtherSatellites(n));
    EXPECT_EQ(n, 1);
    char c = 0;
    ASSERT_TRUE(msg.decodePOSAntennaPositionType(c));
    EXPECT_EQ(c, '1');
}

TEST(Pnct, GstWithoutFtestAndMde)
{
    const nmeaFormat_t f = framed("$PNCTGST,101010,1.0,2.0,1.5,45,0.1,0.2,0.3");
    const pnctGstMsg_t gst(f);
    unsigned u = 0;
    double v = 0;
    EXPECT_FALSE(gst.decodeFtest(u));
    ASSERT_TRUE(gst.decodeOrientation(v));
    EXPECT_DOUBLE_EQ(v, M_PI / 4);
    ASSERT_TRUE(gst.decodeAltitudeError(v));
    EXPECT_DOUBLE_EQ(v, 0.3);

    const nmeaFormat_t m = framed("$PNCTMDE,101010,12,2,3.5,0.8,0.1,0.2,0.3");
    const pnctMdeMsg_t mde(m);
    ASSERT_TRUE(mde.decodePrn(u));
    EXPECT_EQ(u, 12u);
    ASSERT_TRUE(mde.decodeMde(v));
    EXPECT_DOUBLE_EQ(v, 0.8);

    const nmeaFormat_t g = framed("$PNCTGGA,101010,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,305");
    const pnctGgaMsg_t gga(g);
    ASSERT_TRUE(gga.decodeRefStationId(u));
    EXPECT_EQ(u, 305u);
    EXPECT_EQ(gga.capabilities(), nmeaMsg_t::capabilityTimeOfDay);
}
