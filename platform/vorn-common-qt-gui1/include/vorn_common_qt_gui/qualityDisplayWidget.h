#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace vorn_common_qt {
class remoteDevice_t;
}

namespace vorn_common_qt_gui {

// A widget that a device GUI shows in a dock of its device window (quality
// panels and the like). Its window title names the dock.
class qualityDisplayWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit qualityDisplayWidget_t(QWidget *parent = nullptr);
    ~qualityDisplayWidget_t() override;

    virtual void setDevice(vorn_common_qt::remoteDevice_t *device);
    vorn_common_qt::remoteDevice_t *device() const;

public slots:
    virtual void handleClockTimeout();

private:
    vorn_common_qt::remoteDevice_t *m_device = nullptr;
};

// The quality display widgets a device GUI has taken over, in order. Those
// that no dock (or other parent) has taken go with the list.
class qualityWidgetList_t
{
public:
    qualityWidgetList_t() = default;
    ~qualityWidgetList_t();
    qualityWidgetList_t(const qualityWidgetList_t &) = delete;
    qualityWidgetList_t &operator=(const qualityWidgetList_t &) = delete;

    void add(qualityDisplayWidget_t *widget, vorn_common_qt::remoteDevice_t *device);
    void setDevice(vorn_common_qt::remoteDevice_t *device);
    QList<qualityDisplayWidget_t *> widgets() const;
    void clear();

private:
    QList<QPointer<qualityDisplayWidget_t>> m_widgets;
};

} // namespace vorn_common_qt_gui
