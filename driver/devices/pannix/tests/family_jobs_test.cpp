// The pannix device's (and the torvel device's) side of the firmware update
// and the web-interface upload: the ports an update may run over, the
// requests while a job owns the port, and the link coming back after it.

#include "device.h"
#include "driver_fixture.h"
#include "family_jobs.h"
#include "jobs_device_checks.h"
#include "temp_web_package.h"

#include "vorn/feedback.h"

#include <string>
#include <type_traits>
#include <vector>
#include <gtest/gtest.h>

namespace {

using namespace driver_test;
using D = FAM_DEVICE;
using fixture = device_fixture_t<D>;

std::string first_update_state(const vorn::msg_list_t& l)
{
    for (auto* m : l)
        if (m->category() == vorn::msg_t::CATEGORY_EVENT && m->type() == vorn::fb_fwu_state_t::TYPE)
            return static_cast<const vorn::fb_fwu_state_t*>(m)->text;
    return {};
}

FAM_MSG(firmware_update) update_of(const std::string& path)
{
    FAM_MSG(firmware_update) m;
    FAM_MSG(firmware_update)::rec_t nav;
    nav.component = static_cast<decltype(nav.component)>(2);
    m.recs.push_back(nav);
    m.filename = path;
    return m;
}

// An update runs over the serial and USB ports, and over an Ethernet port
// only when the PC's side is a TCP Connect link; never before the receiver
// named its port.
TEST(FamilyJobs, UpdateRunsOnlyOverThePortsThatCanCarryIt)
{
    struct case_t {
        const char* ping;  // the port the receiver answers on; null: no answer yet
        bool net;          // the PC's side is a network port
        std::int32_t protocol;
        bool allowed;
    } cases[] = {
        {"1", false, 0, true},
        {"4", false, 0, true},
        {"USB2", false, 0, true},
        {"ETH1", true, vorn::NET_PROTOCOL_TCP_CONNECT, true},
        {"ETH8", true, vorn::NET_PROTOCOL_TCP_CONNECT, true},
        {"ETH3", true, vorn::NET_PROTOCOL_TCP_LISTEN, false},
        {"ETH3", true, vorn::NET_PROTOCOL_UDP, false},
        {"ETH2", false, 0, false},  // the server's settings of the port are no network settings
        {nullptr, false, 0, false},
    };
    for (const auto& c : cases) {
        controller_t ctl;
        ctl.serial = !c.net, ctl.net_protocol = c.protocol;
        D dev(&ctl);
        vorn::msg_list_t out;
        dev.init(out);
        if (c.ping) {
            const auto frame = fixtures::ascii_frame("PING", c.ping);
            dev.decode(1000.0, static_cast<unsigned>(frame.size()), frame.data(), out);
        }
        out.clear_and_delete();
        const auto m = update_of(::testing::TempDir() + "no_such_package_for_this_test");
        std::vector<std::uint8_t> buf;
        std::unique_ptr<vorn::msg_decoder_t> dec(encode(m, buf));
        dev.handle_ui_msg(*dec, out);
        const std::string why = c.ping ? c.ping : "no port";
        EXPECT_EQ(first_update_state(out), c.allowed ? "Scanning firmware package" : "Invalid port for update") << why;
        EXPECT_EQ(dev.update_active(), c.allowed) << why;
        EXPECT_EQ(dev.device_alarm(famdata::alarm_firmware_update), c.allowed) << why;
        out.clear_and_delete();
        // the scan of the missing package ends the update
        if (c.allowed) {
            EXPECT_TRUE(main_loop_until([&] { return !dev.update_active(); })) << why;
        }
        EXPECT_FALSE(dev.device_alarm(famdata::alarm_firmware_update)) << why;
    }
}

struct jobs_fixture : fixture {
    void upload(FAM_MSG(webui_upload_cmd)::cmd_t cmd)
    {
        FAM_MSG(webui_upload_cmd) m;
        m.cmd = cmd, m.path = package.path;
        request(m);
    }
    hobrak_test::temp_web_package_t package{{{"index.html", "<html>1</html>"}}};
};

// While the upload owns the port: a setting waits (the last one of its
// kind), a one-off command is refused, a second start is ignored, nothing
// is queried; once it ends the watchdog brings the link back and the
// setting goes out then.
TEST_F(jobs_fixture, RequestsDuringAJobWaitOrAreRefusedAndTheLinkComesBack)
{
    connect();
    upload(FAM_MSG(webui_upload_cmd)::start);
    ASSERT_TRUE(dev.update_active());
    ASSERT_TRUE(main_loop_until([&] { return has(ctl.sent, "[OUTPUT]NONE,,,\r\n"); }));
    out.clear_and_delete();
    ctl.sent.clear();

    FAM_MSG(datum) first, last;
    first.output_datum = FAM_MSG(datum)::gda94;
    last.output_datum = FAM_MSG(datum)::wgs84;
    request(first);
    request(last);
    FAM_MSG(restart) restart;
    request(restart);
    FAM_MSG(query) all;
    request(all);
    upload(FAM_MSG(webui_upload_cmd)::start);
    EXPECT_TRUE(commands(out).empty());
    bool refused_logged = false;
    for (const auto& l : ctl.lines)
        refused_logged = refused_logged || l.second.find("request 65 refused") != std::string::npos;
    EXPECT_TRUE(refused_logged);

    upload(FAM_MSG(webui_upload_cmd)::cancel);
    EXPECT_FALSE(dev.update_active());
    for (const auto& c : ctl.sent)
        EXPECT_EQ(c.rfind("[WEBLOADB]", 0), 0u) << c;
    ctl.sent.clear();
    // the input watchdog runs again after the job
    ASSERT_TRUE(main_loop_until([&] { return has(ctl.sent, "[PING]\r\n"); })) << "the watchdog did not restart";
    out.clear_and_delete();
    feed(fixtures::ascii_frame("PING", "USB1"));
    EXPECT_TRUE(dev.connected);
    const auto cmds = commands(out);
    EXPECT_TRUE(has(cmds, "[DATUM]WGS84\r\n"));
    EXPECT_FALSE(has(cmds, "[DATUM]GDA94\r\n"));
    EXPECT_FALSE(has(cmds, "[WARMSTART]\r\n"));
}

// A ping answer in the middle of the transfer (asked by anyone) changes
// nothing; only the one after the receiver's reboot starts the next pass.
TEST_F(jobs_fixture, OnlyThePingAfterTheRebootRestartsTheUpload)
{
    using state_t = std::remove_reference_t<decltype(acc::webui_uploader(dev))>;
    connect();
    upload(FAM_MSG(webui_upload_cmd)::start);
    ASSERT_TRUE(main_loop_until([&] { return acc::webui_uploader(dev).state() == state_t::pinging; }));
    feed(web_reply(2, true));
    ASSERT_EQ(acc::webui_uploader(dev).state(), state_t::setup_sent);
    out.clear_and_delete();
    feed(fixtures::ascii_frame("PING", "USB1"));
    EXPECT_EQ(acc::webui_uploader(dev).state(), state_t::setup_sent);
    EXPECT_TRUE(commands(out).empty());
    for (unsigned reply : {4u, 6u, 8u, 10u})
        feed(web_reply(reply, true));
    ASSERT_EQ(acc::webui_uploader(dev).state(), state_t::rebooting);
    out.clear_and_delete();
    feed(fixtures::ascii_frame("PING", "USB1"));
    EXPECT_EQ(acc::webui_uploader(dev).state(), state_t::pinging);
    bool web_ping = false;
    for (const auto& c : commands(out))
        web_ping = web_ping || c.rfind("[WEBLOADB]", 0) == 0;
    EXPECT_TRUE(web_ping);
}

// A web upload cannot start while a firmware update owns the port.
TEST_F(jobs_fixture, AnUploadStartDuringAnUpdateIsIgnored)
{
    connect();
    const auto m = update_of(::testing::TempDir() + "no_such_package_for_this_test");
    request(m);
    ASSERT_TRUE(dev.update_active());
    out.clear_and_delete();
    upload(FAM_MSG(webui_upload_cmd)::start);
    EXPECT_FALSE(acc::webui_uploader(dev).is_active());
    EXPECT_TRUE(main_loop_until([&] { return !dev.update_active(); }));
}

struct family_job_msgs_t {
    using fw_update_t = FAM_MSG(firmware_update);
    using web_cmd_t = FAM_MSG(webui_upload_cmd);
    using web_state_t = FAM_MSG(webui_upload_state);
    static constexpr unsigned alarm = family_job_frames_t::alarm_firmware_update;
};

TEST_F(fixture, ASecondJobIsRefusedInWordsAndTheRunningOneGoesOn)
{
    hobrak_test::jobs_checks::second_jobs_are_refused_in_words<family_job_msgs_t>(*this);
}

TEST_F(fixture, AnUpdateWhoseScanCannotStartGivesEverythingBack)
{
    hobrak_test::jobs_checks::an_update_whose_scan_cannot_start_gives_everything_back<family_job_msgs_t>(*this);
}

TEST_F(fixture, NothingIsQueriedOnceAnUpdateIsTaken)
{
    hobrak_test::jobs_checks::nothing_is_queried_once_an_update_is_taken<family_job_msgs_t>(*this);
}

TEST_F(fixture, AnUpdateRunsWhileTheLinkIsSetUpAgain)
{
    hobrak_test::jobs_checks::an_update_runs_while_the_link_is_set_up_again<family_job_msgs_t>(*this);
}

TEST_F(fixture, AnUpdateWaitsForTheReceiverToNameItsPort)
{
    hobrak_test::jobs_checks::an_update_waits_for_the_receiver_to_name_its_port<family_job_msgs_t>(*this);
}

} // namespace
