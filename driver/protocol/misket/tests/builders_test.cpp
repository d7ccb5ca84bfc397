// Command builders against golden frames of known commands;
// buffer limits; refused texts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "fixtures.h"
#include "misket/builders.h"
#include "text_refusal.h"

using namespace misket;
using fixtures::bytes;

namespace {

// Counts the three kinds of refusal separately, so a test can demand that exactly one was
// reported. last_id follows whichever callback came last, while last_field changes only with a
// refused text.
struct counting_client_t : msg_builder_client_t {
    unsigned bad_id = 0, overflow = 0, bad_text = 0;
    unsigned last_id = 0, last_field = 0;
    void msg_builder_client_bad_msg_id(unsigned id) override { ++bad_id, last_id = id; }
    void msg_builder_client_overflow(unsigned id) override { ++overflow, last_id = id; }
    void msg_builder_client_bad_text(unsigned id, unsigned field) override { ++bad_text, last_id = id, last_field = field; }
};

// Reads the expected frame from the source tree, below SUITE_SOURCE_DIR or else the current
// directory. A file that cannot be opened fails an expectation and yields empty bytes, so the
// remaining cases still run. Binary mode keeps the CR LF pairs unchanged.
bytes golden(const std::string& name)
{
    const char* dir = std::getenv("SUITE_SOURCE_DIR");
    const std::string path = std::string(dir ? dir : ".") + "/driver/protocol/misket/tests/golden/" + name + ".frame";
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns just the bytes that the builder says it wrote. A refused build returns 0, so it comes
// back as an empty vector, and the tests compare against that. The 0xEE filling makes a byte that
// was counted but never written show up in the comparison.
bytes built(msg_builder_t& b, unsigned capacity = 1024)
{
    bytes buf(capacity, 0xEE);
    const unsigned n = b.build(buf.data(), capacity);
    buf.resize(n);
    return buf;
}

using maker_t = std::function<bytes()>;
// Wraps a setup in a function that creates the builder only when called, so the table below can
// hold builders of different types under one signature. The builder gets no client, which means
// that a refusal appears as empty bytes. Building twice checks that build() leaves the settings as
// they were.
template <class B>
maker_t make(std::function<void(B&)> setup)
{
    // The setup is captured by value because the returned function runs long after make() has
    // ended.
    return [setup] {
        B b(nullptr);
        setup(b);
        const bytes first = built(b);
        EXPECT_EQ(built(b), first) << "a second build differs";
        return first;
    };
}

} // namespace

TEST(Builders, WorkedExamplesMatchGoldenFrames)
{
    // Some setups below capture these strings by reference and run only in the loop at the end, so
    // the strings must be declared in the same scope as the table or an outer one.
    const std::string host = "caster.example.net", mount = "MOUNT1", web_name = "index.htm", empty;
    // The first member of a case is both its label and the name of its golden file, so a new case
    // needs a file of that name. Several setups call setters that compete, such as a start
    // followed by a stop, to pin down which of them decides the frame.
    const std::vector<std::pair<std::string, maker_t>> cases = {
        {"ping", make<build_ping_t>([](auto&) {})},
        {"1pps_positive", make<build_1pps_t>([](auto& b) { b.set_positive(true), b.set_width(100), b.set_interval(1); })},
        {"1pps_delay_ns", make<build_1pps_t>([](auto& b) { b.set_delay_ns(500); })},
        {"datum_wgs84", make<build_datum_t>([](auto& b) { b.set_datum("WGS84"); })},
        {"datum_query", make<build_datum_t>([](auto&) {})},
        {"datum_user", make<build_datum_t>([](auto& b) {
             // A user datum takes its ellipsoid and translation from separate setters; whole
             // numbers such as 7 and -2 are mixed in with fractions on purpose of covering both.
             b.set_datum("USERDATUM"), b.set_ellipsoid(6378137.0, 7, 298.257223563), b.set_translation(1.5, -2, 0);
         })},
        {"datum_lower_user", make<build_datum_t>([](auto& b) { b.set_datum("userdatum"), b.set_ellipsoid(1, 2, 3); })},
        {"ant_height_state_slant", make<build_ant_height_t>([](auto& b) { b.set_state(false, true), b.set_slant_range(false, 1.25); })},
        {"ant_height_height_only", make<build_ant_height_t>([](auto& b) { b.set_height(false, 2.0); })},
        {"ant_info", make<build_ant_info_t>([](auto& b) { b.set_name(false, "ANT1"), b.set_setup_id(true, 3); })},
        {"nav_meas_use", make<build_nav_meas_use_t>([](auto& b) { b.add_block("L1", true), b.add_block("L2C", false); })},
        {"2dnavmode_height", make<build_2dnavmode_t>([](auto& b) { b.set_height(12.5); })},
        {"dynamics_user", make<build_dynamics_t>([](auto& b) { b.set_user("AUTO", "AUTO", true); })},
        {"fix_baseline_tolerance", make<build_fix_baseline_t>([](auto& b) { b.set_tolerance(0.05); })},
        {"geoidal_model_delete", make<build_geoidal_model_t>([](auto& b) { b.set_operation("DELETE"); })},
        {"std_dev_mode_query", make<build_std_dev_mode_t>([](auto&) {})},
        {"ref_stn_pos_full", make<build_ref_stn_pos_t>([](auto& b) { b.set_lat(0.8), b.set_lon(-2.1), b.set_height(123.456); })},
        {"ref_stn_pos_minus_zero", make<build_ref_stn_pos_t>([](auto& b) { b.set_lat(-0.5 * msg_t::D2R); })},
        {"ref_stn_pos_height", make<build_ref_stn_pos_t>([](auto& b) { b.set_height(10); })},
        {"ref_stn_pos_lon", make<build_ref_stn_pos_t>([](auto& b) { b.set_lon(-2.1); })},
        {"rtk_mode_base", make<build_rtk_mode_t>([](auto& b) { b.set_base("BASERTCM1004"), b.set_id(12), b.set_port("2"); })},
        {"rtk_mode_rover", make<build_rtk_mode_t>([](auto& b) { b.set_base("BASECMR"), b.set_rover("RTCMV3"), b.set_port("1"); })},
        {"rtk_mode_id", make<build_rtk_mode_t>([](auto& b) { b.set_id(5); })},
        {"3rd_party_glonass_auto", make<build_3rd_party_rtk_glonass_t>([](auto& b) { b.set_state("AUTO"); })},
        {"sf_alm_switch_no_hours", make<build_set_sf_alm_switch_mode_t>([](auto& b) { b.set_mode("AUTO"), b.set_minutes(30); })},
        {"starfire_alt_sat_mode_only", make<build_starfire_alt_sat_t>([](auto& b) { b.set_mode("AUTO"); })},
        {"starfire_alt_sat_on", make<build_starfire_alt_sat_t>([](auto& b) { b.set_on(-3); })},
        {"pr_dgps_mode_source_only", make<build_pr_dgps_mode_t>([](auto& b) { b.set_query("RTCM1"), b.set_sf_source("INTERNAL"); })},
        {"sbas_list", make<build_sbas_list_t>([](auto& b) { b.set_id(120, 0), b.set_id(133, 3), b.set_id(135, 4); })},
        {"self_survey_start", make<build_self_survey_t>([](auto& b) { b.set_start(1, 3600); })},
        {"self_survey_stop", make<build_self_survey_t>([](auto& b) { b.set_start(1, 3600), b.set_stop(); })},
        {"ntrip_config", make<build_ntrip_config_t>([&](auto& b) {
             b.set_host(host), b.set_port(2101), b.set_mount_point(mount), b.set_gga_required(true), b.set_device("ETH");
         })},
        {"ntrip_config_empty_mount", make<build_ntrip_config_t>([&](auto& b) { b.set_mount_point(empty); })},
        {"ntrip_config_gga_off", make<build_ntrip_config_t>([](auto& b) { b.set_gga_required(false); })},
        {"output_gga", make<build_output_t>([](auto& b) {
             b.set_msg("NMEAGGA"), b.set_method("ONTIME"), b.set_interval(1.0), b.set_port("1");
         })},
        {"output_port_query", make<build_output_t>([](auto& b) { b.set_port("2"); })},
        {"output_none", make<build_output_t>([](auto& b) { b.set_msg("NMEAGGA"), b.set_method("ONTIME"), b.set_none(), b.set_port("2"); })},
        {"output_fresh", make<build_output_t>([](auto&) {})},
        {"output_no_interval", make<build_output_t>([](auto& b) {
             // The interval is set first and then taken back, which covers clear_interval() on a
             // builder that really holds a value.
             b.set_msg("NMEAGGA"), b.set_method("ONCHANGE"), b.set_interval(2), b.clear_interval(), b.set_port("1");
         })},
        {"ethvcom", make<build_ethvcom_t>([](auto& b) {
             b.set_enabled(true), b.set_remote_ip_address("192.168.1.20"), b.set_remote_port(5017), b.set_mode("TCP1"),
                 b.set_virtual_port("1");
         })},
        {"wifi_control_disable", make<build_wifi_control_t>([](auto& b) { b.set_state("DISABLE"), b.set_role("CLIENT"); })},
        {"wifi_passkey_open", make<build_wifi_passkey_t>([](auto& b) { b.set_type("OPEN"); })},
        {"btset_state_wins", make<build_btset_t>([](auto& b) { b.set_pin("1234"), b.set_state(true); })},
        {"msg_standard_default", make<build_msg_standard_t>([](auto& b) { b.set_default(); })},
        {"msg_standard_iec", make<build_msg_standard_t>([](auto& b) { b.set_standard("IEC61162", 4); })},
        {"port_query", make<build_port_t>([](auto& b) { b.set_port(1); })},
        {"bootload_a", make<build_bootload_a_t>([](auto& b) { b.set_command("PING"), b.set_target("BOOT2"), b.set_action("LOADSERIALBOOT2"); })},
        {"bootload_b_baud", make<build_bootload_b_t>([](auto& b) { b.set_baud(230400); })},
        {"bootload_b_check_crc", make<build_bootload_b_t>([](auto& b) { b.set_check_crc(); })},
        {"bootload_b_prog", make<build_bootload_b_t>([](auto& b) { b.set_prog(); })},
        {"bootload_b_reset", make<build_bootload_b_t>([](auto& b) { b.set_reset(); })},
        {"bootload_b_setup", make<build_bootload_b_t>([](auto& b) { b.set_setup(0x11223344, 0x55667788); })},
        {"bootload_b_ping7", make<build_bootload_b_t>([](auto& b) { b.set_ping_cmd(7); })},
        {"bootload_pio_b_ping", make<build_bootload_pio_b_t>([](auto& b) { b.set_ping_cmd(); })},
        {"web_load_b_check_crc", make<build_web_load_b_t>([](auto& b) { b.set_check_crc(0x1234); })},
        {"web_load_b_setup", make<build_web_load_b_t>([&](auto& b) { b.set_setup(20480, web_name); })},
        {"web_load_b_setup_empty", make<build_web_load_b_t>([&](auto& b) { b.set_setup(20480, empty); })},
        {"profile_save", make<build_profile_t>([](auto& b) { b.set_save_as("P2"), b.set_save(); })},
        {"profile_output", make<build_profile_t>([](auto& b) { b.set_output("P1"); })},
        {"profile_list_all", make<build_profile_t>([](auto& b) { b.set_list_all(); })},
        {"profile_delete_no_name", make<build_profile_t>([](auto& b) { b.set_delete(""); })},
        {"shutdown_reboot", make<build_shutdown_t>([](auto& b) { b.set_command("REBOOT"), b.set_delay(5); })},
        {"shutdown_delay", make<build_shutdown_t>([](auto& b) { b.set_delay(5); })},
        {"web_users_remove", make<build_web_users_t>([](auto& b) { b.set_function("REMOVE"); })},
        {"web_users_no_function", make<build_web_users_t>([](auto& b) { b.set_username("u"), b.set_password("p"); })},
        {"web_control_source", make<build_web_control_t>([](auto& b) { b.set_source("OEM"); })},
        {"version_query", make<build_version_t>([](auto&) {})},
        {"uptime_reset", make<build_uptime_t>([](auto& b) { b.set_reset(); })},
    };
    for (const auto& c : cases) {
        const bytes got = c.second();
        const bytes want = golden(c.first);
        // Comparing as strings makes a mismatch print as readable command text instead of a list
        // of byte values.
        EXPECT_EQ(std::string(got.begin(), got.end()), std::string(want.begin(), want.end())) << c.first;
    }
}

// Pins the number format: unsigned values up to the 32-bit maximum are written in decimal without
// a sign or exponent, and reals carry six decimals, so 2.0 becomes 2.000000. One builder is reused
// for several values to show that a later setter replaces the earlier one.
TEST(Builders, NumbersInFull)
{
    build_rtk_float_timeout_t u(nullptr);
    u.set_timeout(4294967295u);
    EXPECT_EQ(built(u), fixtures::text("[RTKFLOATTIMEOUT]4294967295\r\n"));
    build_rtk_timeout_t d(nullptr);
    d.set_timeout(-0.25);
    EXPECT_EQ(built(d), fixtures::text("[RTKTIMEOUT]-0.250000\r\n"));
    d.set_timeout(2.0);
    EXPECT_EQ(built(d), fixtures::text("[RTKTIMEOUT]2.000000\r\n"));
    // Going back to a query must drop the 2.0 set before; otherwise the frame would set the
    // timeout again instead of asking for it.
    d.set_query();
    EXPECT_EQ(built(d), fixtures::text("[RTKTIMEOUT]\r\n"));
}

// An identifier without a name, or one of the receiver's replies (the
// acknowledgement, the refusal), is no command: nothing is written.
TEST(Builders, IdentifierWithoutACommandNameWritesNothing)
{
    // A builder with a free choice of identifier and an empty body, so nothing but the identifier
    // can cause the refusal. The cast is needed because some of the tested numbers are not message
    // identifiers.
    struct raw_t : msg_builder_t {
        raw_t(unsigned id, msg_builder_client_t* c) : msg_builder_t(static_cast<msg_id_t>(id), false, c) {}
        void build_contents() override {}
    };
    // 0, 18 and 125 have no name in the message table; the last two have names but are replies of
    // the receiver. Both groups must be refused in the same way.
    for (unsigned id : {0u, 18u, 125u, unsigned(msg_id_ok), unsigned(msg_id_nak)}) {
        counting_client_t client;
        raw_t b(id, &client);
        bytes buf(64, 0xEE);
        EXPECT_EQ(b.build(buf.data(), 64), 0u);
        // The return value alone would not show a partly written header, so the whole buffer must
        // still hold its filling.
        EXPECT_EQ(buf, bytes(64, 0xEE));
        EXPECT_EQ(client.bad_id, 1u);
        EXPECT_EQ(client.last_id, id);
    }
}

// An OUTPUT command names its message whenever it sets a method or an
// interval; without one it is only the query of a port's list. The
// receiver's replies are messages of its output list like any other.
TEST(Builders, AnOutputWithoutItsMessageIsOnlyAQuery)
{
    struct case_t {
        const char* what;
        std::function<void(build_output_t&)> set;
        const char* frame;  // null: refused
    };
    // The fields are message, method, interval and port. A field that is not set stays empty but
    // keeps its comma, so port 2 alone gives ",,,2". An empty message text counts as no message,
    // and set_none() overrides a method and interval that were set before it.
    const case_t cases[] = {
        {"method alone", [](auto& b) { b.set_method("ONTIME"); }, nullptr},
        {"interval alone", [](auto& b) { b.set_interval(1.0); }, nullptr},
        {"method and port", [](auto& b) { b.set_method("OFF"), b.set_port("2"); }, nullptr},
        {"an empty message", [](auto& b) { b.set_msg(""), b.set_method("ONCHANGE"), b.set_port("2"); }, nullptr},
        {"query of the own port", [](auto&) {}, "[OUTPUT],,,\r\n"},
        {"query of a port", [](auto& b) { b.set_port("2"); }, "[OUTPUT],,,2\r\n"},
        {"all off", [](auto& b) { b.set_method("ONTIME"), b.set_interval(1.0), b.set_none(); }, "[OUTPUT]NONE,,,\r\n"},
        {"the acknowledgement", [](auto& b) { b.set_msg(msg_ok_t::msg_name); }, "[OUTPUT]OK,,,\r\n"},
        {"the refusal", [](auto& b) { b.set_msg(msg_nak_t::msg_name); }, "[OUTPUT]??,,,\r\n"},
        {"a message on time", [](auto& b) { b.set_msg("PVT1B"), b.set_method("ONTIME"), b.set_interval(0.5); },
         "[OUTPUT]PVT1B,ONTIME,0.500000,\r\n"},
    };
    for (const auto& c : cases) {
        counting_client_t client;
        build_output_t b(&client);
        c.set(b);
        // A null frame stands for a refusal, for which built() returns empty bytes. The count is
        // checked as well, so a refusal must be reported once and an accepted command not at all.
        EXPECT_EQ(built(b), c.frame ? fixtures::text(c.frame) : bytes()) << c.what;
        EXPECT_EQ(client.bad_text, c.frame ? 0u : 1u) << c.what;
    }
}

// Checks both sides of the capacity limit for a command without a body, one with a text body and a
// binary one. The three builders share a client, so its overflow count runs on from one part to
// the next.
TEST(Builders, OverflowAtExactCapacity)
{
    counting_client_t client;
    build_ping_t ping(&client);
    bytes buf(8, 0xEE);
    // "[PING]" and CR LF take 8 bytes, so a capacity of 7 is one short. The buffer itself has 8
    // bytes, which lets the check below see a write past the stated capacity too.
    EXPECT_EQ(ping.build(buf.data(), 7), 0u);
    EXPECT_EQ(client.overflow, 1u);
    // An overflow leaves no partial frame behind: the bytes that would have fitted are untouched
    // as well.
    EXPECT_EQ(buf, bytes(8, 0xEE));
    EXPECT_EQ(ping.build(buf.data(), 8), 8u);
    EXPECT_EQ(buf, fixtures::text("[PING]\r\n"));

    // An ASCII body that needs exactly the room left fits; one byte more does not.
    const std::string name(20, 'N');
    build_ref_name_t ref(&client);
    ref.set_name(name);
    // The 20 letters and their two quotes make 22, so the frame needs 33 bytes in total.
    const unsigned need = 9 + 22 + 2; // "[REFNAME]", quoted name, CR LF
    buf.assign(need, 0);
    EXPECT_EQ(ref.build(buf.data(), need), need);
    // Still 1 from the ping above: an exact fit reports no overflow.
    EXPECT_EQ(client.overflow, 1u);
    EXPECT_EQ(ref.build(buf.data(), need - 1), 0u);
    EXPECT_EQ(client.overflow, 2u);

    // Binary commands need the checksum's 7 bytes after the body.
    build_bootload_b_t boot(&client);
    boot.set_check_crc();
    buf.assign(28, 0);
    // The 28 bytes are 11 for the bracketed name, 10 of body and 7 for the checksum, which is a
    // star, four hexadecimal digits and CR LF. With 27 the body would still fit, but the checksum
    // would not.
    EXPECT_EQ(boot.build(buf.data(), 28), 28u);
    EXPECT_EQ(boot.build(buf.data(), 27), 0u);
    EXPECT_EQ(client.overflow, 3u);
}

TEST(Builders, LoadFramesFailWholeOnAnyOverflowEvenWithoutClient)
{
    // Data too big for the buffer: the frame must not go out as a header with a valid CRC.
    bytes block(2000, 0x42);
    // Without a client the return value is the only sign of failure, so it must be 0 here and not
    // the length of what did fit.
    build_web_load_b_t web(nullptr);
    web.set_load(static_cast<std::uint32_t>(block.size()), block.data());
    bytes buf(1024, 0);
    EXPECT_EQ(web.build(buf.data(), 1024), 0u);
    // The largest block that fits still builds.
    web.set_load(995, block.data());
    // The frame adds 29 bytes around the block, so 995 bytes of data fill the 1024 exactly.
    EXPECT_EQ(web.build(buf.data(), 1024), 1024u);

    // A load-data block placed in the buffer is covered in place.
    build_bootload_b_t boot(nullptr);
    // Sized for an exact fit: 21 bytes before the data, 1422 bytes of data and 7 of checksum.
    bytes out(1450, 0);
    // The caller asks for the offset, writes the data there itself and only then calls build(),
    // which adds the parts around it. This spares a copy of the block.
    const unsigned off = boot.load_data_offset();
    EXPECT_EQ(off, 21u);
    // The pattern cuts i * 13 down to a byte, so 20 gives 260 and is stored as 4. Neighbouring
    // bytes differ, and data moved by a few places would be noticed.
    for (unsigned i = 0; i < 1422; ++i)
        out[off + i] = static_cast<unsigned char>(i * 13);
    // Only the length of the data is passed, not a pointer, so the builder has to rely on the
    // bytes that already lie in the buffer.
    boot.set_load_data(3, 1422, 0x08000000);
    ASSERT_EQ(boot.build(out.data(), 1450), 1450u);
    for (unsigned i = 0; i < 1422; ++i)
        ASSERT_EQ(out[off + i], static_cast<unsigned char>(i * 13));
    // The checksum covers what lies between the 11-byte bracketed name and the 7-byte tail: 1432
    // bytes, which are 10 of header and 1422 of data. The fixture computes it bit by bit,
    // independently of the builder.
    const std::uint16_t crc = fixtures::crc_bitwise(out.data() + 11, 1450 - 11 - 7);
    EXPECT_EQ(std::string(out.end() - 7, out.end()), "*" + fixtures::hex4(crc) + "\r\n");
    // One byte more of data needs 1451 bytes and no longer fits.
    boot.set_load_data(3, 1423, 0x08000000);
    EXPECT_EQ(boot.build(out.data(), 1450), 0u);
    build_bootload_pio_b_t pio(nullptr);
    // The offset differs between commands, 24 here against 21 above, so callers must ask the
    // builder they use and not keep one constant.
    EXPECT_EQ(pio.load_data_offset(), 24u);
}

TEST(Builders, TextsThatWouldBreakTheFrameAreRefused)
{
    struct case_t {
        const char* what;
        // The result comes back through the last argument, so that the loop can preset it and tell
        // a build that returned 0 from one that never ran.
        std::function<void(msg_builder_client_t*, bytes&, unsigned&)> run;
        // Index of the refused field as the client sees it, counted from 0. The password of the
        // caster settings is field 4, for example, because four commas stand before it in the
        // frame.
        unsigned field;
    };
    auto run = [](msg_builder_t& b, bytes& buf, unsigned& n) { n = b.build(buf.data(), static_cast<unsigned>(buf.size())); };
    // The refusals fall into groups: control characters, which could end the command; quotes and
    // commas, which could split a field; brackets and stars, which could start a frame or pass for
    // a checksum; words outside a fixed list; and a real that is not a number. The host text with
    // CR LF shows the danger, since its second half would be a command of its own.
    const std::vector<case_t> cases = {
        {"CR LF in the host", [&](auto* c, auto& buf, auto& n) { build_ntrip_config_t b(c); b.set_host("h\r\n[SHUTDOWN]REBOOT"); run(b, buf, n); }, 0},
        {"quote in the password", [&](auto* c, auto& buf, auto& n) { build_ntrip_config_t b(c); b.set_password("a\",\"b"); run(b, buf, n); }, 4},
        {"comma in the auto connect", [&](auto* c, auto& buf, auto& n) { build_ntrip_config_t b(c); b.set_auto_connect("A,B"); run(b, buf, n); }, 6},
        {"keyword not listed", [&](auto* c, auto& buf, auto& n) { build_port_t b(c); b.set_parity("EVN"); run(b, buf, n); }, 4},
        {"passkey with LF", [&](auto* c, auto& buf, auto& n) { build_wifi_client_t b(c); b.set_action("ADD"), b.set_ssid("net"), b.set_passkey("k\n"); run(b, buf, n); }, 2},
        {"PIN with quote", [&](auto* c, auto& buf, auto& n) { build_btset_t b(c); b.set_pin("12\"34"); run(b, buf, n); }, 3},
        {"web user with CR", [&](auto* c, auto& buf, auto& n) { build_web_users_t b(c); b.set_function("ADD"), b.set_username("x\r"); run(b, buf, n); }, 1},
        {"profile name with quote", [&](auto* c, auto& buf, auto& n) { build_profile_t b(c); b.set_save_as("p\""); run(b, buf, n); }, 1},
        {"datum name with comma", [&](auto* c, auto& buf, auto& n) { build_datum_t b(c); b.set_datum("WGS84,X"); run(b, buf, n); }, 0},
        {"unknown measurement", [&](auto* c, auto& buf, auto& n) { build_nav_meas_use_t b(c); b.add_block("L1", true), b.add_block("L1\r\n", false); run(b, buf, n); }, 2},
        {"output message not a name", [&](auto* c, auto& buf, auto& n) { build_output_t b(c); b.set_msg("FOO"); run(b, buf, n); }, 0},
        {"antenna name with DEL", [&](auto* c, auto& buf, auto& n) { build_ant_remote_t b(c); b.set_manual("ANT\x7f"); run(b, buf, n); }, 1},
        {"address ending in a checksum", [&](auto* c, auto& buf, auto& n) { build_ethconfig_t b(c); b.set_manual("1.2.3.4*1A2B", "255.0.0.0", "1.2.3.1", "", ""); run(b, buf, n); }, 1},
        {"bracket starting a frame", [&](auto* c, auto& buf, auto& n) { build_datum_t b(c); b.set_datum("W[SHUTDOWN]"); run(b, buf, n); }, 0},
        {"star in the datum", [&](auto* c, auto& buf, auto& n) { build_datum_t b(c); b.set_datum("WGS84*1A2B"); run(b, buf, n); }, 0},
        {"bracket in the gateway", [&](auto* c, auto& buf, auto& n) { build_ethconfig_t b(c); b.set_manual("1.2.3.4", "255.0.0.0", "[REBOOT]", "", ""); run(b, buf, n); }, 3},
        {"real that is not a number", [&](auto* c, auto& buf, auto& n) { build_output_t b(c); b.set_msg("PVT1B"), b.set_method("ONTIME"), b.set_interval(std::nan("")), b.set_port("ETH1"); run(b, buf, n); }, 2},
    };
    for (const auto& c : cases) {
        counting_client_t client;
        bytes buf(1024, 0);
        // 99 is a value that none of these builds should return, so the 0 below must come from
        // build().
        unsigned n = 99;
        c.run(&client, buf, n);
        EXPECT_EQ(n, 0u) << c.what;
        EXPECT_EQ(client.bad_text, 1u) << c.what;
        // The reported field must be the offending one, even where other fields of the same
        // command were set to valid texts.
        EXPECT_EQ(client.last_field, c.field) << c.what;
        // The second run has no client and must refuse just the same: reporting is optional,
        // refusing is not.
        bytes silent(1024, 0);
        unsigned m = 99;
        c.run(nullptr, silent, m);
        EXPECT_EQ(m, 0u) << c.what << " without client";
    }
    // Punctuation that starts, splits or ends nothing, registered message
    // names and plain texts pass.
    build_ntrip_config_t ok(nullptr);
    // Guards against a rule that is too strict: these characters have no meaning in the frame, so
    // a password may contain them. The four empty fields before it keep their commas.
    ok.set_password("p@ss-w0rd!(x)");
    EXPECT_EQ(built(ok), fixtures::text("[NTRIPCONFIG],,,,\"p@ss-w0rd!(x)\",,,,\r\n"));
    build_output_t pvt(nullptr);
    pvt.set_msg("PVT1B"), pvt.set_method("ONTIME"), pvt.set_interval(0.1), pvt.set_port("ETH1");
    EXPECT_EQ(built(pvt), fixtures::text("[OUTPUT]PVT1B,ONTIME,0.100000,ETH1\r\n"));
}

// Every builder that takes outside text refuses what could start, split or
// end a command, quoted or not, and what is longer than its field.
TEST(Builders, OutsideTextFollowsTheCommandTextRule)
{
    // The shared check runs over the writers named in these three lists, so its reach here is what
    // the lists contain.
    rxp_tests::expect_text_rule<family_t>({RXP_SHARED_TEXT_WRITERS(family_t), RXP_NTRIP_TEXT_WRITERS(family_t),
                                           RXP_MISKET_LINE_TEXT_WRITERS(family_t)});
}

// A base position becomes whole degrees and minutes: values outside their
// ranges and non-finite ones are refused, never cast.
TEST(Builders, ReferencePositionOutOfRangeIsRefused)
{
    // HUGE_VAL stands for infinity here. Cases that use these two values capture them by
    // reference, which works because they run in this same scope.
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct case_t {
        const char* what;
        std::function<void(build_ref_stn_pos_t&)> set;
        unsigned field;  // 99: built
    };
    // Latitude and longitude take three fields each, for degrees, minutes and seconds, so a bad
    // latitude is reported at 0, a bad longitude at 3 and a bad height at 6. In degrees, 2 rad is
    // about 114.6 and exceeds 90, while 4 rad is about 229.2 and exceeds 180.
    const std::vector<case_t> cases = {
        {"latitude of 2 rad", [](auto& b) { b.set_lat(2.0); }, 0},
        {"latitude -1e30", [](auto& b) { b.set_lat(-1e30); }, 0},
        {"latitude NaN", [&](auto& b) { b.set_lat(nan); }, 0},
        {"longitude 4 rad", [](auto& b) { b.set_lat(0.5), b.set_lon(4.0); }, 3},
        {"longitude -inf", [&](auto& b) { b.set_lon(-inf); }, 3},
        {"height 1e300", [](auto& b) { b.set_lat(0.5), b.set_lon(0.5), b.set_height(1e300); }, 6},
        {"height NaN", [&](auto& b) { b.set_height(nan); }, 6},
        {"north pole", [](auto& b) { b.set_lat(msg_t::PI / 2), b.set_lon(-msg_t::PI), b.set_height(-100); }, 99},
    };
    for (const auto& c : cases) {
        counting_client_t client;
        build_ref_stn_pos_t b(&client);
        c.set(b);
        const bytes frame = built(b);
        // The limits themselves are valid: a quarter turn gives 90 degrees and minus half a turn
        // gives -180, both with zero minutes and seconds. Rounding must not turn them into 89
        // degrees and 60 seconds, nor push them out of range.
        if (c.field == 99) {
            EXPECT_EQ(frame, fixtures::text("[REFSTNPOS]90,0,0.000000,-180,0,0.000000,-100.000000\r\n")) << c.what;
            EXPECT_EQ(client.bad_text, 0u) << c.what;
            continue;
        }
        // A bad value in one field discards the whole command, including a valid latitude that was
        // set before it.
        EXPECT_TRUE(frame.empty()) << c.what;
        EXPECT_EQ(client.bad_text, 1u) << c.what;
        EXPECT_EQ(client.last_field, c.field) << c.what;
    }
}

// The receiver reports these settings with the on and off words, and the
// same words set them; words outside the lists stay refused.
TEST(Builders, StateWordsOfGlonassRtkAndWrappedOutput)
{
    struct case_t {
        std::function<unsigned(msg_builder_client_t*, bytes&)> run;
        std::string frame;  // empty: refused
    };
    // Returns a function that builds the command later. The state is captured by value because the
    // argument is a temporary string that is gone by the time the loop runs.
    auto glonass = [](const std::string& state) {
        return [state](msg_builder_client_t* c, bytes& buf) {
            build_3rd_party_rtk_glonass_t b(c);
            b.set_state(state);
            return b.build(buf.data(), static_cast<unsigned>(buf.size()));
        };
    };
    // The port is the same valid one in each case, so the state word alone decides between a frame
    // and a refusal.
    auto wrapped = [](const std::string& state) {
        return [state](msg_builder_client_t* c, bytes& buf) {
            build_wrapped_rtk_t b(c);
            b.set_state(state), b.set_port("USB1");
            return b.build(buf.data(), static_cast<unsigned>(buf.size()));
        };
    };
    // The two commands have different word lists: ON is accepted by the first and refused by the
    // second, which is switched on with SET. One common list for both would break a case here.
    const case_t cases[] = {
        {glonass("OFF"), "[3RDPARTYRTKGLONASS]OFF,\r\n"},
        {glonass("ON"), "[3RDPARTYRTKGLONASS]ON,\r\n"},
        {glonass("AUTO"), "[3RDPARTYRTKGLONASS]AUTO,\r\n"},
        {glonass("MAYBE"), ""},
        {wrapped("SET"), "[WRAPPEDRTK]SET,USB1\r\n"},
        {wrapped("OFF"), "[WRAPPEDRTK]OFF,USB1\r\n"},
        {wrapped("ON"), ""},
    };
    for (const auto& c : cases) {
        counting_client_t client;
        bytes buf(1024, 0);
        // The build finishes before resize() cuts the buffer, since its result is the argument. A
        // refusal cuts it to nothing, which equals the empty frame of the case.
        buf.resize(c.run(&client, buf));
        EXPECT_EQ(std::string(buf.begin(), buf.end()), c.frame);
        EXPECT_EQ(client.bad_text, c.frame.empty() ? 1u : 0u) << c.frame;
    }
}
