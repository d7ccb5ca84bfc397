#pragma once
// The positions of all position-capable devices compared with one centre
// (an active device's position or a fixed one): a sortable list with range
// and bearing, and a polar plot.

#include "tarsel/qc/dlgPositionComparisonConfig.h"

#include "tarsel/dialogBases.h"

#include <QTreeWidgetItem>

namespace tarsel {
namespace qc {

class dlgPositionComparison_t : public tarsel::mainWindowDialog_t
{
    Q_OBJECT
public:
    // One row of the list: a device by its description.
    class item_t : public QTreeWidgetItem
    {
    public:
        item_t(const QString &name, const QColor &colour, double lat, double lon, double range, double bearing);
        // The columns whose text changed, one bit each.
        unsigned update(unsigned time, double lat, double lon, double range, double bearing, const QColor &colour);
        void setColor(const QColor &colour);
        bool operator<(const QTreeWidgetItem &other) const override;

        QString name;
        QColor colour;
        unsigned time = 0;
        double range = 0;
        double bearing = 0;
    };

    dlgPositionComparison_t(tarsel::context_t *context, QWidget *parent);
    ~dlgPositionComparison_t() override;

    void saveSettings(zqconfig::config_t &config, int index) override;
    void loadSettings(zqconfig::config_t &config, int index) override;
    void useDefaults() override;

    const positionComparisonConfigSettings_t &configSettings() const;
    dlgPositionComparisonConfig_t *configDialog() const;

public slots:
    void handleClockTimeout() override;
    void updateRange();
    void showConfigSettings();
    void getNewConfigSettings();
    void setConfigSettings(const tarsel::qc::positionComparisonConfigSettings_t &settings);
    void updateActiveDevice();
    void updateCenterPosition();
    void agePositions();
    void checkActiveDevice();
    void checkSelection();

private:
    item_t *findItemByName(const QString &name) const;
    item_t *selectedItem() const;
    // The centre; chosen is the device found as the centre when none is
    // configured, else null.
    bool findCenter(vorn_common_qt::position_t &center, tarsel::device_t *&chosen) const;
    void showChosenCenter(tarsel::device_t *chosen, const vorn_common_qt::position_t &center);
    void warn(const QString &title, const QString &text);
    // Every column when a row came, else each column to the rows whose
    // text in it changed.
    void fitColumns(bool added, const QList<QPair<QTreeWidgetItem *, unsigned>> &changed);
    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
