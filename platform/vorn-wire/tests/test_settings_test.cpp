// The test settings of the environment: what is taken, what is refused, and
// the log line for each.

#include "vorn-wire/test_settings.h"

#include <gtest/gtest.h>

#include <string>

using namespace vorn_wire;

TEST(TestSettings, OnlyFiniteNumbersWithinTheBoundsAreTaken)
{
    using st = setting_state_t;
    struct case_t {
        const test_setting_t& setting;
        const char* text;
        double value;
        st state;
    };
    const case_t cases[] = {
        {driver_time_scale, nullptr, 1, st::unset},
        {driver_time_scale, "", 1, st::unset},
        {driver_time_scale, "1", 1, st::unset},
        {driver_time_scale, "10", 10, st::in_force},
        {driver_time_scale, "100", 100, st::in_force},
        {driver_time_scale, "100.5", 1, st::refused},
        {driver_time_scale, "inf", 1, st::refused},
        {driver_time_scale, "-inf", 1, st::refused},
        {driver_time_scale, "nan", 1, st::refused},
        {driver_time_scale, "1e400", 1, st::refused},
        {driver_time_scale, "0.5", 1, st::refused},
        {driver_time_scale, "0", 1, st::refused},
        {driver_time_scale, "-10", 1, st::refused},
        {driver_time_scale, "10 ", 1, st::refused},
        {driver_time_scale, "ten", 1, st::refused},
        {driver_silence_scale, "1", 1, st::unset},
        {driver_silence_scale, "2.5", 2.5, st::in_force},
        {page_time_scale, "0.001", 1, st::refused},
        {page_time_scale, "10", 10, st::in_force},
        {log_time_scale, "3600", 3600, st::in_force},
        {log_time_scale, "1e6", 1e6, st::in_force},
        {log_time_scale, "1e7", 1, st::refused},
        {partial_frame_ms, "120000", 120000, st::in_force},
        {partial_frame_ms, "5000", 5000, st::unset},
        {partial_frame_ms, "99", 5000, st::refused},
        {partial_frame_ms, "600001", 5000, st::refused},
        {partial_frame_ms, "1000.5", 5000, st::refused},
        {partial_frame_ms, "0x200", 5000, st::refused},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(std::string(c.setting.name) + "=" + (c.text ? c.text : "(unset)"));
        const setting_value_t v = read_test_setting(c.setting, c.text);
        EXPECT_EQ(v.value, c.value);
        EXPECT_EQ(v.state, c.state);
    }
}

TEST(TestSettings, TheLogLineSaysWhatIsInForceOrRefused)
{
    EXPECT_EQ(describe_test_setting(driver_time_scale, nullptr), "");
    EXPECT_EQ(describe_test_setting(driver_time_scale, "1"), "");
    EXPECT_EQ(describe_test_setting(driver_time_scale, "10"),
              "VORN_DRIVER_TIME_SCALE=10 in force, a setting for tests: the drivers' periods run that many "
              "times faster");
    EXPECT_EQ(describe_test_setting(driver_time_scale, "inf"),
              "VORN_DRIVER_TIME_SCALE=inf refused: not a number from 1 to 100; the default 1 is kept");
    EXPECT_EQ(describe_test_setting(partial_frame_ms, "7.5"),
              "HOBRAK_PARTIAL_FRAME_MS=7.5 refused: not a whole number from 100 to 600000; the default 5000 "
              "is kept");
    EXPECT_EQ(describe_test_setting(log_time_scale, "1e9"),
              "VORN_LOG_TIME_SCALE=1e9 refused: not a number from 1 to 1000000; the default 1 is kept");
    // the environment's text is shown printable and short
    const std::string line = describe_test_setting(page_time_scale, "\x1b[2J0.5 and a long tail of text after it");
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    EXPECT_EQ(line.rfind("VORN_PAGE_TIME_SCALE=?[2J0.5 and a long tail of text  refused", 0), 0u) << line;
}

// What the application leaves out of a server it starts.
TEST(TestSettings, TheServersSettingsAreTheDriversTheLogsAndTheFrames)
{
    std::string names;
    for (const test_setting_t* s : server_test_settings)
        names += std::string(s->name) + " ";
    EXPECT_EQ(names, "VORN_DRIVER_TIME_SCALE VORN_DRIVER_SILENCE_SCALE VORN_LOG_TIME_SCALE HOBRAK_PARTIAL_FRAME_MS "
                     "HOBRAK_APPLICATION_START_MS ");
}
