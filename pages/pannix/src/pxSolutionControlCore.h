#ifndef VORN_GUI_PX_PXSOLUTIONCONTROLCORE_H
#define VORN_GUI_PX_PXSOLUTIONCONTROLCORE_H

// The solution-control page of the compact receivers (pannix, torvel):
// elevation mask, PDOP limit, geoidal model, the three correction inputs
// and the LEO OTI (NTRIP PPP) setting.
//
// Family gives the proxy (device_t), correctionType_t with correctionTypes
// in row order, geoidalModel_t, ntripPPP_t and the tables (elevationMask,
// pdopLimit, correctionMaxAgeMax, sbasEnabledPreset); Form is the page's
// form.

#include "vorn-page-binding/correctionRows.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/solutionLimits.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/errorText.h"

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class pxSolutionControlCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;
    using correctionType_t = typename Family::correctionType_t;

    pxSolutionControlCore_t(QWidget* page, device_t* proxy);

    void submit();
    void reset() { binding.resetAll(); }
    void query();

private:
    void submitNtripPPP();

    QWidget* page;
    device_t* proxy;
    Form form;
    pageBinding_t binding;
    bindingGroup_t* elevationMask = nullptr;
    bindingGroup_t* pdopLimit = nullptr;
    bindingGroup_t* geoidalModel = nullptr;
    bindingGroup_t* ntripPPP = nullptr;
    QList<correctionRow_t<correctionType_t>> rows;
};

template <typename Family, typename Form>
pxSolutionControlCore_t<Family, Form>::pxSolutionControlCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    auto& b = binding;
    auto* p = proxy;
    f.setupUi(page);
    connectFrameButtons(page, f.buttonBox);

    const solutionLimits_t limits = bindSolutionLimits(b, p, f);
    elevationMask = limits.elevationMask;
    pdopLimit = limits.pdopLimit;
    // The receiver's own default model has no entry: label and list stay
    // empty for it, and nothing is sent until the operator picks a model.
    geoidalModel = &b.combo([p] { return p->geoidalModelValid(); }, [p] { return int(p->geoidalModel()); },
                            f.geoidalModelLabel, f.geoidalModelCombo);
    rows = bindCorrectionRows<Family>(b, p, f);
    // A family may preset the SBAS combo; it stays disabled, and is not
    // sent, until the receiver's own value replaces it.
    if (tables::sbasEnabledPreset >= 0)
        f.sbasEnabledCombo->setCurrentIndex(tables::sbasEnabledPreset);

    // LEO OTI: the lists start on "Off" and "HTTP"; they are sent only once
    // the receiver has reported its mode, so an early Apply never switches
    // the service off. The protocol means something only while the mode is
    // on: a mode reported off leaves the protocol list on its choice, so
    // that turning the mode on sends that protocol.
    QComboBox* modeCombo = f.ntripPPPModeCombo;
    QComboBox* protocolCombo = f.ntripPPPProtocolCombo;
    QLabel* modeLabel = f.ntripPPPModeLabel;
    QLabel* protocolLabel = f.ntripPPPProtocolLabel;
    ntripPPP = &b.add(
        [p] { return p->ntripPPPModeValid(); }, {modeLabel, protocolLabel},
        [p, modeCombo, protocolCombo, modeLabel, protocolLabel] {
            const auto c = p->ntripPPP();
            modeLabel->setText(comboItemText(modeCombo, int(c.mode)));
            protocolLabel->setText(unsigned(c.mode) != 0 ? comboItemText(protocolCombo, int(c.protocol))
                                                        : vorn_common_qt::NoDataString);
        },
        {modeCombo, protocolCombo},
        [p, modeCombo, protocolCombo] {
            const auto c = p->ntripPPP();
            selectComboValue(modeCombo, int(c.mode));
            if (unsigned(c.mode) != 0)
                selectComboValue(protocolCombo, int(c.protocol));
            else if (protocolCombo->currentIndex() < 0)
                protocolCombo->setCurrentIndex(0);
        });
    ntripPPP->keepItemWhileUnknown({modeCombo, protocolCombo});

    b.follow(proxy, &device_t::elevationMaskUpdated, *elevationMask);
    b.follow(proxy, &device_t::pdopLimitUpdated, *pdopLimit);
    b.follow(proxy, &device_t::geoidalModelUpdated, *geoidalModel);
    for (const auto& r : rows) {
        b.follow(proxy, &device_t::correctionEnabledUpdated, *r.enabled);
        b.follow(proxy, &device_t::correctionMaxAgeUpdated, *r.maxAge);
    }
    b.follow(proxy, &device_t::ntripPPPModeUpdated, *ntripPPP);
    b.updateAll();
}

template <typename Family, typename Form>
void pxSolutionControlCore_t<Family, Form>::submit()
{
    auto& f = form;
    errorText_t errors;
    double v = 0;
    const auto& e = tables::elevationMask;
    if (doubleToSend(*elevationMask, f.elevationMaskLineEdit, e.lo, e.hi, QWidget::tr(e.message), errors, v))
        proxy->setElevationMask(v);
    const auto& d = tables::pdopLimit;
    if (doubleToSend(*pdopLimit, f.pdopLineEdit, d.lo, d.hi, QWidget::tr(d.message), errors, v))
        proxy->setPdopLimit(v);
    int model = 0;
    if (comboToSend(*geoidalModel, f.geoidalModelCombo, model))
        proxy->setGeoidalModel(typename Family::geoidalModel_t(model));
    for (const auto& r : rows) {
        bool on = false;
        if (yesNoToSend(*r.enabled, r.enabledCombo, on))
            proxy->setCorrectionEnabled(r.type, on);
    }
    for (const auto& r : rows) {
        unsigned age = 0;
        if (uintToSend(*r.maxAge, r.maxAgeEdit, 0, tables::correctionMaxAgeMax, QWidget::tr("Maximum age must be "),
                       errors, age))
            proxy->setCorrectionMaxAge(r.type, age);
    }
    submitNtripPPP();
    errors.report(page);
}

// "Off" goes out with protocol 0: the receiver carries no protocol then.
template <typename Family, typename Form>
void pxSolutionControlCore_t<Family, Form>::submitNtripPPP()
{
    int mode = 0;
    int protocol = -1;
    if (!switchToSend(*ntripPPP, form.ntripPPPModeCombo, form.ntripPPPProtocolCombo, mode, protocol))
        return;
    typename Family::ntripPPP_t c{};
    c.mode = decltype(c.mode)(mode);
    if (protocol >= 0)
        c.protocol = decltype(c.protocol)(protocol);
    proxy->setNtripPPPMode(c);
}

template <typename Family, typename Form>
void pxSolutionControlCore_t<Family, Form>::query()
{
    proxy->queryElevationMask();
    proxy->queryPdopLimit();
    proxy->queryGeoidalModel();
    proxy->queryCorrectionsEnabled();
    proxy->queryCorrectionsMaxAge();
    proxy->queryNtripPPPMode();
}

} // namespace vorn_common_qt_gui

#endif
