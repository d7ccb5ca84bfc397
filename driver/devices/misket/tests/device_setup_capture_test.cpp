// The receiver commands of the connection set-up, byte for byte, against a
// checked-in capture: the ping of init and everything the first ping reply
// sends (outputs, monitor set, almanacs, first query row). A change in what
// the receiver sees on connection shows up here.
//
// Regenerate after an intended change with
//   MISKET_WRITE_CAPTURE=1 ./misket_device_test --gtest_filter='*SetupCapture*'

#include "capture_file.h"
#include "device_fixture.h"

namespace {

using namespace misket_test;

struct capture_case_t {
    const char* file;
    const char* port;
    unsigned baud;
    unsigned monitor_rate;
};

class SetupCapture : public device_fixture, public ::testing::WithParamInterface<capture_case_t> {};

TEST_P(SetupCapture, ConnectionCommandsMatchTheCapture)
{
    const auto& c = GetParam();
    ctl.baud = c.baud;
    if (c.monitor_rate != 1) {
        vorn::misket_monitor_rate_t r;
        r.rate = static_cast<decltype(r.rate)>(c.monitor_rate);
        request(r);
        out.clear_and_delete();
    }
    dev.init(out);
    feed(fixtures::ascii_frame("PING", c.port));
    hobrak_test::expect_capture(commands(out), std::string(MISKET_TEST_DATA) + "/" + c.file, "MISKET_WRITE_CAPTURE");
}

const capture_case_t capture_cases[] = {
    {"setup_usb1.txt", "USB1", 115200, 1},
    {"setup_com1_slow_5hz.txt", "1", 9600, 5},
};

INSTANTIATE_TEST_SUITE_P(Misket, SetupCapture, ::testing::ValuesIn(capture_cases));

} // namespace
