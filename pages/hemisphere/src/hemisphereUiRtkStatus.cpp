/*
 * Shows the receiver's RTK fix progress and its RTK statistics, with one tree row per signal type.
 * The two reports are handled apart: each has its own proxy signal, update method and single-shot
 * timer. A valid report fills the labels and starts its timer again, so when reports stop coming
 * the timer runs out and clears that half of the page. An invalid report clears it at once.
 */
#include "vorn-gui-hemisphere/hemisphereUiRtkStatus.h"

#include "ui_hemisphereUiRtkStatus.h"

#include "vorn-message-hemisphere/hemisphereTypes.h"
#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-common-qt/strings.h"

#include "vorn-page-binding/pageClock.h"

#include <QTimer>

namespace vorn_common_qt_gui {

using vorn_common_qt::hemisphereRtkFixProgress_t;
using vorn_common_qt::hemisphereRtkStats_t;
using vorn_common_qt::NoDataString;

namespace {

// Milliseconds without a new report before its half of the page is cleared; pageClockMs converts
// the value before the timers get it.
constexpr int rtkStatusStaleMs = 5000;

const QString& rtkYesNo(bool on) { return on ? vorn_common_qt::YesString : vorn_common_qt::NoString; }

} // namespace

// The type is the row's key: findItem looks rows up by it, and nothing here changes it after
// construction.
hemisphereUiRtkStatus_t::item_t::item_t(vorn_common_qt::hemisphereSignalType_t type_) : type(type_)
{
    setText(0, vorn_common_qt::toString(type));
}

// The fields are stored before the texts are set, because operator< compares the fields and a tree
// with sorting on can sort again as soon as a text changes.
void hemisphereUiRtkStatus_t::item_t::update(vorn_common_qt::hemisphereSignalQuality_t quality_, std::uint8_t satCount_)
{
    quality = quality_;
    satCount = satCount_;
    setText(1, vorn_common_qt::toString(quality));
    setText(2, QString::number(satCount));
}

// Compares the stored values and not the cell texts, so that 9 satellites sort before 10; as text,
// "10" would come first. A row that is not an item_t, or a column past the third, falls back to
// Qt's own compare.
bool hemisphereUiRtkStatus_t::item_t::operator<(const QTreeWidgetItem& other) const
{
    const auto* row = dynamic_cast<const item_t*>(&other);
    // An item outside a tree has no sort column, so it is compared by type.
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    if (!row)
        return QTreeWidgetItem::operator<(other);
    switch (column) {
    case 0:
        return unsigned(type) < unsigned(row->type);
    case 1:
        return unsigned(quality) < unsigned(row->quality);
    case 2:
        return satCount < row->satCount;
    default:
        return QTreeWidgetItem::operator<(other);
    }
}

struct hemisphereUiRtkStatus_t::private_t {
    vorn_common_qt::remoteBramlet_t* proxy = nullptr;
    Ui_hemisphereUiRtkStatus form;
    QTimer fixProgressTimer;
    QTimer statsTimer;
};

hemisphereUiRtkStatus_t::hemisphereUiRtkStatus_t(vorn_common_qt::remoteBramlet_t* proxy)
    : QWidget(nullptr), d(new private_t)
{
    using remote = vorn_common_qt::remoteBramlet_t;
    d->proxy = proxy;
    d->form.setupUi(this);
    d->form.signalStatsTree->sortByColumn(0, Qt::AscendingOrder);
    connect(proxy, &remote::rtkFixProgressUpdated, this, &hemisphereUiRtkStatus_t::updateRtkFixProgress);
    connect(proxy, &remote::rtkStatsUpdated, this, &hemisphereUiRtkStatus_t::updateRtkStats);
    for (QTimer* t : {&d->fixProgressTimer, &d->statsTimer}) {
        // Single shot, since one clearing is enough; the next valid report starts the timer again.
        t->setInterval(pageClockMs(rtkStatusStaleMs));
        t->setSingleShot(true);
    }
    connect(&d->fixProgressTimer, &QTimer::timeout, this, &hemisphereUiRtkStatus_t::clearRtkFixProgress);
    connect(&d->statsTimer, &QTimer::timeout, this, &hemisphereUiRtkStatus_t::clearRtkStats);
    // Reports the proxy already holds are shown at once. Their timers start from now, so they get
    // a full interval whatever their age.
    updateRtkFixProgress();
    updateRtkStats();
}

hemisphereUiRtkStatus_t::~hemisphereUiRtkStatus_t()
{
    // The timers are members of d and their slots use d->form, so they are stopped before d goes.
    d->fixProgressTimer.stop();
    d->statsTimer.stop();
    delete d;
}

void hemisphereUiRtkStatus_t::updateRtkFixProgress()
{
    if (!d->proxy->rtkFixProgressValid()) {
        clearRtkFixProgress();
        return;
    }
    const hemisphereRtkFixProgress_t& p = d->proxy->rtkFixProgress();
    auto& f = d->form;
    // The mask says whether a field was reported, the status word what it says. A flag whose known
    // bit is clear shows no data and not "no", which would claim more than the receiver told.
    const auto shown = [&](std::uint8_t bit, const QString& text) { return (p.mask & bit) ? text : NoDataString; };
    f.readyLabel->setText(
        shown(hemisphereRtkFixProgress_t::bits::FIX_READY_KNOWN, rtkYesNo(p.status & hemisphereRtkFixProgress_t::bits::FLAG_FIX_READY)));
    f.runningLabel->setText(shown(hemisphereRtkFixProgress_t::bits::FIX_RUNNING_KNOWN,
                                  rtkYesNo(p.status & hemisphereRtkFixProgress_t::bits::FLAG_FIX_RUNNING)));
    f.numSatsLabel->setText(shown(hemisphereRtkFixProgress_t::bits::SAT_COUNT, QString::number(p.satCount)));
    // GPS and GLONASS share one mask bit: either both show yes or no, or both show no data.
    f.gpsLabel->setText(
        shown(hemisphereRtkFixProgress_t::bits::BASE_CONSTELLATIONS, rtkYesNo(p.fromBase & hemisphereRtkFixProgress_t::bits::BASE_GPS)));
    f.glonassLabel->setText(shown(hemisphereRtkFixProgress_t::bits::BASE_CONSTELLATIONS,
                                  rtkYesNo(p.fromBase & hemisphereRtkFixProgress_t::bits::BASE_GLONASS)));
    // Starting a running timer sets it back to the full interval, so steady reports keep the
    // labels from being cleared.
    d->fixProgressTimer.start();
}

void hemisphereUiRtkStatus_t::clearRtkFixProgress()
{
    auto& f = d->form;
    for (QLabel* l : {f.readyLabel, f.runningLabel, f.numSatsLabel, f.gpsLabel, f.glonassLabel})
        l->setText(NoDataString);
}

void hemisphereUiRtkStatus_t::updateRtkStats()
{
    if (!d->proxy->rtkStatsValid()) {
        clearRtkStats();
        return;
    }
    const hemisphereRtkStats_t& s = d->proxy->rtkStats();
    auto& f = d->form;
    // Same rule as for the fix progress, but with a 16-bit mask; a narrower parameter could cut
    // off the higher flags.
    const auto shown = [&](std::uint16_t bit, const QString& text) { return (s.mask & bit) ? text : NoDataString; };
    f.roverSlipLabel->setText(
        shown(hemisphereRtkStats_t::bits::ROVER_SLIP_KNOWN, rtkYesNo(s.slips & hemisphereRtkStats_t::bits::FLAG_ROVER_SLIP)));
    f.baseSlipLabel->setText(
        shown(hemisphereRtkStats_t::bits::BASE_SLIP_KNOWN, rtkYesNo(s.slips & hemisphereRtkStats_t::bits::FLAG_BASE_SLIP)));
    f.fixModeLabel->setText(shown(hemisphereRtkStats_t::bits::FIX_MODE, vorn_common_qt::toString(s.fixMode)));
    f.diffTypeLabel->setText(shown(hemisphereRtkStats_t::bits::DIFF_TYPE, vorn_common_qt::toString(s.diffType)));
    f.diffAgeLabel->setText(shown(hemisphereRtkStats_t::bits::DIFF_AGE, QString::number(std::uint32_t(s.diffAge))));
    f.distanceLabel->setText(
        shown(hemisphereRtkStats_t::bits::BASE_DISTANCE, QString::number(s.distanceToBase, 'f', 3)));
    f.horAccuracyLabel->setText(
        shown(hemisphereRtkStats_t::bits::HORIZONTAL_ACCURACY, QString::number(s.horizontalAccuracy, 'g', 6)));
    if (s.mask & hemisphereRtkStats_t::bits::ACCURACY_STATUS) {
        // Accuracy flags by bit of the warning word.
        QLabel* const flags[] = {f.tooOldLabel,   f.diffMsgIssuesLabel, f.horPositionLabel,
                                 f.hdopLabel,     f.tooFewL1Label,      f.poorL1Label,
                                 f.noRtkModeLabel, f.rtkRecentLabel,    f.rtkCompromisedLabel};
        // The array's order is the bit order, so a label moved in the list takes on another flag's
        // meaning. Warnings of 5 has bits 0 and 2 set: tooOldLabel and horPositionLabel show yes,
        // the other seven no.
        for (int bit = 0; bit < 9; ++bit)
            flags[bit]->setText(rtkYesNo(s.warnings & (1u << bit)));
    } else {
        clearAccuracyStatus();
    }
    f.ionoLabel->setText(
        shown(hemisphereRtkStats_t::bits::SCINTILLATION, QString::number(std::uint32_t(s.scintillation))));

    for (const auto& signal : s.signalStats)
        updateItem(signal);
    // Rows of signals no longer listed go; the others keep their place.
    auto* tree = f.signalStatsTree;
    // The index moves on only when a row stays, because taking a row out shifts the later ones up.
    // With rows 0, 1 and 2, removing row 1 puts the old row 2 at index 1, which is looked at next.
    // A row taken out belongs to the caller, hence the delete.
    for (int i = 0; i < tree->topLevelItemCount();) {
        // The cast is not checked, so nothing but item_t rows may be added to this tree.
        auto* row = static_cast<item_t*>(tree->topLevelItem(i));
        if (!d->proxy->rtkStats().signalStatsForType(row->type))
            delete tree->takeTopLevelItem(i);
        else
            ++i;
    }
    d->statsTimer.start();
}

void hemisphereUiRtkStatus_t::clearRtkStats()
{
    auto& f = d->form;
    for (QLabel* l : {f.roverSlipLabel, f.baseSlipLabel, f.fixModeLabel, f.diffTypeLabel, f.diffAgeLabel,
                      f.distanceLabel, f.horAccuracyLabel, f.ionoLabel})
        l->setText(NoDataString);
    clearAccuracyStatus();
    // Deletes the rows as well, so the next valid report builds them anew and a selection in the
    // tree is lost.
    f.signalStatsTree->clear();
}

void hemisphereUiRtkStatus_t::clearAccuracyStatus()
{
    auto& f = d->form;
    for (QLabel* l : {f.tooOldLabel, f.diffMsgIssuesLabel, f.horPositionLabel, f.hdopLabel, f.tooFewL1Label,
                      f.poorL1Label, f.noRtkModeLabel, f.rtkRecentLabel, f.rtkCompromisedLabel})
        l->setText(NoDataString);
}

// Gives null when the type has no row yet. Since updateItem adds a row only in that case, a type
// never has two.
hemisphereUiRtkStatus_t::item_t* hemisphereUiRtkStatus_t::findItem(vorn_common_qt::hemisphereSignalType_t type)
{
    auto* tree = d->form.signalStatsTree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto* row = static_cast<item_t*>(tree->topLevelItem(i));
        if (row->type == type)
            return row;
    }
    return nullptr;
}

void hemisphereUiRtkStatus_t::updateItem(const vorn_common_qt::hemisphereSignalStats_t& stats)
{
    item_t* row = findItem(stats.type);
    if (!row) {
        row = new item_t(stats.type);
        d->form.signalStatsTree->addTopLevelItem(row);
    }
    // A sort may have moved the row after it was added, but the pointer still refers to the same
    // item, so no second lookup is needed.
    row->update(stats.quality, stats.satCount);
}

} // namespace vorn_common_qt_gui
