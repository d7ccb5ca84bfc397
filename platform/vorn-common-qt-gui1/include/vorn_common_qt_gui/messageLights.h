#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QPointer>

class QLabel;
class QTimer;

namespace vorn_common_qt {
class remoteDevice_t;
}

namespace vorn_common_qt_gui {

// Lights that tell which kinds of messages arrive from a device. A proxy
// that knows the kinds of the messages its receiver sends emits
// messageKindReceived(int kind); the set connects to that signal when the
// proxy has it. A light is on (green) while its kind arrived within the
// hold time, off (grey) otherwise.
class messageLights_t : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultHoldMs = 3000;

    messageLights_t(vorn_common_qt::remoteDevice_t *device, QObject *parent = nullptr);
    ~messageLights_t() override;

    // Hands the label over to the set as the light of that kind.
    void addLight(int kind, QLabel *label);
    bool isLit(int kind) const;
    void setHoldTime(int ms);

public slots:
    void messageKindReceived(int kind);

private:
    void refresh();
    void show(QLabel *label, bool lit) const;

    struct light_t
    {
        QPointer<QLabel> label;
        QElapsedTimer last;
        bool lit = false;
    };
    QMap<int, light_t> m_lights;
    QTimer *m_timer;
    int m_holdMs = DefaultHoldMs;
};

} // namespace vorn_common_qt_gui
