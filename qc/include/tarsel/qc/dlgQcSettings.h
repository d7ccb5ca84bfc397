#pragma once
// "QC Settings": hosts the device GUI's editor of the device's
// quality-control settings and moves values between it and the settings.

#include "tarsel/qc/qcDeviceDialog.h"

namespace tarsel {
namespace qc {

class dlgQcSettings_t : public qcDeviceDialog_t
{
    Q_OBJECT
public:
    dlgQcSettings_t(tarsel::context_t *context, QWidget *parent);
    ~dlgQcSettings_t() override;

public slots:
    void updateUi() override;
    void reset();
    void submit();
    void handleConfigWidgetDestroyed();

private:
    bool checkConfigWidget();
    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
