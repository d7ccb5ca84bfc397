#ifndef DEVENGINE_TIMING_H
#define DEVENGINE_TIMING_H

// Periods of a driver's main-loop timers and its link limits. Every driver
// takes them from one place so that tests can run the same code faster:
// the test setting VORN_DRIVER_TIME_SCALE (1 to 100, vorn-wire/test_settings.h)
// divides every period and limit. VORN_DRIVER_SILENCE_SCALE, when set,
// divides the input watchdog's silence limit in its place (1 keeps the
// limit of a real link): a test that runs the periods fast but is not about
// a silent receiver keeps the limit far above the pauses of an emulator that
// its own thread serves on a busy machine. The server logs either when it
// starts.

#include "vorn-wire/test_settings.h"

namespace devengine {

struct timing_t {
    unsigned query_ms = 100;          // query pump step
    unsigned uptime_ms = 5000;        // uptime request
    unsigned input_ms = 2000;         // input watchdog
    unsigned forward_ms = 1000;       // time-parameter forwarding
    unsigned profile_ms = 2000;       // receiver profile save
    unsigned logfile_ms = 2000;       // logging-state poll
    unsigned settings_load_ms = 100;  // stored-settings replay
    unsigned profile_dump_ms = 10000; // longest silence of the receiver during a profile dump
    double query_resend_s = 1.0;      // a row is sent at most this often
    double input_silence_s = 5.0;     // a stream older than this counts as lost
    double factor = 1.0;              // the divisor applied to every period

    // A period of a driver's own timer (a job's phases), scaled alike.
    unsigned ms(unsigned v) const
    {
        const double s = v / factor;
        return s < 1.0 ? 1u : static_cast<unsigned>(s);
    }

    // ms() as a function, for what takes the driver's time scale.
    auto scaler() const
    {
        return [this](unsigned v) { return ms(v); };
    }

    timing_t scaled(double factor) const
    {
        if (!(factor > 1.0))
            return *this;
        timing_t t = *this;
        t.factor = factor;
        auto ms = [factor](unsigned v) {
            const double s = v / factor;
            return s < 1.0 ? 1u : static_cast<unsigned>(s);
        };
        t.query_ms = ms(query_ms), t.uptime_ms = ms(uptime_ms), t.input_ms = ms(input_ms);
        t.forward_ms = ms(forward_ms), t.profile_ms = ms(profile_ms), t.logfile_ms = ms(logfile_ms), t.settings_load_ms = ms(settings_load_ms);
        t.profile_dump_ms = ms(profile_dump_ms);
        t.query_resend_s = query_resend_s / factor;
        t.input_silence_s = input_silence_s / factor;
        return t;
    }

    // The same with the silence limit divided by its own factor.
    timing_t silence_scaled(double silence_factor) const
    {
        timing_t t = *this;
        t.input_silence_s = timing_t{}.input_silence_s / (silence_factor > 1.0 ? silence_factor : 1.0);
        return t;
    }

    // The default periods, scaled by the test settings when they are set
    // and within their bounds.
    static timing_t from_environment()
    {
        using namespace vorn_wire;
        const timing_t t = timing_t{}.scaled(read_test_setting(driver_time_scale).value);
        // given as 1, the silence limit is a real link's whatever the time scale
        const setting_value_t silence = read_test_setting(driver_silence_scale);
        return silence.state == setting_state_t::in_force ? t.silence_scaled(silence.value) : t;
    }
};

} // namespace devengine

#endif
