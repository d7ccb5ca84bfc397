// The pannix plug-in (and, from the same source, the torvel plug-in)
// through the real device server on a pseudo-terminal, with the stateful
// emulator of the family on the far side: connection, the query table
// drained, position and tracking records (and the torvel heading records),
// a setting applied, saved into the receiver's profile and replayed after a
// restart. The driver's periods run ten times faster.

#include "e2e_fixture.h"
#include "pannix_stateful_receiver.h"
#include "raw_log_secrets.h"
#include "set_up_commands.h"

#include "pannix_msg/messages.h"

#include "vorn/data_type.h"
#include "vorn/msg_codec.h"

#include <gtest/gtest.h>

namespace {

#ifdef PNX_TORVEL
using emulator_t = torvel_stateful_receiver_t;
const char* const family_word = "torvel";
#else
using emulator_t = pannix_stateful_receiver_t;
const char* const family_word = "pannix";
#endif

struct family_e2e : e2e_base<emulator_t> {
    using R = misket_receiver_t;  // the frame builders the families share
    family_e2e() { device_type = family_word; }

    bool send(const vorn::msg_t& m)
    {
        vorn::msg_encoder_t enc;
        m.encodeContents(enc);
        const std::vector<std::uint8_t> buf = enc.take();
        return client.send_frame(port, msg_key_t{cat_device, m.type(), reserved_default}, buf);
    }
    std::function<bool(const frame_t&)> on_port(std::uint32_t category, unsigned type)
    {
        return [this, category, type](const frame_t& f) {
            return f.key.category == category && f.key.type == type && f.route == port;
        };
    }
    void connect()
    {
        start();
        ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms)) << server.stderr_text();
        ASSERT_TRUE(serve_until([&] { return active(); }, wait_ms)) << server.stderr_text();
    }
};

TEST_F(family_e2e, ConnectsDrainsTheQueryTableAndStreamsRecords)
{
    connect();
    // the leap-second reply gives the time: positions and tracking flow
    EXPECT_TRUE(serve_until([&] { return seen(on_port(cat_data, vorn::DATA_TYPE_POS)); }, 2 * wait_ms))
        << server.stderr_text();
    EXPECT_TRUE(serve_until([&] { return seen(on_port(cat_data, vorn::DATA_TYPE_SAT_TRACK)); }, wait_ms));
    EXPECT_GT(emu.interval("PVT1B"), 0.0);

    // every row goes out, the last of all row 0
    EXPECT_TRUE(serve_round([&] { return received("[1PPS]\r\n"); })) << server.stderr_text();
    for (const char* q : {"[2DNAVMODE]\r\n", "[NAVELEVMASK]\r\n", "[PRODUCTINFO]\r\n", "[USEPROFILE]\r\n",
                          "[IRDMSTAT]\r\n", "[LEAPSECONDS]\r\n", "[CONSTCTL]\r\n"})
        EXPECT_TRUE(received(q)) << q;
#ifdef PNX_TORVEL
    for (const char* q : {"[ANTALIGN]\r\n", "[EXTRAPBASE]\r\n", "[FIXBASELINE]\r\n", "[INCLINECONSTR]\r\n"})
        EXPECT_TRUE(received(q)) << q;
#endif
    // the receiver's profile comes back to the application
    EXPECT_TRUE(serve_until([&] { return seen(on_port(cat_device, 61)); }, wait_ms));
}

// The configuration replies, single and kept per key, reach the
// application: datum, geoid model, GGA mode, NTRIP PPP, Ethernet, virtual
// ports, serial ports, correction sources.
TEST_F(family_e2e, ConfigurationRepliesReachTheApplication)
{
    using T = vorn::PNX_N(type_t);
    connect();
    for (T t : {T::datum, T::geoidal_model, T::gga_mode, T::ntrip_ppp, T::ethernet_config, T::ethernet_vcom,
                T::serial_port_config, T::correction_enable, T::correction_max_age})
        EXPECT_TRUE(serve_until([&] { return seen(on_port(cat_device, static_cast<unsigned>(t))); }, 6 * wait_ms))
            << static_cast<unsigned>(t) << " " << server.stderr_text();
}

#ifdef PNX_TORVEL
TEST_F(family_e2e, HeadingSentencesBecomeHeadingRecords)
{
    connect();
    ASSERT_TRUE(serve_until([&] { return seen(on_port(cat_data, vorn::DATA_TYPE_POS)); }, 2 * wait_ms))
        << server.stderr_text();
    // a summary without attitude makes no record (its zeros would show as a
    // heading of 0); the heading sentence after it shows it was read
    emu.write(torvel_family_table_t::ptpsr_vhd_unavailable() + torvel_family_table_t::hdt(123.4));
    EXPECT_TRUE(serve_until([&] { return seen(on_port(cat_data, vorn::DATA_TYPE_HEADING)); }, wait_ms))
        << server.stderr_text();
    EXPECT_FALSE(seen(on_port(cat_data, vorn::DATA_TYPE_VHD_INFO)));
    // a rate of turn is read but forwarded as no record; the summary after it is
    emu.write(torvel_family_table_t::rot(1.5) + torvel_family_table_t::ptpsr_vhd(45.0));
    EXPECT_TRUE(serve_until([&] { return seen(on_port(cat_data, vorn::DATA_TYPE_VHD_INFO)); }, wait_ms));
    EXPECT_FALSE(seen(on_port(cat_data, vorn::DATA_TYPE_ROT)));
}
#endif

// A setting the receiver reported that would cut the link the server talks
// through is not replayed over that link: a manual Ethernet set-up over
// Ethernet (the family has no Bluetooth).
using family_own_link_e2e = own_link_e2e<family_e2e>;

TEST_P(family_own_link_e2e, TheReplayKeepsTheSettingOffItsOwnLink)
{
    expect_row_not_replayed();
}

const own_link_case_t family_own_links[] = {
    {"ETH1", "ETHCONFIG", "MANUAL,192.168.5.20,255.255.255.0,192.168.5.1,8.8.8.8,8.8.4.4",
     static_cast<unsigned>(vorn::PNX_N(type_t)::ethernet_config), "[ETHCONFIG]MANUAL", ""},
};
INSTANTIATE_TEST_SUITE_P(Links, family_own_link_e2e, ::testing::ValuesIn(family_own_links), own_link_case_name);

// The family does not ask the receiver for its serial modes: RS-422 on COM2,
// set by the application over COM1 and stored, is not replayed over COM2.
TEST_F(family_e2e, TheReplayKeepsRs422OffCom2WhenTheLinkIsCom2)
{
    expect_stored_setting_not_replayed_over("2", "[SERIALMODE]RS422,2", [&] {
        if (!serve_until([&] { return seen(on_port(cat_device, 61)); }, 6 * wait_ms))
            return false;
        vorn::PNX_N(serial_rs232_mode_t) mode;
        mode.port = vorn::PNX_N(port_t)::com2;
        mode.rs232 = false;
        return send(mode) && serve_until([&] { return received("[SERIALMODE]RS422,2\r\n"); }, 2 * wait_ms);
    });
}

TEST_F(family_e2e, ASettingIsAppliedSavedAndReplayedAfterARestart)
{
    connect();
    ASSERT_TRUE(serve_until([&] { return seen(on_port(cat_device, 61)); }, 6 * wait_ms)) << server.stderr_text();

    vorn::PNX_N(elevation_mask_t) mask;
    mask.mask = 12.5;
    const std::size_t from = client.history().size();
    ASSERT_TRUE(send(mask));
    EXPECT_TRUE(serve_until([&] { return emu.setting("NAVELEVMASK") != nullptr; }, wait_ms));
    // saved into the receiver's profile, and reported back by the receiver
    EXPECT_TRUE(serve_until([&] { return received("[PROFILE]SAVE"); }, wait_ms));
    EXPECT_TRUE(serve_until([&] { return seen(on_port(cat_device, 32), from); }, 2 * wait_ms));
    expect_replayed_after_restart("NAVELEVMASK", "5.000000");
}

// The stored settings of the load table go back after a restart (the SBAS
// PRN list). The pulse output, beyond the load table, goes back only when
// the user set it (family_settings_test.cpp): the receiver reported it
// here, so a receiver that came back with another one keeps its own.
TEST_F(family_e2e, StoredSettingsAreReplayedAfterARestart)
{
    emu.set("1PPS", "NEGATIVE,100,1000,0,50");
    emu.set("SBASLIST", "USER,120,121");
    connect();
    ASSERT_TRUE(serve_until([&] { return seen(on_port(cat_device, 59)) && seen(on_port(cat_device, 76)); }, 6 * wait_ms))
        << server.stderr_text();
    client.close();
    emu.close();
    server.stop();
    emu.set("1PPS", "POSITIVE,100,1000,0,50");
    emu.set("SBASLIST", "AUTO");
    emu.clear_received();
    start();
    ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms)) << server.stderr_text();
    // a SBASLIST command with a body: the replayed PRN list
    auto set_command = [&](const std::string& name) {
        const std::string& r = emu.received();
        for (std::size_t at = r.find(name); at != std::string::npos; at = r.find(name, at + 1))
            if (r.compare(at + name.size(), 2, "\r\n") != 0)
                return true;
        return false;
    };
    EXPECT_TRUE(serve_until([&] { return set_command("[SBASLIST]"); }, 2 * wait_ms)) << server.stderr_text();
    EXPECT_TRUE(serve_until([&] { return emu.setting("SBASLIST")->rfind("USER,120,121", 0) == 0; }, 2 * wait_ms))
        << *emu.setting("SBASLIST");
    // the replay has run its course (its Ethernet set-up comes after every single setting)
    EXPECT_TRUE(serve_until([&] { return set_command("[ETHCONFIG]"); }, 4 * wait_ms)) << emu.received();
    EXPECT_FALSE(set_command("[1PPS]")) << emu.received();
    EXPECT_EQ(*emu.setting("1PPS"), "POSITIVE,100,1000,0,50");
}

TEST_F(family_e2e, TheRawLogWithoutDiagnosticsHoldsTheReceiversBytes)
{
    ASSERT_NO_FATAL_FAILURE(start());
    expect_plain_raw_log_of_receiver_bytes(*this, std::string(".") + family_word);
}

// From the link set-up on, only commands of the receiver's language go
// out, and the list of the driver's own port is asked for once.
TEST_F(family_e2e, TheSetUpSpeaksOnlyTheReceiversLanguage)
{
    expect_set_up_in_receiver_language(*this);
}

// Every other form of a credential frame a receiver takes, and frames
// that another frame cuts into inside their secret, reach the raw log masked.
TEST_F(family_e2e, TheRawLogMasksEveryFormOfACredentialAndFramesCutInto)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(expect_raw_log_masked(*this, credential_form_reports));
    expect_raw_log_masks_cut_in_secrets(*this);
}

TEST_F(family_e2e, TheRawLogMasksEveryCredentialTheReceiverReports)
{
    ASSERT_NO_FATAL_FAILURE(start());
    expect_raw_log_masked(*this, {web_user_password_report, wifi_passkey_report, bluetooth_pin_report,
                                   bluetooth_set_pin_report, web_user_command_report});
}

} // namespace
