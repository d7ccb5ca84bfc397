#ifndef VORN_WIRE_GPS2UTC_H
#define VORN_WIRE_GPS2UTC_H

// The broadcast GPS-to-UTC leap-second parameters, as the core keeps them and
// as the sentence library's time conversions read them. Plain data, so both
// sides can use it without linking each other.

#include <cstdint>

namespace vorn {

struct gps2utc_t {
    std::uint32_t leapSeconds = 0;        // current count, GPS time - UTC
    std::uint32_t leapSecondsFuture = 0;  // count after the scheduled event
    std::uint32_t eventWeek = 0;          // week of the event, modulo 256
    std::uint32_t eventDay = 0;           // day of the event within that week, 1 to 7
};

} // namespace vorn

#endif
