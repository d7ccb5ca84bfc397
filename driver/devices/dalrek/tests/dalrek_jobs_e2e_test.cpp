// Firmware update and web-interface upload through the real device server
// and the dalrek plug-in, against the stateful dalrek receiver's bootloaders
// (older packages, loaded at 57600 baud) and its web loader (16-bit set-up
// count, "WEBPAGES" FORMAT first) on a pseudo-terminal.

#include "dalrek_stateful_receiver.h"
#include "firmware_package_maker.h"
#include "jobs_e2e_fixture.h"

#include "dalrek_msg/messages.h"

namespace {

using L = dalrek_loaders_t;

struct dalrek_msgs_t {
    using fw_update_t = vorn::dalrek_fw_update_t;
    using web_cmd_t = vorn::dalrek_webui_upload_cmd_t;
    static constexpr unsigned web_state_type = static_cast<unsigned>(vorn::dalrek_type_t::webui_upload_state),
                              web_percent_type = static_cast<unsigned>(vorn::dalrek_type_t::webui_upload_percent);
    static constexpr const char* family = "dalrek";
};
using namespace hobrak_test::jobs_e2e;

// The receiver is reached through its COM1 ("1"), whose speed the update
// changes.
struct dalrek_jobs_e2e : fixture_t<dalrek_stateful_receiver_t, dalrek_msgs_t> {
    dalrek_jobs_e2e() { emu.set_port_name("1"); }

    // The receiver answers its pings through `name` from now on: silent
    // until the driver's watchdog starts the link again, then set up anew.
    void reconnect_through(const std::string& name)
    {
        emu.set_port_name(name);
        emu.fall_silent(true);
        const std::size_t got = emu.received().size();
        // the silence limit is a real link's 5 s (`fast`)
        ASSERT_TRUE(serve_until([&] { return emu.received().find("[PING]\r\n", got) != std::string::npos; },
                                3 * wait_ms));
        const std::size_t from = client.history().size();
        emu.fall_silent(false);
        ASSERT_TRUE(connected_after(from)) << name << server.stderr_text();
    }
};

TEST_F(dalrek_jobs_e2e, FirmwareUpdateAt57600LoadsThePackageHoldsSettingsAndGivesTheLinkBack)
{
    std::map<std::uint32_t, std::string> nav, pio;
    const std::string path = temp_file(fw_component_as(ombrel_style, 2, 0x10000, 40, 64, &nav)
                                       + fw_component_as(ombrel_style, 4, 0x20000, 12, 32, &pio));
    const std::size_t got_from = emu.received().size();
    // given PIO first: the main component runs first
    const std::size_t from = start_update({{1, 4}, {0, 2}}, path);
    ASSERT_TRUE(serve_until([&] { return has_text(fw_states(from), "NAV: Ping bootloader"); }, job_ms))
        << server.stderr_text();
    // the receiver and the line go to 57600 for the bootloader (the state
    // may reach the client before the receiver has read the change)
    EXPECT_TRUE(serve_until([&] { return emu.baud() == 57600u; }, wait_ms)) << emu.baud();
    EXPECT_TRUE(emu.speeds_match());
    // while the job owns the port a setting waits and a one-off command is refused
    vorn::dalrek_elev_mask_t mask;
    mask.mask = 12.5;
    send(mask);
    vorn::dalrek_shutdown_t halt;
    send(halt);

    // the receiver's memory holds the package, byte for byte
    expect_nav_and_pio_loaded(from, nav, pio);

    const std::size_t cold = emu.received().find("[COLDSTART]", got_from);
    ASSERT_NE(cold, std::string::npos);
    // (a query asked just before the request may still go)
    const std::string during = update_window(got_from);
    EXPECT_NE(during.find("[OUTPUT]NONE"), std::string::npos);
    for (const char* cmd : {"[DATUM]\r\n", "[NAVELEVMASK]", "[SHUTDOWN]"})
        EXPECT_EQ(during.find(cmd), std::string::npos) << cmd;

    // the link comes back: ping, queries, and the held setting applied
    expect_reconnects(from, cold);
    EXPECT_TRUE(serve_until([&] { return emu.setting("NAVELEVMASK") != nullptr; }, wait_ms * 3));
    EXPECT_EQ(emu.received().find("[SHUTDOWN]", got_from), std::string::npos);

    // the input watchdog runs again: a silent receiver is pinged anew
    // (past the real link's 5 s silence limit, `fast`)
    const std::size_t quiet = emu.received().size();
    emu.fall_silent(true);
    EXPECT_TRUE(
        serve_until([&] { return emu.received().find("[PING]\r\n", quiet) != std::string::npos; }, 3 * wait_ms));
    emu.fall_silent(false);
    // and the log says why the link was set up again
    EXPECT_NE(server.stderr_text().find("ms: the link is set up again"), std::string::npos) << server.stderr_text();
}

TEST_F(dalrek_jobs_e2e, WebUploadFormatsTheFolderWritesBothPassesAndTheReceiverComesBack)
{
    emu.loaders().web_files["A:/WEB/ZOD/old.html"] = "stale";
    // a file above 64 KiB: its set-up carries the low 16 bits of the size
    const std::vector<std::pair<std::string, std::string>> list
        = {{"index.html", std::string(70000, 'p')}, {"css/site.css", "body{color:red}"}, {"empty.txt", ""}};
    const std::string path = web_package(list);
    const std::size_t got_from = emu.received().size();
    const std::size_t from = start_upload(path);
    const auto end = web_final(from);
    ASSERT_TRUE(end) << server.stderr_text();
    EXPECT_EQ(end->state, 2u) << end->text;
    EXPECT_EQ(end->text, "Upload complete");
    for (const char* t : {"Scanning package", "Formatting", "Pinging", "Loading files", "Writing uploaded files",
                          "Waiting for reboot"})
        EXPECT_TRUE(has_text(web_states(from), t)) << t;

    // formatted once, before the first file
    EXPECT_EQ(emu.loaders().formats, 1u);
    const std::size_t format = emu.received().find("[WEBPAGES]FORMAT\r\n", got_from);
    ASSERT_NE(format, std::string::npos);
    EXPECT_LT(format, emu.received().find("[WEBLOADB]", got_from));
    EXPECT_EQ(emu.loaders().web_files.count("A:/WEB/ZOD/old.html"), 0u);
    expect_written_to_both_folders(list);
    expect_growing_to_one(web_percents(from));
    expect_reconnects(from, emu.received().rfind("[WEBLOADB]"));
}

// A refused file ends the upload with the receiver's own words after ": ";
// the web loader is pinged out of the file and the link comes back.
TEST_F(dalrek_jobs_e2e, AFileTheWebLoaderRefusesEndsTheUploadWithItsErrorText)
{
    emu.loaders().fail_next(L::web, 4, 1, 0, "no space");
    const std::size_t from = start_upload(web_package({{"index.html", "<html/>"}}));
    const auto end = web_final(from);
    ASSERT_TRUE(end) << server.stderr_text();
    EXPECT_EQ(end->state, 0u);
    EXPECT_EQ(end->text, "Setup reply failed for file A:/WEB/ZOD/index.html: no space");
    EXPECT_TRUE(serve_until([&] { return emu.loaders().commands.back() == std::make_pair(L::web, 1u); }, wait_ms));
    EXPECT_EQ(emu.loaders().web_writes, 0u);
    expect_reconnects(from, emu.received().rfind("[WEBLOADB]"));
}

// Bluetooth, and an Ethernet port whose PC side is not a TCP Connect link:
// refused before anything reaches the receiver.
TEST_F(dalrek_jobs_e2e, AnUpdateOverAPortThatCannotCarryItIsRefused)
{
    const std::string path = temp_file(fw_component_as(ombrel_style, 2, 0x10000, 8));
    for (const char* name : {"BT", "ETH1"}) {
        reconnect_through(name);
        const std::size_t got = emu.received().size();
        const std::size_t from = send_update({{0, 2}}, path);
        const auto end = fw_final(from, wait_ms * 3);
        ASSERT_TRUE(end) << name;
        EXPECT_EQ(end->state, 0u) << name;
        EXPECT_EQ(end->text, "Invalid port for update") << name;
        // the link stays the driver's: it goes on querying
        vorn::dalrek_query_t q;
        q.requested = vorn::dalrek_type_t::type_all;
        send(q);
        EXPECT_TRUE(serve_until([&] { return emu.received().find("[DATUM]\r\n", got) != std::string::npos; },
                                wait_ms * 3))
            << name;
        for (const char* cmd : {"[OUTPUT]NONE\r\n", "[BOOTLOAD", "[PORT],57600"})
            EXPECT_EQ(emu.received().find(cmd, got), std::string::npos) << name << " " << cmd;
    }
    EXPECT_TRUE(emu.loaders().commands.empty());
    EXPECT_EQ(emu.loaders().boot_a_count, 0u);
}

} // namespace
