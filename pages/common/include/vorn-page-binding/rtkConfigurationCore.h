/*
 * Binds one form's widgets to a device proxy in both directions. Proxy signals refresh the group
 * that stands for a setting, and submit() reads the edits and combos back and calls the proxy's
 * setters. GLONASS, the incline limit and the fixed baseline each pair a switch combo with
 * dependent widgets, so their updates also run a check that enables or disables those. The
 * constructor depends on its order: form, groups, connections, first fill. Faulty entries are
 * collected during one submit and reported together at its end, while the other settings still go
 * out.
 */
#ifndef VORN_PAGE_BINDING_RTKCONFIGURATIONCORE_H
#define VORN_PAGE_BINDING_RTKCONFIGURATIONCORE_H

// The RTK settings page of any receiver family: the rover's RTK settings on
// one sub-page and the moving-base RTK settings on the other; Apply, Reset
// and Query act on both.
//
// Family gives the proxy (device_t), the message types and values the page
// builds and the tables; Form is the page's Designer form. The family's
// Q_OBJECT page owns the core and forwards its Apply, Reset and Query slots.

#include "vorn-page-binding/antennaAlignmentPart.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QPushButton>
#include <QTimer>

#include <initializer_list>
#include <memory>

namespace vorn_common_qt_gui {

namespace page_detail {

// The combo's item text at index, UnknownString for a value it lacks.
inline QString itemOrUnknown(const QComboBox* combo, int index)
{
    // QComboBox gives an empty text for an index outside its list, so asking a list of three items
    // for index 7 ends as UnknownString. An item whose own text is empty ends the same way.
    const QString text = combo->itemText(index);
    return text.isEmpty() ? vorn_common_qt::UnknownString : text;
}

// A group with widgets that hang on its combo: while the item is not held
// they are off too; once held they follow the combo's rule.
template <typename Check>
void updateWithDependents(bindingGroup_t& group, Check check, std::initializer_list<QWidget*> dependents)
{
    // The update has to come first, because sendable() must be asked about the state the new
    // report left behind. Asked earlier, it would enable or disable the dependents by the previous
    // report.
    group.update();
    if (group.sendable())
        check();
    else
        for (QWidget* w : dependents)
            w->setEnabled(false);
}

} // namespace page_detail

// A class template cannot carry Q_OBJECT, so this core has no slots of its own. It connects
// lambdas with the member context as their receiver, which ends those connections when the core is
// destroyed.
template <typename Family, typename Form>
class rtkConfigurationCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;

    rtkConfigurationCore_t(QWidget* page, device_t* proxy);

    void submit();
    void reset();
    void query();

private:
    void buildGroups();
    // The update functions run on a report from the proxy, the check functions on a change of the
    // switch combo. An update calls its check only once the group is sendable; before that the
    // dependents are simply disabled.
    void updateGlonass();
    void updateMbrtkIncline();
    void updateMbrtkFixBaseline();
    void checkGlonass();
    void checkLimitInclination();
    void checkFixedBaseline();
    void showRtkPage();
    void showMbrtkPage();
    void submitGlonass();
    void submitMbrtkIncline(errorText_t& errors);
    void submitMbrtkFixBaseline(errorText_t& errors);

    QWidget* page;
    device_t* proxy;
    Form form;
    QPushButton* rtkButton = nullptr;
    QPushButton* mbrtkButton = nullptr;
    pageBinding_t binding;
    // These groups are null until buildGroups() runs. They point at objects that binding returned
    // by reference, so the core never deletes them, and they must not be used after binding is
    // gone.
    bindingGroup_t* maxAge = nullptr;
    bindingGroup_t* floatTimeout = nullptr;
    bindingGroup_t* multipath = nullptr;
    bindingGroup_t* fixMode = nullptr;
    bindingGroup_t* l1 = nullptr;
    bindingGroup_t* glonass = nullptr;
    bindingGroup_t* extrapolate = nullptr;
    bindingGroup_t* incline = nullptr;
    bindingGroup_t* baseline = nullptr;
    // Declared after binding, which its constructor receives by reference, so it is destroyed
    // before binding. The context declared last goes first of all, and with it the lambdas that
    // capture this, while the members they use still exist.
    std::unique_ptr<antennaAlignmentPart_t<Family>> alignment;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
rtkConfigurationCore_t<Family, Form>::rtkConfigurationCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    connectFrameButtons(page, f.buttonBox);
    rtkButton = new QPushButton(QWidget::tr("RTK Settings"), page);
    rtkButton->setObjectName(QStringLiteral("rtkSettingsButton"));
    mbrtkButton = new QPushButton(QWidget::tr("MBRTK Settings"), page);
    mbrtkButton->setObjectName(QStringLiteral("mbrtkSettingsButton"));
    f.buttonBox->addButton(rtkButton, QDialogButtonBox::ActionRole);
    f.buttonBox->addButton(mbrtkButton, QDialogButtonBox::ActionRole);
    // Has to run after setupUi(), whose widgets the groups take, and before the follow() calls
    // below, which dereference the group pointers.
    buildGroups();

    // Qt 5 has a second currentIndexChanged that carries a QString, so the int one must be picked
    // explicitly.
    auto changed = qOverload<int>(&QComboBox::currentIndexChanged);
    QObject::connect(f.glonassCombo, changed, &context, [this] { checkGlonass(); });
    QObject::connect(f.limitInclinationCombo, changed, &context, [this] { checkLimitInclination(); });
    QObject::connect(f.fixedBaselineCombo, changed, &context, [this] { checkFixedBaseline(); });
    auto& b = binding;
    b.follow(proxy, &device_t::rtkMaxAgeUpdated, *maxAge);
    b.follow(proxy, &device_t::rtkFloatTimeoutUpdated, *floatTimeout);
    b.follow(proxy, &device_t::rtkMultipathModeUpdated, *multipath);
    b.follow(proxy, &device_t::rtkFixModeUpdated, *fixMode);
    b.follow(proxy, &device_t::rtkL1Updated, *l1);
    // GLONASS, like the incline and baseline settings below, is connected by hand and not through
    // follow(): a plain group update would leave its dependent widgets as they were.
    QObject::connect(proxy, &device_t::rtkGlonassConfigUpdated, &context, [this] { updateGlonass(); });
    b.follow(proxy, &device_t::mbrtkExtrapolateUpdated, *extrapolate);
    QObject::connect(proxy, &device_t::mbrtkInclineUpdated, &context, [this] { updateMbrtkIncline(); });
    QObject::connect(proxy, &device_t::mbrtkFixBaselineUpdated, &context, [this] { updateMbrtkFixBaseline(); });
    QObject::connect(rtkButton, &QPushButton::clicked, &context, [this] { showRtkPage(); });
    QObject::connect(mbrtkButton, &QPushButton::clicked, &context, [this] { showMbrtkPage(); });

    // The combos signal only when their index changes, and setupUi() has already given them their
    // first one. The checks are therefore run once by hand, before the first fill from what the
    // proxy already holds.
    checkGlonass();
    checkLimitInclination();
    checkFixedBaseline();
    alignment->check();
    maxAge->update();
    floatTimeout->update();
    multipath->update();
    fixMode->update();
    l1->update();
    updateGlonass();
    extrapolate->update();
    updateMbrtkIncline();
    updateMbrtkFixBaseline();
    alignment->update();
    // Runs when control is back in the event loop, after construction has finished. With context
    // as the receiver, the call is dropped if the core is destroyed before then.
    QTimer::singleShot(0, &context, [this] { showRtkPage(); });
}

template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::buildGroups()
{
    auto& f = form;
    auto& b = binding;
    // A local copy lets the lambdas that need only the proxy capture that pointer by value,
    // without holding this.
    auto* p = proxy;
    maxAge = &b.uintEdit([p] { return p->rtkMaxAgeValid(); }, [p] { return p->rtkMaxAge(); }, f.maxAgeLabel,
                         f.maxAgeLineEdit, 6);
    floatTimeout = &b.uintEdit([p] { return p->rtkFloatTimeoutValid(); }, [p] { return p->rtkFloatTimeout(); },
                               f.floatTimeoutLabel, f.floatTimeoutLineEdit, 6);
    // A mode the list does not hold: an empty label beside no item.
    multipath = &b.combo([p] { return p->rtkMultipathModeValid(); }, [p] { return int(p->rtkMultipathMode()); },
                         f.multipathLabel, f.multipathCombo);
    fixMode = &b.combo([p] { return p->rtkFixModeValid(); }, [p] { return int(p->rtkFixMode()); }, f.fixModeLabel,
                       f.fixModeCombo);
    l1 = &b.yesNo([p] { return p->rtkL1Valid(); }, [p] { return p->rtkL1(); }, f.singleFrequencyLabel,
                  f.singleFrequencyCombo);
    // The arguments are the validity test, the value labels, the fill of those labels, the edit
    // widgets and the fill of those. The type combo is left out of the edit widgets because its
    // enabled state also depends on the GLONASS state, which checkGlonass() handles.
    glonass = &b.add(
        [p] { return p->rtkGlonassConfigValid(); }, {f.glonassLabel, f.glonassTypeLabel},
        [this, p] {
            const auto& c = p->rtkGlonassConfig();
            form.glonassLabel->setText(page_detail::itemOrUnknown(form.glonassCombo, int(c.state)));
            // The type is read only while the state is not 0. A report with state 0 therefore
            // shows NoDataString here, whatever its type field holds.
            form.glonassTypeLabel->setText(c.state != 0 ? page_detail::itemOrUnknown(form.glonassTypeCombo, int(c.type))
                                                           : vorn_common_qt::NoDataString);
        },
        {f.glonassCombo},
        [this, p] {
            const auto& c = p->rtkGlonassConfig();
            selectComboValue(form.glonassCombo, int(c.state));
            if (c.state != 0)
                selectComboValue(form.glonassTypeCombo, int(c.type));
        });
    // The type keeps the form's "Novatel" while the state is not known or
    // off: a fill with the state off leaves it alone.
    glonass->keepItemWhileUnknown({f.glonassTypeCombo});
    extrapolate = &b.yesNo([p] { return p->mbrtkExtrapolateValid(); }, [p] { return p->mbrtkExtrapolate(); },
                           f.extrapolateLabel, f.extrapolateCombo);
    incline = &b.add(
        [p] { return p->mbrtkInclineValid(); }, {f.limitInclinationLabel, f.maxAngleLabel},
        [this, p] {
            const auto& c = p->mbrtkIncline();
            form.limitInclinationLabel->setText(c.limitIncline ? vorn_common_qt::YesString : vorn_common_qt::NoString);
            // Three decimals, as in the edit below: a reported limit of 12.5 reads "12.500". With
            // the limit off the label shows NoDataString, while the edit is filled with 0.
            form.maxAngleLabel->setText(c.limitIncline ? QString::number(c.maxIncline, 'f', 3)
                                                       : vorn_common_qt::NoDataString);
        },
        {f.limitInclinationCombo},
        [this, p] {
            const auto& c = p->mbrtkIncline();
            form.limitInclinationCombo->setCurrentIndex(c.limitIncline ? 1 : 0);
            setEditDouble(form.maxAngleLineEdit, c.limitIncline ? c.maxIncline : 0.0, 6, 3);
        });
    baseline = &b.add(
        [p] { return p->mbrtkFixBaselineValid(); }, {f.fixedBaselineLabel, f.lengthLabel, f.toleranceLabel},
        [this, p] {
            const auto& c = p->mbrtkFixBaseline();
            form.fixedBaselineLabel->setText(c.fixBaseline ? vorn_common_qt::YesString : vorn_common_qt::NoString);
            form.lengthLabel->setText(c.fixBaseline ? QString::number(c.baselineLength, 'f', 3)
                                                    : vorn_common_qt::NoDataString);
            form.toleranceLabel->setText(c.fixBaseline ? QString::number(c.baselineTolerance, 'f', 3)
                                                          : vorn_common_qt::NoDataString);
        },
        {f.fixedBaselineCombo},
        [this, p] {
            const auto& c = p->mbrtkFixBaseline();
            form.fixedBaselineCombo->setCurrentIndex(c.fixBaseline ? 1 : 0);
            setEditDouble(form.lengthLineEdit, c.fixBaseline ? c.baselineLength : 0.0, 7, 3);
            setEditDouble(form.toleranceLineEdit, c.fixBaseline ? c.baselineTolerance : 0.0, 4, 3);
        });
    // Shares the binding and the context with the rest of the page, so it must be built after both
    // and its connections can end with the core's.
    alignment = std::make_unique<antennaAlignmentPart_t<Family>>(b, p, f.alignmentLabel, f.userAngleLabel,
                                                                 f.alignmentCombo, f.userAngleLineEdit, &context);
}

template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::updateGlonass()
{
    page_detail::updateWithDependents(*glonass, [this] { checkGlonass(); }, {form.glonassTypeCombo});
}

template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::updateMbrtkIncline()
{
    page_detail::updateWithDependents(*incline, [this] { checkLimitInclination(); }, {form.maxAngleLineEdit});
}

template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::updateMbrtkFixBaseline()
{
    page_detail::updateWithDependents(*baseline, [this] { checkFixedBaseline(); },
                         {form.lengthLineEdit, form.toleranceLineEdit});
}


template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::checkGlonass()
{
    auto& f = form;
    // Index 0 is the off state and -1 means no item is chosen; both leave the type disabled. This
    // relies on the form listing the states in the order of their values, since the fill and
    // submitGlonass() use state and index interchangeably.
    const bool on = f.glonassCombo->currentIndex() > 0;
    f.glonassTypeCombo->setEnabled(on);
    // A receiver with GLONASS off reports no type: switched on here, the
    // type list starts on its first type, so that the switch goes out with
    // a type the operator sees (a type the receiver reports and the list
    // lacks stays without one).
    if (on && f.glonassTypeCombo->currentIndex() < 0 && proxy->rtkGlonassConfigValid() &&
        proxy->rtkGlonassConfig().state == 0)
        f.glonassTypeCombo->setCurrentIndex(0);
}

template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::checkLimitInclination()
{
    // Index 1 is the "yes" that buildGroups() selects for a set limit. Both 0 ("no") and -1 (no
    // item) keep the angle edit disabled.
    form.maxAngleLineEdit->setEnabled(form.limitInclinationCombo->currentIndex() > 0);
}

template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::checkFixedBaseline()
{
    const bool fixed = form.fixedBaselineCombo->currentIndex() > 0;
    form.lengthLineEdit->setEnabled(fixed);
    form.toleranceLineEdit->setEnabled(fixed);
}


template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::showRtkPage()
{
    form.stackedWidget->setCurrentWidget(form.rtkPage);
    // The button of the sub-page on view is hidden and the other one shown, so the pair works as
    // one toggle and the visible button names where it leads.
    rtkButton->hide();
    mbrtkButton->show();
}

template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::showMbrtkPage()
{
    form.stackedWidget->setCurrentWidget(form.mbrtkPage);
    rtkButton->show();
    mbrtkButton->hide();
}

// Works on both sub-pages whichever is on view, because their groups live in the one binding.
template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::reset() { binding.resetAll(); }

template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::query()
{
    // Nothing is read back here. Widgets change later, when the proxy emits the Updated signals
    // connected in the constructor.
    auto* p = proxy;
    p->queryRtkMaxAge();
    p->queryRtkFloatTimeout();
    p->queryRtkMultipathMode();
    p->queryRtkFixMode();
    p->queryRtkL1();
    p->queryRtkGlonassConfig();
    p->queryMbrtkExtrapolate();
    p->queryMbrtkIncline();
    p->queryMbrtkFixBaseline();
    p->queryAntennaAlignment();
}

// There is no early return: a setting that is skipped or refused does not hold back those after
// it, so one Apply may send some settings and complain about others.
template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::submit()
{
    errorText_t errors;
    auto* p = proxy;
    auto& f = form;
    // A blank age or timeout is skipped without a line: the mask admits
    // nothing but digits, so only an empty edit fails to parse.
    auto seconds = [](const bindingGroup_t& group, const QLineEdit* edit, unsigned& value) {
        // toUInt() yields 0 for the text "0" and for a blank edit alike; only ok tells them apart.
        // Without it a blank edit would be sent as 0.
        bool ok = false;
        value = edit->text().toUInt(&ok, 10);
        if (!group.sendable() || !ok)
            return false;
        // The send is counted here, before it happens, so a caller that gets true must go on to
        // call the setter.
        group.countSend();
        return true;
    };
    unsigned value = 0;
    if (seconds(*maxAge, f.maxAgeLineEdit, value))
        p->setRtkMaxAge(value);
    if (seconds(*floatTimeout, f.floatTimeoutLineEdit, value))
        p->setRtkFloatTimeout(value);
    int index = 0;
    // The index is cast straight to the family's enum, so the form's items must stand in the order
    // of the enum values: the third item, index 2, is sent as value 2. Reordering the items would
    // change what is sent.
    if (comboToSend(*multipath, f.multipathCombo, index))
        p->setRtkMultipathMode(typename Family::multipathMode_t(index));
    if (comboToSend(*fixMode, f.fixModeCombo, index))
        p->setRtkFixMode(typename Family::rtkFixMode_t(index));
    bool on = false;
    if (yesNoToSend(*l1, f.singleFrequencyCombo, on))
        p->setRtkL1(on);
    submitGlonass();
    if (yesNoToSend(*extrapolate, f.extrapolateCombo, on))
        p->setMbrtkExtrapolate(on);
    submitMbrtkIncline(errors);
    submitMbrtkFixBaseline(errors);
    alignment->submit(errors);
    // Reported once, after the incline, baseline and alignment steps have each had the chance to
    // add their lines.
    errors.report(page);
}

template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::submitGlonass()
{
    int state = 0;
    int type = -1;
    if (!switchToSend(*glonass, form.glonassCombo, form.glonassTypeCombo, state, type))
        return;
    typename Family::rtkGlonassConfig_t c;
    c.state = typename Family::rtkGlonassState_t(state);
    // A type of -1 means there is none to send. It is not cast to the enum; the field then keeps
    // what the record's own construction gave it.
    if (type >= 0)
        c.type = typename Family::rtkGlonassType_t(type);
    proxy->setRtkGlonassConfig(c);
}

template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::submitMbrtkIncline(errorText_t& errors)
{
    bool limit = false;
    if (!yesNoToSend(*incline, form.limitInclinationCombo, limit))
        return;
    typename Family::mbrtkIncline_t c;
    c.limitIncline = limit;
    // With the limit off the angle text is not parsed, so a leftover bad entry in the disabled
    // edit cannot keep the operator from switching the limit off.
    if (limit) {
        const auto& r = tables::maxIncline;
        bool ok = false;
        c.maxIncline = form.maxAngleLineEdit->text().toDouble(&ok);
        // Both ends are excluded here, unlike the baseline ranges below. With bounds of 0 and 90,
        // for example, 0 and 90 are refused while 0.001 and 89.999 pass.
        if (!ok || c.maxIncline <= r.lo || c.maxIncline >= r.hi) {
            errors << r.message << r.lo << " - " << r.hi << Qt::endl;
            return;
        }
    }
    proxy->setMbrtkIncline(c);
}

template <typename Family, typename Form>
void rtkConfigurationCore_t<Family, Form>::submitMbrtkFixBaseline(errorText_t& errors)
{
    bool fixed = false;
    if (!yesNoToSend(*baseline, form.fixedBaselineCombo, fixed))
        return;
    typename Family::mbrtkFixBaseline_t c;
    c.fixBaseline = fixed;
    if (fixed) {
        bool ok = true;
        // Each out is a reference into c, so the loop below writes the parsed numbers directly
        // into the record that is sent.
        const struct {
            const range_t<double>& range;
            const QLineEdit* edit;
            double& out;
        } parts[] = {{tables::baselineLength, form.lengthLineEdit, c.baselineLength},
                     {tables::baselineTolerance, form.toleranceLineEdit, c.baselineTolerance}};
        for (const auto& part : parts) {
            bool parsed = false;
            part.out = part.edit->text().toDouble(&parsed);
            // Both ends are allowed: a value equal to lo or hi passes. The loop does not stop at
            // the first fault, so a wrong length and a wrong tolerance are named in one go.
            if (!parsed || part.out < part.range.lo || part.out > part.range.hi) {
                errors << part.range.message << part.range.lo << " - " << part.range.hi << Qt::endl;
                ok = false;
            }
        }
        // The record carries length and tolerance together, so one good value is not sent without
        // the other.
        if (!ok)
            return;
    }
    proxy->setMbrtkFixBaseline(c);
}

} // namespace vorn_common_qt_gui

#endif
