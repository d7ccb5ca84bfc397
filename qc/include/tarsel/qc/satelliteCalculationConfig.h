#pragma once
// The inputs of a satellite forecast (observer, start, span, elevation mask
// and the quantity of each graph) and the settings dialog of the satellite
// calculation.

#include "vorn_common_qt_gui/forecastGraph.h"

#include <QDateTime>
#include <QDialog>
#include <QList>

#include <cfloat>

namespace tarsel {
namespace qc {

class satelliteCalculationConfigSettings_t
{
public:
    struct angle_t
    {
        bool valid = false;
        double value = DBL_MAX; // radians
    };

    satelliteCalculationConfigSettings_t();
    satelliteCalculationConfigSettings_t(const satelliteCalculationConfigSettings_t &other);
    satelliteCalculationConfigSettings_t &operator=(const satelliteCalculationConfigSettings_t &other);
    ~satelliteCalculationConfigSettings_t();

    // The default graph list: satellites, HDOP, VDOP, PDOP.
    static QList<vorn_common_qt_gui::forecasterType_t> defaultGraphs();

    void useGraph(vorn_common_qt_gui::forecasterType_t type);
    void unuseGraph(vorn_common_qt_gui::forecasterType_t type);
    void clearUsed();

    QList<vorn_common_qt_gui::forecasterType_t> usedGraphs;
    QList<vorn_common_qt_gui::forecasterType_t> unusedGraphs;
    angle_t latitude;
    angle_t longitude;
    double height = 0;       // metres
    QDateTime startTime;     // UTC
    double elevationMask = 0; // degrees
    int durationHours = 24;
};

class dlgSatelliteCalculationConfig_t : public QDialog
{
    Q_OBJECT
public:
    explicit dlgSatelliteCalculationConfig_t(QWidget *parent);
    ~dlgSatelliteCalculationConfig_t() override;

    void setConfigSettings(const satelliteCalculationConfigSettings_t &settings);
    satelliteCalculationConfigSettings_t newConfigSettings() const;

public slots:
    void submit();
    void useCurrentPosition();
    void useCurrentTime();

private:
    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
