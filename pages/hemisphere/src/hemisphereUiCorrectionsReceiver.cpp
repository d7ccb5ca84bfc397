/*
 * Shows the L-band satellites a receiver lists, the one it uses and its signal statistics, and
 * lets the operator choose automatic or manual selection. Reports arrive as proxy signals and fill
 * the labels and the satellite list. The selection follows the receiver as long as it still equals
 * filledSelection, the snapshot taken by reset; once the operator changes it, later reports leave
 * it alone. Nothing can be applied before the first report that includes the selection mode.
 */
#include "vorn-gui-hemisphere/hemisphereUiCorrectionsReceiver.h"

#include "ui_hemisphereUiCorrectionsReceiver.h"

#include "vorn-gui-hemisphere/hemisphereUiCustomSatDialog.h"
#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-page-binding/applyNotice.h"
#include "vorn-page-binding/pageFrame.h"

#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/units.h"
#include "vorn_common_qt_gui/dialogPage.h"

#include <QBitArray>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidgetItem>

namespace vorn_common_qt_gui {

using vorn_common_qt::hemisphereLbandSatInfo_t;
using vorn_common_qt::NoDataString;

namespace {

// Statistics older than this are blanked. Each report restarts the timer, so the labels clear only
// after 5 seconds of silence.
constexpr int statsStaleMs = 5000;

// Presence bits of the L-band records.
using satInfo_t = vorn_common_qt::hemisphereLbandSatInfo_t;
using selectedInfo_t = vorn_common_qt::hemisphereLbandSelectedSatInfo_t;
using stats_t = vorn_common_qt::hemisphereLbandStats_t;
// A field of a record means something only when its bit is set in the record's mask, so each read
// below tests the bit first.
constexpr unsigned satFrequencyBit = satInfo_t::bits::FREQUENCY;
constexpr unsigned satBaudBit = satInfo_t::bits::BAUD_RATE;
constexpr unsigned satLongitudeBit = satInfo_t::bits::LONGITUDE;
constexpr unsigned selRequestedBit = selectedInfo_t::bits::REQUESTED_FREQUENCY;
constexpr unsigned selUsedBit = selectedInfo_t::bits::FREQUENCY;
constexpr unsigned selBaudBit = selectedInfo_t::bits::BAUD_RATE;
constexpr unsigned selLongitudeBit = selectedInfo_t::bits::LONGITUDE;
constexpr unsigned selAutoBit = selectedInfo_t::bits::AUTO_MODE;
constexpr unsigned statsAgcBit = stats_t::bits::AGC;
constexpr unsigned statsBer1Bit = stats_t::bits::BER1;
constexpr unsigned statsBer2Bit = stats_t::bits::BER2;

QString frequencyString(double mhz)
{
    return QString::number(mhz, 'f', 4);
}

// The satellite's orbital longitude, which the receiver reports in radians.
QString satLongitudeString(double radians)
{
    vorn_common_qt::latLonStringOptions_t o;
    o.format = vorn_common_qt::latLonFormat_t(0);
    o.hemisphere = 1;
    o.precision = 1;
    return vorn_common_qt::longitudeString(radians, o);
}

// Selecting a satellite sends both its frequency and its baud rate, so a row that lacks either
// cannot be chosen.
bool selectable(const hemisphereLbandSatInfo_t& s)
{
    return (s.mask & satFrequencyBit) && (s.mask & satBaudBit);
}

} // namespace

// One satellite of the receiver's list; sorts by the value of its column.
class hemisphereUiCorrectionsReceiver_t::satItem_t : public QTreeWidgetItem {
public:
    explicit satItem_t(const hemisphereLbandSatInfo_t& s) : info(s)
    {
        // A column stays empty when the receiver did not report its value, so an absent value is
        // not shown as zero.
        if (s.mask & satFrequencyBit)
            setText(0, frequencyString(s.frequency));
        if (s.mask & satBaudBit)
            setText(1, QString::number(s.baudRate));
        if (s.mask & satLongitudeBit)
            setText(2, satLongitudeString(s.longitude));
    }

    // Compares the stored numbers and not the column text, because as text "1200" would sort
    // before "600".
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const auto& o = static_cast<const satItem_t&>(other).info;
        // An item outside a tree has no sort column, so it compares by frequency.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const unsigned bit = column == 0 ? satFrequencyBit : column == 1 ? satBaudBit : satLongitudeBit;
        // Other columns use the base class comparison; the bit worked out above is then ignored.
        if (column < 0 || column > 2)
            return QTreeWidgetItem::operator<(other);
        if (!(info.mask & bit) || !(o.mask & bit))
            return false;
        if (column == 0)
            return info.frequency < o.frequency;
        if (column == 1)
            return info.baudRate < o.baudRate;
        return info.longitude < o.longitude;
    }

    // Keeps the full values. The text rounds the frequency to four decimals, while reset matches
    // on the exact number.
    hemisphereLbandSatInfo_t info;
};

struct hemisphereUiCorrectionsReceiver_t::private_t {
    vorn_common_qt::remoteBramlet_t* device = nullptr;
    Ui_hemisphereUiCorrectionsReceiver ui;
    QPushButton* applyButton = nullptr;
    // Bit 0 is set by the first fill that knows the selection mode. Until then submit does nothing
    // and the Apply button stays disabled.
    QBitArray firstFillBits{1};
    // The selection as the last fill left it (mode, then the satellite
    // chosen): while the operator has not changed it, it follows the
    // receiver.
    QString filledSelection;
    QTimer statsTimer;
    dialogPage_t* customSatDialog = nullptr;
};

hemisphereUiCorrectionsReceiver_t::hemisphereUiCorrectionsReceiver_t(vorn_common_qt::remoteBramlet_t* proxy)
    : QWidget(nullptr), d(new private_t)
{
    d->device = proxy;
    auto& ui = d->ui;
    ui.setupUi(this);
    d->customSatDialog = new dialogPage_t(new hemisphereUiCustomSatDialog_t(proxy, this));

    connectFrameButtons(this, ui.buttonBox);
    addActionButton(this, ui.buttonBox, tr("Custom Satellite"), "customSatelliteButton", this,
                    [this] { showCustomSatDialog(); });
    // Needed before the first fill below, since updateApplyButton dereferences it.
    d->applyButton = ui.buttonBox->button(QDialogButtonBox::Apply);
    d->statsTimer.setSingleShot(true);
    connect(ui.selectionModeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &hemisphereUiCorrectionsReceiver_t::updateSelectionMode);
    connect(ui.satList, &QTreeWidget::itemSelectionChanged, this,
            &hemisphereUiCorrectionsReceiver_t::updateApplyButton);
    connect(&d->statsTimer, &QTimer::timeout, this, &hemisphereUiCorrectionsReceiver_t::clearStats);
    connect(proxy, &vorn_common_qt::remoteBramlet_t::lbandStatsUpdated, this,
            &hemisphereUiCorrectionsReceiver_t::updateStats);
    connect(proxy, &vorn_common_qt::remoteBramlet_t::lbandSelectedSatInfoUpdated, this,
            &hemisphereUiCorrectionsReceiver_t::updateSelectedSatInfo);
    connect(proxy, &vorn_common_qt::remoteBramlet_t::lbandSatInfoCleared, this,
            &hemisphereUiCorrectionsReceiver_t::clearSatInfo);
    connect(proxy, &vorn_common_qt::remoteBramlet_t::lbandSatInfoUpdated, this,
            &hemisphereUiCorrectionsReceiver_t::updateSatInfo);

    // The rows go in before the selection, so the first fill can find the satellite in use. No
    // fill has happened yet, so updateSatInfo only adds rows here.
    for (const hemisphereLbandSatInfo_t& s : proxy->lbandSatInfo())
        updateSatInfo(s);
    updateSelectedSatInfo();
    // The combo signals only a change of index. If the fill left the index as it was,
    // updateSelectionMode has not run, so the state of the list is set here.
    ui.satList->setEnabled(ui.selectionModeCombo->currentIndex() == 1);
    updateApplyButton();
}

hemisphereUiCorrectionsReceiver_t::~hemisphereUiCorrectionsReceiver_t()
{
    d->statsTimer.stop();
    delete d->customSatDialog;
    delete d;
}

void hemisphereUiCorrectionsReceiver_t::updateSelectedSatInfo()
{
    const auto& s = d->device->lbandSelectedSatInfo();
    auto& ui = d->ui;
    // Each label depends on its own bit, so a partial report shows what it has and marks the rest
    // as no data.
    ui.requestedFreqLabel->setText((s.mask & selRequestedBit) ? frequencyString(s.requestedFrequency) : NoDataString);
    ui.usedFreqLabel->setText((s.mask & selUsedBit) ? frequencyString(s.usedFrequency) : NoDataString);
    ui.baudRateLabel->setText((s.mask & selBaudBit) ? QString::number(s.baudRate) : NoDataString);
    ui.longitudeLabel->setText((s.mask & selLongitudeBit) ? satLongitudeString(s.longitude) : NoDataString);
    ui.autoSelectLabel->setText((s.mask & selAutoBit) ? (s.autoMode ? vorn_common_qt::YesString
                                                                    : vorn_common_qt::NoString)
                                                      : NoDataString);
    // The first fill waits for the selection mode: seeding "Auto" for a
    // receiver that has not said would let Apply switch it to automatic.
    // Later reports fill the selection again while it is as the last fill
    // left it, so a satellite picked elsewhere does not leave "Auto" shown.
    if ((s.mask & selAutoBit) && (!d->firstFillBits.testBit(0) || selectionState() == d->filledSelection)) {
        // reset may already trigger updateApplyButton through the combo and list signals, but
        // during the first fill the bit is still clear then. The button is therefore updated once
        // more after the bit is set.
        reset();
        d->firstFillBits.setBit(0);
        updateApplyButton();
    }
}

// Packs mode and chosen row into one string that can be compared. Manual mode with 1539.8125 and
// 600 gives "1|1539.812500|600"; automatic mode with no row selected gives "0|".
QString hemisphereUiCorrectionsReceiver_t::selectionState() const
{
    const satItem_t* item = selectedItem();
    return QString::number(d->ui.selectionModeCombo->currentIndex()) + QLatin1Char('|') +
           (item ? QString::number(item->info.frequency, 'f', 6) + QLatin1Char('|') + QString::number(item->info.baudRate)
                 : QString());
}

void hemisphereUiCorrectionsReceiver_t::reset()
{
    const auto& s = d->device->lbandSelectedSatInfo();
    auto& ui = d->ui;
    // Without a reported mode there is nothing to fill from, so both the selection and the
    // snapshot stay as they are.
    if (!(s.mask & selAutoBit))
        return;
    // Index 0 is automatic and index 1 is manual selection, here and in submit and
    // updateApplyButton.
    ui.selectionModeCombo->setCurrentIndex(s.autoMode ? 0 : 1);
    // The old row is deselected only when the receiver names a satellite in full; otherwise the
    // list keeps its selection.
    if (!s.autoMode && (s.mask & selUsedBit) && (s.mask & selBaudBit)) {
        ui.satList->clearSelection();
        for (int i = 0; i < ui.satList->topLevelItemCount(); ++i) {
            auto* item = static_cast<satItem_t*>(ui.satList->topLevelItem(i));
            const auto& info = item->info;
            // Frequencies are compared exactly, so the two reports must carry the identical
            // number; equal text in the list is not enough.
            if (selectable(info) && info.frequency == s.usedFrequency && info.baudRate == s.baudRate) {
                item->setSelected(true);
                break;
            }
        }
    }
    // Taken last, after mode and row are set. If no row matched, the snapshot records that too,
    // for example "1|", and a later row can still be filled in.
    d->filledSelection = selectionState();
}

void hemisphereUiCorrectionsReceiver_t::submit()
{
    // Before the first fill the combo shows its default and not the receiver's mode, so nothing
    // may be sent from it.
    if (!d->firstFillBits.testBit(0))
        return;
    if (d->ui.selectionModeCombo->currentIndex() == 0) {
        d->device->autoSelectLbandSat();
        return;
    }
    // Manual mode without a complete row selected sends nothing.
    if (d->ui.selectionModeCombo->currentIndex() == 1)
        if (satItem_t* item = selectedItem(); item && selectable(item->info))
            d->device->selectLbandSat(item->info.frequency, item->info.baudRate);
}

void hemisphereUiCorrectionsReceiver_t::query()
{
    // Asks for the list and for the current selection. The answers may come in either order, which
    // updateSatInfo allows for.
    d->device->queryLbandSatInfo();
    d->device->queryLbandSelectedSatInfo();
}

void hemisphereUiCorrectionsReceiver_t::updateStats()
{
    const auto& s = d->device->lbandStats().value;
    auto& ui = d->ui;
    ui.agcLabel->setText((s.mask & statsAgcBit) ? QString::number(s.agc) : NoDataString);
    ui.ber1Label->setText((s.mask & statsBer1Bit) ? QString::number(s.ber1) : NoDataString);
    ui.ber2Label->setText((s.mask & statsBer2Bit) ? QString::number(s.ber2) : NoDataString);
    // Starting a running timer restarts it, so each report gets the full 5 seconds.
    d->statsTimer.start(statsStaleMs);
}

void hemisphereUiCorrectionsReceiver_t::clearStats()
{
    for (QLabel* l : {d->ui.agcLabel, d->ui.ber1Label, d->ui.ber2Label})
        l->setText(NoDataString);
}

// A new list drops the rows and with them the row selected; a selection
// the operator has not changed still follows the receiver, so the rows
// that come next can take it again.
void hemisphereUiCorrectionsReceiver_t::clearSatInfo()
{
    // Must be worked out before the clear, which drops the selected row and so changes
    // selectionState().
    const bool followsReceiver = d->firstFillBits.testBit(0) && selectionState() == d->filledSelection;
    d->ui.satList->clear();
    // The snapshot now describes the emptied list. Left as it was, it would name a row that is
    // gone, and the next rows would look like a change by the operator.
    if (followsReceiver)
        d->filledSelection = selectionState();
}

// The receiver's selection may arrive before the row it names: a row that
// comes later is selected as if it had been there (the fill runs again
// over the rows so far), unless the operator has changed the selection
// meanwhile. The order of the reports never changes what the page shows.
void hemisphereUiCorrectionsReceiver_t::updateSatInfo(const hemisphereLbandSatInfo_t& info)
{
    // If the receiver uses a satellite not yet listed, the first fill leaves "1|" as both state
    // and snapshot. When its row arrives they still match, so reset selects it. Had the operator
    // picked another row meanwhile, they would differ and the pick would stay.
    const bool followsReceiver = d->firstFillBits.testBit(0) && selectionState() == d->filledSelection;
    d->ui.satList->addTopLevelItem(new satItem_t(info));
    if (followsReceiver) {
        reset();
        updateApplyButton();
    }
}

void hemisphereUiCorrectionsReceiver_t::updateSelectionMode()
{
    // Leaving manual mode only disables the list. Its selected row stays and counts again when
    // manual mode returns.
    d->ui.satList->setEnabled(d->ui.selectionModeCombo->currentIndex() == 1);
    updateApplyButton();
}

void hemisphereUiCorrectionsReceiver_t::updateApplyButton()
{
    const int mode = d->ui.selectionModeCombo->currentIndex();
    const satItem_t* item = selectedItem();
    // Automatic mode needs no row, manual mode needs one with both frequency and baud rate. An
    // index of -1, which an empty combo has, permits neither.
    const bool ok = mode == 0 || (mode == 1 && item && selectable(item->info));
    d->applyButton->setEnabled(d->firstFillBits.testBit(0) && ok);
}

void hemisphereUiCorrectionsReceiver_t::showCustomSatDialog()
{
    d->customSatDialog->show();
}

hemisphereUiCorrectionsReceiver_t::satItem_t* hemisphereUiCorrectionsReceiver_t::selectedItem() const
{
    // Null when no row is selected, which every caller has to test for.
    const auto selected = d->ui.satList->selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<satItem_t*>(selected.first());
}

} // namespace vorn_common_qt_gui
