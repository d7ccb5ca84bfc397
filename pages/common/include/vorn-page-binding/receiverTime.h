#ifndef VORN_PAGE_BINDING_RECEIVERTIME_H
#define VORN_PAGE_BINDING_RECEIVERTIME_H

// Times a receiver reports as UTC seconds since 1970 in a double. The value
// comes from outside: it is range-checked before it is made an integer, so
// that a NaN or a huge value shows as unknown instead of being undefined.

#include "vorn-common-qt/strings.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <cmath>

namespace vorn_common_qt_gui {

// Beyond this many seconds (some thirty million years) no date is shown;
// well inside what QDateTime holds in milliseconds.
constexpr double receiverSecondsLimit = 1e15;

// The seconds cut toward zero; false for a NaN, an infinity or a value
// beyond receiverSecondsLimit either way.
inline bool receiverWholeSeconds(double seconds, qint64& whole)
{
    if (!std::isfinite(seconds) || std::fabs(seconds) > receiverSecondsLimit)
        return false;
    whole = qint64(seconds);
    return true;
}

// The time as "Tue Nov 14 22:13:20 2023 UTC", or UnknownString.
inline QString receiverUtcText(qint64 whole)
{
    return vorn_common_qt::utcTimeText(whole);
}

inline QString receiverUtcText(double seconds)
{
    qint64 whole = 0;
    return receiverWholeSeconds(seconds, whole) ? receiverUtcText(whole) : vorn_common_qt::UnknownString;
}

} // namespace vorn_common_qt_gui

#endif
