// Settings save and load of the pannix device (and, from the same source,
// the torvel device): every stored key in the store's order, read back and
// saved again unchanged; bad stored values; the secrets' side file; which
// replayed settings are applied; the general settings.

#include "device.h"
#include "driver_fixture.h"
#include "settings_table.h"
#include "stored_words.h"

#include "devengine/keyed_settings.h"
#include "devmsg/secret_store.h"

#include <ZQConfig.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>
#include <gtest/gtest.h>

namespace {

using namespace driver_test;
using D = FAM_DEVICE;
using fixture = device_fixture_t<D>;
using T = famv::type_t;
using queue_t = devengine::replay_queue_t<vorn::msg_t>;

// A settings store in a file of its own (its secrets beside it).
struct store_t {
    std::string path;
    ZQConfig cfg;
    store_t() : path(make_path()), cfg(path) {}
    ~store_t()
    {
        std::remove(path.c_str());
        std::remove((path + ".secrets").c_str());
    }
    static std::string make_path()
    {
        std::string tmpl = ::testing::TempDir() + "pannix_settings_XXXXXX";
        const int fd = mkstemp(tmpl.data());
        if (fd >= 0)
            close(fd);
        return tmpl;
    }
    std::string file_text()
    {
        EXPECT_TRUE(cfg.save());
        std::ifstream f(path);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
};

// Every key of the store in the order of a device's first save into an
// empty store: the single settings (alphabetical by message, RTCM version
// before the correction use mode; the Bluetooth PIN in the side file), the
// correction sources, the serial ports' framing then their line modes, the
// outputs, the Ethernet set-up and the virtual ports.
const ConfigEntry every_key[] = {
    {"ant_align", "user"},
    {"ant_align_user_angle", "12.5"},
    {"ant_dual_mode_mode", "MOVING_BASE"},
    {"antenna_0_use_ant_height", "true"},
    {"antenna_0_ant_height", "1.25"},
    {"antenna_0_slant_range", "0.5"},
    {"antenna_0_ant_radius", "0.125"},
    {"antenna_1_use_ant_height", "false"},
    {"antenna_1_ant_height", "2"},
    {"antenna_1_slant_range", "0"},
    {"antenna_1_ant_radius", "0.25"},
    {"antenna_0_ant_name", "AG25 <GNSS>"},
    {"antenna_0_ant_serial", "S-1"},
    {"antenna_0_ant_id", "3"},
    {"antenna_1_ant_name", "AG35"},
    {"antenna_1_ant_serial", "S-2"},
    {"antenna_1_ant_id", "4"},
    {"ant_remote_use_auto", "false"},
    {"ant_remote_name", "LEFT"},
    {"auto_schedule_dtm", "true"},
    {"base_name", "Base = one"},
    {"base_lat", "0.5"},
    {"base_lon", "-1.25"},
    {"base_height", "101.5"},
    {"bluetooth_on", "true"},
    {"correction_net_priority", "net1"},
    {"correction_sat_manual", "true"},
    {"correction_sat_id", "-98"},
    {"correction_selection", "secondary"},
    {"output_datum", "gda94"},
    {"diff_mode", "base_rtcm1"},
    {"diff_site_id", "7"},
    {"diff_base_output", "COM2"},
    {"diff_base_dynamic", "true"},
    {"diff_auto_schedule", "false"},
    {"dynamics_user_specified", "true"},
    {"dynamics_rtk", "low"},
    {"dynamics_rtg", "high"},
    {"dynamics_vel_smooth", "true"},
    {"elev_mask", "12.5"},
    {"geoidal_model", "egm84"},
    {"gga_mode", "high"},
    {"gga_quality", "rtk"},
    {"gga_scaling", "super_scaled"},
    {"greeting", "false"},
    {"mbrtk_extrapolate", "true"},
    {"mbrtk_fix_baseline", "true"},
    {"mbrtk_baseline_length", "1.5"},
    {"mbrtk_baseline_tolerance", "0.25"},
    {"mbrtk_limit_incline", "true"},
    {"mbrtk_max_incline", "15.5"},
    {"meas_use_0_name", "GPS"},
    {"meas_use_0_on", "true"},
    {"meas_use_1_name", "GLONASS"},
    {"meas_use_1_on", "false"},
    {"monitor_rate", "10"},
    {"nmea_standard", "3.0"},
    {"pdop_limit", "6.5"},
    {"pps_positive", "false"},
    {"pps_width", "1000"},
    {"pps_interval", "2000"},
    {"pps_delay_ms", "3"},
    {"pps_delay_ns", "40"},
    {"rapid_recovery_enabled", "true"},
    {"rapid_recovery_fom", "30"},
    {"enable_rtcm23", "true"},
    {"rtg_use_mode", "GNSS"},
    {"rtk_fix_mode", "float"},
    {"rtk_float_timeout", "600"},
    {"rtk_glonass_state", "on"},
    {"rtk_glonass_type", "topcon"},
    {"rtk_l1", "true"},
    {"rtk_max_age", "30.5"},
    {"rtk_multipath", "urban"},
    {"sbas_geofence_enabled", "true"},
    {"sbas_auto_prns", "false"},
    {"sbas_prn1", "120"},
    {"sbas_prn2", "126"},
    {"sbas_prn3", "129"},
    {"sbas_prn4", "133"},
    {"sf_alm_switch_mode", "auto"},
    {"sf_alm_switch_auto_hours", "2"},
    {"sf_alm_switch_auto_minutes", "30"},
    {"use_set", "true"},
    {"force_talker_id", "GP"},
    {"usb_mode", "drive"},
    {"vert_mode", "2d"},
    {"use_2d_height", "true"},
    {"height_2d", "100.5"},
    {"web_ui_enabled", "true"},
    {"wrapped_corr_output_enabled", "true"},
    {"wrapped_corr_output_port", "COM3"},
    {"corr_enable_rtcm", "true"},
    {"corr_max_age_rtcm", "60"},
    {"corr_enable_sbas", "false"},
    {"corr_max_age_sbas", "240"},
    {"corr_enable_rtg", "true"},
    {"corr_max_age_rtg", "1200"},
    {"com1_serial_port_baud", "115200"},
    {"com1_serial_port_data_bits", "8"},
    {"com1_serial_port_parity", "None"},
    {"com1_serial_port_stop_bits", "1"},
    {"com4_serial_port_baud", "9600"},
    {"com4_serial_port_data_bits", "7"},
    {"com4_serial_port_parity", "Even"},
    {"com4_serial_port_stop_bits", "2"},
    {"com2_serial_rs232", "false"},
    {"com4_serial_rs232", "true"},
    {"output0_port", "COM2"},
    {"output0_block_0_method", "interval"},
    {"output0_block_0_msg", "NMEAGGA"},
    {"output0_block_0_interval", "0.2"},
    {"output0_block_1_method", "off"},
    {"output0_block_1_msg", "NMEAVTG"},
    {"output0_block_1_interval", "0"},
    {"output1_port", "USB1"},
    {"ethernet_config0_eth_source", "ethernet"},
    {"ethernet_config0_eth_use_dhcp", "false"},
    {"ethernet_config0_eth_ip_addr", "192.168.1.20"},
    {"ethernet_config0_eth_netmask", "255.255.255.0"},
    {"ethernet_config0_eth_gateway", "192.168.1.1"},
    {"ethernet_config0_eth_dns1", "8.8.8.8"},
    {"ethernet_config0_eth_dns2", "9.9.9.9"},
    {"ethernet_vcom0_port", "ETH1"},
    {"ethernet_vcom0_enabled", "true"},
    {"ethernet_vcom0_mode", "tcp_regular"},
    {"ethernet_vcom0_remote_ip_addr", "10.0.0.2"},
    {"ethernet_vcom0_remote_port", "5017"},
    {"ethernet_vcom0_local_port", "5018"},
};

void fill(ZQConfig& cfg, const std::vector<ConfigEntry>& entries)
{
    for (const auto& e : entries)
        cfg.setText(e.key, e.value);
}

std::vector<std::unique_ptr<vorn::msg_t>> collect(D& dev, ZQConfig& cfg)
{
    queue_t q;
    acc::collect_stored_settings(dev, cfg, q);
    std::vector<std::unique_ptr<vorn::msg_t>> msgs;
    while (auto m = q.take())
        msgs.push_back(std::move(m));
    return msgs;
}

std::vector<unsigned> types_of(const std::vector<std::unique_ptr<vorn::msg_t>>& msgs)
{
    std::vector<unsigned> types;
    for (const auto& m : msgs)
        types.push_back(m->type());
    return types;
}

// The single settings by type into the cache.
#define STORE_AS(stem)                                                                             \
    case T::stem:                                                                                  \
        acc::cache(dev).store(static_cast<const FAM_MSG(stem)&>(m));                               \
        break;
void store_single(D& dev, const vorn::msg_t& m)
{
    switch (static_cast<T>(m.type())) {
        STORE_AS(ant_align) STORE_AS(ant_dual_mode) STORE_AS(ant_height) STORE_AS(ant_info) STORE_AS(ant_remote)
        STORE_AS(auto_schedule_dtm) STORE_AS(base_name) STORE_AS(base_position) STORE_AS(bluetooth_pin)
        STORE_AS(bluetooth_state) STORE_AS(correction_net_priority) STORE_AS(correction_sat_select)
        STORE_AS(correction_selection) STORE_AS(datum) STORE_AS(diff_mode) STORE_AS(dynamics) STORE_AS(elevation_mask)
        STORE_AS(geoidal_model) STORE_AS(gga_mode) STORE_AS(greeting) STORE_AS(mbrtk_extrapolate)
        STORE_AS(mbrtk_fix_baseline) STORE_AS(mbrtk_incline) STORE_AS(meas_use) STORE_AS(monitor_rate)
        STORE_AS(nmea_standard) STORE_AS(pdop_limit) STORE_AS(pps_config) STORE_AS(rapid_recovery)
        STORE_AS(rtg_use_mode) STORE_AS(rtcm_version) STORE_AS(rtk_fix_mode) STORE_AS(rtk_float_timeout)
        STORE_AS(rtk_glonass) STORE_AS(rtk_l1) STORE_AS(rtk_max_age) STORE_AS(rtk_multipath) STORE_AS(sbas_geofence)
        STORE_AS(sbas_prns) STORE_AS(sf_alm_switch_mode) STORE_AS(solid_earth_tide) STORE_AS(talker_id)
        STORE_AS(usb_mode) STORE_AS(vertical_mode) STORE_AS(web_control) STORE_AS(wrapped_corr_output)
    default:
        ADD_FAILURE() << "no single setting of type " << m.type();
    }
}
#undef STORE_AS

// The loaded messages as the receiver's reports would leave them in the
// device: each single setting cached and received, the keyed ones in their
// maps (a virtual port or output under its port, the Ethernet set-up under
// its source, a correction setting under its source).
template <class M, class Map, class Key>
void keep(Map& map, const vorn::msg_t& m, Key key)
{
    map[key] = static_cast<const M&>(m);
}

void report_to(D& dev, const std::vector<std::unique_ptr<vorn::msg_t>>& msgs)
{
    for (const auto& p : msgs) {
        const vorn::msg_t& m = *p;
        switch (static_cast<T>(m.type())) {
        case T::correction_enable:
            keep<FAM_MSG(correction_enable)>(acc::correction_enables(dev), m, static_cast<const FAM_MSG(correction_enable)&>(m).corr);
            break;
        case T::correction_max_age:
            keep<FAM_MSG(correction_max_age)>(acc::correction_max_ages(dev), m, static_cast<const FAM_MSG(correction_max_age)&>(m).corr);
            break;
        case T::serial_port_config:
            keep<FAM_MSG(serial_port_config)>(acc::serial_port_configs(dev), m, static_cast<unsigned>(static_cast<const FAM_MSG(serial_port_config)&>(m).port));
            break;
        case T::serial_rs232_mode:
            keep<FAM_MSG(serial_rs232_mode)>(acc::serial_rs232_modes(dev), m, static_cast<unsigned>(static_cast<const FAM_MSG(serial_rs232_mode)&>(m).port));
            break;
        case T::output:
            keep<FAM_MSG(output)>(acc::outputs(dev), m, static_cast<unsigned>(static_cast<const FAM_MSG(output)&>(m).port));
            break;
        case T::ethernet_config:
            keep<FAM_MSG(ethernet_config)>(acc::ethernet_configs(dev), m, 0u);
            break;
        case T::ethernet_vcom:
            keep<FAM_MSG(ethernet_vcom)>(acc::ethernet_vcoms(dev), m, static_cast<unsigned>(static_cast<const FAM_MSG(ethernet_vcom)&>(m).port));
            break;
        case T::output_off:
            break;
        default:
            acc::cache(dev).set_received(static_cast<T>(m.type()), true);
            store_single(dev, m);
            break;
        }
    }
}


std::string entries_text(const ZQConfig& cfg)
{
    std::string s;
    for (const auto& e : cfg.entries())
        s += e.key + "=" + e.value + "\n";
    return s;
}

// ---- round trip ----
// A store holding every setting loads them all, in the load order, and a
// device that holds what was loaded saves the same store again, key for
// key in the same order, the PIN only in the side file.
TEST_F(fixture, EveryStoredSettingLoadsAndSavesBackInTheStoresOrder)
{
    store_t in;
    fill(in.cfg, std::vector<ConfigEntry>(std::begin(every_key), std::end(every_key)));
    // every value the user's (the settings replayed only then load too)
    std::set<std::string> keys;
    for (const ConfigEntry& e : every_key)
        keys.insert(e.key);
    for (const std::string& key : keys)
        in.cfg.setText(devengine::user_settings_t::mark_prefix() + key, "true");
    ASSERT_TRUE(devmsg::secret_store_t(in.cfg).set("bluetooth_pin", "4321"));
    const auto msgs = collect(dev, in.cfg);

    // single settings in the order of the store with the correction use mode
    // (67) before the RTCM version (66), then the keyed settings
    const std::vector<unsigned> want = {
        3,  4,  5,  6,  9,  10, 12, 13, 16, 17, 24, 26, 28, 29, 30, 31, 32, 39, 41, 42, 49, 50, 51, 52, 53, 54, 58, 59, 64,
        67, 66, 69, 70, 68, 71, 72, 73, 75, 76, 82, 85, 86, 88, 91, 92, 103,
        22, 23, 22, 23, 22, 23,  // RTCM, SBAS, WQL: enable, then maximum age
        80, 79, 80, 79,          // COM1 framing, COM2 mode, COM4 framing and mode
        57, 56, 57, 56,          // per stored output list: off, then the list
        33, 34};
    EXPECT_EQ(types_of(msgs), want);

    D second(&ctl);
    second.settings_load_general(in.cfg, "");
    report_to(second, msgs);
    store_t out_store;
    out_store.cfg.setText("bluetooth_pin", "plain-old-pin");  // an older save's plain entry
    ASSERT_TRUE(second.settings_save(out_store.cfg));
    EXPECT_EQ(entries_text(out_store.cfg), entries_text(in.cfg));
    std::string pin;
    EXPECT_TRUE(devmsg::secret_store_t(out_store.cfg).get("bluetooth_pin", pin));
    EXPECT_EQ(pin, "4321");
    const std::string plain = out_store.file_text();
    EXPECT_EQ(plain.find("4321"), std::string::npos);
    EXPECT_EQ(plain.find("plain-old-pin"), std::string::npos);
}

// A store without the PIN's side file drops only the PIN: never replayed empty.
TEST_F(fixture, APinWithoutItsSideFileIsNotLoaded)
{
    store_t in;
    in.cfg.setText("bluetooth_pin", "1234");  // plain entries are not read
    in.cfg.setText("bluetooth_on", "true");
    EXPECT_EQ(types_of(collect(dev, in.cfg)), std::vector<unsigned>{17});
}

// ---- bad stored values: each drops or keeps only what it touches ----
TEST_F(fixture, BadStoredValuesLeaveTheGoodOnesLoading)
{
    struct case_t {
        const char* what;
        std::vector<ConfigEntry> store;
        std::vector<unsigned> types;
    };
    const case_t cases[] = {
        {"nothing stored", {}, {}},
        {"only the datum", {{"output_datum", "wgs84"}}, {29}},
        {"an incomplete differential mode is dropped",
         {{"diff_mode", "base_rtcm1"}, {"diff_site_id", "3"}, {"elev_mask", "5"}}, {32}},
        {"a rover mode needs two keys", {{"diff_mode", "rover_rtcm"}, {"diff_site_id", "3"}}, {30}},
        {"an Ethernet address that does not parse",
         {{"ethernet_config0_eth_use_dhcp", "false"}, {"ethernet_config0_eth_ip_addr", "192.168.1"},
          {"ethernet_config0_eth_netmask", "255.255.255.0"}, {"ethernet_config0_eth_gateway", "192.168.1.1"},
          {"ethernet_config0_eth_dns1", "8.8.8.8"}, {"ethernet_config0_eth_dns2", "9.9.9.9"}, {"pdop_limit", "4"}},
         {58}},
        {"DHCP needs no address", {{"ethernet_config0_eth_use_dhcp", "true"}}, {33}},
        {"outputs stop at the first missing index",
         {{"output0_port", "COM2"}, {"output2_port", "COM3"}, {"greeting", "true"}}, {42, 57, 56}},
        {"no output0: no output at all", {{"output1_port", "COM2"}}, {}},
        {"a correction age without its enable", {{"corr_max_age_sbas", "30"}}, {23}},
        {"a serial port missing a key",
         {{"com3_serial_port_baud", "9600"}, {"com3_serial_port_data_bits", "8"}, {"com3_serial_rs232", "true"}},
         {79}},
        {"a virtual port without its port key",
         {{"ethernet_vcom0_enabled", "true"}, {"ethernet_vcom0_mode", "tcp_regular"},
          {"ethernet_vcom0_remote_ip_addr", "10.0.0.2"}, {"ethernet_vcom0_remote_port", "1"},
          {"ethernet_vcom0_local_port", "2"}},
         {}},
        {"measurement use needs one block", {{"meas_use_1_name", "GPS"}, {"meas_use_1_on", "true"}}, {}},
    };
    for (const auto& c : cases) {
        store_t s;
        fill(s.cfg, c.store);
        EXPECT_EQ(types_of(collect(dev, s.cfg)), c.types) << c.what;
    }
}

// Stored values the setting cannot take are dropped with their message and
// noted for the log, never sent as the message's default: a monitor rate
// outside the accepted ones, a 16-bit port past its range, a flag that is
// no boolean, a number past its field, a mode word that names no mode.
TEST_F(fixture, StoredValuesTheSettingCannotTakeDropTheirMessage)
{
    const std::vector<ConfigEntry> vcom = {{"ethernet_vcom0_port", "ETH2"},
                                           {"ethernet_vcom0_enabled", "true"},
                                           {"ethernet_vcom0_mode", "tcp_regular"},
                                           {"ethernet_vcom0_remote_ip_addr", "10.0.0.2"},
                                           {"ethernet_vcom0_remote_port", "5017"},
                                           {"ethernet_vcom0_local_port", "5018"}};
    struct case_t {
        ConfigEntry bad;
        std::vector<ConfigEntry> rest;
        std::vector<unsigned> types;
        bool dropped;
    };
    const case_t cases[] = {
        {{"monitor_rate", "7"}, {}, {}, true},
        {{"monitor_rate", "300"}, {}, {}, true},
        {{"ethernet_vcom0_remote_port", "70000"}, vcom, {}, true},
        {{"ethernet_vcom0_enabled", "garbage"}, vcom, {}, true},
        {{"greeting", "garbage"}, {}, {}, true},
        {{"corr_enable_sbas", "garbage"}, {}, {}, true},
        {{"corr_enable_sbas", "true"}, {}, {22}, false},
        {{"ethernet_vcom0_mode", "carrier-pigeon"}, vcom, {}, true},
        {{"com1_serial_port_parity", "Stick"},
         {{"com1_serial_port_baud", "9600"}, {"com1_serial_port_data_bits", "8"}, {"com1_serial_port_stop_bits", "1"}},
         {},
         true},
        {{"output0_block_1_method", "sometimes"},
         {{"output0_port", "COM2"}, {"output0_block_0_method", "interval"}, {"output0_block_0_msg", "NMEAGGA"},
          {"output0_block_0_interval", "0.2"}, {"output0_block_1_msg", "NMEAVTG"}, {"output0_block_1_interval", "0"}},
         {},
         true},
    };
    for (const auto& c : cases) {
        store_t s;
        fill(s.cfg, c.rest);
        s.cfg.setText(c.bad.key, c.bad.value);
        const auto msgs = collect(dev, s.cfg);
        EXPECT_EQ(types_of(msgs), c.types) << c.bad.key << "=" << c.bad.value;
        const bool noted = !s.cfg.dropped().empty() && s.cfg.dropped()[0].key == c.bad.key;
        EXPECT_EQ(noted, c.dropped) << c.bad.key << "=" << c.bad.value;
    }
}

// Every stored setting in turn: a key holding a word that is no value of its
// field sends nothing for the setting and is logged. The free texts (the
// dual-antenna mode is the receiver's own word) take the word; no 2D height
// is read for the automatic vertical mode.
TEST(StoredWords, AWordThatNamesNoValueDropsItsSettingAndIsLogged)
{
    driver_test::expect_unreadable_stored_words_dropped<D, family_settings::stored_t>(
        {"ant_dual_mode_mode", "antenna_0_ant_name", "antenna_0_ant_serial", "antenna_1_ant_name",
         "antenna_1_ant_serial", "base_name", "meas_use_0_name", "meas_use_1_name", "height_2d"},
        {{static_cast<unsigned>(FAM_MSG(meas_use)::id), driver_test::two_measurements()}});
}

// The receiver's replies fill source 0 only, and the Ethernet request acts
// on it alone: a stored set-up goes back to it whatever source it names.
TEST_F(fixture, AStoredEthernetSetUpIsLoadedForTheCable)
{
    store_t s;
    fill(s.cfg, {{"ethernet_config0_eth_source", "wifi"}, {"ethernet_config0_eth_use_dhcp", "true"}});
    const auto msgs = collect(dev, s.cfg);
    ASSERT_EQ(types_of(msgs), std::vector<unsigned>{33});
    EXPECT_EQ(static_cast<unsigned>(static_cast<const FAM_MSG(ethernet_config)&>(*msgs[0]).source), 0u);
}

// ---- saving ----
TEST_F(fixture, NothingReceivedSavesNothingAndKeepsWhatAnEarlierSaveWrote)
{
    store_t s;
    fill(s.cfg, {{"output_datum", "wgs84"}, {"output0_port", "COM2"}, {"ethernet_vcom0_port", "ETH1"}});
    const std::string before = entries_text(s.cfg);
    EXPECT_TRUE(dev.settings_save(s.cfg));
    EXPECT_EQ(entries_text(s.cfg), before);
}

// Output lists are numbered in port order; lists an earlier save stored
// beyond them are dropped, so a port no longer in use is not replayed.
// A port listed since the link came up replaces its stored entry (listed
// with nothing: its outputs off); a port not listed keeps its own.
TEST_F(fixture, OutputsAreNumberedInPortOrderAndReplaceTheirPortsEntries)
{
    store_t s;
    fill(s.cfg, {{"output0_port", "COM2"},
                 {"output0_block_0_method", "interval"},
                 {"output0_block_0_msg", "NMEAGGA"},
                 {"output0_block_0_interval", "0.2"},
                 {"output1_port", "ETH3"},
                 {"greeting", "true"}});
    auto& outputs = acc::outputs(dev);
    outputs[4].port = static_cast<famv::port_t>(4);  // USB1
    outputs[1].port = static_cast<famv::port_t>(1);  // COM2
    ASSERT_TRUE(dev.settings_save(s.cfg));
    EXPECT_EQ(entries_text(s.cfg), "greeting=true\noutput0_port=COM2\noutput1_port=USB1\noutput2_port=ETH3\n");
    std::vector<unsigned> ports;
    for (const auto& m : collect(dev, s.cfg)) {
        if (m->type() == 57)
            ports.push_back(static_cast<unsigned>(static_cast<const FAM_MSG(output_off)&>(*m).port));
        else if (m->type() == 56)
            ports.push_back(static_cast<unsigned>(static_cast<const FAM_MSG(output)&>(*m).port));
    }
    EXPECT_EQ(ports, (std::vector<unsigned>{1, 1, 4, 4, 8, 8}));
}

TEST_F(fixture, TheDifferentialModeStoresItsBaseKeysOnlyInABaseMode)
{
    for (unsigned mode : {0u, 1u}) {
        D d(&ctl);
        FAM_MSG(diff_mode) m;
        m.mode = static_cast<decltype(m.mode)>(mode);
        acc::cache(d).store(m);
        store_t s;
        d.settings_save(s.cfg);
        EXPECT_EQ(s.cfg.size(), mode == 0 ? 2u : 5u) << entries_text(s.cfg);
        EXPECT_EQ(s.cfg.has("diff_base_output"), mode != 0);
    }
}

// ---- the replay ----
// A kept setting is read and dropped at its turn: a load starting with one
// applies nothing at once; the next has its turn at the first tick.
TEST_F(fixture, AKeptSettingIsDroppedAtItsTurn)
{
    store_t s;
    fill(s.cfg, {{"auto_schedule_dtm", "true"}, {"elev_mask", "12.5"}, {"rtk_l1", "true"}});
    ASSERT_EQ(types_of(collect(dev, s.cfg)), (std::vector<unsigned>{10, 32, 71}));
    restarted_device_t<D> r(s.cfg);
    EXPECT_TRUE(r.loaded);
    EXPECT_TRUE(r.first.empty());
    EXPECT_TRUE(r.replay_until("[NAVELEVMASK]12.500000\r\n"));
    EXPECT_TRUE(r.replay_all());
}

// True when one of the commands sets `name` (not a bare query of it).
bool sets(const std::vector<std::string>& sent, const std::string& name)
{
    for (const auto& c : sent)
        if (c.compare(0, name.size(), name) == 0 && c != name + "\r\n")
            return true;
    return false;
}

// The settings of the load table go back to the receiver whoever set them;
// the others the driver has a request for (the RTK settings among them)
// only when the store marks them as the user's, so a receiver back with
// its defaults gets the user's values again and keeps its own otherwise;
// the kept ones (no request, or a request dropped on purpose) are never
// sent. The multi-base settings and the antenna alignment are torvel's
// requests only.
TEST_F(fixture, TheReplaySendsTheLoadTableAndWhatTheUserSet)
{
    enum replay_e { always, user_set, never };
    struct case_t {
        std::vector<ConfigEntry> stored;
        const char* command;
        replay_e replay;
    };
    const replay_e torvel_user_set = FAM_IS_TORVEL ? user_set : never;
    const case_t cases[] = {
        {{{"elev_mask", "12.5"}}, "[NAVELEVMASK]", always},
        {{{"output_datum", "wgs84"}}, "[DATUM]", always},
        {{{"pdop_limit", "8.5"}}, "[PDOPLIMIT]", always},
        {{{"rtk_float_timeout", "600"}}, "[RTKFLOATTIMEOUT]", user_set},
        {{{"rtk_fix_mode", "float"}}, "[RTKFIXMODE]", user_set},
        {{{"rtk_max_age", "30.5"}}, "[RTKTIMEOUT]", user_set},
        {{{"rtk_multipath", "urban"}}, "[RTKMULTIPATH]", user_set},
        {{{"pps_positive", "false"}, {"pps_width", "1000"}, {"pps_interval", "2000"}, {"pps_delay_ms", "3"},
          {"pps_delay_ns", "40"}},
         "[1PPS]",
         user_set},
        {{{"vert_mode", "2d"}, {"use_2d_height", "true"}, {"height_2d", "100.5"}}, "[2DNAVMODE]", user_set},
        {{{"base_name", "BASE1"}}, "[REFNAME]", user_set},
        {{{"base_lat", "0.5"}, {"base_lon", "-1.25"}, {"base_height", "101.5"}}, "[REFSTNPOS]", user_set},
        {{{"meas_use_0_name", "GPS"}, {"meas_use_0_on", "true"}}, "[CONSTCTL]", user_set},
        {{{"ant_align", "lat"}}, "[ANTALIGN]", torvel_user_set},
        {{{"mbrtk_extrapolate", "true"}}, "[EXTRAPBASE]", torvel_user_set},
        {{{"mbrtk_fix_baseline", "false"}}, "[FIXBASELINE]", torvel_user_set},
        {{{"greeting", "true"}}, "[GREETING]", never},
        {{{"rtk_l1", "true"}}, "[SETL1RTK]", never},
        {{{"rtk_glonass_state", "off"}}, "[3RDPARTYRTKGLONASS]", never},
        {{{"web_ui_enabled", "true"}}, "[WEBCONTROL]", never},
        {{{"bluetooth_on", "true"}}, "[BTSET]", never},
        {{{"ant_remote_use_auto", "true"}}, "[ANTREMOTE]", never},
        {{{"nmea_standard", "3.0"}}, "[MSGSTANDARD]", never},
    };
    for (const auto& c : cases)
        for (const bool marked : {false, true}) {
            SCOPED_TRACE(std::string(c.command) + (marked ? " set by the user" : " read from the receiver"));
            store_t s;
            fill(s.cfg, c.stored);
            if (marked)
                for (const ConfigEntry& e : c.stored)
                    s.cfg.setText(devengine::user_settings_t::mark_prefix() + e.key, "true");
            restarted_device_t<D> r(s.cfg);
            EXPECT_TRUE(r.replay_all());
            const bool sent = c.replay == always || (c.replay == user_set && marked);
            EXPECT_EQ(sets(r.sent(), c.command), sent) << testing::PrintToString(r.sent());
        }
}

// The replay never changes the link the driver talks through: the Ethernet
// interface and the link's own virtual port over Ethernet, a serial port's
// RS-232/RS-422 mode over that port. Over another link each is replayed.
// (The USB mode is not replayed over USB; no port of this line is Bluetooth.)
TEST(FamilyLinkReplay, SettingsThatChangeTheLinkAreNotReplayedOverIt)
{
    const auto manual_ethernet = [](ZQConfig& cfg) {
        FAM_MSG(ethernet_config) m;
        m.use_dhcp = false;
        m.config = {0xC0A80514u, 0xFFFFFF00u, 0xC0A80501u, 0x08080808u, 0x08080404u};
        m.set_cfg(cfg, devengine::numbered("ethernet_config", 0));
    };
    const auto eth1_off = [](ZQConfig& cfg) {
        FAM_MSG(ethernet_vcom) m;
        m.port = vorn::PNX_N(port_t)::eth1;
        m.enabled = false;
        m.remote_ip_addr = 0x0A000001u;
        m.remote_port = 2000;
        m.local_port = 2001;
        m.set_cfg(cfg, devengine::numbered("ethernet_vcom", 0));
    };
    const auto com2_rs422 = [](ZQConfig& cfg) {
        FAM_MSG(serial_rs232_mode) m;
        m.port = vorn::PNX_N(port_t)::com2;
        m.rs232 = false;
        m.set_cfg(cfg, devengine::serial_port_prefixes[1]);
    };
    const link_setting_case_t cases[] = {
        {"ETH1", manual_ethernet, "[ETHCONFIG]MANUAL"},
        {"ETH8", manual_ethernet, "[ETHCONFIG]MANUAL"},
        {"ETH1", eth1_off, "[ETHVCOM]OFF"},
        {"2", com2_rs422, "[SERIALMODE]RS422,2"},
    };
    for (const auto& c : cases)
        expect_link_setting_kept_off_its_link<D>(c);
}

TEST(FamilyLinkReplay, AUsersOutputsDuringTheReplayTakeThePlaceOfThePortsStoredOnes)
{
    expect_user_outputs_take_the_place_of_the_stored_ones<D, FAM_MSG(output), FAM_MSG(output_off)>(vorn::PNX_N(port_t)::com1,
                                                                                                   vorn::PNX_N(port_t)::com2);
}

// The replies read by the family's own handlers (serial framing, line mode)
// and the datum: one that cannot be read is logged, and its row not asked
// for ever.
TEST(FamilyUnreadableReplies, AreLoggedAndTheirRowsBounded)
{
    const unreadable_reply_case_t cases[] = {
        {"DATUM", "USERDATUM", row_datum},  // a user datum without its ellipsoid
        {"PORT", "2,9600,9,1,EVEN", row_port_com2},
        {"PORT", "9,9600,8,1,EVEN", -1},
        {"SERIALMODE", "RS485,2", -1},  // no row asks for it
    };
    for (const auto& c : cases)
        expect_unreadable_reply_logged_and_bounded<D>(c);
}

TEST_F(fixture, ALoadWhileNotConnectedAppliesTheFirstAndTheFirstTickCancelsTheRest)
{
    store_t s;
    fill(s.cfg, {{"elev_mask", "12.5"}, {"pdop_limit", "4"}});
    EXPECT_TRUE(dev.settings_load(s.cfg, out));
    EXPECT_TRUE(has(commands(out), "[NAVELEVMASK]12.500000\r\n"));
    EXPECT_EQ(acc::settings_load_msgs(dev).size(), 1u);
    // a second load discards the first queue before it reads the store
    out.clear_and_delete();
    EXPECT_TRUE(dev.settings_load(s.cfg, out));
    EXPECT_EQ(acc::settings_load_msgs(dev).size(), 1u);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!acc::settings_load_msgs(dev).empty() && std::chrono::steady_clock::now() < deadline)
        g_main_context_iteration(nullptr, TRUE);
    EXPECT_TRUE(acc::settings_load_msgs(dev).empty());
    EXPECT_TRUE(ctl.sent.empty());
}

// ---- general settings ----
TEST_F(fixture, GeneralSettingsKeepTheMonitorRateUnderTheFamilysKeyAndOnlyAnAcceptedOne)
{
    const std::string key = std::string("dev") + family_texts.monitor_rate_key;
    // stored text (none: no key), the rate then held, whether it was found
    const std::tuple<const char*, unsigned, bool> cases[] = {
        {nullptr, 1, false}, {"5", 5, true}, {"7", 1, true}, {"0", 1, true}, {"100", 100, true}};
    for (const auto& [stored, rate, found] : cases) {
        store_t s;
        if (stored)
            s.cfg.setText(key, stored);
        D d(&ctl);
        acc::general_settings_dirty(d) = true;
        const bool loaded = d.settings_load_general(s.cfg, "dev");
        EXPECT_EQ(std::make_tuple(loaded, acc::monitor_rate(d), acc::general_settings_dirty(d)),
                  std::make_tuple(found, rate, !found))
            << (stored ? stored : "none");
    }
    store_t s;
    acc::monitor_rate(dev) = 20;
    acc::general_settings_dirty(dev) = true;
    EXPECT_TRUE(dev.settings_save_general(s.cfg, "dev"));
    EXPECT_FALSE(dev.require_save());
    ASSERT_TRUE(s.cfg.has(key));
    EXPECT_EQ(*s.cfg.findText(key), "20");
}

} // namespace
