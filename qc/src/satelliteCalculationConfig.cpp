/*
 * Holds the settings of a satellite calculation and the dialog that edits them. setConfigSettings
 * copies settings into the editors, submit reads the editors back into the stored copy, and
 * newConfigSettings returns that copy, so a caller sees edits only after a successful OK. Settings
 * keep the start time in UTC while the editor shows it shifted by the GUI's offset: filling the
 * editor adds the offset and submit subtracts it. The two "Use Current" buttons change editors
 * only.
 */
#include "tarsel/qc/satelliteCalculationConfig.h"

#include "plotHelpers.h"

#include "tarsel/qc/qcDeviceDialog.h"

#include "vorn-common-qt/remoteDevice.h"
#include "vorn_common_qt_gui/coordinateEdits.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/guiSettings.h"
#include "vorn_common_qt_gui/maskedNumberEdit.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimeZone>
#include <QVBoxLayout>

#include <cmath>

namespace tarsel {
namespace qc {

using namespace vorn_common_qt;
using vorn_common_qt_gui::forecasterType_t;

// ---- the settings ----

satelliteCalculationConfigSettings_t::satelliteCalculationConfigSettings_t() : usedGraphs(defaultGraphs()) {}
satelliteCalculationConfigSettings_t::satelliteCalculationConfigSettings_t(
    const satelliteCalculationConfigSettings_t &other) = default;
satelliteCalculationConfigSettings_t &
satelliteCalculationConfigSettings_t::operator=(const satelliteCalculationConfigSettings_t &other) = default;
satelliteCalculationConfigSettings_t::~satelliteCalculationConfigSettings_t() = default;

// Serves both as the initial used list and, in clearUsed, as the list of graphs that can be chosen
// again.
QList<forecasterType_t> satelliteCalculationConfigSettings_t::defaultGraphs()
{
    return {vorn_common_qt_gui::forecasterNumSats, vorn_common_qt_gui::forecasterHdop,
            vorn_common_qt_gui::forecasterVdop, vorn_common_qt_gui::forecasterPdop};
}

// Moves a type to the end of the used list; one already in use keeps its place. With the defaults,
// unusing HDOP and using it again gives satellites, VDOP, PDOP, HDOP.
void satelliteCalculationConfigSettings_t::useGraph(forecasterType_t type)
{
    if (usedGraphs.contains(type))
        return;
    usedGraphs.append(type);
    unusedGraphs.removeAll(type);
}

// A type that is not in use is ignored, which keeps repeated calls from adding it to unusedGraphs
// twice.
void satelliteCalculationConfigSettings_t::unuseGraph(forecasterType_t type)
{
    if (!usedGraphs.contains(type))
        return;
    usedGraphs.removeAll(type);
    unusedGraphs.append(type);
}

void satelliteCalculationConfigSettings_t::clearUsed()
{
    usedGraphs.clear();
    // Rebuilt rather than appended to, so the types return in default order and without
    // duplicates, whatever was moved before.
    unusedGraphs = defaultGraphs();
}

// ---- the settings dialog ----

struct dlgSatelliteCalculationConfig_t::private_t
{
    // The settings last loaded or accepted. The editors can differ from them until submit
    // succeeds.
    satelliteCalculationConfigSettings_t settings;
    vorn_common_qt_gui::latitudeEdit_t *latitudeEdit = nullptr;
    vorn_common_qt_gui::longitudeEdit_t *longitudeEdit = nullptr;
    vorn_common_qt_gui::distanceEdit_t *heightEdit = nullptr;
    QLineEdit *elevMaskEdit = nullptr;
    QDateTimeEdit *dateTimeEdit = nullptr;
    QComboBox *durationCombo = nullptr;
};

namespace {

// Puts a label in column 0 of the row. The grid must already be installed on a widget, since that
// widget becomes the label's parent.
QLabel *caption(QGridLayout *grid, int row, const char *name, const QString &text)
{
    auto *l = new QLabel(text, grid->parentWidget());
    l->setObjectName(QString::fromLatin1(name));
    grid->addWidget(l, row, 0);
    return l;
}

// degrees above the horizon; the zenith is the highest
const int maxElevationMask = 90;

// In seconds, as callers pass it to addSecs. With -18000, 12:00 UTC is shown as 07:00.
int utcOffset() { return vorn_common_qt_gui::guiSettings_t::get()->utcOffset(); }

} // namespace

dlgSatelliteCalculationConfig_t::dlgSatelliteCalculationConfig_t(QWidget *parent)
    : QDialog(parent), d(new private_t)
{
    setObjectName(QStringLiteral("dlgSatelliteCalculationConfig"));
    setWindowTitle(tr("Satellite Calculation Config"));
    resize(373, 374);
    setBaseSize(373, 374);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    auto *positionGroup = new QGroupBox(tr("Position"), this);
    positionGroup->setObjectName(QStringLiteral("positionGroup"));
    auto *grid = new QGridLayout(positionGroup);
    grid->setObjectName(QStringLiteral("gridLayout"));
    caption(grid, 0, "label_9", tr("Latitude:"));
    d->latitudeEdit = new vorn_common_qt_gui::latitudeEdit_t(positionGroup);
    d->latitudeEdit->setObjectName(QStringLiteral("latitudeEdit"));
    grid->addWidget(d->latitudeEdit, 0, 1, 1, 2);
    caption(grid, 1, "label_10", tr("Longitude:"));
    d->longitudeEdit = new vorn_common_qt_gui::longitudeEdit_t(positionGroup);
    d->longitudeEdit->setObjectName(QStringLiteral("longitudeEdit"));
    grid->addWidget(d->longitudeEdit, 1, 1, 1, 2);
    caption(grid, 2, "label_3", tr("Height:"));
    d->heightEdit = new vorn_common_qt_gui::distanceEdit_t(positionGroup);
    d->heightEdit->setObjectName(QStringLiteral("heightEdit"));
    d->heightEdit->allowNegative(true);
    grid->addWidget(d->heightEdit, 2, 1, 1, 2);
    auto *positionButton = new QPushButton(tr("Use Current Position"), positionGroup);
    positionButton->setObjectName(QStringLiteral("useCurrentPositionButton"));
    grid->addWidget(positionButton, 3, 0, 1, 3);
    caption(grid, 4, "label_4", tr("Elev Mask:"));
    d->elevMaskEdit = new QLineEdit(positionGroup);
    d->elevMaskEdit->setObjectName(QStringLiteral("elevMaskLineEdit"));
    // Two digits, a point and one decimal, with a space for an empty position. The mask admits
    // values up to 99.9, so submit has to check the upper limit itself.
    d->elevMaskEdit->setInputMask(QStringLiteral("99.9; "));
    d->elevMaskEdit->setText(QStringLiteral("00.0"));
    // "5" then "." reads 05., and 5.5 typed reads 05.5, never "5 .5"
    vorn_common_qt_gui::alignNumberEdit(d->elevMaskEdit, 4, 1);
    grid->addWidget(d->elevMaskEdit, 4, 2);
    layout->addWidget(positionGroup);

    auto *timeGroup = new QGroupBox(tr("Time"), this);
    timeGroup->setObjectName(QStringLiteral("timeGroup"));
    auto *timeGrid = new QGridLayout(timeGroup);
    timeGrid->setObjectName(QStringLiteral("gridLayout_3"));
    caption(timeGrid, 0, "label_11", tr("Start Date/Time:"));
    d->dateTimeEdit = new QDateTimeEdit(timeGroup);
    d->dateTimeEdit->setObjectName(QStringLiteral("dateTimeEdit"));
    // The editor holds UTC plus the offset, yet is marked UTC so that Qt does not apply the
    // computer's own time zone or daylight saving on top.
    d->dateTimeEdit->setTimeSpec(Qt::UTC);
    d->dateTimeEdit->setDisplayFormat(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    timeGrid->addWidget(d->dateTimeEdit, 0, 1);
    auto *timeButton = new QPushButton(tr("Use Current Time"), timeGroup);
    timeButton->setObjectName(QStringLiteral("useCurrentTimeButton"));
    timeGrid->addWidget(timeButton, 2, 0, 1, 2);
    caption(timeGrid, 3, "label_13", tr("Duration:"));
    d->durationCombo = new QComboBox(timeGroup);
    d->durationCombo->setObjectName(QStringLiteral("durationCombo"));
    // setConfigSettings and submit rely on this order: index 0 stands for 24 hours and index 1 for
    // 168.
    d->durationCombo->addItems({tr("1 Day"), tr("1 Week")});
    timeGrid->addWidget(d->durationCombo, 3, 1);
    layout->addWidget(timeGroup);
    layout->addItem(new QSpacerItem(20, 95, QSizePolicy::Minimum, QSizePolicy::Expanding));

    QDialogButtonBox *buttonBox = addButtonsGroup(
        layout, this, "horizontalLayout", new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    // Tab order starts at the buttons and then runs down the editors. The loop bound below is the
    // length of this array, so a widget added here needs the bound raised too.
    QWidget *order[] = {buttonBox, d->latitudeEdit, d->longitudeEdit, d->heightEdit, positionButton,
                        d->elevMaskEdit, d->dateTimeEdit, timeButton, d->durationCombo};
    for (int i = 1; i < 9; ++i)
        setTabOrder(order[i - 1], order[i]);

    // OK goes to submit rather than straight to accept, so that a bad mask can keep the dialog
    // open. Cancel only hides the dialog and leaves the stored settings alone.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &dlgSatelliteCalculationConfig_t::submit);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::hide);
    connect(positionButton, &QPushButton::clicked, this, &dlgSatelliteCalculationConfig_t::useCurrentPosition);
    connect(timeButton, &QPushButton::clicked, this, &dlgSatelliteCalculationConfig_t::useCurrentTime);
}

// Frees the private struct only; the editors are children of the dialog and Qt deletes them.
dlgSatelliteCalculationConfig_t::~dlgSatelliteCalculationConfig_t() { delete d; }

void dlgSatelliteCalculationConfig_t::setConfigSettings(const satelliteCalculationConfigSettings_t &s)
{
    d->settings = s;
    d->latitudeEdit->setLatitude(s.latitude.value);
    d->longitudeEdit->setLongitude(s.longitude.value);
    d->heightEdit->setDistance(s.height, distanceMeters);
    // Four characters with one decimal and zero padding line up with the input mask: 5.5 becomes
    // 05.5 and 10 becomes 10.0. Unpadded text would put digits in the wrong positions.
    d->elevMaskEdit->setText(QStringLiteral("%1").arg(s.elevationMask, 4, 'f', 1, QLatin1Char('0')));
    d->dateTimeEdit->setDateTime(s.startTime.toUTC().addSecs(utcOffset()));
    // A duration other than 168 hours is shown as one day, and is stored as 24 hours if the user
    // then presses OK.
    d->durationCombo->setCurrentIndex(s.durationHours == 168 ? 1 : 0);
}

satelliteCalculationConfigSettings_t dlgSatelliteCalculationConfig_t::newConfigSettings() const
{
    return d->settings;
}

// Collects the values in a local object and assigns it to d->settings only after the mask check,
// so a refused submit leaves the stored settings as they were.
void dlgSatelliteCalculationConfig_t::submit()
{
    satelliteCalculationConfigSettings_t s;
    s.latitude = {true, d->latitudeEdit->radians()};
    s.longitude = {true, d->longitudeEdit->radians()};
    s.height = d->heightEdit->meters();
    // an emptied mask is none; one above the zenith hides every satellite
    bool ok = false;
    s.elevationMask = d->elevMaskEdit->text().trimmed().toDouble(&ok);
    if (!ok)
        s.elevationMask = 0;
    // 90.0 passes and 90.1 is refused. The input mask has no place for a minus sign, so no lower
    // limit is checked.
    if (s.elevationMask > maxElevationMask) {
        vorn_common_qt_gui::errorText_t errors;
        errors << tr("Elev Mask must be 0 - %1").arg(maxElevationMask) << Qt::endl;
        errors.report(this);
        // Leaving without accept() keeps the dialog open with the typed values still in place.
        return;
    }
    QDateTime start = d->dateTimeEdit->dateTime();
    // Sets the spec without moving the clock digits; the next line then removes the offset. 07:00
    // shown with an offset of -18000 is stored as 12:00 UTC.
    start.setTimeSpec(Qt::UTC);
    s.startTime = start.addSecs(-utcOffset());
    s.durationHours = d->durationCombo->currentIndex() != 0 ? 168 : 24;
    d->settings = s;
    accept();
}

void dlgSatelliteCalculationConfig_t::useCurrentTime()
{
    // The timestamp has a fraction, which is dropped because the editor shows whole seconds.
    const qint64 now = qint64(std::trunc(dataTimestamp()));
    d->dateTimeEdit->setDateTime(QDateTime::fromSecsSinceEpoch(utcOffset() + now, Qt::UTC));
}

// Fills in only what the device currently knows. Latitude, longitude and height are decided
// separately, so an editor whose value is stale or invalid keeps what the user typed.
void dlgSatelliteCalculationConfig_t::useCurrentPosition()
{
    // The device is reached through the parent widget. With another kind of parent, or with no
    // device, the button does nothing.
    auto *dialog = qobject_cast<qcDeviceDialog_t *>(parentWidget());
    remoteDevice_t *dev = dialog ? dialog->remoteDevice() : nullptr;
    if (!dev)
        return;
    // Taken once so that position and height are judged against the same moment.
    const double now = dataTimestamp();
    const auto &pos = dev->displayPosition();
    if (isRecent(pos, now)) {
        if (pos.value.latValid)
            d->latitudeEdit->setLatitude(pos.value.lat);
        if (pos.value.lonValid)
            d->longitudeEdit->setLongitude(pos.value.lon);
    }
    // The height is a separate value with its own age, so it can be used even when the position is
    // too old.
    if (isRecent(dev->ellipsoidalHeight(), now))
        d->heightEdit->setDistance(dev->ellipsoidalHeight().value, distanceMeters);
}

} // namespace qc
} // namespace tarsel
