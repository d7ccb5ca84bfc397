// GGA and HDT sentences built from the data cache.

#include "vorn/commands.h"
#include "vorn/nmea_builder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorn;

TEST(NmeaBuilder, ChecksumOfAPublishedSentence)
{
    // the well-known GGA example whose checksum is 47
    EXPECT_EQ(nmeaBuilder_t::checksum("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"), 0x47);
    EXPECT_EQ(nmeaBuilder_t::frame("GPHDT,1.0,T").substr(0, 13), "$GPHDT,1.0,T*");
}

TEST(NmeaBuilder, GgaFromCache)
{
    ggaBuilder_t gga;
    outputDataCache_t cache;
    msg_list_t out;
    EXPECT_EQ(gga.build(cache, out), 0u);  // no position yet
    EXPECT_TRUE(gga.watchesMessageType(DATA_TYPE_POS));
    EXPECT_FALSE(gga.watchesMessageType(DATA_TYPE_HEADING));

    const double d = M_PI / 180.0;
    data_pos_t pos;
    pos.lat_valid = pos.lon_valid = true;
    pos.lat = (48 + 7.038 / 60) * d;
    pos.lon = (11 + 31.0 / 60) * d;
    pos.set_time(1700000000.0 + 12 * 3600 + 35 * 60 + 19);  // 12:35:19 UTC
    cache.add(pos);
    data_sat_count_t n;
    n.count = 8;
    cache.add(n);
    data_h_dop_t h;
    h.valid = true;
    h.hdop = 0.9f;
    cache.add(h);
    data_height_t ht;
    ht.height_valid = ht.ellipsoidal_valid = true;
    ht.height = 545.4;
    ht.ellipsoidal_height = 545.4 + 46.9;
    cache.add(ht);

    std::string body = "GPGGA,";
    std::string s = gga.sentence(cache);
    // 1700000000 is 22:13:20 UTC, so the time of day is 10:48:39
    const std::string want_body = "GPGGA,104839.00,4807.03800,N,01131.00000,E,1,08,0.9,545.400,M,46.900,M,,";
    EXPECT_EQ(s, nmeaBuilder_t::frame(want_body));
    ASSERT_EQ(gga.build(cache, out), 1u);
    auto* cmd = dynamic_cast<cmd_device_write_t*>(out.front());
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(cmd->data()), cmd->size()), s);

    gga.setNmeaVersion(1);
    EXPECT_EQ(gga.sentence(cache).substr(0, 6), "$GNGGA");
}

TEST(NmeaBuilder, GgaSouthWestAndDifferential)
{
    ggaBuilder_t gga;
    outputDataCache_t cache;
    const double d = M_PI / 180.0;
    data_pos_t pos;
    pos.lat_valid = pos.lon_valid = true;
    pos.lat = -(33 + 59.9999999 / 60) * d;  // rounds up to 34 degrees
    pos.lon = -(151 + 12.5 / 60) * d;
    cache.add(pos);
    data_fix_mode_t fm;
    fm.mode = 4;
    cache.add(fm);
    data_diff_t diff;
    diff.age_valid = true;
    diff.age = 1.5f;
    diff.station_id = 23;
    cache.add(diff);
    std::string s = gga.sentence(cache);
    EXPECT_NE(s.find(",3400.00000,S,15112.50000,W,4,"), std::string::npos) << s;
    EXPECT_NE(s.find(",M,,M,1.5,0023*"), std::string::npos) << s;
}

TEST(NmeaBuilder, HdtFromCache)
{
    hdtBuilder_t hdt;
    outputDataCache_t cache;
    EXPECT_EQ(hdt.sentence(cache), "");
    data_heading_t h;
    h.heading = static_cast<float>(M_PI);
    cache.add(h);
    EXPECT_EQ(hdt.sentence(cache), nmeaBuilder_t::frame("GPHDT,180.00,T"));
    h.heading = -static_cast<float>(M_PI / 2);
    cache.add(h);
    EXPECT_EQ(hdt.sentence(cache), nmeaBuilder_t::frame("GPHDT,270.00,T"));
    EXPECT_EQ(hdt.rawType(), RAW_TYPE_NMEA_HDT);
}
