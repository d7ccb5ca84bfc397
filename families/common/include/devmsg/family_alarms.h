#ifndef DEVMSG_FAMILY_ALARMS_H
#define DEVMSG_FAMILY_ALARMS_H

// Alarm rows the maker's families share, by alarm number, for their family
// data tables ({number, informs only, text}): the navigation alarms (0 to 8,
// from the receiver's navigation failure codes), the two unused numbers that
// keep the rest in place, the new WQL almanac (11), the firmware update mode
// (12), and the text of a serial output port's high load.

#include <cstddef>

namespace devmsg {

// One alarm: its number, whether it only informs, its text.
struct family_alarm_t {
    unsigned number;
    bool flag;
    const char* text;
};

// Whether a table is indexed by alarm number (both halves add the alarms in
// table order).
template <std::size_t N>
constexpr bool numbered_in_order(const family_alarm_t (&alarms)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (alarms[i].number != i)
            return false;
    return true;
}

} // namespace devmsg

// The navigation rows 0 to 10 alone, for families whose rows from 11 differ.
#define DEVMSG_NAV_ALARM_ROWS                                          \
    {0, false, "Nav init - too few measurements"},                     \
    {1, false, "Nav init failed"},                                     \
    {2, false, "Nav init completing"},                                 \
    {3, false, "Nav failure - too few measurements"},                  \
    {4, false, "Nav failure - PDOP too high"},                         \
    {5, false, "Nav failure - no velocity solution"},                  \
    {6, false, "Nav failure - update too large"},                      \
    {7, false, "Nav failure - export height/velocity limits exceeded"},\
    {8, false, "Nav failure - requested mode unavailable"},            \
    {9, false, "Unused alarm 9"},                                      \
    {10, false, "Unused alarm 10"}

#define DEVMSG_SHARED_ALARM_ROWS                                       \
    DEVMSG_NAV_ALARM_ROWS,                                             \
    {11, false, "New WQL Almanac Available"},                          \
    {12, true, "Firmware update mode"}

#define DEVMSG_PORT_LOAD_ALARM(number, port) {number, false, "Check output message port " port " - high usage"}

#endif
