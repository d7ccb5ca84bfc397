// The device's side of the firmware update and the web upload: frames and
// requests while a job owns the port, the receiver's pings during an
// upload, and the link coming back when a job ends.

#include "device_fixture.h"

#include "devengine/fw_scan.h"
#include "devengine/fw_texts.h"
#include "devengine/webui_scan.h"
#include "firmware_package_maker.h"
#include "jobs_device_checks.h"
#include "misket_jobs.h"
#include "temp_web_package.h"
#include "vorn/data_type.h"
#include "vorn/webui_pkg.h"

#include <cstdio>
#include <unistd.h>
#include <gtest/gtest.h>

namespace misket_test {
namespace {

using upload_t = misket_webui_upload_t;

using driver_test::web_reply;

bool contains(const std::vector<std::string>& cmds, const std::string& part)
{
    for (const auto& c : cmds)
        if (c.find(part) != std::string::npos)
            return true;
    return false;
}

// Runs the main loop until pred holds or five seconds have passed.
template <class Pred>
bool run_until(Pred pred)
{
    return driver_test::main_loop_until(pred, 5);
}

struct jobs_fixture : device_fixture {
    void upload_cmd(vorn::misket_webui_upload_cmd_t::cmd_t cmd)
    {
        vorn::misket_webui_upload_cmd_t m;
        m.cmd = cmd;
        m.path = path;
        request(m);
    }
    hobrak_test::temp_web_package_t package{{{"index.html", "<html>1</html>"}}};
    const std::string& path = package.path;
};

TEST(job_helpers, ItemNamesThatWouldLeaveTheWebFolderAreRefused)
{
    const std::pair<const char*, bool> cases[] = {
        {"index.html", true},   {"css/site.css", true}, {"a..b.html", true},   {"..", false},
        {"../x", false},        {"a/../../x", false},   {"a\\..\\x", false},   {"/etc/passwd", false},
        {"\\x", false},         {"C:x", false},         {"a\nb", false},       {"a\x7f", false},
        {"", false},
    };
    for (const auto& [name, ok] : cases)
        EXPECT_EQ(devengine::webui::valid_item_name(name), ok) << name;
}

TEST(job_helpers, ScanPercentIsWholeAndSafeForEveryTotal)
{
    // sizes past what 32 bits can hold times 100, and a total of 0
    EXPECT_EQ(devengine::fwu::scan_percent(0, 0), 0u);
    EXPECT_EQ(devengine::fwu::scan_percent(5, 0), 0u);
    EXPECT_EQ(devengine::fwu::scan_percent(3000000000ull, 4000000000ull), 75u);
    EXPECT_EQ(devengine::fwu::scan_percent(50, 40), 100u);
}

// The receiver's ping replies count as its return only while the uploader
// waits for the reboot; during the transfer they change nothing.
TEST_F(jobs_fixture, APingDuringTheTransferDoesNotRestartItOnlyTheRebootDoes)
{
    connect();
    out.clear_and_delete();
    upload_cmd(vorn::misket_webui_upload_cmd_t::start);
    ASSERT_TRUE(dev.update_active());
    ASSERT_TRUE(run_until([&] { return acc::webui_uploader(dev).state() == upload_t::pinging; }));
    EXPECT_TRUE(has(ctl.sent, "[OUTPUT]NONE,,,\r\n"));

    feed(web_reply(2, true));
    ASSERT_EQ(acc::webui_uploader(dev).state(), upload_t::setup_sent);
    EXPECT_TRUE(contains(commands(out), "A:/WEB/ZOD/index.html"));
    out.clear_and_delete();

    // a ping reply (asked for by anyone) in the middle of the transfer
    feed(fixtures::ascii_frame("PING", "USB1"));
    EXPECT_EQ(acc::webui_uploader(dev).state(), upload_t::setup_sent);
    EXPECT_TRUE(commands(out).empty());

    feed(web_reply(4, true));
    EXPECT_EQ(acc::webui_uploader(dev).state(), upload_t::data_sent);
    feed(web_reply(6, true));
    EXPECT_EQ(acc::webui_uploader(dev).state(), upload_t::crc_sent);
    feed(web_reply(8, true));
    EXPECT_EQ(acc::webui_uploader(dev).state(), upload_t::write_sent);
    feed(web_reply(10, true));
    EXPECT_EQ(acc::webui_uploader(dev).state(), upload_t::rebooting);
    out.clear_and_delete();
    feed(fixtures::ascii_frame("PING", "USB1"));
    EXPECT_EQ(acc::webui_uploader(dev).state(), upload_t::pinging);
    EXPECT_TRUE(contains(commands(out), "[WEBLOADB]"));

    // the fraction never passes 1
    for (auto* m : of<vorn::misket_webui_upload_percent_t>(out, vorn::msg_t::CATEGORY_DEVICE, 98))
        EXPECT_LE(m->percent, 1.0);
}

// While a job owns the port the query pump writes nothing into it; when the
// job ends the input watchdog brings the link back (ping, then the set-up
// and the queries).
TEST_F(jobs_fixture, NothingIsQueriedDuringAJobAndTheLinkComesBackAfterIt)
{
    connect();
    out.clear_and_delete();
    upload_cmd(vorn::misket_webui_upload_cmd_t::start);
    ASSERT_TRUE(run_until([&] { return acc::webui_uploader(dev).state() == upload_t::pinging; }));
    ctl.sent.clear();

    vorn::misket_query_t q;
    request(q);
    vorn::misket_profile_dump_t dump;
    dump.path = path + ".dump";
    request(dump);
    EXPECT_TRUE(commands(out).empty());
    // the pump's timer stays quiet too (only web-loader pings go out)
    run_until([] { return false; });
    for (const auto& c : ctl.sent)
        EXPECT_EQ(c.rfind("[WEBLOADB]", 0), 0u) << c;

    upload_cmd(vorn::misket_webui_upload_cmd_t::cancel);
    EXPECT_FALSE(acc::webui_uploader(dev).is_active());
    EXPECT_FALSE(dev.update_active());
    ctl.sent.clear();
    ASSERT_TRUE(run_until([&] { return has(ctl.sent, "[PING]\r\n"); })) << "the watchdog did not restart";
    out.clear_and_delete();
    feed(fixtures::ascii_frame("PING", "USB1"));
    EXPECT_TRUE(dev.connected);
    EXPECT_TRUE(has(commands(out), "[OUTPUT]NONE,,,\r\n"));
}

TEST(job_helpers, BootloaderCodesReadAsTheirTexts)
{
    using devengine::fwu::boot_error_desc;
    EXPECT_EQ(boot_error_desc("Ping err", 2), "Ping err: Setup address range error");
    EXPECT_EQ(boot_error_desc("Ping err", 57), "Ping err: (code = 57)");
    EXPECT_EQ(boot_error_desc("Load data err", 100), "Load data err: Bad SubID");
    EXPECT_EQ(boot_error_desc("Write flash failed", 7), "Write flash failed: Write Flash Error");
}

// A receiver that restarts its output during an update (its channel status
// comes back) is told again to stay quiet; the frame itself is not handled.
TEST_F(device_fixture, ChannelStatusDuringAnUpdateTurnsTheOutputOffAgain)
{
    std::string tmpl = ::testing::TempDir() + "misket_fw_XXXXXX";
    ::close(mkstemp(tmpl.data()));
    {
        std::FILE* f = std::fopen(tmpl.c_str(), "wb");
        const std::string pkg = hobrak_test::fw_component(2, 0x1000, 4);
        std::fwrite(pkg.data(), 1, pkg.size(), f);
        std::fclose(f);
    }
    connect();
    out.clear_and_delete();
    vorn::misket_firmware_update_t m;
    m.recs.resize(1);
    m.recs[0].component = vorn::misket_fw_component_t::fw_nav;
    m.filename = tmpl;
    request(m);
    ASSERT_TRUE(acc::fw_updater(dev).is_active());
    ASSERT_TRUE(dev.update_active());
    ASSERT_TRUE(run_until([&] { return has(ctl.sent, "[OUTPUT]NONE,,,\r\n"); }));
    out.clear_and_delete();
    bytes chnl(13, 0);
    chnl[8] = 1, chnl[9] = 5;
    feed(fixtures::bin_frame("CHNLSTATUS1B", chnl));
    EXPECT_EQ(commands(out), std::vector<std::string>{"[OUTPUT]NONE,,,\r\n"});
    EXPECT_TRUE(of<vorn::msg_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_SAT_TRACK).empty());
    std::remove(tmpl.c_str());
}

TEST_F(device_fixture, AnUpdateWithoutComponentsFailsAndLeavesThePortAlone)
{
    connect();
    out.clear_and_delete();
    vorn::misket_firmware_update_t m;
    request(m);
    EXPECT_FALSE(acc::fw_updater(dev).is_active());
    EXPECT_FALSE(dev.update_active());
    const auto states = of<vorn::fb_fwu_state_t>(out, vorn::msg_t::CATEGORY_EVENT, vorn::fb_fwu_state_t::TYPE);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]->state, vorn::fb_fwu_state_t::STATE_FAILED);
    EXPECT_EQ(states[0]->text, "No components to update");
    EXPECT_TRUE(commands(out).empty());
}

struct misket_job_msgs_t {
    using fw_update_t = vorn::misket_firmware_update_t;
    using web_cmd_t = vorn::misket_webui_upload_cmd_t;
    using web_state_t = vorn::misket_webui_upload_state_t;
    static constexpr unsigned alarm = misket_job_frames_t::alarm_firmware_update;
};

TEST_F(device_fixture, ASecondJobIsRefusedInWordsAndTheRunningOneGoesOn)
{
    hobrak_test::jobs_checks::second_jobs_are_refused_in_words<misket_job_msgs_t>(*this);
}

TEST_F(device_fixture, AnUpdateWhoseScanCannotStartGivesEverythingBack)
{
    hobrak_test::jobs_checks::an_update_whose_scan_cannot_start_gives_everything_back<misket_job_msgs_t>(*this);
}

TEST_F(device_fixture, NothingIsQueriedOnceAnUpdateIsTaken)
{
    hobrak_test::jobs_checks::nothing_is_queried_once_an_update_is_taken<misket_job_msgs_t>(*this);
}

TEST_F(device_fixture, AnUpdateRunsWhileTheLinkIsSetUpAgain)
{
    hobrak_test::jobs_checks::an_update_runs_while_the_link_is_set_up_again<misket_job_msgs_t>(*this);
}

TEST_F(device_fixture, AnUpdateWaitsForTheReceiverToNameItsPort)
{
    hobrak_test::jobs_checks::an_update_waits_for_the_receiver_to_name_its_port<misket_job_msgs_t>(*this);
}

} // namespace
} // namespace misket_test
