#pragma once
// How many satellites a receiver will see and how good their geometry will
// be over a span of time, from the almanacs: the forecast (six hours around
// now at the device's position, repeated every five minutes) and the
// calculation (a day or a week from a start and position the user sets).

#include "tarsel/qc/qcDeviceDialog.h"
#include "tarsel/qc/satelliteCalculationConfig.h"

namespace tarsel {
namespace qc {

class dlgSatelliteForecast_t : public qcDeviceDialog_t
{
    Q_OBJECT
public:
    static constexpr int refreshInterval = 300000;
    static constexpr int resizeDelay = 500;
    // Data columns of the forecast at least.
    static constexpr double minColumns = 60.0;

    dlgSatelliteForecast_t(tarsel::context_t *context, QWidget *parent);
    ~dlgSatelliteForecast_t() override;

    void setInitalized(bool initialized);
    bool initialized() const;
    void setSettingsButtonVisible(bool visible);
    bool refreshTimerActive() const;

    // The time step of a forecast of that length drawn into that many data
    // columns (at least 60): whole seconds, at least one.
    static unsigned forecastStep(unsigned durationSeconds, int widestDataWidth);

public slots:
    virtual void refresh();
    virtual void showConfigSettings();
    void handleClockTimeout() override;
    void setConfigSettings(const tarsel::qc::satelliteCalculationConfigSettings_t &settings);
    tarsel::qc::satelliteCalculationConfigSettings_t configSettings() const;
    void updateSettingsInfo();
    void updateGraphs();
    void clear();
    void updateResize();

protected:
    virtual void initializeSettings();
    void resizeEvent(QResizeEvent *event) override;
    // Reads the device's position, height and mask into a record starting
    // at start (whole seconds) and lasting hours; applies it and sets the
    // initialised flag.
    void initializeFromDevice(double start, int hours);

private:
    struct private_t;
    private_t *d;
};

class dlgSatelliteCalculation_t : public dlgSatelliteForecast_t
{
    Q_OBJECT
public:
    dlgSatelliteCalculation_t(tarsel::context_t *context, QWidget *parent);
    dlgSatelliteCalculationConfig_t *configDialog() const;

public slots:
    void refresh() override;
    void showConfigSettings() override;
    void getNewConfigSettings();

protected:
    void initializeSettings() override;

private:
    dlgSatelliteCalculationConfig_t *m_config;
};

} // namespace qc
} // namespace tarsel
