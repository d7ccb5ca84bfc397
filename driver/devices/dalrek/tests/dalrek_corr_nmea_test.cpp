// The correction service's satellite list and almanac frames with the look
// angles they give the position, the NMEA branch of the receive path, and
// the reset of the settings the receiver reported.

#include "device_fixture.h"

#include "vorn/data_nav.h"
#include "vorn/data_sat.h"
#include "vorn/data_type.h"

#include <ZQConfig.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

using namespace dalrek_test;
using D = dalrek_device_t;
using T = vorn::dalrek_type_t;

template <class M>
const M* last_device(const vorn::msg_list_t& l, T type)
{
    const M* found = nullptr;
    for (auto* m : l)
        if (m->category() == vorn::msg_t::CATEGORY_DEVICE && m->type() == static_cast<unsigned>(type))
            found = static_cast<const M*>(m);
    return found;
}

// One satellite of SFSATLIST1B: identifier, longitude (degrees), look
// angle (degrees above the horizon, 0: not in view) and mode bits.
void put_corr_sat(bytes& p, std::uint16_t id, double lon, std::uint8_t look, std::uint8_t mode)
{
    bytes r(12, 0);
    std::memcpy(&r[0], &id, 2);
    std::memcpy(&r[2], &lon, 8);
    r[10] = look;
    r[11] = mode;
    p.insert(p.end(), r.begin(), r.end());
}

// A sentence with its checksum (or a wrong one).
bytes sentence(const std::string& body, bool good_checksum = true)
{
    unsigned char sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    if (!good_checksum)
        sum ^= 0x5A;
    char star[8];
    std::snprintf(star, sizeof star, "*%02X\r\n", sum);
    return fixtures::text("$" + body + star);
}

struct corr_fixture : device_fixture {
    void time_known()
    {
        connect();
        feed(gps_alm1b(18));   // the leap seconds: frames' times are known
        out.clear_and_delete();
    }
};

// SFSATLIST1B goes to the application as the satellite list and answers its
// query; the next position then carries the look angles of the satellites
// in view (those with a look angle), named by network and longitude. A
// frame without a body gives nothing and leaves the query pending, and
// the position then has no look angles.
TEST_F(corr_fixture, SatelliteListGivesLookAnglesWithThePosition)
{
    time_known();
    dev.add_query(D::row_sf_sat_list_1b);
    feed(fixtures::bin_frame("SFSATLIST1B", {}));
    EXPECT_EQ(last_device<vorn::dalrek_corr_sat_list_t>(out, T::corr_sat_list), nullptr);
    EXPECT_TRUE(acc::queries(dev).pending(D::row_sf_sat_list_1b));
    feed(pvt1b(true));
    EXPECT_TRUE((of<vorn::data_csv_ea_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_CSV_EA).empty()));

    bytes p = {2};
    put_corr_sat(p, 610, -98.0, 35, 0x01);   // network 1, in view
    put_corr_sat(p, 625, 25.0, 0, 0x02);     // network 2, not in view
    out.clear_and_delete();
    feed(fixtures::bin_frame("SFSATLIST1B", p));
    const auto* list = last_device<vorn::dalrek_corr_sat_list_t>(out, T::corr_sat_list);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->sats.size(), 2u);
    EXPECT_EQ(list->sats[0].sat_id, 610);
    EXPECT_DOUBLE_EQ(list->sats[0].longitude, -98.0);
    EXPECT_EQ(list->sats[0].look_angle, 35);
    EXPECT_TRUE(list->sats[0].net1);
    EXPECT_TRUE(list->sats[1].net2);
    EXPECT_FALSE(acc::queries(dev).pending(D::row_sf_sat_list_1b));

    out.clear_and_delete();
    feed(pvt1b(true));
    const auto ea = of<vorn::data_csv_ea_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_CSV_EA);
    ASSERT_EQ(ea.size(), 1u);
    ASSERT_EQ(ea[0]->sats.size(), 1u);
    EXPECT_EQ(ea[0]->sats[0].name, "1-98W");
    EXPECT_EQ(ea[0]->sats[0].id, 610u);
    EXPECT_FLOAT_EQ(ea[0]->sats[0].elevation, static_cast<float>(35 * M_PI / 180.0));
    // seen from latitude 1 degree, longitude 0, a satellite at 98 W is in the west
    EXPECT_GT(ea[0]->sats[0].azimuth, static_cast<float>(M_PI));
    EXPECT_LT(ea[0]->sats[0].azimuth, static_cast<float>(2 * M_PI));
}

// STARFIREALM1B: an almanac set (numbers 0 to 15) gives the almanac's time
// and answers its query; a higher set number or a frame without a body
// gives nothing and leaves the query pending.
TEST_F(corr_fixture, CorrectionAlmanacGivesItsTimeForAlmanacSetsOnly)
{
    time_known();
    for (const bytes& body : {bytes{}, bytes{16}, bytes{200}}) {
        dev.add_query(D::row_starfire_alm_1b);
        out.clear_and_delete();
        feed(fixtures::bin_frame("STARFIREALM1B", body));
        EXPECT_EQ(last_device<vorn::dalrek_wql_almanac_info_t>(out, T::wql_almanac_info), nullptr) << body.size();
        EXPECT_TRUE(acc::queries(dev).pending(D::row_starfire_alm_1b));
    }
    out.clear_and_delete();
    feed(fixtures::bin_frame("STARFIREALM1B", {15}));
    const auto* alm = last_device<vorn::dalrek_wql_almanac_info_t>(out, T::wql_almanac_info);
    ASSERT_NE(alm, nullptr);
    // the frame's time: GPS week 2300, 345.678 s into it
    EXPECT_GT(alm->tstamp, 0.0);
    EXPECT_DOUBLE_EQ(alm->tstamp, dev.utc_tstamp(2300, 345.678));
    EXPECT_FALSE(acc::queries(dev).pending(D::row_starfire_alm_1b));
}

// NEWSFALMREADY that does not read as the receiver writes it gives nothing
// and leaves its query pending; one that does answers it.
TEST_F(corr_fixture, NewCorrectionAlmanacReadyThatDoesNotReadIsDropped)
{
    time_known();
    dev.add_query(D::row_new_sf_alm_ready);
    feed(ascii("NEWSFALMREADY", "garbled"));
    EXPECT_EQ(last_device<vorn::dalrek_sf_alm_status_t>(out, T::sf_alm_status), nullptr);
    EXPECT_TRUE(acc::queries(dev).pending(D::row_new_sf_alm_ready));
    feed(ascii("NEWSFALMREADY", "New StarFire Almanac Ready - Set Number:4. In-Use - Set Number:4."));
    const auto* ready = last_device<vorn::dalrek_sf_alm_status_t>(out, T::sf_alm_status);
    ASSERT_NE(ready, nullptr);
    EXPECT_FALSE(ready->new_alm_ready);
    EXPECT_FALSE(acc::queries(dev).pending(D::row_new_sf_alm_ready));
}

// The NMEA branch: a GGA sentence among the receiver's frames gives the
// differential record (age and station), once the position gave the time
// (the sentence's time of day is the position's: 00:05:27.678 UTC); a
// sentence whose checksum is wrong gives nothing.
TEST_F(corr_fixture, NmeaSentencesGiveTheirRecords)
{
    time_known();
    feed(pvt1b(true));
    const std::string gga = "GPGGA,000528.00,4807.038,N,01131.000,E,2,08,0.9,545.4,M,46.9,M,3.2,0120";
    out.clear_and_delete();
    feed(sentence(gga, false));
    EXPECT_TRUE((of<vorn::data_diff_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_DIFF).empty()));
    out.clear_and_delete();
    feed(sentence(gga));
    const auto diff = of<vorn::data_diff_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_DIFF);
    ASSERT_EQ(diff.size(), 1u);
    EXPECT_TRUE(diff[0]->age_valid);
    EXPECT_FLOAT_EQ(diff[0]->age, 3.2f);
    EXPECT_EQ(diff[0]->station_id, 120);
}

// After settings_reset, a save holds nothing the receiver reported before
// (only what it reports afterwards).
TEST_F(corr_fixture, ResetSettingsAreNotSaved)
{
    std::string tmpl = ::testing::TempDir() + "dalrek_reset_XXXXXX";
    const int fd = mkstemp(tmpl.data());
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string path = tmpl;
    time_known();
    feed(ascii("NAVELEVMASK", "12.5"));
    {
        ZQConfig cfg(path);
        ASSERT_TRUE(dev.settings_save(cfg));
        EXPECT_FALSE(cfg.entries().empty());
    }
    dev.settings_reset();
    {
        ZQConfig cfg(path);
        ASSERT_TRUE(dev.settings_save(cfg));
        EXPECT_TRUE(cfg.entries().empty());
    }
    feed(ascii("NAVELEVMASK", "10.0"));
    {
        ZQConfig cfg(path);
        ASSERT_TRUE(dev.settings_save(cfg));
        EXPECT_FALSE(cfg.entries().empty());
    }
    std::remove(path.c_str());
}

} // namespace

namespace {

// What the device answers when asked for the receiver's serial number and
// firmware version.
TEST_F(device_fixture, SerialNumberAndFirmwareVersionAnswers)
{
    connect();
    driver_test::expect_identity_answers(*this);
}

} // namespace
