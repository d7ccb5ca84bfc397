#pragma once
// The satellites one receiver reports: a table and a polar sky plot,
// refreshed on every tick of the application clock.

#include "tarsel/dialogBases.h"

#include <QString>
#include <QStringList>

class QLabel;

namespace vorn_common_qt {
class remoteNavSat_t;
class remoteCorrSat_t;
} // namespace vorn_common_qt
namespace vorn_common_qt_gui {
class satellitePlotWidget_t;
}

namespace tarsel {

class abstractTreeWidget_t;
class splitter_t;
class dlgSatelliteSkyPlotConfig_t;

enum satelliteColumnType_t {
    idColumn = 0,
    azimuthColumn = 1,
    elevationColumn = 2,
    signalColumn = 3,
    typeColumn = 4,
    healthColumn = 5,
};
QString satelliteColumnTypeString(satelliteColumnType_t column);
satelliteColumnType_t satelliteColumnTypeFromString(const QString &text);

class dlgSatelliteSkyPlot_t : public deviceDialog_t
{
    Q_OBJECT
public:
    enum healthStatus_t { unhealthy = 0, healthy = 1, healthUnknown = 2 };
    struct satInfo_t
    {
        QString name;
        unsigned id = 0;
        double elevation = 0;
        double azimuth = 0;
        bool inUse = false;
        float signal1 = 0;
        float signal2 = 0;
        int constellation = 0;
        int health = healthUnknown;
    };

    dlgSatelliteSkyPlot_t(context_t *context, QWidget *parent);
    ~dlgSatelliteSkyPlot_t() override;

    void saveSettings(zqconfig::config_t &config, int index) override;
    void loadSettings(zqconfig::config_t &config, int index) override;
    void useDefaults() override;
    int deviceCapabilities() const;

    // Shown columns, in column order.
    QList<int> usedColumns() const;
    dlgSatelliteSkyPlotConfig_t *configDialog() const;
    void setUsedColumns(const QList<int> &columns);

    abstractTreeWidget_t *satTree() const;
    vorn_common_qt_gui::satellitePlotWidget_t *plot() const;
    QString visibleText() const;
    QString usedText() const;

public slots:
    void updateUi() override;
    void updateCorrectionsServiceStatus();
    void updateConfig();
    void handleClockTimeout() override;
    void updateNavSat();
    void updateCorrSat();
    void updateActiveWqlSat();
    void updateDiffRefId();
    void updateElevMask();
    void purgeOldSats();

private:
    class satItem_t;
    // Health from the almanac store of the satellite's constellation: id is
    // the PRN for GPS and SBAS, the slot for GLONASS, the number within the
    // constellation for Galileo and BeiDou.
    healthStatus_t getHealthForSat(unsigned id, int constellation) const;
    satItem_t *findItemBySatName(const QString &name) const;
    // A navigation satellite's name in the list and on the plot.
    const QString &navSatName(int constellation, unsigned id, unsigned nativeId);
    bool testNavSatPurge(const vorn_common_qt::remoteNavSat_t *sat) const;
    bool testCorrSatPurge(const vorn_common_qt::remoteCorrSat_t *sat) const;
    void updateActiveWqlSatName();
    void showSatellite(const satInfo_t &info);
    bool isHemisphere() const;
    bool isPannix() const;
    struct private_t;
    private_t *d;
};

} // namespace tarsel
