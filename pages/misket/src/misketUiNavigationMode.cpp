#include "vorn-gui-misket/misketUiNavigationMode.h"

#include "misketPageTables.h"
#include "vorn-page-binding/pageFrame.h"
#include "ui_misketUiNavigationMode.h"

#include "vorn-message-misket/remoteMisketDevice.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/errorText.h"

#include <cmath>

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;
using tables = misketPageTables_t;

struct misketUiNavigationMode_t::private_t {
    remoteMisketDevice_t* proxy;
    Ui_misketUiNavigationMode form;
    pageBinding_t binding;
    QList<bindingGroup_t*> measRows;
    QList<QComboBox*> measCombos;
    bool verticalFilled = false;
    bool dynamicFilled = false;

    explicit private_t(remoteMisketDevice_t* p) : proxy(p) {}
};

misketUiNavigationMode_t::misketUiNavigationMode_t(remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(proxy))
{
    auto& f = d->form;
    f.setupUi(this);
    connectFrameButtons(this, f.buttonBox);
    connect(f.verticalModeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &misketUiNavigationMode_t::checkVerticalMode);
    connect(f.overallModeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &misketUiNavigationMode_t::checkDynamicMode);
    connect(proxy, &remoteMisketDevice_t::verticalConfigUpdated, this, &misketUiNavigationMode_t::updateVerticalConfig);
    connect(proxy, &remoteMisketDevice_t::measUseUpdated, this, &misketUiNavigationMode_t::updateMeasUse);
    connect(proxy, &remoteMisketDevice_t::dynamicConfigUpdated, this, &misketUiNavigationMode_t::updateDynamicConfig);

    for (const std::string* signal : tables::measUseSignals) {
        const QString key = QString::fromStdString(*signal).toLower();
        auto* label = findChild<QLabel*>(key + "Label");
        auto* combo = findChild<QComboBox*>(key + "Combo");
        const std::string name = *signal;
        auto& row = d->binding.yesNo(
            [proxy, name] {
                bool on = false;
                return proxy->getMeasUse(name, on);
            },
            [proxy, name] {
                bool on = false;
                proxy->getMeasUse(name, on);
                return on;
            },
            label, combo);
        d->measRows << &row;
        d->measCombos << combo;
    }

    checkVerticalMode();
    checkDynamicMode();
    updateVerticalConfig();
    updateMeasUse();
    updateDynamicConfig();
}

misketUiNavigationMode_t::~misketUiNavigationMode_t() { delete d; }

void misketUiNavigationMode_t::checkVerticalMode()
{
    const bool fixedHeight = d->form.verticalModeCombo->currentIndex() == tables::vertical2dIndex;
    d->form.heightLineEdit->setEnabled(fixedHeight);
    d->form.heightSignCombo->setEnabled(fixedHeight);
}

void misketUiNavigationMode_t::checkDynamicMode()
{
    const bool user = d->form.overallModeCombo->currentIndex() == tables::dynamicUserIndex;
    for (QWidget* w : std::initializer_list<QWidget*>{d->form.rtkModeCombo, d->form.wqlModeCombo,
                                                     d->form.velocitySmoothingCombo})
        w->setEnabled(user);
}

void misketUiNavigationMode_t::updateVerticalConfig()
{
    auto& f = d->form;
    if (!d->proxy->verticalConfigValid()) {
        f.verticalModeLabel->setText(NoDataString);
        f.heightLabel->setText(NoDataString);
        f.vertModeGroup->setEnabled(false);
        return;
    }
    const auto& c = d->proxy->verticalConfig();
    f.verticalModeLabel->setText(f.verticalModeCombo->itemText(int(c.mode)));
    f.heightLabel->setText(c.use2dHeight ? QString::number(c.height2d, 'f', 3) : NoDataString);
    if (!d->verticalFilled) {
        resetVerticalConfig();
        d->verticalFilled = true;
    }
    f.vertModeGroup->setEnabled(true);
}

void misketUiNavigationMode_t::resetVerticalConfig()
{
    if (!d->proxy->verticalConfigValid())
        return;
    auto& f = d->form;
    const auto& c = d->proxy->verticalConfig();
    f.verticalModeCombo->setCurrentIndex(int(c.mode));
    setEditDouble(f.heightLineEdit, c.use2dHeight ? std::fabs(c.height2d) : 0.0, 9, 3);
    if (c.use2dHeight)
        f.heightSignCombo->setCurrentIndex(c.height2d < 0 ? 1 : 0);
}

void misketUiNavigationMode_t::updateMeasUse()
{
    for (bindingGroup_t* row : d->measRows)
        row->update();
}

void misketUiNavigationMode_t::resetMeasUse()
{
    for (bindingGroup_t* row : d->measRows)
        row->reset();
}

void misketUiNavigationMode_t::updateDynamicConfig()
{
    auto& f = d->form;
    if (!d->proxy->dynamicConfigValid()) {
        for (QLabel* l : {f.overallModeLabel, f.rtkModeLabel, f.wqlModeLabel, f.velocitySmoothingLabel})
            l->setText(NoDataString);
        f.dynModeGroup->setEnabled(false);
        return;
    }
    const auto& c = d->proxy->dynamicConfig();
    if (c.userSpecified) {
        f.overallModeLabel->setText(f.overallModeCombo->itemText(tables::dynamicUserIndex));
        f.rtkModeLabel->setText(f.rtkModeCombo->itemText(int(c.rtkDynamics)));
        f.wqlModeLabel->setText(f.wqlModeCombo->itemText(int(c.rtgDynamics)));
        f.velocitySmoothingLabel->setText(c.velocitySmoothing ? YesString : NoString);
    } else {
        f.overallModeLabel->setText(f.overallModeCombo->itemText(int(c.overall)));
        for (QLabel* l : {f.rtkModeLabel, f.wqlModeLabel, f.velocitySmoothingLabel})
            l->setText(NoDataString);
    }
    if (!d->dynamicFilled) {
        resetDynamicConfig();
        d->dynamicFilled = true;
    }
    f.dynModeGroup->setEnabled(true);
}

void misketUiNavigationMode_t::resetDynamicConfig()
{
    if (!d->proxy->dynamicConfigValid())
        return;
    auto& f = d->form;
    const auto& c = d->proxy->dynamicConfig();
    if (c.userSpecified) {
        f.overallModeCombo->setCurrentIndex(tables::dynamicUserIndex);
        f.rtkModeCombo->setCurrentIndex(int(c.rtkDynamics));
        f.wqlModeCombo->setCurrentIndex(int(c.rtgDynamics));
        f.velocitySmoothingCombo->setCurrentIndex(c.velocitySmoothing ? 1 : 0);
    } else {
        f.overallModeCombo->setCurrentIndex(int(c.overall));
    }
}

void misketUiNavigationMode_t::submit()
{
    errorText_t errors;
    submitVerticalConfig(errors);
    submitMeasUse();
    submitDynamicConfig(errors);
    errors.report(this);
}

void misketUiNavigationMode_t::reset()
{
    resetVerticalConfig();
    resetMeasUse();
    resetDynamicConfig();
}

void misketUiNavigationMode_t::query()
{
    d->proxy->queryVerticalConfig();
    d->proxy->queryMeasUse();
    d->proxy->queryDynamicConfig();
}

void misketUiNavigationMode_t::submitVerticalConfig(errorText_t& errors)
{
    auto& f = d->form;
    const int mode = f.verticalModeCombo->currentIndex();
    if (!f.vertModeGroup->isEnabled() || mode < 0)
        return;
    misketVerticalConfig_t c;
    c.mode = misketVerticalMode_t(mode);
    if (mode == tables::vertical2dIndex) {
        const auto& r = tables::height2d;
        bool ok = false;
        double h = f.heightLineEdit->text().toDouble(&ok);
        if (f.heightSignCombo->currentIndex() == 1)
            h = -h;
        if (!ok || h < r.lo || h > r.hi) {
            errors << r.message << r.lo << " - " << r.hi << Qt::endl;
            return;
        }
        c.use2dHeight = true;
        c.height2d = h;
    }
    d->proxy->setVerticalConfig(c);
}

// Only signals the receiver has reported are sent: a row never reported
// holds no value of the operator's or the receiver's.
void misketUiNavigationMode_t::submitMeasUse()
{
    for (int i = 0; i < d->measRows.size(); ++i) {
        bool on = false;
        if (yesNoToSend(*d->measRows[i], d->measCombos[i], on))
            d->proxy->setMeasUse(*tables::measUseSignals[i], on);
    }
}

void misketUiNavigationMode_t::submitDynamicConfig(errorText_t& errors)
{
    auto& f = d->form;
    if (!f.dynModeGroup->isEnabled())
        return;
    misketDynamicConfig_t c;
    const int overall = f.overallModeCombo->currentIndex();
    if (overall == tables::dynamicUserIndex) {
        c.userSpecified = true;
        bool ok = true;
        const struct {
            QComboBox* combo;
            const char* message;
        } parts[] = {{f.rtkModeCombo, "RTK dynamic mode must be specified"},
                     {f.wqlModeCombo, "WQL dynamic mode must be specified"},
                     {f.velocitySmoothingCombo, "Velocity smoothing setting must be specified"}};
        for (const auto& p : parts)
            if (p.combo->currentIndex() < 0) {
                errors << tr(p.message) << Qt::endl;
                ok = false;
            }
        if (!ok)
            return;
        c.rtkDynamics = misketDynamicMode_t(f.rtkModeCombo->currentIndex());
        c.rtgDynamics = misketDynamicMode_t(f.wqlModeCombo->currentIndex());
        c.velocitySmoothing = f.velocitySmoothingCombo->currentIndex() != 0;
    } else {
        if (overall < 0)
            return;
        c.overall = misketDynamicMode_t(overall);
    }
    d->proxy->setDynamicConfig(c);
}

} // namespace vorn_common_qt_gui
