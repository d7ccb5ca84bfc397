// The settings binding: a full set of settings saved into a settings file and
// loaded back, the stored keys, the load rules and the secrets side file.

#include "misket_msg/settings.h"

#include "msg_test_util.h"

#include <ZQConfig.h>
#include <vorn/msg_codec.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace {

using namespace vorn;

using devmsg_golden::contents;
using devmsg_golden::read_text;
using devmsg_golden::temp_dir_t;

std::set<std::string> keys_of(const ZQConfig& cfg)
{
    std::set<std::string> keys;
    for (const auto& e : cfg.entries())
        keys.insert(e.key);
    return keys;
}

// One message of every settings kind, each with values other than its
// defaults, saved under the prefixes the misket driver uses.
struct full_set_t {
    misket_ant_align_t ant_align;
    misket_ant_dual_mode_t ant_dual_mode;
    misket_ant_height_t ant_height;
    misket_ant_info_t ant_info;
    misket_ant_remote_t ant_remote;
    misket_auto_schedule_dtm_t auto_schedule_dtm;
    misket_base_name_t base_name;
    misket_base_position_t base_position;
    misket_correction_net_priority_t correction_net_priority;
    misket_correction_sat_select_t correction_sat_select;
    misket_correction_selection_t correction_selection;
    misket_datum_t datum;
    misket_diff_mode_t diff_mode;
    misket_dynamics_t dynamics;
    misket_elevation_mask_t elevation_mask;
    misket_geoidal_model_t geoidal_model;
    misket_meas_use_t meas_use;
    misket_mbrtk_fix_baseline_t mbrtk_fix_baseline;
    misket_mbrtk_extrapolate_t mbrtk_extrapolate;
    misket_mbrtk_incline_t mbrtk_incline;
    misket_pdop_limit_t pdop_limit;
    misket_rapid_recovery_t rapid_recovery;
    misket_rtcm_version_t rtcm_version;
    misket_rtg_use_mode_t rtg_use_mode;
    misket_rtk_max_age_t rtk_max_age;
    misket_rtk_multipath_t rtk_multipath;
    misket_rtk_fix_mode_t rtk_fix_mode;
    misket_rtk_float_timeout_t rtk_float_timeout;
    misket_rtk_l1_t rtk_l1;
    misket_rtk_glonass_t rtk_glonass;
    misket_rtk_x_t rtk_x;
    misket_sbas_geofence_t sbas_geofence;
    misket_sbas_prns_t sbas_prns;
    misket_solid_earth_tide_t solid_earth_tide;
    misket_sf_alm_switch_mode_t sf_alm_switch_mode;
    misket_vertical_mode_t vertical_mode;
    misket_bluetooth_pin_t bluetooth_pin;
    misket_bluetooth_state_t bluetooth_state;
    misket_ethernet_config_t ethernet_config;
    misket_ethernet_config_t wifi_config;
    misket_ethernet_vcom_t ethernet_vcom;
    misket_talker_id_t talker_id;
    misket_gga_mode_t gga_mode;
    misket_greeting_t greeting;
    misket_monitor_rate_t monitor_rate;
    misket_nmea_standard_t nmea_standard;
    misket_ntrip_config_t ntrip_config;
    misket_output_t output;
    misket_pps_config_t pps_config;
    misket_serial_port_config_t serial_port_config;
    misket_serial_rs232_mode_t serial_rs232_mode;
    misket_usb_mode_t usb_mode;
    misket_web_control_t web_control;
    misket_wrapped_corr_output_t wrapped_corr_output;

    // Calls f(message, prefix) for every message of the set.
    template <class Self, class Fn>
    static void each(Self& s, Fn f)
    {
        f(s.ant_align, "");
        f(s.ant_dual_mode, "");
        f(s.ant_height, "");
        f(s.ant_info, "");
        f(s.ant_remote, "");
        f(s.auto_schedule_dtm, "");
        f(s.base_name, "");
        f(s.base_position, "");
        f(s.correction_net_priority, "");
        f(s.correction_sat_select, "");
        f(s.correction_selection, "");
        f(s.datum, "");
        f(s.diff_mode, "");
        f(s.dynamics, "");
        f(s.elevation_mask, "");
        f(s.geoidal_model, "");
        f(s.meas_use, "");
        f(s.mbrtk_fix_baseline, "");
        f(s.mbrtk_extrapolate, "");
        f(s.mbrtk_incline, "");
        f(s.pdop_limit, "");
        f(s.rapid_recovery, "");
        f(s.rtcm_version, "");
        f(s.rtg_use_mode, "");
        f(s.rtk_max_age, "");
        f(s.rtk_multipath, "");
        f(s.rtk_fix_mode, "");
        f(s.rtk_float_timeout, "");
        f(s.rtk_l1, "");
        f(s.rtk_glonass, "");
        f(s.rtk_x, "");
        f(s.sbas_geofence, "");
        f(s.sbas_prns, "");
        f(s.solid_earth_tide, "");
        f(s.sf_alm_switch_mode, "");
        f(s.vertical_mode, "");
        f(s.bluetooth_pin, "");
        f(s.bluetooth_state, "");
        f(s.ethernet_config, "ethernet_config0_");
        f(s.wifi_config, "ethernet_config1_");
        f(s.ethernet_vcom, "ethernet_vcom0_");
        f(s.talker_id, "");
        f(s.gga_mode, "");
        f(s.greeting, "");
        f(s.monitor_rate, "");
        f(s.nmea_standard, "");
        f(s.ntrip_config, "");
        f(s.output, "output0_");
        f(s.pps_config, "");
        f(s.serial_port_config, "com1_");
        f(s.serial_rs232_mode, "com1_");
        f(s.usb_mode, "");
        f(s.web_control, "");
        f(s.wrapped_corr_output, "");
    }

    void fill()
    {
        ant_align.mode = misket_ant_align_t::user;
        ant_align.user_angle = 12.5f;
        ant_dual_mode.mode = "HEADING";
        ant_height.heights[0] = {true, 1.5, 0.25, 0.125};
        ant_height.heights[1] = {false, 2.0, 0.5, 0.0625};
        ant_info.infos[0] = {"ANT-A", "SN-1", 3};
        ant_info.infos[1] = {"ANT-B", "SN-2", 4};
        ant_remote.use_auto = false;
        ant_remote.name = "REMOTE";
        auto_schedule_dtm.enabled = false;
        base_name.name = "HOME";
        base_position.latitude = 0.9;
        base_position.longitude = -0.1;
        base_position.height = 123.25;
        correction_net_priority.priority = misket_correction_net_priority_t::net2;
        correction_sat_select.manual = true;
        correction_sat_select.sat_id = -7;
        correction_selection.selection = misket_correction_selection_t::secondary;
        datum.output_datum = misket_datum_t::gda94;
        diff_mode.mode = misket_family_t::base_cmr;
        diff_mode.site_id = 42;
        diff_mode.base_output = misket_com2;
        diff_mode.base_dynamic = true;
        diff_mode.auto_schedule = true;
        dynamics.user_specified = true;
        dynamics.rtk = misket_dynamics_t::high;
        dynamics.rtg = misket_dynamics_t::low;
        dynamics.vel_smooth = true;
        elevation_mask.mask = 12.0;
        geoidal_model.model = misket_family_t::egm2008;
        meas_use.blocks = {{"GPSL1CA", true}, {"GLOL2P", false}};
        mbrtk_fix_baseline.fix = true;
        mbrtk_fix_baseline.length = 1.75;
        mbrtk_fix_baseline.tolerance = 0.01;
        mbrtk_extrapolate.enabled = false;
        mbrtk_incline.max_incline = 12.0;
        pdop_limit.limit = 6.5;
        rapid_recovery.fom = 25;
        rtcm_version.mode = misket_rtcm_version_t::disabled;
        rtg_use_mode.mode = misket_rtg_use_mode_t::gnss;
        rtk_max_age.max_age = 30.0;
        rtk_multipath.mode = misket_rtk_multipath_t::urban;
        rtk_fix_mode.mode = misket_rtk_fix_mode_t::float_mode;
        rtk_float_timeout.timeout = 600;
        rtk_l1.enabled = true;
        rtk_glonass.state = misket_rtk_glonass_t::auto_state;
        rtk_glonass.type = misket_rtk_glonass_t::leica;
        rtk_x.enabled = false;
        sbas_geofence.enabled = false;
        sbas_prns.auto_prns = false;
        sbas_prns.prns = {120, 126, 136};
        solid_earth_tide.use_set = false;
        sf_alm_switch_mode.auto_hours = 3;
        sf_alm_switch_mode.auto_minutes = 45;
        vertical_mode.mode = misket_vertical_mode_t::mode_2d;
        vertical_mode.use_2d_height = true;
        vertical_mode.height_2d = 55.5;
        bluetooth_pin.pin = "4321";
        bluetooth_state.on = true;
        ethernet_config.use_dhcp = false;
        ethernet_config.config = {0xC0A80114, 0xFFFFFF00, 0xC0A80101, 0x08080808, 0x01010101};
        wifi_config.source = misket_ethernet_config_t::wifi;
        ethernet_vcom.port = misket_eth2;
        ethernet_vcom.enabled = true;
        ethernet_vcom.mode = misket_family_t::tcp_keep_alive;
        ethernet_vcom.remote_ip_addr = 0x0A000002;
        ethernet_vcom.remote_port = 2101;
        ethernet_vcom.local_port = 65535;
        talker_id.mode = misket_talker_id_t::gl;
        gga_mode.mode = misket_gga_mode_t::high;
        gga_mode.quality = misket_gga_mode_t::rtk;
        greeting.enabled = false;
        monitor_rate.rate = misket_monitor_rate_t::hz20;
        nmea_standard.standard = misket_nmea_standard_t::v3_0;
        ntrip_config.host = "caster.example";
        ntrip_config.port = 2101;
        ntrip_config.mount_point = "MP1";
        ntrip_config.username = "user";
        ntrip_config.password = "s3cret";
        ntrip_config.require_gga = true;
        ntrip_config.auto_conn = misket_ntrip_config_t::client;
        ntrip_config.device = misket_ntrip_config_t::wifi;
        ntrip_config.authentication = misket_ntrip_config_t::digest;
        output.port = misket_com2;
        output.blocks = {{misket_family_t::interval, "GGA", 0.5}, {misket_family_t::change, "RMC", 0}};
        pps_config.positive = false;
        pps_config.width = 500;
        pps_config.interval = 2000;
        pps_config.delay_ms = 3;
        pps_config.delay_ns = 400;
        serial_port_config.port = misket_com1;
        serial_port_config.baud = 38400;
        serial_port_config.char_size = CHAR_SIZE_7;
        serial_port_config.parity = PARITY_ODD;
        serial_port_config.stop_bits = STOP_BITS_2;
        serial_rs232_mode.port = misket_com1;
        serial_rs232_mode.rs232 = false;
        usb_mode.mode = misket_usb_mode_t::drive;
        web_control.web_ui_enabled = true;
        wrapped_corr_output.enabled = true;
        wrapped_corr_output.port = misket_ntrips;
    }
};

// The keys of the stored settings file for the full set above.
const std::set<std::string> full_set_keys = {
    "ant_align", "ant_align_user_angle", "ant_dual_mode_mode",
    "antenna_0_use_ant_height", "antenna_0_ant_height", "antenna_0_slant_range", "antenna_0_ant_radius",
    "antenna_1_use_ant_height", "antenna_1_ant_height", "antenna_1_slant_range", "antenna_1_ant_radius",
    "antenna_0_ant_name", "antenna_0_ant_serial", "antenna_0_ant_id",
    "antenna_1_ant_name", "antenna_1_ant_serial", "antenna_1_ant_id",
    "ant_remote_use_auto", "ant_remote_name", "auto_schedule_dtm", "base_name", "base_lat", "base_lon",
    "base_height", "correction_net_priority", "correction_sat_manual", "correction_sat_id",
    "correction_selection", "output_datum", "diff_mode", "diff_site_id", "diff_base_output",
    "diff_base_dynamic", "diff_auto_schedule", "dynamics_user_specified", "dynamics_rtk", "dynamics_rtg",
    "dynamics_vel_smooth", "elev_mask", "geoidal_model", "meas_use_0_name", "meas_use_0_on",
    "meas_use_1_name", "meas_use_1_on", "mbrtk_fix_baseline", "mbrtk_baseline_length",
    "mbrtk_baseline_tolerance", "mbrtk_extrapolate", "mbrtk_limit_incline", "mbrtk_max_incline",
    "pdop_limit", "rapid_recovery_enabled", "rapid_recovery_fom", "enable_rtcm23", "rtg_use_mode",
    "rtk_max_age", "rtk_multipath", "rtk_fix_mode", "rtk_float_timeout", "rtk_l1", "rtk_glonass_state",
    "rtk_glonass_type", "rtk_x", "sbas_geofence_enabled", "sbas_auto_prns", "sbas_prn1", "sbas_prn2",
    "sbas_prn3", "use_set", "sf_alm_switch_mode", "sf_alm_switch_auto_hours", "sf_alm_switch_auto_minutes",
    "vert_mode", "use_2d_height", "height_2d", "bluetooth_on",
    "ethernet_config0_eth_source", "ethernet_config0_eth_use_dhcp", "ethernet_config0_eth_ip_addr",
    "ethernet_config0_eth_netmask", "ethernet_config0_eth_gateway", "ethernet_config0_eth_dns1",
    "ethernet_config0_eth_dns2", "ethernet_config1_eth_source", "ethernet_config1_eth_use_dhcp",
    "ethernet_vcom0_port", "ethernet_vcom0_enabled", "ethernet_vcom0_mode", "ethernet_vcom0_remote_ip_addr",
    "ethernet_vcom0_remote_port", "ethernet_vcom0_local_port", "force_talker_id", "gga_mode", "gga_quality",
    "greeting", "monitor_rate", "nmea_standard", "ntrip_host", "ntrip_port", "ntrip_mount_point",
    "ntrip_username", "ntrip_require_gga", "ntrip_auto_conn", "ntrip_device", "ntrip_authentication",
    "output0_port", "output0_block_0_method", "output0_block_0_msg", "output0_block_0_interval",
    "output0_block_1_method", "output0_block_1_msg", "output0_block_1_interval", "pps_positive",
    "pps_width", "pps_interval", "pps_delay_ms", "pps_delay_ns", "com1_serial_port_baud",
    "com1_serial_port_data_bits", "com1_serial_port_parity", "com1_serial_port_stop_bits", "com1_serial_rs232",
    "usb_mode", "web_ui_enabled", "wrapped_corr_output_enabled", "wrapped_corr_output_port"};

TEST(MisketSettings, FullSetSavedToAFileLoadsBackEqual)
{
    temp_dir_t dir;
    full_set_t saved;
    saved.fill();
    {
        ZQConfig cfg(dir.file("device.cfg"));
        full_set_t::each(saved, [&](const auto& m, const char* prefix) { m.set_cfg(cfg, prefix); });
        ASSERT_TRUE(cfg.save());
        EXPECT_EQ(full_set_keys, keys_of(cfg));
    }
    ZQConfig cfg(dir.file("device.cfg"));
    ASSERT_TRUE(cfg.load());
    full_set_t loaded;
    // Per-port messages get their port from the prefix, as the driver does.
    loaded.serial_port_config.port = misket_com1;
    loaded.serial_rs232_mode.port = misket_com1;
    std::vector<std::vector<std::uint8_t>> want, got;
    full_set_t::each(saved, [&](const auto& m, const char*) { want.push_back(contents(m)); });
    full_set_t::each(loaded, [&](auto& m, const char* prefix) {
        EXPECT_TRUE(m.load_cfg(cfg, prefix)) << static_cast<const msg_t&>(m).type();
        got.push_back(contents(m));
    });
    ASSERT_EQ(want.size(), got.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(want[i], got[i]) << "message #" << i;
    EXPECT_EQ(misket_ethernet_config_t::wifi, loaded.wifi_config.source);
}

TEST(MisketSettings, SecretsStayOutOfThePlainSettingsFile)
{
    temp_dir_t dir;
    const std::string path = dir.file("device.cfg");
    full_set_t saved;
    saved.fill();
    {
        ZQConfig cfg(path);
        cfg.set("bluetooth_pin", std::string("7319"));  // left by an older save
        full_set_t::each(saved, [&](const auto& m, const char* prefix) { m.set_cfg(cfg, prefix); });
        ASSERT_TRUE(cfg.save());
    }
    const std::string plain = read_text(path);
    for (const char* secret : {"bluetooth_pin", "ntrip_password", "4321", "s3cret", "7319"})
        EXPECT_EQ(std::string::npos, plain.find(secret)) << secret;

    struct stat st {};
    ASSERT_EQ(0, ::stat((path + ".secrets").c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777u);
    const std::string side = read_text(path + ".secrets");
    EXPECT_NE(std::string::npos, side.find("bluetooth_pin=4321"));
    EXPECT_NE(std::string::npos, side.find("ntrip_password=s3cret"));

    // Without the side file the two messages do not load: they are never
    // sent with an empty PIN or password.
    ASSERT_EQ(0, std::remove((path + ".secrets").c_str()));
    ZQConfig cfg(path);
    ASSERT_TRUE(cfg.load());
    misket_bluetooth_pin_t pin;
    misket_ntrip_config_t ntrip;
    EXPECT_FALSE(pin.load_cfg(cfg, ""));
    EXPECT_FALSE(ntrip.load_cfg(cfg, ""));
}

TEST(MisketSettings, StoreWithoutFileKeepsNoSecret)
{
    ZQConfig cfg;
    misket_bluetooth_pin_t pin;
    pin.pin = "9999";
    pin.set_cfg(cfg, "");
    EXPECT_TRUE(cfg.empty());
    EXPECT_FALSE(misket_bluetooth_pin_t().load_cfg(cfg, ""));
}

// Keys a save writes for one message, against the key tables.
TEST(MisketSettings, SaveWritesTheKeysOfItsCondition)
{
    struct row_t {
        const char* what;
        std::function<void(ZQConfig&)> save;
        std::set<std::string> keys;
    };
    const std::vector<row_t> rows = {
        {"rover diff mode", [](ZQConfig& c) { misket_diff_mode_t().set_cfg(c, ""); }, {"diff_mode", "diff_site_id"}},
        {"glonass off", [](ZQConfig& c) { misket_rtk_glonass_t().set_cfg(c, ""); }, {"rtk_glonass_state"}},
        {"automatic sbas prns",
         [](ZQConfig& c) {
             misket_sbas_prns_t m;
             m.prns = {120};
             m.set_cfg(c, "");
         },
         {"sbas_auto_prns"}},
        {"six sbas prns",
         [](ZQConfig& c) {
             misket_sbas_prns_t m;
             m.auto_prns = false;
             m.prns = {1, 2, 3, 4, 5, 6};
             m.set_cfg(c, "");
         },
         {"sbas_auto_prns", "sbas_prn1", "sbas_prn2", "sbas_prn3", "sbas_prn4"}},
        {"dhcp on", [](ZQConfig& c) { misket_ethernet_config_t().set_cfg(c, "e0_"); }, {"e0_eth_source", "e0_eth_use_dhcp"}},
        {"vertical without 2d height", [](ZQConfig& c) { misket_vertical_mode_t().set_cfg(c, ""); },
         {"vert_mode", "use_2d_height", "height_2d"}},
        {"dynamics overall", [](ZQConfig& c) { misket_dynamics_t().set_cfg(c, ""); },
         {"dynamics_user_specified", "dynamics_overall"}},
        {"datum keeps only the output datum", [](ZQConfig& c) { misket_datum_t().set_cfg(c, ""); }, {"output_datum"}},
        {"sf almanac manual", [](ZQConfig& c) {
             misket_sf_alm_switch_mode_t m;
             m.mode = misket_sf_alm_switch_mode_t::manual;
             m.set_cfg(c, "");
         },
         {"sf_alm_switch_mode"}},
    };
    for (const auto& row : rows) {
        ZQConfig cfg;
        row.save(cfg);
        EXPECT_EQ(row.keys, keys_of(cfg)) << row.what;
    }
}

TEST(MisketSettings, EnumerationTextsAndTheirFallbacks)
{
    struct row_t {
        const char* what;
        std::function<std::string()> written;
        std::string text;
    };
    auto text_of = [](auto v) {
        std::ostringstream os;
        os << v;
        return os.str();
    };
    const std::vector<row_t> rows = {
        {"port", [&] { return text_of(misket_ntripc); }, "NTRIPC"},
        {"no port", [&] { return text_of(misket_no_port); }, "Unknown"},
        {"diff mode", [&] { return text_of(misket_family_t::base_62); }, "base_62"},
        {"diff mode other", [&] { return text_of(static_cast<misket_diff_mode_t::mode_t>(16)); }, "rover_rtcm"},
        {"nmea 3.0", [&] { return text_of(misket_nmea_standard_t::v3_0); }, "3.0"},
        {"usb other", [&] { return text_of(static_cast<misket_usb_mode_t::mode_t>(9)); }, "serial_port"},
        {"glonass type other", [&] { return text_of(static_cast<misket_rtk_glonass_t::type_t>(7)); }, "unknown"},
        {"talker GL", [&] { return text_of(misket_talker_id_t::gl); }, "GL"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.text, row.written()) << row.what;

    misket_port_t port{};
    std::string("nope") >> port;
    EXPECT_EQ(misket_no_port, port);
    std::string("USERLOG") >> port;
    EXPECT_EQ(misket_userlog, port);
    misket_usb_mode_t::mode_t usb = misket_usb_mode_t::drive;
    std::string("Drive") >> usb;
    EXPECT_EQ(misket_usb_mode_t::serial_port, usb);
}

// Loading from stores written by hand: which loads succeed and what they give.
TEST(MisketSettings, LoadFailureTable)
{
    struct row_t {
        const char* what;
        std::vector<ConfigEntry> store;
        bool loads;
        std::function<bool(ZQConfig&)> load_and_check;
    };
    const std::vector<row_t> rows = {
        {"user alignment with its angle", {{"ant_align", "user"}, {"ant_align_user_angle", "2.5"}}, true,
         [](ZQConfig& c) {
             misket_ant_align_t m;
             const bool ok = m.load_cfg(c, "");
             EXPECT_EQ(misket_ant_align_t::user, m.mode);
             EXPECT_EQ(2.5f, m.user_angle);
             return ok;
         }},
        {"user alignment without its angle", {{"ant_align", "user"}}, false,
         [](ZQConfig& c) { return misket_ant_align_t().load_cfg(c, ""); }},
        {"rover diff mode without base keys", {{"diff_mode", "rover_cmr"}, {"diff_site_id", "7"}}, true,
         [](ZQConfig& c) {
             misket_diff_mode_t m;
             const bool ok = m.load_cfg(c, "");
             EXPECT_EQ(misket_family_t::rover_cmr, m.mode);
             EXPECT_EQ(7u, m.site_id);
             return ok;
         }},
        {"base diff mode without its output port", {{"diff_mode", "base_cmr"}, {"diff_site_id", "7"}}, false,
         [](ZQConfig& c) { return misket_diff_mode_t().load_cfg(c, ""); }},
        {"gga without quality", {{"gga_mode", "high"}}, true,
         [](ZQConfig& c) {
             misket_gga_mode_t m;
             m.quality = misket_gga_mode_t::rtk;
             const bool ok = m.load_cfg(c, "");
             EXPECT_EQ(misket_gga_mode_t::unknown, m.quality);
             return ok;
         }},
        {"one measurement block", {{"meas_use_0_name", "A"}, {"meas_use_0_on", "true"}, {"meas_use_2_name", "C"}, {"meas_use_2_on", "true"}}, true,
         [](ZQConfig& c) {
             misket_meas_use_t m;
             const bool ok = m.load_cfg(c, "");
             EXPECT_EQ(1u, m.blocks.size());
             return ok;
         }},
        {"no measurement block", {}, false, [](ZQConfig& c) { return misket_meas_use_t().load_cfg(c, ""); }},
        {"output port without blocks", {{"o_port", "COM2"}}, true,
         [](ZQConfig& c) {
             misket_output_t m;
             m.blocks.resize(2);
             const bool ok = m.load_cfg(c, "o_");
             EXPECT_EQ(misket_com2, m.port);
             EXPECT_TRUE(m.blocks.empty());
             return ok;
         }},
        {"output blocks 0 and 2", {{"port", "COM2"}, {"block_0_method", "interval"}, {"block_0_msg", "GGA"}, {"block_0_interval", "1"},
                                   {"block_2_method", "off"}, {"block_2_msg", "RMC"}, {"block_2_interval", "0"}}, true,
         [](ZQConfig& c) {
             misket_output_t m;
             const bool ok = m.load_cfg(c, "");
             EXPECT_EQ(1u, m.blocks.size());
             return ok;
         }},
        {"output block with a missing key ends the list", {{"port", "COM1"}, {"block_0_method", "off"}, {"block_0_msg", "GGA"}}, true,
         [](ZQConfig& c) {
             misket_output_t m;
             const bool ok = m.load_cfg(c, "");
             EXPECT_TRUE(m.blocks.empty());
             return ok;
         }},
        {"a prn past 255 is refused, never wrapped", {{"sbas_auto_prns", "false"}, {"sbas_prn3", "300"}}, false,
         [](ZQConfig& c) {
             misket_sbas_prns_t m;
             const bool ok = m.load_cfg(c, "");
             EXPECT_TRUE(m.prns.empty());
             return ok;
         }},
        {"automatic prns leave the list", {{"sbas_auto_prns", "true"}}, true,
         [](ZQConfig& c) {
             misket_sbas_prns_t m;
             m.prns = {9};
             const bool ok = m.load_cfg(c, "");
             EXPECT_EQ(std::vector<unsigned char>{9}, m.prns);
             return ok;
         }},
        {"ntrip port out of range keeps the default", {{"ntrip_host", "h"}, {"ntrip_port", "70000"}, {"ntrip_mount_point", "m"},
                                                       {"ntrip_username", "u"}, {"ntrip_require_gga", "false"}, {"ntrip_auto_conn", "off"},
                                                       {"ntrip_device", "modem"}, {"ntrip_authentication", "digest"}}, false,
         [](ZQConfig& c) {
             misket_ntrip_config_t m;
             const bool ok = m.load_cfg(c, "");  // no password in a side file
             EXPECT_EQ(0, m.port);
             EXPECT_EQ("h", m.host);
             return ok;
         }},
        {"vcom port out of range drops the message",
         {{"port", "ETH1"}, {"enabled", "true"}, {"mode", "tcp"}, {"remote_ip_addr", "10.0.0.1"}, {"remote_port", "70000"}, {"local_port", "5000"}}, false,
         [](ZQConfig& c) { return misket_ethernet_vcom_t().load_cfg(c, ""); }},
        {"vcom address that does not parse", {{"port", "ETH1"}, {"enabled", "true"}, {"mode", "udp_any"}, {"remote_ip_addr", "10.0.0"},
                                              {"remote_port", "1"}, {"local_port", "1"}}, false,
         [](ZQConfig& c) { return misket_ethernet_vcom_t().load_cfg(c, ""); }},
        {"static ethernet without gateway", {{"eth_use_dhcp", "false"}, {"eth_ip_addr", "1.2.3.4"}, {"eth_netmask", "255.0.0.0"}}, false,
         [](ZQConfig& c) { return misket_ethernet_config_t().load_cfg(c, ""); }},
        {"static ethernet with a gateway that is no address",
         {{"eth_use_dhcp", "false"}, {"eth_ip_addr", "1.2.3.4"}, {"eth_netmask", "255.0.0.0"}, {"eth_gateway", "gw"},
          {"eth_dns1", "1.1.1.1"}, {"eth_dns2", "8.8.8.8"}}, false,
         [](ZQConfig& c) { return misket_ethernet_config_t().load_cfg(c, ""); }},
        {"dhcp leaves the addresses", {{"eth_use_dhcp", "true"}, {"eth_ip_addr", "1.2.3.4"}}, true,
         [](ZQConfig& c) {
             misket_ethernet_config_t m;
             m.config.address = 77;
             const bool ok = m.load_cfg(c, "");
             EXPECT_EQ(77u, m.config.address);
             return ok;
         }},
        {"glonass auto without type", {{"rtk_glonass_state", "auto"}}, false,
         [](ZQConfig& c) { return misket_rtk_glonass_t().load_cfg(c, ""); }},
        {"glonass off leaves the type", {{"rtk_glonass_state", "off"}}, true,
         [](ZQConfig& c) {
             misket_rtk_glonass_t m;
             m.type = misket_rtk_glonass_t::javad;
             const bool ok = m.load_cfg(c, "");
             EXPECT_EQ(misket_rtk_glonass_t::javad, m.type);
             return ok;
         }},
        {"vertical mode without 2d height", {{"vert_mode", "2d"}, {"use_2d_height", "false"}}, true,
         [](ZQConfig& c) { return misket_vertical_mode_t().load_cfg(c, ""); }},
        {"vertical mode needs the height it uses", {{"vert_mode", "2d"}, {"use_2d_height", "true"}}, false,
         [](ZQConfig& c) { return misket_vertical_mode_t().load_cfg(c, ""); }},
        {"per-solution dynamics ignore overall", {{"dynamics_user_specified", "true"}, {"dynamics_rtk", "high"}, {"dynamics_rtg", "low"},
                                                  {"dynamics_vel_smooth", "true"}}, true,
         [](ZQConfig& c) {
             misket_dynamics_t m;
             const bool ok = m.load_cfg(c, "");
             EXPECT_EQ(misket_dynamics_t::high, m.rtk);
             EXPECT_EQ(misket_dynamics_t::medium, m.overall);
             return ok;
         }},
        {"per-solution dynamics missing one", {{"dynamics_user_specified", "true"}, {"dynamics_rtk", "high"}, {"dynamics_overall", "low"}}, false,
         [](ZQConfig& c) { return misket_dynamics_t().load_cfg(c, ""); }},
        {"manual correction satellite without id", {{"correction_sat_manual", "true"}}, false,
         [](ZQConfig& c) { return misket_correction_sat_select_t().load_cfg(c, ""); }},
        {"serial port without baud", {{"com2_serial_port_data_bits", "8"}, {"com2_serial_port_parity", "None"}, {"com2_serial_port_stop_bits", "1"}}, false,
         [](ZQConfig& c) { return misket_serial_port_config_t().load_cfg(c, "com2_"); }},
        {"unknown usb mode is dropped, the mode kept", {{"usb_mode", "mass storage"}}, false,
         [](ZQConfig& c) {
             misket_usb_mode_t m;
             m.mode = misket_usb_mode_t::drive;
             const bool ok = m.load_cfg(c, "");
             EXPECT_EQ(misket_usb_mode_t::drive, m.mode);
             return ok;
         }},
        {"rtcm version from its flag", {{"enable_rtcm23", "false"}}, true,
         [](ZQConfig& c) {
             misket_rtcm_version_t m;
             const bool ok = m.load_cfg(c, "");
             EXPECT_EQ(misket_rtcm_version_t::disabled, m.mode);
             return ok;
         }},
        {"monitor rate as a number", {{"monitor_rate", "50"}}, true,
         [](ZQConfig& c) {
             misket_monitor_rate_t m;
             const bool ok = m.load_cfg(c, "");
             EXPECT_EQ(misket_monitor_rate_t::hz50, m.rate);
             return ok;
         }},
        {"sf almanac times optional", {{"sf_alm_switch_mode", "auto"}}, true,
         [](ZQConfig& c) {
             misket_sf_alm_switch_mode_t m;
             m.auto_hours = 5;
             const bool ok = m.load_cfg(c, "");
             EXPECT_EQ(0u, m.auto_hours);
             return ok;
         }},
        {"antenna heights need both antennas", {{"antenna_0_use_ant_height", "true"}, {"antenna_0_ant_height", "1"},
                                                {"antenna_0_slant_range", "0"}, {"antenna_0_ant_radius", "0"}}, false,
         [](ZQConfig& c) { return misket_ant_height_t().load_cfg(c, ""); }},
        {"unparsable number drops the message", {{"pdop_limit", "lots"}}, false,
         [](ZQConfig& c) { return misket_pdop_limit_t().load_cfg(c, ""); }},
    };
    for (const auto& row : rows) {
        ZQConfig cfg;
        for (const auto& e : row.store)
            cfg.setText(e.key, e.value);
        EXPECT_EQ(row.loads, row.load_and_check(cfg)) << row.what;
    }
}

} // namespace
