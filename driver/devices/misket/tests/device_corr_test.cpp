// The correction service of the misket device: status frames and setting
// replies into device messages, correction requests into receiver
// commands, the look angles of the correction satellites in the position
// frame, and the per-source settings through save and load.

#include "csv_output_file.h"
#include "device_fixture.h"

#include "vorn/data_sat.h"
#include "vorn/msg_codec.h"
#include "vorn/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>

namespace {

using namespace misket_test;
using fixtures::bytes;
using vorn::misket_corr_t;

// Degrees to radians: the geofence corners, elevations and azimuths in the messages are checked in
// radians, while the frames carry them in other units.
constexpr double deg = M_PI / 180.0;
constexpr std::uint16_t week = 2300;
// Milliseconds into the week, so 345678 is the 345.678 s that frame_utc adds. Frames built with
// week and ms are expected to carry frame_utc as their time.
constexpr std::uint32_t ms = 345678;
// GPS time of the frames above with 18 leap seconds, as Unix time:
// 315964800 (1980-01-06) + 2300 weeks + 345.678 s - 18 s.
constexpr double frame_utc = 315964800.0 + 2300.0 * 604800.0 + 345.678 - 18.0;

// Indices into the device's query table; they must match its order, since the tests arm and check
// rows by number. The PRDGPSMODE and PRDGPSTIMEOUT entries are the first of three rows, one per
// source: +0 RTCM, +1 SBAS, +2 StarFire. So the SF timeout is row 72 + 2 = 74.
constexpr unsigned row_define_sf_sat = 15, row_new_sf_alm = 40, row_point_radius = 64, row_pr_dgps_mode = 69,
                   row_pr_dgps_timeout = 72, row_sbas_list = 85, row_sf_sat_list = 92, row_starfire_alm = 94,
                   row_starfire_alt_sat = 95;

// Appends the low byte first, as the frames expect: 643 is 0x0283 and goes in as 83 02.
void put_u16(bytes& b, std::uint16_t v)
{
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}

// One satellite of SFSATLIST1B: id, longitude (degrees), look angle, mode.
void put_sat(bytes& b, std::uint16_t id, double lon, std::uint8_t look, std::uint8_t mode)
{
    // One entry takes 12 bytes: 2 for the id, 8 for the longitude, then look angle and mode. The
    // caller writes the count byte before the first entry, and nothing here keeps that count in
    // step with the entries added.
    put_u16(b, id);
    unsigned char d[8];
    std::memcpy(d, &lon, 8);  // little-endian hosts only, as the receiver
    b.insert(b.end(), d, d + 8);
    b.push_back(look);
    b.push_back(mode);
}

// A valid 3D PVT1B at latitude 1 degree, longitude 0, at the given time.
bytes pvt_at(std::uint32_t at_ms, std::uint8_t mode_source = 0)
{
    // Whatever is not set below stays zero, which also gives longitude 0. The high four bits of
    // byte 36 hold the navigation mode, so a mode_source of 0x30 means mode 3.
    bytes p(60, 0);
    p[0] = 0x05;
    p[36] = mode_source;
    // Latitude counts in 1/2048 of an arc second: one degree is 3600 * 2048 = 7372800, or
    // 0x00708000, stored below from byte 1 as 00 80 70 00. The product before the division is
    // 117964800 and still fits 32 bits.
    const std::int32_t lat = 3600 * 32768 / 16;
    for (int i = 0; i < 4; ++i)
        p[1 + i] = static_cast<unsigned char>(lat >> (8 * i));
    return fixtures::bin_frame("PVT1B", p, week, at_ms);
}

struct corr_fixture : device_fixture {
    void SetUp() override
    {
        // The almanac brings the 18 leap seconds that frame_utc counts on, so it has to arrive
        // before a test compares times. Clearing the list afterwards leaves out what connecting
        // and the almanac produced, so the message counts in the tests start from nothing.
        connect();
        feed(gps_alm1b(18));
        out.clear_and_delete();
    }
    // Picks the messages of one type out of the out-list by the id the type declares. The pointers
    // still belong to the list: they dangle after out.clear_and_delete(), so a test has to fetch
    // them again after each clear.
    template <class M>
    std::vector<const M*> msgs() const
    {
        return of<M>(out, 4, static_cast<std::uint32_t>(M::id));
    }
};

// ---- status frames ---------------------------------------------------------

TEST_F(corr_fixture, SatelliteListKeepsTheSatellitesItsBodyHolds)
{
    bytes p{3};  // three announced, two present
    // The mode bits, as the checks below read them: 0x01 net1, 0x02 net2, 0x04 unhealthy, 0x10
    // alternate, 0x20 user defined. The two satellites share no bit, so a mixed-up flag shows in
    // one of them.
    put_sat(p, 643, -98.0, 30, 0x01 | 0x04);
    put_sat(p, 525, 25.0, 12, 0x02 | 0x10 | 0x20);
    // Arms the row first; otherwise the check that the reply has cleared it would pass without the
    // reply doing anything.
    dev.add_query(row_sf_sat_list);
    feed(fixtures::bin_frame("SFSATLIST1B", p, week, ms));
    auto lists = msgs<vorn::misket_correction_sat_list_t>();
    ASSERT_EQ(lists.size(), 1u);
    const auto& s = lists[0]->sats;
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].sat_id, 643);
    EXPECT_DOUBLE_EQ(s[0].longitude, -98.0);
    EXPECT_EQ(s[0].look_angle, 30);
    EXPECT_TRUE(s[0].net1 && !s[0].net2 && s[0].unhealthy && !s[0].alternate && !s[0].user_defined);
    EXPECT_EQ(s[1].sat_id, 525);
    EXPECT_TRUE(!s[1].net1 && s[1].net2 && !s[1].unhealthy && s[1].alternate && s[1].user_defined);
    EXPECT_FALSE(acc::queries(dev).pending(row_sf_sat_list));
    EXPECT_EQ(dev.cached<vorn::misket_correction_sat_list_t>().sats.size(), 2u);
    // The list goes into the cache but does not count as a received setting. Its frame time is
    // kept beside it, because the position frame later measures the age of the list from it.
    EXPECT_FALSE(dev.received_valid(vorn::misket_type_t::correction_sat_list));
    EXPECT_DOUBLE_EQ(acc::sf_sat_list_time(dev), frame_utc);
}

TEST_F(corr_fixture, StatusFramesGiveTheirMessagesAndShortOnesNothing)
{
    // POINTRADIUSDATAB: two blocks announced, one present; radius word
    // 0xC064 is radius 100, south and west.
    bytes pr{2, 0};
    // A block is three words: radius, latitude, longitude. In 0xC064 the low part 0x64 is 100 and
    // the two top bits give the hemispheres. The angles count in steps of 10 arc seconds, so 3600
    // is 10 degrees and 7200 is 20 degrees, both negative here because of those bits.
    put_u16(pr, 0xC064), put_u16(pr, 3600), put_u16(pr, 7200);
    pr.push_back(0x01);  // a partial second block
    dev.add_query(row_point_radius);
    feed(fixtures::bin_frame("POINTRADIUSDATAB", pr));
    auto fences = msgs<vorn::misket_geofence_t>();
    ASSERT_EQ(fences.size(), 1u);
    ASSERT_EQ(fences[0]->blocks.size(), 1u);
    EXPECT_EQ(fences[0]->blocks[0].radius, 100);
    EXPECT_NEAR(fences[0]->blocks[0].latitude, -10 * deg, 1e-12);
    EXPECT_NEAR(fences[0]->blocks[0].longitude, -20 * deg, 1e-12);
    EXPECT_FALSE(acc::queries(dev).pending(row_point_radius));
    out.clear_and_delete();
    // no block at all: an empty geofence
    feed(fixtures::bin_frame("POINTRADIUSDATAB", bytes{}));
    ASSERT_EQ(msgs<vorn::misket_geofence_t>().size(), 1u);
    EXPECT_TRUE(msgs<vorn::misket_geofence_t>()[0]->blocks.empty());
    out.clear_and_delete();

    // STARFIREALM1B: set numbers up to 15 are almanacs
    dev.add_query(row_starfire_alm);
    // Set number 16 lies just past the almanacs and the empty body has no set number at all.
    // Neither may answer the query, so the row armed above has to survive both before the frame
    // with 15 clears it.
    for (const bytes& body : {bytes{16}, bytes{}}) {
        feed(fixtures::bin_frame("STARFIREALM1B", body));
        EXPECT_TRUE(msgs<vorn::misket_wql_almanac_info_t>().empty());
        EXPECT_TRUE(acc::queries(dev).pending(row_starfire_alm));
    }
    feed(fixtures::bin_frame("STARFIREALM1B", bytes{15}, week, ms));
    auto alm = msgs<vorn::misket_wql_almanac_info_t>();
    ASSERT_EQ(alm.size(), 1u);
    EXPECT_DOUBLE_EQ(alm[0]->tstamp, frame_utc);
    EXPECT_FALSE(acc::queries(dev).pending(row_starfire_alm));
    EXPECT_TRUE(dev.received_valid(vorn::misket_type_t::wql_almanac_info));
    out.clear_and_delete();

    // NEWSFALMREADYB: byte 0 not zero is a new almanac; cached, not saved
    dev.add_query(row_new_sf_alm);
    // Without byte 0 there is no status to report: no message goes out and the row stays armed for
    // a real reply.
    feed(fixtures::bin_frame("NEWSFALMREADYB", bytes{}));
    EXPECT_TRUE(msgs<vorn::misket_sf_alm_status_t>().empty());
    EXPECT_TRUE(acc::queries(dev).pending(row_new_sf_alm));
    feed(fixtures::bin_frame("NEWSFALMREADYB", bytes{2, 7, 1, 6, 1}));
    auto st = msgs<vorn::misket_sf_alm_status_t>();
    ASSERT_EQ(st.size(), 1u);
    EXPECT_TRUE(st[0]->new_alm_ready);
    EXPECT_FALSE(acc::queries(dev).pending(row_new_sf_alm));
    EXPECT_TRUE(dev.cache_valid(vorn::misket_type_t::sf_alm_status));
    EXPECT_FALSE(dev.received_valid(vorn::misket_type_t::sf_alm_status));
}

// One SFSTATUS1B beam block of 35 bytes.
void put_beam(bytes& b, std::uint8_t beam, std::uint8_t tracking)
{
    // The block starts zeroed; the beam number sits at offset 4 and the tracking status at offset
    // 5. The blocks follow a count byte written by the caller.
    bytes blk(35, 0);
    blk[4] = beam;
    blk[5] = tracking;
    blk[30] = 1;
    b.insert(b.end(), blk.begin(), blk.end());
}

TEST_F(corr_fixture, BeamStatisticsKeepTheBeamsOfKnownSatellitesAndAreCached)
{
    bytes p{3};
    // Of beams 1, 2 and 9 just beam 2 is kept, and it is reported as satellite 402 with tracking
    // status 9. The hub byte comes after all three announced blocks, at offset 1 + 3 * 35 = 106,
    // so dropped beams must still be stepped over to find it.
    put_beam(p, 1, 4), put_beam(p, 2, 9), put_beam(p, 9, 1);
    p.push_back(2);  // the hub
    feed(fixtures::bin_frame("SFSTATUS1B", p));
    auto stats = msgs<vorn::misket_correction_sat_stats_t>();
    ASSERT_EQ(stats.size(), 1u);
    ASSERT_EQ(stats[0]->stats.size(), 1u);
    EXPECT_EQ(stats[0]->stats[0].sat_id, 402u);
    EXPECT_EQ(stats[0]->stats[0].tracking_status, 9);
    EXPECT_EQ(stats[0]->extern_hub_id, 2);
    EXPECT_EQ(dev.cached<vorn::misket_correction_sat_stats_t>().stats.size(), 1u);
    EXPECT_TRUE(dev.received_valid(vorn::misket_type_t::correction_sat_stats));
    out.clear_and_delete();

    // One beam that is not kept, and no hub byte after it: a message still goes out, with an empty
    // list, so a consumer learns that no satellite is left.
    bytes none{1};
    put_beam(none, 4, 0);
    feed(fixtures::bin_frame("SFSTATUS1B", none));
    stats = msgs<vorn::misket_correction_sat_stats_t>();
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_TRUE(stats[0]->stats.empty());
}

TEST_F(corr_fixture, RandomStatusBodiesNeverReadPastTheirFrame)
{
    // The fixed seed makes a failing body come up again on the next run. Lengths run from 0 to 79
    // bytes and each of the five frames gets 400 bodies. Nothing is asserted: a bad read shows as
    // a crash or in a memory checker.
    std::mt19937 rng(1234);
    const char* const names[] = {"SFSATLIST1B", "POINTRADIUSDATAB", "STARFIREALM1B", "NEWSFALMREADYB", "SFSTATUS1B"};
    for (int i = 0; i < 2000; ++i) {
        bytes p(rng() % 80);
        for (auto& c : p)
            c = static_cast<unsigned char>(rng());
        feed(fixtures::bin_frame(names[i % 5], p));
        out.clear_and_delete();
    }
}

// ---- ASCII setting replies -------------------------------------------------

TEST_F(corr_fixture, SettingRepliesFillTheirMessageOrLeaveTheRowPending)
{
    using E = vorn::misket_correction_enable_t;
    // One reply and its outcome: row is the query it answers, taken tells whether the device
    // accepts it, and check looks at the resulting message. check is null for refused replies and
    // must not be called for them.
    struct case_t {
        const char* frame;
        const char* body;
        unsigned row;
        bool taken;
        std::function<void(corr_fixture&)> check;
    };
    // These makers return lambdas that capture by value, since the table calls them long after the
    // maker's own parameters are gone. An ASSERT inside ends just that lambda, not the whole test.
    auto enable = [](misket_corr_t c, bool on, E::sf_source_t src) {
        return [=](corr_fixture& f) {
            auto m = f.msgs<E>();
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0]->corr, c);
            EXPECT_EQ(m[0]->enabled, on);
            if (c == misket_corr_t::starfire) {
                EXPECT_EQ(m[0]->sf_source, src);
            }
            // The entry is counted before it is read because operator[] on a map would insert a
            // default entry and hide a missing one.
            ASSERT_EQ(acc::correction_enables(f.dev).count(c), 1u);
            EXPECT_EQ(acc::correction_enables(f.dev)[c].enabled, on);
        };
    };
    auto max_age = [](misket_corr_t c, unsigned age) {
        return [=](corr_fixture& f) {
            auto m = f.msgs<vorn::misket_correction_max_age_t>();
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0]->corr, c);
            EXPECT_EQ(m[0]->max_age, age);
            EXPECT_EQ(acc::correction_max_ages(f.dev)[c].max_age, age);
        };
    };
    auto user_sat = [](vorn::misket_user_defined_sat_t::op_t op, int id, float freq) {
        return [=](corr_fixture& f) {
            auto m = f.msgs<vorn::misket_user_defined_sat_t>();
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0]->op, op);
            // A DELETE reply carries neither id nor frequency, so those fields are compared for a
            // definition alone.
            if (op == vorn::misket_user_defined_sat_t::define) {
                EXPECT_EQ(m[0]->sat_id, id);
                EXPECT_FLOAT_EQ(m[0]->frequency, freq);
            }
        };
    };
    // SF without a third field reads as the internal source. The refused replies have an unknown
    // source word (RTCM3, MODEM) or lack a field; the empty DEFINESFSAT body is refused as well.
    // Each is tied to the row it would otherwise have answered.
    const case_t cases[] = {
        {"PRDGPSMODE", "RTCM1,ON", row_pr_dgps_mode + 0, true, enable(misket_corr_t::rtcm, true, E::internal)},
        {"PRDGPSMODE", "WAASEGNOS,OFF", row_pr_dgps_mode + 1, true, enable(misket_corr_t::sbas, false, E::internal)},
        {"PRDGPSMODE", "SF,ON", row_pr_dgps_mode + 2, true, enable(misket_corr_t::starfire, true, E::internal)},
        {"PRDGPSMODE", "SF,ON,EXTERNAL", row_pr_dgps_mode + 2, true, enable(misket_corr_t::starfire, true, E::external)},
        {"PRDGPSMODE", "SF,OFF,INTERNAL", row_pr_dgps_mode + 2, true, enable(misket_corr_t::starfire, false, E::internal)},
        {"PRDGPSMODE", "SF,ON,MODEM", row_pr_dgps_mode + 2, false, nullptr},
        {"PRDGPSMODE", "RTCM3,ON", row_pr_dgps_mode + 0, false, nullptr},
        {"PRDGPSMODE", "RTCM1", row_pr_dgps_mode + 0, false, nullptr},
        {"PRDGPSTIMEOUT", "RTCM1,60", row_pr_dgps_timeout + 0, true, max_age(misket_corr_t::rtcm, 60)},
        {"PRDGPSTIMEOUT", "SF,1200", row_pr_dgps_timeout + 2, true, max_age(misket_corr_t::starfire, 1200)},
        {"PRDGPSTIMEOUT", "WAASEGNOS", row_pr_dgps_timeout + 1, false, nullptr},
        {"DEFINESFSAT", "DEFINE,634,1545.5", row_define_sf_sat, true,
         user_sat(vorn::misket_user_defined_sat_t::define, 634, 1545.5f)},
        {"DEFINESFSAT", "DELETE", row_define_sf_sat, true, user_sat(vorn::misket_user_defined_sat_t::remove, 0, 0)},
        {"DEFINESFSAT", "DEFINE,634", row_define_sf_sat, false, nullptr},
        {"DEFINESFSAT", "", row_define_sf_sat, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.frame) + " " + c.body);
        // The per-source maps outlive a reply, so they are emptied here; otherwise an entry left
        // by an earlier case could satisfy the check of this one.
        acc::correction_enables(dev).clear(), acc::correction_max_ages(dev).clear();
        dev.add_query(c.row);
        feed(fixtures::ascii_frame(c.frame, c.body));
        EXPECT_EQ(acc::queries(dev).pending(c.row), !c.taken);
        if (c.taken)
            c.check(*this);
        else
            EXPECT_EQ(out.size(), 0u);
        out.clear_and_delete();
    }
    // the per-source replies are kept apart from the saved single settings
    EXPECT_FALSE(dev.received_valid(vorn::misket_type_t::correction_enable));
    EXPECT_FALSE(dev.received_valid(vorn::misket_type_t::user_defined_sat));
}

// ---- look angles and the CSV row -------------------------------------------

TEST_F(corr_fixture, PositionFrameGivesTheLookAnglesOfARecentSatelliteList)
{
    // All five entries are present, but the second has look angle 0 and is dropped, so from there
    // on the output index is one behind the list: s[1] is satellite 583, not 525.
    bytes p{5};
    put_sat(p, 643, -98.0, 30, 0x01);
    put_sat(p, 525, 25.0, 0, 0x02);   // no look angle: left out
    put_sat(p, 583, 43.25, 10, 0x00);
    put_sat(p, 402, -61.5, 80, 0x03);
    put_sat(p, 446, 0.0, 5, 0x02);
    feed(fixtures::bin_frame("SFSATLIST1B", p, week, ms));
    out.clear_and_delete();

    // 9999 ms after the list is the last millisecond at which it still counts as recent; the frame
    // at 10000 ms further down is refused.
    feed(pvt_at(ms + 9999));
    auto recs = of<vorn::data_csv_ea_t>(out, 3, vorn::DATA_TYPE_CSV_EA);
    ASSERT_EQ(recs.size(), 1u);
    const auto& s = recs[0]->sats;
    ASSERT_EQ(s.size(), 4u);
    // A name is the network, a dash, and the longitude without its sign but with E or W. Mode 0x01
    // gives 1, 0x02 gives 2, 0x03 gives 1 because net1 goes first, and neither bit gives a
    // question mark. Longitude 0 counts as east.
    EXPECT_EQ(s[0].name, "1-98W");
    EXPECT_EQ(s[1].name, "?-43.25E");
    EXPECT_EQ(s[2].name, "1-61.5W");
    EXPECT_EQ(s[3].name, "2-0E");
    EXPECT_EQ(s[0].id, 643u);
    EXPECT_EQ(s[3].id, 446u);
    EXPECT_FLOAT_EQ(s[0].elevation, static_cast<float>(30 * deg));
    EXPECT_FLOAT_EQ(s[2].elevation, static_cast<float>(80 * deg));
    // from 1 degree north: south of east, south of west, due south
    EXPECT_GT(s[1].azimuth, 0.5 * M_PI);
    EXPECT_LT(s[1].azimuth, M_PI);
    EXPECT_GT(s[2].azimuth, M_PI);
    EXPECT_LT(s[2].azimuth, 1.5 * M_PI);
    EXPECT_NEAR(s[3].azimuth, M_PI, 1e-5);
    EXPECT_DOUBLE_EQ(recs[0]->timestamp, frame_utc + 9.999);
    out.clear_and_delete();

    // a list 10 s old is too old
    feed(pvt_at(ms + 10000));
    EXPECT_TRUE(of<vorn::data_csv_ea_t>(out, 3, vorn::DATA_TYPE_CSV_EA).empty());
    out.clear_and_delete();

    // an invalid solution gives none
    feed(pvt1b(false));
    EXPECT_TRUE(of<vorn::data_csv_ea_t>(out, 3, vorn::DATA_TYPE_CSV_EA).empty());
    out.clear_and_delete();

    // a list whose satellites have no look angle gives none
    bytes flat{1};
    put_sat(flat, 643, -98.0, 0, 0x01);
    // List and position share the same time, so the age limit cannot be what suppresses the
    // record; the zero look angle is.
    feed(fixtures::bin_frame("SFSATLIST1B", flat, week, ms));
    feed(pvt_at(ms));
    EXPECT_TRUE(of<vorn::data_csv_ea_t>(out, 3, vorn::DATA_TYPE_CSV_EA).empty());
}

TEST_F(corr_fixture, NoLookAnglesBeforeAnySatelliteList)
{
    feed(pvt_at(ms));
    // The position message shows that the frame was handled, so the missing look angles come from
    // the missing list and not from a rejected frame.
    EXPECT_FALSE(of<vorn::data_pos_t>(out, 3, vorn::DATA_TYPE_POS).empty());
    EXPECT_TRUE(of<vorn::data_csv_ea_t>(out, 3, vorn::DATA_TYPE_CSV_EA).empty());
}

TEST_F(corr_fixture, PositionFrameFillsTheCsvRowWhileACsvOutputTakesIt)
{
    // with nothing to take the rows the row is left empty
    feed(pvt_at(ms, 0x30));
    // A reference to the device's own row: the checks further down read through it what later
    // frames have written.
    const auto& csv = dev.csv_builder();
    EXPECT_EQ(csv.msg_tstamp(), 0.0);
    EXPECT_EQ(csv.value(vorn::csv_builder_t::COL_LATITUDE), "");
    out.clear_and_delete();

    // Created after the first position on purpose: the same frame fed before and after shows that
    // the row is filled once an output exists to take it.
    hobrak_test::csv_output_file_t csv_file(dev);
    // nav mode 3 (RTK fixed) is correction mode 12
    feed(pvt_at(ms, 0x30));
    EXPECT_DOUBLE_EQ(csv.msg_tstamp(), frame_utc);
    EXPECT_NEAR(std::stod(csv.value(vorn::csv_builder_t::COL_LATITUDE)), 1.0, 1e-6);
    EXPECT_NEAR(std::stod(csv.value(vorn::csv_builder_t::COL_LONGITUDE)), 0.0, 1e-6);
    EXPECT_EQ(csv.value(vorn::csv_builder_t::COL_CORR_MODE), "12");
    EXPECT_EQ(csv.value(vorn::csv_builder_t::COL_NAV_3D), "1");
    EXPECT_EQ(csv.value(vorn::csv_builder_t::COL_DUAL_FREQ), "0");
    EXPECT_EQ(csv.value(vorn::csv_builder_t::COL_SATS_USED), "0");
    EXPECT_FALSE(csv.value(vorn::csv_builder_t::COL_CORR_AGE).empty());
    EXPECT_FALSE(csv.value(vorn::csv_builder_t::COL_PDOP).empty());

    // the next epoch hands the row to the file
    feed(pvt_at(ms + 1000, 0x30));
    // The output is stopped before its text is read, so the comparison runs on a finished file.
    csv_file.stop();
    std::istringstream file(csv_file.text());
    std::string header, row, more;
    std::getline(file, header);
    std::getline(file, row);
    // rfind with position 0 is a starts-with test. The row opens with the epoch to three decimals
    // and the latitude in degrees to eight; the later columns are left open here.
    EXPECT_EQ(header.rfind("time,latitude,longitude,", 0), 0u) << header;
    EXPECT_EQ(row.rfind(vorn::format_fixed(frame_utc, 3) + ",1.00000000,", 0), 0u) << row;
    EXPECT_FALSE(std::getline(file, more)) << more;
}

TEST_F(corr_fixture, MovingBaseHeadingGoesIntoTheCsvRow)
{
    hobrak_test::csv_output_file_t csv_file(dev);
    bytes p(50, 0);
    p[6] = 0x80;  // heading valid
    // A negative heading has to come out within 0 to 360: -90 + 360 = 270. The float starts at
    // offset 7 of the body, which is why it is copied in bytewise, and the value lands in both
    // heading columns.
    const float heading = -90.0f;
    std::memcpy(&p[7], &heading, 4);
    feed(fixtures::bin_frame("MBRTK1B", p, week, ms));
    const auto& csv = dev.csv_builder();
    EXPECT_NEAR(std::stod(csv.value(vorn::csv_builder_t::COL_MBRTK_HEADING)), 270.0, 1e-3);
    EXPECT_NEAR(std::stod(csv.value(vorn::csv_builder_t::COL_HEADING)), 270.0, 1e-3);
}

// ---- requests --------------------------------------------------------------

TEST_F(corr_fixture, CorrectionRequestsBuildTheirCommandsAndReArmTheirRows)
{
    using E = vorn::misket_correction_enable_t;
    auto enable = [](misket_corr_t c, bool on, E::sf_source_t src) {
        E m;
        m.corr = c, m.enabled = on, m.sf_source = src;
        return m;
    };
    vorn::misket_correction_max_age_t age;
    age.corr = misket_corr_t::starfire, age.max_age = 90;
    vorn::misket_sbas_prns_t sbas_auto;
    sbas_auto.auto_prns = true;
    vorn::misket_sbas_prns_t sbas_user;
    // The command has four PRN places; two PRNs leave the last two empty but keep their commas, as
    // in USER,120,133,, below.
    sbas_user.auto_prns = false, sbas_user.prns = {120, 133};
    vorn::misket_user_defined_sat_t define;
    define.op = vorn::misket_user_defined_sat_t::define, define.sat_id = 634, define.frequency = 1545.5f;
    vorn::misket_user_defined_sat_t remove;
    remove.op = vorn::misket_user_defined_sat_t::remove, remove.sat_id = 634;
    vorn::misket_use_new_sf_alm_t use_new;

    // One request with the exact commands it gives, in order, the query rows it arms again so that
    // the new setting is read back, and whether it asks for a save of the receiver's profile.
    struct case_t {
        const char* what;
        std::function<vorn::msg_t*()> make;
        std::vector<std::string> cmds;
        std::vector<unsigned> rows;
        bool save;
    };
    // Turns a message into a maker that returns a new heap copy on each call; the caller takes
    // ownership. The copy keeps its concrete type although the table sees a plain msg_t.
    auto keep = [](auto m) { return std::function<vorn::msg_t*()>([m] { return new decltype(m)(m); }); };
    // The external source first switches off the output on the two NTRIP ports, then enables the
    // service. Defining or deleting a satellite arms two rows, since it also affects the alternate
    // satellite query. Using the new almanac changes no setting, so it arms no row and asks for no
    // save.
    const case_t cases[] = {
        {"rtcm on", keep(enable(misket_corr_t::rtcm, true, E::internal)), {"[PRDGPSMODE]RTCM1,ON\r\n"},
         {row_pr_dgps_mode + 0}, true},
        {"sbas off", keep(enable(misket_corr_t::sbas, false, E::external)), {"[PRDGPSMODE]WAASEGNOS,OFF\r\n"},
         {row_pr_dgps_mode + 1}, true},
        {"starfire internal", keep(enable(misket_corr_t::starfire, true, E::internal)),
         {"[PRDGPSMODE]SF,ON,INTERNAL\r\n"}, {row_pr_dgps_mode + 2}, true},
        {"starfire external", keep(enable(misket_corr_t::starfire, true, E::external)),
         {"[OUTPUT]NONE,,,NTRIPC\r\n", "[OUTPUT]NONE,,,NTRIPS\r\n", "[PRDGPSMODE]SF,ON,EXTERNAL\r\n"},
         {row_pr_dgps_mode + 2}, true},
        {"max age", keep(age), {"[PRDGPSTIMEOUT]SF,90\r\n"}, {row_pr_dgps_timeout + 2}, true},
        {"sbas automatic", keep(sbas_auto), {"[SBASLIST]DEFAULT,,,,\r\n"}, {row_sbas_list}, true},
        {"sbas user", keep(sbas_user), {"[SBASLIST]USER,120,133,,\r\n"}, {row_sbas_list}, true},
        {"define satellite", keep(define), {"[DEFINESFSAT]DEFINE,634,1545.500000\r\n"},
         {row_define_sf_sat, row_starfire_alt_sat}, true},
        {"delete satellite", keep(remove), {"[DEFINESFSAT]DELETE,,\r\n"}, {row_define_sf_sat, row_starfire_alt_sat},
         true},
        {"new almanac", keep(use_new), {"[SFALMENABLENEW]\r\n"}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row is cleared first, so whatever is pending after the request was armed by it.
        // The loop after the request compares all rows, which also catches one armed by mistake.
        for (unsigned r = 0; r < misket_device_t::query_rows; ++r)
            dev.remove_query(r);
        acc::profile_save_pending(dev) = false;
        std::unique_ptr<vorn::msg_t> m(c.make());
        EXPECT_EQ(request_commands(dev, *m), c.cmds);
        for (unsigned r = 0; r < misket_device_t::query_rows; ++r)
            EXPECT_EQ(acc::queries(dev).pending(r), std::find(c.rows.begin(), c.rows.end(), r) != c.rows.end()) << r;
        EXPECT_EQ(acc::profile_save_pending(dev), c.save);
    }
}

TEST_F(corr_fixture, CorrectionRequestsOutsideTheirValuesSendNothing)
{
    using E = vorn::misket_correction_enable_t;
    // Each of the five requests has one value out of range: source 3 or 7, StarFire source 2, a
    // negative satellite id, or operation 2.
    E unknown_source;
    unknown_source.corr = static_cast<misket_corr_t>(3), unknown_source.enabled = true;
    E bad_sf;
    bad_sf.corr = misket_corr_t::starfire, bad_sf.enabled = true, bad_sf.sf_source = static_cast<E::sf_source_t>(2);
    vorn::misket_correction_max_age_t age;
    age.corr = static_cast<misket_corr_t>(7), age.max_age = 5;
    vorn::misket_user_defined_sat_t negative;
    negative.op = vorn::misket_user_defined_sat_t::define, negative.sat_id = -4, negative.frequency = 1545.5f;
    vorn::misket_user_defined_sat_t bad_op;
    bad_op.op = static_cast<vorn::misket_user_defined_sat_t::op_t>(2);
    for (vorn::msg_t* m : std::initializer_list<vorn::msg_t*>{&unknown_source, &bad_sf, &age, &negative, &bad_op}) {
        acc::profile_save_pending(dev) = false;
        vorn::msg_list_t l;
        // The return value is still true: the device takes the request as its own and drops it,
        // without a command and without asking for a profile save.
        EXPECT_TRUE(dev.handle_area_request(*m, l));
        EXPECT_TRUE(commands(l).empty());
        EXPECT_FALSE(acc::profile_save_pending(dev));
        l.clear_and_delete();
    }
    // the source field belongs to the correction service alone
    E rtcm;
    // Source value 9 would not do for StarFire, but the RTCM command has no source field, so the
    // value is ignored and the request goes through.
    rtcm.corr = misket_corr_t::rtcm, rtcm.enabled = true, rtcm.sf_source = static_cast<E::sf_source_t>(9);
    vorn::msg_list_t l;
    EXPECT_TRUE(dev.handle_area_request(rtcm, l));
    EXPECT_EQ(commands(l), std::vector<std::string>{"[PRDGPSMODE]RTCM1,ON\r\n"});
    l.clear_and_delete();
}

TEST_F(corr_fixture, SbasRequestSendsTheFirstFourPrnsOnly)
{
    vorn::misket_sbas_prns_t m;
    // Six PRNs for four places: 120 to 123 go out in their order, and 124 and 125 are dropped
    // rather than refusing the whole request.
    m.auto_prns = false, m.prns = {120, 121, 122, 123, 124, 125};
    vorn::msg_list_t l;
    ASSERT_TRUE(dev.handle_area_request(m, l));
    EXPECT_EQ(commands(l), std::vector<std::string>{"[SBASLIST]USER,120,121,122,123\r\n"});
    l.clear_and_delete();
}

TEST_F(corr_fixture, RequestsForEachSourceHeldDuringAnUpdateAreAllApplied)
{
    using E = vorn::misket_correction_enable_t;
    E rtcm;
    rtcm.corr = misket_corr_t::rtcm, rtcm.enabled = true;
    E sf;
    sf.corr = misket_corr_t::starfire, sf.enabled = false;
    // Two requests of the same type but for different sources. Held requests must be kept by
    // source as well as by type, or the second would replace the first and one of the four
    // commands would be missing below.
    vorn::misket_correction_max_age_t age_rtcm, age_sbas;
    age_rtcm.corr = misket_corr_t::rtcm, age_rtcm.max_age = 20;
    age_sbas.corr = misket_corr_t::sbas, age_sbas.max_age = 40;
    dev.set_update_active(true);
    for (const vorn::msg_t* m : std::initializer_list<const vorn::msg_t*>{&rtcm, &sf, &age_rtcm, &age_sbas})
        EXPECT_TRUE(request_commands(dev, *m).empty());
    // The update has to end before the reconnect, since the held requests go out as the link is
    // set up again. Set-up sends commands of its own, so the check looks for the four among them
    // and not for an exact list.
    dev.set_update_active(false);
    out.clear_and_delete();
    connect();
    const auto cmds = commands(out);
    for (const char* c : {"[PRDGPSMODE]RTCM1,ON\r\n", "[PRDGPSMODE]SF,OFF,INTERNAL\r\n", "[PRDGPSTIMEOUT]RTCM1,20\r\n",
                          "[PRDGPSTIMEOUT]WAASEGNOS,40\r\n"})
        EXPECT_TRUE(has(cmds, c)) << c;
}

// ---- save and load ---------------------------------------------------------

TEST_F(corr_fixture, CorrectionSourcesAreSavedAndReplayedWithTheInternalSource)
{
    feed(fixtures::ascii_frame("PRDGPSMODE", "RTCM1,OFF"));
    feed(fixtures::ascii_frame("PRDGPSMODE", "SF,ON,EXTERNAL"));
    feed(fixtures::ascii_frame("PRDGPSTIMEOUT", "WAASEGNOS,30"));
    ZQConfig cfg;
    ASSERT_TRUE(dev.settings_save(cfg));
    // on starts as the opposite of what each get should deliver: true before the false of RTCM,
    // then false before the true of StarFire. A get that reported success without writing the
    // value would be caught.
    bool on = true;
    unsigned age = 0;
    EXPECT_TRUE(cfg.get("corr_enable_rtcm", on) && !on);
    // StarFire is stored under the name rtg. Changing the key would lose the setting for
    // configurations already saved.
    EXPECT_TRUE(cfg.get("corr_enable_rtg", on) && on);
    EXPECT_TRUE(cfg.get("corr_max_age_sbas", age));
    EXPECT_EQ(age, 30u);
    // A source the receiver has not reported gets no key at all, so a load does not force a
    // default on it.
    EXPECT_FALSE(cfg.has("corr_enable_sbas"));
    EXPECT_FALSE(cfg.has("corr_max_age_rtg"));

    restarted_t fresh(cfg);
    ASSERT_TRUE(fresh.loaded);
    // sources in order: the first goes out with the load itself
    EXPECT_EQ(fresh.first, std::vector<std::string>{"[PRDGPSMODE]RTCM1,OFF\r\n"});
    // The order goes by source, not by kind: RTCM, then the SBAS age, then StarFire. The receiver
    // reported EXTERNAL, yet INTERNAL is replayed, and no NTRIP port is switched off; the filter
    // below lets such OUTPUT commands through so that one would show up.
    const std::vector<std::string> rest = {"[PRDGPSTIMEOUT]WAASEGNOS,30\r\n", "[PRDGPSMODE]SF,ON,INTERNAL\r\n"};
    // Waits for the last expected command, so the whole sequence has been sent before it is
    // compared.
    EXPECT_TRUE(fresh.replay_until(rest.back()));
    std::vector<std::string> replayed;
    for (const auto& c : fresh.ctl.sent)
        if (c.rfind("[PRDGPS", 0) == 0 || c.rfind("[OUTPUT]NONE", 0) == 0)
            replayed.push_back(c);
    EXPECT_EQ(replayed, rest);

    // after a reset only what the receiver reports again is saved
    dev.settings_reset();
    ZQConfig empty;
    dev.settings_save(empty);
    EXPECT_FALSE(empty.has("corr_enable_rtcm"));
    EXPECT_FALSE(empty.has("corr_max_age_sbas"));
}

} // namespace
