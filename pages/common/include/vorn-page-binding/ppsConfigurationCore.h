#ifndef VORN_PAGE_BINDING_PPSCONFIGURATIONCORE_H
#define VORN_PAGE_BINDING_PPSCONFIGURATIONCORE_H

// The 1PPS output page of any receiver family: polarity, pulse width,
// interval, signal delay and chip delay, edited together and sent as one
// record only when every field passes its range.
//
// Family gives the proxy (device_t), the record (ppsConfig_t) and the
// tables (ppsWidth, ppsInterval, ppsSignalDelay, ppsChipDelay); Form is the
// page's form.

#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn_common_qt_gui/errorText.h"

#include <cstdint>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class ppsConfigurationCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;

    ppsConfigurationCore_t(QWidget* page, device_t* proxy);

    void submit();
    void reset() { pps->reset(); }
    void query() { proxy->queryPpsConfig(); }

private:
    QWidget* page;
    device_t* proxy;
    Form form;
    pageBinding_t binding;
    bindingGroup_t* pps = nullptr;
};

template <typename Family, typename Form>
ppsConfigurationCore_t<Family, Form>::ppsConfigurationCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    connectFrameButtons(page, f.buttonBox);
    auto* p = proxy;
    pps = &binding.add(
        [p] { return p->ppsConfigValid(); },
        {f.polarityLabel, f.widthLabel, f.intervalLabel, f.signalDelayLabel, f.chipDelayLabel},
        [p, &f] {
            const auto& c = p->ppsConfig();
            f.polarityLabel->setText(comboItemText(f.polarityCombo, c.positive ? 1 : 0));
            f.widthLabel->setText(QString::number(c.width));
            f.intervalLabel->setText(QString::number(c.interval));
            f.signalDelayLabel->setText(QString::number(c.delayMs));
            f.chipDelayLabel->setText(QString::number(c.delayNs));
        },
        {f.ppsGroup},
        [p, &f] {
            const auto& c = p->ppsConfig();
            f.polarityCombo->setCurrentIndex(c.positive ? 1 : 0);
            setEditUInt(f.widthLineEdit, c.width, 7);
            setEditUInt(f.intervalLineEdit, c.interval, 5);
            setEditUInt(f.signalDelayLineEdit, c.delayMs, 5);
            setEditUInt(f.chipDelayLineEdit, c.delayNs, 6);
        });
    binding.follow(proxy, &device_t::ppsConfigUpdated, *pps);
    pps->update();
}

// Every field is checked and each failing one gives its line; the record
// goes out only whole.
template <typename Family, typename Form>
void ppsConfigurationCore_t<Family, Form>::submit()
{
    auto& f = form;
    errorText_t errors;
    bool positive = false;
    if (yesNoToSend(*pps, f.polarityCombo, positive)) {
        typename Family::ppsConfig_t c;
        c.positive = positive;
        const auto field = [&](QLineEdit* edit, const range_t<unsigned>& r, std::uint32_t& out) {
            unsigned v = 0;
            if (!uintToSend(*pps, edit, r.lo, r.hi, QWidget::tr(r.message), errors, v))
                return false;
            out = v;
            return true;
        };
        bool ok = field(f.widthLineEdit, tables::ppsWidth, c.width);
        ok = field(f.intervalLineEdit, tables::ppsInterval, c.interval) && ok;
        ok = field(f.signalDelayLineEdit, tables::ppsSignalDelay, c.delayMs) && ok;
        ok = field(f.chipDelayLineEdit, tables::ppsChipDelay, c.delayNs) && ok;
        if (ok)
            proxy->setPpsConfig(c);
    }
    errors.report(page);
}

} // namespace vorn_common_qt_gui

#endif
