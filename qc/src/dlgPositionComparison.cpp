/*
 * Compares device positions by their range and bearing from one centre, as rows in a tree and as
 * marks in a plot. On a clock tick handleClockTimeout() drops aged rows, asks findCenter() for the
 * centre, measures each device with a recent, valid position and may widen the range. The centre
 * is a configured device, a fixed position or a device picked for that tick. New settings pass
 * through setConfigSettings(), which ends with a tick of its own, so these two functions can call
 * each other. Rows and plot entries share the device description as their key.
 */
#include "tarsel/qc/dlgPositionComparison.h"

#include "plotHelpers.h"
#include "positionCapability.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/frameworkHelpers.h"
#include "tarsel/splitter.h"

#include "vorn-common-qt/coordConverter.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn_common_qt_gui/guiSettings.h"
#include "vorn_common_qt_gui/positionPlots.h"
#include "zqconfig/config.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cfloat>
#include <cmath>

namespace tarsel {
namespace qc {

using namespace vorn_common_qt;

namespace {
// The values are column indexes and also bit numbers in the mask returned by item_t::update().
// Their order must match the header labels set in the constructor and the texts array in update(),
// which starts at positionColumn.
enum comparisonColumn_t { deviceColumn = 0, positionColumn = 1, rangeColumn = 2, bearingColumn = 3 };
} // namespace

// ---- one row ----

dlgPositionComparison_t::item_t::item_t(const QString &name, const QColor &colour, double lat, double lon,
                                        double range, double bearing)
    : QTreeWidgetItem(0), name(name)
{
    setText(deviceColumn, name);
    setColor(colour);
    update(0, lat, lon, range, bearing, QColor());
}

// Refreshes the row and returns a mask of the columns whose text changed, bit n for column n. A
// change of range alone gives 1 << 2 = 4, position and bearing together give 2 + 8 = 10, and 0
// means the texts are as before. fitColumns() uses the mask to measure no more cells than needed.
unsigned dlgPositionComparison_t::item_t::update(unsigned time, double lat, double lon, double range,
                                                 double bearing, const QColor &colour)
{
    this->time = time;
    setColor(colour);
    // Store the numbers before the texts: setText() on the sorted column can make the tree sort
    // again at once, and operator< reads these numbers.
    this->range = range;
    this->bearing = bearing;
    const latLonStringOptions_t options = latLonOptions();
    const QString texts[] = {
        latitudeString(lat, options) + QStringLiteral("\n") + longitudeString(lon, options),
        distanceString(range, vorn_common_qt_gui::guiSettings_t::get()->distanceUnit(), 2),
        angleString(bearing, 1)};
    unsigned changed = 0;
    for (int column : {positionColumn, rangeColumn, bearingColumn}) {
        const QString &t = texts[column - positionColumn];
        // Distances and angles are rounded for display, so a small movement often leaves the text
        // alone and costs no repaint or measuring.
        if (text(column) == t)
            continue;
        setText(column, t);
        changed |= 1u << column;
    }
    return changed;
}

void dlgPositionComparison_t::item_t::setColor(const QColor &c)
{
    // An invalid colour means "keep the present one"; update() is called that way for new rows.
    if (!c.isValid() || c == colour)
        return;
    colour = c;
    setBackground(deviceColumn, QBrush(c, Qt::SolidPattern));
    // the name stays readable on a dark colour as on a light one
    setForeground(deviceColumn, QBrush(textColorForBackground(c)));
}

// Range and bearing sort by their stored numbers, because as text "1000" would come before "200".
// The other columns, and rows of another type, use the comparison of the base class.
bool dlgPositionComparison_t::item_t::operator<(const QTreeWidgetItem &other) const
{
    const auto *o = dynamic_cast<const item_t *>(&other);
    // An item outside a tree has no sort column and is compared by device name.
    const int column = treeWidget() ? treeWidget()->sortColumn() : deviceColumn;
    if (o && column == rangeColumn)
        return range < o->range;
    if (o && column == bearingColumn)
        return bearing < o->bearing;
    return QTreeWidgetItem::operator<(other);
}

// ---- the plot ----

struct dlgPositionComparison_t::private_t
{
    dlgPositionComparisonConfig_t *configDialog = nullptr;
    positionComparisonConfigSettings_t settings;
    // Lets one warning through. warn() and loadSettings() clear it, and settings accepted in the
    // dialog set it again, so a lasting problem does not open a box on each tick.
    bool warningsArmed = true;
    // The configured centre after conversion to display coordinates, written by
    // updateCenterPosition() and read by findCenter(). Device positions are compared with this
    // one, not with settings.center.
    position_t displayCenter;
    splitter_t *splitter = nullptr;
    QLabel *rangeLabel = nullptr;
    QLabel *activeDeviceLabel = nullptr;
    QLabel *latitudeLabel = nullptr;
    QLabel *longitudeLabel = nullptr;
    abstractTreeWidget_t *tree = nullptr;
    vorn_common_qt_gui::positionComparisonWidget_t *plot = nullptr;
};

dlgPositionComparison_t::dlgPositionComparison_t(tarsel::context_t *context, QWidget *parent)
    : mainWindowDialog_t(context, parent), d(new private_t)
{
    setIsWindow(true);
    setObjectName(QStringLiteral("dlgPositionComparison"));
    setWindowTitle(tr("Position Comparison"));
    resize(885, 381);
    setBaseSize(885, 387);
    auto *layout = named(new QVBoxLayout(this), "verticalLayout");
    QGroupBox *graphGroup = newGroup(this, "graphGroup");
    auto *graphLayout = named(new QHBoxLayout(graphGroup), "horizontalLayout_3");
    QGroupBox *dataGroup = newGroup(graphGroup, "dataGroup");
    auto *grid = named(new QGridLayout(dataGroup), "gridLayout");
    d->rangeLabel = addValueRow(grid, 0, "label", tr("Range:"), "rangeLabel");
    d->activeDeviceLabel = addValueRow(grid, 1, "label_2", tr("Active Device:"), "activeDeviceLabel");
    d->latitudeLabel = addValueRow(grid, 2, "label_8", tr("Latitude:"), "latitudeLabel");
    d->longitudeLabel = addValueRow(grid, 3, "label_6", tr("Longitude:"), "longitudeLabel");
    grid->addItem(new QSpacerItem(166, 13, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    d->tree = new abstractTreeWidget_t(dataGroup);
    d->tree->setObjectName(QStringLiteral("deviceTree"));
    d->tree->setHeaderLabels({tr("Device"), tr("Position"), tr("Range"), tr("Bearing")});
    d->tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    d->tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    d->tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->tree->setProperty("showDropIndicator", false);
    d->tree->setRootIsDecorated(false);
    d->tree->setSortingEnabled(true);
    d->tree->setAllColumnsShowFocus(true);
    // every row is a device with its two-line position: one height for all,
    // so the figures changing each second do not measure their rows again
    d->tree->setUniformRowHeights(true);
    d->tree->header()->setDefaultSectionSize(100);
    d->tree->header()->setProperty("showSortIndicator", true);
    // Row 4 lies below the four value rows, and the tree spans all three grid columns.
    grid->addWidget(d->tree, 4, 0, 1, 3);
    QGroupBox *widgetGroup = newGroup(graphGroup, "widgetGroup");
    auto *widgetLayout = named(new QVBoxLayout(widgetGroup), "verticalLayout_4");
    d->plot = new vorn_common_qt_gui::positionComparisonWidget_t(widgetGroup);
    d->plot->setObjectName(QStringLiteral("positionComparisonWidget"));
    widgetLayout->addWidget(d->plot);
    layout->addWidget(graphGroup, 1);
    QDialogButtonBox *buttonBox = addButtonsGroup(layout, this, "horizontalLayout_2");
    d->splitter = addSplitter(graphLayout, this, dataGroup, widgetGroup, 430, 405);

    // The dialog is a child of this window, so Qt deletes it and private_t only points to it.
    d->configDialog = new dlgPositionComparisonConfig_t(context, this);
    d->warningsArmed = true;
    auto *settings = buttonBox->addButton(tr("Settings"), QDialogButtonBox::ActionRole);
    connect(settings, &QPushButton::clicked, this, &dlgPositionComparison_t::showConfigSettings);
    connect(d->configDialog, &QDialog::accepted, this, &dlgPositionComparison_t::getNewConfigSettings);
    connect(vorn_common_qt_gui::guiSettings_t::get(), &vorn_common_qt_gui::guiSettings_t::distanceUnitChanged, this,
            &dlgPositionComparison_t::updateRange);
    connect(deviceStore_t::instance(), &deviceStore_t::deviceRemoved, this, &dlgPositionComparison_t::checkActiveDevice);
    connect(d->tree, &QTreeWidget::itemSelectionChanged, this, &dlgPositionComparison_t::checkSelection);
    // Must come last: it writes to the labels and the plot created above. The tick at its end does
    // nothing yet, as the window is not visible.
    setConfigSettings(positionComparisonConfigSettings_t());
}

dlgPositionComparison_t::~dlgPositionComparison_t() { delete d; }

const positionComparisonConfigSettings_t &dlgPositionComparison_t::configSettings() const { return d->settings; }
dlgPositionComparisonConfig_t *dlgPositionComparison_t::configDialog() const { return d->configDialog; }

// Stores the settings first because the update functions read d->settings. The centre is converted
// before the closing tick, since findCenter() takes it from displayCenter. That tick redraws at
// once instead of waiting for the clock.
void dlgPositionComparison_t::setConfigSettings(const positionComparisonConfigSettings_t &settings)
{
    d->settings = settings;
    updateActiveDevice();
    updateRange();
    updateCenterPosition();
    d->plot->setRange(d->settings.range);
    d->plot->setGraphLabelType(d->settings.labelType);
    handleClockTimeout();
}

void dlgPositionComparison_t::getNewConfigSettings()
{
    setConfigSettings(d->configDialog->newConfigSettings());
    // Set after setConfigSettings(), so the tick run inside that call still sees the old value and
    // the flag is up for the ticks that follow.
    d->warningsArmed = true;
    emit configurationModified();
}

void dlgPositionComparison_t::showConfigSettings()
{
    d->configDialog->setConfigSettings(d->settings);
    d->configDialog->show();
}

void dlgPositionComparison_t::useDefaults() { setConfigSettings(positionComparisonConfigSettings_t()); }

void dlgPositionComparison_t::updateRange() { d->rangeLabel->setText(rangeText(d->settings.range, d->settings.autoRange)); }

void dlgPositionComparison_t::updateActiveDevice()
{
    d->activeDeviceLabel->setToolTip(QString());
    d->activeDeviceLabel->setText(d->settings.activeDevice ? d->settings.activeDevice->deviceDescription()
                                                           : NoDataString);
}

void dlgPositionComparison_t::showChosenCenter(device_t *chosen, const position_t &center)
{
    // Without a configured device or centre the first device with a
    // position is the centre: the labels name it, marked as chosen here
    // (the settings still name none), and give the position the ranges are
    // measured from.
    if (!chosen) {
        // Nothing was picked on this tick: take back the text and tooltip an earlier pick may have
        // left, and show the configured centre again.
        d->activeDeviceLabel->setText(NoDataString);
        d->activeDeviceLabel->setToolTip(QString());
        updateCenterPosition();
        return;
    }
    d->activeDeviceLabel->setText(QStringLiteral("(Auto) ") + chosen->deviceDescription());
    d->activeDeviceLabel->setToolTip(tr("Chosen as the centre because no device or center is configured: "
                                        "the first device with a position. Settings chooses another."));
    const latLonStringOptions_t options = latLonOptions();
    d->latitudeLabel->setText(latitudeString(center.lat, options));
    d->longitudeLabel->setText(longitudeString(center.lon, options));
}

void dlgPositionComparison_t::updateCenterPosition()
{
    const position_t &stored = d->settings.center;
    // With an active device the centre is read from that device on each tick, so there are no
    // fixed coordinates to show. A centre with one coordinate missing counts as none.
    if (d->settings.activeDevice || !stored.latValid || !stored.lonValid) {
        d->latitudeLabel->setText(NoDataString);
        d->longitudeLabel->setText(NoDataString);
        return;
    }
    if (coordConverter_t *converter = context()->controllerContext()->controller()->coordConverter()) {
        if (!converter->displayPosition(stored, d->displayCenter)) {
            d->latitudeLabel->setText(NoDataString);
            d->longitudeLabel->setText(NoDataString);
            return;
        }
    }
    const latLonStringOptions_t options = latLonOptions();
    d->latitudeLabel->setText(latitudeString(d->displayCenter.lat, options));
    d->longitudeLabel->setText(longitudeString(d->displayCenter.lon, options));
}

// Removes rows whose last position is older than maxDataAge. A device that falls silent or is
// removed goes this way, and so does the old row of a device whose description changed, since the
// new name gets a row of its own.
void dlgPositionComparison_t::agePositions()
{
    const double now = dataTimestamp();
    // Goes from the end because deleting a row moves the later ones up: with rows 0, 1, 2,
    // deleting 1 puts the old row 2 at index 1, which has already been checked.
    for (int i = d->tree->topLevelItemCount() - 1; i >= 0; --i) {
        auto *item = static_cast<item_t *>(d->tree->topLevelItem(i));
        if (isDataRecent(item->time, now, maxDataAge))
            continue;
        // The plot entry goes first, as its key is the name held by the item about to be deleted.
        d->plot->removePosition(item->name);
        delete item;
    }
}

void dlgPositionComparison_t::checkActiveDevice()
{
    // Clear the pointer before setConfigSettings(), where updateActiveDevice() would ask the
    // removed device for its description.
    if (d->settings.activeDevice && !deviceStore_t::instance()->deviceExists(d->settings.activeDevice))
        d->settings.activeDevice = nullptr;
    setConfigSettings(d->settings);
}

// The normal selection colour would hide the device colour, so the style sheet paints the selected
// row in its own colour with readable text. It has to be rebuilt whenever the selection changes,
// because one rule serves the whole tree.
void dlgPositionComparison_t::checkSelection()
{
    item_t *item = selectedItem();
    const QColor colour = item ? item->background(deviceColumn).color() : QColor(Qt::transparent);
    d->tree->setStyleSheet(QStringLiteral("QTreeView::item:selected { background-color: %1; color: %2; }")
                               .arg(colour.name(), textColorForBackground(colour).name()));
}

dlgPositionComparison_t::item_t *dlgPositionComparison_t::findItemByName(const QString &name) const
{
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i) {
        auto *item = static_cast<item_t *>(d->tree->topLevelItem(i));
        if (item->name == name)
            return item;
    }
    return nullptr;
}

dlgPositionComparison_t::item_t *dlgPositionComparison_t::selectedItem() const
{
    const QList<QTreeWidgetItem *> selected = d->tree->selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<item_t *>(selected.first());
}

// Returns false when there is a device to wait for, so the tick ends without a warning. True means
// the caller should go on, but it must still check the valid flags: true with an invalid centre is
// how a missing configuration is reported. chosen is set only when a device was picked
// automatically and is null otherwise.
bool dlgPositionComparison_t::findCenter(position_t &center, device_t *&chosen) const
{
    chosen = nullptr;
    if (!d->settings.activeDevice) {
        center = d->displayCenter;
        if (center.latValid && center.lonValid)
            return true;
        // Nothing chosen: the first device with a recent position is the
        // centre, so a running device is compared without being set up;
        // while such a device has no position yet there is no centre to
        // draw around and nothing to warn about.
        const double now = dataTimestamp();
        bool positionDevice = false;
        for (device_t *device : deviceStore_t::instance()->devices()) {
            if (!(device->deviceCapabilities() & capabilityPosition))
                continue;
            positionDevice = true;
            remoteDevice_t *dev = device->remoteDevice();
            if (dev && isRecent(dev->displayPosition(), now)) {
                center = dev->displayPosition().value;
                chosen = device;
                return true;
            }
        }
        // With no position device at all this is true, the centre is still invalid and the caller
        // warns. With a position device that has no recent position it is false and the caller
        // waits.
        return !positionDevice;
    }
    remoteDevice_t *dev = d->settings.activeDevice->remoteDevice();
    if (!dev || !isRecent(dev->displayPosition(), dataTimestamp()))
        return false;
    center = dev->displayPosition().value;
    return true;
}

void dlgPositionComparison_t::warn(const QString &title, const QString &text)
{
    if (d->configDialog->isVisible() || !d->warningsArmed)
        return;
    // Clear the flag before opening the box: QMessageBox::warning() runs its own event loop, in
    // which the clock keeps ticking and would open further boxes.
    d->warningsArmed = false;
    QMessageBox::warning(this, title, text, QMessageBox::Ok);
    showConfigSettings();
}

void dlgPositionComparison_t::handleClockTimeout()
{
    if (!isVisible())
        return;
    // Ageing comes before the search for a centre, so old rows disappear even while there is no
    // centre to measure from.
    agePositions();
    position_t center;
    device_t *chosen = nullptr;
    const bool found = findCenter(center, chosen);
    // Also done when no centre was found, so that the labels do not keep a device picked on an
    // earlier tick.
    if (!d->settings.activeDevice)
        showChosenCenter(chosen, center);
    if (!found)
        return;
    if (!center.latValid || !center.lonValid) {
        warn(tr("No Center"), tr("No active device has been configured and no center coordinates have been set. "
                                 "Please configure one to continue."));
        return;
    }
    const double now = dataTimestamp();
    double largest = 0;
    QList<QPair<QTreeWidgetItem *, unsigned>> changed;
    bool added = false;
    const std::vector<device_t *> devices = deviceStore_t::instance()->devices();
    for (device_t *device : devices) {
        if (!(device->deviceCapabilities() & capabilityPosition))
            continue;
        remoteDevice_t *dev = device->remoteDevice();
        if (!dev || !isRecent(dev->displayPosition(), now))
            continue;
        const auto &pos = dev->displayPosition();
        if (!pos.value.latValid || !pos.value.lonValid)
            continue;
        // The centre device is not left out, so it gets a row and a plot entry like the others.
        const double range = calcRange(center, pos.value);
        const double bearing = calcBearing(center, pos.value);
        const QString name = device->deviceDescription();
        item_t *item = findItemByName(name);
        QColor colour = device->deviceColor();
        if (!item) {
            // The zeros are placeholders that update() replaces a few lines below. The constructor
            // has already applied the colour, hence the invalid one passed on from here.
            item = new item_t(name, colour, 0, 0, 0, 0);
            d->tree->addTopLevelItem(item);
            colour = QColor();
            added = true;
        }
        if (const unsigned columns =
                item->update(unsigned(std::trunc(pos.time)), pos.value.lat, pos.value.lon, range, bearing, colour))
            changed.append({item, columns});
        largest = std::max(largest, std::fabs(range));
        // The plot takes the distance as a fraction of the range: 500 at a range of 2000 is 0.25.
        // The range must therefore not be 0. The colour comes from the item because the local
        // variable is invalid for a new row.
        d->plot->addPosition(name, range / d->settings.range, bearing, item->colour);
    }
    // Must run before anything below: changed holds plain row pointers, and a warning's event loop
    // or the tick inside setConfigSettings() can delete aged rows.
    fitColumns(added, changed);
    // The automatic range only grows here. At a range of 2000 a largest distance of 500 changes
    // nothing, while 2500 asks autoRangeAbove() for a new range.
    if (!d->settings.autoRange || largest <= d->settings.range)
        return;
    const double range = autoRangeAbove(largest);
    if (range <= 0) {
        warn(tr("Range is too large"),
             tr("The range to the center position is too large.  Please configure a new center or active device."));
        return;
    }
    if (range != d->settings.range) {
        positionComparisonConfigSettings_t s = d->settings;
        s.range = range;
        // Runs a nested tick that places the devices against the new range. The nesting ends once
        // the largest distance fits or the range stays the same. No configurationModified is
        // emitted, unlike for settings accepted in the dialog.
        setConfigSettings(s);
    }
}

void dlgPositionComparison_t::saveSettings(zqconfig::config_t &config, int index)
{
    mainWindowDialog_t::saveSettings(config, index);
    auto key = [this](const std::string &k) { return outputKey(k, -1); };
    saveRangeSettings(config, key, d->settings);
    if (d->settings.activeDevice) {
        config.set(key("active_device"), d->settings.activeDevice->portId());
    } else {
        config.set(key("center_lat"), d->settings.center.lat, 12);
        config.set(key("center_lon"), d->settings.center.lon, 12);
    }
    d->tree->saveSettings(config, key(""));
    d->splitter->saveSettings(config, key(""));
}

void dlgPositionComparison_t::loadSettings(zqconfig::config_t &config, int index)
{
    auto key = [this](const std::string &k) { return outputKey(k, -1); };
    // The splitter and the tree are restored before the range settings are checked, so the layout
    // comes back even if those are incomplete and the function returns early.
    d->splitter->loadSettings(config, key(""));
    d->tree->loadSettings(config, key(""));
    positionComparisonConfigSettings_t s;
    const rangeKeysRead_t read = loadRangeSettings(config, key, s);
    if (!read.range || !read.autoRange || !read.labels)
        return;
    // Settings read from a file (at start, or imported) are the user's
    // set-up as it was: they raise no question, whatever devices are there
    // yet, until the user gives new settings. A missing centre is the
    // automatic one.
    d->warningsArmed = false;
    unsigned portId = 0;
    if (config.get(key("active_device"), portId)) {
        s.activeDevice = deviceStore_t::instance()->deviceForPortId(portId);
    } else {
        double lat = 0, lon = 0;
        // The bounds are in radians. A value that is missing, out of bounds or not a number leaves
        // its valid flag unset, and a centre needs both flags to be used.
        if (config.get(key("center_lat"), lat) && lat >= -pi / 2 && lat <= pi / 2) {
            s.center.lat = lat;
            s.center.latValid = true;
        }
        if (config.get(key("center_lon"), lon) && lon >= -pi && lon <= pi) {
            s.center.lon = lon;
            s.center.lonValid = true;
        }
    }
    // Runs a tick if the window is visible, which is why warningsArmed is cleared before this call
    // and not after it.
    setConfigSettings(s);
    mainWindowDialog_t::loadSettings(config, index);
}

void dlgPositionComparison_t::fitColumns(bool added, const QList<QPair<QTreeWidgetItem *, unsigned>> &changed)
{
    // A column widens to its longest text (a position of two full lines, a
    // long device name), never narrows under what the user set; a tick
    // measures only the cells whose texts changed.
    for (int column : {deviceColumn, positionColumn, rangeColumn, bearingColumn}) {
        // A new row may be the widest in any column, so whole columns are measured. Otherwise the
        // masks decide; update() never reports the device column, so that one is measured only
        // when a row was added.
        if (added) {
            d->tree->widenColumnToContents(column);
            continue;
        }
        QList<QTreeWidgetItem *> items;
        for (const auto &[item, columns] : changed)
            if (columns & (1u << column))
                items.append(item);
        if (!items.isEmpty())
            d->tree->widenColumnToItems(column, items);
    }
}

} // namespace qc
} // namespace tarsel
