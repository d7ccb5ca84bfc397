/*
 * Draws one device's error ellipse and lists its latitude, longitude and height errors, from
 * either of two sources. In the mode labelled NMEA the figures come from the device's pseudorange
 * statistics, in the one labelled IMCA from the newest summary in its quality-control data store.
 * Each clock tick clears the plot and runs the update function of the current mode, and switching
 * modes does the same at once. An ellipsePlot_t helper holds the range settings and draws, while
 * the mode flag and the value labels are kept here.
 */
#include "tarsel/qc/dlgErrorEllipse.h"

#include "ellipsePlot.h"
#include "plotHelpers.h"

#include "tarsel/splitter.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn_common_qt_gui/guiSettings.h"
#include "vorn_common_qt_gui/positionPlots.h"

#include <QDialogButtonBox>
#include <memory>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace tarsel {
namespace qc {

using namespace vorn_common_qt;

namespace {
// Device types with this capability have no pseudorange statistics to switch to.
constexpr int capabilityQcOnly = 0x80000;
} // namespace

struct dlgErrorEllipse_t::private_t
{
    // Uses the plot widget and range label but does not own them. Deleting the private data in the
    // destructor removes the helper while those child widgets still exist.
    std::unique_ptr<ellipsePlot_t> plot;
    // Selects the source: true reads the pseudorange statistics, false the quality-control
    // summaries. It should be changed through setRaimMode(), which keeps the mode label in step.
    bool raim = false;
    splitter_t *splitter = nullptr;
    QLabel *rangeLabel = nullptr;
    QLabel *modeLabel = nullptr;
    QLabel *latErrorLabel = nullptr;
    QLabel *lonErrorLabel = nullptr;
    QLabel *heightErrorLabel = nullptr;
    QLabel *unitVarianceLabel = nullptr;
};

dlgErrorEllipse_t::dlgErrorEllipse_t(tarsel::context_t *context, QWidget *parent)
    : qcDeviceDialog_t(context, parent), d(new private_t)
{
    setIsWindow(true);
    setObjectName(QStringLiteral("dlgErrorEllipse"));
    setWindowTitle(tr("Error Ellipse"));
    resize(536, 462);
    setBaseSize(536, 462);
    auto *layout = named(new QVBoxLayout(this), "verticalLayout");
    QGroupBox *graphGroup = newGroup(this, "graphGroup");
    auto *graphLayout = named(new QHBoxLayout(graphGroup), "horizontalLayout");
    QGroupBox *dataGroup = newGroup(graphGroup, "dataGroup");
    auto *grid = named(new QGridLayout(dataGroup), "gridLayout_2");
    d->rangeLabel = addValueRow(grid, 0, "label", tr("Range:"), "rangeLabel");
    d->modeLabel = addValueRow(grid, 1, "label_2", tr("Data Mode:"), "modeLabel");
    d->latErrorLabel = addValueRow(grid, 2, "label_3", tr("Lat. Error:"), "latErrorLabel");
    d->lonErrorLabel = addValueRow(grid, 3, "label_4", tr("Lon. Error:"), "lonErrorLabel");
    d->heightErrorLabel = addValueRow(grid, 4, "label_5", tr("Height Error:"), "heightErrorLabel");
    d->unitVarianceLabel = addValueRow(grid, 5, "label_6", tr("Unit Var.:"), "unitVarianceLabel");
    grid->addItem(new QSpacerItem(40, 13, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    // Row 6 lies below the six value rows 0 to 5 and takes the spare height, so the rows stay
    // together at the top.
    grid->addItem(new QSpacerItem(59, 261, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);
    QGroupBox *widgetGroup = newGroup(graphGroup, "widgetGroup");
    auto *widgetLayout = named(new QVBoxLayout(widgetGroup), "verticalLayout_2");
    auto *plot = new vorn_common_qt_gui::errorEllipseWidget_t(widgetGroup);
    plot->setObjectName(QStringLiteral("errorEllipseWidget"));
    widgetLayout->addWidget(plot);
    layout->addWidget(graphGroup, 1);
    QDialogButtonBox *buttonBox = addButtonsGroup(layout, this, "horizontalLayout_2");
    d->splitter = addSplitter(graphLayout, this, dataGroup, widgetGroup, 205, 285);

    d->plot.reset(new ellipsePlot_t(plot, d->rangeLabel, this));
    auto *settings = buttonBox->addButton(tr("Settings"), QDialogButtonBox::ActionRole);
    connect(settings, &QPushButton::clicked, this, &dlgErrorEllipse_t::showConfigSettings);
    connect(d->plot->configDialog(), &QDialog::accepted, this, &dlgErrorEllipse_t::getNewConfigSettings);
    const deviceInfo_t *info = allDeviceInfo_t::instance().findByDesc(deviceType());
    // The button is left out only for a known device type that has the capability bit. A type
    // without an entry in the device table still gets it.
    if (!info || !(info->capabilities() & capabilityQcOnly)) {
        auto *toggleButton = buttonBox->addButton(tr("Toggle NMEA/IMCA Data"), QDialogButtonBox::ActionRole);
        toggleButton->setObjectName(QStringLiteral("toggleButton"));
        connect(toggleButton, &QPushButton::clicked, this, &dlgErrorEllipse_t::toggle);
    }
    // This already runs a full update, which clears the plot and writes to the labels, so it must
    // come after the helper and all labels have been created.
    setRaimMode(false);
    connect(vorn_common_qt_gui::guiSettings_t::get(), &vorn_common_qt_gui::guiSettings_t::distanceUnitChanged, this,
            &dlgErrorEllipse_t::updateRange);
    setConfigSettings(errorEllipseConfigSettings_t());
}

dlgErrorEllipse_t::~dlgErrorEllipse_t() { delete d; }

const errorEllipseConfigSettings_t &dlgErrorEllipse_t::configSettings() const { return d->plot->settings(); }
dlgErrorEllipseConfig_t *dlgErrorEllipse_t::configDialog() const { return d->plot->configDialog(); }
bool dlgErrorEllipse_t::raimMode() const { return d->raim; }

// Sets the flag and the mode text, then updates at once so the new source shows without waiting
// for the next tick. It emits no signal, which lets the constructor use it without reporting a
// changed configuration.
void dlgErrorEllipse_t::setRaimMode(bool raim)
{
    d->raim = raim;
    if (raim)
        d->unitVarianceLabel->setText(QStringLiteral("N/A"));
    d->modeLabel->setText(raim ? QStringLiteral("NMEA") : QStringLiteral("IMCA"));
    handleClockTimeout();
}

void dlgErrorEllipse_t::toggle()
{
    setRaimMode(!d->raim);
    emit configurationModified();
}

// Clearing comes first because both update functions may return without drawing. When a source has
// no recent data the plot is therefore empty and does not show an old ellipse.
void dlgErrorEllipse_t::handleClockTimeout()
{
    d->plot->clear();
    if (d->raim)
        updateDataRaim();
    else
        updateDataUkooa();
}

void dlgErrorEllipse_t::updateDataRaim()
{
    remoteDevice_t *dev = remoteDevice();
    if (!dev || !dev->isInput())
        return;
    const auto &item = dev->pseudorangeStats();
    if (!isRecent(item, dataTimestamp()))
        return;
    const prStats_t &s = item.value;
    // The ellipse needs all three figures, whereas each error label below depends on its own
    // figure alone. With an invalid orientation but a valid latitude error, no ellipse is drawn
    // and the latitude error is still shown.
    if (s.orientation.valid && s.semiMajor.valid && s.semiMinor.valid) {
        if (d->plot->settings().autoRange)
            d->plot->autoScale(s.semiMajor.value);
        d->plot->addEllipse(s.orientation.value, s.semiMajor.value, s.semiMinor.value, deviceColor());
    }
    auto show = [](QLabel *label, const prStats_t::figure_t &f) {
        label->setText(f.valid ? fixed2(f.value) : NoDataString);
    };
    show(d->latErrorLabel, s.latError);
    show(d->lonErrorLabel, s.lonError);
    show(d->heightErrorLabel, s.heightError);
}

// Uses only the last summary in the store. Unlike the pseudorange figures, the summary's fields
// are used without validity flags, so its age is the one test that decides whether they are shown.
void dlgErrorEllipse_t::updateDataUkooa()
{
    remoteDevice_t *dev = remoteDevice();
    if (!dev || !dev->isInput())
        return;
    const qcDataStore_t *store = dev->qcDataStore();
    // The order of the tests matters: the store may be null, and calling back() on an empty list
    // is undefined, so the age is looked at last.
    if (store && !store->summary().empty()
        && isDataRecent(store->summary().back().time, dataTimestamp(), maxDataAge)) {
        const qcSummary_t &s = store->summary().back();
        // There is just one ellipse here, so its own semi-major axis sets the automatic range; no
        // search for the largest is needed.
        if (d->plot->settings().autoRange)
            d->plot->autoScale(s.semiMajor);
        d->plot->addEllipse(s.orientation, s.semiMajor, s.semiMinor, deviceColor());
        d->latErrorLabel->setText(fixed2(s.latError));
        d->lonErrorLabel->setText(fixed2(s.lonError));
        d->heightErrorLabel->setText(fixed2(s.heightError));
        d->unitVarianceLabel->setText(fixed2(s.unitVariance));
        return;
    }
    // Reached only when there is no summary or the last one is too old. All four labels are reset
    // together, to match the plot that handleClockTimeout() has already emptied.
    for (QLabel *l : {d->latErrorLabel, d->lonErrorLabel, d->heightErrorLabel, d->unitVarianceLabel})
        l->setText(NoDataString);
}

void dlgErrorEllipse_t::updateRange() { d->plot->updateRange(); }

void dlgErrorEllipse_t::showConfigSettings() { d->plot->showConfigSettings(); }

// Applies what the user accepted in the settings dialog, then reports the change.
// setConfigSettings() stays silent, so the constructor, useDefaults() and loadSettings() can call
// it without reporting one.
void dlgErrorEllipse_t::getNewConfigSettings()
{
    setConfigSettings(d->plot->configDialog()->newConfigSettings());
    emit configurationModified();
}

void dlgErrorEllipse_t::setConfigSettings(const errorEllipseConfigSettings_t &settings)
{
    d->plot->setConfigSettings(settings);
}

void dlgErrorEllipse_t::useDefaults() { setConfigSettings(errorEllipseConfigSettings_t()); }

void dlgErrorEllipse_t::saveSettings(zqconfig::config_t &config, int index)
{
    qcDeviceDialog_t::saveSettings(config, index);
    // The keys go through outputKey() without the dialog's key word in front, unlike those of the
    // plot that shows all devices. loadSettings() has to build them in the same way.
    saveRangeSettings(config, [this](const std::string &k) { return outputKey(k); }, d->plot->settings());
    d->splitter->saveSettings(config, outputKey(""));
}

void dlgErrorEllipse_t::loadSettings(zqconfig::config_t &config, int index)
{
    // The splitter is restored first, so its position comes back even when the range settings are
    // missing and the function returns early.
    d->splitter->loadSettings(config, outputKey(""));
    errorEllipseConfigSettings_t s;
    const rangeKeysRead_t read = loadRangeSettings(config, [this](const std::string &k) { return outputKey(k); }, s);
    // Range and automatic range must both be present or the current settings stay. The label type
    // is not required, so a configuration without it is still accepted.
    if (!read.range || !read.autoRange)
        return;
    setConfigSettings(s);
    qcDeviceDialog_t::loadSettings(config, index);
}

} // namespace qc
} // namespace tarsel
