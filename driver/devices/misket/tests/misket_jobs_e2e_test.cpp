// Firmware update and web-interface upload through the real device server
// and the misket plug-in, against the emulated receiver's bootloaders and
// web loader on a pseudo-terminal.

#include "jobs_e2e_fixture.h"
#include "misket_stateful_receiver.h"

#include "misket_msg/messages.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using L = misket_loaders_t;

// Traits handed to the shared fixture as its second template argument. They keep the fixture free
// of misket types: the tests below start jobs and read their events only through its helpers.
struct misket_msgs_t {
    using fw_update_t = vorn::misket_firmware_update_t;
    using web_cmd_t = vorn::misket_webui_upload_cmd_t;
    static constexpr unsigned web_state_type = 97, web_percent_type = 98;
    static constexpr const char* family = "misket";
};
using namespace hobrak_test::jobs_e2e;
using jobs_e2e = fixture_t<misket_stateful_receiver_t, misket_msgs_t>;

// Runs one update of two components and then judges it from two sides: the events the application
// got since `from`, and what the emulated loaders recorded. Both must agree, as a job could report
// success without having written the right records.
TEST_F(jobs_e2e, FirmwareUpdateOfTwoComponentsRunsEveryPhaseGrowsTo100AndReconnects)
{
    std::map<std::uint32_t, std::string> nav, pio;
    // The third argument of `fw_component` is the number of records, here 40 and 12. The maps
    // receive the records put into the file and serve below as the expected loader memory.
    const std::string path
        = temp_file(fw_component(2, 0x10000, 40, 64, &nav) + fw_component(6, 0x20000, 12, 32, &pio));
    // Taken before the start, so that the later searches in the received bytes skip what the
    // driver sent while connecting.
    const std::size_t got_from = emu.received().size();
    // given PIO first: the main component runs first
    const std::size_t from = start_update({{1, 6}, {0, 2}}, path);
    const auto end = fw_final(from);
    // A missing final event ends the test here, since the lines after it dereference `end`.
    ASSERT_TRUE(end) << server.stderr_text();
    EXPECT_EQ(end->state, 2u) << end->text;
    EXPECT_EQ(end->text, "Update complete");

    const auto states = fw_states(from);
    for (const char* t : {"Scanning firmware package", "Turning off message output", "NAV: Send BOOTLOADA",
                          "NAV: Ping bootloader", "NAV: Setup addresses", "NAV: Loading data", "NAV: Check CRC",
                          "NAV: Erasing flash", "NAV: Writing to flash", "NAV: Reset", "PIOAPP: Ping bootloader",
                          "PIOAPP: Loading data", "PIOAPP: Programming flash", "PIOAPP: Reset", "Issuing COLDSTART"})
        EXPECT_TRUE(has_text(states, t)) << t;
    expect_growing_to_one(fw_percents(from));

    // every record arrived where it belongs, each phase ran in order
    EXPECT_EQ(emu.loaders().memory[L::main_boot], nav);
    EXPECT_EQ(emu.loaders().memory[L::pio_boot], pio);
    EXPECT_EQ(emu.loaders().bad_frames, 0u);
    EXPECT_EQ(emu.loaders().cold_starts, 1u);
    // (a command resent on a slow machine counts once)
    std::vector<unsigned> main_codes, pio_codes;
    for (const auto& c : emu.loaders().commands) {
        auto& codes = c.first == L::main_boot ? main_codes : pio_codes;
        // Code 7 is dropped before the comparison with the last kept code, and a code equal to
        // that one is not added again. A run of 1, 5, 7, 7, 9, 9, 11, 17 is thus kept as 1, 5, 9,
        // 11, 17.
        if (c.second != 7 && (codes.empty() || codes.back() != c.second))
            codes.push_back(c.second);
    }
    EXPECT_EQ(main_codes, (std::vector<unsigned>{1, 5, 9, 11, 17}));
    EXPECT_EQ(pio_codes, (std::vector<unsigned>{1, 5, 9, 11}));

    // the job owned the port: no query from its first command to the cold
    // start (one asked just before the request may still go)
    const std::string during = update_window(got_from);
    // Shows that the window really covers the job; on an empty window the two absence checks below
    // would pass without proving anything.
    EXPECT_NE(during.find("[OUTPUT]NONE"), std::string::npos);
    // With the line end in the pattern, only the bare command matches, not one with arguments
    // after the bracket.
    EXPECT_EQ(during.find("[DATUM]\r\n"), std::string::npos);
    EXPECT_EQ(during.find("[VERSION]"), std::string::npos);

    expect_reconnects(from, emu.received().find("[COLDSTART]", got_from));
}

TEST_F(jobs_e2e, APhaseFailureRetriesThreeTimesThenFailsAndASecondStartWorks)
{
    const std::string path = temp_file(fw_component(2, 0x10000, 8));
    // Four refusals are the first attempt plus the three retries, so the job uses them up and the
    // second start meets none.
    emu.loaders().fail_next(L::main_boot, 6, 4, 2);  // set-up refused four times
    const std::size_t from = start_update({{0, 2}}, path);
    const auto end = fw_final(from);
    ASSERT_TRUE(end) << server.stderr_text();
    EXPECT_EQ(end->state, 0u);
    EXPECT_EQ(end->text, "NAV: Setup addresses err: Setup address range error");
    unsigned retries = 0;
    // The fourth refusal ends the job with the same text but without " - retrying", so four
    // refusals count as 3 here.
    for (const auto& s : fw_states(from))
        retries += s.text == "NAV: Setup addresses err: Setup address range error - retrying";
    EXPECT_EQ(retries, 3u);
    // The set-up is refused before any data is loaded, so no record may have reached the loader.
    EXPECT_TRUE(emu.loaders().memory[L::main_boot].empty());

    // the driver takes the port back, and a new start runs through
    ASSERT_TRUE(connected_after(from));
    const std::size_t again = start_update({{0, 2}}, path);
    const auto second = fw_final(again);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->state, 2u) << second->text;
    EXPECT_EQ(emu.loaders().memory[L::main_boot].size(), 8u);
}

TEST_F(jobs_e2e, WebUploadWritesEveryFileInBothPassesAndTheReceiverComesBack)
{
    const std::string page(2500, 'p');
    // The list mixes a longer page, a name with a subfolder and an empty file; the last must still
    // be created, with no content.
    const std::vector<std::pair<std::string, std::string>> list
        = {{"index.html", page}, {"css/site.css", "body{color:red}"}, {"empty.txt", ""}};
    const std::string path = web_package(list);
    const std::size_t from = start_upload(path);
    const auto end = web_final(from);
    ASSERT_TRUE(end) << server.stderr_text();
    EXPECT_EQ(end->state, 2u) << end->text;
    EXPECT_EQ(end->text, "Upload complete");
    EXPECT_EQ(emu.loaders().web_writes, 2u);
    for (const auto& f : list) {
        for (const char* folder : {"A:/WEB/ZOD/", "A:/WEB/OEM/"}) {
            auto it = emu.loaders().web_files.find(folder + f.first);
            // Must be an ASSERT: the next line dereferences `it`.
            ASSERT_NE(it, emu.loaders().web_files.end()) << folder << f.first;
            EXPECT_EQ(it->second, f.second) << folder << f.first;
        }
    }
    // Three files in two folders make 6, so a file written under any other name would show up
    // here.
    EXPECT_EQ(emu.loaders().web_files.size(), 6u);
    expect_growing_to_one(web_percents(from));
    expect_reconnects(from, emu.received().rfind("[WEBLOADB]"));
}

// All cases run against one server and one emulator, one after the other. Each must end in state 0
// and leave the receiver connected, and the received bytes are judged once at the end for all of
// them.
TEST_F(jobs_e2e, CorruptPackagesFailTheScanWithoutACommandToTheLoaders)
{
    const std::string good = fw_component(2, 0x10000, 8);
    struct fw_case_t {
        const char* what;
        std::string file;
        unsigned index, type;
        const char* text;
    };
    const std::string cut = temp_file(good.substr(0, good.size() / 2));
    const std::string missing = ::testing::TempDir() + "misket_job_no_such_package";
    const std::string other = temp_file(good);
    // The last two cases use an intact package: the file holds type 2 at index 0 only, so type 6
    // at index 0 and type 2 at index 3 both find nothing.
    const fw_case_t fw_cases[] = {
        {"cut short", cut, 0, 2, "Error reading "},
        {"no file", missing, 0, 2, "Failed to open "},
        {"another type at the index", other, 0, 6, "Failed to find firmware for PIOAPP"},
        {"an index past the list", other, 3, 2, "Failed to find firmware for NAV"},
    };
    for (const auto& c : fw_cases) {
        const std::size_t from = start_update({{c.index, c.type}}, c.file);
        const auto end = fw_final(from, wait_ms * 3);
        ASSERT_TRUE(end) << c.what;
        EXPECT_EQ(end->state, 0u) << c.what;
        // `rfind` with position 0 tests for a prefix, so the rest of the message, which may vary,
        // is not compared.
        EXPECT_EQ(end->text.rfind(c.text, 0), 0u) << c.what << ": " << end->text;
        // The next case needs the port back from this job. On failure the last 600 received bytes
        // are printed: of 1000 bytes those from 400 on, of a shorter input the whole.
        ASSERT_TRUE(connected_after(from)) << c.what << server.stderr_text() << "\n" << emu.received().substr(emu.received().size() > 600 ? emu.received().size() - 600 : 0);
    }

    std::string web_cut = web_package({{"index.html", std::string(3000, 'i')}});
    {
        std::ifstream in(web_cut, std::ios::binary);
        // The whole file is read before the next line truncates the same path. The temporary
        // output stream there closes at the end of its statement, so the shortened package is on
        // disk before the upload starts.
        std::string b((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(web_cut, std::ios::binary | std::ios::trunc) << b.substr(0, 2000);
    }
    // After the cut package come names that would lead outside the web folder (parent path,
    // absolute path, drive letter) and one with a control byte. The escape \x01 ends at the "n",
    // which is no hex digit; a name going on with a to f would change the byte.
    const std::string web_cases[] = {
        web_cut,
        web_package({{"../../etc/passwd", "x"}}),
        web_package({{"/abs.html", "x"}}),
        web_package({{"C:evil.html", "x"}}),
        web_package({{"bad\x01name", "x"}}),
        ::testing::TempDir() + "misket_job_no_such_web_package",
    };
    for (const auto& p : web_cases) {
        const std::size_t from = start_upload(p);
        const auto end = web_final(from, wait_ms * 3);
        ASSERT_TRUE(end) << p;
        EXPECT_EQ(end->state, 0u);
        EXPECT_EQ(end->text.rfind("Failed to scan package file", 0), 0u) << end->text;
        ASSERT_TRUE(connected_after(from)) << p;
    }
    // Searched from the very first byte, so one pass covers every case above. "[BOOTLOAD" has no
    // closing bracket and so also matches longer commands such as BOOTLOADA.
    for (const char* cmd : {"[BOOTLOAD", "[WEBLOADB]", "[COLDSTART]"})
        EXPECT_EQ(emu.received().find(cmd), std::string::npos) << cmd;
    EXPECT_TRUE(emu.loaders().commands.empty());
}

} // namespace
