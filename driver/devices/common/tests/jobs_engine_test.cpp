// The firmware updater on the older package generation and the web uploader
// of a family that formats the web folder first, both through the fake jobs
// family (fake_jobs.h) on the main loop, with the periods divided by 50.

#include "fake_jobs.h"
#include "firmware_package_maker.h"
#include "vorn/text.h"

#include <gtest/gtest.h>

#include <glib.h>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

using namespace fake_jobs;
using update_t = devengine::fwu::update_t<fwu_traits_t>;
using upload_t = devengine::webui::upload_t<webui_traits_t>;

const devengine::timing_t fast = devengine::timing_t{}.scaled(50);

template <class Pred>
bool run_until(Pred pred, int seconds = 10)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!pred() && std::chrono::steady_clock::now() < end)
        g_main_context_iteration(nullptr, FALSE);
    return pred();
}

std::string temp_path(const char* stem)
{
    std::string tmpl = ::testing::TempDir() + stem + "_XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    ::close(mkstemp(buf.data()));
    return buf.data();
}

struct jobs_test : ::testing::Test {
    recorder_t rec;
    device_t dev{rec};
    std::vector<std::string> files;
    ~jobs_test() override
    {
        for (const auto& f : files)
            std::remove(f.c_str());
    }
    std::string file(const std::string& bytes)
    {
        files.push_back(temp_path("jobs"));
        std::FILE* f = std::fopen(files.back().c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return files.back();
    }
};

// ---- firmware update, older packages ---------------------------------------------

struct update_test : jobs_test {
    update_t u{dev, fast};
    std::map<std::uint32_t, std::string> nav_image;

    // A NAV component (type 2) of 3 records and a PIOAPP (type 4) of 2.
    std::string package()
    {
        return file(hobrak_test::fw_component_as(hobrak_test::ombrel_style, 2, 0x1000, 3, 16, &nav_image)
                    + hobrak_test::fw_component_as(hobrak_test::ombrel_style, 4, 0x8000, 2, 8));
    }
    bool start(const std::string& path, std::vector<std::pair<unsigned, unsigned>> recs)
    {
        update_msg_t m;
        m.filename = path;
        for (auto [type, index] : recs)
            m.recs.push_back({type, index, {}});
        vorn::msg_list_t out;
        const bool ok = u.start(m, out);
        rec.take(out);
        return ok;
    }
    void reply(bool pio, unsigned type, bool pass = true, unsigned code = 1)
    {
        vorn::msg_list_t out;
        u.handle_reply(pio, reply_t{type, pass, code, {}}, out);
        rec.take(out);
    }
    // Waits for a command starting with `cmd` (sent after the last clear).
    void expect(const std::string& cmd)
    {
        ASSERT_TRUE(run_until([&] { return rec.sent(cmd); })) << "never sent: " << cmd;
    }
};

TEST_F(update_test, ComponentsRunInTypeOrderThroughTheirBootloadersToAColdStart)
{
    ASSERT_TRUE(start(package(), {{4, 1}, {2, 0}}));
    expect("OUTPUT NONE");
    EXPECT_EQ(rec.baud, 57600u);
    EXPECT_TRUE(rec.has_state("1:Scanning firmware package"));

    // NAV first: BOOTLOADA hand-over, ping of loader 1, set-up, three records
    expect("BOOTLOADA");
    vorn::msg_list_t out;
    u.handle_boot_a(out);
    rec.take(out);
    EXPECT_TRUE(rec.sent("MAIN ping 1"));
    reply(false, 2);
    EXPECT_TRUE(rec.sent("MAIN setup 4096 48"));
    reply(false, 6);
    for (int r = 0; r < 3; ++r) {
        const std::string& frame = rec.commands.back();
        ASSERT_EQ(frame.rfind("MAIN load " + std::to_string(r) + " " + std::to_string(0x1000 + 16 * r), 0), 0u) << frame;
        EXPECT_EQ(frame.substr(32), nav_image[0x1000 + 16 * r]);
        reply(false, 8);
    }
    EXPECT_TRUE(rec.sent("MAIN crc"));
    reply(false, 10);
    EXPECT_TRUE(rec.sent("MAIN prog"));
    reply(false, 14);  // erased
    EXPECT_TRUE(rec.has_state("1:NAV: Writing to flash"));
    reply(false, 16);
    EXPECT_TRUE(rec.sent("MAIN reset"));
    reply(false, 18);

    // then the PIO application: no hand-over, its own ping
    expect("PIO ping");
    EXPECT_TRUE(rec.has_state("1:PIOAPP: Ping bootloader"));
    reply(true, 2, true, 0);
    reply(true, 6);
    reply(true, 8);
    reply(true, 8);
    reply(true, 10);
    reply(true, 16);
    ASSERT_TRUE(run_until([&] { return dev.done == 1; }));
    EXPECT_TRUE(rec.sent("COLDSTART"));
    EXPECT_EQ(rec.states.back(), "2:Update complete");
    EXPECT_FALSE(u.is_active());
    EXPECT_EQ(rec.statuses.back(), (std::vector<unsigned>{2, 2}));

    // one fraction that only grows, by records: the scan's 5 %, then 5 records
    ASSERT_FALSE(rec.fractions.empty());
    for (std::size_t i = 1; i < rec.fractions.size(); ++i)
        EXPECT_GE(rec.fractions[i], rec.fractions[i - 1]);
    EXPECT_NE(std::find_if(rec.fractions.begin(), rec.fractions.end(),
                           [](double f) { return std::abs(f - (0.05 + 0.95 / 5)) < 1e-9; }),
              rec.fractions.end());
    EXPECT_DOUBLE_EQ(rec.fractions.back(), 1.0);
}

TEST_F(update_test, PackageProblemsFailBeforeTheReceiverIsTouched)
{
    const std::string pkg = package();
    // a file in a layout the package reader refuses (S2/S8 records under another identification)
    const std::string current = file(hobrak_test::fw_component_as({"ZOD FWINFO V0102", 2, 8, 3, {}, 2}, 2, 0x1000, 2));
    struct {
        std::string path;
        std::vector<std::pair<unsigned, unsigned>> recs;
        std::string text;
    } cases[] = {
        {pkg, {{3, 1}}, "0:Failed to find firmware for PIOBOOT"},  // index 1 is PIOAPP
        {pkg, {{2, 5}}, "0:Failed to find firmware for NAV"},
        {current, {{2, 0}}, "0:Error reading " + vorn::base_name(current) + ": line 5: Unexpected record type: 2"},
        {"/nonexistent/fw.pkg", {{2, 0}}, "0:Failed to open fw.pkg"},
        // a file that never ends is not read at all
        {"/dev/zero", {{2, 0}}, "0:Failed to open zero"},
    };
    for (const auto& c : cases) {
        rec.clear();
        dev.done = 0;
        ASSERT_TRUE(start(c.path, c.recs));
        ASSERT_TRUE(run_until([&] { return dev.done == 1; })) << c.text;
        EXPECT_EQ(rec.states.back(), c.text);
        EXPECT_TRUE(rec.commands.empty()) << c.text;
        EXPECT_FALSE(u.is_active());
    }
    rec.clear();
    EXPECT_FALSE(start(pkg, {}));
    EXPECT_EQ(rec.states, std::vector<std::string>{"0:No components to update"});
}

TEST_F(update_test, AComponentFailingFourTimesEndsTheUpdateWithItsText)
{
    ASSERT_TRUE(start(package(), {{2, 0}, {4, 1}}));
    expect("BOOTLOADA");
    for (int attempt = 1; attempt <= 4; ++attempt) {
        vorn::msg_list_t out;
        u.handle_boot_a(out);
        rec.take(out);
        reply(false, 2, true, 7);  // a ping answer from the wrong loader
        if (attempt < 4) {
            EXPECT_EQ(rec.states.back(), "1:NAV: Ping err: Write Flash Error - retrying");
            rec.commands.clear();
            expect("BOOTLOADA");  // the component starts again
        }
    }
    EXPECT_EQ(dev.done, 1u);
    EXPECT_EQ(rec.states.back(), "0:NAV: Ping err: Write Flash Error");
    EXPECT_EQ(rec.statuses.back(), (std::vector<unsigned>{3, 0}));
}

// ---- web upload with the format step -------------------------------------------------

struct upload_test : jobs_test {
    upload_t up{dev, fast};
    std::string package(std::uint32_t big = 0)
    {
        const std::string path = temp_path("web");
        files.push_back(path);
        vorn::webui_pkg_writer_t w;
        w.open(path);
        w.add_file("index.html", "<html>1</html>", 14);
        if (big) {
            const std::string data(big, 'x');
            w.add_file("big.bin", data.data(), big);
        }
        w.finish();
        return path;
    }
    void start(const std::string& path)
    {
        vorn::msg_list_t out;
        up.start(path, out);
        rec.take(out);
    }
    void reply(unsigned type, bool pass = true)
    {
        vorn::msg_list_t out;
        up.handle(reply_t{type, pass, 0, {}}, out);
        rec.take(out);
    }
};

TEST_F(upload_test, TheWebFolderIsFormattedAndASecondLaterTheFirstPassPings)
{
    start(package());
    ASSERT_TRUE(run_until([&] { return up.state() == upload_t::formatting; }));
    EXPECT_EQ(rec.commands, std::vector<std::string>{"WEBPAGES FORMAT"});
    EXPECT_EQ(rec.states, (std::vector<std::string>{"1:Scanning package", "1:Formatting"}));
    reply(2);  // no answer is awaited while formatting
    EXPECT_EQ(up.state(), upload_t::formatting);

    ASSERT_TRUE(run_until([&] { return up.state() == upload_t::pinging; }));
    EXPECT_EQ(rec.commands, (std::vector<std::string>{"WEBPAGES FORMAT", "OUTPUT NONE", "WEB ping"}));
    reply(2);
    EXPECT_EQ(rec.commands.back(), "WEB setup 14 A:/WEB/ZOD/index.html");
    reply(4);
    EXPECT_EQ(rec.commands.back(), "WEB load <html>1</html>");
    reply(6);
    reply(8);
    EXPECT_EQ(rec.commands.back(), "WEB write");
    reply(10);
    EXPECT_EQ(up.state(), upload_t::rebooting);

    // the second pass formats nothing
    rec.clear();
    vorn::msg_list_t out;
    up.back_from_reboot(out);
    rec.take(out);
    EXPECT_EQ(rec.commands, (std::vector<std::string>{"OUTPUT NONE", "WEB ping"}));
    reply(2);
    EXPECT_EQ(rec.commands.back(), "WEB setup 14 A:/WEB/OEM/index.html");
}

// A second upload while one runs is refused in words; the first goes on.
TEST_F(upload_test, ASecondUploadIsRefusedWhileOneRuns)
{
    start(package());
    ASSERT_TRUE(run_until([&] { return up.state() == upload_t::formatting; }));
    rec.clear();
    start(::testing::TempDir() + "other.pkg");
    EXPECT_EQ(rec.states, std::vector<std::string>{"1:Upload already in progress; other.pkg not started"});
    EXPECT_EQ(up.state(), upload_t::formatting);
    EXPECT_TRUE(rec.commands.empty());
}

// A package that never ends (a device, a FIFO) is not read at all.
TEST_F(upload_test, APackageThatIsNotARegularFileFailsAtOnce)
{
    start("/dev/zero");
    ASSERT_TRUE(run_until([&] { return !up.is_active(); }, 5));
    ASSERT_FALSE(rec.states.empty());
    EXPECT_EQ(rec.states.back().rfind("0:", 0), 0u) << rec.states.back();
    EXPECT_TRUE(rec.commands.empty());
}

TEST_F(upload_test, CancelWhileFormattingPingsTheLoaderFirst)
{
    start(package());
    ASSERT_TRUE(run_until([&] { return up.state() == upload_t::formatting; }));
    rec.clear();
    vorn::msg_list_t out;
    up.cancel(out);
    rec.take(out);
    EXPECT_FALSE(up.is_active());
    EXPECT_EQ(rec.commands, std::vector<std::string>{"WEB ping"});
    EXPECT_EQ(rec.states, std::vector<std::string>{"0:Upload cancelled"});
    // the format timer is gone with it
    run_until([] { return false; }, 1);
    EXPECT_EQ(rec.commands.size(), 1u);
}

TEST_F(upload_test, AFileOverSixtyFourKilobytesIsAnnouncedWithItsWholeSize)
{
    // the builder decides what the receiver's field holds; the uploader
    // hands it the whole size
    start(package(70000));
    ASSERT_TRUE(run_until([&] { return up.state() == upload_t::pinging; }));
    reply(2);
    reply(4);
    reply(6);
    reply(8);
    EXPECT_EQ(rec.commands.back(), "WEB setup 70000 A:/WEB/ZOD/big.bin");
}

} // namespace
