#include "vorn-gui-misket/misketUiBasePositionDialog.h"

#include "ui_misketUiBasePositionDialog.h"

#include "vorn-message-misket/remoteMisketDevice.h"

#include "vorn_common_qt_gui/errorText.h"

#include <QPushButton>

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;

struct misketUiBasePositionDialog_t::private_t {
    remoteMisketDevice_t* proxy;
    Ui_misketUiBasePositionDialog form;
};

misketUiBasePositionDialog_t::misketUiBasePositionDialog_t(remoteMisketDevice_t* proxy, QWidget* parent)
    : QDialog(parent), d(new private_t{proxy, {}})
{
    auto& f = d->form;
    f.setupUi(this);
    f.latitudeEdit->setKeypadPrompt(tr("Base Station Latitude"));
    f.longitudeEdit->setKeypadPrompt(tr("Base Station Longitude"));
    f.heightEdit->setKeypadPrompt(tr("Base Station Height"));
    connect(f.buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &misketUiBasePositionDialog_t::submit);
    connect(f.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(f.buttonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, this,
            &misketUiBasePositionDialog_t::reset);
    reset();
}

misketUiBasePositionDialog_t::~misketUiBasePositionDialog_t() { delete d; }

void misketUiBasePositionDialog_t::reset()
{
    misketBasePosition_t p;
    if (d->proxy->basePositionValid())
        p = d->proxy->basePosition();
    d->form.latitudeEdit->setLatitude(p.latitude);
    d->form.longitudeEdit->setLongitude(p.longitude);
    d->form.heightEdit->setDistance(p.height, distanceUnit_t(0));
}

// Text an edit cannot read would leave its last good value in place; such a
// value is not what the operator sees, so nothing is sent and the dialog
// stays open.
void misketUiBasePositionDialog_t::submit()
{
    auto& f = d->form;
    errorText_t errors;
    if (!f.latitudeEdit->isValid())
        errors << tr("Latitude is not a valid latitude") << Qt::endl;
    if (!f.longitudeEdit->isValid())
        errors << tr("Longitude is not a valid longitude") << Qt::endl;
    if (!f.heightEdit->isValid())
        errors << tr("Height is not a valid height") << Qt::endl;
    if (errors.report(this))
        return;
    misketBasePosition_t p;
    p.latitude = d->form.latitudeEdit->radians();
    p.longitude = d->form.longitudeEdit->radians();
    p.height = d->form.heightEdit->meters();
    d->proxy->setBasePosition(p);
    close();
}

} // namespace vorn_common_qt_gui
