/*
 * Edits the settings of the position comparison: an active device or a fixed centre, together with
 * the range and labels. The owner fills the dialog with setConfigSettings() before showing it and
 * reads newConfigSettings() after the accepted signal. submit() builds a fresh record from the
 * widgets, collects the errors and accepts only if there are none. Centre coordinates are
 * converted for display on the way in and converted back on the way out, so both directions need
 * the coordinate converter.
 */
#include "tarsel/qc/dlgPositionComparisonConfig.h"

#include "plotHelpers.h"
#include "positionCapability.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"

#include "vorn-common-qt/coordConverter.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn_common_qt_gui/coordinateEdits.h"
#include "vorn_common_qt_gui/deviceSelectWidget.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace tarsel {
namespace qc {

using namespace vorn_common_qt;
using vorn_common_qt_gui::deviceSelectWidget_t;

namespace {
const QString convertError = QStringLiteral("Failed to convert the coordinates");
} // namespace

struct dlgPositionComparisonConfig_t::private_t
{
    tarsel::context_t *context = nullptr;
    // The record last given by setConfigSettings() or built by submit(), which is what
    // newConfigSettings() returns.
    positionComparisonConfigSettings_t settings;
    rangeEditor_t *editor = nullptr;
    deviceSelectWidget_t *deviceSelect = nullptr;
    vorn_common_qt_gui::latitudeEdit_t *latitudeEdit = nullptr;
    vorn_common_qt_gui::longitudeEdit_t *longitudeEdit = nullptr;
    // The record came without a fixed centre, and what the edits showed
    // then: left as they were, they mean no centre (the automatic one).
    bool centreMissing = false;
    double shownLat = 0, shownLon = 0;
    // The range editor is deleted here, by its owner; the other widgets belong to their Qt
    // parents.
    ~private_t() { delete editor; }

    // Null until the main window installs one, once the server is ready.
    coordConverter_t *converter() const { return context->controllerContext()->controller()->coordConverter(); }
};

dlgPositionComparisonConfig_t::dlgPositionComparisonConfig_t(tarsel::context_t *context, QWidget *parent)
    : QDialog(parent), d(new private_t)
{
    // Set before anything else, since converter() goes through this pointer.
    d->context = context;
    setObjectName(QStringLiteral("dlgPositionComparisonConfig"));
    setWindowTitle(tr("Position Comparison Config"));
    resize(389, 215);
    setBaseSize(389, 215);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(group);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto caption = [&](int row, const char *name, const QString &text) {
        auto *l = new QLabel(text, group);
        l->setObjectName(QString::fromLatin1(name));
        grid->addWidget(l, row, 0);
    };
    caption(0, "label", tr("Active Device:"));
    d->deviceSelect = new deviceSelectWidget_t(group);
    d->deviceSelect->setObjectName(QStringLiteral("deviceSelectWidget"));
    d->deviceSelect->setMinimumWidth(150);
    d->deviceSelect->setFocusPolicy(Qt::TabFocus);
    grid->addWidget(d->deviceSelect, 0, 1, 1, 2);
    caption(1, "label_2", tr("Latitude:"));
    d->latitudeEdit = new vorn_common_qt_gui::latitudeEdit_t(group);
    d->latitudeEdit->setObjectName(QStringLiteral("latitudeEdit"));
    d->latitudeEdit->setFocusPolicy(Qt::TabFocus);
    grid->addWidget(d->latitudeEdit, 1, 1, 1, 2);
    caption(2, "label_6", tr("Longitude:"));
    d->longitudeEdit = new vorn_common_qt_gui::longitudeEdit_t(group);
    d->longitudeEdit->setObjectName(QStringLiteral("longitudeEdit"));
    d->longitudeEdit->setFocusPolicy(Qt::TabFocus);
    grid->addWidget(d->longitudeEdit, 2, 1, 1, 2);
    d->editor = new rangeEditor_t(grid, 3, group);
    layout->addWidget(group);
    layout->addItem(new QSpacerItem(20, 171, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QDialogButtonBox *buttonBox = addButtonsGroup(
        layout, this, "horizontalLayout", new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    // The seven widgets give six links, each from one entry to the next, starting at the buttons.
    // The bound of the loop below has to follow the length of this array.
    QWidget *order[] = {buttonBox, d->deviceSelect, d->latitudeEdit, d->longitudeEdit,
                        d->editor->autoCombo(), d->editor->rangeEdit(), d->editor->labelsCombo()};
    for (int i = 1; i < 7; ++i)
        setTabOrder(order[i - 1], order[i]);

    d->deviceSelect->init(context->controllerContext()->controller());
    d->deviceSelect->setRequiredCapabilities(capabilityPosition, true);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &dlgPositionComparisonConfig_t::submit);
    // Cancel hides the dialog without accepting it, so the owner gets no accepted signal and keeps
    // its settings.
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::hide);
    connect(d->editor->autoCombo(), &QComboBox::currentIndexChanged, this,
            &dlgPositionComparisonConfig_t::checkAutoScale);
    connect(d->deviceSelect, &deviceSelectWidget_t::selectedDeviceChanged, this,
            &dlgPositionComparisonConfig_t::checkActiveDevice);
    // The combo box signals only changes, so the state for its first entry has to be applied by
    // hand.
    checkAutoScale();
    d->latitudeEdit->setEnabled(true);
    d->longitudeEdit->setEnabled(true);
}

dlgPositionComparisonConfig_t::~dlgPositionComparisonConfig_t() { delete d; }

// Loads a record into the widgets. d->settings is stored first because resetActiveDevice() reads
// it.
void dlgPositionComparisonConfig_t::setConfigSettings(const positionComparisonConfigSettings_t &settings)
{
    d->settings = settings;
    d->editor->show(settings);
    resetActiveDevice();
    d->centreMissing = !settings.center.latValid || !settings.center.lonValid;
    // Noted here for the early returns below, and again at the end once the edits have been
    // filled.
    noteShownCentre();
    if (settings.activeDevice)
        return;
    position_t display;
    coordConverter_t *converter = d->converter();
    if (!converter || !converter->displayPosition(settings.center, display)) {
        QMessageBox::warning(this, tr("Invalid Coordinates"), convertError, QMessageBox::Ok);
        return;
    }
    // A coordinate that is not valid leaves its edit alone, so the edit can still show a value
    // from an earlier opening. That is why submit() compares with the noted values and not with 0.
    if (settings.center.latValid)
        d->latitudeEdit->setLatitude(display.lat);
    if (settings.center.lonValid)
        d->longitudeEdit->setLongitude(display.lon);
    noteShownCentre();
}

void dlgPositionComparisonConfig_t::noteShownCentre()
{
    // Read back from the edits rather than taken from the converted position, so that submit()
    // compares two readings of the same edit and any rounding by the edit does not count as a
    // change.
    d->shownLat = d->latitudeEdit->radians();
    d->shownLon = d->longitudeEdit->radians();
}

positionComparisonConfigSettings_t dlgPositionComparisonConfig_t::newConfigSettings() const { return d->settings; }

void dlgPositionComparisonConfig_t::submit()
{
    vorn_common_qt_gui::errorText_t errors;
    positionComparisonConfigSettings_t s;
    d->editor->read(s);
    // the plot divides every distance by the range
    if (!(s.range > 0))
        errors << tr("The range must be greater than 0") << Qt::endl;
    const unsigned portId = d->deviceSelect->selectedDevice();
    // A port id for which the store has no device also gives null, and then the centre edits
    // decide.
    tarsel::device_t *device =
        portId == deviceSelectWidget_t::NoDevice ? nullptr : deviceStore_t::instance()->deviceForPortId(portId);
    // The exact comparison of doubles is intended: an untouched edit returns the same value twice.
    // If the record had a centre, this is false and the edits are read even when unchanged.
    const bool centreUntouched = d->centreMissing && d->latitudeEdit->radians() == d->shownLat
        && d->longitudeEdit->radians() == d->shownLon;
    if (device) {
        s.activeDevice = device;
        s.center = position_t();
    } else if (centreUntouched) {
        // no centre was set and none is typed: the automatic centre, not
        // the edits' 0°N 0°E
        s.center = position_t();
    } else {
        position_t typed;
        typed.lat = d->latitudeEdit->radians();
        typed.lon = d->longitudeEdit->radians();
        // The limits are in radians, the same as those loadSettings() of the comparison window
        // applies to a stored centre.
        typed.latValid = typed.lat >= -pi / 2 && typed.lat <= pi / 2;
        typed.lonValid = typed.lon >= -pi && typed.lon <= pi;
        if (!typed.latValid)
            errors << tr("Invalid latitude") << Qt::endl;
        if (!typed.lonValid)
            errors << tr("Invalid longitude") << Qt::endl;
        coordConverter_t *converter = d->converter();
        // The typed position is in display coordinates; inputPosition() is the way back from the
        // displayPosition() used in setConfigSettings(). Without a converter the centre cannot be
        // stored, so that is an error too.
        if (!converter || !converter->inputPosition(typed, s.center))
            errors << convertError << Qt::endl;
    }
    // Stored before the errors are checked, but the owner reads it on the accepted signal, which
    // needs accept() below. The next opening overwrites it.
    d->settings = s;
    // On errors the dialog stays open with the entries as typed, and all problems found are
    // reported together.
    if (errors.report(this))
        return;
    accept();
}

// A device and a typed centre exclude each other, so the coordinate edits can be used only while
// no device is selected.
void dlgPositionComparisonConfig_t::checkActiveDevice(unsigned portId)
{
    const bool none = portId == deviceSelectWidget_t::NoDevice;
    d->latitudeEdit->setEnabled(none);
    d->longitudeEdit->setEnabled(none);
}

void dlgPositionComparisonConfig_t::resetActiveDevice()
{
    if (d->settings.activeDevice)
        d->deviceSelect->selectDevice(int(d->settings.activeDevice->portId()));
    else
        d->deviceSelect->selectNone();
}

void dlgPositionComparisonConfig_t::updateRange()
{
    // The unit is passed along because the stored range is in metres.
    d->editor->rangeEdit()->setDistance(d->settings.range, distanceMeters);
}

void dlgPositionComparisonConfig_t::checkAutoScale() { d->editor->checkAutoScale(); }

} // namespace qc
} // namespace tarsel
