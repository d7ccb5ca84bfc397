#pragma once
// The current error ellipses of every input device in one plot, each in its
// device's colour.

#include "tarsel/qc/errorEllipseConfig.h"

#include "tarsel/dialogBases.h"

namespace tarsel {
namespace qc {

class dlgAllErrorEllipse_t : public tarsel::mainWindowDialog_t
{
    Q_OBJECT
public:
    dlgAllErrorEllipse_t(tarsel::context_t *context, QWidget *parent);
    ~dlgAllErrorEllipse_t() override;

    void saveSettings(zqconfig::config_t &config, int index) override;
    void loadSettings(zqconfig::config_t &config, int index) override;
    void useDefaults() override;

    const errorEllipseConfigSettings_t &configSettings() const;
    dlgErrorEllipseConfig_t *configDialog() const;

public slots:
    void handleClockTimeout() override;
    void updateRange();
    void showConfigSettings();
    void getNewConfigSettings();
    void setConfigSettings(const tarsel::qc::errorEllipseConfigSettings_t &settings);

private:
    std::string rangeKey(const std::string &key);

    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
