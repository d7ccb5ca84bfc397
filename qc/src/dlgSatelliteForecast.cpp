/*
 * Computes satellite visibility and accuracy figures over a span of time and plots them in four
 * graphs. Settings taken from the device, or from the calculation's own dialog, go through
 * setConfigSettings, which stores them and links forecasters to graphs; updateGraphs then steps
 * the shared forecaster through the span and hands each result to every forecaster graph. Until
 * position and height have been obtained the dialog counts as uninitialized, and updateGraphs
 * draws nothing. The calculation dialog reuses all this with a longer span, a start at the present
 * and settings the user can edit.
 */
#include "tarsel/qc/dlgSatelliteForecast.h"

#include "plotHelpers.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/qc/almanacInfo.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/satForecaster.h"
#include "vorn_common_qt_gui/guiSettings.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarsel {
namespace qc {

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;

namespace {
// Must not be less than the number of forecasters made in the constructor, since setConfigSettings
// uses the forecaster's index to pick a graph.
constexpr int graphCount = 4;
constexpr int forecastHours = 6;
constexpr int calculationHours = 24;
// In seconds, so the forecast starts 2 hours before now; with a span of 6 hours it reaches 4 hours
// ahead.
constexpr double forecastLead = 7200.0;
} // namespace

struct dlgSatelliteForecast_t::private_t
{
    // What updateGraphs and the labels work from; new values have to be stored here before
    // drawing.
    satelliteCalculationConfigSettings_t settings;
    QList<QGroupBox *> groups;
    QList<forecastGraph_t *> graphs;
    QList<forecasterGraph_t *> forecasters;
    // True once latitude, longitude and height were all usable. While false, handleClockTimeout
    // keeps trying and updateGraphs returns at once.
    bool initialized = false;
    QPushButton *refreshButton = nullptr;
    QPushButton *settingsButton = nullptr;
    QTimer *refreshTimer = nullptr;
    QTimer resizeTimer;
    almanacInfoWidget_t *almanacInfo = nullptr;
    QLabel *latitudeLabel = nullptr;
    QLabel *longitudeLabel = nullptr;
    QLabel *heightLabel = nullptr;
    QLabel *startTimeLabel = nullptr;
    QLabel *endTimeLabel = nullptr;
    QLabel *elevMaskLabel = nullptr;
};

dlgSatelliteForecast_t::dlgSatelliteForecast_t(tarsel::context_t *context, QWidget *parent)
    : qcDeviceDialog_t(context, parent), d(new private_t)
{
    setIsWindow(true);
    setObjectName(QStringLiteral("dlgSatelliteForecast"));
    setWindowTitle(tr("Satellite Forecast"));
    resize(747, 630);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(0, 0);
    setBaseSize(747, 630);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *info = new QGroupBox(tr("Current Settings"), this);
    info->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(info);
    grid->setObjectName(QStringLiteral("gridLayout"));
    d->latitudeLabel = addValueRow(grid, 0, "label", tr("Latitude:"), "latitudeLabel", 1);
    d->longitudeLabel = addValueRow(grid, 1, "label_2", tr("Longitude:"), "longitudeLabel", 1);
    d->heightLabel = addValueRow(grid, 2, "label_3", tr("Height:"), "heightLabel", 1);
    d->startTimeLabel = addValueRow(grid, 0, "label_8", tr("Start Time:"), "startTimeLabel", 4, 3);
    d->endTimeLabel = addValueRow(grid, 1, "label_12", tr("End Time:"), "endTimeLabel", 4, 3);
    d->elevMaskLabel = addValueRow(grid, 2, "label_11", tr("Elev Mask:"), "elevMaskLabel", 4, 3);
    grid->addItem(new QSpacerItem(40, 13, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addItem(new QSpacerItem(40, 13, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);
    grid->setColumnMinimumWidth(1, 1);
    grid->setColumnMinimumWidth(4, 1);
    layout->addWidget(info);
    d->almanacInfo = new almanacInfoWidget_t(this);
    layout->addWidget(d->almanacInfo);
    for (int i = 0; i < graphCount; ++i) {
        auto *group = new QGroupBox(tr("Graph %1").arg(i + 1), this);
        group->setObjectName(QStringLiteral("graph%1Group").arg(i + 1));
        group->setProperty("groupBoxType", QStringLiteral("graph"));
        layout->addWidget(group, 1);
        d->groups.append(group);
    }
    auto *buttonsGroup = new QGroupBox(this);
    buttonsGroup->setObjectName(QStringLiteral("groupBox_2"));
    auto *buttonsLayout = new QVBoxLayout(buttonsGroup);
    buttonsLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto *buttonBox = new QDialogButtonBox(buttonsGroup);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonsLayout->addWidget(buttonBox);
    layout->addWidget(buttonsGroup);

    d->settingsButton = buttonBox->addButton(tr("Settings"), QDialogButtonBox::ActionRole);
    d->settingsButton->setObjectName(QStringLiteral("settingsButton"));
    d->refreshButton = buttonBox->addButton(tr("Refresh"), QDialogButtonBox::ResetRole);
    d->refreshButton->setObjectName(QStringLiteral("refreshButton"));
    d->refreshTimer = new QTimer(this);
    d->refreshTimer->setInterval(refreshInterval);
    // Single shot, so a series of resize events that keeps restarting it ends in one timeout.
    d->resizeTimer.setSingleShot(true);
    connect(d->settingsButton, &QPushButton::clicked, this, &dlgSatelliteForecast_t::showConfigSettings);
    connect(d->refreshButton, &QPushButton::clicked, this, &dlgSatelliteForecast_t::refresh);
    connect(d->refreshTimer, &QTimer::timeout, this, &dlgSatelliteForecast_t::refresh);
    connect(&d->resizeTimer, &QTimer::timeout, this, &dlgSatelliteForecast_t::updateResize);

    remoteController_t *controller = context->controllerContext()->controller();
    d->almanacInfo->setAlmMgrGps(controller->almMgrGps());
    d->almanacInfo->setAlmMgrGlonass(controller->almMgrGlonass());

    for (QGroupBox *group : d->groups)
        d->graphs.append(new forecastGraph_t(group, this));
    // The position in this list pairs each forecaster with the graph of the same index, so the
    // graphs have to exist by now.
    d->forecasters = {new numSatsForecasterGraph_t(this), new hdopForecasterGraph_t(this),
                      new vdopForecasterGraph_t(this), new pdopForecasterGraph_t(this)};
    // Links forecasters and graphs using default settings. Nothing is computed yet, because
    // initialized is still false.
    setConfigSettings(satelliteCalculationConfigSettings_t());
    setSettingsButtonVisible(false);
}

dlgSatelliteForecast_t::~dlgSatelliteForecast_t() { delete d; }

void dlgSatelliteForecast_t::setInitalized(bool initialized) { d->initialized = initialized; }
bool dlgSatelliteForecast_t::initialized() const { return d->initialized; }
bool dlgSatelliteForecast_t::refreshTimerActive() const { return d->refreshTimer->isActive(); }

// Exactly one of the two buttons is offered: true gives Settings, false gives Refresh.
void dlgSatelliteForecast_t::setSettingsButtonVisible(bool visible)
{
    // the one hidden first, so the two never stand side by side
    QPushButton *shown = visible ? d->settingsButton : d->refreshButton;
    QPushButton *hidden = visible ? d->refreshButton : d->settingsButton;
    hidden->hide();
    shown->show();
}

// Seconds between two computed points, chosen to give about one point per pixel column. With a
// width of 600, above minColumns, 6 hours give 21600 / 600 = 36 s. A width of 1000 gives 21.6, cut
// to 21, so there are slightly more points than columns rather than gaps.
unsigned dlgSatelliteForecast_t::forecastStep(unsigned durationSeconds, int widestDataWidth)
{
    const double width = std::max(minColumns, double(widestDataWidth));
    // a graph wider than the span has seconds would otherwise give a step
    // of 0, and the loop would never end
    return std::max(1u, unsigned(std::trunc(durationSeconds / width)));
}

// Reads the device again and takes a new start from the clock, so the forecast window moves along
// with time.
void dlgSatelliteForecast_t::refresh() { initializeSettings(); }

// Does nothing for the forecast, whose Settings button is hidden; the calculation has its own
// version.
void dlgSatelliteForecast_t::showConfigSettings() {}

void dlgSatelliteForecast_t::initializeSettings()
{
    // Cut to whole seconds before the lead is taken off: a timestamp of 1000000.7 gives a start of
    // 992800.
    initializeFromDevice(std::trunc(dataTimestamp()) - forecastLead, forecastHours);
}

// Builds the settings from the device's latest data. Without a device the earlier settings and the
// initialized state are left untouched.
void dlgSatelliteForecast_t::initializeFromDevice(double start, int hours)
{
    remoteDevice_t *dev = remoteDevice();
    if (!dev)
        return;
    const double now = dataTimestamp();
    satelliteCalculationConfigSettings_t s;
    const auto &pos = dev->displayPosition();
    const bool posRecent = isRecent(pos, now);
    // The value is copied even when it is not usable; the flag beside it tells whether it may be
    // shown, and it needs both a recent position and the device's own validity mark.
    s.latitude = {posRecent && pos.value.latValid, pos.value.lat};
    s.longitude = {posRecent && pos.value.lonValid, pos.value.lon};
    const bool heightRecent = isRecent(dev->ellipsoidalHeight(), now);
    if (heightRecent)
        s.height = dev->ellipsoidalHeight().value;
    s.startTime = QDateTime::fromSecsSinceEpoch(qint64(start), Qt::UTC);
    s.elevationMask = dev->elevationMask();
    s.durationHours = hours;
    setConfigSettings(s);
    // All three are required. If one is missing the dialog counts as uninitialized, and the next
    // clock timeout tries again.
    setInitalized(s.latitude.valid && s.longitude.valid && heightRecent);
    if (initialized())
        updateGraphs();
}

void dlgSatelliteForecast_t::handleClockTimeout()
{
    // Once initialized, the clock no longer drives the dialog; later updates come from the refresh
    // timer, a resize or the buttons.
    if (!remoteDevice() || initialized())
        return;
    initializeSettings();
    // The periodic refresh belongs to the 6-hour forecast. The calculation's 24 hours do not
    // match, so its timer is not started here.
    if (!d->refreshTimer->isActive() && d->settings.durationHours == forecastHours)
        d->refreshTimer->start();
}

void dlgSatelliteForecast_t::setConfigSettings(const satelliteCalculationConfigSettings_t &settings)
{
    d->settings = settings;
    for (int i = 0; i < d->forecasters.size(); ++i) {
        // The list may be shorter than the number of graphs; those beyond its end keep the type
        // they have.
        if (i < d->settings.usedGraphs.size())
            d->graphs[i]->setForecasterType(d->settings.usedGraphs[i]);
        d->forecasters[i]->setGraph(d->graphs[i]);
        d->graphs[i]->setGraphDuration(d->settings.durationHours * 3600);
    }
    updateGraphs();
}

satelliteCalculationConfigSettings_t dlgSatelliteForecast_t::configSettings() const { return d->settings; }

void dlgSatelliteForecast_t::updateSettingsInfo()
{
    const latLonStringOptions_t options = latLonOptions();
    const auto &s = d->settings;
    auto *prefs = guiSettings_t::get();
    d->latitudeLabel->setText(s.latitude.valid ? latitudeString(s.latitude.value, options) : NoDataString);
    d->longitudeLabel->setText(s.longitude.valid ? longitudeString(s.longitude.value, options) : NoDataString);
    d->heightLabel->setText(distanceString(s.height, prefs->distanceUnit(), 2));
    // Taken to UTC and then shifted by the offset from the user's preferences, so the machine's
    // own time zone plays no part. With an offset of 3600, 12:00 UTC is shown as 13:00.
    const QDateTime start = s.startTime.toUTC().addSecs(prefs->utcOffset());
    d->startTimeLabel->setText(start.toString(TimeFormatString));
    // Widened to 64 bits before multiplying, so a large number of hours does not overflow an int.
    d->endTimeLabel->setText(start.addSecs(qint64(s.durationHours) * 3600).toString(TimeFormatString));
    d->elevMaskLabel->setText(QString::number(s.elevationMask, 'g', 6));
}

void dlgSatelliteForecast_t::clear()
{
    for (forecasterGraph_t *f : d->forecasters)
        f->clear();
}

void dlgSatelliteForecast_t::updateGraphs()
{
    if (!initialized())
        return;
    updateSettingsInfo();
    // Old points go before the device is checked, so without a device the graphs are left empty
    // instead of showing an outdated forecast.
    clear();
    remoteDevice_t *dev = remoteDevice();
    if (!dev)
        return;
    const qualitySettings_t *quality = deviceQualitySettings();
    // A negative duration becomes 0; end then equals start and the loop below makes no pass.
    const unsigned duration = unsigned(std::max(0, d->settings.durationHours)) * 3600u;
    const double start = double(unsigned(std::max<qint64>(0, d->settings.startTime.toSecsSinceEpoch())));
    const double end = start + duration;
    int width = int(minColumns);
    for (forecastGraph_t *g : d->graphs) {
        g->timeBounds(start, end);
        g->setGraphDuration(int(duration));
        // All graphs share one step, so the widest of them sets it.
        width = std::max(width, g->dataWidth());
    }
    const unsigned step = forecastStep(duration, width);
    satForecaster_t *forecaster = context()->controllerContext()->satForecaster();
    // The forecaster comes from the controller context and is not this dialog's own, so position
    // and mask are set again for each run.
    forecaster->setPosition(d->settings.latitude.value, d->settings.longitude.value, d->settings.height);
    // The settings hold the mask in degrees and the forecaster is given radians: 10 becomes about
    // 0.1745.
    forecaster->setElevationMask(d->settings.elevationMask * pi / 180.0);
    // The end is excluded: 21600 s at a step of 36 gives 600 points, the last at start + 21564.
    // The step is at least 1, so t always advances.
    for (double t = start; t < end; t += step) {
        forecaster->setForecastTime(t);
        // Stops at the first time the forecaster cannot handle; points already added stay in the
        // graphs.
        if (!forecaster->forecastTimeValid())
            break;
        satForecastOutput_t output;
        // Computed once per time and shared by all forecasters, each adding its own point from it.
        forecaster->forecast(output);
        for (forecasterGraph_t *f : d->forecasters)
            f->addPointNow(t, output, quality);
    }
}

void dlgSatelliteForecast_t::updateResize()
{
    d->resizeTimer.stop();
    // A full refresh rather than a repaint, because the step between points depends on the width
    // of the graphs.
    refresh();
}

void dlgSatelliteForecast_t::resizeEvent(QResizeEvent *)
{
    // Restarts the delay on each event, so the forecast is not recomputed while the window is
    // still being dragged.
    d->resizeTimer.start(resizeDelay);
}

// ---- the calculation ----

dlgSatelliteCalculation_t::dlgSatelliteCalculation_t(tarsel::context_t *context, QWidget *parent)
    : dlgSatelliteForecast_t(context, parent), m_config(new dlgSatelliteCalculationConfig_t(this))
{
    setWindowTitle(QStringLiteral("Satellite Calculation"));
    // its place and state kept under keys of its own, not the forecast's
    setObjectName(QStringLiteral("dlgSatelliteCalculation"));
    connect(m_config, &QDialog::accepted, this, &dlgSatelliteCalculation_t::getNewConfigSettings);
    // Reverses the choice made in the base constructor: here the user gets Settings in place of
    // Refresh.
    setSettingsButtonVisible(true);
}

dlgSatelliteCalculationConfig_t *dlgSatelliteCalculation_t::configDialog() const { return m_config; }

void dlgSatelliteCalculation_t::showConfigSettings()
{
    // Filled on each opening, so edits left over from a cancelled visit do not come back. The call
    // to show does not block; the result arrives through accepted.
    m_config->setConfigSettings(configSettings());
    m_config->show();
}

void dlgSatelliteCalculation_t::getNewConfigSettings() { setConfigSettings(m_config->newConfigSettings()); }

// Redraws from the settings already held instead of reading the device, so the user's position and
// start time are kept.
void dlgSatelliteCalculation_t::refresh()
{
    setConfigSettings(configSettings());
    updateGraphs();
}

void dlgSatelliteCalculation_t::initializeSettings()
{
    // Starts at the present second with no lead. At a width of 600 the 86400 s give a step of 144
    // s.
    initializeFromDevice(std::trunc(dataTimestamp()), calculationHours);
}

} // namespace qc
} // namespace tarsel
