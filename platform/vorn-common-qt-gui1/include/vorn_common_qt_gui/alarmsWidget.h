#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QPointer>
#include <QWidget>

class QTreeWidget;

namespace vorn_common_qt {
class remoteController_t;
class remoteDevice_t;
}

namespace vorn_common_qt_gui {

// The alarms that are on, on every device of the device server: one row per
// alarm with the device, the alarm text and the time it came on. The
// overall state (any alarm on, informational ones aside) is reported with
// every change of a device's alarms. A sounding alarm that comes on is
// reported as new unless it went off less than the hold time before: an
// alarm that flaps is new once.
class alarmsWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit alarmsWidget_t(vorn_common_qt::remoteController_t *controller, QWidget *parent = nullptr);
    ~alarmsWidget_t() override;

    bool alarmState() const;
    int alarmCount() const;
    // "Device: alarm text" of every alarm on, in list order.
    QStringList alarmTexts() const;
    // Texts of the general alarms that every device shares.
    static QString generalAlarmText(int index);
    static constexpr int defaultNewAlarmHoldMs = 60000;
    void setNewAlarmHold(int ms) { m_newAlarmHoldMs = ms; }

signals:
    void alarmStateChanged(bool on);
    // A sounding alarm came on that was not on within the hold time.
    void newAlarm();

private:
    void watchPort(unsigned id);
    void watchDevice(vorn_common_qt::remoteDevice_t *device);
    void rebuild();
    // Keeps the sounding alarms; true when one of them is new.
    void fitColumns();
    bool noteSounding(const QSet<QString> &sounding);

    QPointer<vorn_common_qt::remoteController_t> m_controller;
    QTreeWidget *m_tree;
    // Since when each alarm ("port/kind/index") is on.
    QHash<QString, QDateTime> m_since;
    int m_sounding = 0;   // listed alarms that count for the state
    // The sounding alarms of the last rebuild, and when each that went off
    // was last seen on.
    QSet<QString> m_soundingKeys;
    QHash<QString, QDateTime> m_wentOff;
    int m_newAlarmHoldMs = defaultNewAlarmHoldMs;
    QSet<const QObject *> m_watchedPorts;
};

} // namespace vorn_common_qt_gui
