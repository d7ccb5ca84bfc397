#include "vorn-gui-misket/misketUiRtkConfiguration.h"

#include "misketPageTables.h"
#include "pageFrame.h"
#include "ui_misketUiRtkConfiguration.h"

#include "vorn-message-misket/remoteMisketDevice.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QTimer>

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;
namespace tables = misket_tables;

namespace {

// The combo's item text at index, UnknownString for a value it lacks.
QString itemOrUnknown(const QComboBox* combo, int index)
{
    const QString text = combo->itemText(index);
    return text.isEmpty() ? UnknownString : text;
}

} // namespace

struct misketUiRtkConfiguration_t::private_t {
    remoteMisketDevice_t* proxy;
    Ui_misketUiRtkConfiguration form;
    QPushButton* rtkButton = nullptr;
    QPushButton* mbrtkButton = nullptr;
    pageBinding_t binding;
    bindingGroup_t* maxAge = nullptr;
    bindingGroup_t* floatTimeout = nullptr;
    bindingGroup_t* multipath = nullptr;
    bindingGroup_t* fixMode = nullptr;
    bindingGroup_t* l1 = nullptr;
    bindingGroup_t* glonass = nullptr;
    bindingGroup_t* extrapolate = nullptr;
    bindingGroup_t* incline = nullptr;
    bindingGroup_t* baseline = nullptr;
    bindingGroup_t* alignment = nullptr;

    explicit private_t(remoteMisketDevice_t* p) : proxy(p) {}
};

misketUiRtkConfiguration_t::misketUiRtkConfiguration_t(remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(proxy))
{
    auto& f = d->form;
    f.setupUi(this);
    connectFrameButtons(this, f.buttonBox);
    d->rtkButton = new QPushButton(tr("RTK Settings"), this);
    d->rtkButton->setObjectName(QStringLiteral("rtkSettingsButton"));
    d->mbrtkButton = new QPushButton(tr("MBRTK Settings"), this);
    d->mbrtkButton->setObjectName(QStringLiteral("mbrtkSettingsButton"));
    f.buttonBox->addButton(d->rtkButton, QDialogButtonBox::ActionRole);
    f.buttonBox->addButton(d->mbrtkButton, QDialogButtonBox::ActionRole);
    buildGroups();

    auto changed = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(f.glonassCombo, changed, this, &misketUiRtkConfiguration_t::checkGlonass);
    connect(f.limitInclinationCombo, changed, this, &misketUiRtkConfiguration_t::checkLimitInclination);
    connect(f.fixedBaselineCombo, changed, this, &misketUiRtkConfiguration_t::checkFixedBaseline);
    connect(f.alignmentCombo, changed, this, &misketUiRtkConfiguration_t::checkAlignment);
    auto& b = d->binding;
    b.follow(proxy, &remoteMisketDevice_t::rtkMaxAgeUpdated, *d->maxAge);
    b.follow(proxy, &remoteMisketDevice_t::rtkFloatTimeoutUpdated, *d->floatTimeout);
    b.follow(proxy, &remoteMisketDevice_t::rtkMultipathModeUpdated, *d->multipath);
    b.follow(proxy, &remoteMisketDevice_t::rtkFixModeUpdated, *d->fixMode);
    b.follow(proxy, &remoteMisketDevice_t::rtkL1Updated, *d->l1);
    connect(proxy, &remoteMisketDevice_t::rtkGlonassConfigUpdated, this, &misketUiRtkConfiguration_t::updateGlonass);
    b.follow(proxy, &remoteMisketDevice_t::mbrtkExtrapolateUpdated, *d->extrapolate);
    connect(proxy, &remoteMisketDevice_t::mbrtkInclineUpdated, this, &misketUiRtkConfiguration_t::updateMbrtkIncline);
    connect(proxy, &remoteMisketDevice_t::mbrtkFixBaselineUpdated, this,
            &misketUiRtkConfiguration_t::updateMbrtkFixBaseline);
    connect(proxy, &remoteMisketDevice_t::antennaAlignmentModeUpdated, this,
            &misketUiRtkConfiguration_t::updateAntennaAlignment);
    connect(proxy, &remoteMisketDevice_t::antennaAlignmentUserAngleUpdated, this,
            &misketUiRtkConfiguration_t::updateAntennaAlignment);
    connect(d->rtkButton, &QPushButton::clicked, this, &misketUiRtkConfiguration_t::showRtkPage);
    connect(d->mbrtkButton, &QPushButton::clicked, this, &misketUiRtkConfiguration_t::showMbrtkPage);

    checkGlonass();
    checkLimitInclination();
    checkFixedBaseline();
    checkAlignment();
    d->maxAge->update();
    d->floatTimeout->update();
    d->multipath->update();
    d->fixMode->update();
    d->l1->update();
    updateGlonass();
    d->extrapolate->update();
    updateMbrtkIncline();
    updateMbrtkFixBaseline();
    updateAntennaAlignment();
    QTimer::singleShot(0, this, &misketUiRtkConfiguration_t::showRtkPage);
}

misketUiRtkConfiguration_t::~misketUiRtkConfiguration_t() { delete d; }

void misketUiRtkConfiguration_t::buildGroups()
{
    auto& f = d->form;
    auto& b = d->binding;
    auto* p = d->proxy;
    d->maxAge = &b.uintEdit([p] { return p->rtkMaxAgeValid(); }, [p] { return p->rtkMaxAge(); }, f.maxAgeLabel,
                            f.maxAgeLineEdit, 6);
    d->floatTimeout = &b.uintEdit([p] { return p->rtkFloatTimeoutValid(); }, [p] { return p->rtkFloatTimeout(); },
                                  f.floatTimeoutLabel, f.floatTimeoutLineEdit, 6);
    d->multipath = &b.combo([p] { return p->rtkMultipathModeValid(); }, [p] { return int(p->rtkMultipathMode()); },
                            f.multipathLabel, f.multipathCombo);
    d->fixMode = &b.combo([p] { return p->rtkFixModeValid(); }, [p] { return int(p->rtkFixMode()); }, f.fixModeLabel,
                          f.fixModeCombo);
    d->l1 = &b.yesNo([p] { return p->rtkL1Valid(); }, [p] { return p->rtkL1(); }, f.singleFrequencyLabel,
                     f.singleFrequencyCombo);
    d->glonass = &b.add(
        [p] { return p->rtkGlonassConfigValid(); }, {f.glonassLabel, f.glonassTypeLabel},
        [this, p] {
            const auto& c = p->rtkGlonassConfig();
            d->form.glonassLabel->setText(itemOrUnknown(d->form.glonassCombo, int(c.state)));
            d->form.glonassTypeLabel->setText(c.state != 0 ? itemOrUnknown(d->form.glonassTypeCombo, int(c.type))
                                                           : NoDataString);
        },
        {f.glonassCombo},
        [this, p] {
            const auto& c = p->rtkGlonassConfig();
            d->form.glonassCombo->setCurrentIndex(int(c.state));
            if (c.state != 0)
                d->form.glonassTypeCombo->setCurrentIndex(int(c.type));
        });
    d->extrapolate = &b.yesNo([p] { return p->mbrtkExtrapolateValid(); }, [p] { return p->mbrtkExtrapolate(); },
                              f.extrapolateLabel, f.extrapolateCombo);
    d->incline = &b.add(
        [p] { return p->mbrtkInclineValid(); }, {f.limitInclinationLabel, f.maxAngleLabel},
        [this, p] {
            const auto& c = p->mbrtkIncline();
            d->form.limitInclinationLabel->setText(c.limitIncline ? YesString : NoString);
            d->form.maxAngleLabel->setText(c.limitIncline ? QString::number(c.maxIncline, 'f', 3) : NoDataString);
        },
        {f.limitInclinationCombo},
        [this, p] {
            const auto& c = p->mbrtkIncline();
            d->form.limitInclinationCombo->setCurrentIndex(c.limitIncline ? 1 : 0);
            setEditDouble(d->form.maxAngleLineEdit, c.limitIncline ? c.maxIncline : 0.0, 6, 3);
        });
    d->baseline = &b.add(
        [p] { return p->mbrtkFixBaselineValid(); }, {f.fixedBaselineLabel, f.lengthLabel, f.toleranceLabel},
        [this, p] {
            const auto& c = p->mbrtkFixBaseline();
            d->form.fixedBaselineLabel->setText(c.fixBaseline ? YesString : NoString);
            d->form.lengthLabel->setText(c.fixBaseline ? QString::number(c.baselineLength, 'f', 3) : NoDataString);
            d->form.toleranceLabel->setText(c.fixBaseline ? QString::number(c.baselineTolerance, 'f', 3)
                                                          : NoDataString);
        },
        {f.fixedBaselineCombo},
        [this, p] {
            const auto& c = p->mbrtkFixBaseline();
            d->form.fixedBaselineCombo->setCurrentIndex(c.fixBaseline ? 1 : 0);
            setEditDouble(d->form.lengthLineEdit, c.fixBaseline ? c.baselineLength : 0.0, 7, 3);
            setEditDouble(d->form.toleranceLineEdit, c.fixBaseline ? c.baselineTolerance : 0.0, 4, 3);
        });
    d->alignment = &b.add(
        [p] { return p->antennaAlignmentValid(); }, {f.alignmentLabel, f.userAngleLabel},
        [this, p] {
            const bool user = p->antennaAlignmentMode() == misketAntennaAlignmentUser;
            d->form.alignmentLabel->setText(d->form.alignmentCombo->itemText(int(p->antennaAlignmentMode())));
            d->form.userAngleLabel->setText(user ? QString::number(p->antennaAlignmentUserAngle(), 'f', 2)
                                                 : NoDataString);
        },
        {f.alignmentCombo},
        [this, p] {
            const bool user = p->antennaAlignmentMode() == misketAntennaAlignmentUser;
            d->form.alignmentCombo->setCurrentIndex(int(p->antennaAlignmentMode()));
            setEditDouble(d->form.userAngleLineEdit, user ? double(p->antennaAlignmentUserAngle()) : 0.0, 6, 2);
        });
}

// A group with widgets that hang on its combo: while the item is not held
// they are off too; once held they follow the combo's rule.
namespace {
template <typename Check>
void updateWithDependents(bindingGroup_t& group, Check check, std::initializer_list<QWidget*> dependents)
{
    group.update();
    if (group.sendable())
        check();
    else
        for (QWidget* w : dependents)
            w->setEnabled(false);
}
} // namespace

void misketUiRtkConfiguration_t::updateGlonass()
{
    updateWithDependents(*d->glonass, [this] { checkGlonass(); }, {d->form.glonassTypeCombo});
}

void misketUiRtkConfiguration_t::updateMbrtkIncline()
{
    updateWithDependents(*d->incline, [this] { checkLimitInclination(); }, {d->form.maxAngleLineEdit});
}

void misketUiRtkConfiguration_t::updateMbrtkFixBaseline()
{
    updateWithDependents(*d->baseline, [this] { checkFixedBaseline(); },
                         {d->form.lengthLineEdit, d->form.toleranceLineEdit});
}

void misketUiRtkConfiguration_t::updateAntennaAlignment()
{
    updateWithDependents(*d->alignment, [this] { checkAlignment(); }, {d->form.userAngleLineEdit});
}

void misketUiRtkConfiguration_t::checkGlonass()
{
    d->form.glonassTypeCombo->setEnabled(d->form.glonassCombo->currentIndex() > 0);
}

void misketUiRtkConfiguration_t::checkLimitInclination()
{
    d->form.maxAngleLineEdit->setEnabled(d->form.limitInclinationCombo->currentIndex() > 0);
}

void misketUiRtkConfiguration_t::checkFixedBaseline()
{
    const bool fixed = d->form.fixedBaselineCombo->currentIndex() > 0;
    d->form.lengthLineEdit->setEnabled(fixed);
    d->form.toleranceLineEdit->setEnabled(fixed);
}

void misketUiRtkConfiguration_t::checkAlignment()
{
    d->form.userAngleLineEdit->setEnabled(d->form.alignmentCombo->currentIndex() == tables::alignmentUserIndex);
}

void misketUiRtkConfiguration_t::showRtkPage()
{
    d->form.stackedWidget->setCurrentWidget(d->form.rtkPage);
    d->rtkButton->hide();
    d->mbrtkButton->show();
}

void misketUiRtkConfiguration_t::showMbrtkPage()
{
    d->form.stackedWidget->setCurrentWidget(d->form.mbrtkPage);
    d->rtkButton->show();
    d->mbrtkButton->hide();
}

void misketUiRtkConfiguration_t::reset() { d->binding.resetAll(); }

void misketUiRtkConfiguration_t::query()
{
    auto* p = d->proxy;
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

void misketUiRtkConfiguration_t::submit()
{
    errorText_t errors;
    auto* p = d->proxy;
    auto& f = d->form;
    // A blank age or timeout is skipped without a line: the mask admits
    // nothing but digits, so only an empty edit fails to parse.
    auto seconds = [](const bindingGroup_t& group, const QLineEdit* edit, unsigned& value) {
        bool ok = false;
        value = edit->text().toUInt(&ok, 10);
        return group.sendable() && ok;
    };
    unsigned value = 0;
    if (seconds(*d->maxAge, f.maxAgeLineEdit, value))
        p->setRtkMaxAge(value);
    if (seconds(*d->floatTimeout, f.floatTimeoutLineEdit, value))
        p->setRtkFloatTimeout(value);
    int index = 0;
    if (comboToSend(*d->multipath, f.multipathCombo, index))
        p->setRtkMultipathMode(misketMultipathMode_t(index));
    if (comboToSend(*d->fixMode, f.fixModeCombo, index))
        p->setRtkFixMode(misketRtkFixMode_t(index));
    bool on = false;
    if (yesNoToSend(*d->l1, f.singleFrequencyCombo, on))
        p->setRtkL1(on);
    submitGlonass();
    if (yesNoToSend(*d->extrapolate, f.extrapolateCombo, on))
        p->setMbrtkExtrapolate(on);
    submitMbrtkIncline(errors);
    submitMbrtkFixBaseline(errors);
    submitAntennaAlignment(errors);
    errors.report(this);
}

void misketUiRtkConfiguration_t::submitGlonass()
{
    int state = 0;
    if (!comboToSend(*d->glonass, d->form.glonassCombo, state))
        return;
    misketRtkGlonassConfig_t c;
    c.state = misketRtkGlonassState_t(state);
    if (state != 0) {
        const int type = d->form.glonassTypeCombo->currentIndex();
        if (type < 0)
            return;
        c.type = misketRtkGlonassType_t(type);
    }
    d->proxy->setRtkGlonassConfig(c);
}

void misketUiRtkConfiguration_t::submitMbrtkIncline(errorText_t& errors)
{
    bool limit = false;
    if (!yesNoToSend(*d->incline, d->form.limitInclinationCombo, limit))
        return;
    misketMbrtkIncline_t c;
    c.limitIncline = limit;
    if (limit) {
        const auto& r = tables::maxIncline;
        bool ok = false;
        c.maxIncline = d->form.maxAngleLineEdit->text().toDouble(&ok);
        if (!ok || c.maxIncline <= r.lo || c.maxIncline >= r.hi) {
            errors << r.message << r.lo << " - " << r.hi << Qt::endl;
            return;
        }
    }
    d->proxy->setMbrtkIncline(c);
}

void misketUiRtkConfiguration_t::submitMbrtkFixBaseline(errorText_t& errors)
{
    bool fixed = false;
    if (!yesNoToSend(*d->baseline, d->form.fixedBaselineCombo, fixed))
        return;
    misketMbrtkFixBaseline_t c;
    c.fixBaseline = fixed;
    if (fixed) {
        bool ok = true;
        const struct {
            const range_t<double>& range;
            const QLineEdit* edit;
            double& out;
        } parts[] = {{tables::baselineLength, d->form.lengthLineEdit, c.baselineLength},
                     {tables::baselineTolerance, d->form.toleranceLineEdit, c.baselineTolerance}};
        for (const auto& part : parts) {
            bool parsed = false;
            part.out = part.edit->text().toDouble(&parsed);
            if (!parsed || part.out < part.range.lo || part.out > part.range.hi) {
                errors << part.range.message << part.range.lo << " - " << part.range.hi << Qt::endl;
                ok = false;
            }
        }
        if (!ok)
            return;
    }
    d->proxy->setMbrtkFixBaseline(c);
}

void misketUiRtkConfiguration_t::submitAntennaAlignment(errorText_t& errors)
{
    int mode = 0;
    if (!comboToSend(*d->alignment, d->form.alignmentCombo, mode))
        return;
    float angle = 0.0f;
    if (mode == tables::alignmentUserIndex) {
        bool ok = false;
        angle = d->form.userAngleLineEdit->text().toFloat(&ok);
        if (!ok || angle >= tables::userAngleLimit) {
            errors << tables::userAngleMessage << tables::userAngleLimit << Qt::endl;
            return;
        }
    }
    d->proxy->setAntennaAlignment(misketAntennaAlignmentMode_t(mode), angle);
}

} // namespace vorn_common_qt_gui
