#ifndef HOBRAK_TEST_RECEIVER_CLOCK_H
#define HOBRAK_TEST_RECEIVER_CLOCK_H

// The clock of the stateful receivers: on real time their frames carry the
// GPS week and time of week of the system clock.

#include <chrono>

namespace hobrak_test {

// GPS week and millisecond of the week of the system clock (GPS runs 18
// leap seconds ahead of UTC).
inline void gps_clock_now(unsigned& week, unsigned& ms)
{
    constexpr long long gps_epoch_unix = 315964800, leap_seconds = 18, week_ms = 604800000LL;
    const long long unix_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const long long gps_ms = unix_ms - (gps_epoch_unix - leap_seconds) * 1000;
    week = static_cast<unsigned>(gps_ms / week_ms);
    ms = static_cast<unsigned>(gps_ms % week_ms);
}

} // namespace hobrak_test

#endif
