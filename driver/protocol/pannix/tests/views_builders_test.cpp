// The family's own and changed views and builders, from the receiver's
// worked examples: field-count rules of the modem, leap-second and NTRIP PPP
// replies, the GGA scaling, the position flags, the constellation list, and
// the frames the builders write, including texts refused because they would
// change the command.

#include <gtest/gtest.h>

#include <functional>

#include "pannix/builders.h"
#include "pannix/secrets.h"
#include "builder_text.h"
#include "credential_frames.h"
#include "text_refusal.h"
#include "fixtures.h"

using namespace pnx;
using fixtures::bytes;

namespace {

// The frame of name and body, decoded; the message points into the bytes
// held here.
struct frame {
    frame(const std::string& name, const std::string& body) : data(fixtures::ascii_frame(name, body))
    {
        EXPECT_EQ(m.decode(data.data(), static_cast<unsigned>(data.size()), 0, nullptr), data.size()) << name;
    }
    frame(const frame&) = delete;
    operator const msg_t&() const { return m; }
    const bytes data;
    msg_t m;
};

TEST(PannixViews, IridiumStatusByFieldCount)
{
    struct case_t {
        const char* body;
        bool status_ok;
        std::string status;
        bool long_ok;
        std::string imei, provisioning;
    };
    const case_t cases[] = {
        {"Modem not responding", true, "Modem not responding", false, "--", "--"},
        {"300234010753370,ACTIVE", true, "Modem on and reponding", true, "300234010753370", "ACTIVE"},
        {"300234010753370,ACTIVE,extra", true, "Modem on and reponding", true, "300234010753370", "ACTIVE"},
    };
    for (const auto& c : cases) {
        const frame f("IRDMSTAT", c.body);
        const msg_irdmstat_t v(f);
        std::string status = "untouched", imei, provisioning;
        EXPECT_EQ(v.get_modem_status(status), c.status_ok) << c.body;
        EXPECT_EQ(status, c.status) << c.body;
        EXPECT_EQ(v.get_imei(imei), c.long_ok) << c.body;
        EXPECT_EQ(imei, c.imei) << c.body;
        EXPECT_EQ(v.get_provisioning_status(provisioning), c.long_ok) << c.body;
        EXPECT_EQ(provisioning, c.provisioning) << c.body;
    }
    const frame none_frame("IRDMSTAT", "");
    const msg_irdmstat_t none(none_frame);
    std::string s;
    EXPECT_FALSE(none.get_imei(s));
    EXPECT_FALSE(none.get_provisioning_status(s));
}

TEST(PannixViews, LteModemNeedsExactlyThreeFieldsForNetworkAndRssi)
{
    struct case_t {
        const char* body;
        std::string status, network, rssi;
        bool full;
    };
    const case_t cases[] = {
        {"OFF", "OFF", "--", "--", false},
        {"ON,REGISTERED,-71", "ON", "REGISTERED", "-71", true},
        {"ON,REGISTERED,-71,x", "ON", "--", "--", false},
    };
    for (const auto& c : cases) {
        const frame v_frame("LTEMODEM", c.body);
    const msg_lte_modem_t v(v_frame);
        std::string status, network, rssi;
        EXPECT_TRUE(v.get_modem_status(status)) << c.body;
        EXPECT_EQ(status, c.status) << c.body;
        EXPECT_EQ(v.get_network_status(network), c.full) << c.body;
        EXPECT_EQ(network, c.network) << c.body;
        EXPECT_EQ(v.get_rssi(rssi), c.full) << c.body;
        EXPECT_EQ(rssi, c.rssi) << c.body;
    }
}

TEST(PannixViews, LeapSecondsOnlyWithFourFields)
{
    const frame full_frame("LEAPSECONDS", "18,19,2300,4");
    const msg_leap_second_t full(full_frame);
    unsigned cur = 0, fut = 0, week = 0, day = 0;
    EXPECT_TRUE(full.get_current_leapseconds(cur));
    EXPECT_TRUE(full.get_future_leapseconds(fut));
    EXPECT_TRUE(full.get_gps_week(week));
    EXPECT_TRUE(full.get_gps_day_of_week(day));
    EXPECT_EQ((std::vector<unsigned>{cur, fut, week, day}), (std::vector<unsigned>{18, 19, 2300, 4}));
    for (const char* body : {"18,19,2300", "18,19,2300,4,5"}) {
        const frame v_frame("LEAPSECONDS", body);
    const msg_leap_second_t v(v_frame);
        unsigned out[4] = {7, 7, 7, 7};
        EXPECT_FALSE(v.get_current_leapseconds(out[0])) << body;
        EXPECT_FALSE(v.get_future_leapseconds(out[1])) << body;
        EXPECT_FALSE(v.get_gps_week(out[2])) << body;
        EXPECT_FALSE(v.get_gps_day_of_week(out[3])) << body;
        for (unsigned o : out)
            EXPECT_EQ(o, 7u) << body;
    }
}

TEST(PannixViews, NtripPppGgaScalingAndConstellations)
{
    std::string mode, protocol, scaling, quality;
    const frame ppp_frame("NTRIP_PPP", "ON,HTTPS");
    const msg_ntrip_ppp_t ppp(ppp_frame);
    EXPECT_TRUE(ppp.get_mode(mode));
    EXPECT_TRUE(ppp.get_protocol(protocol));
    EXPECT_EQ(mode + "/" + protocol, "ON/HTTPS");
    EXPECT_EQ(msg_ntrip_ppp_t::mode_https, "HTTPS");

    const frame gga_frame("GGAMODE", "HP,RTK,SUPERSCALE");
    const msg_gga_mode_t gga(gga_frame);
    EXPECT_TRUE(gga.get_quality(quality));
    EXPECT_TRUE(gga.get_scaling(scaling));
    EXPECT_EQ(quality + "/" + scaling, "RTK/SUPERSCALE");
    EXPECT_FALSE(msg_gga_mode_t(frame("GGAMODE", "HP,RTK")).get_scaling(scaling));

    const frame meas_frame("CONSTCTL", "GPS,ON,GLO,OFF");
    const msg_nav_meas_use_t meas(meas_frame);
    std::string name;
    bool on = false;
    ASSERT_TRUE(meas.get_meas(1, name, on));
    EXPECT_EQ(name, msg_nav_meas_use_t::meas_glonass);
    EXPECT_FALSE(on);
    EXPECT_FALSE(meas.get_meas(2, name, on));

    EXPECT_EQ(msg_geoidal_model_t::model_egm84, "EGM84");
    EXPECT_EQ(msg_rtk_mode_t::mode_base_msm4, "BASEMSM4");
}

TEST(PannixViews, PositionReportsItrfAndEgm84FromBitSix)
{
    for (unsigned status : {0x00u, 0x20u, 0x40u, 0xFFu}) {
        bytes payload(60, 0);
        payload[0] = static_cast<unsigned char>(status);   // the navigation status leads the payload
        const bytes b = fixtures::bin_frame("PVT1B", payload);
        msg_t m;
        ASSERT_EQ(m.decode(b.data(), static_cast<unsigned>(b.size()), 0, nullptr), b.size());
        const msg_pvt1b_t v(m);
        EXPECT_TRUE(v.is_datum_itrf()) << status;
        EXPECT_EQ(v.is_geoid_egm84(), (v.nav_status() & 0x40) != 0) << status;
    }
}

struct counting_client_t : msg_builder_client_t {
    unsigned bad_text = 0;
    void msg_builder_client_bad_text(unsigned, unsigned) override { ++bad_text; }
};

std::string built(msg_builder_t& b) { return rxp_tests::built_text(b); }
using rxp_tests::make_text;

TEST(PannixBuilders, WorkedExamples)
{
    struct case_t {
        const char* what;
        std::function<std::string()> make;
        std::string frame;
    };
    const case_t cases[] = {
        {"lte on", make_text<build_lte_modem_t>([](auto& b) { b.set_mode("ON"); }), "[LTEMODEM]ON\r\n"},
        {"lte one character asks", make_text<build_lte_modem_t>([](auto& b) { b.set_mode("O"); }), "[LTEMODEM]\r\n"},
        {"lte empty asks", make_text<build_lte_modem_t>([](auto& b) { b.set_mode(""); }), "[LTEMODEM]\r\n"},
        {"ppp on https", make_text<build_ntrip_ppp_t>([](auto& b) { b.set_mode("ON"), b.set_protocol("HTTPS"); }),
         "[NTRIP_PPP]ON,HTTPS\r\n"},
        {"ppp on without protocol", make_text<build_ntrip_ppp_t>([](auto& b) { b.set_mode("ON"); }), "[NTRIP_PPP]ON,\r\n"},
        {"ppp off drops the protocol", make_text<build_ntrip_ppp_t>([](auto& b) { b.set_mode("OFF"), b.set_protocol("HTTP"); }),
         "[NTRIP_PPP]OFF\r\n"},
        {"ppp fresh asks", make_text<build_ntrip_ppp_t>([](auto&) {}), "[NTRIP_PPP]\r\n"},
        {"gga all three", make_text<build_gga_mode_t>([](auto& b) { b.set_mode("HP"), b.set_quality("RTK"), b.set_scaling("SCALE"); }),
         "[GGAMODE]HP,RTK,SCALE\r\n"},
        {"gga without quality", make_text<build_gga_mode_t>([](auto& b) { b.set_mode("LP"), b.set_scaling("NOSCALE"); }),
         "[GGAMODE]LP,,NOSCALE\r\n"},
        {"gga scaling only", make_text<build_gga_mode_t>([](auto& b) { b.set_scaling("SUPERSCALE"); }),
         "[GGAMODE],,SUPERSCALE\r\n"},
        {"gga fresh asks", make_text<build_gga_mode_t>([](auto&) {}), "[GGAMODE]\r\n"},
        {"iridium", make_text<build_irdmstat_t>([](auto&) {}), "[IRDMSTAT]\r\n"},
        {"leap seconds", make_text<build_leap_second_t>([](auto&) {}), "[LEAPSECONDS]\r\n"},
        {"constellations", make_text<build_nav_meas_use_t>([](auto& b) { b.add_block("GPS", true), b.add_block("GLO", false); }),
         "[CONSTCTL]GPS,ON,GLO,OFF\r\n"},
        {"output on a family port", make_text<build_output_t>([](auto& b) {
             b.set_msg("NMEAGGA"), b.set_method("ONTIME"), b.set_interval(0.5), b.set_port("ETH8");
         }),
         "[OUTPUT]NMEAGGA,ONTIME,0.500000,ETH8\r\n"},
        {"rtk base msm4", make_text<build_rtk_mode_t>([](auto& b) {
             b.set_base("BASEMSM4"), b.set_id(17), b.set_port("2"), b.set_dynamic("STATIC"), b.set_auto_schedule("AUTO");
         }),
         "[RTKMODE]BASEMSM4,,17,2,STATIC,AUTO\r\n"},
        {"rtk rover of another family refused", make_text<build_rtk_mode_t>([](auto& b) { b.set_rover("CMR"); }), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.make(), c.frame) << c.what;
}

TEST(PannixBuilders, ChecksumFormAndIdentifiers)
{
    build_ntrip_ppp_t ppp(nullptr);
    ppp.set_mode("ON"), ppp.set_protocol("HTTPS");
    const std::string body = "ON,HTTPS";
    const std::string crc = fixtures::hex4(
        fixtures::crc_bitwise(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
    ppp.use_checksum(true);
    EXPECT_EQ(built(ppp), "[NTRIP_PPP]" + body + "*" + crc + "\r\n");
    EXPECT_EQ(build_nav_meas_use_t(nullptr).msg_id(), 52u);
    EXPECT_EQ(build_output_t(nullptr).msg_id(), 60u);
    EXPECT_EQ(build_pio_ping_t(nullptr).msg_id(), 66u);
}

// Every builder that takes outside text refuses what could start, split or
// end a command, quoted or not, and what is longer than its field (this
// family has no NTRIP client commands).
TEST(PannixBuilders, OutsideTextFollowsTheCommandTextRule)
{
    rxp_tests::expect_text_rule<family_t>({RXP_SHARED_TEXT_WRITERS(family_t), RXP_MISKET_LINE_TEXT_WRITERS(family_t)});
}

TEST(PannixBuilders, RefuseTextsThatWouldChangeTheCommand)
{
    const std::vector<std::function<void(counting_client_t&)>> refused = {
        [](auto& c) { build_lte_modem_t b(&c); b.set_mode("ON\r\n[SHUTDOWN]HALT"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_lte_modem_t b(&c); b.set_mode("ON,OFF"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_ntrip_ppp_t b(&c); b.set_mode("ON"), b.set_protocol("HTTPS*1234"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_ntrip_ppp_t b(&c); b.set_mode("ON[PING]"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_gga_mode_t b(&c); b.set_scaling("SCALE,HP"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_gga_mode_t b(&c); b.set_mode("XP"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_nav_meas_use_t b(&c); b.add_block("GPS,ON,GLO", true); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_output_t b(&c); b.set_msg("NMEAGGA"), b.set_port("BT"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_profile_t b(&c); b.set_save_as("x\"\r\n[SHUTDOWN]"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_wifi_passkey_t b(&c); b.set_type("WPA2"), b.set_passkey("a\"b"); EXPECT_EQ(built(b), ""); },
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        counting_client_t c;
        refused[i](c);
        EXPECT_EQ(c.bad_text, 1u) << "case " << i;
    }
}

// The raw log shows no credential: the family has no NTRIP client, yet an
// NTRIPCONFIG line that reaches its log (another receiver on the port) is
// masked as well.
TEST(PannixSecrets, ReportedCredentialsAreMasked)
{
    const std::pair<std::string, std::string> cases[] = {
        {"[WEBUSERS]admin,s3cret,ADMIN\r\n", "[WEBUSERS]admin,********,ADMIN\r\n"},
        {"[WIFIPASSKEY]WPA2,longpasskey*1A2B\r\n", "[WIFIPASSKEY]WPA2,*********1A2B\r\n"},
        {"[BTSET]BT AUTH # 1234\r\n[BTSET]No Pin\r\n", "[BTSET]BT AUTH # ********\r\n[BTSET]No Pin\r\n"},
        {"[NTRIPCONFIG]h,1,m,u,pw,ON\r\n", "[NTRIPCONFIG]h,1,m,u,********,ON\r\n"},
        // a frame that ends before its secret came: what it holds is masked
        {"[WEBUSERS]a,", "[WEBUSERS]********"},
    };
    for (const auto& c : cases) {
        std::string bytes = c.first;
        mask_secrets(bytes);
        EXPECT_EQ(bytes, c.second) << c.first;
    }
}

// Every credential frame the family's builders write is masked, as the
// receiver would send it back (the family has no NTRIP client builder).
TEST(PannixSecrets, BuiltCredentialFramesAreMasked)
{
    rxp_tests::credential_frames_t c;
    c.btset<build_btset_t>()
        .web_users<build_web_users_t>()
        .wifi_client<build_wifi_client_t>()
        .wifi_passkey<build_wifi_passkey_t>();
    rxp_tests::expect_credentials_masked(c, [](std::string& bytes) { mask_secrets(bytes); });
}

} // namespace
