// Dalrek command builders from the worked examples: the frame text each one
// writes, the binary web loader, and texts that would break a frame refused.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dalrek/builders.h"
#include "dalrek/secrets.h"
#include "credential_frames.h"
#include "builder_text.h"
#include "text_refusal.h"
#include "fixtures.h"

using namespace dalrek;
using fixtures::bytes;

namespace {

// Counts the refusals and overflows a builder reports, whatever field or message they concern.
struct counting_client_t : msg_builder_client_t {
    unsigned bad_text = 0, overflow = 0;
    void msg_builder_client_overflow(unsigned) override { ++overflow; }
    void msg_builder_client_bad_text(unsigned, unsigned) override { ++bad_text; }
};

std::string built(msg_builder_t& b) { return rxp_tests::built_text(b); }
using rxp_tests::make_text;

// The setters take radians; multiplying by D lets the tests state angles in degrees.
const double D = msg_t::D2R;

// Runs one table of cases, each with its own builder, and compares the whole frame including the
// line end.
TEST(DalrekBuilders, WorkedExamples)
{
    struct case_t {
        const char* what;
        // Kept as a function, so a case builds its frame only when the loop reaches it.
        std::function<std::string()> make;
        std::string frame;
    };
    const case_t cases[] = {
        {"time query", make_text<build_set_time_t>([](auto&) {}), "[SETTIME]\r\n"},
        {"time set", make_text<build_set_time_t>([](auto& b) {
             // The offsets are set to zero explicitly here, and all eight numbers appear in the
             // frame without padding: 3, not 03.
             b.set_year(2012), b.set_month(3), b.set_day(14), b.set_hour(9);
             b.set_minute(26), b.set_second(53), b.set_offset_hr(0), b.set_offset_min(0);
         }),
         "[SETTIME]2012,3,14,9,26,53,0,0\r\n"},
        {"time without year is a query", make_text<build_set_time_t>([](auto& b) { b.set_month(3); }), "[SETTIME]\r\n"},
        {"position longitude only", make_text<build_set_position_t>([](auto& b) { b.set_lon(-(7.5) * D); }),
         "[SETPOSITION],,,-7,30,0.000000,\r\n"},
        {"position height only", make_text<build_set_position_t>([](auto& b) { b.set_height(12.5); }),
         "[SETPOSITION],,,,,,12.500000\r\n"},
        {"position full", make_text<build_set_position_t>([](auto& b) {
             // 7.26 degrees is 7 degrees 15.6 minutes, hence 7,15,36. The other angle, -45.5,
             // carries its minus on the degrees only and is written as -45,30,0.
             b.set_lat(-45.5 * D), b.set_lon(7.26 * D), b.set_height(100);
         }),
         "[SETPOSITION]-45,30,0.000000,7,15,36.000000,100.000000\r\n"},
        {"position just south of the equator keeps its sign",
         make_text<build_set_position_t>([](auto& b) { b.set_lat(-0.5 * D), b.set_lon(0), b.set_height(0); }),
         "[SETPOSITION]-0,30,0.000000,0,0,0.000000,0.000000\r\n"},
        {"mount points", make_text<build_mp_auto_connect_t>([](auto& b) {
             // The second name contains a space, which is allowed because mount points are written
             // in quotes.
             b.set_enabled(true), b.add_mount_point("MP1"), b.add_mount_point("RTCM 3");
         }),
         "[MPAUTOCONNECT]ON,\"MP1\",\"RTCM 3\"\r\n"},
        {"mount points after query", make_text<build_mp_auto_connect_t>([](auto& b) {
             // set_query() withdraws the earlier state, and adding a mount point afterwards does
             // not bring it back, so the frame stays a query.
             b.set_enabled(true), b.set_query(), b.add_mount_point("MP1");
         }),
         "[MPAUTOCONNECT]\r\n"},
        {"tracking", make_text<build_tracking_mode_t>([](auto& b) { b.add_signal("L2", true), b.add_signal("G1", false); }),
         "[TRACKINGMODE]L2,ON,G1,OFF\r\n"},
        {"antenna height", make_text<build_ant_height_t>([](auto& b) {
             // No height is set; the 0 in the second place is the fixed word from the field table.
             b.set_state(true), b.set_slant_range(1.5), b.set_radius(0.25);
         }),
         "[ANTENNAHEIGHT]ON,0,1.500000,0.250000\r\n"},
        {"antenna height query", make_text<build_ant_height_t>([](auto&) {}), "[ANTENNAHEIGHT]\r\n"},
        {"antenna info", make_text<build_ant_info_t>([](auto& b) { b.set_name("ANT A"), b.set_serial("S1"), b.set_setup_id(3); }),
         "[ANTENNAINFO]\"ANT A\",\"S1\",3\r\n"},
        {"antenna list", make_text<build_ant_list_t>([](auto& b) { b.set_last200(); }), "[ANTLIST]LAST200\r\n"},
        {"antenna list query", make_text<build_ant_list_t>([](auto&) {}), "[ANTLIST]\r\n"},
        {"glonass state and bias", make_text<build_3rd_party_rtk_glonass_t>([](auto& b) { b.set_state("AUTO"), b.set_bias(1.5f); }),
         "[3RDPARTYRTKGLONASS]AUTO,,1.500000\r\n"},
        {"glonass state and type", make_text<build_3rd_party_rtk_glonass_t>([](auto& b) { b.set_state("ON"), b.set_type("NOV"); }),
         "[3RDPARTYRTKGLONASS]ON,NOV\r\n"},
        {"glonass state only", make_text<build_3rd_party_rtk_glonass_t>([](auto& b) { b.set_state("OFF"); }),
         "[3RDPARTYRTKGLONASS]OFF\r\n"},
        {"profile list", make_text<build_profile_t>([](auto& b) { b.set_save("P1"), b.set_list(); }), "[PROFILE]LISTALL\r\n"},
        {"profile save", make_text<build_profile_t>([](auto& b) { b.set_save("Site 4"); }), "[PROFILE]SAVEAS,\"Site 4\"\r\n"},
        {"profile query", make_text<build_profile_t>([](auto&) {}), "[PROFILE]\r\n"},
        {"alt sat on", make_text<build_starfire_alt_sat_t>([](auto& b) { b.set_on(643); }), "[STARFIREALTSAT]ON,643\r\n"},
        {"alt sat off", make_text<build_starfire_alt_sat_t>([](auto& b) { b.set_on(643), b.set_off(); }), "[STARFIREALTSAT]OFF\r\n"},
        {"serial mode", make_text<build_serial_mode_t>([](auto& b) { b.set_mode("RS422"); }), "[SERIALMODE]RS422\r\n"},
        {"chkdsk", make_text<build_chkdsk_t>([](auto& b) { b.set_device("A:"), b.set_cmd(build_chkdsk_t::cmd_create); }),
         "[CHKDSK]A:,CREATE\r\n"},
        {"chkdsk device", make_text<build_chkdsk_t>([](auto& b) { b.set_device("B:"); }), "[CHKDSK]B:\r\n"},
        {"logfile", make_text<build_logfile_t>([](auto& b) { b.set_device("B:"), b.set_cmd(build_logfile_t::cmd_force_start); }),
         "[LOGFILE]B:,FORCESTART\r\n"},
        {"fs drive", make_text<build_fs_drive_t>([](auto& b) { b.set_drive("A:"); }), "[FSDRIVE]A:\r\n"},
        {"fs format", make_text<build_fs_format_t>([](auto& b) { b.set_drive("B:"), b.set_format("FAT32"); }),
         "[FSFORMAT]B:,FAT32\r\n"},
        {"fs format drive only", make_text<build_fs_format_t>([](auto& b) { b.set_drive("B:"); }), "[FSFORMAT]B:,\r\n"},
        {"web pages", make_text<build_webpages_t>([](auto& b) { b.set_function("FORMAT"); }), "[WEBPAGES]FORMAT\r\n"},
        {"l1 fallback", make_text<build_l1_fallback_t>([](auto& b) { b.set_state(true); }), "[L1FALLBACK]ON\r\n"},
        {"auto start", make_text<build_logfile_auto_start_t>([](auto& b) { b.set_enabled(false); }), "[LOGFILEAUTOSTART]OFF\r\n"},
        {"glonass correction query", make_text<build_glonass_correction_t>([](auto&) {}), "[GLONASSCORRECTION]\r\n"},
        {"ntrip config empty mount point", make_text<build_ntrip_config_t>([](auto& b) {
             // An empty mount point is a value in its own right: it is written as a pair of
             // quotes, so the user name and the fields after it keep their places.
             b.set_host("caster"), b.set_port(2101), b.set_mount_point(""), b.set_username("u"), b.set_password("p");
             b.set_gga_required(true), b.set_auto_connect("OFF"), b.set_device("ETH"), b.set_authentication("BASIC");
         }),
         "[NTRIPCONFIG]\"caster\",2101,\"\",\"u\",\"p\",ON,OFF,ETH,BASIC\r\n"},
        {"self survey in lower case", make_text<build_self_survey_t>([](auto& b) { b.set_stop(); }), "[SELFSURVEY]stop\r\n"},
        {"output on event", make_text<build_output_t>([](auto& b) {
             // Nothing is set between the method and the port, and the empty place is kept by its
             // comma so that FH1 stays the fourth field.
             b.set_msg("NMEAGGA"), b.set_method("ONEVENT"), b.set_port("FH1");
         }),
         "[OUTPUT]NMEAGGA,ONEVENT,,FH1\r\n"},
        {"version", make_text<build_version_t>([](auto& b) { b.set_component("BLUETOOTH"); }), "[VERSION]BLUETOOTH\r\n"},
        {"ping", make_text<build_ping_t>([](auto&) {}), "[PING]\r\n"},
    };
    // The label is printed on a mismatch, which tells the cases apart because they share this one
    // line.
    for (const auto& c : cases)
        EXPECT_EQ(c.make(), c.frame) << c.what;
}

TEST(DalrekBuilders, DegreesMinutesSeconds)
{
    // Exercises the conversion directly, without a builder or a frame around it.
    build_set_position_t::dms_t v;
    v.from_rad(-45.5 * D);
    EXPECT_EQ(v.degrees, -45);
    EXPECT_EQ(v.minutes, 30u);
    // Seconds are compared with a tolerance because the trip through radians is not exact in
    // floating point.
    EXPECT_NEAR(v.seconds, 0.0, 1e-6);
    // 12 degrees, 3 minutes and 4.5 seconds, put together as a fraction so that all three parts
    // are nonzero.
    v.from_rad((12 + 3 / 60.0 + 4.5 / 3600.0) * D);
    EXPECT_EQ(v.degrees, 12);
    EXPECT_EQ(v.minutes, 3u);
    EXPECT_NEAR(v.seconds, 4.5, 1e-6);
}

TEST(DalrekBuilders, PositionRoundTripsThroughTheReply)
{
    for (double lat : {-45.5, -0.25, 0.0, 0.25, 89.9999, -89.5}) {
        build_set_position_t b(nullptr);
        // The longitude is minus twice the latitude, so the two angles differ in size and sign,
        // except at zero, and a mix-up of their fields would show. For 89.9999 it comes to
        // -179.9998, close to the end of its range.
        b.set_lat(lat * D), b.set_lon(-lat * 2 * D), b.set_height(7);
        const std::string f = built(b);
        msg_t m;
        // The built text goes through the decoder as received bytes would, so the writer and the
        // reader are tested against each other.
        m.decode(reinterpret_cast<const unsigned char*>(f.data()), static_cast<unsigned>(f.size()), 0, nullptr);
        msg_set_position_t v(m);
        // 99 is no possible angle in radians, so a getter that returned true without writing its
        // result would be noticed.
        double got_lat = 99, got_lon = 99;
        ASSERT_TRUE(v.get_latitude(got_lat) && v.get_longitude(got_lon)) << f;
        // The frame carries seconds with six decimals, far finer than this tolerance: 1e-9 radians
        // is about 0.0002 seconds of arc.
        EXPECT_NEAR(got_lat, lat * D, 1e-9) << f;
        EXPECT_NEAR(got_lon, -lat * 2 * D, 1e-9) << f;
    }
}

// Checks the binary loader command byte by byte, for its setup, load and check forms.
TEST(DalrekBuilders, WebLoaderFrames)
{
    const std::string name = "abc.zip";   // 7 characters
    build_web_load_b_t b(nullptr);
    b.set_setup(3, name);
    const std::string f = built(b);
    ASSERT_EQ(f.substr(0, 10), "[WEBLOADB]");
    // The body begins right after the ten characters of "[WEBLOADB]"; the offsets below count from
    // there.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(f.data()) + 10;
    // The length is sent low byte first and counts its own two bytes: 10 header bytes, 7 for the
    // name and 1 for its zero make 18.
    EXPECT_EQ(p[0] | (p[1] << 8), 18);   // 10 + name and its zero
    EXPECT_EQ(p[2], 3);                  // type
    EXPECT_EQ(p[3], 0);                  // pass
    EXPECT_EQ(p[4] | (p[5] << 8), 3);    // u16 count
    // The string is read up to its zero byte, so this also proves that the name is terminated. It
    // starts after the 10 header bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 10)), name);
    // What follows the 10 bytes of name and 18 of body is the tail: a star, four hex digits and
    // the line end.
    const std::string crc = f.substr(10 + 18);
    // The checksum is computed here by a separate bitwise routine over the 18 body bytes alone,
    // without the bracketed name.
    EXPECT_EQ(crc, "*" + fixtures::hex4(fixtures::crc_bitwise(p, 18)) + "\r\n");
    // Counted from the start of the frame: 10 for the bracketed name plus 10 for the body header.
    EXPECT_EQ(build_web_load_b_t::load_data_offset(), 20u);
    const unsigned char data[4] = {1, 2, 3, 4};
    // The same builder is used again; the load replaces the setup frame and its data starts at
    // offset 20.
    b.set_load(4, data);
    const std::string load = built(b);
    EXPECT_EQ(load.substr(20, 4), std::string("\x01\x02\x03\x04", 4));
    b.set_check_crc(0xBEEF);
    const std::string check = built(b);
    // The value goes out low byte first, so 0xBEEF is sent as EF BE. The cast is needed because
    // plain char may be signed, and 0xEF would then compare as a negative number.
    EXPECT_EQ(static_cast<unsigned char>(check[20]), 0xEF);
    EXPECT_EQ(static_cast<unsigned char>(check[21]), 0xBE);
}

// Every builder that takes outside text refuses what could start, split or
// end a command, quoted or not, and what is longer than its field.
TEST(DalrekBuilders, OutsideTextFollowsTheCommandTextRule)
{
    using F = family_t;
    // Each entry gives a label, the greatest length of the field and a function that puts the text
    // into the builder.
    rxp_tests::expect_text_rule<F>({
        RXP_SHARED_TEXT_WRITERS(F), RXP_NTRIP_TEXT_WRITERS(F),
        rxp_tests::text_writer<F, build_ant_info_t>("antenna name", 31,
                                                    [](auto& b, const std::string& t) { b.set_name(t); }),
        rxp_tests::text_writer<F, build_ant_info_t>("antenna serial", 31,
                                                    [](auto& b, const std::string& t) { b.set_serial(t); }),
        rxp_tests::text_writer<F, build_profile_t>("profile name", 64,
                                                   [](auto& b, const std::string& t) { b.set_save(t); }),
        rxp_tests::text_writer<F, build_mp_auto_connect_t>("auto-connect mount point", 80,
                                                           [](auto& b, const std::string& t) {
                                                               // The state must be set, since otherwise the builder
                                                               // writes a query and never looks at the mount
                                                               // points.
                                                               b.set_enabled(true);
                                                               b.add_mount_point("MP1");
                                                               // The text under test comes second, after a good
                                                               // mount point, so the check has to go past the first
                                                               // one.
                                                               b.add_mount_point(t);
                                                           }),
    });
}

// Each case makes one value unacceptable and expects an empty frame and a report to the client.
TEST(DalrekBuilders, RefuseTextsThatWouldBreakTheFrame)
{
    // The causes differ: a quote would end a quoted text early, a line end would start a second
    // command, a comma or star would split or close a plain one. Other words fail simply because
    // they are not in the list, such as drive "C:" or port "ETH5". The latitudes fail as numbers:
    // NaN, and 2.0 radians, which is about 115 degrees and past the pole.
    const std::vector<std::function<void(counting_client_t&)>> refused = {
        [](auto& c) { build_profile_t b(&c); b.set_save("a\"b"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_profile_t b(&c); b.set_save("x\r\n[SHUTDOWN]"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_mp_auto_connect_t b(&c); b.set_enabled(true), b.add_mount_point("m\"p"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_mp_auto_connect_t b(&c); b.set_enabled(true), b.add_mount_point("m\np"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_tracking_mode_t b(&c); b.add_signal("L2,ON,L5", true); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_chkdsk_t b(&c); b.set_device("A:,CREATE"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_logfile_t b(&c); b.set_device("A:"), b.set_cmd("START*1234"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_fs_format_t b(&c); b.set_drive("C:"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_ntrip_config_t b(&c); b.set_password("p\"w"); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_set_position_t b(&c); b.set_lat(NAN); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_set_position_t b(&c); b.set_lat(2.0); EXPECT_EQ(built(b), ""); },
        [](auto& c) { build_output_t b(&c); b.set_msg("NMEAGGA"), b.set_port("ETH5"); EXPECT_EQ(built(b), ""); },
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        // A new client for each case, so the count of one cannot hide a missing report in the
        // next.
        counting_client_t c;
        refused[i](c);
        // Exactly one report is expected: a builder stops at the first bad value and does not
        // report it twice.
        EXPECT_EQ(c.bad_text, 1u) << "case " << i;
    }
}

} // namespace

// Every credential frame the dalrek builders write is masked in the raw log,
// as the receiver would send it back.
TEST(DalrekBuilders, BuiltCredentialFramesAreMasked)
{
    rxp_tests::credential_frames_t c;
    // The frames are written by the dalrek builders themselves, so a change in their layout is
    // tested against the table of secret fields.
    c.btset<build_btset_t>().web_users<build_web_users_t>().ntrip_config<build_ntrip_config_t>();
    // Masking works in place on the bytes it is handed, with the table the family takes over from
    // the engine.
    rxp_tests::expect_credentials_masked(c, [](std::string& bytes) { rxp::mask_secret_fields(bytes, secret_fields); });
}
