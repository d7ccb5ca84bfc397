#pragma once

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

} // namespace vorn_common_qt_gui
