#ifndef VORN_PAGE_BINDING_BASEPOSITIONDIALOGCORE_H
#define VORN_PAGE_BINDING_BASEPOSITIONDIALOGCORE_H

// The base station position dialog of any receiver family: latitude,
// longitude and height, sent through the proxy on Apply. Family gives the
// proxy (device_t) and its position record (basePosition_t); Form is the
// dialog's Designer form.

#include "vorn-common-qt/units.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QDialog>
#include <QPushButton>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class basePositionDialogCore_t {
public:
    using device_t = typename Family::device_t;

    basePositionDialogCore_t(QDialog* dialog, device_t* proxy);

    // The proxy's position, or zeros while it holds none.
    void reset();
    void submit();

private:
    QDialog* dialog;
    device_t* proxy;
    Form form;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
basePositionDialogCore_t<Family, Form>::basePositionDialogCore_t(QDialog* dialog_, device_t* proxy_)
    : dialog(dialog_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(dialog);
    f.latitudeEdit->setKeypadPrompt(QDialog::tr("Base Station Latitude"));
    f.longitudeEdit->setKeypadPrompt(QDialog::tr("Base Station Longitude"));
    f.heightEdit->setKeypadPrompt(QDialog::tr("Base Station Height"));
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, &context,
                     [this] { submit(); });
    QObject::connect(f.buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, &context,
                     [this] { reset(); });
    reset();
}

template <typename Family, typename Form>
void basePositionDialogCore_t<Family, Form>::reset()
{
    typename Family::basePosition_t p;
    if (proxy->basePositionValid())
        p = proxy->basePosition();
    form.latitudeEdit->setLatitude(p.latitude);
    form.longitudeEdit->setLongitude(p.longitude);
    form.heightEdit->setDistance(p.height, vorn_common_qt::distanceUnit_t(0));
}

// Text an edit cannot read would leave its last good value in place; such a
// value is not what the operator sees, so nothing is sent and the dialog
// stays open.
template <typename Family, typename Form>
void basePositionDialogCore_t<Family, Form>::submit()
{
    auto& f = form;
    errorText_t errors;
    if (!f.latitudeEdit->isValid())
        errors << QDialog::tr("Latitude is not a valid latitude") << Qt::endl;
    if (!f.longitudeEdit->isValid())
        errors << QDialog::tr("Longitude is not a valid longitude") << Qt::endl;
    if (!f.heightEdit->isValid())
        errors << QDialog::tr("Height is not a valid height") << Qt::endl;
    if (errors.report(dialog))
        return;
    typename Family::basePosition_t p;
    p.latitude = f.latitudeEdit->radians();
    p.longitude = f.longitudeEdit->radians();
    p.height = f.heightEdit->meters();
    proxy->setBasePosition(p);
    dialog->close();
}

} // namespace vorn_common_qt_gui

#endif
