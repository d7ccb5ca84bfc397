// Firmware update and web-interface upload through the real device server
// and the pannix plug-in (and, from the same source, the torvel plug-in),
// against the emulated receiver's bootloaders and web loader on a
// pseudo-terminal.

#include "jobs_e2e_fixture.h"
#include "pannix_stateful_receiver.h"

#include "pannix_msg/messages.h"

namespace {

using L = misket_loaders_t;

struct family_msgs_t {
    using fw_update_t = vorn::PNX_N(firmware_update_t);
    using web_cmd_t = vorn::PNX_N(webui_upload_cmd_t);
    static constexpr unsigned web_state_type = 94, web_percent_type = 95;
#ifdef PNX_TORVEL
    static constexpr const char* family = "torvel";
#else
    static constexpr const char* family = "pannix";
#endif
};
#ifdef PNX_TORVEL
using emulator_t = torvel_stateful_receiver_t;
#else
using emulator_t = pannix_stateful_receiver_t;
#endif
using namespace hobrak_test::jobs_e2e;
using family_jobs_e2e = fixture_t<emulator_t, family_msgs_t>;

// The navigation firmware and the PIO application: every record where it
// belongs, the progress up to 1, one cold start, and the driver back on the
// link and asking its settings again.
TEST_F(family_jobs_e2e, FirmwareUpdateLoadsThePackageAndTheDriverComesBack)
{
    std::map<std::uint32_t, std::string> nav, pio;
    const std::string path = temp_file(fw_component(2, 0x10000, 24, 64, &nav) + fw_component(6, 0x20000, 8, 32, &pio));
    const std::size_t got_from = emu.received().size();
    const std::size_t from = start_update({{0, 2}, {1, 6}}, path);
    ASSERT_TRUE(ended_with(fw_final(from), 2, "Update complete")) << server.stderr_text();
    for (const char* t : {"NAV: Send BOOTLOADA", "NAV: Loading data", "PIOAPP: Loading data", "Issuing COLDSTART"})
        EXPECT_TRUE(has_text(fw_states(from), t)) << t;
    expect_growing_to_one(fw_percents(from));

    EXPECT_EQ(emu.loaders().memory[L::main_boot], nav);
    EXPECT_EQ(emu.loaders().memory[L::pio_boot], pio);
    EXPECT_EQ(emu.loaders().bad_frames, 0u);
    EXPECT_EQ(emu.loaders().cold_starts, 1u);
    // the job owned the port: no query from its first command to the cold
    // start (one asked just before the request may still go)
    const std::string during = update_window(got_from);
    EXPECT_NE(during.find("[OUTPUT]NONE"), std::string::npos);
    EXPECT_EQ(during.find("[DATUM]\r\n"), std::string::npos);
    expect_reconnects(from, emu.received().find("[COLDSTART]", got_from));
}

// Both web folders written, the receiver rebooted in between, and the
// driver back afterwards.
TEST_F(family_jobs_e2e, WebUploadWritesBothFoldersAndTheDriverComesBack)
{
    const std::vector<std::pair<std::string, std::string>> list = {{"index.html", std::string(2100, 'w')},
                                                                    {"js/app.js", "var a=1;"}};
    const std::size_t from = start_upload(web_package(list));
    ASSERT_TRUE(ended_with(web_final(from), 2, "Upload complete")) << server.stderr_text();
    EXPECT_EQ(emu.loaders().web_writes, 2u);
    for (const auto& f : list)
        for (const char* folder : {"A:/WEB/ZOD/", "A:/WEB/OEM/"}) {
            const auto it = emu.loaders().web_files.find(folder + f.first);
            ASSERT_NE(it, emu.loaders().web_files.end()) << folder << f.first;
            EXPECT_EQ(it->second, f.second) << folder << f.first;
        }
    expect_growing_to_one(web_percents(from));
    expect_reconnects(from, emu.received().rfind("[WEBLOADB]"));
}

} // namespace
