#pragma once
// The horizontal error ellipse of one receiver with its latitude, longitude
// and height errors, from its pseudorange statistics ("NMEA") or its newest
// quality-control summary ("IMCA").

#include "tarsel/qc/errorEllipseConfig.h"
#include "tarsel/qc/qcDeviceDialog.h"

namespace tarsel {
namespace qc {

class dlgErrorEllipse_t : public qcDeviceDialog_t
{
    Q_OBJECT
public:
    dlgErrorEllipse_t(tarsel::context_t *context, QWidget *parent);
    ~dlgErrorEllipse_t() override;

    void saveSettings(zqconfig::config_t &config, int index) override;
    void loadSettings(zqconfig::config_t &config, int index) override;
    void useDefaults() override;

    const errorEllipseConfigSettings_t &configSettings() const;
    dlgErrorEllipseConfig_t *configDialog() const;
    // True in "NMEA" mode.
    bool raimMode() const;

public slots:
    void setRaimMode(bool raim);
    void handleClockTimeout() override;
    void updateDataRaim();
    void updateDataUkooa();
    void updateRange();
    void showConfigSettings();
    void getNewConfigSettings();
    void setConfigSettings(const tarsel::qc::errorEllipseConfigSettings_t &settings);
    void toggle();

private:
    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
