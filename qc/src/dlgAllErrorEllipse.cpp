/*
 * Draws the error ellipses of all input devices into one plot, so that their sizes and directions
 * can be compared. On each clock tick the plot is emptied and rebuilt from the pseudorange
 * statistics of every device in the device store, which means that a device whose data grow old
 * drops out by itself. Plot, range label and settings dialog are driven through one ellipsePlot_t
 * helper, which also holds the current settings. Settings reach it through setConfigSettings(),
 * whether they come from the dialog, the configuration or the defaults.
 */
#include "tarsel/qc/dlgAllErrorEllipse.h"

#include "ellipsePlot.h"
#include "plotHelpers.h"

#include "tarsel/device.h"
#include "tarsel/deviceStore.h"

#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn_common_qt_gui/guiSettings.h"
#include "vorn_common_qt_gui/positionPlots.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <memory>

namespace tarsel {
namespace qc {

using namespace vorn_common_qt;

struct dlgAllErrorEllipse_t::private_t
{
    // Works on the plot widget and range label, which are children of the dialog. It is deleted
    // with the private data in the destructor, before QWidget's own destructor deletes those
    // children.
    std::unique_ptr<ellipsePlot_t> plot;
};

dlgAllErrorEllipse_t::dlgAllErrorEllipse_t(tarsel::context_t *context, QWidget *parent)
    : mainWindowDialog_t(context, parent), d(new private_t)
{
    setIsWindow(true);
    setObjectName(QStringLiteral("dlgAllErrorEllipse"));
    setWindowTitle(tr("All Error Ellipses"));
    resize(389, 403);
    setBaseSize(389, 403);
    auto *layout = named(new QVBoxLayout(this), "verticalLayout_2");
    QGroupBox *graphGroup = newGroup(this, "graphGroup");
    auto *graphLayout = named(new QVBoxLayout(graphGroup), "verticalLayout");
    auto *row = named(new QHBoxLayout, "horizontalLayout");
    auto *caption = new QLabel(tr("Range:"), graphGroup);
    caption->setObjectName(QStringLiteral("label"));
    QFont f = caption->font();
    f.setPointSize(8);
    caption->setFont(f);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *rangeLabel = new QLabel(QStringLiteral("--"), graphGroup);
    rangeLabel->setObjectName(QStringLiteral("rangeLabel"));
    // The font was already set to 8 points for the caption, so the value differs from it only in
    // being bold.
    f.setWeight(QFont::Bold);
    rangeLabel->setFont(f);
    row->addWidget(caption);
    row->addWidget(rangeLabel);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    graphLayout->addLayout(row);
    auto *plot = new vorn_common_qt_gui::errorEllipseWidget_t(graphGroup);
    plot->setObjectName(QStringLiteral("errorEllipseWidget"));
    graphLayout->addWidget(plot, 1);
    layout->addWidget(graphGroup, 1);
    QDialogButtonBox *buttonBox = addButtonsGroup(layout, this, "horizontalLayout_2");

    // The helper has to exist before the connections below, since they ask it for its settings
    // dialog, and before setConfigSettings(), which passes straight through to it.
    d->plot.reset(new ellipsePlot_t(plot, rangeLabel, this));
    auto *settings = buttonBox->addButton(tr("Settings"), QDialogButtonBox::ActionRole);
    connect(settings, &QPushButton::clicked, this, &dlgAllErrorEllipse_t::showConfigSettings);
    connect(d->plot->configDialog(), &QDialog::accepted, this, &dlgAllErrorEllipse_t::getNewConfigSettings);
    connect(vorn_common_qt_gui::guiSettings_t::get(), &vorn_common_qt_gui::guiSettings_t::distanceUnitChanged, this,
            &dlgAllErrorEllipse_t::updateRange);
    setConfigSettings(errorEllipseConfigSettings_t());
}

dlgAllErrorEllipse_t::~dlgAllErrorEllipse_t() { delete d; }

const errorEllipseConfigSettings_t &dlgAllErrorEllipse_t::configSettings() const { return d->plot->settings(); }
dlgErrorEllipseConfig_t *dlgAllErrorEllipse_t::configDialog() const { return d->plot->configDialog(); }

// A device gets an ellipse only if it has a port with a remote device, is an input, and has recent
// statistics in which orientation and both axes are valid. Failing any of these skips that device
// and not the rest. One timestamp is taken before the loop, so all devices are judged against the
// same moment.
void dlgAllErrorEllipse_t::handleClockTimeout()
{
    d->plot->clear();
    const double now = dataTimestamp();
    // Stays at -1 when no device contributes an ellipse, a value no real axis length can have.
    double largest = -1.0;
    const std::vector<device_t *> devices = deviceStore_t::instance()->devices();
    for (device_t *device : devices) {
        remotePort_t *port = device->port();
        remoteDevice_t *dev = port ? port->device() : nullptr;
        if (!dev || !dev->isInput())
            continue;
        const auto &item = dev->pseudorangeStats();
        if (!isRecent(item, now))
            continue;
        const prStats_t &s = item.value;
        if (!s.orientation.valid || !s.semiMajor.valid || !s.semiMinor.valid)
            continue;
        // Automatic range has to fit the biggest ellipse, so the scaling waits until the loop is
        // done. With semi-major axes of 0.4, 1.2 and 0.9 the plot is scaled once, for 1.2.
        largest = std::max(largest, double(s.semiMajor.value));
        // named, so that devices whose ellipses lie on each other can still
        // be told apart
        d->plot->addEllipse(s.orientation.value, s.semiMajor.value, s.semiMinor.value, device->deviceColor(),
                            device->deviceDescription());
    }
    if (d->plot->settings().autoRange)
        d->plot->autoScale(largest);
}

void dlgAllErrorEllipse_t::updateRange() { d->plot->updateRange(); }

void dlgAllErrorEllipse_t::showConfigSettings() { d->plot->showConfigSettings(); }

// Runs when the settings dialog is accepted. Only this path emits configurationModified(); loading
// settings or going back to defaults applies values through setConfigSettings() without the
// signal.
void dlgAllErrorEllipse_t::getNewConfigSettings()
{
    setConfigSettings(d->plot->configDialog()->newConfigSettings());
    emit configurationModified();
}

void dlgAllErrorEllipse_t::setConfigSettings(const errorEllipseConfigSettings_t &settings)
{
    d->plot->setConfigSettings(settings);
}

void dlgAllErrorEllipse_t::useDefaults() { setConfigSettings(errorEllipseConfigSettings_t()); }

// The plot's keys carry the dialog's word: the Position Comparison plot, a
// main-window dialog too, keeps its range under the bare keys, and one
// would write over the other's.
std::string dlgAllErrorEllipse_t::rangeKey(const std::string &key)
{
    // With the key word "w", the key "k" is passed on as "w_k". Saving and loading both go through
    // here, so a change to the pattern leaves values stored under the old keys unread.
    return outputKey(keyWord() + "_" + key, -1);
}

void dlgAllErrorEllipse_t::saveSettings(zqconfig::config_t &config, int index)
{
    mainWindowDialog_t::saveSettings(config, index);
    saveRangeSettings(config, [this](const std::string &k) { return rangeKey(k); }, d->plot->settings());
}

void dlgAllErrorEllipse_t::loadSettings(zqconfig::config_t &config, int index)
{
    errorEllipseConfigSettings_t s;
    // The values are read into a local record and applied only if range, automatic range and label
    // type were all found. If one is missing, the function returns with the present settings
    // untouched and without loading the base class's part.
    const rangeKeysRead_t read = loadRangeSettings(config, [this](const std::string &k) { return rangeKey(k); }, s);
    if (!read.range || !read.autoRange || !read.labels)
        return;
    setConfigSettings(s);
    mainWindowDialog_t::loadSettings(config, index);
}

} // namespace qc
} // namespace tarsel
