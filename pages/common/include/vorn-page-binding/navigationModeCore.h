/*
 * Shows a receiver's vertical mode, measurement use and dynamic mode on a form, and sends the
 * operator's edits back through the proxy. A proxy signal leads to an update method, which writes
 * the labels and, while the edits are untouched, has the matching reset method copy the proxy's
 * record into them. Measurement signals go through bound rows instead, one label and combo per
 * signal, kept in table order. Submitting runs the other way: combos and height are read into
 * fresh records, and refusals gather in one error text. An invalid vertical or dynamic record
 * disables its group box, and submitting skips a disabled group.
 */
#ifndef VORN_PAGE_BINDING_NAVIGATIONMODECORE_H
#define VORN_PAGE_BINDING_NAVIGATIONMODECORE_H

// The navigation mode page of any receiver family: how the vertical
// position is solved, which measurement signals enter the solution, and the
// dynamic mode.
//
// Family gives the proxy (device_t), the records (verticalConfig_t,
// verticalMode_t, dynamicConfig_t, dynamicMode_t) and the tables (the
// measurement signals in page order, the 2D height range); Form is the
// page's form, with a <lower-case signal>Label and Combo per signal.

#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/helpLink.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace vorn_common_qt_gui {

// One measurement-use row: the receiver's use of the signal or
// constellation `name` on its label and yes/no combo.
template <typename Device>
bindingGroup_t& bindMeasUse(pageBinding_t& binding, Device* p, const std::string& name, QLabel* label,
                            QComboBox* combo)
{
    // The first function passes on the bool that getMeasUse returns, the second the value it
    // writes to `on`. `on` starts as false, so the second has a defined result even when the call
    // leaves it alone. Both hold a copy of the name but a bare pointer to the proxy, which must
    // still exist whenever the binding calls them.
    return binding.yesNo(
        [p, name] {
            bool on = false;
            return p->getMeasUse(name, on);
        },
        [p, name] {
            bool on = false;
            p->getMeasUse(name, on);
            return on;
        },
        label, combo);
}

// Family's tables and the form must agree: submitting casts a combo's index straight to the
// family's mode type, so the items have to stand in the order of the mode values, with
// vertical2dIndex and dynamicUserIndex naming the items that open further edits.
template <typename Family, typename Form>
class navigationModeCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;

    navigationModeCore_t(QWidget* page, device_t* proxy);

    void submit();
    void reset();
    void query();

private:
    void updateVerticalConfig();
    void resetVerticalConfig();
    void checkVerticalMode();
    void updateMeasUse();
    void resetMeasUse();
    void updateDynamicConfig();
    void resetDynamicConfig();
    void checkDynamicMode();
    // The edits whose state decides whether a report may overwrite them. An edit that
    // resetVerticalConfig() fills but that is not listed here could be changed by the operator and
    // still be overwritten by the next report.
    QList<QWidget*> verticalEdits() const
    {
        return {form.verticalModeCombo, form.heightLineEdit, form.heightSignCombo};
    }
    QList<QWidget*> dynamicEdits() const
    {
        return {form.overallModeCombo, form.rtkModeCombo, form.wqlModeCombo, form.velocitySmoothingCombo};
    }
    void submitVerticalConfig(errorText_t& errors);
    void submitMeasUse();
    void submitDynamicConfig(errorText_t& errors);

    QWidget* page;
    device_t* proxy;
    Form form;
    pageBinding_t binding;
    // Points to groups that the binding handed out by reference. This list, measCombos and
    // tables::measUseSignals share one index, which submitMeasUse() relies on, so rows are
    // appended in table order.
    QList<bindingGroup_t*> measRows;
    QList<QComboBox*> measCombos;
    // False until a valid report has filled the edits, and false again once the record turns
    // invalid, so the next valid report fills them whatever they show.
    bool verticalFilled = false;
    bool dynamicFilled = false;
    // What the edits showed after the last fill: a later report fills them
    // again while they still show it (the operator has not touched them).
    QStringList verticalFilledState;
    QStringList dynamicFilledState;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
navigationModeCore_t<Family, Form>::navigationModeCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    // The form comes first: the connections and the lookups by name below need its widgets to
    // exist.
    f.setupUi(page);
    connectFrameButtons(page, f.buttonBox);
    linkLabelToHelp(f.noteLabel, QStringLiteral("NavigationModes.htm"));
    // The context is the last member and so is destroyed first, which cuts these connections
    // before the form and lists that the functions use are gone.
    QObject::connect(f.verticalModeCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context,
                     [this] { checkVerticalMode(); });
    QObject::connect(f.overallModeCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context,
                     [this] { checkDynamicMode(); });
    QObject::connect(proxy, &device_t::verticalConfigUpdated, &context, [this] { updateVerticalConfig(); });
    QObject::connect(proxy, &device_t::measUseUpdated, &context, [this] { updateMeasUse(); });
    QObject::connect(proxy, &device_t::dynamicConfigUpdated, &context, [this] { updateDynamicConfig(); });

    for (const std::string* signal : tables::measUseSignals) {
        // Widgets are found by object name: a signal called "ABC" needs "abcLabel" and "abcCombo"
        // somewhere under the page.
        const QString key = QString::fromStdString(*signal).toLower();
        auto* label = page->findChild<QLabel*>(key + "Label");
        auto* combo = page->findChild<QComboBox*>(key + "Combo");
        const std::string name = *signal;
        auto& row = bindMeasUse(binding, proxy, name, label, combo);
        // A signal starts on "No", disabled, until the receiver reports it;
        // one never reported is not sent.
        row.keepItemWhileUnknown({combo});
        measRows << &row;
        measCombos << combo;
    }

    // The index signals fire on a change alone, so the enabled states are set once by hand. The
    // updates then show what the proxy already holds, without waiting for its next signal.
    checkVerticalMode();
    checkDynamicMode();
    updateVerticalConfig();
    updateMeasUse();
    updateDynamicConfig();
}

template <typename Family, typename Form>
void navigationModeCore_t<Family, Form>::checkVerticalMode()
{
    const bool fixedHeight = form.verticalModeCombo->currentIndex() == tables::vertical2dIndex;
    form.heightLineEdit->setEnabled(fixedHeight);
    form.heightSignCombo->setEnabled(fixedHeight);
    // A height the operator is about to give starts above the ellipsoid.
    if (fixedHeight && form.heightSignCombo->currentIndex() < 0)
        form.heightSignCombo->setCurrentIndex(0);
}

template <typename Family, typename Form>
void navigationModeCore_t<Family, Form>::checkDynamicMode()
{
    const bool user = form.overallModeCombo->currentIndex() == tables::dynamicUserIndex;
    for (QWidget* w : std::initializer_list<QWidget*>{form.rtkModeCombo, form.wqlModeCombo,
                                                     form.velocitySmoothingCombo})
        w->setEnabled(user);
}

template <typename Family, typename Form>
void navigationModeCore_t<Family, Form>::updateVerticalConfig()
{
    auto& f = form;
    // With the group disabled, submitVerticalConfig() sends nothing. Setting the mode list to -1
    // also runs checkVerticalMode(), which normally locks the height edits.
    if (!proxy->verticalConfigValid()) {
        f.verticalModeLabel->setText(vorn_common_qt::NoDataString);
        f.heightLabel->setText(vorn_common_qt::NoDataString);
        f.vertModeGroup->setEnabled(false);
        // Nothing known: the lists show no item until the next report.
        for (QComboBox* c : {f.verticalModeCombo, f.heightSignCombo})
            c->setCurrentIndex(-1);
        verticalFilled = false;
        return;
    }
    const auto& c = proxy->verticalConfig();
    f.verticalModeLabel->setText(comboItemText(f.verticalModeCombo, int(c.mode)));
    f.heightLabel->setText(c.use2dHeight ? QString::number(c.height2d, 'f', 3) : vorn_common_qt::NoDataString);
    // If the last fill showed 10.000 and the operator has typed 12, the states differ: this report
    // changes the labels and leaves the 12 in place. Reset, or an invalid record followed by a
    // valid one, fills the edits again.
    if (!verticalFilled || editsState(verticalEdits()) == verticalFilledState)
        resetVerticalConfig();
    verticalFilled = true;
    f.vertModeGroup->setEnabled(true);
}

template <typename Family, typename Form>
void navigationModeCore_t<Family, Form>::resetVerticalConfig()
{
    if (!proxy->verticalConfigValid())
        return;
    auto& f = form;
    const auto& c = proxy->verticalConfig();
    // The mode goes first because changing it can run checkVerticalMode(), which may put an empty
    // sign list on item 0. The sign set below then has the last word.
    selectComboValue(f.verticalModeCombo, int(c.mode));
    // The height is split into size and sign: -12.5 becomes 12.5 in the edit and item 1 in the
    // sign list, and submitVerticalConfig() joins them again.
    setEditDouble(f.heightLineEdit, c.use2dHeight ? std::fabs(c.height2d) : 0.0, 9, 3);
    f.heightSignCombo->setCurrentIndex(c.use2dHeight ? (c.height2d < 0 ? 1 : 0) : -1);
    // Taken last, so that it includes whatever checkVerticalMode() changed during the fill.
    verticalFilledState = editsState(verticalEdits());
}

template <typename Family, typename Form>
void navigationModeCore_t<Family, Form>::updateMeasUse()
{
    for (bindingGroup_t* row : measRows)
        row->update();
}

template <typename Family, typename Form>
void navigationModeCore_t<Family, Form>::resetMeasUse()
{
    for (bindingGroup_t* row : measRows)
        row->reset();
}

template <typename Family, typename Form>
void navigationModeCore_t<Family, Form>::updateDynamicConfig()
{
    auto& f = form;
    if (!proxy->dynamicConfigValid()) {
        for (QLabel* l : {f.overallModeLabel, f.rtkModeLabel, f.wqlModeLabel, f.velocitySmoothingLabel})
            l->setText(vorn_common_qt::NoDataString);
        f.dynModeGroup->setEnabled(false);
        for (QComboBox* c : {f.overallModeCombo, f.rtkModeCombo, f.wqlModeCombo, f.velocitySmoothingCombo})
            c->setCurrentIndex(-1);
        dynamicFilled = false;
        return;
    }
    const auto& c = proxy->dynamicConfig();
    // The record holds either three separate modes or one overall mode. In the first case
    // `overall` is not read and the label takes the text of the user item.
    if (c.userSpecified) {
        f.overallModeLabel->setText(comboItemText(f.overallModeCombo, tables::dynamicUserIndex));
        f.rtkModeLabel->setText(comboItemText(f.rtkModeCombo, int(c.rtkDynamics)));
        // The record's rtgDynamics is what the page shows as the WQL mode; resetting and
        // submitting use the same pairing.
        f.wqlModeLabel->setText(comboItemText(f.wqlModeCombo, int(c.rtgDynamics)));
        f.velocitySmoothingLabel->setText(c.velocitySmoothing ? vorn_common_qt::YesString : vorn_common_qt::NoString);
    } else {
        f.overallModeLabel->setText(comboItemText(f.overallModeCombo, int(c.overall)));
        for (QLabel* l : {f.rtkModeLabel, f.wqlModeLabel, f.velocitySmoothingLabel})
            l->setText(vorn_common_qt::NoDataString);
    }
    if (!dynamicFilled || editsState(dynamicEdits()) == dynamicFilledState)
        resetDynamicConfig();
    dynamicFilled = true;
    f.dynModeGroup->setEnabled(true);
}

template <typename Family, typename Form>
void navigationModeCore_t<Family, Form>::resetDynamicConfig()
{
    if (!proxy->dynamicConfigValid())
        return;
    auto& f = form;
    const auto& c = proxy->dynamicConfig();
    if (c.userSpecified) {
        f.overallModeCombo->setCurrentIndex(tables::dynamicUserIndex);
        selectComboValue(f.rtkModeCombo, int(c.rtkDynamics));
        selectComboValue(f.wqlModeCombo, int(c.rtgDynamics));
        f.velocitySmoothingCombo->setCurrentIndex(c.velocitySmoothing ? 1 : 0);
    } else {
        // One overall mode: the receiver reports no separate modes.
        selectComboValue(f.overallModeCombo, int(c.overall));
        // Left empty on purpose for submitDynamicConfig(): an operator who now switches to the
        // user item must choose all three before anything is sent.
        for (QComboBox* combo : {f.rtkModeCombo, f.wqlModeCombo, f.velocitySmoothingCombo})
            combo->setCurrentIndex(-1);
    }
    dynamicFilledState = editsState(dynamicEdits());
}

template <typename Family, typename Form>
void navigationModeCore_t<Family, Form>::submit()
{
    // The three parts are independent: a refused height does not hold back the measurement use or
    // the dynamic mode. Messages from both checked parts are reported together at the end.
    errorText_t errors;
    submitVerticalConfig(errors);
    submitMeasUse();
    submitDynamicConfig(errors);
    errors.report(page);
}

template <typename Family, typename Form>
void navigationModeCore_t<Family, Form>::reset()
{
    resetVerticalConfig();
    resetMeasUse();
    resetDynamicConfig();
}

template <typename Family, typename Form>
void navigationModeCore_t<Family, Form>::query()
{
    proxy->queryVerticalConfig();
    proxy->queryMeasUse();
    proxy->queryDynamicConfig();
}

template <typename Family, typename Form>
void navigationModeCore_t<Family, Form>::submitVerticalConfig(errorText_t& errors)
{
    auto& f = form;
    const int mode = f.verticalModeCombo->currentIndex();
    if (!f.vertModeGroup->isEnabled() || mode < 0)
        return;
    typename Family::verticalConfig_t c;
    c.mode = typename Family::verticalMode_t(mode);
    if (mode == tables::vertical2dIndex) {
        const auto& r = tables::height2d;
        bool ok = false;
        double h = f.heightLineEdit->text().toDouble(&ok);
        // The sign is applied before the range check, so the limits are signed and inclusive: 12.5
        // with sign item 1 is tested as -12.5. Empty text fails the conversion and gets the same
        // message as a height out of range.
        if (f.heightSignCombo->currentIndex() == 1)
            h = -h;
        if (!ok || h < r.lo || h > r.hi) {
            errors << r.message << r.lo << " - " << r.hi << Qt::endl;
            return;
        }
        // In the other modes the height is not read, and both height fields keep what
        // verticalConfig_t starts them with.
        c.use2dHeight = true;
        c.height2d = h;
    }
    proxy->setVerticalConfig(c);
    // Reached after a send alone; a skipped or refused section returns earlier and is not counted.
    binding.countSend();
}

// Only signals the receiver has reported are sent: a row never reported
// holds no value of the operator's or the receiver's.
template <typename Family, typename Form>
void navigationModeCore_t<Family, Form>::submitMeasUse()
{
    for (int i = 0; i < measRows.size(); ++i) {
        bool on = false;
        if (yesNoToSend(*measRows[i], measCombos[i], on))
            proxy->setMeasUse(*tables::measUseSignals[i], on);
    }
}

template <typename Family, typename Form>
void navigationModeCore_t<Family, Form>::submitDynamicConfig(errorText_t& errors)
{
    auto& f = form;
    if (!f.dynModeGroup->isEnabled())
        return;
    typename Family::dynamicConfig_t c;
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
        // The loop does not stop at the first gap: with the RTK and velocity lists both empty, the
        // operator gets two messages at once and nothing is sent.
        for (const auto& p : parts)
            if (p.combo->currentIndex() < 0) {
                errors << QWidget::tr(p.message) << Qt::endl;
                ok = false;
            }
        if (!ok)
            return;
        c.rtkDynamics = typename Family::dynamicMode_t(f.rtkModeCombo->currentIndex());
        c.rtgDynamics = typename Family::dynamicMode_t(f.wqlModeCombo->currentIndex());
        c.velocitySmoothing = f.velocitySmoothingCombo->currentIndex() != 0;
    } else {
        // No overall mode chosen counts as nothing to send, not as an error. It also keeps -1 from
        // being cast to a mode.
        if (overall < 0)
            return;
        c.overall = typename Family::dynamicMode_t(overall);
    }
    proxy->setDynamicConfig(c);
    binding.countSend();
}

} // namespace vorn_common_qt_gui

#endif
