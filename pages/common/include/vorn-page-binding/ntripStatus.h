#ifndef VORN_PAGE_BINDING_NTRIPSTATUS_H
#define VORN_PAGE_BINDING_NTRIPSTATUS_H

// What the pages show of a receiver's NTRIP client: times the receiver
// reports in UTC seconds since 1970, and its last activity.

#include "vorn-page-binding/receiverTime.h"

#include "vorn-common-qt/strings.h"

#include <QDateTime>
#include <QLabel>
#include <QString>

namespace vorn_common_qt_gui {

// The seconds cut toward zero, taken as an unsigned 32-bit count since
// 1970-01-01 UTC, in Qt's text date format followed by " UTC";
// UnknownString for a value no count can be made of (receiverTime.h).
inline QString ntripTimeText(double seconds)
{
    qint64 whole = 0;
    if (!receiverWholeSeconds(seconds, whole))
        return vorn_common_qt::UnknownString;
    return receiverUtcText(qint64(quint32(whole)));
}

// Activity: its text, and its time whatever the value. Nothing while the
// proxy holds none; the labels keep what they show.
template <typename Proxy>
void showNtripActivity(const Proxy* proxy, QLabel* text, QLabel* time)
{
    if (!proxy->ntripActivityValid())
        return;
    const auto& a = proxy->ntripActivity();
    text->setText(QString::fromStdString(a.message));
    time->setText(ntripTimeText(a.time));
}

} // namespace vorn_common_qt_gui

#endif
