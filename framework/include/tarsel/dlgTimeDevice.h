#pragma once
// Chooses the device whose time the device server follows. The choice lives
// in the controller; the dialog shows it, changes it and keeps it in the
// settings file.

#include "tarsel/dialogBases.h"

class QDialogButtonBox;
class QLabel;

namespace vorn_common_qt_gui {
class deviceSelectWidget_t;
}

namespace tarsel {

class dlgTimeDevice_t : public mainWindowDialog_t
{
    Q_OBJECT
public:
    // Devices offered: those whose type has this capability bit.
    static constexpr int timeDeviceCapability = 0x1000;

    dlgTimeDevice_t(context_t *context, QWidget *parent);
    ~dlgTimeDevice_t() override;

    void saveSettings(zqconfig::config_t &config, int index) override;
    void loadSettings(zqconfig::config_t &config, int index) override;
    void useDefaults() override;

    QLabel *timeDeviceLabel() const;
    vorn_common_qt_gui::deviceSelectWidget_t *timeDeviceSelectWidget() const;
    QDialogButtonBox *buttonBox() const;
    vorn_common_qt::remoteDevice_t *currentTimeDevice() const;

public slots:
    void submit();
    void updateTimeDevice();
    void resetTimeDevice();
    void timeDeviceUpdated();
    void updateTimeDeviceLabel();
    void noticeTimeDeviceDeleted();

private:
    struct private_t;
    private_t *d;
};

} // namespace tarsel
