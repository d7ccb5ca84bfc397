#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vorn_common_qt_gui {

// What a device window shows in its centre for the device GUI: the display
// widget, and whether it wants the application clock's ticks.
class deviceWidget_t : public QObject
{
    Q_OBJECT

public:
    // Takes over the display widget (deleted with this object unless Qt
    // has given it another parent meanwhile, e.g. a stacked widget).
    explicit deviceWidget_t(QWidget *display = nullptr, QObject *parent = nullptr);
    ~deviceWidget_t() override;

    virtual QWidget *displayWidget() const;
    virtual bool wantsClockTicks() const;

public slots:
    virtual void handleClockTimeout();

private:
    QPointer<QWidget> m_display;
};

} // namespace vorn_common_qt_gui
