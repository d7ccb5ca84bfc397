#ifndef VORN_PAGE_BINDING_PAGECLOCK_H
#define VORN_PAGE_BINDING_PAGECLOCK_H

// The pages' own clock: how much faster than real time their stale timers
// run. VORN_PAGE_TIME_SCALE (a number above 0) is read once; without it the
// pages keep real time. End-to-end tests set it as they set the drivers'
// VORN_DRIVER_TIME_SCALE, so that a timer of seconds runs in a fraction.

#include <QByteArray>
#include <QtGlobal>

#include <cmath>

namespace vorn_common_qt_gui {

inline double pageTimeScale()
{
    static const double scale = [] {
        bool ok = false;
        const double s = qgetenv("VORN_PAGE_TIME_SCALE").toDouble(&ok);
        return ok && s > 0 && std::isfinite(s) ? s : 1.0;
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
