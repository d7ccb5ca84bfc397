/*
 * Lets the operator enter or change a base station position as latitude, longitude and height. The
 * owner may preset the fields with setPosition, shows the dialog, and reads position() once it is
 * accepted. OK stays disabled until a position was loaded or all three fields were typed in, so
 * blank fields cannot pass for a position. Accepting then checks the fields and keeps the dialog
 * open while one of them does not read.
 */
#include "vorn-gui-hemisphere/hemisphereUiBasePositionDialog.h"

#include "ui_hemisphereUiBasePositionDialog.h"

#include "vorn-message-hemisphere/hemisphereTypes.h"

#include "vorn-common-qt/units.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QLineEdit>
#include <QPushButton>

namespace vorn_common_qt_gui {

struct hemisphereUiBasePositionDialog_t::private_t {
    Ui_hemisphereUiBasePositionDialog form;
    // Set by setPosition and not cleared again, so later openings of the same dialog keep OK
    // enabled.
    bool loaded = false;
    bool typed[3] = {false, false, false};
};

hemisphereUiBasePositionDialog_t::hemisphereUiBasePositionDialog_t(QWidget* parent)
    : QDialog(parent), d(new private_t)
{
    auto& f = d->form;
    f.setupUi(this);
    f.latitudeEdit->setKeypadPrompt(tr("Base Station Latitude"));
    f.longitudeEdit->setKeypadPrompt(tr("Base Station Longitude"));
    f.heightEdit->setKeypadPrompt(tr("Base Station Height"));
    // Ellipsoidal heights below the ellipsoid are common.
    f.heightEdit->allowNegative(true);
    connect(f.buttonBox, &QDialogButtonBox::accepted, this, &hemisphereUiBasePositionDialog_t::tryAccept);
    connect(f.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const QWidget* edits[3] = {f.latitudeEdit, f.longitudeEdit, f.heightEdit};
    // textEdited fires for the operator's typing but not for setText, so values that are set by
    // code do not count as typed. The index is captured by value, as the loop variable is gone
    // when the lambda runs.
    for (int i = 0; i < 3; ++i)
        connect(edits[i]->findChild<QLineEdit*>(), &QLineEdit::textEdited, this, [this, i] {
            d->typed[i] = true;
            updateOk();
        });
    updateOk();
}

hemisphereUiBasePositionDialog_t::~hemisphereUiBasePositionDialog_t()
{
    delete d;
}

void hemisphereUiBasePositionDialog_t::setPosition(const vorn_common_qt::hemisphereRtkPosition_t& p)
{
    auto& f = d->form;
    f.latitudeEdit->setLatitude(p.latitude);
    f.longitudeEdit->setLongitude(p.longitude);
    f.heightEdit->setDistance(p.height, vorn_common_qt::distanceUnit_t(0));
    d->loaded = true;
    updateOk();
}

vorn_common_qt::hemisphereRtkPosition_t hemisphereUiBasePositionDialog_t::position() const
{
    vorn_common_qt::hemisphereRtkPosition_t p;
    p.latitude = d->form.latitudeEdit->radians();
    p.longitude = d->form.longitudeEdit->radians();
    p.height = d->form.heightEdit->meters();
    return p;
}

void hemisphereUiBasePositionDialog_t::updateOk()
{
    // With latitude and longitude typed but no height, typed is {true, true, false} and OK stays
    // off unless a position was loaded.
    const bool known = d->loaded || (d->typed[0] && d->typed[1] && d->typed[2]);
    d->form.buttonBox->button(QDialogButtonBox::Ok)->setEnabled(known);
}

// An edit whose text does not read keeps its last good value, which is not
// what the operator sees: the dialog stays open and says which field.
void hemisphereUiBasePositionDialog_t::tryAccept()
{
    auto& f = d->form;
    if (!f.buttonBox->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    errorText_t errors;
    if (!f.latitudeEdit->isValid())
        errors << tr("Latitude is not a valid latitude") << Qt::endl;
    if (!f.longitudeEdit->isValid())
        errors << tr("Longitude is not a valid longitude") << Qt::endl;
    if (!f.heightEdit->isValid())
        errors << tr("Height is not a valid height") << Qt::endl;
    if (errors.report(this))
        return;
    accept();
}

} // namespace vorn_common_qt_gui
