#pragma once
// "Quality Display Configuration": hosts the device GUI's editor of the
// device's quality thresholds, and takes over thresholds kept under the
// older "qc_" keys.

#include "tarsel/qc/qcDeviceDialog.h"

namespace vorn_common_qt_gui {
class qualityConfigWidget_t;
}

namespace tarsel {
namespace qc {

class dlgQualityDisplayConfiguration_t : public qcDeviceDialog_t
{
    Q_OBJECT
public:
    dlgQualityDisplayConfiguration_t(tarsel::context_t *context, QWidget *parent);
    ~dlgQualityDisplayConfiguration_t() override;

    void loadSettings(zqconfig::config_t &config, int index) override;
    void useDefaults() override;

public slots:
    void updateUi() override;
    void reset();
    void submit();

private:
    vorn_common_qt_gui::qualityConfigWidget_t *activeConfigWidget() const;
    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
