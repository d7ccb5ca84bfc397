#ifndef VORN_PAGE_BINDING_BASEPOSITIONDIALOGCORE_H
#define VORN_PAGE_BINDING_BASEPOSITIONDIALOGCORE_H

// The base station position dialog of any receiver family: latitude,
// longitude and height, sent through the proxy on Apply. Family gives the
// proxy (device_t) and its position record (basePosition_t); Form is the
// dialog's Designer form.
//
// A family that sets basePositionMustBeKnown sends only a position that is
// known: the receiver's, loaded by reset(), or one whose latitude, longitude
// and height were all typed in since. Until then Apply stays disabled, so
// that a dialog seeded with zeros never moves the base to 0, 0, 0.

#include "vorn-common-qt/units.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <type_traits>

namespace vorn_common_qt_gui {

namespace page_detail {

template <typename Family, typename = void>
struct positionMustBeKnown : std::false_type {};
template <typename Family>
struct positionMustBeKnown<Family, std::void_t<decltype(Family::basePositionMustBeKnown)>>
    : std::bool_constant<Family::basePositionMustBeKnown> {};

} // namespace page_detail

template <typename Family, typename Form>
class basePositionDialogCore_t {
public:
    using device_t = typename Family::device_t;

    basePositionDialogCore_t(QDialog* dialog, device_t* proxy);

    // The proxy's position, or zeros while it holds none.
    void reset();
    void submit();

private:
    // Apply is offered once the position is known (see above).
    void checkKnown();

    QDialog* dialog;
    device_t* proxy;
    Form form;
    bool loaded = false;
    // Latitude, longitude and height typed in since the last reset.
    bool typed[3] = {false, false, false};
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
    // Ellipsoidal heights below zero are common, and receivers report them.
    f.heightEdit->allowNegative(true);
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, &context,
                     [this] { submit(); });
    QObject::connect(f.buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, &context,
                     [this] { reset(); });
    if constexpr (page_detail::positionMustBeKnown<Family>::value) {
        const QWidget* edits[3] = {f.latitudeEdit, f.longitudeEdit, f.heightEdit};
        for (int i = 0; i < 3; ++i)
            QObject::connect(edits[i]->template findChild<QLineEdit*>(), &QLineEdit::textEdited, &context,
                             [this, i] {
                                 typed[i] = true;
                                 checkKnown();
                             });
    }
    reset();
}

template <typename Family, typename Form>
void basePositionDialogCore_t<Family, Form>::checkKnown()
{
    if constexpr (page_detail::positionMustBeKnown<Family>::value)
        form.buttonBox->button(QDialogButtonBox::Apply)
            ->setEnabled(loaded || (typed[0] && typed[1] && typed[2]));
}

template <typename Family, typename Form>
void basePositionDialogCore_t<Family, Form>::reset()
{
    typename Family::basePosition_t p;
    loaded = proxy->basePositionValid();
    if (loaded)
        p = proxy->basePosition();
    form.latitudeEdit->setLatitude(p.latitude);
    form.longitudeEdit->setLongitude(p.longitude);
    form.heightEdit->setDistance(p.height, vorn_common_qt::distanceUnit_t(0));
    typed[0] = typed[1] = typed[2] = false;
    checkKnown();
}

// Text an edit cannot read would leave its last good value in place; such a
// value is not what the operator sees, so nothing is sent and the dialog
// stays open.
template <typename Family, typename Form>
void basePositionDialogCore_t<Family, Form>::submit()
{
    auto& f = form;
    if (!f.buttonBox->button(QDialogButtonBox::Apply)->isEnabled())
        return;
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
