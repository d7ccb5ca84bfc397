// The pannix device, and built from the same source the torvel device,
// driven directly: the connection, the query table, the status replies,
// time stamps, the port requests that wait for the port, the settings
// replies, and where the torvel build differs (rows, texts, heading
// sentences, raw record type, antenna alignment and moving-base settings).

#include "family_test.h"
#include "raw_log_drop_checks.h"
#include "raw_log_every_secret.h"

#include "vorn/data_nav.h"
#include "vorn/data_type.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

using namespace family_test;
using family_test::torvel;


bool has_device_msg(const vorn::msg_list_t& l, T type)
{
    for (auto* m : l)
        if (m->category() == vorn::msg_t::CATEGORY_DEVICE && m->type() == static_cast<unsigned>(type))
            return true;
    return false;
}

unsigned count_data(const vorn::msg_list_t& l, unsigned type)
{
    unsigned n = 0;
    for (auto* m : l)
        n += m->category() == vorn::msg_t::CATEGORY_DATA && m->type() == type;
    return n;
}

bool any_starts(const std::vector<std::string>& cmds, const std::string& prefix)
{
    for (const auto& c : cmds)
        if (c.compare(0, prefix.size(), prefix) == 0)
            return true;
    return false;
}

std::string fields(unsigned n, const std::vector<std::pair<unsigned, std::string>>& values)
{
    std::vector<std::string> f(n, "0");
    for (const auto& v : values)
        f[v.first] = v.second;
    std::string body;
    for (unsigned i = 0; i < n; ++i)
        body += (i ? "," : "") + f[i];
    return body;
}

// ---- the two builds differ only where the families differ ----
TEST(FamilyBuild, RowsTextsAndPortRowsOfTheFamily)
{
    EXPECT_EQ(D::query_rows, torvel ? 69u : 65u);
    EXPECT_EQ(static_cast<unsigned>(row_irdmstat), torvel ? 22u : 18u);
    EXPECT_EQ(static_cast<unsigned>(row_monitor_rate), torvel ? 25u : 21u);
    EXPECT_EQ(static_cast<unsigned>(row_version), torvel ? 68u : 64u);
    EXPECT_EQ(D::port_to_output_query_idx(0), torvel ? 29u : 25u);
    EXPECT_EQ(D::port_to_output_query_idx(14), D::query_rows);
    EXPECT_EQ(D::port_from_string("1"), 0u);
    EXPECT_EQ(D::port_from_string("COM1"), 14u);
    EXPECT_EQ(D::port_from_string("ETH8"), 13u);
    EXPECT_EQ(D::port_to_string(14), nullptr);
    EXPECT_STREQ(family_traits_t::log_prefix, torvel ? "torvel:  " : "pannix:  ");
    EXPECT_STREQ(family_texts.monitor_rate_key, torvel ? " torvel_monitor_data_rate" : " pannix_monitor_data_rate");
    EXPECT_EQ(family_texts.raw_pvt1b, torvel ? 35u : 34u);
    // the alarm numbers of the family's one table
    EXPECT_EQ(D::alarm_iridium, 12u);
    EXPECT_EQ(D::alarm_com1_load, 13u);
}

// ---- connection ----
TEST_F(fixture, ConnectionSetsUpTheOutputsAndAsksEverySetting)
{
    dev.init(out);
    EXPECT_EQ(commands(out).back().substr(0, 6), "[PING]");
    EXPECT_TRUE(dev.general_alarm(0));
    out.clear_and_delete();
    feed(ascii_frame("PING", "USB1"));
    const auto cmds = commands(out);
    ASSERT_FALSE(cmds.empty());
    EXPECT_TRUE(any_starts(cmds, "[OUTPUT]NONE")) << cmds[0];
    EXPECT_TRUE(any_starts(cmds, "[OUTPUT]PVT1B,ONTIME,1"));
    EXPECT_TRUE(any_starts(cmds, "[OUTPUT]NMEAGST,ONTIME,1"));
    EXPECT_TRUE(any_starts(cmds, "[OUTPUT]TXRXINFOA,ONTIME,1"));
    EXPECT_TRUE(any_starts(cmds, "[OUTPUT]ALM1B,ONCE"));
    EXPECT_TRUE(any_starts(cmds, "[OUTPUT]ALM1B,ONCHANGE"));
    EXPECT_FALSE(any_starts(cmds, "[OUTPUT]NTRIPSTAT"));
    EXPECT_FALSE(dev.general_alarm(0));
    EXPECT_TRUE(dev.device_alarm(D::alarm_iridium));  // until an IMEI is reported
    EXPECT_TRUE(has_device_msg(out, T::active_port));
    EXPECT_EQ(acc::active_port(dev), 4u);
    // every row pending, the first one sent at once
    unsigned pending = 0;
    for (unsigned r = 0; r < D::query_rows; ++r)
        pending += acc::queries(dev).pending(r);
    EXPECT_EQ(pending, D::query_rows);
}

// The Iridium row is never answered for good: asked every 30 s while connected.
TEST_F(fixture, IridiumStatusIsAskedEveryThirtySeconds)
{
    connect();
    auto& q = acc::queries(dev);
    for (unsigned r = 0; r < D::query_rows; ++r)
        q.remove(r);
    out.clear_and_delete();
    feed(ascii_frame("IRDMSTAT", "300234010753370,ACTIVE"));
    EXPECT_FALSE(dev.device_alarm(D::alarm_iridium));
    dev.add_query(row_irdmstat);
    ASSERT_TRUE(q.pending(row_irdmstat));
    vorn::msg_list_t l;
    q.step(dev, l, 100.0, 1.0);
    EXPECT_EQ(commands(l).size(), 1u);
    for (double t = 101.0; t < 129.5; t += 1.0)
        EXPECT_TRUE(q.step(dev, l, t, 1.0));
    EXPECT_EQ(commands(l).size(), 1u);
    q.step(dev, l, 130.0, 1.0);
    EXPECT_EQ(commands(l).size(), 2u);
    EXPECT_EQ(commands(l)[1].substr(0, 10), "[IRDMSTAT]");
    l.clear_and_delete();
    // a modem without an antenna reports no IMEI
    feed(ascii_frame("IRDMSTAT", "--,--"));
    EXPECT_TRUE(dev.device_alarm(D::alarm_iridium));
    EXPECT_TRUE(q.pending(row_irdmstat));
}

TEST_F(fixture, PortLoadAlarmsOfTheFourSerialPorts)
{
    connect();
    feed(ascii_frame("TXRXINFOA", fields(52, {{4, "81"}, {24, "80"}})));
    EXPECT_TRUE(dev.device_alarm(D::alarm_com1_load + 2));   // COM3
    EXPECT_FALSE(dev.device_alarm(D::alarm_com1_load + 3));  // COM4: 80 is not above
    EXPECT_TRUE(dev.cache_valid(T::txrx_info));
    out.clear_and_delete();
    feed(ascii_frame("TXRXINFOA", fields(51, {})));
    EXPECT_FALSE(has_device_msg(out, T::txrx_info));
    feed(ascii_frame("TXRXINFOA", fields(52, {{4, "80"}})));
    EXPECT_FALSE(dev.device_alarm(D::alarm_com1_load + 2));
}

TEST_F(fixture, LteModemStillStartingIsAskedAgain)
{
    connect();
    const reply_case_t cases[] = {
        {"LTEMODEM", "PENDING", static_cast<unsigned>(T::lte_modem), row_lte_modem, false},
    };
    out.clear_and_delete();
    dev.add_query(row_lte_modem);
    feed(ascii_frame(cases[0].frame, cases[0].body));
    EXPECT_TRUE(has_device_msg(out, T::lte_modem));
    EXPECT_TRUE(acc::queries(dev).pending(row_lte_modem));
    feed(ascii_frame("LTEMODEM", "ON,-71,REGISTERED"));
    EXPECT_FALSE(acc::queries(dev).pending(row_lte_modem));
}

// ---- time stamps: known once an almanac or leap-second reply gave them ----
TEST_F(fixture, PositionsAreStampedOnceTheLeapSecondsAreKnownEvenInWeekZero)
{
    connect();
    out.clear_and_delete();
    feed(pvt1b(true));
    EXPECT_EQ(count_data(out, vorn::DATA_TYPE_POS), 0u);  // only the raw record
    EXPECT_EQ(dev.utc_tstamp(2300, 1.0), 0.0);
    // the next leap second's week is 0: still a valid set of parameters
    feed(ascii_frame("LEAPSECONDS", "18,18,0,0"));
    EXPECT_TRUE(acc::gps2utc_known(dev));
    EXPECT_TRUE(dev.cache_valid(T::leapsecond));
    EXPECT_FALSE(acc::queries(dev).pending(row_leapsecond));
    EXPECT_GT(dev.utc_tstamp(2300, 1.0), 0.0);
    out.clear_and_delete();
    feed(pvt1b(true));
    EXPECT_EQ(count_data(out, vorn::DATA_TYPE_POS), 1u);
    // a reply without the current count: unknown again
    feed(ascii_frame("LEAPSECONDS", "18"));
    EXPECT_FALSE(acc::gps2utc_known(dev));
    EXPECT_EQ(dev.utc_tstamp(2300, 1.0), 0.0);
}

TEST_F(fixture, PositionFrameRawRecordOfTheFamily)
{
    connect();
    out.clear_and_delete();
    feed(pvt1b(false));
    auto raws = of<vorn::data_device_raw_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_DEVICE_RAW);
    ASSERT_EQ(raws.size(), 1u);
    EXPECT_EQ(raws[0]->raw_type, family_texts.raw_pvt1b);
}

// ---- requests for the receiver's other ports wait for the port ----
TEST_F(fixture, OutputRequestsBeforeThePingAreSentOnceThePortIsKnown)
{
    dev.init(out);
    out.clear_and_delete();
    FAM_MSG(output) m;
    m.port = static_cast<famv::port_t>(1);  // COM2
    auto block = [&m](unsigned method, const char* name, double interval) {
        m.blocks.emplace_back();
        m.blocks.back().method = static_cast<decltype(m.blocks.back().method)>(method);
        m.blocks.back().msg = name;
        m.blocks.back().interval = interval;
    };
    block(1, "NMEAGGA", 0.5);
    block(0, "NMEAGST", 0.0);
    block(2, "X", 1.0);  // no such method in this set
    request(m);
    EXPECT_TRUE(commands(out).empty());
    FAM_MSG(output_off) off;
    off.port = static_cast<famv::port_t>(4);  // USB1: the link itself, once known
    request(off);
    feed(ascii_frame("PING", "USB1"));
    const auto cmds = commands(out);
    EXPECT_TRUE(any_starts(cmds, "[OUTPUT]NMEAGGA,ONTIME,0.500000,2"));
    EXPECT_TRUE(any_starts(cmds, "[OUTPUT]NMEAGST,OFF,,2"));
    EXPECT_FALSE(any_starts(cmds, "[OUTPUT]X,"));
    EXPECT_FALSE(any_starts(cmds, "[OUTPUT]NONE,,,USB1"));
    EXPECT_TRUE(acc::profile_save_pending(dev));
}

// ---- a profile dump cut by a re-initialisation leaves no path behind ----
TEST_F(fixture, ReinitialisationEndsADumpAndTheNextOneMayStart)
{
    std::string path = ::testing::TempDir() + "pannix_dump_XXXXXX";
    const int fd = mkstemp(path.data());
    ASSERT_GE(fd, 0);
    close(fd);
    connect();
    FAM_MSG(profile_dump) d;
    d.path = path;
    request(d);
    EXPECT_TRUE(acc::profile_dump(dev).file_open());
    out.clear_and_delete();
    dev.init(out);
    auto replies = of<FAM_MSG(profile_dump)>(out, vorn::msg_t::CATEGORY_DEVICE, static_cast<unsigned>(T::profile_dump));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0]->ok);
    EXPECT_TRUE(acc::profile_dump(dev).path().empty());
    connect();
    out.clear_and_delete();
    request(d);
    EXPECT_TRUE(acc::profile_dump(dev).file_open());
    std::remove(path.c_str());
}

// ---- settings replies ----
TEST_F(fixture, SettingsRepliesOfTheSharedTable)
{
    connect();
    const reply_case_t cases[] = {
        {"NAVELEVMASK", "10.0", static_cast<unsigned>(T::elevation_mask), row_nav_elev_mask, true},
        {"NAVELEVMASK", "", static_cast<unsigned>(T::elevation_mask), row_nav_elev_mask, false},
        {"2DNAVMODE", "ALWAYS,12.5", static_cast<unsigned>(T::vertical_mode), row_2dnavmode, true},
        {"2DNAVMODE", "SOMETIMES", static_cast<unsigned>(T::vertical_mode), row_2dnavmode, false},
        {"DYNAMICS", "USER,LOW,HIGH,ON", static_cast<unsigned>(T::dynamics), row_dynamics, true},
        {"RAPIDRECOVERY", "ON", static_cast<unsigned>(T::rapid_recovery), row_rapid_recovery, false},
        {"SBASLIST", "USER,133,135", static_cast<unsigned>(T::sbas_prns), row_sbas_list, true},
        {"CONSTCTL", "", static_cast<unsigned>(T::meas_use), row_nav_meas_use, true},
        {"USBMODE", "DEVICE,MASSSTORAGE", static_cast<unsigned>(T::usb_mode), row_usb_mode, true},
        {"FORCETALKERID", "GL", static_cast<unsigned>(T::talker_id), row_force_talker_id, true},
    };
    check_replies(cases);
    EXPECT_TRUE(dev.received_valid(T::vertical_mode));
}

// ---- differential modes: seven reported, three set ----
TEST_F(fixture, DifferentialModesBeyondTheSettableOnesAreShownButNeverSent)
{
    connect();
    const reply_case_t cases[] = {
        {"RTKMODE", "ROVER,RTCM,5", static_cast<unsigned>(T::diff_mode), row_rtk_mode, true},
        {"RTKMODE", "BASERTCM1003,,7,2,DYNAMIC", static_cast<unsigned>(T::diff_mode), row_rtk_mode, true},
        {"RTKMODE", "BASERTCM1,,7,COM9", static_cast<unsigned>(T::diff_mode), row_rtk_mode, false},
        {"RTKMODE", "BASERTCM9,,7,2,STATIC,SOMETIMES", static_cast<unsigned>(T::diff_mode), row_rtk_mode, false},
        {"RTKMODE", "BASECMR,,7,2", static_cast<unsigned>(T::diff_mode), row_rtk_mode, false},
    };
    check_replies(cases);
    const auto& kept = acc::cache(dev).template get<FAM_MSG(diff_mode)>();
    EXPECT_EQ(static_cast<unsigned>(kept.mode), 3u);  // base RTCM 1003: no request sets it
    EXPECT_EQ(static_cast<unsigned>(kept.base_output), 1u);
    EXPECT_TRUE(kept.auto_schedule);
    EXPECT_TRUE(kept.base_dynamic);

    // the same mode as a request (a replayed setting) sends nothing
    auto& q = acc::queries(dev);
    for (unsigned r = 0; r < D::query_rows; ++r)
        q.remove(r);
    EXPECT_TRUE(request_commands(dev, kept).empty());
    EXPECT_FALSE(q.pending(row_rtk_mode));
    // base RTCM 1 on COM2: sent, its row and COM2's outputs asked again
    FAM_MSG(diff_mode) base = kept;
    base.mode = static_cast<decltype(base.mode)>(1);
    const auto cmds = request_commands(dev, base);
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0], "[RTKMODE]BASERTCM1,,7,2,DYNAMIC,AUTO\r\n");
    EXPECT_TRUE(q.pending(row_rtk_mode));
    EXPECT_TRUE(q.pending(D::port_to_output_query_idx(1)));
}

#if FAM_IS_TORVEL
// ---- the torvel receivers' own settings and sentences ----
TEST_F(fixture, AntennaAlignmentAndMovingBaseReplies)
{
    connect();
    const reply_case_t cases[] = {
        {"ANTALIGN", "USER", static_cast<unsigned>(T::ant_align), row_ant_align, false},
        {"ANTALIGN", "LAT", static_cast<unsigned>(T::ant_align), row_ant_align, true},
        {"ANTALIGN", "USER,12.5", static_cast<unsigned>(T::ant_align), row_ant_align, true},
        {"FIXBASELINE", "OFF", static_cast<unsigned>(T::mbrtk_fix_baseline), row_fix_baseline, true},
        {"FIXBASELINE", "ON,1.5", static_cast<unsigned>(T::mbrtk_fix_baseline), row_fix_baseline, false},
        {"INCLINECONSTR", "ON,5.0", static_cast<unsigned>(T::mbrtk_incline), row_incline_constr, true},
        {"EXTRAPBASE", "ON", static_cast<unsigned>(T::mbrtk_extrapolate), row_extrap_base, true},
    };
    check_replies(cases);
}

TEST_F(fixture, HeadingSentencesBecomeHeadingRecords)
{
    connect();
    out.clear_and_delete();
    const std::string hdt = "$GPHDT,123.4,T*";
    unsigned char sum = 0;
    for (char c : hdt.substr(1, hdt.size() - 2))
        sum ^= static_cast<unsigned char>(c);
    char tail[8];
    std::snprintf(tail, sizeof tail, "%02X\r\n", sum);
    feed(fixtures::text(hdt + tail));
    EXPECT_EQ(count_data(out, vorn::DATA_TYPE_HEADING), 1u);
    EXPECT_NE(dev.csv_builder().value(vorn::csv_builder_t::COL_HEADING), "");
}
#else
TEST_F(fixture, NoHeadingRecordsFromPannixReceivers)
{
    connect();
    out.clear_and_delete();
    feed(fixtures::text("$GPHDT,123.4,T*0F\r\n"));
    EXPECT_EQ(count_data(out, vorn::DATA_TYPE_HEADING), 0u);
}
#endif

// Every frame of the maker's receivers that can carry a credential has it
// masked in the raw log (an NTRIP configuration too, though the family has no NTRIP client), whole or cut across two reads; the other bytes are logged as they came.
TEST_F(fixture, TheRawLogMasksEveryFrameThatCanCarryACredential)
{
    hobrak_test::raw_log_every_secret::expect_every_secret_masked(*this);
}

// The server may drop the unread start of a report and hand over its rest
// alone: the credential stays out of the raw log all the same.
TEST_F(fixture, TheRawLogMasksACredentialWhoseReportStartWasDropped)
{
    hobrak_test::raw_log_drop::expect_masked_across_dropped_input(*this, {hobrak_test::web_user_password_report, hobrak_test::wifi_passkey_report,
                                                                          hobrak_test::bluetooth_pin_report});
}

} // namespace
