#ifndef VORN_PAGE_BINDING_CORRECTIONSRECEIVERCORE_H
#define VORN_PAGE_BINDING_CORRECTIONSRECEIVERCORE_H

// The L-band correction receiver page of any receiver family: correction
// selection and the satellite in use, the downlink status of each tracked
// satellite, and the correction-satellite almanac with its switch policy.
//
// Family gives the proxy (device_t), the records and values
// (correctionSatStats_t, correctionSelection_t, almSwitchPolicy_t,
// almSwitchMode_t, almSwitchAuto), its satellite selection dialog
// (correctionSatSelectDialog_t) and the tables; Form is the page's form.

#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/submitSteps.h"
#include "vorn-page-binding/treeRows.h"

#include "vorn-common-qt/endian.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QDateTime>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <iterator>
#include <memory>

namespace vorn_common_qt_gui {

namespace page_detail {

// "hh:mm", each two digits wide filled with '0'.
inline QString hoursMinutesString(unsigned hours, unsigned minutes)
{
    return QString("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

} // namespace page_detail

template <typename Family, typename Form>
class correctionsReceiverCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;
    using stats_t = typename Family::correctionSatStats_t;

    correctionsReceiverCore_t(QWidget* page, device_t* proxy);

    void submit();
    void reset();
    void query();

private:
    // One tracked satellite's row of the status table.
    class item_t : public QTreeWidgetItem {
    public:
        item_t(const stats_t& s, unsigned inUseId) { setStats(s, inUseId); }
        void setStats(const stats_t& s, unsigned inUseId);
        bool operator<(const QTreeWidgetItem& other) const override;

        stats_t stats;
        bool inUse = false;
    };

    void updateCorrectionSatStats();
    void clearCorrectionSatStats();
    void updateCorrectionSatAuto();
    void updateStarfireAlmSwitchPolicy();
    void resetStarfireAlmSwitchPolicy();
    void checkStarfireAlmSwitchPolicy();
    void updateWqlAlmanacInfo();
    void updateStarfireAlmStatus();
    void showSatSelectDialog();
    void submitStarfireAlmSwitchPolicy(errorText_t& errors);
    item_t* findItem(unsigned satId) const;

    QWidget* page;
    device_t* proxy;
    Form form;
    typename Family::correctionSatSelectDialog_t* satSelectDialog = nullptr;
    std::unique_ptr<dialogPage_t> satSelectPage;
    QTimer* staleTimer = nullptr;
    bool columnsFitted = false;
    bool policyFilled = false;
    pageBinding_t binding;
    bindingGroup_t* selection = nullptr;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::item_t::setStats(const stats_t& s, unsigned inUseId)
{
    stats = s;
    inUse = s.satId == inUseId;
    const int states = int(std::size(Family::tables::lbandDemodStateNames));
    setText(0, QString::number(s.satId));
    setText(1, inUse ? vorn_common_qt::YesString : vorn_common_qt::NoString);
    setText(2, s.trackingStatus < states ? QString(Family::tables::lbandDemodStateNames[s.trackingStatus])
                                         : vorn_common_qt::NoDataString);
    setText(3, QString::number(s.signalStrength, 'f', 2));
    setText(4, QString::number(s.agcVoltage, 'f', 2));
    setText(5, QString::number(s.idlePercent, 'f', 2) + "%");
    setText(6, QString::number(100.0 - double(s.goodPercent), 'f', 2) + "%");
    setText(7, QString::number(s.resyncCount));
}

template <typename Family, typename Form>
bool correctionsReceiverCore_t<Family, Form>::item_t::operator<(const QTreeWidgetItem& other) const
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

template <typename Family, typename Form>
correctionsReceiverCore_t<Family, Form>::correctionsReceiverCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    f.statusTree->header()->setSectionResizeMode(QHeaderView::Interactive);
    f.statusTree->header()->setCascadingSectionResizes(true);
    satSelectDialog = new typename Family::correctionSatSelectDialog_t(proxy, page);
    satSelectPage = std::make_unique<dialogPage_t>(satSelectDialog);
    auto* queryButton = new QPushButton(QWidget::tr("Query"), page);
    queryButton->setObjectName(QStringLiteral("queryButton"));
    f.statusButtonBox->addButton(queryButton, QDialogButtonBox::ActionRole);
    QObject::connect(queryButton, &QPushButton::clicked, &context, [this] { query(); });
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, &context,
                     [this] { submit(); });
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, &context,
                     [this] { reset(); });
    QObject::connect(f.selectSatButton, &QPushButton::clicked, &context, [this] { showSatSelectDialog(); });
    QObject::connect(f.useNewWqlAlmButton, &QPushButton::clicked, proxy, &device_t::useNewStarfireAlm);
    QObject::connect(f.wqlAlmSwitchPolicyCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context,
                     [this] { updateStarfireAlmSwitchPolicy(); });
    QObject::connect(proxy, &device_t::correctionSatStatsUpdated, &context, [this] { updateCorrectionSatStats(); });
    QObject::connect(proxy, qOverload<endian::s32_t>(&device_t::correctionSatSelected), &context,
                     [this] { updateCorrectionSatAuto(); });
    QObject::connect(proxy, &device_t::correctionSatAutoSelected, &context, [this] { updateCorrectionSatAuto(); });
    auto* p = proxy;
    selection = &binding.combo([p] { return p->correctionSelectionValid(); },
                               [p] { return int(p->correctionSelection()); }, f.correctionSelectionLabel,
                               f.correctionSelectionCombo);
    binding.follow(proxy, &device_t::correctionSelectionUpdated, *selection);
    QObject::connect(proxy, &device_t::wqlAlmanacInfoUpdated, &context, [this] { updateWqlAlmanacInfo(); });
    QObject::connect(proxy, &device_t::starfireAlmStatusUpdated, &context, [this] { updateStarfireAlmStatus(); });
    QObject::connect(proxy, &device_t::starfireAlmSwitchPolicyUpdated, &context,
                     [this] { updateStarfireAlmSwitchPolicy(); });
    staleTimer = new QTimer(page);
    QObject::connect(staleTimer, &QTimer::timeout, &context, [this] { clearCorrectionSatStats(); });

    updateCorrectionSatStats();
    updateCorrectionSatAuto();
    selection->update();
    updateWqlAlmanacInfo();
    updateStarfireAlmStatus();
    updateStarfireAlmSwitchPolicy();
    checkStarfireAlmSwitchPolicy();
}

template <typename Family, typename Form>
auto correctionsReceiverCore_t<Family, Form>::findItem(unsigned satId) const -> item_t*
{
    return findTopLevelItem<item_t>(form.statusTree, [satId](const item_t& item) { return item.stats.satId == satId; });
}

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::updateCorrectionSatStats()
{
    auto* p = proxy;
    QTreeWidget* tree = form.statusTree;
    // No satellite counts as in use until the receiver has named one.
    const bool inUseValid = p->correctionSatInUseValid();
    const unsigned inUse = inUseValid ? unsigned(p->correctionSatInUse()) : ~0u;
    const auto& stats = p->correctionSatStats();
    for (const typename Family::correctionSatStats_t& s : stats) {
        if (item_t* item = findItem(s.satId))
            item->setStats(s, inUse);
        else
            tree->addTopLevelItem(new item_t(s, inUse));
    }
    removeTopLevelItems<item_t>(
        tree, [&stats](const item_t& item) { return stats.contains((unsigned short)item.stats.satId); });
    if (!columnsFitted && tree->topLevelItemCount() > 0) {
        tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tree->header()->setSectionResizeMode(QHeaderView::Interactive);
        columnsFitted = true;
    }
    form.currentSatIdLabel->setText(inUseValid ? QString::number(inUse) : vorn_common_qt::NoDataString);
}

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::clearCorrectionSatStats()
{
    form.currentSatIdLabel->setText(vorn_common_qt::NoDataString);
}

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::updateCorrectionSatAuto()
{
    auto* p = proxy;
    form.autoSelectLabel->setText(!p->correctionSatSelectionValid() ? vorn_common_qt::NoDataString
                                     : p->correctionSatSelectionIsAuto() ? vorn_common_qt::YesString
                                                                         : vorn_common_qt::NoString);
}

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::updateWqlAlmanacInfo()
{
    QLabel* label = form.wqlAlmUpdatedLabel;
    if (!proxy->wqlAlmanacInfoValid()) {
        label->setText(vorn_common_qt::NoDataString);
        return;
    }
    const auto seconds = qint64(proxy->wqlAlmanacInfo().updated);
    label->setText(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::TextDate) + vorn_common_qt::utcString);
}

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::updateStarfireAlmStatus()
{
    auto* p = proxy;
    const bool valid = p->starfireAlmStatusValid();
    form.wqlAlmAvailableLabel->setText(!valid                    ? vorn_common_qt::NoDataString
                                       : p->newStarfireAlmReady() ? vorn_common_qt::YesString
                                                                  : vorn_common_qt::NoString);
    form.useNewWqlAlmButton->setEnabled(valid && p->newStarfireAlmReady());
}

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::showSatSelectDialog()
{
    satSelectDialog->setStateFromDevice();
    satSelectPage->show();
}

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::updateStarfireAlmSwitchPolicy()
{
    auto& f = form;
    if (!proxy->starfireAlmSwitchPolicyValid()) {
        f.wqlAlmSwitchPolicyLabel->setText(vorn_common_qt::NoDataString);
        f.wqlAlmSwitchPolicyCombo->setEnabled(false);
        f.wqlAlmAutoSwitchTimeLineEdit->setEnabled(false);
        return;
    }
    const auto& policy = proxy->starfireAlmSwitchPolicy();
    f.wqlAlmSwitchPolicyLabel->setText(f.wqlAlmSwitchPolicyCombo->itemText(int(policy.mode)));
    f.wqlAlmAutoSwitchTimeLabel->setText(policy.mode != Family::almSwitchAuto
                                             ? page_detail::hoursMinutesString(0, 0)
                                             : page_detail::hoursMinutesString(policy.autoHours, policy.autoMinutes));
    if (!policyFilled) {
        policyFilled = true;
        resetStarfireAlmSwitchPolicy();
    }
    f.wqlAlmSwitchPolicyCombo->setEnabled(true);
    checkStarfireAlmSwitchPolicy();
}

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::resetStarfireAlmSwitchPolicy()
{
    if (!proxy->starfireAlmSwitchPolicyValid())
        return;
    const auto& policy = proxy->starfireAlmSwitchPolicy();
    form.wqlAlmSwitchPolicyCombo->setCurrentIndex(int(policy.mode));
    if (policy.mode == Family::almSwitchAuto)
        form.wqlAlmAutoSwitchTimeLineEdit->setText(
            page_detail::hoursMinutesString(policy.autoHours, policy.autoMinutes));
}

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::checkStarfireAlmSwitchPolicy()
{
    form.wqlAlmAutoSwitchTimeLineEdit->setEnabled(form.wqlAlmSwitchPolicyCombo->isEnabled() &&
                                                     form.wqlAlmSwitchPolicyCombo->currentIndex() == 0);
}

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::reset()
{
    selection->reset();
    resetStarfireAlmSwitchPolicy();
}

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::query()
{
    auto* p = proxy;
    p->queryCorrectionSelection();
    p->queryNetPriority();
    p->queryRtgUseMode();
    p->queryCorrectionSats();
    p->queryCorrectionSatSelected();
    p->queryWqlAlmanacInfo();
    p->queryStarfireAlmStatus();
    p->queryStarfireAlmSwitchPolicy();
}

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::submit()
{
    errorText_t errors;
    int index = 0;
    if (comboToSend(*selection, form.correctionSelectionCombo, index))
        proxy->setCorrectionSelection(typename Family::correctionSelection_t(index));
    submitStarfireAlmSwitchPolicy(errors);
    errors.report(page);
}

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::submitStarfireAlmSwitchPolicy(errorText_t& errors)
{
    QComboBox* combo = form.wqlAlmSwitchPolicyCombo;
    if (!combo->isEnabled() || combo->currentIndex() < 0)
        return;
    typename Family::starfireAlmSwitchPolicy_t policy;
    policy.mode = typename Family::starfireAlmSwitchMode_t(combo->currentIndex());
    if (policy.mode != Family::almSwitchAuto) {
        proxy->setStarfireAlmSwitchPolicy(policy);
        return;
    }
    const QStringList parts = form.wqlAlmAutoSwitchTimeLineEdit->text().split(':');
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
    if (!ok || policy.autoMinutes > 59) {
        errors << QWidget::tr(tables::switchMinutesError) << Qt::endl;
        return;
    }
    if (policy.autoHours * 60 + policy.autoMinutes > tables::maxSwitchMinutes) {
        errors << QWidget::tr(tables::switchTotalError) << Qt::endl;
        return;
    }
    proxy->setStarfireAlmSwitchPolicy(policy);
}

} // namespace vorn_common_qt_gui

#endif
