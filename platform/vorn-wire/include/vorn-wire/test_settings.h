#ifndef VORN_WIRE_TEST_SETTINGS_H
#define VORN_WIRE_TEST_SETTINGS_H

// Settings that the tests give through the environment to run the server,
// the drivers and the pages faster than real time. A user has no need of
// them: each is bounded, a value that is not a plain number within its
// bounds is refused and the default kept, and the program that reads one
// says once in its log that a value is in force (any value given, the
// default too: a given setting may change what the program does, as
// VORN_DRIVER_SILENCE_SCALE=1 does), or that a value was refused. Numbers
// are read alike in every locale: "2.5", never "2,5". The application does not pass them on to a
// server it starts unless a test asks it to (remoteController_t).

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace vorn_wire {

struct test_setting_t {
    const char* name;
    double min;       // the bounds, both allowed
    double max;
    double fallback;  // the value without the setting
    bool integer;     // whole numbers only
    const char* what; // what it changes, for the log
};

// Divides every period and link limit of the drivers.
constexpr test_setting_t driver_time_scale {"VORN_DRIVER_TIME_SCALE", 1, 100, 1, false,
                                            "the drivers' periods run that many times faster"};
// Divides the drivers' input silence limit in place of the time scale (1:
// the limit of a real link, for tests whose emulator pauses on a busy
// machine).
constexpr test_setting_t driver_silence_scale {
    "VORN_DRIVER_SILENCE_SCALE", 1, 100, 1, false,
    "the drivers' input silence limit is divided by it in place of the time scale"};
// Divides the pages' stale timers.
constexpr test_setting_t page_time_scale {"VORN_PAGE_TIME_SCALE", 1, 100, 1, false,
                                          "the pages' stale timers run that many times faster"};
// Runs the log file clock that many times faster.
constexpr test_setting_t log_time_scale {"VORN_LOG_TIME_SCALE", 1, 1e6, 1, false,
                                         "the log files' clock runs that many times faster"};
// How long a client's frame may stay incomplete, in ms.
constexpr test_setting_t partial_frame_ms {"HOBRAK_PARTIAL_FRAME_MS", 100, 600000, 5000, true,
                                           "a client's frame may stay incomplete that many ms"};
// How long a client let in beyond the limit as the application has to
// start as the application does, in ms.
constexpr test_setting_t application_start_ms {"HOBRAK_APPLICATION_START_MS", 100, 600000, 30000, true,
                                               "a client in a kept place has that many ms to start as the application"};

// The settings the device server and its drivers read.
constexpr const test_setting_t* server_test_settings[] = {&driver_time_scale, &driver_silence_scale,
                                                          &log_time_scale, &partial_frame_ms,
                                                          &application_start_ms};

enum class setting_state_t {
    not_given, // absent or empty: the default holds
    in_force,  // a number within the bounds, the default's too
    refused,   // not a number within the bounds: the default is kept
};

struct setting_value_t {
    double value;
    setting_state_t state;
};

// The setting's value from the environment's text (null: not given).
inline setting_value_t read_test_setting(const test_setting_t& s, const char* text)
{
    if (!text || !*text)
        return {s.fallback, setting_state_t::not_given};
    // decimal only, whatever the locale: no hex form, no inf or nan, no
    // sign or blank before the number nor anything after it
    const char* const end = text + std::strlen(text);
    double v = 0;
    const std::from_chars_result r = std::from_chars(text, end, v, std::chars_format::general);
    const bool number = r.ec == std::errc() && r.ptr == end && std::isfinite(v);
    if (!number || v < s.min || v > s.max || (s.integer && v != std::floor(v)))
        return {s.fallback, setting_state_t::refused};
    return {v, setting_state_t::in_force};
}

inline setting_value_t read_test_setting(const test_setting_t& s)
{
    return read_test_setting(s, std::getenv(s.name));
}

// The log line for a setting in force or refused; empty when it is not
// given.
inline std::string describe_test_setting(const test_setting_t& s, const char* text)
{
    const setting_value_t v = read_test_setting(s, text);
    // the bounds as written in the table, in every locale
    auto number = [](double d) {
        char buf[64];
        const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
        return std::string(buf, r.ec == std::errc() ? r.ptr : buf);
    };
    // the environment's text as written, printable and short
    std::string shown;
    for (const char* c = text; c && *c && shown.size() < 32; ++c)
        shown += *c >= 0x20 && *c < 0x7F ? *c : '?';
    switch (v.state) {
    case setting_state_t::in_force:
        return std::string(s.name) + "=" + shown + " in force, a setting for tests: " + s.what;
    case setting_state_t::refused:
        return std::string(s.name) + "=" + shown + " refused: not " + (s.integer ? "a whole number" : "a number")
               + " from " + number(s.min) + " to " + number(s.max) + "; the default " + number(s.fallback)
               + " is kept";
    case setting_state_t::not_given: break;
    }
    return {};
}

inline std::string describe_test_setting(const test_setting_t& s)
{
    return describe_test_setting(s, std::getenv(s.name));
}

} // namespace vorn_wire

#endif
