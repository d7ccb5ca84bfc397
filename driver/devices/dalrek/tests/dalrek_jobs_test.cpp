// The application's firmware update through the device: the ports that can
// carry one, and an update refused before the receiver is told anything.

#include "dalrek_jobs.h"
#include "device_fixture.h"
#include "jobs_device_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace dalrek_test {
namespace {

using acc = devengine::test_access_t;

TEST_F(device_fixture, AnUpdateRunsOnlyOverTheSerialAndUsbPorts)
{
    // the receiver's name of the port it answers on, and the refusal text
    // (an empty request then fails on its missing components instead)
    const std::pair<const char*, const char*> cases[] = {
        {"1", "No components to update"},       {"2", "No components to update"},
        {"USB1", "No components to update"},    {"BT", "Invalid port for update"},
        {"FH2", "Invalid port for update"},     {"FH1", "Invalid port for update"},
        {"NTRIP", "Invalid port for update"},
        // an Ethernet port whose PC side is no TCP Connect link
        {"ETH1", "Invalid port for update"},
    };
    for (const auto& [port, text] : cases) {
        dev.init(out);
        feed(fixtures::ascii_frame("PING", port));
        out.clear_and_delete();
        request(vorn::dalrek_fw_update_t{});
        EXPECT_FALSE(acc::fw_updater(dev).is_active()) << port;
        EXPECT_FALSE(dev.update_active()) << port;
        const auto states = of<vorn::fb_fwu_state_t>(out, vorn::msg_t::CATEGORY_EVENT, vorn::fb_fwu_state_t::TYPE);
        ASSERT_EQ(states.size(), 1u) << port;
        EXPECT_EQ(states[0]->state, vorn::fb_fwu_state_t::STATE_FAILED) << port;
        EXPECT_EQ(states[0]->text, text) << port;
        EXPECT_TRUE(commands(out).empty()) << port;
    }
}

struct dalrek_job_msgs_t {
    using fw_update_t = vorn::dalrek_fw_update_t;
    using web_cmd_t = vorn::dalrek_webui_upload_cmd_t;
    using web_state_t = vorn::dalrek_webui_upload_state_t;
    static constexpr unsigned alarm = dalrek_job_frames_t::alarm_firmware_update;
};

TEST_F(device_fixture, ASecondJobIsRefusedInWordsAndTheRunningOneGoesOn)
{
    hobrak_test::jobs_checks::second_jobs_are_refused_in_words<dalrek_job_msgs_t>(*this);
}

TEST_F(device_fixture, AnUpdateWhoseScanCannotStartGivesEverythingBack)
{
    hobrak_test::jobs_checks::an_update_whose_scan_cannot_start_gives_everything_back<dalrek_job_msgs_t>(*this);
}

TEST_F(device_fixture, NothingIsQueriedOnceAnUpdateIsTaken)
{
    hobrak_test::jobs_checks::nothing_is_queried_once_an_update_is_taken<dalrek_job_msgs_t>(*this);
}

TEST_F(device_fixture, AnUpdateRunsWhileTheLinkIsSetUpAgain)
{
    hobrak_test::jobs_checks::an_update_runs_while_the_link_is_set_up_again<dalrek_job_msgs_t>(*this);
}

TEST_F(device_fixture, AnUpdateWaitsForTheReceiverToNameItsPort)
{
    hobrak_test::jobs_checks::an_update_waits_for_the_receiver_to_name_its_port<dalrek_job_msgs_t>(*this);
}

} // namespace
} // namespace dalrek_test
