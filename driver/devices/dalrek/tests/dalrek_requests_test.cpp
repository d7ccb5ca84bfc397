// The application's requests through the dalrek device, as the server
// hands them over (encoded, then decoded): the exact receiver commands,
// the query rows asked again and the save they schedule; values outside
// their tables, texts that would change a command and the ports the driver
// must not touch send nothing.

#include "capture_file.h"
#include "device_fixture.h"
#include "profile_change_checks.h"

#include "vorn/commands.h"

#include <ZQConfig.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include <gtest/gtest.h>

namespace {

using namespace dalrek_test;
using D = dalrek_device_t;
using T = vorn::dalrek_type_t;

// A request built by `set` on a fresh message.
template <class M, class Set>
std::shared_ptr<vorn::msg_t> msg(Set set)
{
    // The message is returned as a pointer to the base class, so one table can hold requests of
    // different types. `set` receives the concrete type and can therefore use its fields and its
    // enumerators, as in `m.mode = m.user`.
    auto m = std::make_shared<M>();
    set(*m);
    return m;
}
// The form for requests that need no field set: the message goes out with the values its
// constructor gives it.
template <class M>
std::shared_ptr<vorn::msg_t> msg()
{
    return std::make_shared<M>();
}

// What a request must do: its commands in order, the rows it re-arms and
// the flag it sets: 'P' a profile save, 'S' a general setting to save,
// '-' neither.
struct case_t {
    const char* what;
    std::shared_ptr<vorn::msg_t> m;
    // The exact texts in the order they are sent; an empty list means that the request must send
    // nothing.
    std::vector<std::string> commands;
    // The rows may be listed in any order here, since `check` sorts them before it compares.
    std::vector<unsigned> rows;
    char flag;
};

// Runs table cases on one connected device. `check` clears the state left by the case before,
// hands over the request and compares everything the request may touch: commands, rows and both
// save flags. A side effect a case does not list therefore fails it.
struct requests_fixture : device_fixture {
    void SetUp() override
    {
        // The driver's own port is USB1 throughout this fixture. The cases below that must leave
        // the own port alone depend on it.
        connect();  // on USB1
        out.clear_and_delete();
    }
    // Run before each request, so that rows and commands from an earlier step are not counted as
    // this request's work.
    void clear_state()
    {
        clear_rows();
        acc::general_settings_dirty(dev) = false;
        out.clear_and_delete();
    }
    void check(const case_t& c)
    {
        clear_state();
        request(*c.m);
        // The whole list is compared, so an extra command fails the case just as a missing or
        // misplaced one does.
        EXPECT_EQ(commands(out), c.commands) << c.what << ": " << hobrak_test::escaped_commands(commands(out));
        // Sorted into a copy because the case is const; `pending_rows` is expected in ascending
        // order.
        std::vector<unsigned> rows = c.rows;
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(pending_rows(), rows) << c.what;
        // Both flags are checked for every case, also for being false. With '-' neither save may
        // be scheduled, and 'P' must not set the general one.
        EXPECT_EQ(acc::profile_save_pending(dev), c.flag == 'P') << c.what;
        EXPECT_EQ(acc::general_settings_dirty(dev), c.flag == 'S') << c.what;
    }
    // Taking the array by reference lets the compiler work out N, so a table can grow without a
    // count to keep in step.
    template <std::size_t N>
    void check_all(const case_t (&cases)[N])
    {
        for (const auto& c : cases)
            check(c);
    }
};

// Builds the full text of a command with its line end: `cmd("PDOPLIMIT", "6.000000")` is
// "[PDOPLIMIT]6.000000\r\n", and `cmd("PING")` is "[PING]\r\n" with an empty body.
std::string cmd(const std::string& name, const std::string& body = "") { return "[" + name + "]" + body + "\r\n"; }

// A new empty file in the test's temporary folder; the caller removes it.
std::string temp_file(const std::string& stem)
{
    // `mkstemp` needs the six X at the very end of the name and overwrites them in place, which is
    // why it gets the string's own writable buffer.
    std::string path = ::testing::TempDir() + stem + "_XXXXXX";
    const int fd = mkstemp(path.data());
    // The descriptor is closed because callers want just the name; the file itself stays, so the
    // name remains taken.
    if (fd >= 0)
        close(fd);
    return path;
}
// A typed empty list, so that the table rows for refused requests read plainly.
const std::vector<std::string> nothing;

// ---- the settings of the receiver: one row per request, then the values
// outside their tables ----
TEST_F(requests_fixture, SettingRequestsGiveTheirCommandRowAndSave)
{
    using V = vorn::dalrek_vert_mode_t;
    using Dyn = vorn::dalrek_dynamics_t;
    using G = vorn::dalrek_rtk_glonass_t;
    // The positions show the conversion from radians. 0.5 rad is 28.64789 degrees: 28 whole
    // degrees, 0.64789 * 60 = 38.8734 minutes, and 0.8734 * 60 = 52.4 seconds. -0.25 rad becomes
    // -14, 19 and 26.2; the minus sign stands on the degrees alone. Unused fields keep their
    // commas, as in "HP," and "WAASEGNOS" lists with fewer than four numbers do. In the antenna
    // height case the height 1.5 does not appear: a 0 takes its place, followed by slant range and
    // radius.
    const case_t cases[] = {
        {"elevation mask", msg<vorn::dalrek_elev_mask_t>([](auto& m) { m.mask = 12.5; }), {cmd("NAVELEVMASK", "12.500000")}, {D::row_nav_elev_mask}, 'P'},
        {"PDOP limit", msg<vorn::dalrek_pdop_limit_t>([](auto& m) { m.limit = 6; }), {cmd("PDOPLIMIT", "6.000000")}, {D::row_pdop_limit}, 'P'},
        {"solid earth tide", msg<vorn::dalrek_set_t>([](auto& m) { m.use_set = false; }), {cmd("SOLIDEARTHTIDE", "OFF")}, {D::row_solid_earth_tide}, 'P'},
        {"L1 fallback", msg<vorn::dalrek_l1_fallback_t>([](auto& m) { m.enabled = true; }), {cmd("L1FALLBACK", "ON")}, {D::row_l1_fallback}, 'P'},
        {"antenna alignment", msg<vorn::dalrek_ant_align_t>([](auto& m) { m.mode = m.user, m.user_angle = 12.5f; }), {cmd("ANTALIGN", "USER,12.500000")}, {D::row_ant_align}, 'P'},
        {"antenna height", msg<vorn::dalrek_ant_height_t>([](auto& m) { m.use_height = true, m.height = 1.5, m.slant_range = 0.25, m.radius = 0.125; }), {cmd("ANTENNAHEIGHT", "ON,0,0.250000,0.125000")}, {D::row_ant_height}, 'P'},
        {"antenna information", msg<vorn::dalrek_ant_info_t>([](auto& m) { m.name = "ANT1", m.serial = "S12", m.ant_id = 7; }), {cmd("ANTENNAINFO", "\"ANT1\",\"S12\",7")}, {D::row_ant_info}, 'P'},
        {"remote antenna", msg<vorn::dalrek_ant_remote_t>([](auto& m) { m.use_auto = true; }), {cmd("ANTREMOTE", "AUTO")}, {D::row_ant_remote}, '-'},
        {"correction enable RTCM", msg<vorn::dalrek_corr_enable_t>([](auto& m) { m.corr = vorn::dalrek_corr_t::rtcm, m.enabled = true; }), {cmd("PRDGPSMODE", "RTCM1,ON")}, {D::row_pr_dgps_mode_rtcm1}, 'P'},
        {"correction enable SBAS", msg<vorn::dalrek_corr_enable_t>([](auto& m) { m.corr = vorn::dalrek_corr_t::sbas, m.enabled = false; }), {cmd("PRDGPSMODE", "WAASEGNOS,OFF")}, {D::row_pr_dgps_mode_waas_egnos}, 'P'},
        {"correction enable StarFire inside", msg<vorn::dalrek_corr_enable_t>([](auto& m) { m.corr = vorn::dalrek_corr_t::starfire, m.enabled = true, m.sf_source = m.internal; }), {cmd("PRDGPSMODE", "SFRTG,ON,INTERNAL")}, {D::row_pr_dgps_mode_sfrtg}, 'P'},
        {"correction enable StarFire outside", msg<vorn::dalrek_corr_enable_t>([](auto& m) { m.corr = vorn::dalrek_corr_t::starfire, m.enabled = true, m.sf_source = m.external; }), {cmd("OUTPUT", "NONE,,,NTRIP"), cmd("PRDGPSMODE", "SFRTG,ON,EXTERNAL")}, {D::row_pr_dgps_mode_sfrtg}, 'P'},
        {"correction age", msg<vorn::dalrek_corr_age_t>([](auto& m) { m.corr = vorn::dalrek_corr_t::sbas, m.max_age = 30; }), {cmd("PRDGPSTIMEOUT", "WAASEGNOS,30")}, {D::row_pr_dgps_timeout_waas_egnos}, 'P'},
        {"vertical mode", msg<V>([](auto& m) { m.mode = V::mode_2d, m.use_2d_height = true, m.height_2d = 100; }), {cmd("2DNAVMODE", "ALWAYS,100.000000")}, {D::row_2dnavmode}, 'P'},
        {"dynamics overall", msg<Dyn>([](auto& m) { m.user_specified = false, m.overall = Dyn::high; }), {cmd("DYNAMICS", "HIGH")}, {D::row_dynamics}, 'P'},
        {"dynamics by the user", msg<Dyn>([](auto& m) { m.user_specified = true, m.rtk = Dyn::low, m.rtg = Dyn::static_mode, m.vel_smooth = true; }), {cmd("DYNAMICS", "USER,LOW,STATIC,ON")}, {D::row_dynamics}, 'P'},
        {"RTK maximum age", msg<vorn::dalrek_rtk_max_age_t>([](auto& m) { m.max_age = 20; }), {cmd("RTKTIMEOUT", "20.000000")}, {D::row_rtk_timeout}, 'P'},
        {"RTK multipath", msg<vorn::dalrek_rtk_multipath_t>([](auto& m) { m.mode = m.urban; }), {cmd("RTKMULTIPATH", "URBANCANYON")}, {D::row_rtk_multipath}, 'P'},
        {"RTK fix mode", msg<vorn::dalrek_rtk_fix_mode_t>([](auto& m) { m.mode = m.float_mode; }), {cmd("RTKFIXMODE", "FLOAT")}, {D::row_rtk_fix_mode}, 'P'},
        {"RTK float timeout", msg<vorn::dalrek_rtk_float_timeout_t>([](auto& m) { m.timeout = 120; }), {cmd("RTKFLOATTIMEOUT", "120")}, {D::row_rtk_float_timeout}, 'P'},
        {"RTK on L1", msg<vorn::dalrek_rtk_l1_t>([](auto& m) { m.enabled = true; }), {cmd("SETL1RTK", "ON")}, {D::row_set_l1_rtk}, 'P'},
        {"GLONASS RTK", msg<G>([](auto& m) { m.state = G::auto_state, m.type = G::leica; }), {cmd("3RDPARTYRTKGLONASS", "AUTO,LEI")}, {D::row_3rd_party_rtk_glonass}, 'P'},
        {"GLONASS RTK off", msg<G>([](auto& m) { m.state = G::off, m.type = G::leica; }), {cmd("3RDPARTYRTKGLONASS", "OFF")}, {D::row_3rd_party_rtk_glonass}, 'P'},
        {"RTK-X", msg<vorn::dalrek_rtk_x_t>([](auto& m) { m.enabled = false; }), {cmd("3RDPARTYRTKX", "OFF")}, {D::row_3rd_party_rtk_x}, 'P'},
        {"moving base extrapolation", msg<vorn::dalrek_mbrtk_extrapolate_t>([](auto& m) { m.enabled = true; }), {cmd("EXTRAPBASE", "ON")}, {D::row_extrap_base}, '-'},
        {"moving base fixed baseline", msg<vorn::dalrek_mbrtk_fix_baseline_t>([](auto& m) { m.fix = true, m.length = 10, m.tolerance = 0.5; }), {cmd("FIXBASELINE", "ON,10.000000,0.500000")}, {D::row_fix_baseline}, 'P'},
        {"moving base incline", msg<vorn::dalrek_mbrtk_incline_t>([](auto& m) { m.limit = true, m.max_incline = 20; }), {cmd("INCLINECONSTR", "ON,20.000000")}, {D::row_incline_constr}, '-'},
        {"pulse output", msg<vorn::dalrek_pps_t>([](auto& m) { m.positive = false, m.width = 500, m.interval = 1000, m.delay_ms = 2, m.delay_ns = 30; }), {cmd("1PPS", "NEGATIVE,500,1000,2,30")}, {D::row_1pps}, 'P'},
        {"base name", msg<vorn::dalrek_base_name_t>([](auto& m) { m.name = "REF1"; }), {cmd("REFNAME", "\"REF1\"")}, {D::row_ref_name}, 'P'},
        {"base position", msg<vorn::dalrek_base_pos_t>([](auto& m) { m.latitude = 0.5, m.longitude = -0.25, m.height = 12; }), {cmd("REFSTNPOS", "28,38,52.403124,-14,19,26.201562,12.000000")}, {D::row_ref_stn_pos}, 'P'},
        {"correction satellite", msg<vorn::dalrek_corr_sat_select_t>([](auto& m) { m.manual = true, m.sat_id = 5; }), {cmd("STARFIREALTSAT", "ON,5")}, {D::row_starfire_alt_sat}, 'P'},
        {"user-defined satellite", msg<vorn::dalrek_user_def_sat_t>([](auto& m) { m.op = m.define, m.sat_id = 640, m.frequency = 1545.5f; }), {cmd("DEFINESFSAT", "DEFINE,640,1545.500000")}, {D::row_define_sf_sat, D::row_starfire_alt_sat}, 'P'},
        {"user-defined satellite deleted", msg<vorn::dalrek_user_def_sat_t>([](auto& m) { m.op = m.remove; }), {cmd("DEFINESFSAT", "DELETE,,")}, {D::row_define_sf_sat, D::row_starfire_alt_sat}, 'P'},
        {"network priority", msg<vorn::dalrek_corr_net_priority_t>([](auto& m) { m.priority = m.net2; }), {cmd("SFNETPRIORITY", "NET2")}, {D::row_sf_net_priority}, 'P'},
        {"geoidal model", msg<vorn::dalrek_geoidal_model_t>([](auto& m) { m.model = vorn::dalrek_family_t::ggm02; }), {cmd("GEOIDALMODEL", "GGM02")}, {D::row_geoidal_model}, 'P'},
        {"GGA mode", msg<vorn::dalrek_gga_mode_t>([](auto& m) { m.mode = m.low, m.quality = m.rtk; }), {cmd("GGAMODE", "LP,RTK")}, {D::row_gga_mode}, 'P'},
        {"GGA mode without quality", msg<vorn::dalrek_gga_mode_t>([](auto& m) { m.mode = m.high, m.quality = m.unknown; }), {cmd("GGAMODE", "HP,")}, {D::row_gga_mode}, 'P'},
        {"USB host", msg<vorn::dalrek_usb_mode_t>([](auto& m) { m.mode = m.host; }), {cmd("USBMODE", "HOST")}, {D::row_usb_mode}, 'P'},
        {"USB serial port", msg<vorn::dalrek_usb_mode_t>([](auto& m) { m.mode = m.serial_port; }), {cmd("USBMODE", "DEVICE,COMPORT")}, {D::row_usb_mode}, 'P'},
        {"USB drive", msg<vorn::dalrek_usb_mode_t>([](auto& m) { m.mode = m.drive; }), {cmd("USBMODE", "DEVICE,MASSSTORAGE")}, {D::row_usb_mode}, 'P'},
        {"set position", msg<vorn::dalrek_set_position_t>([](auto& m) { m.latitude = 0.5, m.longitude = -0.25, m.height = 12; }), {cmd("SETPOSITION", "28,38,52.403124,-14,19,26.201562,12.000000")}, {D::row_set_position}, 'P'},
        {"set time", msg<vorn::dalrek_set_time_t>([](auto& m) { m.year = 2026, m.month = 12, m.day = 14, m.hour = 7, m.minute = 30, m.second = 5, m.offset_hours = 1, m.offset_minutes = 30; }), {cmd("SETTIME", "2026,12,14,7,30,5,1,30")}, {D::row_set_time}, 'P'},
        {"measurement use", msg<vorn::dalrek_meas_use_t>([](auto& m) { m.blocks = {{"L2", false}, {"GLONASS", true}}; }), {cmd("NAVMEASUSE", "L2,OFF,GLONASS,ON")}, {D::row_nav_meas_use}, 'P'},
        {"SBAS geofence", msg<vorn::dalrek_sbas_geofence_t>([](auto& m) { m.enabled = false; }), {cmd("ENABLEGEOFENCE", "OFF")}, {D::row_enable_geofence}, 'P'},
        {"SBAS PRNs", msg<vorn::dalrek_sbas_prns_t>([](auto& m) { m.auto_prns = false, m.prns = {129, 133}; }), {cmd("SBASLIST", "USER,129,133,,")}, {D::row_sbas_list}, 'P'},
        {"greeting", msg<vorn::dalrek_greeting_t>([](auto& m) { m.enabled = false; }), {cmd("GREETING", "OFF")}, {D::row_greeting}, 'P'},
        {"talker id", msg<vorn::dalrek_talker_id_t>([](auto& m) { m.mode = m.gl; }), {cmd("FORCETALKERID", "GL")}, {D::row_force_talker_id}, 'P'},
        {"StarFire use", msg<vorn::dalrek_rtg_use_t>([](auto& m) { m.mode = m.gnss; }), {cmd("STARFIREMODE", "GNSS")}, {D::row_starfire_mode}, 'P'},
        {"RTCM version", msg<vorn::dalrek_rtcm_version_t>([](auto& m) { m.mode = m.rtcm23; }), {cmd("ENABLERTCM2.3", "ON")}, {D::row_enable_rtcm23}, 'P'},
        {"tracking mode", msg<vorn::dalrek_tracking_mode_t>([](auto& m) { m.signals = {{"L2", true}, {"G2", false}}; }), {cmd("TRACKINGMODE", "L2,ON,G2,OFF")}, {D::row_tracking_mode}, 'P'},
        {"NMEA standard", msg<vorn::dalrek_nmea_standard_t>([](auto& m) { m.standard = m.v4_10; }), {cmd("MSGSTANDARD", "IEC61162,4")}, {D::row_msg_standard}, 'P'},
        {"almanac switch", msg<vorn::dalrek_sf_alm_switch_mode_t>([](auto& m) { m.mode = m.auto_mode, m.auto_hours = 3, m.auto_minutes = 15; }), {cmd("SETSFALMSWITCHMODE", "AUTO,3,15")}, {D::row_set_sf_alm_switch_mode}, 'P'},
        {"rapid recovery", msg<vorn::dalrek_rapid_recovery_t>([](auto& m) { m.enabled = true, m.fom = 12; }), {cmd("RAPIDRECOVERY", "ENABLE,12")}, {D::row_rapid_recovery}, 'P'},
        {"auto-schedule DTM", msg<vorn::dalrek_auto_schedule_dtm_t>([](auto& m) { m.enabled = false; }), {cmd("AUTOSCHEDULEDTM", "OFF")}, {D::row_auto_schedule_dtm}, '-'},
        {"datum", msg<vorn::dalrek_datum_t>([](auto& m) { m.output_datum = m.gda94; }), {cmd("DATUM", "GDA94")}, {D::row_datum}, 'P'},
        {"serial mode", msg<vorn::dalrek_serial_mode_t>([](auto& m) { m.rs232 = false; }), {cmd("SERIALMODE", "RS422")}, {D::row_serial_mode}, 'P'},
        {"monitor rate", msg<vorn::dalrek_monitor_rate_t>([](auto& m) { m.rate = m.hz25; }), {}, {D::row_monitor_rate}, 'S'},
    };
    // One loop runs the whole table. The monitor rate case leaves its command list empty, as it
    // cannot go through the exact comparison of `check`.
    for (const auto& c : cases) {
        // The monitor rate is the driver's own setting, not one of the receiver's, so it is
        // checked apart: its command may be one of several, and its flag is the general one.
        if (c.m->type() != static_cast<unsigned>(T::monitor_rate)) {
            check(c);
            continue;
        }
        // the monitor output again, at the new rate
        clear_state();
        request(*c.m);
        // 25 Hz is an interval of 1 / 25 = 0.04 s, written with six decimals. The port field after
        // the last comma is empty.
        EXPECT_TRUE(has(commands(out), cmd("OUTPUT", "PVT1B,ONTIME,0.040000,"))) << hobrak_test::escaped_commands(commands(out));
        EXPECT_EQ(acc::monitor_rate(dev), 25u);
        // No sorting is needed here, since this case names a single row.
        EXPECT_EQ(pending_rows(), c.rows);
        // The rate is saved with the driver's general settings. A profile save would write to the
        // receiver, which has no part in this value, so that flag must stay clear.
        EXPECT_TRUE(acc::general_settings_dirty(dev));
        EXPECT_FALSE(acc::profile_save_pending(dev));
    }
}

// Gives each field a number outside its table. Such a request must leave no trace: no command, no
// row asked again, no save. This is stricter than for a text that cannot be sent, where the row is
// still asked again.
TEST_F(requests_fixture, ValuesOutsideTheirTablesSendNothing)
{
    // Takes the field by reference and casts the number to whatever type the field has, so one
    // helper serves all the enumerations in the table, including numbers that have no enumerator.
    auto raw = [](auto& field, unsigned v) { field = static_cast<std::remove_reference_t<decltype(field)>>(v); };
    // Two cases are about more than one field. StarFire with source 2 has a valid correction but
    // an unknown source. "Base mode without a port" uses the mode number 6, and what makes it fail
    // is that the port to send on is missing.
    const case_t cases[] = {
        {"alignment axis 3", msg<vorn::dalrek_ant_align_t>([&](auto& m) { raw(m.mode, 3); }), nothing, {}, '-'},
        {"correction source 3", msg<vorn::dalrek_corr_enable_t>([&](auto& m) { raw(m.corr, 3); }), nothing, {}, '-'},
        {"StarFire source 2", msg<vorn::dalrek_corr_enable_t>([&](auto& m) { m.corr = vorn::dalrek_corr_t::starfire, raw(m.sf_source, 2); }), nothing, {}, '-'},
        {"age of source 3", msg<vorn::dalrek_corr_age_t>([&](auto& m) { raw(m.corr, 3); }), nothing, {}, '-'},
        {"vertical mode 3", msg<vorn::dalrek_vert_mode_t>([&](auto& m) { raw(m.mode, 3); }), nothing, {}, '-'},
        {"dynamics 4", msg<vorn::dalrek_dynamics_t>([&](auto& m) { m.user_specified = false, raw(m.overall, 4); }), nothing, {}, '-'},
        {"multipath 4", msg<vorn::dalrek_rtk_multipath_t>([&](auto& m) { raw(m.mode, 4); }), nothing, {}, '-'},
        {"fix mode 2", msg<vorn::dalrek_rtk_fix_mode_t>([&](auto& m) { raw(m.mode, 2); }), nothing, {}, '-'},
        {"GLONASS state 3", msg<vorn::dalrek_rtk_glonass_t>([&](auto& m) { raw(m.state, 3); }), nothing, {}, '-'},
        {"GLONASS base type 6", msg<vorn::dalrek_rtk_glonass_t>([&](auto& m) { m.state = m.on, raw(m.type, 6); }), nothing, {}, '-'},
        {"differential mode 10", msg<vorn::dalrek_diff_mode_t>([&](auto& m) { raw(m.mode, 10); }), nothing, {}, '-'},
        {"base mode without a port", msg<vorn::dalrek_diff_mode_t>([&](auto& m) { raw(m.mode, 6), m.base_output = vorn::dalrek_no_port; }), nothing, {}, '-'},
        {"satellite operation 2", msg<vorn::dalrek_user_def_sat_t>([&](auto& m) { raw(m.op, 2); }), nothing, {}, '-'},
        {"network priority 3", msg<vorn::dalrek_corr_net_priority_t>([&](auto& m) { raw(m.priority, 3); }), nothing, {}, '-'},
        {"geoidal model 4", msg<vorn::dalrek_geoidal_model_t>([&](auto& m) { raw(m.model, 4); }), nothing, {}, '-'},
        {"GGA mode 2", msg<vorn::dalrek_gga_mode_t>([&](auto& m) { raw(m.mode, 2); }), nothing, {}, '-'},
        {"USB mode 3", msg<vorn::dalrek_usb_mode_t>([&](auto& m) { raw(m.mode, 3); }), nothing, {}, '-'},
        {"monitor rate 3", msg<vorn::dalrek_monitor_rate_t>([&](auto& m) { raw(m.rate, 3); }), nothing, {}, '-'},
        {"talker id 3", msg<vorn::dalrek_talker_id_t>([&](auto& m) { raw(m.mode, 3); }), nothing, {}, '-'},
        {"StarFire use 3", msg<vorn::dalrek_rtg_use_t>([&](auto& m) { raw(m.mode, 3); }), nothing, {}, '-'},
        {"RTCM version 2", msg<vorn::dalrek_rtcm_version_t>([&](auto& m) { raw(m.mode, 2); }), nothing, {}, '-'},
        {"NMEA standard 2", msg<vorn::dalrek_nmea_standard_t>([&](auto& m) { raw(m.standard, 2); }), nothing, {}, '-'},
        {"almanac switch 2", msg<vorn::dalrek_sf_alm_switch_mode_t>([&](auto& m) { raw(m.mode, 2); }), nothing, {}, '-'},
        {"datum 4", msg<vorn::dalrek_datum_t>([&](auto& m) { raw(m.output_datum, 4); }), nothing, {}, '-'},
    };
    check_all(cases);
}

// A differential base mode names its port and has that port's output list
// asked again; a rover has no port.
TEST_F(requests_fixture, DifferentialModes)
{
    using M = vorn::dalrek_diff_mode_t;
    // The fields are mode, an empty one, site, port, STATIC or DYNAMIC, and AUTO or nothing. The
    // rover names no port but keeps the comma for it, so DYNAMIC stays in its place. The base
    // sends on the USB drive, which the receiver calls FH2, so the row of FH2's outputs is armed
    // besides the mode's own.
    const case_t cases[] = {
        {"base RTCM 1001 on FH2", msg<M>([](auto& m) { m.mode = vorn::dalrek_family_t::base_rtcm1001, m.site_id = 12, m.base_output = vorn::dalrek_usb_drive, m.base_dynamic = false, m.auto_schedule = true; }), {cmd("RTKMODE", "BASERTCM1001,,12,FH2,STATIC,AUTO")}, {D::row_rtk_mode, D::row_output_fh2}, 'P'},
        {"rover RTCM 3", msg<M>([](auto& m) { m.mode = vorn::dalrek_family_t::rover_rtcm3, m.site_id = 3, m.base_dynamic = true; }), {cmd("RTKMODE", "ROVER,RTCMV3,3,,DYNAMIC,")}, {D::row_rtk_mode}, 'P'},
    };
    check_all(cases);
}

// ---- the query request ----
TEST_F(requests_fixture, QueriesReArmTheirRowsOrAskAtOnce)
{
    // Takes a plain number, so that types that cannot be queried and numbers past the end of the
    // set can be requested too.
    auto query = [](unsigned type) {
        return msg<vorn::dalrek_query_t>([type](auto& m) { m.requested = static_cast<vorn::dalrek_type_t>(type); });
    };
    // Two kinds of query show here. The log state and the ping are sent at once and leave no row
    // behind. The others arm their rows and send nothing yet; the commands follow later from the
    // query pump. One type may stand for several rows: 32 arms ten output rows, 79 both NTRIP
    // rows. A status message and the number 109, one past the datum's 108, do nothing.
    const case_t cases[] = {
        {"log state at once", query(59), {cmd("LOGFILE")}, {}, '-'},
        {"ping at once", query(2), {cmd("PING")}, {}, '-'},
        {"outputs but the NTRIP port's", query(32), {}, {D::row_output_com1, D::row_output_com2, D::row_output_usb1, D::row_output_bt, D::row_output_eth1, D::row_output_eth2, D::row_output_eth3, D::row_output_eth4, D::row_output_fh1, D::row_output_fh2}, '-'},
        {"drive information", query(60), {}, {D::row_fs_drive_a, D::row_fs_drive_b}, '-'},
        {"NTRIP state", query(79), {}, {D::row_ntrip_client, D::row_ntrip_server}, '-'},
        {"datum", query(108), {}, {D::row_datum}, '-'},
        {"a status message", query(38), {}, {}, '-'},
        {"past the set", query(109), {}, {}, '-'},
    };
    check_all(cases);
    // everything, while connected
    clear_state();
    // Type 0 asks for everything. A row stays pending until its reply comes, so the count is still
    // the full number although the first query has already gone out.
    request(*query(0));
    EXPECT_EQ(pending_rows().size(), D::query_rows);
    EXPECT_EQ(commands(out).size(), 1u) << "the pump's first row";
}

// ---- ports ----
TEST_F(requests_fixture, PortRequestsForTheOtherPorts)
{
    using O = vorn::dalrek_output_t;
    // The method is passed as a number so that 3, which is outside the table, can be used. The
    // interval matters to method 2 alone; with method 1 its field in the command is empty.
    auto block = [](unsigned method, const char* name, double interval = 0) {
        O::block_t b;
        b.method = static_cast<O::method_t>(method);
        b.msg = name;
        b.interval = interval;
        return b;
    };
    // The baud rate is fixed at 38400, since these cases differ in port, character size, parity
    // and stop bits.
    auto port_comms = [](vorn::dalrek_port_t port, vorn::char_size_t size, vorn::parity_t parity, vorn::stop_bits_t stop) {
        return msg<vorn::dalrek_port_comms_t>([=](auto& m) {
            m.port = port, m.baud = 38400, m.char_size = size, m.parity = parity, m.stop_bits = stop;
        });
    };
    // Of the three blocks for ETH1 the middle one has the unknown method 3. It is skipped and its
    // neighbours still go out, so one bad block does not cost the request. The virtual port's
    // address 0x0A000001 is written from the high byte down: 10.0.0.1. Requests for `dalrek_usb`
    // send nothing because the link itself runs over that port: changing its outputs would cut off
    // what the driver listens to. Bluetooth has no serial settings, so a PORT request for it is
    // dropped too.
    const case_t cases[] = {
        {"COM2 at 7 bits", port_comms(vorn::dalrek_com2, vorn::CHAR_SIZE_7, vorn::PARITY_EVEN, vorn::STOP_BITS_2), {cmd("PORT", "2,38400,7,2,EVEN")}, {D::row_port_com2}, 'P'},
        {"COM1 at 8 bits", port_comms(vorn::dalrek_com1, vorn::CHAR_SIZE_8, vorn::PARITY_NONE, vorn::STOP_BITS_1), {cmd("PORT", "1,38400,8,1,NONE")}, {D::row_port_com1}, 'P'},
        {"no serial port", port_comms(vorn::dalrek_bluetooth, vorn::CHAR_SIZE_8, vorn::PARITY_NONE, vorn::STOP_BITS_1), nothing, {}, '-'},
        {"outputs with an unknown method skipped", msg<O>([&](auto& m) { m.port = vorn::dalrek_eth1, m.blocks = {block(1, "NMEAGGA"), block(3, "NMEAVTG"), block(2, "NMEARMC", 0.5)}; }), {cmd("OUTPUT", "NMEAGGA,ONCHANGE,,ETH1"), cmd("OUTPUT", "NMEARMC,ONTIME,0.500000,ETH1")}, {D::row_output_eth1}, 'P'},
        {"outputs off", msg<vorn::dalrek_output_off_t>([](auto& m) { m.port = vorn::dalrek_flash; }), {cmd("OUTPUT", "NONE,,,FH1")}, {D::row_output_fh1}, 'P'},
        {"outputs of the own port", msg<O>([&](auto& m) { m.port = vorn::dalrek_usb, m.blocks = {block(1, "NMEAGGA")}; }), nothing, {}, '-'},
        {"outputs off of the own port", msg<vorn::dalrek_output_off_t>([](auto& m) { m.port = vorn::dalrek_usb; }), nothing, {}, '-'},
        {"outputs of no port", msg<vorn::dalrek_output_off_t>([](auto& m) { m.port = vorn::dalrek_no_port; }), nothing, {}, '-'},
        {"virtual port", msg<vorn::dalrek_eth_vcom_t>([](auto& m) { m.port = vorn::dalrek_eth2, m.enabled = true, m.mode = vorn::dalrek_family_t::tcp_regular, m.remote_ip_addr = 0x0A000001, m.remote_port = 5000, m.local_port = 5001; }), {cmd("ETHVCOM", "ON,10.0.0.1,5000,TCP1,5001,ETH2")}, {D::row_ethvcom_eth2}, 'P'},
        {"virtual port mode 4", msg<vorn::dalrek_eth_vcom_t>([](auto& m) { m.port = vorn::dalrek_eth2, m.mode = static_cast<vorn::dalrek_family_t::vcom_mode_t>(4); }), nothing, {}, '-'},
        {"virtual port without a name", msg<vorn::dalrek_eth_vcom_t>([](auto& m) { m.port = vorn::dalrek_no_port; }), nothing, {}, '-'},
        {"wrapped corrections", msg<vorn::dalrek_wrapped_corr_output_t>([](auto& m) { m.enabled = true, m.port = vorn::dalrek_com1; }), {cmd("WRAPPEDRTK", "SET,1")}, {D::row_wrapped_rtk}, 'P'},
        {"wrapped corrections without a port", msg<vorn::dalrek_wrapped_corr_output_t>([](auto& m) { m.enabled = true, m.port = vorn::dalrek_no_port; }), nothing, {}, '-'},
        {"Ethernet by DHCP", msg<vorn::dalrek_eth_config_t>([](auto& m) { m.use_dhcp = true; }), {cmd("ETHCONFIG", "AUTO")}, {D::row_ethconfig}, 'P'},
        {"web interface", msg<vorn::dalrek_web_control_t>([](auto& m) { m.web_ui_enabled = true; }), {cmd("WEBCONTROL", "ENABLE,OEM")}, {D::row_web_control}, '-'},
    };
    check_all(cases);
}

// Port requests before the receiver named its port wait, the latest per
// port; they go out once it is known, in the order port settings, outputs
// off, outputs, and those for the port of the link itself are dropped.
TEST_F(device_fixture, PortRequestsWaitForTheOwnPort)
{
    struct case_t {
        const char* own;
        std::vector<std::string> sent;
    };
    // The same requests are made for both cases, and only the port named by the receiver differs.
    // On COM1 the settings for COM2 are sent. On COM2 they would change the speed of the driver's
    // own link, so they are dropped, and the other two still go.
    const case_t cases[] = {
        {"1", {"[PORT]2,19200,8,1,NONE\r\n", "[OUTPUT]NONE,,,FH1\r\n", "[OUTPUT]NMEAGGA,ONCHANGE,,ETH1\r\n"}},
        {"2", {"[OUTPUT]NONE,,,FH1\r\n", "[OUTPUT]NMEAGGA,ONCHANGE,,ETH1\r\n"}},
    };
    for (const auto& c : cases) {
        // Starting the device again makes its port unknown, so the second case waits anew and does
        // not run on the port of the first.
        dev.init(out);
        out.clear_and_delete();
        // These settings are requested twice for the same port. The 9600 of the first request must
        // not appear in the result: one PORT command with 19200 is expected.
        vorn::dalrek_port_comms_t port;
        port.port = vorn::dalrek_com2;
        port.baud = 9600;
        request(port);
        port.baud = 19200;  // the latest wins
        port.char_size = vorn::CHAR_SIZE_8, port.parity = vorn::PARITY_NONE, port.stop_bits = vorn::STOP_BITS_1;
        request(port);
        // The outputs are requested before the "off" below, yet they are expected after it. The
        // order of sending is by kind, not by time of request.
        vorn::dalrek_output_t o;
        o.port = vorn::dalrek_eth1;
        o.blocks.resize(1);
        o.blocks[0].method = vorn::dalrek_family_t::change;
        o.blocks[0].msg = "NMEAGGA";
        request(o);
        vorn::dalrek_output_off_t off;
        off.port = vorn::dalrek_flash;
        request(off);
        // No port is known at this point, so the requests must be held back and not sent on a
        // guess.
        EXPECT_TRUE(commands(out).empty());
        // The PING answer names the driver's port, and this is what releases the waiting requests.
        feed(ascii("PING", c.own));
        // Becoming connected also sends commands of its own. The filter keeps the PORT commands,
        // found by their prefix since `rfind` from position 0 matches at the start alone, and
        // those that end in one of the two output ports. The order among them is kept.
        std::vector<std::string> got;
        for (const auto& s : commands(out))
            if (s.rfind("[PORT]", 0) == 0 || s.find(",ETH1\r\n") != std::string::npos || s.find(",FH1\r\n") != std::string::npos)
                got.push_back(s);
        EXPECT_EQ(got, c.sent) << c.own << ": " << hobrak_test::escaped_commands(commands(out));
    }
}

// The server changed the settings of the driver's own link: a serial port
// of the receiver follows (PORT without a number); other links do not.
TEST_F(device_fixture, TheOwnSerialPortFollowsTheServer)
{
    vorn::port_cfg_t cfg;
    // None of these values is a usual default, so a field that is left out or swapped changes the
    // expected text.
    cfg.baud = 9600, cfg.char_size = vorn::CHAR_SIZE_7, cfg.parity = vorn::PARITY_ODD, cfg.stop_bits = vorn::STOP_BITS_2;
    // The number before the first comma is empty, which means the port the command arrives on. The
    // text is therefore the same for COM1 and COM2. USB1 and Bluetooth have no serial settings to
    // follow, so nothing is expected there.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"1", {"[PORT],9600,7,2,ODD\r\n"}}, {"2", {"[PORT],9600,7,2,ODD\r\n"}}, {"USB1", {}}, {"BT", {}}};
    for (const auto& [own, want] : cases) {
        dev.init(out);
        feed(ascii("PING", own));
        // Drops what the connection itself sent, so that the comparison sees just the answer to
        // the new port settings.
        out.clear_and_delete();
        vorn::cmd_port_cfg_t c(0, cfg);
        dev.handle_port_cfg(c, out);
        EXPECT_EQ(commands(out), want) << own;
    }
    // After a fresh start no PING answer has come, so the driver cannot tell whether it is on a
    // serial port and must send nothing.
    dev.init(out);  // not connected
    out.clear_and_delete();
    vorn::cmd_port_cfg_t c(0, cfg);
    dev.handle_port_cfg(c, out);
    EXPECT_TRUE(commands(out).empty());
}

// ---- networks ----
TEST_F(requests_fixture, NtripAndBluetooth)
{
    using N = vorn::dalrek_ntrip_cmd_t;
    // The command is a plain number, so the same helper can ask for 4, which is outside the table,
    // and for a source table on the server side, which has none.
    auto ntrip = [](bool server, unsigned c) {
        return msg<N>([=](auto& m) { m.server = server, m.cmd = static_cast<N::cmd_t>(c); });
    };
    auto bt = [](unsigned c) {
        return msg<vorn::dalrek_bluetooth_cmd_t>([c](auto& m) { m.cmd = static_cast<decltype(m.cmd)>(c); });
    };
    auto pin = [](const char* p) { return msg<vorn::dalrek_bluetooth_pin_t>([p](auto& m) { m.pin = p; }); };
    // Texts are sent between quotes, so a quote or a line end inside one would close it early: the
    // host "h\r\n[SHUTDOWN]HALT" would reach the receiver as two lines, the second a command. Such
    // a request sends nothing and schedules no save, but its row is asked again, so the
    // application learns the value the receiver still holds. A number outside its table, such as
    // connection 3, does not even arm the row. An empty PIN is not an error: it becomes DELPIN.
    // Reset and key clearing ask for both the PIN and the state again.
    const case_t cases[] = {
        {"server connect", ntrip(true, 0), {cmd("NTRIPSERVER", "CONNECT")}, {D::row_ntrip_server}, '-'},
        {"server disconnect", ntrip(true, 1), {cmd("NTRIPSERVER", "DISCONNECT")}, {D::row_ntrip_server}, '-'},
        {"server has no source table", ntrip(true, 2), nothing, {}, '-'},
        {"client source table", ntrip(false, 2), {cmd("NTRIPCLIENT", "SRCTBL")}, {D::row_ntrip_client}, '-'},
        {"client new source table", ntrip(false, 3), {cmd("NTRIPCLIENT", "NEWSRCTBL")}, {D::row_ntrip_client}, '-'},
        {"client command 4", ntrip(false, 4), nothing, {}, '-'},
        {"NTRIP connection", msg<vorn::dalrek_ntrip_config_t>([](auto& m) { m.host = "caster.example.net", m.port = 2101, m.mount_point = "MP1", m.username = "rover", m.password = "pw", m.require_gga = true, m.auto_conn = m.client, m.device = vorn::dalrek_ntrip_config_t::ethernet, m.authentication = m.digest; }), {cmd("NTRIPCONFIG", "\"caster.example.net\",2101,\"MP1\",\"rover\",\"pw\",ON,CLIENT,ETH,DIGEST")}, {D::row_ntrip_config}, 'P'},
        {"NTRIP host that would add a command", msg<vorn::dalrek_ntrip_config_t>([](auto& m) { m.host = "h\r\n[SHUTDOWN]HALT", m.port = 2101; }), nothing, {D::row_ntrip_config}, '-'},
        {"NTRIP connection 3", msg<vorn::dalrek_ntrip_config_t>([](auto& m) { m.host = "h", m.auto_conn = static_cast<decltype(m.auto_conn)>(3); }), nothing, {}, '-'},
        {"mount points", msg<vorn::dalrek_mp_auto_connect_t>([](auto& m) { m.enabled = true, m.mount_points = {"MP1", "MP2"}; }), {cmd("MPAUTOCONNECT", "ON,\"MP1\",\"MP2\"")}, {D::row_mp_auto_connect}, 'P'},
        {"mount point that would add a command", msg<vorn::dalrek_mp_auto_connect_t>([](auto& m) { m.enabled = true, m.mount_points = {"MP1\"\r\n[SHUTDOWN]HALT"}; }), nothing, {D::row_mp_auto_connect}, '-'},
        {"base name that would add a command", msg<vorn::dalrek_base_name_t>([](auto& m) { m.name = "R\"\r\n[SHUTDOWN]HALT"; }), nothing, {D::row_ref_name}, '-'},
        {"Bluetooth reset", bt(0), {cmd("BTSET", "RESET")}, {D::row_btset_pin, D::row_btset_state}, '-'},
        {"Bluetooth key cleared", bt(2), {cmd("BTSET", "CLRKEY")}, {D::row_btset_pin, D::row_btset_state}, '-'},
        {"Bluetooth command 3", bt(3), nothing, {}, '-'},
        {"Bluetooth PIN", pin("1234"), {cmd("BTSET", "SETPIN,\"1234\"")}, {D::row_btset_pin}, '-'},
        {"Bluetooth PIN deleted", pin(""), {cmd("BTSET", "DELPIN")}, {D::row_btset_pin}, '-'},
        {"Bluetooth PIN that would add a command", pin("12\"\r\n[SHUTDOWN]HALT"), nothing, {D::row_btset_pin}, '-'},
        {"Bluetooth on", msg<vorn::dalrek_bluetooth_state_t>([](auto& m) { m.on = true; }), {cmd("BTSET", "ON")}, {D::row_btset_state}, 'P'},
    };
    check_all(cases);
}

// ---- profiles and logging ----
TEST_F(requests_fixture, ProfilesAndLogging)
{
    using P = vorn::dalrek_profile_t;
    // The numbers are 0 for delete, 1 for save-as, 2 for use and 3 for the listing; 4 is outside
    // the table. The name may be left out, as the listing needs none.
    auto profile = [](unsigned c, const char* name = "") {
        return msg<P>([=](auto& m) { m.cmd = static_cast<P::cmd_t>(c), m.name = name; });
    };
    // Device 0 is the USB drive, which the receiver calls "B:", and device 1 the flash drive,
    // "A:". A 2 names no drive.
    auto log = [](unsigned device, unsigned c) {
        return msg<vorn::dalrek_log_cmd_t>([=](auto& m) {
            m.device = static_cast<vorn::dalrek_log_device_t>(device), m.cmd = static_cast<decltype(m.cmd)>(c);
        });
    };
    auto format = [](unsigned device, unsigned fs) {
        return msg<vorn::dalrek_log_drive_format_t>([=](auto& m) {
            m.device = static_cast<vorn::dalrek_log_device_t>(device), m.fs_type = static_cast<decltype(m.fs_type)>(fs);
        });
    };
    // A change may alter both the list of profiles and the one in use, so both rows are asked
    // again.
    const std::vector<unsigned> profile_rows = {D::row_profile, D::row_use_profile};
    // A listing sends nothing at once; it arms the two rows, and the pump asks them. Log command 5
    // is sent as CHKDSK and not as LOGFILE, although it comes in the same request type. The log
    // and format commands arm no row and schedule no save.
    const case_t cases[] = {
        {"profile deleted", profile(0, "OLD"), {cmd("PROFILE", "DELETE,\"OLD\"")}, profile_rows, '-'},
        {"profile saved as", profile(1, "FIELD"), {cmd("PROFILE", "SAVEAS,\"FIELD\"")}, profile_rows, '-'},
        {"profile listed", profile(3), nothing, profile_rows, '-'},
        {"profile command 4", profile(4, "X"), nothing, {}, '-'},
        {"profile name that would add a command", profile(1, "A\"\r\n[SHUTDOWN]HALT"), nothing, profile_rows, '-'},
        {"signature of the flash drive", log(1, 5), {cmd("CHKDSK", "A:,CREATE")}, {}, '-'},
        {"logging started on the USB drive", log(0, 0), {cmd("LOGFILE", "B:,START")}, {}, '-'},
        {"logging resumed", log(1, 3), {cmd("LOGFILE", "A:,RESUME")}, {}, '-'},
        {"forced start", log(1, 4), {cmd("LOGFILE", "A:,FORCESTART")}, {}, '-'},
        {"log command 6", log(1, 6), nothing, {}, '-'},
        {"log command on no drive", log(2, 0), nothing, {}, '-'},
        {"drive formatted FAT32", format(0, 2), {cmd("FSFORMAT", "B:,FAT32")}, {}, '-'},
        {"drive formatted by default", format(1, 0), {cmd("FSFORMAT", "A:,DEFAULT")}, {}, '-'},
        {"file system 3", format(0, 3), nothing, {}, '-'},
        {"no drive to format", format(2, 1), nothing, {}, '-'},
        {"automatic logging", msg<vorn::dalrek_log_auto_start_t>([](auto& m) { m.enabled = true; }), {cmd("LOGFILEAUTOSTART", "ON")}, {D::row_logfile_auto_start}, '-'},
    };
    check_all(cases);

    // a switch of profile: every row is asked again once the receiver
    // reports it; a save due meanwhile waits for the new name (under the
    // old one it would overwrite the old profile with the new settings)
    feed(ascii("USEPROFILE", "OLD"));
    clear_state();
    // Command 2 is the switch. It goes out at once, and the driver then treats the switch as open
    // until the receiver names the profile in use.
    request(*profile(2, "FIELD"));
    EXPECT_EQ(commands(out), std::vector<std::string>{cmd("USEPROFILE", "\"FIELD\"")});
    EXPECT_TRUE(acc::profile_switch_pending(dev));
    EXPECT_EQ(pending_rows(), profile_rows);
    // Makes a save due by hand, then lets its timer expire while the switch is still open.
    acc::profile_save_pending(dev) = true;
    // `ctl.sent` collects what the driver sends from its timers, while `out` holds what a request
    // or a received frame gives. The timer's work must therefore be looked for here.
    ctl.sent.clear();
    acc::handle_profile_timer(dev);
    EXPECT_TRUE(ctl.sent.empty()) << hobrak_test::escaped_commands(ctl.sent);
    // the receiver answers with the name as it was given
    out.clear_and_delete();
    // The reply carries the name in quotes. They must be taken off before the name is compared or
    // stored; otherwise it would never match the one asked for, and the switch would stay open.
    feed(ascii("USEPROFILE", "\"FIELD\""));
    EXPECT_EQ(acc::profile_name(dev), "FIELD");
    EXPECT_FALSE(acc::profile_switch_pending(dev));
    // The new profile may hold other values for every setting, so all rows are armed again. The
    // row of the profile in use was answered by this very reply, hence one less.
    EXPECT_EQ(pending_rows().size(), D::query_rows - 1) << "all asked again but the profile in use";
    // The save held back above was not lost: with the switch closed, the next expiry sends it
    // under the new name.
    acc::handle_profile_timer(dev);
    EXPECT_EQ(ctl.sent, std::vector<std::string>{cmd("PROFILE", "SAVEAS,\"FIELD\"")});
    // A name that cannot be sent must not open a switch. No command goes out, so no report would
    // come to close it, and later saves would be held back.
    request(*profile(2, "B\r\n[SHUTDOWN]HALT"));
    EXPECT_FALSE(acc::profile_switch_pending(dev));
}

// The receiver answers in order: a USEPROFILE reply to a query sent before
// the switch (a query sent twice while the receiver was slow) names the old
// profile, and a save must not go there. A switch the receiver does not
// take is accepted once the queries sent after it are answered.
TEST_F(requests_fixture, ProfileSwitchPastAStaleReply)
{
    using P = vorn::dalrek_profile_t;
    auto use = [](const char* name) {
        return msg<P>([name](auto& m) {
            m.cmd = P::use;
            m.name = name;
        });
    };
    // Sends the query for the profile in use directly, without the pump, so the test decides how
    // many of these queries are under way when a reply arrives.
    auto ask = [&] { acc::queries(dev).perform(dev, D::row_use_profile, out, 1.0); };
    // Makes a save due, lets its timer expire and returns what was sent. An empty result means the
    // save is being held back.
    auto saves = [&] {
        ctl.sent.clear();
        acc::profile_save_pending(dev) = true;
        acc::handle_profile_timer(dev);
        return ctl.sent;
    };
    const std::vector<std::string> none;

    // Two queries are asked and one reply is fed, so one query is still unanswered when the switch
    // is requested. Its reply must be counted as older than the switch.
    ask(), ask();  // asked twice; the first reply comes before the switch
    feed(ascii("USEPROFILE", "OLD"));
    request(*use("FIELD"));
    feed(ascii("USEPROFILE", "OLD"));  // the second, stale
    EXPECT_TRUE(acc::profile_switch_pending(dev));
    EXPECT_EQ(saves(), none) << "a save waits for the new name";
    // This query is sent after the switch, so its reply speaks for the new state and may close the
    // switch.
    ask();
    feed(ascii("USEPROFILE", "\"FIELD\""));
    EXPECT_FALSE(acc::profile_switch_pending(dev));
    EXPECT_EQ(saves(), std::vector<std::string>{cmd("PROFILE", "SAVEAS,\"FIELD\"")});

    // a stale reply that already names the new profile is taken
    ask();
    // The query just before was sent ahead of this switch, so its reply counts as stale. It names
    // the wanted profile all the same, and there is then nothing left to wait for.
    request(*use("OLD"));
    feed(ascii("USEPROFILE", "OLD"));
    EXPECT_FALSE(acc::profile_switch_pending(dev));
    EXPECT_EQ(acc::profile_name(dev), "OLD");

    // a switch the receiver did not take: the query sent after it is
    // answered with the profile still in use
    request(*use("MISSING"));
    // All earlier queries have been answered by now, so the next reply must belong to this one. It
    // names OLD instead of MISSING: the receiver has not switched, and saves go to OLD again
    // instead of waiting for good.
    ask();
    feed(ascii("USEPROFILE", "OLD"));
    EXPECT_FALSE(acc::profile_switch_pending(dev));
    EXPECT_EQ(saves(), std::vector<std::string>{cmd("PROFILE", "SAVEAS,\"OLD\"")});
}

// A switch of profile loads the new profile: sent again after a later
// setting it would undo that setting. The switch is decided by the
// receiver's report of the profile in use, asked ahead of the rest of a
// re-query, whether its acknowledgement came, was lost or its read-back
// outlasted the wait; the setting made after it is then saved into the
// profile the receiver reports.
TEST_F(requests_fixture, AProfileSwitchIsDecidedByTheProfileInUseAndNeverSentAgain)
{
    using P = vorn::dalrek_profile_t;
    // One way a switch can go: the words the receiver acknowledges, in order, and the profile it
    // then reports. The report is given as the body of the reply, so a quoted and a plain name are
    // both covered.
    struct switch_case_t {
        const char* what;
        std::vector<std::string> acks;  // what the receiver acknowledges
        const char* in_use;             // the profile it reports then
    };
    // In the third case the driver hears as little as in the second, but the receiver still uses
    // OLD. The report alone tells the two apart.
    const switch_case_t cases[] = {
        {"acknowledged", {"USEPROFILE", "PDOPLIMIT"}, "\"FIELD\""},
        {"its acknowledgement lost", {"PDOPLIMIT"}, "\"FIELD\""},
        {"not taken, its acknowledgement lost", {"PDOPLIMIT"}, "OLD"},
    };
    const std::string again = cmd("USEPROFILE", "\"FIELD\"");
    // The clock is set by the test and runs on from one case to the next without a reset, so no
    // case sees time go backwards.
    double now = 1000.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        acc::test_clock_(dev) = now;
        // Each case starts from OLD as the profile in use, whatever the case before ended with.
        feed(ascii("USEPROFILE", "OLD"));
        clear_state();
        // Arms all rows, so that the profile query has others to compete with. The next timer call
        // must still send it first.
        acc::queries(dev).mark_all();  // a re-query under way
        request(*msg<P>([](auto& m) { m.cmd = P::use, m.name = "FIELD"; }));
        EXPECT_EQ(commands(out), std::vector<std::string>{again});
        ctl.sent.clear();
        acc::handle_query_timer(dev);
        EXPECT_EQ(ctl.sent, std::vector<std::string>{cmd("USEPROFILE")}) << "the profile in use is asked first";
        // This is the later setting at risk: if USEPROFILE were sent again after it, loading the
        // profile would put the old limit back.
        request(*msg<vorn::dalrek_pdop_limit_t>([](auto& m) { m.limit = 7; }));
        // Feeds one OK per listed word. Where USEPROFILE is missing from the list, the driver is
        // left without an acknowledgement for the switch.
        for (const std::string& word : c.acks)
            feed(ascii("OK", word));
        ctl.sent.clear();
        // the read-back and the acknowledgement outlast their waits
        now += std::max(devengine::setting_acks_t::answer_s, devengine::user_readback_t::armed_s) + 1;
        // The clock is now one second past the longer of the two waits, so both have run out when
        // the store timer is called. This is the moment at which an unanswered command could be
        // repeated.
        acc::test_clock_(dev) = now;
        acc::handle_store_timer(dev);
        // The report comes after the waits have run out and must still settle the switch,
        // whichever profile it names.
        feed(ascii("USEPROFILE", c.in_use));
        acc::handle_store_timer(dev);
        now += devengine::setting_acks_t::answer_s + 1;  // every word quiet again
        acc::test_clock_(dev) = now;
        acc::handle_store_timer(dev);
        // `ctl.sent` was last cleared before the first store timer call, so this covers all three
        // calls: before the report, just after it, and after a further wait.
        EXPECT_FALSE(has(ctl.sent, again)) << hobrak_test::escaped_commands(ctl.sent);
        // No request may stay open, or a later timer call could still act on it.
        EXPECT_TRUE(acc::requests_(dev).open().empty()) << "the report decides the switch";
        ctl.sent.clear();
        acc::profile_save_pending(dev) = true;
        acc::handle_profile_timer(dev);
        // The report for FIELD is written with its quotes and the one for OLD without, so the
        // first character tells which name is expected. The command itself is quoted in both
        // cases.
        const std::string name = c.in_use[0] == '"' ? "\"FIELD\"" : "\"OLD\"";
        // In the third case the save goes into OLD: the driver follows what the receiver reports,
        // not what was asked for.
        EXPECT_EQ(ctl.sent, std::vector<std::string>{cmd("PROFILE", "SAVEAS," + name)});
    }
}

// A save-as or a delete of a profile goes out once per request: the
// listing names no command, so its read-back cannot close the request; the
// receiver's report of its profiles decides it.
TEST(ProfileChange, GoesOutOncePerRequestAndTheListingFollows)
{
    using P = vorn::dalrek_profile_t;
    // The cases and the steps are shared helpers; this test supplies the device type and a
    // function that builds this receiver's own request. The flag chooses between save-as and
    // delete, and the name is passed through as it is.
    for (const profile_change_case_t& c : profile_change_cases)
        expect_profile_change_sent_once<dalrek_device_t>(c, [](bool save_as, const std::string& name) {
            return msg<P>([&](auto& m) { m.cmd = save_as ? P::save : P::delete_profile, m.name = name; });
        });
}

// A profile dump into a file: refused while one runs or when the file
// cannot be made.
TEST_F(requests_fixture, ProfileDump)
{
    const std::string path = temp_file("dalrek_dump");
    auto dump = [](const std::string& p) { return msg<vorn::dalrek_profile_dump_t>([p](auto& m) { m.path = p; }); };
    // Gives the text of a failed dump, or "none" when the list does not hold exactly one dump
    // message or the one it holds reports success. "none" therefore also stands for a repeated
    // failure.
    auto failure_text = [](const vorn::msg_list_t& l) {
        const auto r = of<vorn::dalrek_profile_dump_t>(l, vorn::msg_t::CATEGORY_DEVICE, static_cast<unsigned>(T::profile_dump));
        return r.size() == 1 && !r[0]->ok ? r[0]->message : std::string("none");
    };
    auto reply_text = [&] { return failure_text(out); };
    // what the driver sends on its own (the dump's time limit)
    std::string timed_out = "none";
    // Messages sent from a timer do not reach `out`, so they are caught by this hook. It keeps the
    // last failure text, and other messages leave the text alone.
    ctl.seen = [&](const vorn::msg_list_t& l) {
        if (const std::string t = failure_text(l); t != "none")
            timed_out = t;
    };
    clear_state();
    // The folder does not exist, so the file cannot be opened. No command may go out either: a
    // listing would arrive with nowhere to write it.
    request(*dump("/nonexistent-dir/dump.txt"));
    EXPECT_TRUE(commands(out).empty());
    EXPECT_EQ(reply_text(), "Failed to open dump file");
    clear_state();
    request(*dump(path));
    EXPECT_EQ(commands(out), std::vector<std::string>{cmd("PROFILE", "OUTPUT")});
    clear_state();
    // The dump above is still waiting for its listing. A second one, even to the same path, must
    // be refused without a command, or two listings would be mixed in one file.
    request(*dump(path));
    EXPECT_TRUE(commands(out).empty());
    EXPECT_EQ(reply_text(), "Profile dump already in progress");
    // the receiver never lists its settings: the dump fails in time, its
    // file goes, and the next dump is taken
    acc::handle_dump_timer(dev);
    EXPECT_EQ(timed_out, "Dump failed: the receiver did not list its settings in time");
    // Opening the file for reading fails, which shows that the dump removed it when its time ran
    // out. No half-written file is left behind.
    EXPECT_FALSE(std::ifstream(path).good());
    clear_state();
    // The same path is accepted again, so the timeout has also ended the dump's "in progress"
    // state.
    request(*dump(path));
    EXPECT_EQ(commands(out), std::vector<std::string>{cmd("PROFILE", "OUTPUT")});
    // a listing that ends in time is finished, and a late expiry changes nothing
    feed(ascii("PROFILE_BEGIN", ""));
    // Lies between the begin and end frames and so belongs in the file; the two frames themselves
    // do not, as the final comparison shows.
    feed(ascii("DATUM", "WGS84"));
    feed(ascii("PROFILE_END", ""));
    // Reset so that the failure text of the first dump cannot be taken for one of this dump.
    timed_out = "none";
    acc::handle_dump_timer(dev);
    EXPECT_EQ(timed_out, "none");
    // Opened in binary mode so that the line end is compared as the two bytes that were written,
    // on any platform.
    std::ifstream saved(path, std::ios::binary);
    std::ostringstream got;
    got << saved.rdbuf();
    EXPECT_EQ(got.str(), "[DATUM]WGS84\r\n");
    // The hook refers to local variables of this test, so it is removed before they go out of
    // scope.
    ctl.seen = nullptr;
    std::remove(path.c_str());
}

// ---- one-off commands ----
TEST_F(requests_fixture, RestartShutdownAndSelfSurvey)
{
    using R = vorn::dalrek_restart_t;
    using S = vorn::dalrek_shutdown_t;
    using C = vorn::dalrek_self_survey_cmd_t;
    auto survey = [](unsigned c) { return msg<C>([c](auto& m) { m.cmd = static_cast<C::cmd_t>(c); }); };
    // A self-survey takes two commands in a fixed order: the survey itself, then its status output
    // once a second with the port field left empty. Stopping mirrors this and switches the output
    // off. None of these requests arms a row or schedules a save, since they leave no setting to
    // read back or keep.
    const case_t cases[] = {
        {"cold start with the default almanac", msg<R>([](auto& m) { m.cold = true, m.default_alm = true; }), {cmd("COLDSTART", "DEFAULTALM")}, {}, '-'},
        {"cold start", msg<R>([](auto& m) { m.cold = true; }), {cmd("COLDSTART")}, {}, '-'},
        {"warm start", msg<R>([](auto& m) { m.cold = false; }), {cmd("WARMSTART")}, {}, '-'},
        {"halt", msg<S>([](auto& m) { m.cmd = S::halt, m.delay = 0; }), {cmd("SHUTDOWN", "HALT,0")}, {}, '-'},
        {"shutdown command 2", msg<S>([](auto& m) { m.cmd = static_cast<S::cmd_t>(2); }), nothing, {}, '-'},
        {"self-survey", survey(0), {cmd("SELFSURVEY", "quick-start"), cmd("OUTPUT", "SELFSURVEYSTATUS1A,ONTIME,1.000000,")}, {}, '-'},
        {"self-survey stopped", survey(1), {cmd("SELFSURVEY", "stop"), cmd("OUTPUT", "SELFSURVEYSTATUS1A,OFF,,")}, {}, '-'},
        {"self-survey command 2", survey(2), nothing, {}, '-'},
        {"new correction almanac", msg<vorn::dalrek_use_new_sf_alm_t>(), {cmd("SFALMENABLENEW")}, {}, '-'},
    };
    check_all(cases);

    // a reboot takes the profile save still due with it, first
    feed(ascii("USEPROFILE", "FIELD"));
    clear_state();
    // A save is made due by hand and its timer is not called, so a save seen below can have been
    // caused by the reboot request alone.
    acc::profile_save_pending(dev) = true;
    ctl.sent.clear();
    request(*msg<S>([](auto& m) { m.cmd = S::reboot, m.delay = 5; }));
    // The save goes out by the driver's own sending path and the shutdown as the answer to the
    // request, so they are found in two different lists. The profile name is the one reported just
    // before.
    EXPECT_EQ(ctl.sent, std::vector<std::string>{cmd("PROFILE", "SAVEAS,\"FIELD\"")});
    EXPECT_EQ(commands(out), std::vector<std::string>{cmd("SHUTDOWN", "REBOOT,5")});
    // The flag must be cleared with the save, or the same save would be sent again later.
    EXPECT_FALSE(acc::profile_save_pending(dev));
}

// While a firmware update or upload owns the port: one-off commands are
// refused (a time or a command taken later would be stale), settings wait
// and are applied once the link is back.
TEST_F(requests_fixture, OneOffCommandsAreRefusedWhileAJobOwnsThePort)
{
    // Sets the state of a running job by hand, so no package or bootloader is needed to check how
    // requests are treated.
    dev.set_update_active(true);
    // The messages keep their default values, since the kind of request is what counts here. They
    // are requests to act now, unlike the datum setting further down, which describes a lasting
    // state.
    const std::shared_ptr<vorn::msg_t> refused[] = {
        msg<vorn::dalrek_shutdown_t>(), msg<vorn::dalrek_self_survey_cmd_t>(), msg<vorn::dalrek_profile_t>(),
        msg<vorn::dalrek_log_cmd_t>(), msg<vorn::dalrek_log_drive_format_t>(), msg<vorn::dalrek_set_time_t>(),
        msg<vorn::dalrek_ntrip_cmd_t>(), msg<vorn::dalrek_bluetooth_cmd_t>(), msg<vorn::dalrek_use_new_sf_alm_t>(),
    };
    for (const auto& m : refused) {
        // Cleared for each request, so that the count of one below means one log line per refusal.
        ctl.lines.clear();
        clear_state();
        request(*m);
        EXPECT_TRUE(commands(out).empty()) << m->type();
        ASSERT_EQ(ctl.lines.size(), 1u) << m->type();
        // The refusal must be readable in the log; nothing is sent to the receiver that could
        // explain the missing effect.
        EXPECT_NE(ctl.lines[0].second.find("refused"), std::string::npos);
    }
    clear_state();
    // A setting is neither sent nor refused while the job runs: it is kept for later.
    request(*msg<vorn::dalrek_datum_t>([](auto& m) { m.output_datum = m.wgs84; }));
    EXPECT_TRUE(commands(out).empty());
    dev.set_update_active(false);
    // Setting up the link again is what releases the held setting; the end of the job by itself is
    // not checked for commands.
    connect();
    EXPECT_TRUE(has(commands(out), cmd("DATUM", "WGS84"))) << hobrak_test::escaped_commands(commands(out));
    // This one-off request was among the refused ones. Its absence shows that refusing means
    // dropping, not keeping it for the next connection.
    EXPECT_FALSE(has(commands(out), cmd("SFALMENABLENEW")));
}

// A web upload owns the port: the receiver's ping answer counts for the
// upload only while it waits for the reboot (here it is still checking its
// package), one-off commands are refused, and when the upload ends the
// watchdog takes the link back.
TEST_F(requests_fixture, AnUploadOwnsThePortUntilItEnds)
{
    // An empty file is enough, because the test needs the upload to be active and not to get
    // anywhere.
    const std::string path = temp_file("dalrek_webui");
    vorn::dalrek_webui_upload_cmd_t start;
    start.cmd = start.start;
    start.path = path;
    clear_state();
    request(start);
    auto& up = acc::webui_uploader(dev);
    ASSERT_TRUE(up.is_active());
    ASSERT_TRUE(dev.update_active());
    // Remembered before the PING answer is fed, so the check does not depend on which early state
    // the upload is in.
    const auto state = up.state();
    out.clear_and_delete();
    feed(ascii("PING", "USB1"));
    EXPECT_EQ(up.state(), state);
    // Normally a PING answer starts the set-up of the link with its queries. During the upload
    // these would mix with the upload's own traffic, so nothing may be sent.
    EXPECT_TRUE(commands(out).empty()) << hobrak_test::escaped_commands(commands(out));
    request(*msg<vorn::dalrek_restart_t>([](auto& m) { m.cold = true; }));
    EXPECT_TRUE(commands(out).empty());

    vorn::dalrek_webui_upload_cmd_t cancel;
    cancel.cmd = cancel.cancel;
    // Cancelling must release both the uploader and the device's claim on the port, as the two are
    // separate flags.
    request(cancel);
    EXPECT_FALSE(up.is_active());
    EXPECT_FALSE(dev.update_active());
    ctl.sent.clear();
    // The next expiry of the input timer must send a PING, which shows that the watchdog works
    // again once the upload has let go of the port.
    acc::handle_input_timer(dev);
    EXPECT_TRUE(has(ctl.sent, cmd("PING"))) << hobrak_test::escaped_commands(ctl.sent);
    std::remove(path.c_str());
}

// The stored settings whose requests are the driver's own (not the
// settings table's) are replayed after a restart too.
TEST(DalrekStoredRequests, OwnHandlersReplayStoredSettings)
{
    const std::string path = temp_file("dalrek_stored");
    {
        // The configuration lives in an inner block, so it is closed before its file is removed at
        // the end.
        ZQConfig cfg(path);
        vorn::dalrek_datum_t datum;
        datum.output_datum = datum.gda94;
        // Writes the setting straight into the configuration, as if it had been stored by an
        // earlier run. No request is made here, so a command seen below can come from the stored
        // value alone.
        datum.set_cfg(cfg, "");
        vorn::dalrek_usb_mode_t usb;
        usb.mode = usb.drive;
        usb.set_cfg(cfg, "");
        restarted_t r(cfg, "1");  // over COM1: the USB mode does not change the link
        ASSERT_TRUE(r.loaded);
        // A stored setting may be sent in the first burst after the restart or in a later step of
        // the replay, and both are accepted. `replay_until` runs only when the first burst does
        // not hold the command.
        for (const char* c : {"[DATUM]GDA94\r\n", "[USBMODE]DEVICE,MASSSTORAGE\r\n"})
            EXPECT_TRUE(has(r.first, c) || r.replay_until(c)) << c << ": " << hobrak_test::escaped_commands(r.ctl.sent);
    }
    std::remove(path.c_str());
}

} // namespace
