// The dalrek settings binding: every settings message saved into a settings
// file and loaded back, the keys it writes, the secrets side file, and the
// load rules for missing, old and bad stored values.

#include "dalrek_msg/settings.h"

#include "msg_test_util.h"

#include <ZQConfig.h>
#include <vorn/msg_codec.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace vorn;

using devmsg_golden::contents;
using devmsg_golden::read_text;
using devmsg_golden::temp_dir_t;

// Every settings message of the set.
struct full_set_t {
// Each list entry becomes a member of its message's own type: elev_mask is a dalrek_elev_mask_t.
#define DALREK_MEMBER(name) dalrek_##name##_t name;
    DALREK_SETTINGS_FOR_EACH(DALREK_MEMBER)
#undef DALREK_MEMBER

    template <class F>
    void each(F&& f)
    {
// The message types differ, so f must be generic. Its second argument is the member's name as
// text, which the tests use as key prefix and failure label. A message added to the list is
// visited without an edit here.
#define DALREK_EACH(name) f(name, #name);
        DALREK_SETTINGS_FOR_EACH(DALREK_EACH)
#undef DALREK_EACH
    }
};

// Values other than the defaults in every message.
void set_other_values(full_set_t& s)
{
    // A message left at its defaults could pass the round trip without its fields being stored, so
    // a message added to the list needs values here too.
    s.elev_mask.mask = 12.5;
    s.pdop_limit.limit = 6;
    s.set.use_set = false;
    s.l1_fallback.enabled = true;
    // The user mode is the one the angle is stored for, so -42.5 can only be checked together with
    // it.
    s.ant_align.mode = dalrek_ant_align_t::user;
    s.ant_align.user_angle = -42.5f;
    s.ant_height.use_height = true;
    s.ant_height.height = 1.75;
    s.ant_height.slant_range = 0.5;
    s.ant_height.radius = 0.125;
    s.ant_info.name = "DXA 1";
    // The serial contains "=", which also parts key and value in the file, so a line has to be
    // split at its first one.
    s.ant_info.serial = "SN=7";
    s.ant_info.ant_id = 77;
    s.ant_remote.use_auto = false;
    s.ant_remote.name = "REMOTE";
    s.vert_mode.mode = dalrek_vert_mode_t::mode_2d;
    s.vert_mode.use_2d_height = true;
    s.vert_mode.height_2d = 88.5;
    s.dynamics.user_specified = true;
    s.dynamics.rtk = dalrek_dynamics_t::high;
    s.dynamics.rtg = dalrek_dynamics_t::low;
    s.dynamics.vel_smooth = true;
    s.rtk_max_age.max_age = 30;
    s.rtk_multipath.mode = dalrek_rtk_multipath_t::urban;
    s.rtk_fix_mode.mode = dalrek_rtk_fix_mode_t::float_mode;
    s.rtk_float_timeout.timeout = 60;
    s.rtk_l1.enabled = true;
    s.rtk_glonass.state = dalrek_rtk_glonass_t::auto_state;
    s.rtk_glonass.type = dalrek_rtk_glonass_t::leica;
    s.rtk_x.enabled = false;
    s.mbrtk_extrapolate.enabled = false;
    s.mbrtk_fix_baseline.fix = true;
    s.mbrtk_fix_baseline.length = 2.5;
    s.mbrtk_fix_baseline.tolerance = 0.05;
    s.mbrtk_incline.limit = false;
    s.port_comms.port = dalrek_com2;  // not stored: the caller's prefix names it
    s.port_comms.baud = 115200;
    s.port_comms.char_size = static_cast<char_size_t>(0);
    s.port_comms.parity = static_cast<parity_t>(1);
    s.port_comms.stop_bits = static_cast<stop_bits_t>(1);
    s.pps.positive = false;
    s.pps.width = 500;
    s.pps.interval = 2000;
    s.pps.delay_ms = 3;
    s.pps.delay_ns = 4;
    s.output.port = dalrek_usb_drive;
    s.output.blocks = {{dalrek_output_t::type_t::interval, "PVT1B", 0.25}, {dalrek_output_t::type_t::change, "GGA", 0}};
    // A base mode is needed: in a rover mode the base keys are not read back, and the output and
    // the two flags below would keep their defaults.
    s.diff_mode.mode = dalrek_diff_mode_t::mode_t::base_rtcm9;
    s.diff_mode.site_id = 99;
    s.diff_mode.base_output = dalrek_eth3;
    s.diff_mode.base_dynamic = true;
    s.diff_mode.auto_schedule = true;
    s.base_name.name = "BASE 2";
    s.base_pos.latitude = -33.5;
    s.base_pos.longitude = 151.25;
    s.base_pos.height = 12;
    s.corr_sat_select.manual = true;
    // A negative id, so the sign has to survive the text form.
    s.corr_sat_select.sat_id = -98;
    s.corr_net_priority.priority = dalrek_corr_net_priority_t::net2;
    s.geoidal_model.model = dalrek_geoidal_model_t::model_t::geoidal99;
    s.gga_mode.mode = dalrek_gga_mode_t::high;
    s.gga_mode.quality = dalrek_gga_mode_t::rtk;
    s.usb_mode.mode = dalrek_usb_mode_t::drive;
    s.log_auto_start.enabled = true;
    s.serial_mode.rs232 = false;
    s.monitor_rate.rate = dalrek_monitor_rate_t::hz25;
    // At least one block is needed, because loading an empty list returns false.
    s.meas_use.blocks = {{"GPSL1CA", true}, {"GLOL2", false}};
    s.sbas_geofence.enabled = false;
    s.sbas_prns.auto_prns = false;
    // Two PRNs are the most the set sends (max_sbas_prns), so this fills both stored keys,
    // sbas_prn1 and sbas_prn2.
    s.sbas_prns.prns = {120, 126};
    // With DHCP on, the address keys are not read, so it is off here to have the five addresses
    // compared. They all differ, so a mix-up on one side of the round trip shows.
    s.eth_config.use_dhcp = false;
    s.eth_config.config = {0x0A010203, 0xFFFF0000, 0x0A010001, 0x09090909, 0x01000001};
    s.eth_vcom.port = dalrek_eth2;
    s.eth_vcom.enabled = true;
    s.eth_vcom.mode = dalrek_eth_vcom_t::mode_t::tcp_keep_alive;
    s.eth_vcom.remote_ip_addr = 0xC0A80007;
    s.eth_vcom.remote_port = 5000;
    // The largest 16-bit port, the upper end of what may load.
    s.eth_vcom.local_port = 65535;
    s.greeting.enabled = false;
    s.ntrip_config.host = "caster.example";
    s.ntrip_config.port = 2102;
    s.ntrip_config.mount_point = "RTCM3";
    s.ntrip_config.username = "rover";
    // The space and the "=" check that the side file gives the password back unchanged.
    s.ntrip_config.password = "pa ss=word";
    s.ntrip_config.require_gga = true;
    s.ntrip_config.auto_conn = dalrek_ntrip_config_t::server;
    s.ntrip_config.device = dalrek_ntrip_config_t::modem;
    s.ntrip_config.authentication = dalrek_ntrip_config_t::digest;
    s.bluetooth_pin.pin = "4711";
    s.bluetooth_state.on = true;
    s.talker_id.mode = dalrek_talker_id_t::gl;
    s.rtg_use.mode = dalrek_rtg_use_t::gnss;
    // Stored as the boolean enable_rtcm23, so this value is written as false.
    s.rtcm_version.mode = dalrek_rtcm_version_t::disabled;
    s.wrapped_corr_output.enabled = true;
    s.wrapped_corr_output.port = dalrek_bluetooth;
    // The mount points are read back only while this flag is true.
    s.mp_auto_connect.enabled = true;
    s.mp_auto_connect.mount_points = {"MP1", "MP 2"};
    s.nmea_standard.standard = dalrek_nmea_standard_t::v3_0;
    s.sf_alm_switch_mode.auto_hours = 5;
    s.sf_alm_switch_mode.auto_minutes = 59;
    s.rapid_recovery.fom = 20;
    s.web_control.web_ui_enabled = true;
    s.auto_schedule_dtm.enabled = false;
    s.datum.output_datum = dalrek_datum_t::gda94;
}

class DalrekSettings : public ::testing::Test {
protected:
    // Must stay declared before path, whose initialiser calls dir.file(); members are initialised
    // in declaration order.
    temp_dir_t dir;
    std::string path = dir.file("dalrek.cfg");

    // Reads the file afresh at each call, so a test that calls it after a save sees what reached
    // the disk and not what an earlier store held in memory. The result of load() is not checked,
    // since the first call of a test may find no file.
    ZQConfig store()
    {
        ZQConfig cfg;
        cfg.setPath(path);
        cfg.load();
        return cfg;
    }
    void save(full_set_t& s)
    {
        // Starts from what the file holds, then sets the new entries on top before writing.
        ZQConfig cfg = store();
        // The message name as prefix keeps equal keys apart: output and eth_vcom both write
        // "port", stored here as output.port and eth_vcom.port.
        s.each([&](auto& m, const char* name) { m.set_cfg(cfg, std::string(name) + "."); });
        // ASSERT_TRUE returns from the function it stands in, which is why this helper has to
        // return void.
        ASSERT_TRUE(cfg.save());
    }
    // A store holding exactly these entries, loaded into a message.
    template <class M>
    bool load(const std::map<std::string, std::string>& entries, M& m)
    {
        // No path is set, so the entries exist only in memory and nothing from the test's file
        // mixes in.
        ZQConfig cfg;
        for (const auto& [k, v] : entries)
            cfg.setText(k, v);
        // The empty prefix makes the entry names the bare keys. The message keeps the values the
        // caller gave it until a key replaces them, which lets a test see what a failed load left
        // alone.
        return m.load_cfg(cfg, "");
    }
};

// Takes the whole set through the file: other values are saved, loaded into a default-built set,
// and compared as encoded contents. A field that a message leaves out of its encoding is therefore
// not compared.
TEST_F(DalrekSettings, EverySettingLoadsBackAsSaved)
{
    full_set_t saved;
    set_other_values(saved);
    save(saved);

    ZQConfig cfg = store();
    full_set_t loaded;
    loaded.each([&](auto& m, const char* name) {
        // EXPECT lets the walk go on after a failure, so one run names every message that does not
        // load.
        EXPECT_TRUE(m.load_cfg(cfg, std::string(name) + ".")) << name;
    });
    // Compared on the wire, each saved message with the loaded one of its
    // name; the port of port_comms is the caller's.
    std::map<std::string, std::vector<std::uint8_t>> loaded_contents;
    // each() walks one set at a time, so the loaded side is first collected by name and then
    // looked up while walking the saved side.
    loaded.each([&](auto& m, const char* name) { loaded_contents[name] = contents(m); });
    saved.each([&](auto& m, const char* name) {
        std::vector<std::uint8_t> want = contents(m);
        const auto other = loaded_contents.find(name);
        if (other != loaded_contents.end()) {
            auto got = other->second;
            // The port is the first byte of this message and is not stored: the saved side has
            // dalrek_com2, the loaded side its default. Copying the byte leaves baud, character
            // size, parity and stop bits to be compared.
            if (std::string(name) == "port_comms")
                want[0] = got[0];
            EXPECT_EQ(want, got) << name;
        }
    });
}

// The reverse of the test above: defaults are saved and loaded over other values, so a default has
// to be written out and read back to count as restored.
TEST_F(DalrekSettings, DefaultsLoadBackAsSaved)
{
    full_set_t saved;
    save(saved);
    ZQConfig cfg = store();
    full_set_t loaded;
    // Without these values a key that was never written would go unnoticed, because the message
    // would hold the default anyway.
    set_other_values(loaded);
    loaded.each([&](auto& m, const char* name) {
        const bool ok = m.load_cfg(cfg, std::string(name) + ".");
        // An empty measurement-use list is not a complete setting.
        EXPECT_EQ(std::string(name) != "meas_use", ok) << name;
    });
    // For three messages the contents are compared as well, against a freshly built set. If the
    // elevation mask were not read, for example, the loaded message would still hold 12.5.
    EXPECT_EQ(contents(full_set_t().elev_mask), contents(loaded.elev_mask));
    EXPECT_EQ(contents(full_set_t().ntrip_config), contents(loaded.ntrip_config));
    EXPECT_EQ(contents(full_set_t().sf_alm_switch_mode), contents(loaded.sf_alm_switch_mode));
}

// The keys of the full set under one prefix, as the driver and older files
// know them.
TEST_F(DalrekSettings, TheKeysAreTheFamilysOwn)
{
    full_set_t s;
    set_other_values(s);
    ZQConfig cfg;
    // One shared prefix puts all messages in one key space. Keys that two messages have in common,
    // such as "port", then appear once.
    s.each([&](auto& m, const char*) { m.set_cfg(cfg, "p."); });
    std::set<std::string> keys;
    for (const auto& e : cfg.entries())
        keys.insert(e.key.substr(2));
    // Written out as literals so that renaming a key fails here; a renamed key would no longer
    // find the values in files already saved. The Bluetooth PIN and the NTRIP password have no
    // entry, since secrets do not belong among the settings.
    const std::set<std::string> want = {
        "elev_mask", "pdop_limit", "use_set", "use_l1_fallback", "ant_align", "ant_align_user_angle",
        "use_ant_height", "ant_height", "slant_range", "ant_radius", "ant_name", "ant_serial", "ant_id",
        "ant_remote_use_auto", "ant_remote_name", "vert_mode", "use_2d_height", "height_2d",
        "dynamics_user_specified", "dynamics_rtk", "dynamics_rtg", "dynamics_vel_smooth", "rtk_max_age",
        "rtk_multipath", "rtk_fix_mode", "rtk_float_timeout", "rtk_l1", "rtk_glonass_state", "rtk_glonass_type",
        "rtk_x", "mbrtk_extrapolate", "mbrtk_fix_baseline", "mbrtk_baseline_length", "mbrtk_baseline_tolerance",
        "mbrtk_limit_incline", "aux_port_baud", "aux_port_data_bits", "aux_port_parity", "aux_port_stop_bits",
        "pps_positive", "pps_width", "pps_interval", "pps_delay_ms", "pps_delay_ns", "port", "block_0_type",
        "block_0_msg", "block_0_interval", "block_1_type", "block_1_msg", "block_1_interval", "diff_mode",
        "diff_site_id", "diff_base_output", "diff_base_dynamic", "diff_auto_schedule", "base_name", "base_lat",
        "base_lon", "base_height", "corr_sat_manual", "corr_sat_id", "corr_net_priority", "geoidal_model",
        "gga_mode", "gga_quality", "usb_mode", "log_auto_start", "com2_rs232", "monitor_rate",
        "meas_use_0_name", "meas_use_0_on", "meas_use_1_name", "meas_use_1_on", "sbas_geofence_enabled",
        "sbas_auto_prns", "sbas_prn1", "sbas_prn2", "eth_use_dhcp", "eth_ip_addr", "eth_netmask", "eth_gateway",
        "eth_dns1", "eth_dns2", "enabled", "mode", "remote_ip_addr", "remote_port", "local_port", "greeting",
        "ntrip_host", "ntrip_port", "ntrip_mount_point", "ntrip_username", "ntrip_require_gga",
        "ntrip_auto_conn", "ntrip_device", "ntrip_authentication", "bluetooth_on", "force_talker_id",
        "rtg_use_mode", "enable_rtcm23", "wrapped_corr_output_enabled", "wrapped_corr_output_port",
        "mp_auto_connect_enabled", "mp_auto_connect_mount_point_0", "mp_auto_connect_mount_point_1",
        "nmea_standard", "sf_alm_switch_mode", "sf_alm_switch_auto_hours", "sf_alm_switch_auto_minutes",
        "rapid_recovery_enabled", "rapid_recovery_fom", "web_ui_enabled", "auto_schedule_dtm", "output_datum"};
    // Comparing whole sets catches a key that is missing as well as one that is new.
    EXPECT_EQ(want, keys);
}

TEST_F(DalrekSettings, EnumerationsAreStoredAsTheirTexts)
{
    full_set_t s;
    set_other_values(s);
    ZQConfig cfg;
    // With no prefix at all, a later message overwrites an equal key of an earlier one. The order
    // is that of DALREK_SETTINGS_FOR_EACH.
    s.each([&](auto& m, const char*) { m.set_cfg(cfg, ""); });
    // The entry for "port" is ETH2 and not USB_DRIVE because eth_vcom comes after output in the
    // list and overwrites it. The last two entries are not words from the tables: the monitor rate
    // is stored as its number and the RTCM version as a boolean.
    const std::map<std::string, std::string> want = {
        {"ant_align", "user"},         {"vert_mode", "2d"},           {"dynamics_rtk", "high"},
        {"rtk_multipath", "urban"},    {"rtk_fix_mode", "float"},     {"rtk_glonass_state", "auto"},
        {"rtk_glonass_type", "leica"}, {"port", "ETH2"},              {"block_0_type", "interval"},
        {"diff_mode", "base_rtcm9"},   {"diff_base_output", "ETH3"},  {"corr_net_priority", "net2"},
        {"geoidal_model", "geoidal99"}, {"gga_mode", "high"},         {"gga_quality", "rtk"},
        {"usb_mode", "drive"},         {"mode", "tcp_keepalive"},     {"ntrip_auto_conn", "server"},
        {"ntrip_device", "modem"},     {"ntrip_authentication", "Digest"}, {"force_talker_id", "GL"},
        {"rtg_use_mode", "GNSS"},      {"nmea_standard", "3.0"},      {"sf_alm_switch_mode", "auto"},
        {"output_datum", "gda94"},     {"wrapped_corr_output_port", "BLUETOOTH"}, {"monitor_rate", "25"},
        {"enable_rtcm23", "false"}};
    for (const auto& [key, text] : want) {
        std::string got;
        EXPECT_TRUE(cfg.get(key, got)) << key;
        EXPECT_EQ(text, got) << key;
    }
}

// The PIN and the password live in "<file>.secrets" (owner only), never in
// the settings file, also when an older save left them there.
TEST_F(DalrekSettings, SecretsAreKeptOnlyInTheSideFile)
{
    {
        // Stands for a settings file in which both secrets were still stored in plain text.
        std::ofstream old(path);
        old << "ntrip.ntrip_password=old-secret\nbt.bluetooth_pin=9999\n";
    }
    full_set_t s;
    set_other_values(s);
    // The old file has to be loaded before the new values are set, so that the save is made from a
    // store that met the plain secrets and must keep them out of the file.
    ZQConfig cfg = store();
    s.ntrip_config.set_cfg(cfg, "ntrip.");
    s.bluetooth_pin.set_cfg(cfg, "bt.");
    ASSERT_TRUE(cfg.save());

    const std::string plain = read_text(path);
    EXPECT_EQ(std::string::npos, plain.find("pa ss=word"));
    EXPECT_EQ(std::string::npos, plain.find("4711"));
    // The old value is searched for separately, because a save that only moved the new password
    // would leave it behind.
    EXPECT_EQ(std::string::npos, plain.find("old-secret"));
    // Searching for the key names as well catches an entry left in the file with an empty or
    // changed value.
    EXPECT_EQ(std::string::npos, plain.find("password"));
    EXPECT_EQ(std::string::npos, plain.find("bluetooth_pin"));
    struct stat st {};
    ASSERT_EQ(0, ::stat((path + ".secrets").c_str(), &st));
    // The mask keeps the permission bits and drops the file type bits that st_mode also carries.
    EXPECT_EQ(0600u, st.st_mode & 0777);

    // A fresh store proves that the secrets come back from disk, joined with the plain settings
    // under the same prefixes.
    ZQConfig again = store();
    dalrek_ntrip_config_t ntrip;
    dalrek_bluetooth_pin_t pin;
    EXPECT_TRUE(ntrip.load_cfg(again, "ntrip."));
    EXPECT_TRUE(pin.load_cfg(again, "bt."));
    EXPECT_EQ("pa ss=word", ntrip.password);
    EXPECT_EQ("4711", pin.pin);

    // Without the side file the secret is missing: the setting does not load
    // (it would be sent with an empty secret).
    std::remove((path + ".secrets").c_str());
    ZQConfig bare = store();
    dalrek_bluetooth_pin_t none;
    EXPECT_FALSE(none.load_cfg(bare, "bt."));
}

// A case gives load only the entries it lists, then checks the returned flag and what the message
// holds. A false result does not mean an untouched message: fields read before the missing key
// keep their new values, as the first base mode case shows.
TEST_F(DalrekSettings, LoadRules)
{
    const auto check = [&](const char* what, const std::map<std::string, std::string>& e, bool ok, auto& m,
                           const std::function<void()>& more) {
        // The load has to run before more(), whose checks look at the same message through a
        // captured reference.
        EXPECT_EQ(ok, load(e, m)) << what;
        more();
    };
    {
        // The mask is set to 3 beforehand so that a kept value can be told from one the load put
        // in.
        dalrek_elev_mask_t m;
        m.mask = 3;
        check("missing elevation mask keeps the value", {}, false, m, [&] { EXPECT_EQ(3, m.mask); });
    }
    {
        // The mode and the site id are present but the output and the two flags of a base are not.
        // The load fails, yet the mode has already changed to base_rtcm9.
        dalrek_diff_mode_t m;
        check("base mode needs its three keys", {{"diff_mode", "base_rtcm9"}, {"diff_site_id", "5"}}, false, m,
              [&] { EXPECT_EQ(dalrek_diff_mode_t::mode_t::base_rtcm9, m.mode); });
        // The same entries with a rover mode are complete, because the base keys are not asked
        // for.
        dalrek_diff_mode_t r;
        check("rover mode reads no base keys", {{"diff_mode", "rover_rtcm"}, {"diff_site_id", "5"}}, true, r,
              [&] { EXPECT_EQ(5u, r.site_id); });
        // The site id is read first: without it the load stops before the mode, which stays
        // rover_rtcm although rover_zod is stored.
        dalrek_diff_mode_t s;
        check("site id is needed before the mode", {{"diff_mode", "rover_zod"}}, false, s,
              [&] { EXPECT_EQ(dalrek_diff_mode_t::mode_t::rover_rtcm, s.mode); });
    }
    {
        // Blocks are read by rising index until one is incomplete. Index 2 is missing, so block 3
        // is never reached and two blocks remain.
        dalrek_output_t m;
        check("blocks 0, 1 and 3 load as 0 and 1",
              {{"port", "COM2"}, {"block_0_type", "change"}, {"block_0_msg", "GGA"}, {"block_0_interval", "0"},
               {"block_1_type", "interval"}, {"block_1_msg", "RMC"}, {"block_1_interval", "0.5"},
               {"block_3_type", "off"}, {"block_3_msg", "GSV"}, {"block_3_interval", "0"}},
              true, m, [&] {
                  // Leaves the lambda when the size is wrong, before blocks[1] would be read out
                  // of range.
                  ASSERT_EQ(2u, m.blocks.size());
                  EXPECT_EQ("RMC", m.blocks[1].msg);
                  EXPECT_EQ(0.5, m.blocks[1].interval);
                  EXPECT_EQ(dalrek_com2, m.port);
              });
        // Block 0 is dropped for want of its interval, but the load still succeeds: an output with
        // a port and no blocks is a complete setting.
        dalrek_output_t n;
        check("a block without its interval ends the blocks",
              {{"port", "USB"}, {"block_0_type", "change"}, {"block_0_msg", "GGA"}}, true, n,
              [&] { EXPECT_TRUE(n.blocks.empty()); });
    }
    {
        // Unlike the output blocks, an empty list here makes the load fail.
        dalrek_meas_use_t m;
        check("measurement use without block 0's name loads nothing", {{"meas_use_0_on", "true"}}, false, m,
              [&] { EXPECT_TRUE(m.blocks.empty()); });
    }
    {
        // A gap in the PRN keys is closed: the value of sbas_prn2 becomes the first element, so
        // the list is {130} and has no placeholder for sbas_prn1.
        dalrek_sbas_prns_t m;
        check("only the second PRN key present", {{"sbas_auto_prns", "false"}, {"sbas_prn2", "130"}}, true, m, [&] {
            ASSERT_EQ(1u, m.prns.size());
            EXPECT_EQ(130, m.prns[0]);
        });
        // a number past one byte is no PRN: the list is not loaded, never wrapped
        check("a PRN above 255", {{"sbas_auto_prns", "false"}, {"sbas_prn2", "300"}}, false, m, [] {});
    }
    {
        std::map<std::string, std::string> e{{"mp_auto_connect_enabled", "true"}};
        // Writes the keys 0 to 10, one more than the ten mount points that load, so MP10 is the
        // one left out.
        for (int i = 0; i < 11; ++i)
            e["mp_auto_connect_mount_point_" + std::to_string(i)] = "MP" + std::to_string(i);
        dalrek_mp_auto_connect_t m;
        check("eleven mount points load as ten", e, true, m, [&] {
            ASSERT_EQ(10u, m.mount_points.size());
            EXPECT_EQ("MP9", m.mount_points[9]);
        });
        // The list is filled beforehand to show that a disabled setting leaves it alone and does
        // not clear it.
        dalrek_mp_auto_connect_t off;
        off.mount_points = {"kept"};
        check("disabled reads no mount points", {{"mp_auto_connect_enabled", "false"}}, true, off,
              [&] { EXPECT_EQ(1u, off.mount_points.size()); });
    }
    {
        // The older key rtk_glonass is a boolean that stands in for the state. True sets the state
        // to on and then still needs rtk_glonass_type, so the load fails here with the state
        // already changed.
        dalrek_rtk_glonass_t m;
        check("older key true needs the type", {{"rtk_glonass", "true"}}, false, m,
              [&] { EXPECT_EQ(dalrek_rtk_glonass_t::on, m.state); });
        dalrek_rtk_glonass_t n;
        check("older key with the type", {{"rtk_glonass", "true"}, {"rtk_glonass_type", "topcon"}}, true, n,
              [&] { EXPECT_EQ(dalrek_rtk_glonass_t::topcon, n.type); });
        // False means off, and in that state the type is not needed.
        dalrek_rtk_glonass_t o;
        check("older key false", {{"rtk_glonass", "false"}}, true, o,
              [&] { EXPECT_EQ(dalrek_rtk_glonass_t::off, o.state); });
        // With neither the state key nor the older one there is nothing to take the state from, so
        // the load fails.
        dalrek_rtk_glonass_t p;
        check("neither key", {}, false, p, [] {});
    }
    {
        // The quality is optional: its absence gives unknown and the load still succeeds.
        dalrek_gga_mode_t m;
        check("missing quality reads as unknown", {{"gga_mode", "high"}}, true, m,
              [&] { EXPECT_EQ(dalrek_gga_mode_t::unknown, m.quality); });
        dalrek_sf_alm_switch_mode_t s;
        // 7 is set first so that the 0 must come from the load. A missing delay is reset, whereas
        // a missing elevation mask keeps its value.
        s.auto_hours = 7;
        check("missing switch delay reads as 0", {{"sf_alm_switch_mode", "auto"}}, true, s,
              [&] { EXPECT_EQ(0u, s.auto_hours); });
    }
    {
        // 300 does not fit in one part of an address. The other four addresses are valid, so only
        // this one can make the load fail.
        dalrek_eth_config_t m;
        check("a bad address fails", {{"eth_use_dhcp", "false"}, {"eth_ip_addr", "10.0.0.300"}, {"eth_netmask", "255.0.0.0"},
               {"eth_gateway", "10.0.0.1"}, {"eth_dns1", "1.1.1.1"}, {"eth_dns2", "8.8.8.8"}},
              false, m, [] {});
        // The 5 must survive: with DHCP on, the address keys are neither required nor applied.
        dalrek_eth_config_t d;
        d.config.address = 5;
        check("DHCP keeps the addresses", {{"eth_use_dhcp", "true"}}, true, d, [&] { EXPECT_EQ(5u, d.config.address); });
    }
}

// Bad stored values: a text in another case or one that names no value is
// dropped (the load fails, the value is kept); the text written for values
// without one of their own reads back; a number out of range is refused and
// the value kept.
TEST_F(DalrekSettings, BadStoredValues)
{
    // The stored "2D" differs from the table's "2d" only in case, which is enough to refuse it.
    // Starting from mode_3d shows that the fallback, auto, is not put in its place.
    dalrek_vert_mode_t vert;
    vert.mode = dalrek_vert_mode_t::mode_3d;
    EXPECT_FALSE(load({{"vert_mode", "2D"}, {"use_2d_height", "false"}}, vert));
    EXPECT_EQ(dalrek_vert_mode_t::mode_3d, vert.mode);

    dalrek_wrapped_corr_output_t wrapped;
    // The same message serves both loads: FH1 names no port and leaves dalrek_com2, then
    // "unknown", the text written for dalrek_no_port, is accepted and replaces it.
    wrapped.port = dalrek_com2;
    EXPECT_FALSE(load({{"wrapped_corr_output_enabled", "true"}, {"wrapped_corr_output_port", "FH1"}}, wrapped));
    EXPECT_EQ(dalrek_com2, wrapped.port);
    EXPECT_TRUE(load({{"wrapped_corr_output_enabled", "true"}, {"wrapped_corr_output_port", "unknown"}}, wrapped));
    EXPECT_EQ(dalrek_no_port, wrapped.port);

    dalrek_usb_mode_t usb;
    // The starting value differs from host, the fallback, so a bad text that loaded as the
    // fallback would show.
    usb.mode = dalrek_usb_mode_t::serial_port;
    EXPECT_FALSE(load({{"usb_mode", "mass storage"}}, usb));
    EXPECT_EQ(dalrek_usb_mode_t::serial_port, usb.mode);

    dalrek_rtk_glonass_t glonass;
    // "Leica" is refused for its capital letter and topcon stays. "unknown" is not among the five
    // names but is the fallback text, so it loads as the unknown type.
    glonass.type = dalrek_rtk_glonass_t::topcon;
    EXPECT_FALSE(load({{"rtk_glonass_state", "on"}, {"rtk_glonass_type", "Leica"}}, glonass));
    EXPECT_EQ(dalrek_rtk_glonass_t::topcon, glonass.type);
    EXPECT_TRUE(load({{"rtk_glonass_state", "on"}, {"rtk_glonass_type", "unknown"}}, glonass));
    EXPECT_EQ(dalrek_rtk_glonass_t::unknown, glonass.type);

    // a rate the setting cannot take is dropped, not loaded as the default
    for (const char* bad : {"0", "3", "101", "300", "fast"}) {
        // A new message for each text, so a kept value is the default, hz1. The 3 lies inside the
        // range of rates without being one, and 101 is just past the accepted 100.
        dalrek_monitor_rate_t rate;
        EXPECT_FALSE(load({{"monitor_rate", bad}}, rate)) << bad;
        EXPECT_EQ(dalrek_monitor_rate_t::hz1, rate.rate) << bad;
    }
    dalrek_monitor_rate_t rate;
    EXPECT_TRUE(load({{"monitor_rate", "100"}}, rate));
    EXPECT_EQ(dalrek_monitor_rate_t::hz100, rate.rate);

    dalrek_ntrip_config_t ntrip;
    // 70000 cut to 16 bits would be 4464, so finding 2101 shows the number was refused and not
    // wrapped. Only the port is checked here, not the result of the load.
    ntrip.port = 2101;
    load({{"ntrip_host", "h"}, {"ntrip_port", "70000"}}, ntrip);
    EXPECT_EQ(2101, ntrip.port);

    // a port past 16 bits drops the virtual port, never sent with port 0
    dalrek_eth_vcom_t vcom;
    EXPECT_FALSE(load({{"port", "ETH1"}, {"enabled", "true"}, {"mode", "tcp_keep_alive"}, {"remote_ip_addr", "1.2.3.4"},
                       {"remote_port", "65536"}, {"local_port", "80"}},
                      vcom));
}

// Writing an enumeration value outside its table gives the fallback text.
TEST_F(DalrekSettings, OtherValuesWriteTheFallbackText)
{
    // Streams the value through the operator that DALREK_TEXT_ENUMS declares for its type.
    const auto text = [](auto v) {
        std::ostringstream os;
        os << v;
        return os.str();
    };
    EXPECT_EQ("unknown", text(dalrek_no_port));
    EXPECT_EQ("USB_DRIVE", text(dalrek_usb_drive));
    EXPECT_EQ("FLASH", text(dalrek_flash));
    // The table has ten modes, codes 0 to 9, so 10 is the first code without a word and gets the
    // fallback rover_rtcm.
    EXPECT_EQ("rover_rtcm", text(static_cast<dalrek_diff_mode_t::mode_t>(10)));
    EXPECT_EQ("unknown", text(static_cast<dalrek_rtk_glonass_t::type_t>(9)));
    // Four names cover codes 0 to 3; code 4 falls back to medium, which is the word of code 2, so
    // it would read back as 2.
    EXPECT_EQ("medium", text(static_cast<dalrek_dynamics_t::mode_t>(4)));
    EXPECT_EQ("BOTH", text(static_cast<dalrek_rtg_use_t::mode_t>(3)));
}

} // namespace
