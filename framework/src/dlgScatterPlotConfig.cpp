/*
 * Lets the user edit the centre, range, auto range and labels of a scatter plot in one dialog.
 * setConfigSettings fills the editors from a settings value and turns the stored centre into
 * display coordinates with the controller's converter. On Ok, submit goes the other way: it reads
 * the editors, converts the centre back, gathers errors and closes the dialog with accept when
 * there are none, after which newConfigSettings hands out the result. The combo indexes double as
 * the stored values, so the order of their items matters.
 */
#include "tarsel/dlgScatterPlot.h"

#include "angles.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/frameworkHelpers.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn_common_qt_gui/coordinateEdits.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace tarsel {

using namespace vorn_common_qt;
using namespace vorn_common_qt_gui;


// Holds plain pointers to widgets that Qt's parent tree owns, so deleting this struct frees none
// of them.
struct dlgScatterPlotConfig_t::private_t
{
    scatterPlotConfigSettings_t settings;
    context_t *context = nullptr;
    // The centre after displayPosition, kept apart from settings.center, which is the value before
    // that conversion.
    position_t displayCenter;
    QComboBox *centerCombo = nullptr;
    latitudeEdit_t *latitudeEdit = nullptr;
    longitudeEdit_t *longitudeEdit = nullptr;
    QComboBox *autoCombo = nullptr;
    distanceEdit_t *rangeEdit = nullptr;
    QComboBox *labelsCombo = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // Gives null while there is no context or no controller context, and both callers treat that
    // as a failed conversion. The controller must exist whenever its context does, as it is used
    // at once.
    coordConverter_t *converter() const
    {
        return context && context->controllerContext() ? context->controllerContext()->controller()->coordConverter()
                                                       : nullptr;
    }
};

dlgScatterPlotConfig_t::dlgScatterPlotConfig_t(context_t *context, QWidget *parent) : QDialog(parent), d(new private_t)
{
    d->context = context;
    setObjectName(QStringLiteral("dlgScatterPlotConfig"));
    setWindowTitle(QStringLiteral("Scatter Plot Config"));
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(group);
    auto combo = [group](const char *name, const QStringList &items) {
        auto *c = new QComboBox(group);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(items);
        return c;
    };
    // The index is the stored value: submit casts it to scatterPlotCenterType_t and
    // setConfigSettings casts it back, so items can be reordered only together with that enum.
    // Index 0 is the one checkCenterType takes as manual.
    d->centerCombo = combo("centerCombo", {"Fixed (Manual)", "Fixed (Here)", "Track Current"});
    d->latitudeEdit = new latitudeEdit_t(group);
    d->latitudeEdit->setObjectName(QStringLiteral("latitudeEdit"));
    d->longitudeEdit = new longitudeEdit_t(group);
    d->longitudeEdit->setObjectName(QStringLiteral("longitudeEdit"));
    d->autoCombo = combo("autoCombo", {"No", "Yes"});
    d->rangeEdit = new distanceEdit_t(group);
    d->rangeEdit->setObjectName(QStringLiteral("rangeEdit"));
    // The index is stored unchanged in settings.labels, so "Vertical" is kept as 2.
    d->labelsCombo = combo("labelsCombo", {"None", "Horizontal", "Vertical"});
    const std::pair<const char *, QWidget *> rows[] = {{"Center:", d->centerCombo},  {"Latitude:", d->latitudeEdit},
                                                       {"Longitude:", d->longitudeEdit}, {"Auto Range:", d->autoCombo},
                                                       {"Range:", d->rangeEdit},      {"Labels:", d->labelsCombo}};
    int row = 0;
    for (const auto &[caption, editor] : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), group), row, 0);
        grid->addWidget(editor, row++, 1);
    }
    layout->addWidget(group);
    d->buttonBox = addButtonBoxGroup(this, layout, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, "buttonsGroup");

    d->rangeEdit->allowNegative(false);
    // Ok goes to submit rather than straight to accept, so the dialog stays open while an entry is
    // refused.
    connect(d->buttonBox, &QDialogButtonBox::accepted, this, &dlgScatterPlotConfig_t::submit);
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::hide);
    connect(d->centerCombo, &QComboBox::currentIndexChanged, this, &dlgScatterPlotConfig_t::checkCenterType);
    connect(d->autoCombo, &QComboBox::currentIndexChanged, this, &dlgScatterPlotConfig_t::checkAutoScale);
    // The combos got their first index before the signals were connected, so the enabled states
    // have to be set once by hand.
    checkCenterType();
    checkAutoScale();
}

dlgScatterPlotConfig_t::~dlgScatterPlotConfig_t() { delete d; }

scatterPlotConfigSettings_t dlgScatterPlotConfig_t::newConfigSettings() const { return d->settings; }
QPushButton *dlgScatterPlotConfig_t::okButton() const { return d->buttonBox->button(QDialogButtonBox::Ok); }

void dlgScatterPlotConfig_t::checkCenterType()
{
    const bool manual = d->centerCombo->currentIndex() == 0;
    d->latitudeEdit->setEnabled(manual);
    d->longitudeEdit->setEnabled(manual);
}

void dlgScatterPlotConfig_t::checkAutoScale() { d->rangeEdit->setEnabled(d->autoCombo->currentIndex() == 0); }

// Reads both settings and displayCenter, so setConfigSettings must have stored both before the
// call. An unknown latitude leaves the editor as it was.
void dlgScatterPlotConfig_t::updateCenterLatitude()
{
    if (d->settings.center.latValid)
        d->latitudeEdit->setLatitude(d->displayCenter.lat);
}

void dlgScatterPlotConfig_t::updateCenterLongitude()
{
    if (d->settings.center.lonValid)
        d->longitudeEdit->setLongitude(d->displayCenter.lon);
}

void dlgScatterPlotConfig_t::updateRange() { d->rangeEdit->setDistance(d->settings.range, distanceUnit_t(0)); }

void dlgScatterPlotConfig_t::setConfigSettings(const scatterPlotConfigSettings_t &settings)
{
    // Stored first because updateRange and the centre updates read d->settings, not the argument.
    d->settings = settings;
    updateRange();
    // A changed index runs checkCenterType through its signal. An unchanged one sends no signal,
    // but the enabled state already fits it.
    d->centerCombo->setCurrentIndex(int(settings.centerType));
    d->autoCombo->setCurrentIndex(settings.autoScale ? 1 : 0);
    d->labelsCombo->setCurrentIndex(settings.labels);
    if (!settings.center.latValid || !settings.center.lonValid) {
        // No centre yet (it comes with the first position or the operator's
        // entry), as the plot shows it: nothing to convert, nothing failed.
        d->displayCenter = position_t();
        return;
    }
    coordConverter_t *converter = d->converter();
    position_t display;
    if (!converter || !converter->displayPosition(settings.center, display)) {
        QMessageBox::warning(this, QStringLiteral("Invalid Coordinates"), QStringLiteral("Failed to convert the coordinates"),
                             QMessageBox::Ok);
        return;
    }
    d->displayCenter = display;
    updateCenterLatitude();
    updateCenterLongitude();
}

void dlgScatterPlotConfig_t::submit()
{
    scatterPlotConfigSettings_t r;
    r.autoScale = d->autoCombo->currentIndex() != 0;
    r.labels = d->labelsCombo->currentIndex();
    r.centerType = scatterPlotCenterType_t(d->centerCombo->currentIndex());
    position_t display;
    display.lat = d->latitudeEdit->radians();
    display.lon = d->longitudeEdit->radians();
    // limits included; NaN fails both comparisons
    display.latValid = d->latitudeEdit->isValid() && display.lat >= -pi / 2 && display.lat <= pi / 2;
    // The limits are in radians: 181 degrees is about 3.159, above pi at about 3.142, so it is
    // refused.
    display.lonValid = d->longitudeEdit->isValid() && display.lon >= -pi && display.lon <= pi;
    // Errors are collected instead of returning at the first one, so the user sees all the
    // problems in one report.
    errorText_t errors;
    if (!display.latValid)
        errors << "Invalid latitude" << Qt::endl;
    if (!display.lonValid)
        errors << "Invalid longitude" << Qt::endl;
    coordConverter_t *converter = d->converter();
    if (!converter || !converter->inputPosition(display, r.center))
        errors << "Failed to convert the coordinates" << Qt::endl;
    // The test below is written as a negation so that NaN is refused along with 0 and negative
    // values.
    r.range = d->rangeEdit->meters();
    // the plot divides every distance by the range
    if (!(r.range > 0))
        errors << "The range must be greater than 0" << Qt::endl;
    d->settings = r;
    if (errors.report(this))
        return;
    accept();
}

} // namespace tarsel
