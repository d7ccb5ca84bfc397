/*
 * Keeps a receiver page in step with its proxy in both directions. Signals from the proxy carry no
 * data the page relies on: the handlers read the proxy again and rewrite the labels and the
 * satellite table. Query only sends requests, whose answers come back through those signals. Apply
 * sends the selection and hands over to the almanac part, with one error text shared by both;
 * Reset passes to the same two. The constructor has to set up the form first, since the almanac
 * part, the binding and the connections use its widgets.
 */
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

#include "vorn-page-binding/correctionAlmanacPart.h"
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

        // A copy of the record, kept so that sorting compares numbers: as text, "10.00" would come
        // before "9.00".
        stats_t stats;
        bool inUse = false;
    };

    void updateCorrectionSatStats();
    void clearCorrectionSatStats();
    void updateCorrectionSatAuto();
    item_t* findItem(unsigned satId) const;

    // Borrowed, like the proxy below: the core deletes neither, and its handlers use both
    // unchecked.
    QWidget* page;
    device_t* proxy;
    Form form;
    std::unique_ptr<correctionAlmanacPart_t<Family, Form>> almanac;
    QTimer* staleTimer = nullptr;
    bool columnsFitted = false;
    pageBinding_t binding;
    // A group obtained from binding in the constructor; null until then, and submit() and reset()
    // use it without a check.
    bindingGroup_t* selection = nullptr;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::item_t::setStats(const stats_t& s, unsigned inUseId)
{
    // The fields are set before the texts: in a tree with sorting on, a changed text can make the
    // tree compare rows at once, and operator< reads these fields.
    stats = s;
    inUse = s.satId == inUseId;
    const int states = int(std::size(Family::tables::lbandDemodStateNames));
    setText(0, QString::number(s.satId));
    setText(1, inUse ? vorn_common_qt::YesString : vorn_common_qt::NoString);
    // A status past the end of the name table shows as no data instead of reading beyond it: with
    // 5 names, 4 gives the last name and 5 gives none.
    setText(2, s.trackingStatus < states ? QString(Family::tables::lbandDemodStateNames[s.trackingStatus])
                                         : vorn_common_qt::NoDataString);
    setText(3, QString::number(s.signalStrength, 'f', 2));
    setText(4, QString::number(s.agcVoltage, 'f', 2));
    setText(5, QString::number(s.idlePercent, 'f', 2) + "%");
    // The record holds the good share and the column shows the rest: goodPercent 97.25 reads
    // "2.75%".
    setText(6, QString::number(100.0 - double(s.goodPercent), 'f', 2) + "%");
    setText(7, QString::number(s.resyncCount));
}

template <typename Family, typename Form>
bool correctionsReceiverCore_t<Family, Form>::item_t::operator<(const QTreeWidgetItem& other) const
{
    const auto* o = dynamic_cast<const item_t*>(&other);
    // A row of another class has no record to compare, so the text comparison of the base class
    // decides.
    if (!o)
        return QTreeWidgetItem::operator<(other);
    const auto& a = stats;
    const auto& b = o->stats;
    // An item outside a tree has no sort column; it is compared by satellite ID.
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
        // Reversed because the column shows 100 minus this value: a row with 99 good shows 1% and
        // must sort before one with 95 good, which shows 5%.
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
    almanac = std::make_unique<correctionAlmanacPart_t<Family, Form>>(page, proxy, form);
    auto* queryButton = new QPushButton(QWidget::tr("Query"), page);
    queryButton->setObjectName(QStringLiteral("queryButton"));
    f.statusButtonBox->addButton(queryButton, QDialogButtonBox::ActionRole);
    QObject::connect(queryButton, &QPushButton::clicked, &context, [this] { query(); });
    // The form's button box must contain Apply and Reset: button() returns null for a standard
    // button it lacks, and no connection would be made.
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, &context,
                     [this] { submit(); });
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, &context,
                     [this] { reset(); });
    QObject::connect(proxy, &device_t::correctionSatStatsUpdated, &context, [this] { updateCorrectionSatStats(); });
    // The signal is overloaded, so the signature has to be named. Its argument is dropped, which
    // lets the automatic and the manual signal share one handler that reads the mode from the
    // proxy.
    QObject::connect(proxy, qOverload<endian::s32_t>(&device_t::correctionSatSelected), &context,
                     [this] { updateCorrectionSatAuto(); });
    QObject::connect(proxy, &device_t::correctionSatAutoSelected, &context, [this] { updateCorrectionSatAuto(); });
    auto* p = proxy;
    selection = &binding.combo([p] { return p->correctionSelectionValid(); },
                               [p] { return int(p->correctionSelection()); }, f.correctionSelectionLabel,
                               f.correctionSelectionCombo);
    binding.follow(proxy, &device_t::correctionSelectionUpdated, *selection);
    staleTimer = new QTimer(page);
    QObject::connect(staleTimer, &QTimer::timeout, &context, [this] { clearCorrectionSatStats(); });

    // The signals announce only later changes, so what the proxy already holds is shown here once.
    updateCorrectionSatStats();
    updateCorrectionSatAuto();
    selection->update();
}

// Gives null when no row has this ID; updateCorrectionSatStats() then adds one.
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
    // Known satellites are updated in place, not rebuilt, so their rows keep their selection. A
    // new item belongs to the tree once added.
    for (const typename Family::correctionSatStats_t& s : stats) {
        if (item_t* item = findItem(s.satId))
            item->setStats(s, inUse);
        else
            tree->addTopLevelItem(new item_t(s, inUse));
    }
    // Runs after the merge and drops rows whose satellite has left the proxy's list; an empty list
    // empties the table.
    removeTopLevelItems<item_t>(
        tree, [&stats](const item_t& item) { return stats.contains((unsigned short)item.stats.satId); });
    // Done once, at the first report that leaves a row in the table, so later reports do not
    // disturb widths the operator has dragged.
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
    // Validity is tested first: an unreported mode must show as no data, not as "No".
    form.autoSelectLabel->setText(!p->correctionSatSelectionValid() ? vorn_common_qt::NoDataString
                                     : p->correctionSatSelectionIsAuto() ? vorn_common_qt::YesString
                                                                         : vorn_common_qt::NoString);
}

template <typename Family, typename Form>
void correctionsReceiverCore_t<Family, Form>::reset()
{
    selection->reset();
    almanac->reset();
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
    // The index is cast straight to the enum, so the order of the combo's items must match the
    // enum's values: index 2 goes out as value 2.
    if (comboToSend(*selection, form.correctionSelectionCombo, index))
        proxy->setCorrectionSelection(typename Family::correctionSelection_t(index));
    almanac->submit(errors);
    // Reported last, so that the almanac's errors are included; a selection sent above stays sent
    // even when there are some.
    errors.report(page);
}

} // namespace vorn_common_qt_gui

#endif
