// The configuration replies of the pannix device, and from the same source
// of the torvel device: each reply taken into its device message, cache and
// query row, or dropped with nothing changed; the settings kept per key
// (Ethernet, virtual ports, serial ports, correction sources); the
// self-survey and wrapped-correction reports.

#include "family_test.h"

#include "vorn/data_misc.h"
#include "vorn/data_type.h"

#include <map>
#include <random>
#include <string>

namespace {

using namespace family_test;

// Feeds receiver frames to the device and checks three places: the messages that come out, the
// stored values reached through acc, and the query rows still pending. A reply that is taken
// changes these together, and a dropped one must leave them alone. Settings with one value sit in
// the cache with a received bit; settings with several instances sit in maps whose port keys start
// at zero, although the receiver counts COM ports from one. Most tests connect first, because
// serial replies are ignored until the receiver has named the link's port. The message list grows
// from feed to feed, so tests clear it before they count.
constexpr unsigned type(T t) { return static_cast<unsigned>(t); }

// Finds the messages by the type number the message class carries, and gives null both when there
// is none and when there are several. A non-null result therefore also proves that the frame
// produced exactly one such message. The pointer refers to a message in the list, so don't use it
// after the list is cleared.
template <class M>
const M* sent(const vorn::msg_list_t& l)
{
    auto v = of<M>(l, vorn::msg_t::CATEGORY_DEVICE, static_cast<unsigned>(M::id));
    return v.size() == 1 ? v[0] : nullptr;
}

// Counts by category and not by type, so a dropped reply that came out as a message of some
// unexpected type would still be noticed.
unsigned device_msgs(const vorn::msg_list_t& l)
{
    unsigned n = 0;
    // The comparison adds 1 for a device message and 0 for one of another category.
    for (auto* m : l)
        n += m->category() == vorn::msg_t::CATEGORY_DEVICE;
    return n;
}

// The mode word, then address, netmask, gateway and two DNS servers, in the same order as the
// ETHCONFIG command. The cut-off variants in the tables below are dropped because these fields are
// missing.
const char* const eth_auto = "AUTO,192.168.1.20,255.255.255.0,192.168.1.1,8.8.8.8,8.8.4.4";

// ---- accepted, or dropped with the row left pending ----
TEST_F(fixture, ConfigurationRepliesTakenOrDropped)
{
    connect();
    // Columns: frame name, body, message type, query row, and whether the reply is taken. A
    // dropped case names the row that must stay pending; for ETH9, which has no row, that is the
    // last one, ETH8. The NTRIP_PPP protocol counts only when the mode is ON, so "OFF,FTP" is
    // taken and "ON,FTP" is not. Port 70000 does not fit 16 bits. PORT carries number, baud, data
    // bits, stop bits and parity, and 7 data bits, 3 stop bits or MARK are each enough to drop the
    // reply.
    const reply_case_t cases[] = {
        {"DATUM", "GDA94", type(T::datum), row_datum, true},
        {"DATUM", "USERDATUM,6378137.0,298,257.22", type(T::datum), row_datum, true},
        {"DATUM", "USERDATUM", type(T::datum), row_datum, false},  // a user datum needs its ellipsoid
        {"DATUM", "NAD27", type(T::datum), row_datum, false},
        {"DATUM", "wgs84", type(T::datum), row_datum, false},  // words are compared exactly
        {"GEOIDALMODEL", "EGM84", type(T::geoidal_model), row_geoidal_model, true},
        {"GEOIDALMODEL", "GGM02", type(T::geoidal_model), row_geoidal_model, false},
        {"GGAMODE", "LP", type(T::gga_mode), row_gga_mode, true},
        {"GGAMODE", "HP,FIX,SCALE", type(T::gga_mode), row_gga_mode, true},
        {"GGAMODE", "MP,RTK", type(T::gga_mode), row_gga_mode, false},
        {"NTRIP_PPP", "OFF,FTP", type(T::ntrip_ppp), row_ntrip_ppp, true},
        {"NTRIP_PPP", "ON,FTP", type(T::ntrip_ppp), row_ntrip_ppp, false},
        {"NTRIP_PPP", "ON", type(T::ntrip_ppp), row_ntrip_ppp, false},
        {"NTRIP_PPP", "ON,HTTPS", type(T::ntrip_ppp), row_ntrip_ppp, true},
        {"ETHCONFIG", eth_auto, type(T::ethernet_config), row_ethconfig_cable, true},
        {"ETHCONFIG", "MANUAL,192.168.1.20", type(T::ethernet_config), row_ethconfig_cable, false},
        {"ETHCONFIG", "STATIC,1.2.3.4,255.0.0.0,1.2.3.1,0.0.0.0,0.0.0.0", type(T::ethernet_config),
         row_ethconfig_cable, false},
        {"ETHVCOM", "ON,10.0.0.7,5000,TCP1,6000,ETH3", type(T::ethernet_vcom), row_ethvcom_eth3, true},
        {"ETHVCOM", "ON,10.0.0.7,5000,UDP1,6000,ETH4", type(T::ethernet_vcom), row_ethvcom_eth4, false},
        {"ETHVCOM", "ON,10.0.0.7,70000,UDP2,6000,ETH5", type(T::ethernet_vcom), row_ethvcom_eth5, false},
        {"ETHVCOM", "ON,10.0.0.7,5000,UDP2,6000,ETH9", type(T::ethernet_vcom), row_ethvcom_eth8, false},
        {"PORT", "2,38400,8,2,EVEN", type(T::serial_port_config), row_port_com2, true},
        {"PORT", "3,38400,7,1,NONE", type(T::serial_port_config), row_port_com3, false},
        {"PORT", "3,38400,8,1,MARK", type(T::serial_port_config), row_port_com3, false},
        {"PORT", "4,38400,8,3,NONE", type(T::serial_port_config), row_port_com4, false},
        {"PORT", "1,38400", type(T::serial_port_config), row_port_com1, false},
        {"PRDGPSMODE", "WAASEGNOS,ON", type(T::correction_enable), row_pr_dgps_mode_waas_egnos, true},
        {"PRDGPSMODE", "SF,OFF", type(T::correction_enable), row_pr_dgps_mode_sf, true},
        {"PRDGPSMODE", "RTCM1", type(T::correction_enable), row_pr_dgps_mode_rtcm1, false},
        {"PRDGPSMODE", "GPS,ON", type(T::correction_enable), row_pr_dgps_mode_rtcm1, false},
        {"PRDGPSTIMEOUT", "SF,60", type(T::correction_max_age), row_pr_dgps_timeout_sf, true},
        {"PRDGPSTIMEOUT", "RTCM1", type(T::correction_max_age), row_pr_dgps_timeout_rtcm1, false},
        // the one rover mode of the family reads no correction type
        {"RTKMODE", "ROVER", type(T::diff_mode), row_rtk_mode, true},
        {"RTKMODE", "", type(T::diff_mode), row_rtk_mode, false},
    };
    check_replies(cases);
}

// The identity replies (the engine's PRODUCTINFO and VERSION handling):
// taken into the identity and their message, or dropped with the row left
// pending.
TEST_F(fixture, IdentityRepliesTakenOrDropped)
{
    connect();
    // The order matters for the checks after the loop. The last PRODUCTINFO taken has an empty
    // model and SN8, and the two after it lack a serial number, so they must leave SN8 in place.
    // An empty model is accepted; a missing serial field is not.
    const reply_case_t cases[] = {
        {"PRODUCTINFO", "M1,SN7", type(T::product_info), row_product_info, true},
        {"PRODUCTINFO", ",SN8", type(T::product_info), row_product_info, true},
        {"PRODUCTINFO", "M1", type(T::product_info), row_product_info, false},
        {"PRODUCTINFO", "", type(T::product_info), row_product_info, false},
        {"VERSION", "NAV,3.2", type(T::firmware_version), row_version, true},
        {"VERSION", "BOOT,1.1", type(T::firmware_version), row_version, true},
        {"VERSION", "NAV", type(T::firmware_version), row_version, false},
    };
    check_replies(cases);
    std::string serial;
    EXPECT_TRUE(dev.get_serial_number(serial));
    EXPECT_EQ(serial, "SN8");
    // The empty model of the second reply replaced "M1": a field sent empty is stored as empty,
    // not filled in from the earlier reply.
    EXPECT_EQ(acc::cache(dev).template get<FAM_MSG(product_info)>().model, "");
    EXPECT_TRUE(dev.cache_valid(T::product_info));
    // Versions are collected per component, so BOOT does not displace NAV, and the bare "NAV" that
    // came last did not erase 3.2.
    const std::map<std::string, std::string> versions{{"BOOT", "1.1"}, {"NAV", "3.2"}};
    EXPECT_EQ(acc::version_components(dev), versions);
}

// ---- what a reply carries into its message and cache ----
TEST_F(fixture, ReplyFieldsOfTheTableSettings)
{
    connect();
    // a user datum: the ellipsoid and each complete group; a cut group
    // keeps its defaults
    feed(ascii_frame("DATUM", "USERDATUM,6378137.0,298,257.22,1.5,-2.5,3.25,0.1,0.2"));
    // Also proves that the one frame gave exactly one datum message.
    const auto* datum = sent<FAM_MSG(datum)>(out);
    ASSERT_NE(datum, nullptr);
    EXPECT_TRUE(datum->user_defined);
    EXPECT_EQ(datum->output_datum, FAM_MSG(datum)::user);
    EXPECT_DOUBLE_EQ(datum->ellipsoid_1, 6378137.0);
    EXPECT_EQ(datum->ellipsoid_2, 298);
    // The three values after the ellipsoid, 1.5, -2.5 and 3.25, form the complete translation
    // group, and the second of them is y.
    EXPECT_DOUBLE_EQ(datum->translation_y, -2.5);
    // The frame sent 0.1 for this, but only two of the three rotation values arrived, so the whole
    // group is left at zero instead of being half filled.
    EXPECT_DOUBLE_EQ(datum->rotation_x, 0.0);
    EXPECT_TRUE(dev.received_valid(T::datum));

    // the corrections-age scaling: "SUPERSCALE" 2, anything else none
    struct gga_case_t {
        // The text after the frame name: mode, quality and scaling, separated by commas.
        const char* body;
        // The expected enumerators as plain numbers, which keeps the table short and the failure
        // output readable.
        unsigned mode, quality, scaling;
    };
    // LP is 1 and HP is 0; RTK is 2, SF is 1 and an empty quality is 0. An unknown scaling such as
    // HUGE does not drop the reply, unlike an unknown mode. The bare "HP" comes last on purpose of
    // order: after "LP,RTK,HUGE" its missing quality must read 0, which shows that left-out fields
    // are reset and not carried over from the reply before.
    const gga_case_t ggas[] = {
        {"LP,RTK,SUPERSCALE", 1, 2, 2}, {"HP,SF,SCALE", 0, 1, 1}, {"HP,,NOSCALE", 0, 0, 0}, {"LP,RTK,HUGE", 1, 2, 0}, {"HP", 0, 0, 0}};
    for (const auto& c : ggas) {
        out.clear_and_delete();
        feed(ascii_frame("GGAMODE", c.body));
        const auto& g = acc::cache(dev).template get<FAM_MSG(gga_mode)>();
        EXPECT_EQ(static_cast<unsigned>(g.mode), c.mode) << c.body;
        EXPECT_EQ(static_cast<unsigned>(g.quality), c.quality) << c.body;
        EXPECT_EQ(static_cast<unsigned>(g.scaling), c.scaling) << c.body;
    }

    out.clear_and_delete();
    feed(ascii_frame("NTRIP_PPP", "ON,HTTPS"));
    feed(ascii_frame("NTRIP_PPP", "OFF"));
    // The second reply has no protocol field and is still taken, since OFF needs none. The cache
    // holds the later reply, while both replies stay in the message list.
    const auto& ppp = acc::cache(dev).template get<FAM_MSG(ntrip_ppp)>();
    EXPECT_EQ(ppp.mode, FAM_MSG(ntrip_ppp)::off);
    EXPECT_EQ(of<FAM_MSG(ntrip_ppp)>(out, vorn::msg_t::CATEGORY_DEVICE, type(T::ntrip_ppp)).size(), 2u);

    feed(ascii_frame("GEOIDALMODEL", "DEFAULT"));
    // Model 2 is the value that goes out as the word DEFAULT when it is requested, so reading and
    // setting agree.
    EXPECT_EQ(static_cast<unsigned>(acc::cache(dev).template get<FAM_MSG(geoidal_model)>().model), 2u);
}

// The settings the table takes are set by the same entries: the command,
// its row asked again; a value without a word sends nothing.
TEST_F(fixture, TableRepliesSetTheirSettingsToo)
{
    connect();
    FAM_MSG(gga_mode) gga;
    gga.mode = FAM_MSG(gga_mode)::low;
    gga.quality = FAM_MSG(gga_mode)::rtk;
    gga.scaling = FAM_MSG(gga_mode)::super_scaled;
    FAM_MSG(gga_mode) gga_plain;
    // Mode and scaling stay at their defaults, which go out as HP and NOSCALE. The unknown quality
    // becomes an empty field with its comma kept, so the scaling remains the third field.
    gga_plain.quality = FAM_MSG(gga_mode)::unknown;
    FAM_MSG(ntrip_ppp) ppp_on;
    ppp_on.mode = FAM_MSG(ntrip_ppp)::on;
    ppp_on.protocol = FAM_MSG(ntrip_ppp)::https;
    // Left untouched: the default mode is off, and the protocol is then not sent.
    FAM_MSG(ntrip_ppp) ppp_off;
    FAM_MSG(geoidal_model) egm84;
    egm84.model = FAM_MSG(family)::egm84;
    FAM_MSG(geoidal_model) geoid_bad;
    // One past the last model that has a receiver word, so there is nothing to send.
    geoid_bad.model = static_cast<FAM_MSG(geoidal_model)::model_t>(3);
    FAM_MSG(datum) gda94;
    gda94.output_datum = FAM_MSG(datum)::gda94;
    FAM_MSG(datum) user;
    user.output_datum = FAM_MSG(datum)::user;
    user.user_defined = true;
    user.ellipsoid_1 = 6378137.0;
    user.ellipsoid_2 = 298;
    user.ellipsoid_3 = 257.5;
    // This and the next value are the first and the last field after the ellipsoid. With zeros
    // between them, a field that is missing or out of order would shift one of them and break the
    // exact match below.
    user.translation_x = 1.5;
    user.rotation_rate_scale = 2.0;
    // a user datum as the store keeps it: the word without its parameters
    FAM_MSG(datum) user_word;
    user_word.output_datum = FAM_MSG(datum)::user;
    struct case_t {
        // Points at one of the messages above, which outlive the loop; the case does not own it.
        const vorn::msg_t* msg;
        // The row that must be pending after a command, and must not be when nothing was sent.
        unsigned row;
        const char* command;  // null: nothing sent
    };
    const case_t cases[] = {
        {&gga, row_gga_mode, "[GGAMODE]LP,RTK,SUPERSCALE\r\n"}, {&gga_plain, row_gga_mode, "[GGAMODE]HP,,NOSCALE\r\n"},
        {&ppp_on, row_ntrip_ppp, "[NTRIP_PPP]ON,HTTPS\r\n"},    {&ppp_off, row_ntrip_ppp, "[NTRIP_PPP]OFF\r\n"},
        {&egm84, row_geoidal_model, "[GEOIDALMODEL]EGM84\r\n"}, {&geoid_bad, row_geoidal_model, nullptr},
        {&gda94, row_datum, "[DATUM]GDA94\r\n"},
        {&user, row_datum,
         "[DATUM]USERDATUM,6378137.000000,298,257.500000,1.500000,0.000000,0.000000,0.000000,0.000000,0.000000,"
         "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,2.000000\r\n"},
        {&user_word, row_datum, nullptr},
    };
    for (const auto& c : cases) {
        // Takes the row out first, so that a pending row afterwards can only come from this
        // request.
        acc::queries(dev).remove(c.row);
        const auto cmds = request_commands(dev, *c.msg);
        if (!c.command) {
            EXPECT_TRUE(cmds.empty()) << c.msg->type();
            EXPECT_FALSE(acc::queries(dev).pending(c.row));
            continue;
        }
        // Compares the whole list, so a second, unexpected command fails the case as well as a
        // wrong one.
        EXPECT_EQ(cmds, std::vector<std::string>{c.command});
        EXPECT_TRUE(acc::queries(dev).pending(c.row)) << c.command;
    }
}

// A dropped reply leaves the cached value and its received bit as they were.
TEST_F(fixture, DroppedRepliesChangeNothing)
{
    connect();
    // Each body breaks one rule: an unknown word, a missing field, or text where a number belongs.
    // SERIALMODE fails once for the word RS485 and once for port 1, since the mode is kept for
    // ports 2 and 4. The self-survey report stops before its two time counters and must be dropped
    // as a whole, although position, height and sample count are complete.
    const char* const bad[][2] = {{"DATUM", "NAD27"}, {"GEOIDALMODEL", "GGM02"}, {"GGAMODE", "MP"},
                                  {"NTRIP_PPP", "ON,FTP"}, {"ETHCONFIG", "AUTO,1.2.3"},
                                  {"ETHVCOM", "ON,10.0.0.7,5000,TCP2,6000,ETH1"}, {"PORT", "1,fast,8,1,ODD"},
                                  {"PORT", "2,9600,8,1,SPACE"}, {"SERIALMODE", "RS485,2"}, {"SERIALMODE", "RS232,1"},
                                  {"PRDGPSMODE", "SBAS,ON"}, {"PRDGPSTIMEOUT", "WAASEGNOS,soon"},
                                  {"SELFSURVEYSTATUS1A", "100.0,45,30,0.0,-75,15,0.0,80.5,12"}};
    for (const auto& b : bad) {
        out.clear_and_delete();
        feed(ascii_frame(b[0], b[1]));
        EXPECT_EQ(device_msgs(out), 0u) << b[0] << " " << b[1];
    }
    // These four settings have a single value and a received bit. The settings kept per key have
    // no such bit, so their maps are checked for being empty instead.
    for (T t : {T::datum, T::geoidal_model, T::gga_mode, T::ntrip_ppp})
        EXPECT_FALSE(dev.received_valid(t)) << type(t);
    EXPECT_TRUE(acc::ethernet_configs(dev).empty());
    EXPECT_TRUE(acc::ethernet_vcoms(dev).empty());
    EXPECT_TRUE(acc::serial_rs232_modes(dev).empty());
    EXPECT_TRUE(acc::correction_enables(dev).empty());
    EXPECT_TRUE(acc::correction_max_ages(dev).empty());

    // a good reply, then a bad one: the good value stays
    feed(ascii_frame("GGAMODE", "LP,RTK,SCALE"));
    // The unknown mode XP drops the whole reply. NOSCALE is a valid word, but it must not reach
    // the cache by itself, so the scaling stays 1 from SCALE.
    feed(ascii_frame("GGAMODE", "XP,SF,NOSCALE"));
    EXPECT_EQ(static_cast<unsigned>(acc::cache(dev).template get<FAM_MSG(gga_mode)>().scaling), 1u);
    feed(ascii_frame("PORT", "3,57600,8,1,ODD"));
    feed(ascii_frame("PORT", "3,9600,8,1,SPACE"));
    // The receiver's port 3 is kept under key 2. This has to stop the test on failure, because the
    // lookup on the next line needs the entry to exist.
    ASSERT_EQ(acc::serial_port_configs(dev).count(2), 1u);
    EXPECT_EQ(acc::serial_port_configs(dev).at(2).baud, 57600u);
}

// ---- settings kept per key ----
TEST_F(fixture, KeyedRepliesAreKeptUnderTheirKey)
{
    connect();
    feed(ascii_frame("ETHCONFIG", "MANUAL,10.1.2.3,255.255.0.0,10.1.0.1,10.1.0.2,0.0.0.0"));
    // The wired connection is kept under key 0, the number of its source.
    ASSERT_EQ(acc::ethernet_configs(dev).count(0), 1u);
    const auto& eth = acc::ethernet_configs(dev).at(0);
    EXPECT_FALSE(eth.use_dhcp);
    EXPECT_EQ(eth.source, FAM_MSG(ethernet_config)::ethernet);
    EXPECT_EQ(eth.config.address, (10u << 24) | (1u << 16) | (2u << 8) | 3u);
    EXPECT_FALSE(dev.received_valid(T::ethernet_config));  // kept per key, no received bit

    feed(ascii_frame("ETHVCOM", "ON,10.0.0.7,5000,UDP2,6000,ETH8"));
    // A port that is switched off, with a zero address and a zero remote port, is still a complete
    // reply and gets its own entry.
    feed(ascii_frame("ETHVCOM", "OFF,0.0.0.0,0,TCP1,7000,ETH1"));
    ASSERT_EQ(acc::ethernet_vcoms(dev).size(), 2u);
    // ETH ports follow the COM and USB ports in the numbering: ETH1 is 6, so ETH8 is 13.
    const auto& eth8 = acc::ethernet_vcoms(dev).at(13);
    EXPECT_TRUE(eth8.enabled);
    EXPECT_EQ(static_cast<unsigned>(eth8.mode), 0u);  // UDP2
    EXPECT_EQ(eth8.remote_port, 5000u);
    EXPECT_EQ(eth8.local_port, 6000u);
    EXPECT_EQ(static_cast<unsigned>(acc::ethernet_vcoms(dev).at(6).mode), 1u);  // TCP1
    // a virtual port beyond ETH8 has no row: USB2 is a port of its own
    dev.add_query(row_ethvcom_eth1);
    feed(ascii_frame("ETHVCOM", "ON,10.0.0.7,5000,UDP2,6000,USB2"));
    // USB2 has key 5, directly below ETH1 at 6. The reply is stored under its own key, and the
    // ETH1 row armed above must stay pending, which would catch a mapping that is off by one.
    EXPECT_EQ(acc::ethernet_vcoms(dev).count(5), 1u);
    EXPECT_TRUE(acc::queries(dev).pending(row_ethvcom_eth1));

    feed(ascii_frame("PORT", "4,19200,8,2,EVEN"));
    // The receiver's port 4 is key 3. The reply gives stop bits before parity.
    const auto& com4 = acc::serial_port_configs(dev).at(3);
    EXPECT_EQ(com4.baud, 19200u);
    EXPECT_EQ(com4.char_size, vorn::CHAR_SIZE_8);
    EXPECT_EQ(com4.parity, vorn::PARITY_EVEN);
    EXPECT_EQ(com4.stop_bits, vorn::STOP_BITS_2);

    out.clear_and_delete();
    feed(ascii_frame("SERIALMODE", "RS422,4"));
    const auto* mode = sent<FAM_MSG(serial_rs232_mode)>(out);
    ASSERT_NE(mode, nullptr);
    // SERIALMODE names its port last, again counted from one, so 4 becomes 3.
    EXPECT_EQ(static_cast<unsigned>(mode->port), 3u);
    EXPECT_FALSE(acc::serial_rs232_modes(dev).at(3).rs232);

    feed(ascii_frame("PRDGPSMODE", "RTCM1,ON"));
    feed(ascii_frame("PRDGPSMODE", "RTCM1,OFF"));
    feed(ascii_frame("PRDGPSTIMEOUT", "WAASEGNOS,45"));
    // Both replies name RTCM1, so the second overwrites the first in one entry, and the value left
    // is OFF.
    EXPECT_EQ(acc::correction_enables(dev).size(), 1u);
    EXPECT_FALSE(acc::correction_enables(dev).at(famv::corr_t::rtcm).enabled);
    EXPECT_EQ(acc::correction_max_ages(dev).at(famv::corr_t::sbas).max_age, 45u);
}

// The serial ports' replies wait until the receiver named the link's port.
TEST_F(fixture, SerialPortRepliesBeforeThePingAreIgnored)
{
    dev.init(out);
    out.clear_and_delete();
    // Armed by hand, so that the early reply has a row it could wrongly answer.
    dev.add_query(row_port_com2);
    feed(ascii_frame("PORT", "2,38400,8,1,NONE"));
    feed(ascii_frame("SERIALMODE", "RS232,2"));
    EXPECT_EQ(device_msgs(out), 0u);
    EXPECT_TRUE(acc::queries(dev).pending(row_port_com2));
    EXPECT_TRUE(acc::serial_port_configs(dev).empty());
    // Names USB1 as the link's port. The same two frames are then repeated and taken, which shows
    // that only the missing port name held them back.
    feed(ascii_frame("PING", "USB1"));
    feed(ascii_frame("PORT", "2,38400,8,1,NONE"));
    feed(ascii_frame("SERIALMODE", "RS232,2"));
    EXPECT_EQ(acc::serial_port_configs(dev).count(1), 1u);
    EXPECT_EQ(acc::serial_rs232_modes(dev).count(1), 1u);
}

// The rows of the settings kept per key ask for their key.
TEST_F(fixture, KeyedRowsAskForTheirKey)
{
    connect();
    // The query keeps the field positions of the full reply: the ETH name is the sixth field,
    // hence five commas before it, while the COM number is the first and the empty fields follow
    // it. The cable row has no key to send.
    const std::pair<unsigned, const char*> cases[] = {
        {row_ethvcom_eth1, "[ETHVCOM],,,,,ETH1\r\n"},       {row_ethvcom_eth8, "[ETHVCOM],,,,,ETH8\r\n"},
        {row_port_com2, "[PORT]2,,,,\r\n"},                  {row_pr_dgps_mode_sf, "[PRDGPSMODE]SF\r\n"},
        {row_pr_dgps_timeout_rtcm1, "[PRDGPSTIMEOUT]RTCM1\r\n"}, {row_ethconfig_cable, "[ETHCONFIG]\r\n"},
    };
    auto& q = acc::queries(dev);
    double t = 5000.0;
    for (const auto& c : cases) {
        // Removes the rows left over from connecting and from the previous case, so the step has
        // just one row to ask and the exact comparison holds.
        for (unsigned r = 0; r < D::query_rows; ++r)
            q.remove(r);
        dev.add_query(c.first);
        vorn::msg_list_t l;
        q.step(dev, l, t += 10.0, 1.0);
        EXPECT_EQ(commands(l), std::vector<std::string>{c.second});
        l.clear_and_delete();
    }
}

// ---- reports ----
TEST_F(fixture, SelfSurveyAndWrappedCorrectionReports)
{
    connect();
    out.clear_and_delete();
    // week seconds, latitude and longitude in degrees, minutes, seconds,
    // height, samples, then the two time counters
    feed(ascii_frame("SELFSURVEYSTATUS1A", "100.0,45,30,0.0,-75,15,0.0,80.5,12,600,150"));
    const auto* survey = sent<FAM_MSG(self_survey_status)>(out);
    ASSERT_NE(survey, nullptr);
    // 45 degrees and 30 minutes make 45.5 degrees, stored in radians.
    EXPECT_NEAR(survey->latitude, 45.5 * M_PI / 180, 1e-12);
    // The minutes take the sign of the degrees: -75 and 15 give -75.25, not -74.75.
    EXPECT_NEAR(survey->longitude, -75.25 * M_PI / 180, 1e-12);
    EXPECT_EQ(survey->num_samples, 12u);
    // The last counter subtracted from the one before it: 600 - 150 = 450.
    EXPECT_EQ(survey->duration, 450u);
    EXPECT_EQ(survey->elapsed, 600u);
    out.clear_and_delete();
    feed(ascii_frame("SELFSURVEYSTATUS1A", "100.0,45,30,0.0,-75,15,0.0,80.5,12,100,150"));
    ASSERT_NE(sent<FAM_MSG(self_survey_status)>(out), nullptr);
    // Here the subtraction would be 100 - 150. The field is unsigned, so without the stop at zero
    // it would wrap to a huge duration.
    EXPECT_EQ(sent<FAM_MSG(self_survey_status)>(out)->duration, 0u);  // past its duration

    struct packb_case_t {
        bytes payload;
        bool passed;
    };
    // The first two bytes are a header and the rest is the wrapped data. First bytes 2 and 3 pass
    // and 1 does not; a frame that holds just the header has nothing to pass on.
    const packb_case_t packs[] = {{{2, 1, 0xD3, 0x00}, true}, {{3, 4, 0x55}, true}, {{1, 1, 0xD3}, false}, {{2, 1}, false}};
    for (const auto& p : packs) {
        out.clear_and_delete();
        feed(fixtures::bin_frame("PACKB", p.payload));
        auto raws = of<vorn::data_device_raw_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_DEVICE_RAW);
        ASSERT_EQ(raws.size(), p.passed ? 1u : 0u);
        if (p.passed) {
            EXPECT_EQ(raws[0]->raw_type, 36u);
            // The header is stripped: the four-byte payload leaves two bytes, and the three-byte
            // one leaves one.
            EXPECT_EQ(raws[0]->bytes.size(), p.payload.size() - 2);
        }
    }
    // frames with nothing to take
    out.clear_and_delete();
    feed(ascii_frame("OK", "DATUM"));
    feed(fixtures::bin_frame("EPHEM1B", bytes(40, 0)));
    // Checks the whole list, so a message of another category would fail here too, which
    // device_msgs would miss.
    EXPECT_TRUE(out.empty());
}

// Random replies of every configuration frame: fields drawn from the
// frames' own words, numbers, addresses, empty fields and stray bytes. The
// device takes or drops each (run under the sanitizers), and whatever it
// takes is a message of the frame's own type.
TEST_F(fixture, RandomConfigurationRepliesAreTakenOrDropped)
{
    connect();
    const std::pair<const char*, T> frames[] = {
        {"DATUM", T::datum},           {"GEOIDALMODEL", T::geoidal_model},   {"GGAMODE", T::gga_mode},
        {"NTRIP_PPP", T::ntrip_ppp},   {"ETHCONFIG", T::ethernet_config},     {"ETHVCOM", T::ethernet_vcom},
        {"PORT", T::serial_port_config}, {"SERIALMODE", T::serial_rs232_mode}, {"PRDGPSMODE", T::correction_enable},
        {"PRDGPSTIMEOUT", T::correction_max_age}, {"SELFSURVEYSTATUS1A", T::self_survey_status},
        {"RTKMODE", T::diff_mode}};
    const char* const words[] = {"",      "0",       "1",         "2",    "4",     "8",       "65536",    "-1",
                                 "1e308", "nan",     "3.5",       "ON",   "OFF",   "AUTO",    "MANUAL",   "USERDATUM",
                                 "WGS84", "EGM84",   "SUPERSCALE", "HP",  "LP",    "RTK",     "HTTPS",    "TCP1",
                                 "UDP2",  "ETH3",    "USB2",      "RS232", "EVEN", "SF",      "WAASEGNOS", "ROVER",
                                 "BASEMSM4", "10.0.0.1", "256.1.1.1", "\x01\x7f", "DYNAMIC"};
    // A fixed seed gives the same sequence in each run, so a failing body can be reproduced.
    std::mt19937 rng(20261214);
    for (int round = 0; round < 400; ++round)
        for (const auto& f : frames) {
            std::string body;
            // Gives 0 to 19 fields: an empty body, cut replies, and replies longer than some of
            // these frames need.
            const unsigned n = rng() % 20;
            for (unsigned i = 0; i < n; ++i)
                body += (i ? "," : "") + std::string(words[rng() % std::size(words)]);
            out.clear_and_delete();
            feed(ascii_frame(f.first, body));
            for (auto* m : out) {
                // Messages of other categories are passed over; the check concerns the type of the
                // device messages.
                if (m->category() == vorn::msg_t::CATEGORY_DEVICE) {
                    EXPECT_EQ(m->type(), type(f.second)) << f.first << " " << body;
                }
            }
        }
    for (int round = 0; round < 200; ++round) {
        // Gives 0 to 11 bytes, so some payloads are shorter than the two-byte header.
        bytes payload(rng() % 12);
        for (auto& b : payload)
            b = static_cast<unsigned char>(rng());
        feed(fixtures::bin_frame("PACKB", payload));
    }
}

} // namespace
