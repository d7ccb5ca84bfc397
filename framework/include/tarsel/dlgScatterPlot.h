#pragma once
// The recent positions of one receiver around a centre, on a polar plot,
// with its settings dialog.

#include "tarsel/dialogBases.h"

#include "vorn-common-qt/dataItem.h"

#include <QTimer>
#include <QVector>

class QLabel;
class QComboBox;
class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace vorn_common_qt_gui {
class scatterPlotWidget_t;
}

namespace tarsel {

class splitter_t;

enum scatterPlotCenterType_t { centerFixedManual = 0, centerFixedHere = 1, centerTrackCurrent = 2 };
QString scatterPlotCenterTypeString(scatterPlotCenterType_t type);
// -1 for a text that names no type.
int scatterPlotCenterTypeFromString(const QString &text);

struct scatterPlotConfigSettings_t
{
    double range = 1.0;
    bool autoScale = true;
    int labels = 0;
    scatterPlotCenterType_t centerType = centerFixedHere;
    vorn_common_qt::position_t center;
};

// The scatter plot's settings: centre type and manual centre (entered in the
// display datum, kept in the input datum), auto or fixed range, labels.
class dlgScatterPlotConfig_t : public QDialog
{
    Q_OBJECT
public:
    dlgScatterPlotConfig_t(context_t *context, QWidget *parent);
    ~dlgScatterPlotConfig_t() override;
    void setConfigSettings(const scatterPlotConfigSettings_t &settings);
    scatterPlotConfigSettings_t newConfigSettings() const;
    QPushButton *okButton() const;
public slots:
    void submit();
    void updateCenterLatitude();
    void updateCenterLongitude();
    void updateRange();
    void checkCenterType();
    void checkAutoScale();
private:
    struct private_t;
    private_t *d;
};

class dlgScatterPlot_t : public deviceDialog_t
{
    Q_OBJECT
public:
    static constexpr int maxPositions = 300;
    static constexpr int redrawDelay = 200;
    static const QString rangeQuestion;

    dlgScatterPlot_t(context_t *context, QWidget *parent);
    ~dlgScatterPlot_t() override;

    void saveSettings(zqconfig::config_t &config, int index) override;
    void loadSettings(zqconfig::config_t &config, int index) override;
    void useDefaults() override;

    const scatterPlotConfigSettings_t &configSettings() const;
    const QVector<vorn_common_qt::position_t> &positions() const;
    vorn_common_qt_gui::scatterPlotWidget_t *plot() const;
    QString rangeText() const;
    QString centerText() const;
    dlgScatterPlotConfig_t *configDialog() const;
    // The answer to the range question, for tests (0: ask the operator).
    void setRangeAnswer(int button);

public slots:
    void updateUi() override;
    void updateDeviceColor() override;
    void handleClockTimeout() override;
    void updateCenterPosition();
    void updateRange();
    void showConfigSettings();
    void getNewConfigSettings();
    void setConfigSettings(const tarsel::scatterPlotConfigSettings_t &settings);
    void calculatePoint(const vorn_common_qt::position_t &position);
    void redrawPositions();
    void handleNewDatum();
    void handleSplitterMoved();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Ticks missed while the window could not be seen are made up from the
    // receiver's position history when it is shown again.
    void recordTick() override;
    void refreshView() override;

private:
    // The receiver's display position when it is recent and whole.
    const vorn_common_qt::position_t *currentPosition() const;
    void autoScale(double distance, const vorn_common_qt::position_t &position);
    void recreatePointsList();
    void followConverter();
    void addPoint(const vorn_common_qt::position_t &position);
    // The receiver's position as the centre when the centre type takes it
    // now (every tick, or the plot's first point); true when it did.
    bool takeCenter();
    struct private_t;
    private_t *d;
};

} // namespace tarsel
