// The application's firmware update through the device: the ports that can
// carry one, and an update refused before the receiver is told anything.

#include "device_fixture.h"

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

} // namespace
} // namespace dalrek_test
