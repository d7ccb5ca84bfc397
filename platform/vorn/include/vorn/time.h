#ifndef VORN_TIME_H
#define VORN_TIME_H

// Time stamps of the core: seconds held in doubles, UTC since the Unix epoch.

#include <cstdint>

namespace vorn {

// The broadcast GPS-to-UTC parameters.
struct gps2utc_t {
    std::uint32_t leap_seconds = 0;         // current count, GPS - UTC
    std::uint32_t future_leap_seconds = 0;  // count after the scheduled event
    std::uint32_t future_ls_week = 0;       // week of the event, modulo 256
    std::uint32_t future_ls_day = 0;        // day of the event in that week (1-7)

    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v(s.leap_seconds, s.future_leap_seconds, s.future_ls_week, s.future_ls_day);
    }
    bool operator==(const gps2utc_t& o) const
    {
        return leap_seconds == o.leap_seconds && future_leap_seconds == o.future_leap_seconds
               && future_ls_week == o.future_ls_week && future_ls_day == o.future_ls_day;
    }
    bool operator!=(const gps2utc_t& o) const { return !(*this == o); }
};

constexpr double GPS_EPOCH_UNIX = 315964800.0;  // 1980-01-06 00:00:00 UTC
constexpr double SECONDS_PER_WEEK = 604800.0;

// The system clock (wall time, UTC seconds with fraction).
double gettstamp_sys();

// The time stamp given to received data: the system clock, never going
// backwards between calls (a stepped clock does not reorder data).
double gettstamp_data();

// GPS week (full, not modulo 1024) and seconds of week to Unix time. The
// leap count is the current one, or the count after the event when the week
// modulo 256 is the event week and the whole days of the week have reached
// the event day.
double gpsTimeToUnix(unsigned week, double tow, const gps2utc_t& p);

} // namespace vorn

#endif
