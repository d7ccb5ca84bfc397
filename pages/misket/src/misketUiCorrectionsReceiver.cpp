#include "vorn-gui-misket/misketUiCorrectionsReceiver.h"

#include "misketPageTables.h"
#include "ui_misketUiCorrectionsReceiver.h"
#include "vorn-gui-misket/misketUiCorrectionSatSelectDialog.h"

#include "vorn-message-misket/remoteMisketDevice.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QDateTime>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>

#include <iterator>

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;
using tables = misketPageTables_t;

QString hoursMinutesString(unsigned hours, unsigned minutes)
{
    return QString("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

misketUiCorrectionsReceiver_t::item_t::item_t(const misketCorrectionSatStats_t& s, unsigned inUseId)
{
    setStats(s, inUseId);
}

void misketUiCorrectionsReceiver_t::item_t::setStats(const misketCorrectionSatStats_t& s, unsigned inUseId)
{
    stats = s;
    inUse = s.satId == inUseId;
    const int states = int(std::size(tables::lbandDemodStateNames));
    setText(0, QString::number(s.satId));
    setText(1, inUse ? YesString : NoString);
    setText(2, s.trackingStatus < states ? QString(tables::lbandDemodStateNames[s.trackingStatus]) : NoDataString);
    setText(3, QString::number(s.signalStrength, 'f', 2));
    setText(4, QString::number(s.agcVoltage, 'f', 2));
    setText(5, QString::number(s.idlePercent, 'f', 2) + "%");
    setText(6, QString::number(100.0 - double(s.goodPercent), 'f', 2) + "%");
    setText(7, QString::number(s.resyncCount));
}

bool misketUiCorrectionsReceiver_t::item_t::operator<(const QTreeWidgetItem& other) const
{
    const auto* o = dynamic_cast<const item_t*>(&other);
    if (!o)
        return QTreeWidgetItem::operator<(other);
    const auto& a = stats;
    const auto& b = o->stats;
    switch (treeWidget() ? treeWidget()->sortColumn() : 0) {
    case 0:
        return a.satId < b.satId;
    case 1:
        return inUse < o->inUse;
    case 2:
        return a.trackingStatus < b.trackingStatus;
    case 3:
        return a.signalStrength < b.signalStrength;
    case 4:
        return a.agcVoltage < b.agcVoltage;
    case 5:
        return a.idlePercent < b.idlePercent;
    case 6:
        return a.goodPercent > b.goodPercent;
    case 7:
        return a.resyncCount < b.resyncCount;
    default:
        return QTreeWidgetItem::operator<(other);
    }
}

struct misketUiCorrectionsReceiver_t::private_t {
    remoteMisketDevice_t* proxy;
    Ui_misketUiCorrectionsReceiver form;
    misketUiCorrectionSatSelectDialog_t* satSelectDialog = nullptr;
    dialogPage_t* satSelectPage = nullptr;
    QTimer* staleTimer = nullptr;
    bool columnsFitted = false;
    bool policyFilled = false;
    pageBinding_t binding;
    bindingGroup_t* selection = nullptr;

    explicit private_t(remoteMisketDevice_t* p) : proxy(p) {}
};

misketUiCorrectionsReceiver_t::misketUiCorrectionsReceiver_t(remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(proxy))
{
    auto& f = d->form;
    f.setupUi(this);
    f.statusTree->header()->setSectionResizeMode(QHeaderView::Interactive);
    f.statusTree->header()->setCascadingSectionResizes(true);
    d->satSelectDialog = new misketUiCorrectionSatSelectDialog_t(proxy, this);
    d->satSelectPage = new dialogPage_t(d->satSelectDialog);
    auto* queryButton = new QPushButton(tr("Query"), this);
    queryButton->setObjectName(QStringLiteral("queryButton"));
    f.statusButtonBox->addButton(queryButton, QDialogButtonBox::ActionRole);
    connect(queryButton, &QPushButton::clicked, this, &misketUiCorrectionsReceiver_t::query);
    connect(f.buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &misketUiCorrectionsReceiver_t::submit);
    connect(f.buttonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, this,
            &misketUiCorrectionsReceiver_t::reset);
    connect(f.selectSatButton, &QPushButton::clicked, this, &misketUiCorrectionsReceiver_t::showSatSelectDialog);
    connect(f.useNewWqlAlmButton, &QPushButton::clicked, proxy, &remoteMisketDevice_t::useNewStarfireAlm);
    connect(f.wqlAlmSwitchPolicyCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &misketUiCorrectionsReceiver_t::updateStarfireAlmSwitchPolicy);
    connect(proxy, &remoteMisketDevice_t::correctionSatStatsUpdated, this,
            &misketUiCorrectionsReceiver_t::updateCorrectionSatStats);
    connect(proxy, qOverload<endian::s32_t>(&remoteMisketDevice_t::correctionSatSelected), this,
            &misketUiCorrectionsReceiver_t::updateCorrectionSatAuto);
    connect(proxy, &remoteMisketDevice_t::correctionSatAutoSelected, this,
            &misketUiCorrectionsReceiver_t::updateCorrectionSatAuto);
    d->selection = &d->binding.combo([proxy] { return proxy->correctionSelectionValid(); },
                                     [proxy] { return int(proxy->correctionSelection()); },
                                     f.correctionSelectionLabel, f.correctionSelectionCombo);
    d->binding.follow(proxy, &remoteMisketDevice_t::correctionSelectionUpdated, *d->selection);
    connect(proxy, &remoteMisketDevice_t::wqlAlmanacInfoUpdated, this,
            &misketUiCorrectionsReceiver_t::updateWqlAlmanacInfo);
    connect(proxy, &remoteMisketDevice_t::starfireAlmStatusUpdated, this,
            &misketUiCorrectionsReceiver_t::updateStarfireAlmStatus);
    connect(proxy, &remoteMisketDevice_t::starfireAlmSwitchPolicyUpdated, this,
            &misketUiCorrectionsReceiver_t::updateStarfireAlmSwitchPolicy);
    d->staleTimer = new QTimer(this);
    connect(d->staleTimer, &QTimer::timeout, this, &misketUiCorrectionsReceiver_t::clearCorrectionSatStats);

    updateCorrectionSatStats();
    updateCorrectionSatAuto();
    d->selection->update();
    updateWqlAlmanacInfo();
    updateStarfireAlmStatus();
    updateStarfireAlmSwitchPolicy();
    checkStarfireAlmSwitchPolicy();
}

misketUiCorrectionsReceiver_t::~misketUiCorrectionsReceiver_t()
{
    delete d->satSelectPage;
    delete d;
}

misketUiCorrectionsReceiver_t::item_t* misketUiCorrectionsReceiver_t::findItem(unsigned satId) const
{
    QTreeWidget* tree = d->form.statusTree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto* item = static_cast<item_t*>(tree->topLevelItem(i));
        if (item->stats.satId == satId)
            return item;
    }
    return nullptr;
}

void misketUiCorrectionsReceiver_t::updateCorrectionSatStats()
{
    auto* p = d->proxy;
    QTreeWidget* tree = d->form.statusTree;
    // No satellite counts as in use until the receiver has named one.
    const bool inUseValid = p->correctionSatInUseValid();
    const unsigned inUse = inUseValid ? unsigned(p->correctionSatInUse()) : ~0u;
    const auto& stats = p->correctionSatStats();
    for (const misketCorrectionSatStats_t& s : stats) {
        if (item_t* item = findItem(s.satId))
            item->setStats(s, inUse);
        else
            tree->addTopLevelItem(new item_t(s, inUse));
    }
    for (int i = 0; i < tree->topLevelItemCount();) {
        auto* item = static_cast<item_t*>(tree->topLevelItem(i));
        if (!stats.contains((unsigned short)item->stats.satId))
            delete item;
        else
            ++i;
    }
    if (!d->columnsFitted && tree->topLevelItemCount() > 0) {
        tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tree->header()->setSectionResizeMode(QHeaderView::Interactive);
        d->columnsFitted = true;
    }
    d->form.currentSatIdLabel->setText(inUseValid ? QString::number(inUse) : NoDataString);
}

void misketUiCorrectionsReceiver_t::clearCorrectionSatStats() { d->form.currentSatIdLabel->setText(NoDataString); }

void misketUiCorrectionsReceiver_t::updateCorrectionSatAuto()
{
    auto* p = d->proxy;
    d->form.autoSelectLabel->setText(!p->correctionSatSelectionValid() ? NoDataString
                                     : p->correctionSatSelectionIsAuto() ? YesString
                                                                         : NoString);
}

void misketUiCorrectionsReceiver_t::updateWqlAlmanacInfo()
{
    QLabel* label = d->form.wqlAlmUpdatedLabel;
    if (!d->proxy->wqlAlmanacInfoValid()) {
        label->setText(NoDataString);
        return;
    }
    const auto seconds = qint64(d->proxy->wqlAlmanacInfo().updated);
    label->setText(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::TextDate) + utcString);
}

void misketUiCorrectionsReceiver_t::updateStarfireAlmStatus()
{
    auto* p = d->proxy;
    const bool valid = p->starfireAlmStatusValid();
    d->form.wqlAlmAvailableLabel->setText(!valid ? NoDataString : p->newStarfireAlmReady() ? YesString : NoString);
    d->form.useNewWqlAlmButton->setEnabled(valid && p->newStarfireAlmReady());
}

void misketUiCorrectionsReceiver_t::showSatSelectDialog()
{
    d->satSelectDialog->setStateFromDevice();
    d->satSelectPage->show();
}

void misketUiCorrectionsReceiver_t::updateStarfireAlmSwitchPolicy()
{
    auto& f = d->form;
    if (!d->proxy->starfireAlmSwitchPolicyValid()) {
        f.wqlAlmSwitchPolicyLabel->setText(NoDataString);
        f.wqlAlmSwitchPolicyCombo->setEnabled(false);
        f.wqlAlmAutoSwitchTimeLineEdit->setEnabled(false);
        return;
    }
    const auto& policy = d->proxy->starfireAlmSwitchPolicy();
    f.wqlAlmSwitchPolicyLabel->setText(f.wqlAlmSwitchPolicyCombo->itemText(int(policy.mode)));
    f.wqlAlmAutoSwitchTimeLabel->setText(policy.mode != misketStarfireAlmSwitchAuto
                                             ? hoursMinutesString(0, 0)
                                             : hoursMinutesString(policy.autoHours, policy.autoMinutes));
    if (!d->policyFilled) {
        d->policyFilled = true;
        resetStarfireAlmSwitchPolicy();
    }
    f.wqlAlmSwitchPolicyCombo->setEnabled(true);
    checkStarfireAlmSwitchPolicy();
}

void misketUiCorrectionsReceiver_t::resetStarfireAlmSwitchPolicy()
{
    if (!d->proxy->starfireAlmSwitchPolicyValid())
        return;
    const auto& policy = d->proxy->starfireAlmSwitchPolicy();
    d->form.wqlAlmSwitchPolicyCombo->setCurrentIndex(int(policy.mode));
    if (policy.mode == misketStarfireAlmSwitchAuto)
        d->form.wqlAlmAutoSwitchTimeLineEdit->setText(hoursMinutesString(policy.autoHours, policy.autoMinutes));
}

void misketUiCorrectionsReceiver_t::checkStarfireAlmSwitchPolicy()
{
    d->form.wqlAlmAutoSwitchTimeLineEdit->setEnabled(d->form.wqlAlmSwitchPolicyCombo->isEnabled() &&
                                                     d->form.wqlAlmSwitchPolicyCombo->currentIndex() == 0);
}

void misketUiCorrectionsReceiver_t::reset()
{
    d->selection->reset();
    resetStarfireAlmSwitchPolicy();
}

void misketUiCorrectionsReceiver_t::query()
{
    auto* p = d->proxy;
    p->queryCorrectionSelection();
    p->queryNetPriority();
    p->queryRtgUseMode();
    p->queryCorrectionSats();
    p->queryCorrectionSatSelected();
    p->queryWqlAlmanacInfo();
    p->queryStarfireAlmStatus();
    p->queryStarfireAlmSwitchPolicy();
}

void misketUiCorrectionsReceiver_t::submit()
{
    errorText_t errors;
    int index = 0;
    if (comboToSend(*d->selection, d->form.correctionSelectionCombo, index))
        d->proxy->setCorrectionSelection(misketCorrectionSelection_t(index));
    submitStarfireAlmSwitchPolicy(errors);
    errors.report(this);
}

void misketUiCorrectionsReceiver_t::submitStarfireAlmSwitchPolicy(errorText_t& errors)
{
    QComboBox* combo = d->form.wqlAlmSwitchPolicyCombo;
    if (!combo->isEnabled() || combo->currentIndex() < 0)
        return;
    misketStarfireAlmSwitchPolicy_t policy;
    policy.mode = misketStarfireAlmSwitchMode_t(combo->currentIndex());
    if (policy.mode != misketStarfireAlmSwitchAuto) {
        d->proxy->setStarfireAlmSwitchPolicy(policy);
        return;
    }
    const QStringList parts = d->form.wqlAlmAutoSwitchTimeLineEdit->text().split(':');
    if (parts.size() != 2) {
        errors << tr(tables::switchTimeError) << Qt::endl;
        return;
    }
    bool ok = false;
    policy.autoHours = parts[0].toUInt(&ok, 10);
    if (!ok) {
        errors << tr(tables::switchHoursError) << Qt::endl;
        return;
    }
    policy.autoMinutes = parts[1].toUInt(&ok, 10);
    if (!ok || policy.autoMinutes > 59) {
        errors << tr(tables::switchMinutesError) << Qt::endl;
        return;
    }
    if (policy.autoHours * 60 + policy.autoMinutes > tables::maxSwitchMinutes) {
        errors << tr(tables::switchTotalError) << Qt::endl;
        return;
    }
    d->proxy->setStarfireAlmSwitchPolicy(policy);
}

} // namespace vorn_common_qt_gui
