#include "tarsel/geodetics/dlgConvert.h"

#include "tarsel/geodetics/geodeticSettings.h"
#include "settingsAccess.h"
#include "dialogHelpers.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/coordinateEdits.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace zqgeodesy;
using vorn_common_qt_gui::latitudeEdit_t;
using vorn_common_qt_gui::longitudeEdit_t;

namespace tarsel {
namespace geodetics {

namespace {
QLabel *boldLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel("--", parent);
    label->setObjectName(name);
    makeBold(label);
    return label;
}
} // namespace

struct dlgConvert_t::private_t {
    QLabel *inputCSLabel = nullptr;
    QLabel *displayCSLabel = nullptr;
    latitudeEdit_t *inputLat = nullptr;
    longitudeEdit_t *inputLon = nullptr;
    QLineEdit *northing = nullptr;
    QLineEdit *easting = nullptr;
    latitudeEdit_t *displayLat = nullptr;
    longitudeEdit_t *displayLon = nullptr;
    QLabel *convergence = nullptr;
    QLabel *status = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    bool busy = false;
};

dlgConvert_t::dlgConvert_t(tarsel::context_t *context, QWidget *parent)
    : mainWindowDialog_t(context, parent), d(new private_t)
{
    setObjectName("dlgConvert");
    setWindowTitle(tr("Convert"));
    resize(397, 471);
    setMinimumSize(397, 471);
    setBaseSize(397, 386);
    auto *layout = new QVBoxLayout(this);

    auto *source = new QGroupBox(tr("Input"), this);
    source->setObjectName("sourceGroupBox");
    auto *sourceLayout = new QVBoxLayout(source);
    d->inputCSLabel = boldLabel("inputCSLabel", source);
    sourceLayout->addWidget(d->inputCSLabel);
    auto *inputArea = new QWidget(source);
    inputArea->setObjectName("latLonInputArea");
    auto *inputGrid = new QGridLayout(inputArea);
    d->inputLat = new latitudeEdit_t(inputArea);
    d->inputLat->setObjectName("inputLatitudeEdit");
    d->inputLon = new longitudeEdit_t(inputArea);
    d->inputLon->setObjectName("inputLongitudeEdit");
    inputGrid->addWidget(new QLabel(tr("Latitude:"), inputArea), 0, 0);
    inputGrid->addWidget(d->inputLat, 0, 1);
    inputGrid->addWidget(new QLabel(tr("Longitude:"), inputArea), 1, 0);
    inputGrid->addWidget(d->inputLon, 1, 1);
    inputGrid->setRowStretch(2, 1);
    sourceLayout->addWidget(inputArea, 1);
    sourceLayout->addStretch();

    auto *dest = new QGroupBox(tr("Display"), this);
    dest->setObjectName("destGroupBox");
    auto *destLayout = new QVBoxLayout(dest);
    d->displayCSLabel = boldLabel("displayCSLabel", dest);
    destLayout->addWidget(d->displayCSLabel);
    auto *outputArea = new QWidget(dest);
    outputArea->setObjectName("outputArea");
    auto *outGrid = new QGridLayout(outputArea);
    d->northing = new QLineEdit(outputArea);
    d->northing->setObjectName("northingEdit");
    d->easting = new QLineEdit(outputArea);
    d->easting->setObjectName("eastingEdit");
    d->displayLat = new latitudeEdit_t(outputArea);
    d->displayLat->setObjectName("displayLatitudeEdit");
    d->displayLon = new longitudeEdit_t(outputArea);
    d->displayLon->setObjectName("displayLongitudeEdit");
    d->convergence = new QLabel("--", outputArea);
    d->convergence->setObjectName("convergenceLabel");
    d->convergence->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable);
    const struct {
        const char *text, *name;
        QWidget *value;
    } rows[] = {{"Northing:", "yOutputLabel", d->northing},
                {"Easting:", "xOutputLabel", d->easting},
                {"Latitude:", "", d->displayLat},
                {"Longitude:", "", d->displayLon},
                {"Convergence:", "", d->convergence}};
    for (int row = 0; row < 5; ++row) {
        auto *label = new QLabel(tr(rows[row].text), outputArea);
        label->setObjectName(rows[row].name);
        if (row < 4)
            label->setMinimumHeight(20);
        outGrid->addWidget(label, row, 1);
        outGrid->addWidget(rows[row].value, row, 3);
    }
    destLayout->addWidget(outputArea);
    destLayout->addStretch();

    d->status = statusLine(this);
    QGroupBox *buttons = nullptr;
    d->buttonBox = geodetics::buttonGroup(QDialogButtonBox::Close, this, buttons);

    layout->addWidget(source, 1);
    layout->addWidget(dest, 1);
    layout->addWidget(d->status);
    layout->addStretch();
    layout->addWidget(buttons);
    for (QWidget *w : {static_cast<QWidget *>(d->inputLat), static_cast<QWidget *>(d->inputLon),
                       static_cast<QWidget *>(d->displayLat), static_cast<QWidget *>(d->displayLon)})
        w->setFocusPolicy(Qt::TabFocus);
    QWidget *order[] = {d->buttonBox, d->inputLat, d->inputLon, d->northing, d->easting, d->displayLat, d->displayLon};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::hide);
    for (vorn_common_qt_gui::angleEdit_t *e : {static_cast<vorn_common_qt_gui::angleEdit_t *>(d->inputLat),
                                               static_cast<vorn_common_qt_gui::angleEdit_t *>(d->inputLon)}) {
        connect(e, &vorn_common_qt_gui::angleEdit_t::editingFinished, this, &dlgConvert_t::convertToDisplay);
        connect(e, &vorn_common_qt_gui::angleEdit_t::dirComboIndexChanged, this, &dlgConvert_t::convertToDisplay);
    }
    connect(settings(), &geodeticSettings_t::displayCSChanged, this, &dlgConvert_t::updateDisplayCS);
    connect(settings(), &geodeticSettings_t::inputCSChanged, this, &dlgConvert_t::updateInputCS);
    connect(vorn_common_qt_gui::guiSettings_t::get(), &vorn_common_qt_gui::guiSettings_t::distanceUnitChanged, this,
            &dlgConvert_t::updateValuesFromLatLon);
    for (vorn_common_qt_gui::angleEdit_t *e : {static_cast<vorn_common_qt_gui::angleEdit_t *>(d->displayLat),
                                               static_cast<vorn_common_qt_gui::angleEdit_t *>(d->displayLon)}) {
        connect(e, &vorn_common_qt_gui::angleEdit_t::editingFinished, this, &dlgConvert_t::updateValuesFromLatLon);
        connect(e, &vorn_common_qt_gui::angleEdit_t::dirComboIndexChanged, this, &dlgConvert_t::updateValuesFromLatLon);
    }
    connect(d->easting, &QLineEdit::editingFinished, this, &dlgConvert_t::updateValuesFromXY);
    connect(d->northing, &QLineEdit::editingFinished, this, &dlgConvert_t::updateValuesFromXY);

    clearDisplay();
    d->inputLat->setLatitude(0);
    d->inputLon->setLongitude(0);
    updateDisplayCS();
    updateInputCS();
}

dlgConvert_t::~dlgConvert_t()
{
    delete d;
}

void dlgConvert_t::updateDisplayCS()
{
    d->displayCSLabel->setText(settings()->displayCSName());
    convertToDisplay();
}

void dlgConvert_t::updateInputCS()
{
    d->inputCSLabel->setText(settings()->inputCSName());
    convertToDisplay();
}

void dlgConvert_t::updateConvergence(const coordLL_t &display)
{
    zone_t::factors_t factors;
    if (settings()->displayConvergence(display, factors))
        d->convergence->setText(vorn_common_qt::angleString(factors.convergence, 3));
    else
        d->convergence->setText(vorn_common_qt::NoDataString);
}

void dlgConvert_t::clearInput()
{
    d->inputLat->setLatitude(0);
    d->inputLon->setLongitude(0);
    d->busy = false;
}

void dlgConvert_t::clearDisplay()
{
    d->displayLat->setLatitude(0);
    d->displayLon->setLongitude(0);
    writeXY(0, 0);
    d->busy = false;
}

void dlgConvert_t::writeXY(double easting, double northing)
{
    setDistanceField(d->easting, easting);
    setDistanceField(d->northing, northing);
}

void dlgConvert_t::convertToDisplay()
{
    if (!isVisible() || d->busy)
        return;
    d->busy = true;
    const coordLL_t input(d->inputLon->radians(), d->inputLat->radians());
    if (!input.inRange()) {
        showStatus(d->status, tr("Invalid Coordinates. Please enter valid coordinates and try again."), false);
        clearDisplay();
        return;
    }
    coordLL_t display;
    if (!settings()->inputToDisplayShift(input, display)) {
        showStatus(d->status, tr("Could not convert the coordinates. Please try again."), false);
        clearDisplay();
        return;
    }
    d->displayLat->setLatitude(display.lat);
    d->displayLon->setLongitude(display.lon);
    coordXY_t xy;
    if (!settings()->displayLL2XY(display, xy)) {
        // The point lies outside the display projection: no easting and
        // northing, and no success to report.
        writeXY(0, 0);
        d->convergence->setText(vorn_common_qt::NoDataString);
        showStatus(d->status, tr("Could not project the coordinates to the display coordinate system."), false);
        d->busy = false;
        return;
    }
    writeXY(xy.x, xy.y);
    updateConvergence(display);
    showStatus(d->status, tr("Succesfully converted the input coordinates to the display coordinate system."), true);
    d->busy = false;
}

void dlgConvert_t::convertToInput()
{
    if (!isVisible() || d->busy)
        return;
    d->busy = true;
    const coordLL_t display(d->displayLon->radians(), d->displayLat->radians());
    if (!display.inRange()) {
        showStatus(d->status, tr("Invalid Coordinates. Please enter valid coordinates and try again."), false);
        clearInput();
        return;
    }
    updateConvergence(display);
    coordLL_t input;
    if (!settings()->displayToInputShift(display, input)) {
        showStatus(d->status, tr("Could not convert the coordinates. Please try again."), false);
        clearInput();
        return;
    }
    d->inputLat->setLatitude(input.lat);
    d->inputLon->setLongitude(input.lon);
    showStatus(d->status, tr("Succesfully converted the display coordinates to the input coordinate system."), true);
    d->busy = false;
}

void dlgConvert_t::updateValuesFromLatLon()
{
    const coordLL_t display(d->displayLon->radians(), d->displayLat->radians());
    if (!display.inRange()) {
        showStatus(d->status, tr("Invalid Coordinates. Please enter valid coordinates and try again."), false);
        writeXY(0, 0);
        return;
    }
    coordXY_t xy;
    const bool projected = settings()->displayLL2XY(display, xy);
    writeXY(projected ? xy.x : 0.0, projected ? xy.y : 0.0);
    const bool wasBusy = d->busy;
    convertToInput();
    // The input side still follows, but the missing easting and northing
    // are no success.
    if (!projected && isVisible() && !wasBusy)
        showStatus(d->status, tr("Could not project the coordinates to the display coordinate system."), false);
}

void dlgConvert_t::updateValuesFromXY()
{
    const coordXY_t xy(distanceField(d->easting), distanceField(d->northing));
    coordLL_t display;
    if (!settings()->displayXY2LL(xy, display)) {
        showStatus(d->status,
                   tr("Invalid Coordinates. Cannot convert XY to Lat/Lon.  Please enter valid coordinates and try again."),
                   false);
        d->displayLat->setLatitude(0);
        d->displayLon->setLongitude(0);
        return;
    }
    d->displayLat->setLatitude(display.lat);
    d->displayLon->setLongitude(display.lon);
    convertToInput();
}

} // namespace geodetics
} // namespace tarsel
