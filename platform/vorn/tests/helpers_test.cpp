// Checksum, time, geometry and text helpers.

#include "vorn/checksum.h"
#include "vorn/geometry.h"
#include "vorn/net_types.h"
#include "vorn/serial_types.h"
#include "vorn/text.h"
#include "vorn/time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <unistd.h>
#include <cstdio>

using namespace vorn;

TEST(Helpers, CrcChecksumIsXmodemAndChains)
{
    const char digits[] = "123456789";
    // 0x31C3 is the published check value of CRC-16/XMODEM for these nine digits. The length 9
    // leaves out the literal's NUL, which would change the result.
    EXPECT_EQ(crc_checksum(0, digits, 9), 0x31C3);
    // With no bytes to process the starting value comes back unchanged.
    EXPECT_EQ(crc_checksum(0, digits, 0), 0);
    // carried over from block to block
    EXPECT_EQ(crc_checksum(crc_checksum(0, digits, 4), digits + 4, 5), 0x31C3);
}

TEST(Helpers, GpsTimeToUnix)
{
    gps2utc_t p;
    p.leap_seconds = 18;
    p.future_leap_seconds = 19;
    // The event week is held in 8 bits: 2086 = 8 * 256 + 38, so 38 is stored. The conversion must
    // compare weeks modulo 256; week 2087 gives 39 and does not match.
    p.future_ls_week = 2086 % 256;
    p.future_ls_day = 1;
    // GPS week 2086 starts at 2019-12-29 00:00:00 GPS time (Unix 1577577600 without leap seconds)
    EXPECT_DOUBLE_EQ(gpsTimeToUnix(2086, 0.0, p), 1577577600.0 - 18);
    // from the event day on, the count after the event
    EXPECT_DOUBLE_EQ(gpsTimeToUnix(2086, 86400.0 + 0.5, p), 1577577600.0 + 86400.5 - 19);
    // another week: the current count again
    EXPECT_DOUBLE_EQ(gpsTimeToUnix(2087, 86400.0, p), 1577577600.0 + 604800 + 86400 - 18);
    // The GPS epoch, 1980-01-06, in Unix seconds; zeroed parameters add no leap seconds.
    EXPECT_DOUBLE_EQ(gpsTimeToUnix(0, 0.0, gps2utc_t{}), 315964800.0);
}

TEST(Helpers, TimeStamps)
{
    double a = gettstamp_data(), b = gettstamp_data();
    // Two quick calls may return the same value, so equality is accepted.
    EXPECT_GE(b, a);
    EXPECT_NEAR(gettstamp_sys(), a, 5.0);
    // 1.5e9 seconds falls in 2017, so this tells Unix time from a clock that counts from system
    // start.
    EXPECT_GT(a, 1.5e9);
}

TEST(Helpers, SatelliteAzimuth)
{
    const double d = M_PI / 180.0;
    // Angles are in radians. A want of -1 or -2 is a marker for a range to check, which cannot
    // clash with a real azimuth because those lie from 0 up to 2 pi.
    struct {
        double sat_lon, lat, lon, want;
    } cases[] = {
        {-98 * d, 45 * d, -98 * d, M_PI},  // due south in the north
        {0, -30 * d, 0, 0.0},              // due north in the south
        {20 * d, 45 * d, 0, -1},           // south-east: between 90 and 180 degrees
        {-20 * d, 45 * d, 0, -2},          // south-west: between 180 and 270 degrees
    };
    for (const auto& c : cases) {
        double az = satelliteAzimuth(c.sat_lon, c.lat, c.lon);
        EXPECT_GE(az, 0.0);
        EXPECT_LT(az, 2 * M_PI);
        if (c.want == -1) {
            EXPECT_GT(az, M_PI / 2);
            EXPECT_LT(az, M_PI);
        } else if (c.want == -2) {
            EXPECT_GT(az, M_PI);
            EXPECT_LT(az, 1.5 * M_PI);
        } else {
            EXPECT_NEAR(az, c.want, 1e-12);
        }
    }
    // overhead at the equator below the satellite, below the horizon far away
    EXPECT_NEAR(satelliteElevation(0, 0, 0), M_PI / 2, 1e-12);
    // The observer is at longitude pi, on the far side of the Earth from a satellite at longitude
    // 0.
    EXPECT_LT(satelliteElevation(0, 0, M_PI), 0.0);
}

TEST(Helpers, IpAddressText)
{
    struct {
        const char* text;
        bool ok;
        std::uint32_t addr;
    } cases[] = {
        {"192.168.0.1", true, 0xc0a80001}, {"0.0.0.0", true, 0},        {"255.255.255.255", true, 0xffffffff},
        {"256.1.1.1", false, 0},           {"1.2.3", false, 0},         {"1.2.3.4.5", false, 0},
        {" 1.2.3.4", false, 0},            {"1.2.3.4x", false, 0},      {"1..3.4", false, 0},
        {"", false, 0},                    {"1234.1.1.1", false, 0},
    };
    for (const auto& c : cases) {
        // The 77 is a marker: a refused text must leave the output as it was.
        std::uint32_t a = 77;
        EXPECT_EQ(ip_addr_from_str(c.text, a), c.ok) << c.text;
        EXPECT_EQ(a, c.ok ? c.addr : 77u) << c.text;
        if (c.ok) {
            // Port 0 leaves the port out of the text, so the result can be compared with the plain
            // address. The first number sits in the top byte: 192 is the c0 of 0xc0a80001.
            EXPECT_EQ(ipaddr_str_t(c.addr, 0).str(), c.text);
        }
    }
    EXPECT_EQ(mkstr(ipaddr_str_t(0x0a000001, 8080)), "10.0.0.1:8080");
}

TEST(Helpers, SerialTexts)
{
    EXPECT_STREQ(data_bits_string(CHAR_SIZE_8), "8");
    EXPECT_STREQ(parity_string(PARITY_EVEN), "Even");
    EXPECT_STREQ(stop_bits_string(STOP_BITS_2), "2");
    EXPECT_STREQ(parity_string(static_cast<parity_t>(9)), Unknown_str);
    parity_t p = PARITY_NONE;
    EXPECT_TRUE(parity_from_string("Odd", p));
    EXPECT_EQ(p, PARITY_ODD);
    // Matching is case-sensitive, and a text that does not match leaves the earlier PARITY_ODD in
    // place.
    EXPECT_FALSE(parity_from_string("odd", p));
    EXPECT_EQ(p, PARITY_ODD);
    EXPECT_EQ(mkstr(STOP_BITS_1), "1");
}

TEST(Helpers, TextHelpers)
{
    EXPECT_EQ(base_name(::testing::TempDir() + "pkg/fw.bin"), "fw.bin");
    EXPECT_EQ(base_name("fw.bin"), "fw.bin");
    EXPECT_EQ(base_name("dir/"), "");
    EXPECT_STREQ(diffTypeGGAToString(9), "RTK Fixed");
    EXPECT_STREQ(diffTypeGGAToString(0), "No Fix");
    EXPECT_STREQ(diffTypeGGAToString(6), "DGPS");
    EXPECT_STREQ(diffTypeGGAToString(10), Unknown_str);
    EXPECT_EQ(datumTypeFromNmeaCode("W84"), 0u);
    EXPECT_EQ(datumTypeFromNmeaCode("999"), 4u);
    // Case matters here as well: "w84" gives 5, not the 0 of "W84".
    EXPECT_EQ(datumTypeFromNmeaCode("w84"), 5u);
    std::ostringstream os;
    // Three bytes on a line of 16 leave 13 empty columns of three characters, which pad the hex
    // part so that the text column lines up. The unprintable 0x01 shows as a dot.
    os << dump_t("AB\x01", 3, 2, 16);
    EXPECT_EQ(os.str(), "  0000: 41 42 01 " + std::string(13 * 3, ' ') + " AB.\n");
}

#include "vorn/data_marine.h"

TEST(Helpers, TssMotionRecord)
{
    msg_list_t out;
    // h accel 0x10, v accel -1 (0xFFFF), heave -1.23 m, status 'F', roll 2.00 deg, pitch -0.50 deg
    const std::string rec = ":10FFFF -0123F 0200 -0050\r\n";
    // The time stamp comes from the caller, as the record carries none. Accelerations are hex,
    // with FFFF read as signed 16-bit -1; heave -0123 is in hundredths of a metre, and roll 0200
    // is in hundredths of a degree, turned into radians.
    ASSERT_TRUE(decodeTss(rec.data(), rec.size(), 42.0, out));
    ASSERT_EQ(out.size(), 1u);
    auto* m = dynamic_cast<data_motion_t*>(out.front());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->timestamp, 42.0);
    EXPECT_NEAR(m->h_accel, 16 * 0.0383, 1e-12);
    EXPECT_NEAR(m->v_accel, -0.000625, 1e-12);
    EXPECT_NEAR(m->heave, -1.23, 1e-12);
    EXPECT_NEAR(m->roll, 2.0 * M_PI / 180, 1e-12);
    EXPECT_NEAR(m->pitch, -0.5 * M_PI / 180, 1e-12);
    EXPECT_EQ(m->status, 'F');
    // The faults are a missing last digit, a G among the hex digits, a wrong start character, a
    // plus sign before the heave and a line end in reversed order.
    for (const char* bad : {":10FFFF -0123F 0200 -005", ":1GFFFF -0123F 0200 -0050", ";10FFFF -0123F 0200 -0050",
                            ":10FFFF +0123F 0200 -0050", ":10FFFF -0123F 0200 -0050\n\r"}) {
        EXPECT_FALSE(decodeTss(bad, std::strlen(bad), 1.0, out)) << bad;
    }
    // The refused records added nothing to the list, which still holds the one good message.
    EXPECT_EQ(out.size(), 1u);
}

#include "vorn/corr_sat_set.h"

#include <fstream>

TEST(Helpers, CorrectionSatelliteDefinitions)
{
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's file.
    const std::string path = ::testing::TempDir() + "vorn_satdefs_" + std::to_string(::getpid()) + ".txt";
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before load() reads it. The text mixes both line endings, and the first name has a
    // comma that must not split it.
    std::ofstream(path) << "# definitions\nconfig_id=2026-1\r\nwql=5,-98,1,0,98W, west\nsbas=133,-129.5,Inmarsat 4F3\n";
    // The set is one shared instance for the whole process, so what is loaded here stays until
    // clear() at the end.
    corrSatSet_t& set = corrSatSet_t::instance();
    std::string error;
    ASSERT_TRUE(set.load(path, &error)) << error;
    EXPECT_EQ(set.configId(), "2026-1");
    ASSERT_NE(set.findSbasSatById(133), nullptr);
    EXPECT_EQ(set.findSbasSatById(133)->name, "Inmarsat 4F3");
    EXPECT_EQ(set.findSbasSatById(133)->longitude, -129.5);
    ASSERT_NE(set.findWqlSatById(5), nullptr);
    EXPECT_TRUE(set.findWqlSatById(5)->net1);
    EXPECT_EQ(set.findWqlSatById(5)->name, "98W, west");
    // The two kinds are looked up separately: 5 was defined as a wql satellite and must not be
    // found among the sbas ones.
    EXPECT_EQ(set.findSbasSatById(5), nullptr);

    for (const char* bad : {"wql=5,-98,2,0,x\n", "sbas=133,1e9,x\n", "sbas=x,1,y\n", "other=1\n", "sbas\n"}) {
        std::ofstream(path) << bad;
        EXPECT_FALSE(set.load(path, &error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos);
        EXPECT_NE(set.findSbasSatById(133), nullptr);  // kept what it held
    }
    EXPECT_FALSE(set.load(path + ".missing", &error));
    std::remove(path.c_str());
    set.clear();
    EXPECT_EQ(set.sbasCount(), 0u);
}

#include <clocale>

TEST(Helpers, NumbersIgnoreTheProcessLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once because a later setlocale call may overwrite the text behind the returned
    // pointer.
    std::string saved = old ? old : "C";
    // The locale's name is spelled differently between systems. A failed setlocale changes
    // nothing, so skipping needs no restoring.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale installed";
    // Sets the C++ global locale as well, since streams take their decimal sign from it and not
    // from the C setting. German would turn 1.50 into 1,50.
    std::locale::global(std::locale(std::locale::classic(), std::setlocale(LC_NUMERIC, nullptr), std::locale::numeric));
    EXPECT_EQ(format_fixed(1.5, 2), "1.50");
    // -0.25 is exact in binary and so a true tie, which goes to the even digit: -0.2 and not -0.3.
    EXPECT_EQ(format_fixed(-0.25, 1), "-0.2");
    // The C++ locale goes first because setting a named global locale also resets the C locale;
    // the other way round, the saved LC_NUMERIC would be lost again.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_NUMERIC, saved.c_str());
}
