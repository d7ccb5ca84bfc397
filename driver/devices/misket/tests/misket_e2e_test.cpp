// The misket plug-in through the real device server on a pseudo-terminal,
// with a stateful misket receiver emulator on the far side: it answers the
// driver's queries with what it holds and streams what the driver set up.
// The driver's periods run ten times faster (VORN_DRIVER_TIME_SCALE).

#include "e2e_fixture.h"
#include "misket_receiver.h"
#include "misket_stateful_receiver.h"
#include "raw_log_secrets.h"
#include "set_up_commands.h"

#include "misket_msg/messages.h"

#include "vorn/almanac.h"
#include "vorn/data_type.h"
#include "vorn/msg_codec.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

struct misket_stateful_e2e : e2e_base<misket_stateful_receiver_t> {
    using R = misket_receiver_t;
    // The pings the receiver got since its record was last cleared.
    std::size_t pings()
    {
        std::size_t n = 0;
        for (std::size_t at = emu.received().find("[PING]\r\n"); at != std::string::npos;
             at = emu.received().find("[PING]\r\n", at + 1))
            ++n;
        return n;
    }
};

TEST_F(misket_stateful_e2e, ConnectsStreamsRecordsServesTheDatumRoadAndSavesTheProfile)
{
    start();
    ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms)) << server.stderr_text();
    // connection: the active port comes back as a device message (type 2)
    ASSERT_TRUE(serve_until([&] { return active(); }, wait_ms)) << server.stderr_text();

    // no position before the GPS-to-UTC parameters; then positions flow
    auto position = [&](const frame_t& f) {
        return f.key.category == cat_data && f.key.type == vorn::DATA_TYPE_POS && f.route == port;
    };
    EXPECT_FALSE(seen(position));
    emu.write(R::gps_alm1b());
    EXPECT_TRUE(serve_until([&] { return seen(position); }, wait_ms)) << emu.received() << server.stderr_text();
    auto tracking = [&](const frame_t& f) {
        return f.key.category == cat_data && f.key.type == vorn::DATA_TYPE_SAT_TRACK && f.route == port;
    };
    // the rest of the epoch may still be on its way
    EXPECT_TRUE(serve_until([&] { return seen(tracking); }, wait_ms));
    auto heading = [&](const frame_t& f) {
        return f.key.category == cat_data && f.key.type == vorn::DATA_TYPE_HEADING && f.route == port;
    };
    EXPECT_TRUE(serve_until([&] { return seen(heading); }, wait_ms));

    // the query table drains in round robin, each row at most once per
    // (scaled) second: VERSION is never answered, so it is asked again and again
    // (about one full round a scaled second with every row pending; a loaded
    // machine stretches the round, so wait for two rounds rather than a time)
    emu.clear_received();
    auto count_versions = [&] {
        const std::string got = emu.received();
        std::size_t n = 0;
        for (std::size_t at = got.find("[VERSION]\r\n"); at != std::string::npos; at = got.find("[VERSION]\r\n", at + 1))
            ++n;
        return n;
    };
    const auto t0 = std::chrono::steady_clock::now();
    serve_until([&] { return count_versions() >= 2; }, 4 * wait_ms);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const std::string got = emu.received();
    const std::size_t versions = count_versions();
    EXPECT_GE(versions, 2u);
    EXPECT_LE(versions, static_cast<std::size_t>(secs / 0.1) + 1);
    for (const char* q : {"[DYNAMICS]\r\n", "[NAVELEVMASK]\r\n", "[PRODUCTINFO]\r\n", "[OUTPUT],,,1\r\n"})
        EXPECT_NE(got.find(q), std::string::npos) << q;

    // the datum query is answered by the emulator
    auto datum_reply = [&](const frame_t& f) { return f.key.category == cat_device && f.key.type == 29 && f.route == port; };
    EXPECT_TRUE(serve_until([&] { return seen(datum_reply); }, wait_ms));

    // road of one request: datum GDA94 -> exact command -> profile save
    emu.clear_received();
    std::vector<std::uint8_t> contents = {0, 2};  // user-defined false, GDA94
    ASSERT_TRUE(client.send_frame(port, msg_key_t{cat_device, 29, reserved_default}, contents));
    EXPECT_TRUE(serve_until([&] { return received("[DATUM]GDA94\r\n"); }, wait_ms));
    EXPECT_TRUE(serve_until([&] { return received("[PROFILE]SAVE\r\n"); }, wait_ms));
    // the re-armed query asks again, and the receiver's new value comes back
    EXPECT_TRUE(serve_until([&] { return received("[DATUM]\r\n"); }, wait_ms));
    ASSERT_NE(emu.setting("DATUM"), nullptr);
    EXPECT_EQ(*emu.setting("DATUM"), "GDA94");
}

// The receiver reports GDA94, the server ends as `end_server` ends it;
// after a second start on the same data nothing is sent before the
// receiver answers, and once connected the stored datum goes back to it.
struct misket_restart_e2e : misket_stateful_e2e {
    void expect_datum_replayed_after(const std::function<void()>& end_server)
    {
        start();
        ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms));
        // the driver keeps the reported datum as a received setting
        emu.set("DATUM", "GDA94");
        auto datum_reply = [&](const frame_t& f) {
            return f.key.category == cat_device && f.key.type == 29 && f.route == port;
        };
        ASSERT_TRUE(serve_until([&] { return seen(datum_reply); }, wait_ms)) << server.stderr_text();
        client.close();
        end_server();
        emu.close();

        emu.set("DATUM", "WGS84");
        emu.clear_received();
        start();
        ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms)) << server.stderr_text();
        EXPECT_TRUE(serve_until([&] { return received("[DATUM]GDA94\r\n"); }, 2 * wait_ms)) << server.stderr_text();
        EXPECT_LT(emu.received().find("[PING]\r\n"), emu.received().find("[DATUM]GDA94\r\n"));
        EXPECT_EQ(*emu.setting("DATUM"), "GDA94");
    }
};

TEST_F(misket_restart_e2e, StoredSettingsReplayAfterARestartOnceConnected)
{
    expect_datum_replayed_after([this] {
        emu.close();
        server.stop();
    });
}

// A crash (kill -9) keeps what the driver stored: the store is written soon
// after the receiver reported the setting, not only when the server stops.
TEST_F(misket_restart_e2e, StoredSettingsSurviveAKilledServer)
{
    expect_datum_replayed_after([this] {
        const unsigned id = port;
        ASSERT_TRUE(serve_until(
            [&] { return server.settings_store(id, device_type).find("output_datum=gda94\n") != std::string::npos; },
            2 * wait_ms))
            << server.settings_store(id, device_type);
        ASSERT_TRUE(server.kill_now());
    });
}

// A setting the receiver reported that would cut the link the server talks
// through is not replayed over that link: the mass-storage USB mode over
// USB, the Bluetooth adapter off over Bluetooth, RS-422 on COM2 over COM2.
using misket_own_link_e2e = own_link_e2e<misket_stateful_e2e>;

TEST_P(misket_own_link_e2e, TheReplayKeepsTheSettingOffItsOwnLink)
{
    emu.answer_to("BTSET", "ADDR", R::ascii("BTSET", "BT BDADDR 00:0A:3A:12:34:56"));
    emu.answer_to("BTSET", "PIN", R::ascii("BTSET", "BT AUTH # 1234"));
    expect_row_not_replayed();
}

// Device message types of the misket set: USB mode, Bluetooth state,
// RS-232/RS-422 mode.
constexpr unsigned misket_usb_mode = 91, misket_bluetooth_state = 17, misket_serial_rs232_mode = 82;
const own_link_case_t misket_own_links[] = {
    {"USB1", "USBMODE", "DEVICE,MASSSTORAGE", misket_usb_mode, "[USBMODE]DEVICE", ""},
    {"BT", "BTSET", "OFF", misket_bluetooth_state, "[BTSET]OFF", ""},
    {"2", "SERIALMODE", "RS422,2", misket_serial_rs232_mode, "[SERIALMODE]RS422,2", ",2"},
};
INSTANTIATE_TEST_SUITE_P(Links, misket_own_link_e2e, ::testing::ValuesIn(misket_own_links), own_link_case_name);

TEST_F(misket_stateful_e2e, SilenceMakesTheWatchdogPingAgain)
{
    start(fast_silence);
    ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms));
    ASSERT_TRUE(serve_until([&] { return active(); }, wait_ms));
    // silence for more than the (scaled) 5 s: the next watchdog tick pings,
    // and keeps pinging while the receiver stays silent
    emu.fall_silent(true);
    emu.clear_received();
    EXPECT_TRUE(serve_until([&] { return pings() >= 2; }, 2 * wait_ms));
}

// A receiver that answers the driver but streams nothing: "No
// communication" is raised once and stays up through the attempts to set
// the link up again, which the log names once; it goes once the streams
// flow again.
TEST_F(misket_stateful_e2e, AnAnsweringButSilentReceiverRaisesNoCommunicationOnce)
{
    start(fast_silence);
    ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms));
    ASSERT_TRUE(serve_until([&] { return active(); }, wait_ms));
    const auto no_communication = [&](std::size_t from) {
        std::vector<bool> states;
        for (std::size_t i = from; i < client.history().size(); ++i) {
            const auto& f = client.history()[i];
            if (is_event(f, ev_alarms) && f.route == port) {
                const auto general = payload_from<alarms_ev_t>(f.contents).general;
                states.push_back(!general.empty() && general[0]);
            }
        }
        return states;
    };
    ASSERT_TRUE(serve_until([&] { auto s = no_communication(0); return !s.empty() && !s.back(); }, wait_ms));

    emu.hold_streams(true);
    emu.clear_received();
    const std::size_t from = client.history().size();
    // the log of this silence only: a busy machine may have let the
    // scaled limit pass once already while the link came up
    const std::size_t log_mark = server.stderr_text().size();
    EXPECT_TRUE(serve_until([&] { return pings() >= 3; }, 4 * wait_ms)) << server.stderr_text();
    serve_until([] { return false; }, 300);
    EXPECT_EQ(no_communication(from), std::vector<bool>{true}) << server.stderr_text();
    std::size_t lines = 0;
    const std::string text = server.stderr_text();
    for (std::size_t at = text.find("no input for", log_mark); at != std::string::npos;
         at = text.find("no input for", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << text;

    emu.hold_streams(false);
    EXPECT_TRUE(serve_until([&] { auto s = no_communication(from); return !s.empty() && !s.back(); }, 2 * wait_ms))
        << server.stderr_text();
}

// A receiver that answers the ping on its first serial port (the receiver
// names it "1") gets the connection set-up like one on USB, and its link
// comes back after the watchdog pinged it out of a silence.
TEST_F(misket_stateful_e2e, AReceiverOnCom1IsSetUpAndComesBackAfterSilence)
{
    emu.set_port_name("1");
    start(fast_silence);
    ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms)) << server.stderr_text();
    ASSERT_TRUE(serve_until([&] { return active(); }, wait_ms)) << server.stderr_text();
    EXPECT_TRUE(serve_until([&] { return received("[OUTPUT]"); }, wait_ms)) << emu.received();
    EXPECT_TRUE(serve_until([&] { return received("[DATUM]\r\n"); }, wait_ms)) << emu.received();

    emu.fall_silent(true);
    emu.clear_received();
    EXPECT_TRUE(serve_until([&] { return received("[PING]\r\n"); }, 2 * wait_ms));
    emu.fall_silent(false);
    const std::size_t from = client.history().size();
    emu.clear_received();
    EXPECT_TRUE(serve_until([&] { return active(from); }, 2 * wait_ms)) << emu.received();
    EXPECT_TRUE(serve_until([&] { return received("[DATUM]\r\n"); }, 2 * wait_ms)) << emu.received();
}

TEST_F(misket_stateful_e2e, AGlonassAlmanacReachesTheServersStoreAndTheApplication)
{
    start();
    ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms));
    auto glonass = [](const frame_t& f) {
        if (f.key.category != cat_event || f.key.type != 18)
            return false;
        vorn::almanac_msg_t<vorn::alm_data_glonass_t> m;
        try {
            vorn::msg_decoder_t dec(f.key, f.contents.data(), f.contents.size());
            m.decodeContents(dec);
        } catch (const std::exception&) {
            return false;  // the almanac of another constellation
        }
        return m.constellation == vorn::ALM_GLONASS && m.entries.size() == 24 && m.entries[0].slot == 1
               && m.entries[0].healthy && !m.entries[1].healthy;
    };
    emu.write(R::glonass_alm1b());
    // published by the driver through the server's GLONASS store ...
    EXPECT_TRUE(client.wait_for([&](const frame_t& f) { return f.route == port && glonass(f); }, wait_ms))
        << server.stderr_text();
    // ... which keeps it for an application that asks later
    ASSERT_TRUE(client.request(route_server, req_almanacs, almanacs_req_t{vorn::ALM_GLONASS}));
    EXPECT_TRUE(client.wait_for([&](const frame_t& f) { return f.route == route_server && glonass(f); }, wait_ms));
}

// A setting the application sets is kept by the receiver and comes back
// through the driver's re-armed query; a refused one leaves the receiver's
// value, which the query brings back as it stands.
TEST_F(misket_stateful_e2e, SettingsComeBackFromTheReceiverAndARefusalKeepsItsValue)
{
    start();
    auto datum_is = [&](std::uint8_t datum) {
        return [this, datum](const frame_t& f) {
            return f.key.category == cat_device && f.key.type == 29 && f.route == port && f.contents.size() >= 2
                && f.contents[1] == datum;
        };
    };
    // the link comes up and the monitor set streams at the monitor rate
    ASSERT_TRUE(serve_until([&] { return seen(datum_is(1)); }, 3 * wait_ms)) << server.stderr_text();
    EXPECT_TRUE(serve_until([&] { return emu.position_interval() > 0; }, wait_ms));

    std::vector<std::uint8_t> gda94 = {0, 2};
    std::size_t from = client.history().size();
    ASSERT_TRUE(client.send_frame(port, msg_key_t{cat_device, 29, reserved_default}, gda94));
    auto seen_since = [&](std::size_t at, const std::function<bool(const frame_t&)>& p) {
        for (std::size_t i = at; i < client.history().size(); ++i)
            if (p(client.history()[i]))
                return true;
        return false;
    };
    EXPECT_TRUE(serve_until([&] { return seen_since(from, datum_is(2)); }, 3 * wait_ms)) << server.stderr_text();
    ASSERT_NE(emu.setting("DATUM"), nullptr);
    EXPECT_EQ(*emu.setting("DATUM"), "GDA94");

    // refused: the receiver keeps GDA94 and the application hears it again
    emu.refuse("DATUM");
    std::vector<std::uint8_t> wgs84 = {0, 1};
    from = client.history().size();
    ASSERT_TRUE(client.send_frame(port, msg_key_t{cat_device, 29, reserved_default}, wgs84));
    EXPECT_TRUE(serve_until([&] { return emu.received().find("[DATUM]WGS84\r\n") != std::string::npos; }, wait_ms));
    EXPECT_TRUE(serve_until([&] { return seen_since(from, datum_is(2)); }, 3 * wait_ms));
    EXPECT_FALSE(seen_since(from, datum_is(1)));
    EXPECT_EQ(*emu.setting("DATUM"), "GDA94");

    // a frame cut in two is skipped and the next answers still arrive
    emu.cut_next_frame();
    from = client.history().size();
    ASSERT_TRUE(client.send_frame(port, msg_key_t{cat_device, 29, reserved_default}, wgs84));
    EXPECT_TRUE(serve_until([&] { return seen_since(from, datum_is(2)); }, 3 * wait_ms));
}

TEST_F(misket_stateful_e2e, TheRawLogWithoutDiagnosticsHoldsTheReceiversBytes)
{
    ASSERT_NO_FATAL_FAILURE(start());
    expect_plain_raw_log_of_receiver_bytes(*this, ".misket");
}

// Texts from a wire client that could start, split or end a command, hold a
// control or non-ASCII byte or exceed their field never reach the receiver;
// a fine one still does.
TEST_F(misket_stateful_e2e, BreakingTextFromAClientNeverReachesTheReceiver)
{
    start();
    ASSERT_TRUE(serve_until([&] { return emu.position_interval() > 0; }, 3 * wait_ms)) << server.stderr_text();
    auto send = [&](const vorn::msg_t& m) {
        vorn::msg_encoder_t enc;
        m.encodeContents(enc);
        return client.send_frame(port, msg_key_t{cat_device, m.type(), reserved_default}, enc.take());
    };
    const std::size_t mark = emu.received().size();
    for (const std::string& bad : {std::string("A$JRESET"), std::string("A[SHUTDOWN]HALT"), std::string("AB]"),
                                   std::string("A*1A2B"), std::string("A,B"), std::string("A\r\n[SHUTDOWN]HALT"),
                                   std::string("A\tB"), std::string("A\xff"), std::string("A\"B"),
                                   std::string(300, 'A')}) {
        vorn::misket_ant_remote_t remote;
        remote.use_auto = false;
        remote.name = bad;
        ASSERT_TRUE(send(remote));
        vorn::misket_base_name_t base;
        base.name = bad;
        ASSERT_TRUE(send(base));
        vorn::misket_ntrip_config_t ntrip;
        ntrip.host = "caster";
        ntrip.password = bad;
        ASSERT_TRUE(send(ntrip));
    }
    vorn::misket_ant_remote_t fine;
    fine.use_auto = false;
    fine.name = "GOODANT";
    ASSERT_TRUE(send(fine));
    EXPECT_TRUE(serve_until([&] { return emu.received().find("[ANTREMOTE]MANUAL,\"GOODANT\"", mark) != std::string::npos; },
                            2 * wait_ms))
        << server.stderr_text();
    const std::string heard = emu.received().substr(mark);
    for (const char* never : {"SHUTDOWN", "$J", "\t", "\xff", "AAAAAAAA", "[REFNAME]\"", "[NTRIPCONFIG]\"", "AB]"})
        EXPECT_EQ(heard.find(never), std::string::npos) << never << "\n" << heard;
    EXPECT_EQ(heard.find("[ANTREMOTE]MANUAL"), heard.find("[ANTREMOTE]MANUAL,\"GOODANT\"")) << heard;
    EXPECT_NE(server.stderr_text().find("refused text"), std::string::npos);
}

// From the link set-up on, only commands of the receiver's language go
// out, and the list of the driver's own port is asked for once.
TEST_F(misket_stateful_e2e, TheSetUpSpeaksOnlyTheReceiversLanguage)
{
    expect_set_up_in_receiver_language(*this);
}

// Every other form of a credential frame a receiver takes, and frames
// that another frame cuts into inside their secret, reach the raw log masked.
TEST_F(misket_stateful_e2e, TheRawLogMasksEveryFormOfACredentialAndFramesCutInto)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(expect_raw_log_masked(*this, credential_form_reports));
    expect_raw_log_masks_cut_in_secrets(*this);
}

TEST_F(misket_stateful_e2e, TheRawLogMasksEveryCredentialTheReceiverReports)
{
    ASSERT_NO_FATAL_FAILURE(start());
    expect_raw_log_masked(*this,
                          {ntrip_password_report, web_user_password_report, wifi_passkey_report, bluetooth_pin_report,
                           bluetooth_set_pin_report, web_user_command_report});
}

} // namespace
