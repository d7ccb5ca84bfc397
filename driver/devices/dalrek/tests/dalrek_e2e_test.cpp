// The dalrek plug-in through the real device server on a pseudo-terminal,
// with the stateful dalrek receiver emulator on the far side: it answers the
// driver's queries with what it holds and streams what the driver set up.
// The driver's periods run ten times faster (VORN_DRIVER_TIME_SCALE).

#include "capture_file.h"
#include "dalrek_stateful_receiver.h"
#include "e2e_fixture.h"
#include "misket_receiver.h"
#include "raw_log_secrets.h"
#include "set_up_commands.h"

#include "dalrek_msg/messages.h"

#include "vorn/almanac.h"
#include "vorn/data_type.h"
#include "vorn/msg_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>

namespace {

struct dalrek_e2e : e2e_base<dalrek_stateful_receiver_t> {
    using R = misket_receiver_t;  // the frame builders the families share
    dalrek_e2e() { device_type = "dalrek"; }

    // An application request as the wire carries it.
    bool send(const vorn::msg_t& m)
    {
        vorn::msg_encoder_t enc;
        m.encodeContents(enc);
        const std::vector<std::uint8_t> buf = enc.take();
        return client.send_frame(port, msg_key_t{cat_device, m.type(), reserved_default}, buf);
    }
    std::function<bool(const frame_t&)> data(unsigned type)
    {
        return [this, type](const frame_t& f) { return f.key.category == cat_data && f.key.type == type && f.route == port; };
    }
    std::function<bool(const frame_t&)> device(unsigned type)
    {
        return [this, type](const frame_t& f) { return f.key.category == cat_device && f.key.type == type && f.route == port; };
    }
    // A frame's contents read into `msg`; false when they do not read.
    template <class M>
    static bool decoded(const frame_t& f, M& msg)
    {
        try {
            vorn::msg_decoder_t dec(f.key, f.contents.data(), f.contents.size());
            msg.decodeContents(dec);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // The link up and the receiver's profile reported (its name known).
    void start_with_profile()
    {
        start();
        ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms)) << server.stderr_text();
        ASSERT_TRUE(serve_until([&] { return active(); }, wait_ms)) << server.stderr_text();
        ASSERT_TRUE(serve_until([&] { return seen(device(44)); }, 6 * wait_ms)) << server.stderr_text();
    }
};

TEST_F(dalrek_e2e, ConnectsDrainsTheQueryTableAndStreamsRecords)
{
    start();
    ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms)) << server.stderr_text();
    ASSERT_TRUE(serve_until([&] { return active(); }, wait_ms)) << server.stderr_text();

    // no position before the GPS-to-UTC parameters; then positions and
    // tracking flow at the rates the driver set up
    EXPECT_FALSE(seen(data(vorn::DATA_TYPE_POS)));
    emu.write(R::gps_alm1b());
    EXPECT_TRUE(serve_until([&] { return seen(data(vorn::DATA_TYPE_POS)); }, wait_ms)) << server.stderr_text();
    EXPECT_TRUE(serve_until([&] { return seen(data(vorn::DATA_TYPE_SAT_TRACK)); }, wait_ms));
    EXPECT_GT(emu.interval("SFSTATUS1B"), 0.0);

    // the query table drains: every row goes out, the last of all row 0
    EXPECT_TRUE(serve_round([&] { return received("[1PPS]\r\n"); })) << server.stderr_text();
    for (const char* q : {"[2DNAVMODE]\r\n", "[NAVELEVMASK]\r\n", "[PRODUCTINFO]\r\n", "[USEPROFILE]\r\n",
                          "[TRACKINGMODE]\r\n", "[SETTIME]\r\n", "[SETPOSITION]\r\n"})
        EXPECT_TRUE(received(q)) << q;
    // the receiver's profile is known: it comes back to the application
    EXPECT_TRUE(serve_until([&] { return seen(device(44)); }, wait_ms));
    // so do its logging, equipment and clock: the antenna list in its two
    // blocks, the Bluetooth address asked for once Bluetooth is on
    using T = vorn::dalrek_type_t;
    for (T type : {T::tracking_mode, T::set_time, T::set_position, T::usb_mode, T::web_control, T::log_state,
                   T::bluetooth_addr, T::bluetooth_pin, T::ant_list_start})
        EXPECT_TRUE(serve_until([&] { return seen(device(static_cast<unsigned>(type))); }, wait_ms))
            << static_cast<unsigned>(type);
    EXPECT_TRUE(serve_until([&] { return received("[ANTLIST]LAST200\r\n"); }, wait_ms));
    const auto antennas = [&] {
        const auto is_name = device(static_cast<unsigned>(T::ant_list));
        return std::count_if(client.history().begin(), client.history().end(), is_name);
    };
    EXPECT_TRUE(serve_until([&] { return antennas() >= 2; }, wait_ms));
}

TEST_F(dalrek_e2e, ASettingIsAppliedSavedAndReplayedAfterARestart)
{
    // the receiver's profile name is known before the change
    ASSERT_NO_FATAL_FAILURE(start_with_profile());

    vorn::dalrek_elev_mask_t mask;
    mask.mask = 12.5;
    const std::size_t from = client.history().size();
    ASSERT_TRUE(send(mask));
    EXPECT_TRUE(serve_until([&] { return emu.setting("NAVELEVMASK") != nullptr; }, wait_ms));
    // saved into the receiver's profile, and reported back by the receiver
    EXPECT_TRUE(serve_until([&] { return received("[PROFILE]SAVE"); }, wait_ms));
    EXPECT_TRUE(serve_until([&] { return seen(device(6), from); }, 2 * wait_ms));
    expect_replayed_after_restart("NAVELEVMASK", "5.000000");
}

// A setting the receiver reported that would cut the link the server talks
// through is not replayed over that link: the mass-storage USB mode over
// USB, the Bluetooth adapter off over Bluetooth, RS-422 on COM2 over COM2.
using dalrek_own_link_e2e = own_link_e2e<dalrek_e2e>;

TEST_P(dalrek_own_link_e2e, TheReplayKeepsTheSettingOffItsOwnLink)
{
    expect_row_not_replayed();
}

const own_link_case_t dalrek_own_links[] = {
    {"USB1", "USBMODE", "DEVICE,MASSSTORAGE", static_cast<unsigned>(vorn::dalrek_type_t::usb_mode), "[USBMODE]DEVICE",
     ""},
    {"BT", "BTSET", "OFF", static_cast<unsigned>(vorn::dalrek_type_t::bluetooth_state), "[BTSET]OFF", ""},
    {"2", "SERIALMODE", "RS422", static_cast<unsigned>(vorn::dalrek_type_t::serial_mode), "[SERIALMODE]RS422", ""},
};
INSTANTIATE_TEST_SUITE_P(Links, dalrek_own_link_e2e, ::testing::ValuesIn(dalrek_own_links), own_link_case_name);

// The almanacs the receiver answers the driver's request with reach the
// application whole: every GPS satellite of the constellation healthy, and
// the GLONASS almanac dated (its four-year interval and day), so the
// satellite forecast has orbits to work on.
TEST_F(dalrek_e2e, TheReceiversAlmanacsReachTheApplicationWhole)
{
    emu.answer_almanacs(true);
    start();
    ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms)) << server.stderr_text();
    vorn::almanac_msg_t<vorn::alm_data_gps_t> gps;
    vorn::almanac_msg_t<vorn::alm_data_glonass_t> glonass;
    const auto decode = [](const frame_t& f, auto& msg, vorn::alm_constellation_t c) {
        return is_event(f, ev_almanacs) && decoded(f, msg) && msg.constellation == c;
    };
    std::size_t read = 0;
    bool have_gps = false, have_glonass = false;
    EXPECT_TRUE(serve_until(
        [&] {
            for (; read < client.history().size(); ++read) {
                const frame_t& f = client.history()[read];
                vorn::almanac_msg_t<vorn::alm_data_gps_t> g;
                vorn::almanac_msg_t<vorn::alm_data_glonass_t> r;
                if (decode(f, g, vorn::ALM_GPS))
                    gps = g, have_gps = true;
                else if (decode(f, r, vorn::ALM_GLONASS))
                    glonass = r, have_glonass = true;
            }
            return have_gps && have_glonass;
        },
        6 * wait_ms))
        << server.stderr_text();
    EXPECT_GE(gps.entries.size(), 24u);
    for (const auto& e : gps.entries) {
        EXPECT_EQ(e.health, 0) << int(e.id);
        EXPECT_EQ(e.ref_week, 2300) << int(e.id);
        EXPECT_GT(e.sqrt_a, 5000.0) << int(e.id);
    }
    EXPECT_EQ(glonass.entries.size(), 24u);
    for (const auto& e : glonass.entries) {
        EXPECT_TRUE(e.healthy) << int(e.slot);
        EXPECT_GT(e.n4, 0) << int(e.slot);
        EXPECT_GT(e.na, 0) << int(e.slot);
    }
}

TEST_F(dalrek_e2e, TheWatchdogPingsAgainWhenTheStarFireStatusStops)
{
    start();
    ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms));
    ASSERT_TRUE(serve_until([&] { return active(); }, wait_ms));
    emu.write(R::gps_alm1b());
    ASSERT_TRUE(serve_until([&] { return emu.interval("SFSTATUS1B") > 0; }, wait_ms));
    // PVT1B and CHNLSTATUS1B go on; SFSTATUS1B alone stops
    emu.clear_received();
    emu.stop_stream("SFSTATUS1B");
    EXPECT_TRUE(serve_until([&] { return received("[PING]\r\n"); }, 2 * wait_ms)) << server.stderr_text();
}

// The application switches the receiver's profile and sets a serial port:
// the receiver reports the new profile, a change made right after the
// switch is saved into the new profile (never into the old one), and the
// other serial port takes its framing.
TEST_F(dalrek_e2e, AProfileSwitchAndAPortSettingThroughTheServer)
{
    ASSERT_NO_FATAL_FAILURE(start_with_profile());

    vorn::dalrek_profile_t use;
    use.cmd = use.use;
    use.name = "FIELD";
    ASSERT_TRUE(send(use));
    EXPECT_TRUE(serve_until([&] { return received("[USEPROFILE]\"FIELD\"\r\n"); }, wait_ms));
    // a save due before the switch still goes to the old profile, ahead of it
    const std::size_t switched_at = emu.received().find("[USEPROFILE]\"FIELD\"\r\n");
    // the receiver is asked which profile it uses, and a change now goes
    // into that profile
    EXPECT_TRUE(serve_until([&] { return emu.setting("USEPROFILE") && *emu.setting("USEPROFILE") == "\"FIELD\""; }, wait_ms));
    vorn::dalrek_pdop_limit_t pdop;
    pdop.limit = 7;
    ASSERT_TRUE(send(pdop));
    EXPECT_TRUE(serve_until([&] { return received("[PROFILE]SAVEAS,\"FIELD\"\r\n"); }, 3 * wait_ms))
        << server.stderr_text() << hobrak_test::escaped_commands({emu.received().substr(switched_at)});
    EXPECT_EQ(emu.received().find("[PROFILE]SAVEAS,\"DEFAULT\"", switched_at), std::string::npos)
        << hobrak_test::escaped_commands({emu.received().substr(switched_at > 400 ? switched_at - 400 : 0)});

    // the other serial port (the link is USB1)
    vorn::dalrek_port_comms_t port;
    port.port = vorn::dalrek_com2;
    port.baud = 38400;
    port.char_size = vorn::CHAR_SIZE_8;
    port.parity = vorn::PARITY_EVEN;
    port.stop_bits = vorn::STOP_BITS_1;
    ASSERT_TRUE(send(port));
    // the receiver starts with a framing of its own on every port
    EXPECT_TRUE(serve_until(
        [&] { return emu.port_framing(2) != nullptr && *emu.port_framing(2) == "38400,8,1,EVEN"; }, wait_ms))
        << (emu.port_framing(2) ? *emu.port_framing(2) : std::string("no framing"));
    // the switch went out once: sent again it would load the profile over
    // the change made after it
    const std::string after = emu.received().substr(switched_at + 1);
    EXPECT_EQ(after.find("[USEPROFILE]\"FIELD\""), std::string::npos) << hobrak_test::escaped_commands({after});
}

// The application saves the receiver's settings as a new profile, then
// deletes it: the profile list the application is handed shows the new
// profile, and each command goes out once (the listing shows profiles,
// never the command, and must not make it go again) over longer than the
// driver waits for an answer before it sends a request again.
TEST_F(dalrek_e2e, AProfileSaveAsAndADeleteGoOutOnceEach)
{
    ASSERT_NO_FATAL_FAILURE(start_with_profile());
    const auto listed = [&](const std::string& name, std::size_t from) {
        return seen(
            [&](const frame_t& f) {
                vorn::dalrek_profile_list_t entry;
                return device(static_cast<unsigned>(entry.id))(f) && decoded(f, entry) && entry.name == name;
            },
            from);
    };
    const std::string save_as = "[PROFILE]SAVEAS,\"SPARE\"\r\n", remove = "[PROFILE]DELETE,\"SPARE\"\r\n";
    const auto count = [&](const std::string& cmd) {
        std::size_t n = 0;
        for (std::size_t at = emu.received().find(cmd); at != std::string::npos; at = emu.received().find(cmd, at + 1))
            ++n;
        return n;
    };
    vorn::dalrek_profile_t m;
    m.cmd = m.save;
    m.name = "SPARE";
    const std::size_t from = client.history().size();
    ASSERT_TRUE(send(m));
    EXPECT_TRUE(serve_until([&] { return listed("SPARE", from); }, 2 * wait_ms)) << server.stderr_text();
    m.cmd = m.delete_profile;
    ASSERT_TRUE(send(m));
    EXPECT_TRUE(serve_until([&] { return received(remove); }, wait_ms));
    // the driver's wait for an answer (10 s, whatever the time scale) and more
    EXPECT_FALSE(serve_until([&] { return count(save_as) > 1 || count(remove) > 1; }, 12000))
        << hobrak_test::escaped_commands({emu.received()});
}

TEST_F(dalrek_e2e, TheRawLogWithoutDiagnosticsHoldsTheReceiversBytes)
{
    ASSERT_NO_FATAL_FAILURE(start());
    expect_plain_raw_log_of_receiver_bytes(*this, ".dalrek");
}

// From the link set-up on, only commands of the receiver's language go
// out, and the list of the driver's own port is asked for once.
TEST_F(dalrek_e2e, TheSetUpSpeaksOnlyTheReceiversLanguage)
{
    expect_set_up_in_receiver_language(*this);
}

// Every other form of a credential frame a receiver takes, and frames
// that another frame cuts into inside their secret, reach the raw log masked.
TEST_F(dalrek_e2e, TheRawLogMasksEveryFormOfACredentialAndFramesCutInto)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(expect_raw_log_masked(*this, credential_form_reports));
    expect_raw_log_masks_cut_in_secrets(*this);
}

TEST_F(dalrek_e2e, TheRawLogMasksEveryCredentialTheReceiverReports)
{
    ASSERT_NO_FATAL_FAILURE(start());
    expect_raw_log_masked(*this, {ntrip_password_report, web_user_password_report, bluetooth_pin_report,
                                   bluetooth_set_pin_report, web_user_command_report});
}

} // namespace
