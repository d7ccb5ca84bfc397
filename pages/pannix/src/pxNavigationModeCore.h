#ifndef VORN_GUI_PX_PXNAVIGATIONMODECORE_H
#define VORN_GUI_PX_PXNAVIGATIONMODECORE_H

// The navigation mode page of the compact receivers: which constellations
// enter the solution, and the dynamic preset.
//
// Family gives the proxy (device_t), dynamicConfig_t, dynamicMode_t,
// sendMeasUse (one request with a list of name / use pairs) and the tables
// (measUseRows: a constellation's name, the stem of its <stem>Label and
// <stem>Combo, and whether the operator may change it); Form is the
// page's form.

#include "vorn-page-binding/navigationModeCore.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/errorText.h"

#include <string>
#include <utility>
#include <vector>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class pxNavigationModeCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;

    pxNavigationModeCore_t(QWidget* page, device_t* proxy);

    void submit();
    void reset() { binding.resetAll(); }
    void query()
    {
        proxy->queryMeasUse();
        proxy->queryDynamicConfig();
    }

private:
    struct measRow_t {
        std::string name;
        bool changeable;
        bindingGroup_t* group;
        QComboBox* combo;
    };

    void updateMeasUse();
    void submitMeasUse();
    void submitDynamicConfig();

    QWidget* page;
    device_t* proxy;
    Form form;
    pageBinding_t binding;
    QList<measRow_t> rows;
    bindingGroup_t* dynamic = nullptr;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
pxNavigationModeCore_t<Family, Form>::pxNavigationModeCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    auto* p = proxy;
    f.setupUi(page);
    connectFrameButtons(page, f.buttonBox);

    for (const auto& r : tables::measUseRows) {
        const std::string name = *r.name;
        auto* combo = page->findChild<QComboBox*>(QString::fromLatin1(r.stem) + "Combo");
        auto& group =
            bindMeasUse(binding, p, name, page->findChild<QLabel*>(QString::fromLatin1(r.stem) + "Label"), combo);
        combo->setCurrentIndex(r.preset);
        // Every row starts on the page's own setting, disabled, until the
        // receiver reports; a row never reported is not sent.
        group.keepItemWhileUnknown({combo});
        rows << measRow_t{name, r.changeable, &group, combo};
    }

    // Presets only; a user-defined setting the receiver reports is shown,
    // and Apply sends no dynamic setting until the operator picks a preset.
    QLabel* modeLabel = f.overallModeLabel;
    QLabel* smoothingLabel = f.velocitySmoothingLabel;
    QComboBox* modeCombo = f.overallModeCombo;
    QComboBox* smoothingCombo = f.velocitySmoothingCombo;
    dynamic = &binding.add(
        [p] { return p->dynamicConfigValid(); }, {modeLabel, smoothingLabel},
        [p, modeLabel, smoothingLabel, modeCombo, smoothingCombo] {
            const auto& c = p->dynamicConfig();
            // The smoothing combo is never the operator's: it shows the
            // receiver's flag where there is one, else no item.
            smoothingCombo->setCurrentIndex(c.userSpecified ? (c.velocitySmoothing ? 1 : 0) : -1);
            if (c.userSpecified) {
                modeLabel->setText(QWidget::tr("User-defined"));
                smoothingLabel->setText(c.velocitySmoothing ? vorn_common_qt::YesString : vorn_common_qt::NoString);
            } else {
                modeLabel->setText(comboItemText(modeCombo, int(c.overall)));
                smoothingLabel->setText(vorn_common_qt::NoDataString);
            }
        },
        {modeCombo},
        [p, modeCombo] {
            const auto& c = p->dynamicConfig();
            modeCombo->setCurrentIndex(c.userSpecified ? -1 : int(c.overall));
        });
    // There is no user-defined entry to pair the smoothing choice with.
    f.velocitySmoothingCombo->setEnabled(false);
    f.velocitySmoothingCombo->setCurrentIndex(-1);

    QObject::connect(proxy, &device_t::measUseUpdated, &context, [this] { updateMeasUse(); });
    binding.follow(proxy, &device_t::dynamicConfigUpdated, *dynamic);
    updateMeasUse();
    dynamic->update();
}

// Fixed constellations never enable; their combos follow every report, as
// the operator has no choice there to keep.
template <typename Family, typename Form>
void pxNavigationModeCore_t<Family, Form>::updateMeasUse()
{
    for (const measRow_t& r : rows) {
        r.group->update();
        if (!r.changeable) {
            r.group->reset();
            r.combo->setEnabled(false);
        }
    }
}

template <typename Family, typename Form>
void pxNavigationModeCore_t<Family, Form>::submit()
{
    errorText_t errors;
    submitMeasUse();
    submitDynamicConfig();
    errors.report(page);
}

// One request for every constellation whose use the receiver has reported:
// a row never reported holds nobody's value and is left out, so an Apply
// before the first report switches nothing off. A fixed row goes out as
// the receiver reported it.
template <typename Family, typename Form>
void pxNavigationModeCore_t<Family, Form>::submitMeasUse()
{
    std::vector<std::pair<std::string, bool>> uses;
    for (const measRow_t& r : rows) {
        bool on = false;
        if (!proxy->getMeasUse(r.name, on))
            continue;
        if (r.changeable && !yesNoToSend(*r.group, r.combo, on))
            continue;
        uses.emplace_back(r.name, on);
    }
    if (!uses.empty()) {
        Family::sendMeasUse(*proxy, uses);
        binding.countSend();
    }
}

template <typename Family, typename Form>
void pxNavigationModeCore_t<Family, Form>::submitDynamicConfig()
{
    int preset = 0;
    if (!comboToSend(*dynamic, form.overallModeCombo, preset))
        return;
    typename Family::dynamicConfig_t c{};
    c.userSpecified = false;
    c.overall = typename Family::dynamicMode_t(preset);
    proxy->setDynamicConfig(c);
}

} // namespace vorn_common_qt_gui

#endif
