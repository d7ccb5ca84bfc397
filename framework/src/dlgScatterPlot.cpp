#include "tarsel/dlgScatterPlot.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/splitter.h"

#include "vorn-common-qt/coordConverter.h"
#include "vorn-common-qt/units.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/guiSettings.h"
#include "vorn_common_qt_gui/refreshGate.h"
#include "vorn_common_qt_gui/scatterPlotWidget.h"
#include "zqconfig/config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include "angles.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

namespace tarsel {

using namespace vorn_common_qt;

namespace {
const QStringList centerTexts = {QStringLiteral("Fixed (Manual)"), QStringLiteral("Fixed (HERE)"),
                                 QStringLiteral("Track Current")};
constexpr double maxAge = 3.0;
} // namespace

const QString dlgScatterPlot_t::rangeQuestion = QStringLiteral(
    "The range to the center position is too large, would you like to set the center position to the current "
    "position?");

QString scatterPlotCenterTypeString(scatterPlotCenterType_t type)
{
    const int t = int(type);
    return t >= 0 && t < centerTexts.size() ? centerTexts[t] : centerTexts[0];
}

int scatterPlotCenterTypeFromString(const QString &text) { return int(centerTexts.indexOf(text)); }

// ---- the plot ----

struct dlgScatterPlot_t::private_t
{
    dlgScatterPlotConfig_t *configDialog = nullptr;
    scatterPlotConfigSettings_t settings;
    bool rangeQuestionArmed = true;
    bool rangeQuestionOpen = false;
    QVector<position_t> positions;
    position_t displayCenter;
    splitter_t *splitter = nullptr;
    QPointer<coordConverter_t> converter;
    QTimer redrawTimer;
    bool redrawing = false;
    bool missedTicks = false;
    int rangeAnswer = 0;
    QLabel *latitudeLabel = nullptr;
    QLabel *longitudeLabel = nullptr;
    QLabel *centerLabel = nullptr;
    QLabel *rangeLabel = nullptr;
    vorn_common_qt_gui::scatterPlotWidget_t *plot = nullptr;
};

dlgScatterPlot_t::dlgScatterPlot_t(context_t *context, QWidget *parent)
    : deviceDialog_t(context, parent), d(new private_t)
{
    setObjectName(QStringLiteral("dlgScatterPlot"));
    setWindowTitle(QStringLiteral("Scatter Plot"));
    setIsWindow(true);
    resize(561, 475);
    auto *layout = new QVBoxLayout(this);
    auto *graphGroup = new QGroupBox(this);
    auto *graphLayout = new QVBoxLayout(graphGroup);
    auto *dataGroup = new QGroupBox(graphGroup);
    auto *widgetGroup = new QGroupBox(graphGroup);
    auto *grid = new QGridLayout(dataGroup);
    int row = 0;
    auto addRow = [&](const QString &caption, const char *name) {
        auto *c = new QLabel(caption, dataGroup);
        QFont f = c->font();
        f.setPointSize(8);
        c->setFont(f);
        auto *v = new QLabel(QStringLiteral("--"), dataGroup);
        v->setObjectName(QString::fromLatin1(name));
        f.setBold(true);
        v->setFont(f);
        grid->addWidget(c, row, 0);
        grid->addWidget(v, row, 1);
        ++row;
        return v;
    };
    d->latitudeLabel = addRow(QStringLiteral("Latitude:"), "latitudeLabel");
    d->longitudeLabel = addRow(QStringLiteral("Longitude:"), "longitudeLabel");
    d->centerLabel = addRow(QStringLiteral("Center:"), "centerLabel");
    d->rangeLabel = addRow(QStringLiteral("Range:"), "rangeLabel");
    grid->setRowStretch(row, 1);
    auto *widgetLayout = new QVBoxLayout(widgetGroup);
    d->plot = new vorn_common_qt_gui::scatterPlotWidget_t(widgetGroup);
    d->plot->setObjectName(QStringLiteral("scatterPlotWidget"));
    widgetLayout->addWidget(d->plot);
    auto *buttonsGroup = new QGroupBox(this);
    auto *buttonsLayout = new QHBoxLayout(buttonsGroup);
    auto *buttonBox = new QDialogButtonBox(buttonsGroup);
    buttonsLayout->addWidget(buttonBox);

    d->splitter = new splitter_t(Qt::Horizontal, this);
    d->splitter->addWidget(dataGroup);
    d->splitter->addWidget(widgetGroup);
    d->splitter->setCollapsible(0, true);
    d->splitter->setCollapsible(1, false);
    d->splitter->setSizes({175, 340});
    d->splitter->setStretchFactor(0, 0);
    d->splitter->setStretchFactor(1, 1);
    d->plot->setMinimumSize(280, 280);
    dataGroup->setMaximumWidth(300);
    graphLayout->addWidget(d->splitter);
    layout->addWidget(graphGroup, 1);
    layout->addWidget(buttonsGroup);

    d->redrawTimer.setInterval(redrawDelay);
    d->redrawTimer.setSingleShot(true);
    connect(d->splitter, &QSplitter::splitterMoved, this, &dlgScatterPlot_t::handleSplitterMoved);
    connect(&d->redrawTimer, &QTimer::timeout, this, &dlgScatterPlot_t::redrawPositions);
    d->configDialog = new dlgScatterPlotConfig_t(context, this);
    auto *settings = buttonBox->addButton(QStringLiteral("Settings"), QDialogButtonBox::ActionRole);
    connect(settings, &QPushButton::clicked, this, &dlgScatterPlot_t::showConfigSettings);
    connect(d->configDialog, &QDialog::accepted, this, &dlgScatterPlot_t::getNewConfigSettings);
    followConverter();
    connect(context->controllerContext()->controller(), &remoteController_t::coordConverterChanged, this,
            &dlgScatterPlot_t::handleNewDatum);
    // the display preferences' units and formats
    auto *prefs = vorn_common_qt_gui::guiSettings_t::get();
    connect(prefs, &vorn_common_qt_gui::guiSettings_t::distanceUnitChanged, this, &dlgScatterPlot_t::updateRange);
    connect(prefs, &vorn_common_qt_gui::guiSettings_t::latLonFormatChanged, this, &dlgScatterPlot_t::updateCenterPosition);
    setConfigSettings(scatterPlotConfigSettings_t());
}

dlgScatterPlot_t::~dlgScatterPlot_t() { delete d; }

const scatterPlotConfigSettings_t &dlgScatterPlot_t::configSettings() const { return d->settings; }
const QVector<position_t> &dlgScatterPlot_t::positions() const { return d->positions; }
vorn_common_qt_gui::scatterPlotWidget_t *dlgScatterPlot_t::plot() const { return d->plot; }
QString dlgScatterPlot_t::rangeText() const { return d->rangeLabel->text(); }
QString dlgScatterPlot_t::centerText() const { return d->centerLabel->text(); }
dlgScatterPlotConfig_t *dlgScatterPlot_t::configDialog() const { return d->configDialog; }
void dlgScatterPlot_t::setRangeAnswer(int button) { d->rangeAnswer = button; }

void dlgScatterPlot_t::updateUi() { handleClockTimeout(); }

void dlgScatterPlot_t::updateDeviceColor() { d->plot->setDrawColor(deviceColor()); }

const position_t *dlgScatterPlot_t::currentPosition() const
{
    auto *dev = remoteDevice();
    if (!dev)
        return nullptr;
    const auto &item = dev->displayPosition();
    if (!item.valid || !isDataRecent(item.time, dataTimestamp(), maxAge) || !item.value.latValid || !item.value.lonValid)
        return nullptr;
    return &item.value;
}

void dlgScatterPlot_t::handleClockTimeout()
{
    const position_t *current = currentPosition();
    if (!current)
        return;
    followConverter();
    if (takeCenter())
        redrawPositions();
    addPoint(*current);
}

bool dlgScatterPlot_t::takeCenter()
{
    if (d->settings.centerType != centerTrackCurrent && (d->settings.centerType != centerFixedHere || !d->plot->first()))
        return false;
    d->settings.center = remoteDevice()->inputPosition().value;
    updateCenterPosition();
    return true;
}

void dlgScatterPlot_t::recordTick()
{
    if (!clockGate()->canBeSeen())
        d->missedTicks = true;
}

void dlgScatterPlot_t::refreshView()
{
    if (d->missedTicks) {
        d->missedTicks = false;
        // The history ends with the current position, which this tick adds.
        recreatePointsList();
        if (!d->positions.isEmpty() && currentPosition())
            d->positions.removeLast();
        // The centre a tick takes, before the history's points clear the
        // plot's first-point flag: else "Fixed (Here)" would never take one,
        // and every point would lie at a centre that is not there.
        if (!d->positions.isEmpty() && remoteDevice()->inputPosition().valid)
            takeCenter();
        redrawPositions();
    }
    handleClockTimeout();
}

void dlgScatterPlot_t::addPoint(const position_t &position)
{
    calculatePoint(position);
    d->positions.append(position);
    const int excess = d->positions.size() - maxPositions;
    if (excess > 0) {
        d->positions.remove(0, excess);
        d->plot->purgePoints(excess);
    }
}

void dlgScatterPlot_t::calculatePoint(const position_t &position)
{
    double distance = calcRange(d->displayCenter, position);
    const double bearing = calcBearing(d->displayCenter, position);
    if (std::isnan(distance))
        distance = 0;
    if (d->settings.autoScale && std::fabs(distance) > d->settings.range)
        autoScale(distance, position);
    d->plot->addPosition(distance / d->settings.range, bearing);
}

void dlgScatterPlot_t::autoScale(double distance, const position_t &position)
{
    for (const double *v = GRAPH_AUTO_RANGE_VALUES; *v != 0; ++v) {
        if (distance < *v) {
            if (d->settings.range != *v) {
                // A step of the automatic range is no change of the settings:
                // the range is written with them at the next save, not now
                // (a save writes every window's settings). Every stored point
                // is drawn again at the new range; the caller then adds only
                // the new point.
                d->settings.range = *v;
                updateRange();
                d->plot->setRange(*v);
                redrawPositions();
            }
            return;
        }
    }
    if (d->rangeQuestionOpen || !d->rangeQuestionArmed || !isVisible())
        return;
    d->rangeQuestionArmed = false;
    d->rangeQuestionOpen = true;
    const int answer = d->rangeAnswer ? d->rangeAnswer
                                      : QMessageBox::warning(this, QStringLiteral("Range is too large"), rangeQuestion,
                                                             QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        // The position is in the display datum; the centre is kept in the
        // input datum.
        position_t input;
        if (d->converter && d->converter->inputPosition(position, input))
            d->settings.center = input;
        else
            d->settings.center = position;
        updateCenterPosition();
    }
    d->rangeQuestionOpen = false;
}

void dlgScatterPlot_t::redrawPositions()
{
    // Points added while a redraw runs (an automatic range change) are drawn
    // by that redraw; a nested one would draw them twice.
    if (d->redrawing)
        return;
    d->redrawing = true;
    const QVector<position_t> stored = d->positions;
    double range;
    do {
        // A range raised part-way through starts the pass again, so every
        // point is drawn once and at the final range.
        range = d->settings.range;
        d->plot->clearPoints();
        for (const position_t &p : stored)
            calculatePoint(p);
    } while (range != d->settings.range);
    d->redrawing = false;
}

void dlgScatterPlot_t::recreatePointsList()
{
    d->positions.clear();
    if (auto *dev = remoteDevice())
        d->positions = dev->displayPositionHistory();
    if (d->positions.size() > maxPositions)
        d->positions.remove(0, d->positions.size() - maxPositions);
}

void dlgScatterPlot_t::followConverter()
{
    // The main window installs the geodetic converter once the server is
    // ready, after this window may have been built: follow whichever one the
    // controller holds now, so its datum changes reach this plot.
    coordConverter_t *current = context()->controllerContext()->controller()->coordConverter();
    if (current == d->converter)
        return;
    if (d->converter)
        disconnect(d->converter, nullptr, this, nullptr);
    d->converter = current;
    if (!current)
        return;
    connect(current, &coordConverter_t::displayDatumChanged, this, &dlgScatterPlot_t::handleNewDatum);
    connect(current, &coordConverter_t::xyCoordSystemChanged, this, &dlgScatterPlot_t::handleNewDatum);
}

void dlgScatterPlot_t::handleNewDatum()
{
    followConverter();
    updateCenterPosition();
    recreatePointsList();
    redrawPositions();
}

void dlgScatterPlot_t::updateCenterPosition()
{
    followConverter();
    position_t display;
    if (!d->settings.center.latValid || !d->settings.center.lonValid) {
        // No centre yet (it comes with the first position or the operator's
        // entry): nothing to convert, nothing failed.
        d->displayCenter = position_t();
        d->latitudeLabel->setText(NoDataString);
        d->longitudeLabel->setText(NoDataString);
        return;
    }
    if (!d->converter || !d->converter->displayPosition(d->settings.center, display)) {
        vorn_common_qt_gui::errorText_t error;
        error << QStringLiteral("Failed to update center position");
        if (isVisible())
            error.report(this);
        return;
    }
    d->displayCenter = display;
    latLonStringOptions_t options;
    options.format = vorn_common_qt_gui::guiSettings_t::get()->latLonFormat();
    options.hemisphere = 1;
    options.precision = -1;
    d->latitudeLabel->setText(display.latValid ? latitudeString(display.lat, options) : NoDataString);
    d->longitudeLabel->setText(display.lonValid ? longitudeString(display.lon, options) : NoDataString);
}

void dlgScatterPlot_t::updateRange()
{
    d->rangeLabel->setText((d->settings.autoScale ? QStringLiteral("(Auto) ") : QString())
                           + distanceString(d->settings.range, vorn_common_qt_gui::guiSettings_t::get()->distanceUnit(), 2));
}

void dlgScatterPlot_t::setConfigSettings(const scatterPlotConfigSettings_t &settings)
{
    d->settings = settings;
    d->centerLabel->setText(settings.centerType == centerTrackCurrent ? QStringLiteral("Track") : QStringLiteral("Fixed"));
    updateRange();
    updateCenterPosition();
    d->plot->setRange(d->settings.range);
    d->plot->setGraphLabelType(d->settings.labels);
    redrawPositions();
    emit configurationModified();
}

void dlgScatterPlot_t::showConfigSettings()
{
    d->configDialog->setConfigSettings(d->settings);
    d->configDialog->show();
}

void dlgScatterPlot_t::getNewConfigSettings() { setConfigSettings(d->configDialog->newConfigSettings()); }

void dlgScatterPlot_t::handleSplitterMoved()
{
    d->plot->clearPoints();
    d->redrawTimer.start();
}

void dlgScatterPlot_t::resizeEvent(QResizeEvent *event)
{
    handleSplitterMoved();
    deviceDialog_t::resizeEvent(event);
}

void dlgScatterPlot_t::useDefaults() { setConfigSettings(scatterPlotConfigSettings_t()); }

void dlgScatterPlot_t::saveSettings(zqconfig::config_t &config, int index)
{
    deviceDialog_t::saveSettings(config, index);
    const auto &s = d->settings;
    config.set(outputKey("range"), s.range, 2);
    config.set(outputKey("auto_scale"), s.autoScale);
    config.setValue(outputKey("labels"),
                    vorn_common_qt_gui::graphLabelTypeString(vorn_common_qt_gui::graphLabelType_t(s.labels)).toStdString());
    config.setValue(outputKey("center_type"), scatterPlotCenterTypeString(s.centerType).toStdString());
    config.set(outputKey("center_lat"), s.center.lat, 12);
    config.set(outputKey("center_lon"), s.center.lon, 12);
    d->splitter->saveSettings(config, outputKey(""));
}

void dlgScatterPlot_t::loadSettings(zqconfig::config_t &config, int index)
{
    d->splitter->loadSettings(config, outputKey(""));
    scatterPlotConfigSettings_t s;
    double range = 0;
    std::string labels, centerType;
    if (!config.get(outputKey("range"), range))
        return;
    if (range > 0)
        s.range = range;
    if (!config.get(outputKey("auto_scale"), s.autoScale) || !config.getValue(outputKey("labels"), labels)
        || !config.getValue(outputKey("center_type"), centerType))
        return;
    s.labels = int(vorn_common_qt_gui::graphLabelTypeFromString(QString::fromStdString(labels)));
    // a centre type this version does not know reads as the manual one; the
    // other settings stay
    const int type = scatterPlotCenterTypeFromString(QString::fromStdString(centerType));
    s.centerType = type < 0 ? centerFixedManual : scatterPlotCenterType_t(type);
    double lat = 0, lon = 0;
    if (!config.get(outputKey("center_lat"), lat) && !config.get(outputKey("latitude"), lat))
        return;
    if (!config.get(outputKey("center_lon"), lon) && !config.get(outputKey("longitude"), lon))
        return;
    s.center.lat = lat;
    s.center.lon = lon;
    s.center.latValid = lat >= -pi / 2 && lat <= pi / 2;
    s.center.lonValid = lon >= -pi && lon <= pi;
    setConfigSettings(s);
    deviceDialog_t::loadSettings(config, index);
}

} // namespace tarsel
