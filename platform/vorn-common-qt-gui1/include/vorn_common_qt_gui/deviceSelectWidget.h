#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;

namespace vorn_common_qt {
class remoteController_t;
class remoteDevice_t;
}

namespace vorn_common_qt_gui {

// A choice among the devices of the device server: "None" and one entry per
// port that holds a device (its description), kept current as ports and
// devices come and go. Port ids identify the devices; NoDevice is none.
class deviceSelectWidget_t : public QWidget
{
    Q_OBJECT

public:
    static constexpr unsigned NoDevice = 255;

    explicit deviceSelectWidget_t(QWidget *parent = nullptr);
    ~deviceSelectWidget_t() override;

    void init(vorn_common_qt::remoteController_t *controller);
    // Only input devices (receivers that send data).
    void setInputOnly(bool inputOnly);
    // Only devices whose type has the capability bits of mask: all of them
    // when all is true, any of them otherwise. A mask of 0 lets all pass.
    void setRequiredCapabilities(int mask, bool all);

    // The chosen port id, NoDevice for none.
    unsigned selectedDevice() const;
    // Chooses the device on that port; NoDevice, or a port not offered,
    // chooses none.
    void selectDevice(int portId);
    void selectNone();
    // The port ids offered, in list order (without "None").
    QList<unsigned> offeredDevices() const;

signals:
    void selectedDeviceChanged(unsigned portId);

private:
    bool accepts(const vorn_common_qt::remoteDevice_t *device) const;
    void refill();
    void watchPort(unsigned id);
    void handleIndexChanged();

    QPointer<vorn_common_qt::remoteController_t> m_controller;
    QComboBox *m_combo;
    bool m_inputOnly = false;
    int m_mask = 0;
    bool m_all = true;
    unsigned m_selected = NoDevice;
    bool m_filling = false;
};

} // namespace vorn_common_qt_gui
