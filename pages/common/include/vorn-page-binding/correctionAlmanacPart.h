/*
 * Proxy signals drive labels and enabled states here, while the operator's choice travels back
 * only when the page calls submit(). The first valid policy fills the combo and the time edit
 * once; later reports refresh the labels but leave pending edits alone, until reset() or a spell
 * without a valid policy makes way for a new fill. Filling the combo can signal a change, which
 * leads back into the same update function, so the order of steps there matters. The form and the
 * proxy are held as plain pointers and must outlive the part.
 */
#ifndef VORN_PAGE_BINDING_CORRECTIONALMANACPART_H
#define VORN_PAGE_BINDING_CORRECTIONALMANACPART_H

// The part every correction receiver page shares: the satellite selection
// dialog, the correction-satellite almanac (when it was updated, whether a
// new one waits, switching to it) and the almanac switch policy, sent on
// the page's Apply.
//
// Family gives the proxy (device_t), the policy records and values
// (starfireAlmSwitchPolicy_t, starfireAlmSwitchMode_t, almSwitchAuto), the
// satellite selection dialog (correctionSatSelectDialog_t) and the tables'
// switch-time texts; Form is the page's form, set up before the part is
// made.

#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/receiverTime.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace vorn_common_qt_gui {

namespace page_detail {

// "hh:mm", each two digits wide filled with '0'.
inline QString hoursMinutesString(unsigned hours, unsigned minutes)
{
    // The width is a minimum, not a cut: 7 and 5 give "07:05", while 100 hours would give
    // "100:05".
    return QString("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

} // namespace page_detail

// The lambdas capture this, so the object has to stay at one address. The QObject member rules out
// copying and, as the last member, is destroyed first, which ends those connections before the
// other members go.
template <typename Family, typename Form>
class correctionAlmanacPart_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;

    correctionAlmanacPart_t(QWidget* page, device_t* proxy, Form& form);

    void reset() { resetStarfireAlmSwitchPolicy(); }
    // Adds at most one line to errors per call, and a policy that fails a check is not sent.
    void submit(errorText_t& errors) { submitStarfireAlmSwitchPolicy(errors); }

private:
    void updateWqlAlmanacInfo();
    void updateStarfireAlmStatus();
    void showSatSelectDialog();
    void updateStarfireAlmSwitchPolicy();
    void resetStarfireAlmSwitchPolicy();
    void checkStarfireAlmSwitchPolicy();
    void submitStarfireAlmSwitchPolicy(errorText_t& errors);

    device_t* proxy;
    Form* form;
    typename Family::correctionSatSelectDialog_t* satSelectDialog = nullptr;
    std::unique_ptr<dialogPage_t> satSelectPage;
    // True once the edits were filled from a valid policy; cleared when the policy becomes
    // invalid, so that the next valid one fills them again.
    bool policyFilled = false;
    // Connections made for the part end with it.
    QObject context;
};

template <typename Family, typename Form>
correctionAlmanacPart_t<Family, Form>::correctionAlmanacPart_t(QWidget* page, device_t* proxy_, Form& form_)
    : proxy(proxy_), form(&form_)
{
    auto& f = *form;
    satSelectDialog = new typename Family::correctionSatSelectDialog_t(proxy, page);
    satSelectPage = std::make_unique<dialogPage_t>(satSelectDialog);
    QObject::connect(f.selectSatButton, &QPushButton::clicked, &context, [this] { showSatSelectDialog(); });
    // Needs no context object: the connection runs from button to proxy without touching the part.
    QObject::connect(f.useNewWqlAlmButton, &QPushButton::clicked, proxy, &device_t::useNewStarfireAlm);
    // The operator's own choice runs the full update too, mainly to open or close the time edit;
    // policyFilled keeps it from being overwritten by the receiver's mode.
    QObject::connect(f.wqlAlmSwitchPolicyCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context,
                     [this] { updateStarfireAlmSwitchPolicy(); });
    QObject::connect(proxy, &device_t::wqlAlmanacInfoUpdated, &context, [this] { updateWqlAlmanacInfo(); });
    QObject::connect(proxy, &device_t::starfireAlmStatusUpdated, &context, [this] { updateStarfireAlmStatus(); });
    QObject::connect(proxy, &device_t::starfireAlmSwitchPolicyUpdated, &context,
                     [this] { updateStarfireAlmSwitchPolicy(); });
    // The signals tell only of later changes, so what the proxy already holds is read once here.
    updateWqlAlmanacInfo();
    updateStarfireAlmStatus();
    updateStarfireAlmSwitchPolicy();
    checkStarfireAlmSwitchPolicy();
}

template <typename Family, typename Form>
void correctionAlmanacPart_t<Family, Form>::updateWqlAlmanacInfo()
{
    QLabel* label = form->wqlAlmUpdatedLabel;
    if (!proxy->wqlAlmanacInfoValid()) {
        label->setText(vorn_common_qt::NoDataString);
        return;
    }
    label->setText(receiverUtcText(proxy->wqlAlmanacInfo().updated));
}

template <typename Family, typename Form>
void correctionAlmanacPart_t<Family, Form>::updateStarfireAlmStatus()
{
    auto* p = proxy;
    const bool valid = p->starfireAlmStatusValid();
    form->wqlAlmAvailableLabel->setText(!valid                    ? vorn_common_qt::NoDataString
                                       : p->newStarfireAlmReady() ? vorn_common_qt::YesString
                                                                  : vorn_common_qt::NoString);
    // Validity is tested first, so the ready flag is not read while the status is unknown.
    form->useNewWqlAlmButton->setEnabled(valid && p->newStarfireAlmReady());
}

template <typename Family, typename Form>
void correctionAlmanacPart_t<Family, Form>::showSatSelectDialog()
{
    satSelectDialog->setStateFromDevice();
    satSelectPage->show();
}

template <typename Family, typename Form>
void correctionAlmanacPart_t<Family, Form>::updateStarfireAlmSwitchPolicy()
{
    auto& f = *form;
    if (!proxy->starfireAlmSwitchPolicyValid()) {
        f.wqlAlmSwitchPolicyLabel->setText(vorn_common_qt::NoDataString);
        f.wqlAlmSwitchPolicyCombo->setEnabled(false);
        // A policy not known shows none; the next known one fills the list.
        if (f.wqlAlmSwitchPolicyCombo->currentIndex() >= 0)
            f.wqlAlmSwitchPolicyCombo->setCurrentIndex(-1);
        policyFilled = false;
        f.wqlAlmAutoSwitchTimeLineEdit->setEnabled(false);
        return;
    }
    const auto& policy = proxy->starfireAlmSwitchPolicy();
    f.wqlAlmSwitchPolicyLabel->setText(comboItemText(f.wqlAlmSwitchPolicyCombo, int(policy.mode)));
    // The label shows 00:00 for any mode but the automatic one, whatever time the record carries.
    f.wqlAlmAutoSwitchTimeLabel->setText(policy.mode != Family::almSwitchAuto
                                             ? page_detail::hoursMinutesString(0, 0)
                                             : page_detail::hoursMinutesString(policy.autoHours, policy.autoMinutes));
    if (!policyFilled) {
        // Set before the reset, because selecting the mode can signal the combo and re-enter this
        // function, which must then not start a second fill.
        policyFilled = true;
        resetStarfireAlmSwitchPolicy();
    }
    // Has to precede the check below, which keeps the time edit closed while the combo is
    // disabled.
    f.wqlAlmSwitchPolicyCombo->setEnabled(true);
    checkStarfireAlmSwitchPolicy();
}

template <typename Family, typename Form>
void correctionAlmanacPart_t<Family, Form>::resetStarfireAlmSwitchPolicy()
{
    if (!proxy->starfireAlmSwitchPolicyValid())
        return;
    const auto& policy = proxy->starfireAlmSwitchPolicy();
    selectComboValue(form->wqlAlmSwitchPolicyCombo, int(policy.mode));
    // In other modes the time edit keeps its text, so a reset does not wipe a time typed earlier.
    if (policy.mode == Family::almSwitchAuto)
        form->wqlAlmAutoSwitchTimeLineEdit->setText(
            page_detail::hoursMinutesString(policy.autoHours, policy.autoMinutes));
}

template <typename Family, typename Form>
void correctionAlmanacPart_t<Family, Form>::checkStarfireAlmSwitchPolicy()
{
    form->wqlAlmAutoSwitchTimeLineEdit->setEnabled(form->wqlAlmSwitchPolicyCombo->isEnabled() &&
                                                     form->wqlAlmSwitchPolicyCombo->currentIndex() == 0);
}

template <typename Family, typename Form>
void correctionAlmanacPart_t<Family, Form>::submitStarfireAlmSwitchPolicy(errorText_t& errors)
{
    QComboBox* combo = form->wqlAlmSwitchPolicyCombo;
    // With no known policy or no row selected, nothing is sent and no error is added.
    if (!combo->isEnabled() || combo->currentIndex() < 0)
        return;
    typename Family::starfireAlmSwitchPolicy_t policy;
    // The row index is taken as the mode's value, so the form's rows must stand in the order of
    // those values.
    policy.mode = typename Family::starfireAlmSwitchMode_t(combo->currentIndex());
    if (policy.mode != Family::almSwitchAuto) {
        // The time text is not read for these modes, so an unreadable time cannot block them.
        proxy->setStarfireAlmSwitchPolicy(policy);
        return;
    }
    const QStringList parts = form->wqlAlmAutoSwitchTimeLineEdit->text().split(':');
    // "12:30" gives two parts; "1230" gives one and "1:2:3" three, and both are refused. A lone
    // ":" passes here but fails at the hours, since an empty part is no number.
    if (parts.size() != 2) {
        errors << QWidget::tr(tables::switchTimeError) << Qt::endl;
        return;
    }
    bool ok = false;
    policy.autoHours = parts[0].toUInt(&ok, 10);
    if (!ok) {
        errors << QWidget::tr(tables::switchHoursError) << Qt::endl;
        return;
    }
    policy.autoMinutes = parts[1].toUInt(&ok, 10);
    // 59 passes and 60 is refused; the digits are not counted, so "7:5" reads as 7 hours 5
    // minutes.
    if (!ok || policy.autoMinutes > 59) {
        errors << QWidget::tr(tables::switchMinutesError) << Qt::endl;
        return;
    }
    // The limit applies to the whole span in minutes and is itself allowed: "12:30" is compared as
    // 12 * 60 + 30 = 750.
    if (policy.autoHours * 60 + policy.autoMinutes > tables::maxSwitchMinutes) {
        errors << QWidget::tr(tables::switchTotalError) << Qt::endl;
        return;
    }
    proxy->setStarfireAlmSwitchPolicy(policy);
}

} // namespace vorn_common_qt_gui

#endif
