// The test settings of the environment: what is taken, what is refused, and
// the log line for each.

#include "vorn-wire/test_settings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

using namespace vorn_wire;

TEST(TestSettings, OnlyFiniteNumbersWithinTheBoundsAreTaken)
{
    using st = setting_state_t;
    // One reading: the setting, the text as the environment would give it, and the value and state
    // expected. For a refused text the value is the setting's default, 1 or 5000, not the nearest
    // bound.
    struct case_t {
        const test_setting_t& setting;
        const char* text;
        double value;
        st state;
    };
    // Bounds are included: 100 is taken, 100.5 refused. The text must be a number from its first
    // to its last character, so blanks, a leading plus and hexadecimal are refused, while an
    // exponent such as 1e6 is fine. 1e400 is too large for a double and is refused like inf. An
    // unset variable and an empty one count as not given.
    const case_t cases[] = {
        {driver_time_scale, nullptr, 1, st::not_given},
        {driver_time_scale, "", 1, st::not_given},
        // given as the default, it is given: in force, and logged
        {driver_time_scale, "1", 1, st::in_force},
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
        {driver_time_scale, " 10", 1, st::refused},
        {driver_time_scale, "+10", 1, st::refused},
        {driver_time_scale, "2,5", 1, st::refused},
        {driver_time_scale, "ten", 1, st::refused},
        {driver_silence_scale, "1", 1, st::in_force},
        {driver_silence_scale, "2.5", 2.5, st::in_force},
        {page_time_scale, "0.001", 1, st::refused},
        {page_time_scale, "10", 10, st::in_force},
        {log_time_scale, "3600", 3600, st::in_force},
        {log_time_scale, "1e6", 1e6, st::in_force},
        {log_time_scale, "1e7", 1, st::refused},
        {partial_frame_ms, "120000", 120000, st::in_force},
        {partial_frame_ms, "5000", 5000, st::in_force},
        {partial_frame_ms, "99", 5000, st::refused},
        {partial_frame_ms, "600001", 5000, st::refused},
        {partial_frame_ms, "1000.5", 5000, st::refused},
        {partial_frame_ms, "0x200", 5000, st::refused},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(std::string(c.setting.name) + "=" + (c.text ? c.text : "(unset)"));
        // The text is passed in directly, so the cases neither read nor change the process
        // environment.
        const setting_value_t v = read_test_setting(c.setting, c.text);
        // Exact comparison is right here: the expected values, 2.5 among them, have exact double
        // forms.
        EXPECT_EQ(v.value, c.value);
        EXPECT_EQ(v.state, c.state);
    }
}

TEST(TestSettings, TheLogLineSaysWhatIsInForceOrRefused)
{
    // A setting that is not given yields an empty line, so there is nothing to log.
    EXPECT_EQ(describe_test_setting(driver_time_scale, nullptr), "");
    EXPECT_EQ(describe_test_setting(driver_time_scale, ""), "");
    EXPECT_EQ(describe_test_setting(driver_silence_scale, "1"),
              "VORN_DRIVER_SILENCE_SCALE=1 in force, a setting for tests: the drivers' input silence limit is "
              "divided by it in place of the time scale");
    EXPECT_EQ(describe_test_setting(driver_time_scale, "10"),
              "VORN_DRIVER_TIME_SCALE=10 in force, a setting for tests: the drivers' periods run that many "
              "times faster");
    EXPECT_EQ(describe_test_setting(driver_time_scale, "inf"),
              "VORN_DRIVER_TIME_SCALE=inf refused: not a number from 1 to 100; the default 1 is kept");
    // 7.5 breaks both rules, as it is below 100 and not whole; the one message states the full
    // rule. The text is quoted as it was given, as with 1e9 below.
    EXPECT_EQ(describe_test_setting(partial_frame_ms, "7.5"),
              "HOBRAK_PARTIAL_FRAME_MS=7.5 refused: not a whole number from 100 to 600000; the default 5000 "
              "is kept");
    EXPECT_EQ(describe_test_setting(log_time_scale, "1e9"),
              "VORN_LOG_TIME_SCALE=1e9 refused: not a number from 1 to 1000000; the default 1 is kept");
    // the environment's text is shown printable and short
    const std::string line = describe_test_setting(page_time_scale, "\x1b[2J0.5 and a long tail of text after it");
    // The escape character could steer a terminal that shows the log, so it appears as a question
    // mark. The text is cut to 32 characters, the last of them the blank after "text", which is
    // why two blanks stand before "refused".
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    EXPECT_EQ(line.rfind("VORN_PAGE_TIME_SCALE=?[2J0.5 and a long tail of text  refused", 0), 0u) << line;
}

// A program that takes its locale from the environment (the application
// does) reads the settings as any other: "2.5" under a locale whose decimal
// mark is a comma.
TEST(TestSettings, NumbersAreReadAlikeInEveryLocale)
{
    // A null locale only asks for the current name. It is copied into a string because a later
    // setlocale call may overwrite the returned text.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // When setlocale fails it changes nothing, so the skip has nothing to restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    // the locale is in force: the C library's own reading stops at the '.'
    EXPECT_EQ(std::strtod("2.5", nullptr), 2.0);
    // All readings are taken while the comma locale is in force and checked after it is put back,
    // as the locale is shared by the whole process.
    const setting_value_t dot = read_test_setting(driver_silence_scale, "2.5");
    const setting_value_t comma = read_test_setting(driver_silence_scale, "2,5");
    const std::string line = describe_test_setting(log_time_scale, "1e6");
    const std::string refusal = describe_test_setting(driver_time_scale, "0.5");
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(dot.value, 2.5);
    EXPECT_EQ(dot.state, setting_state_t::in_force);
    // "2,5" is how this locale writes the number, yet it is refused here too: the settings have
    // one spelling everywhere.
    EXPECT_EQ(comma.state, setting_state_t::refused);
    EXPECT_EQ(line, "VORN_LOG_TIME_SCALE=1e6 in force, a setting for tests: the log files' clock runs that many "
                    "times faster");
    EXPECT_EQ(refusal, "VORN_DRIVER_TIME_SCALE=0.5 refused: not a number from 1 to 100; the default 1 is kept");
}

// What the application leaves out of a server it starts.
TEST(TestSettings, TheServersSettingsAreTheDriversTheLogsAndTheFrames)
{
    // Joins the names with a blank after each, so one comparison fixes both the members and their
    // order; the expected text ends in a blank for that reason. VORN_PAGE_TIME_SCALE is not in the
    // list, so adding it to the server's settings would fail here.
    std::string names;
    for (const test_setting_t* s : server_test_settings)
        names += std::string(s->name) + " ";
    EXPECT_EQ(names, "VORN_DRIVER_TIME_SCALE VORN_DRIVER_SILENCE_SCALE VORN_LOG_TIME_SCALE HOBRAK_PARTIAL_FRAME_MS "
                     "HOBRAK_APPLICATION_START_MS ");
}
