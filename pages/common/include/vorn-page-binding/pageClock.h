#ifndef VORN_PAGE_BINDING_PAGECLOCK_H
#define VORN_PAGE_BINDING_PAGECLOCK_H

// The pages' own clock: how much faster than real time their stale timers
// run. The test setting VORN_PAGE_TIME_SCALE (1 to 100,
// vorn-wire/test_settings.h) is read once, and logged when it is in force or
// refused; without it the pages keep real time. End-to-end tests set it as
// they set the drivers' VORN_DRIVER_TIME_SCALE, so that a timer of seconds
// runs in a fraction.

#include "vorn-wire/test_settings.h"

#include <QtGlobal>

#include <cmath>

namespace vorn_common_qt_gui {

inline double pageTimeScale()
{
    static const double scale = [] {
        const std::string line = vorn_wire::describe_test_setting(vorn_wire::page_time_scale);
        if (!line.empty())
            qWarning("%s", line.c_str());
        return vorn_wire::read_test_setting(vorn_wire::page_time_scale).value;
    }();
    return scale;
}

// ms of the pages' clock in real milliseconds, at least 1.
inline int pageClockMs(int ms)
{
    const double real = std::round(ms / pageTimeScale());
    return real < 1 ? 1 : real > 2147483647.0 ? 2147483647 : static_cast<int>(real);
}

} // namespace vorn_common_qt_gui

#endif
