/*
 * Lets the operator set the maximum differential age, the elevation mask, the SBAS PRNs and which
 * correction types are enabled. The first three are groups of a page binding, which ties proxy
 * values to labels and edits. The correction types are kept outside the groups, as rows that move
 * between an Enabled and a Disabled tree. Moving rows changes just the page; submit reads both
 * trees and sends the result. Reports and reset move rows back to where the receiver has them.
 */
#include "vorn-gui-hemisphere/hemisphereUiSolutionControl.h"

#include "ui_hemisphereUiSolutionControl.h"

#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/errorText.h"

#include <cmath>
#include <cstdint>

namespace vorn_common_qt_gui {

using vorn_common_qt::hemisphereDiffType_t;
using vorn_common_qt::remoteBramlet_t;

namespace {

// The correction types the page offers, in the Disabled list's first order
// and the order of updates, resets and submits.
const hemisphereDiffType_t solutionDiffTypes[] = {hemisphereDiffType_t(1),  hemisphereDiffType_t(4),
                                                  hemisphereDiffType_t(8),  hemisphereDiffType_t(9),
                                                  hemisphereDiffType_t(10), hemisphereDiffType_t(11),
                                                  hemisphereDiffType_t(7)};

// Reports can name types the page has no row for; updateCorrectionsTypeEnabled uses this to ignore
// them.
bool solutionTypeOffered(hemisphereDiffType_t type)
{
    for (hemisphereDiffType_t t : solutionDiffTypes)
        if (t == type)
            return true;
    return false;
}

// Moves the row of type from one list to the other, which is then sorted.
void moveTypeRow(QTreeWidget* from, QTreeWidget* to, hemisphereDiffType_t type)
{
    // Rows are found by their text, so this must be the same toString that the item_t constructor
    // uses. A row already in the target list is not found in the other, and the call then does
    // nothing.
    const auto found = from->findItems(vorn_common_qt::toString(type), Qt::MatchExactly, 0);
    if (found.isEmpty())
        return;
    // The row is taken out first because an item can be in only one tree at a time.
    to->addTopLevelItem(from->takeTopLevelItem(from->indexOfTopLevelItem(found.first())));
    // Sorting goes by type number through item_t's operator<. Type 7, last in the table above,
    // therefore lands between 4 and 8 once its list has been sorted.
    to->sortItems(0, Qt::AscendingOrder);
}

// Moves the selected rows of one list to the other, which is then sorted.
void moveSelectedItems(QTreeWidget* from, QTreeWidget* to)
{
    // selectedItems returns a list of its own, so rows can be taken from the tree while the loop
    // runs.
    for (QTreeWidgetItem* item : from->selectedItems())
        to->addTopLevelItem(from->takeTopLevelItem(from->indexOfTopLevelItem(item)));
    to->sortItems(0, Qt::AscendingOrder);
}

constexpr unsigned maxDiffAgeLimit = 8100;
// The limit itself is refused: 59.9 is cut to 59 and accepted, 60 is an error.
constexpr double elevationMaskLimit = 60;

} // namespace

hemisphereUiSolutionControl_t::item_t::item_t(hemisphereDiffType_t type_) : type(type_)
{
    setText(0, vorn_common_qt::toString(type));
}

// Ignores the column, so the rows are ordered by type number whichever column is sorted.
bool hemisphereUiSolutionControl_t::item_t::operator<(const QTreeWidgetItem& other) const
{
    if (const auto* row = dynamic_cast<const item_t*>(&other))
        return unsigned(type) < unsigned(row->type);
    return QTreeWidgetItem::operator<(other);
}

struct hemisphereUiSolutionControl_t::private_t {
    remoteBramlet_t* proxy = nullptr;
    Ui_hemisphereUiSolutionControl form;
    pageBinding_t binding;
    // These point to groups that the binding hands out by reference; the destructor does not
    // delete them itself.
    bindingGroup_t* maxDiffAge = nullptr;
    bindingGroup_t* elevationMask = nullptr;
    bindingGroup_t* sbas = nullptr;
    // Set once the rows have been placed from a valid report. Until then the trees show the
    // starting layout, which must not be sent as if the operator had chosen it.
    bool typesFilled = false;
};

hemisphereUiSolutionControl_t::hemisphereUiSolutionControl_t(remoteBramlet_t* proxy)
    : QWidget(nullptr), d(new private_t)
{
    d->proxy = proxy;
    auto& f = d->form;
    f.setupUi(this);
    connectFrameButtons(this, f.buttonBox);
    connect(f.enabledTreeWidget, &QTreeWidget::itemSelectionChanged, this,
            &hemisphereUiSolutionControl_t::checkCorrectionsTypeDisable);
    connect(f.disabledTreeWidget, &QTreeWidget::itemSelectionChanged, this,
            &hemisphereUiSolutionControl_t::checkCorrectionsTypeEnable);
    connect(f.enableButton, &QPushButton::clicked, this, &hemisphereUiSolutionControl_t::enableCorrectionsType);
    // A double click calls the same slot as the button, so it moves every selected row of that
    // tree and not just the one clicked.
    connect(f.enabledTreeWidget, &QTreeWidget::itemDoubleClicked, this,
            &hemisphereUiSolutionControl_t::disableCorrectionsType);
    connect(f.disableButton, &QPushButton::clicked, this, &hemisphereUiSolutionControl_t::disableCorrectionsType);
    connect(f.disabledTreeWidget, &QTreeWidget::itemDoubleClicked, this,
            &hemisphereUiSolutionControl_t::enableCorrectionsType);

    d->maxDiffAge = &d->binding.uintEdit([proxy] { return proxy->maxDiffAgeValid(); },
                                         [proxy] { return unsigned(proxy->maxDiffAge()); }, f.ageLabel,
                                         f.ageLineEdit, 4);
    d->binding.follow(proxy, &remoteBramlet_t::maxDiffAgeUpdated, *d->maxDiffAge);
    d->elevationMask = &d->binding.uintEdit([proxy] { return proxy->elevationMaskValid(); },
                                            [proxy] { return unsigned(proxy->elevationMask()); },
                                            f.elevationMaskLabel, f.elevationMaskLineEdit, 2);
    d->binding.follow(proxy, &remoteBramlet_t::elevationMaskUpdated, *d->elevationMask);
    connect(f.sbasModeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &hemisphereUiSolutionControl_t::checkSbasMode);
    // The PRN edits belong to the group, so that PRNs the operator typed
    // stay until Apply or Reset; the mode then opens or closes them.
    d->sbas = &d->binding.add([proxy] { return proxy->sbasPrnsValid(); },
                              {f.sbasModeLabel, f.prn1Label, f.prn2Label, f.prn3Label}, [this] { updateSbasPrns(); },
                              {f.sbasModeCombo, f.prn1LineEdit, f.prn2LineEdit, f.prn3LineEdit},
                              [this] { resetSbasPrns(); });
    d->binding.follow(proxy, &remoteBramlet_t::sbasPrnsAutoModeSet, *d->sbas);
    d->binding.follow(proxy, &remoteBramlet_t::sbasPrnsUpdated, *d->sbas);
    // Connected after the follow calls because Qt runs slots in the order they were connected, and
    // checkSbasMode reads the combo's enabled state, which the group's update may have changed.
    connect(proxy, &remoteBramlet_t::sbasPrnsAutoModeSet, this, &hemisphereUiSolutionControl_t::checkSbasMode);
    connect(proxy, &remoteBramlet_t::sbasPrnsUpdated, this, &hemisphereUiSolutionControl_t::checkSbasMode);
    connect(proxy, &remoteBramlet_t::diffTypeEnabledUpdated, this,
            &hemisphereUiSolutionControl_t::updateCorrectionsTypeEnabled);

    // The rows must exist before updateCorrectionsTypeEnabled is called below, as that method
    // moves rows but never creates them.
    for (hemisphereDiffType_t type : solutionDiffTypes)
        f.disabledTreeWidget->addTopLevelItem(new item_t(type));
    d->binding.updateAll();
    for (hemisphereDiffType_t type : solutionDiffTypes)
        updateCorrectionsTypeEnabled(type);
    checkSbasMode();
    checkCorrectionsTypeEnable();
    checkCorrectionsTypeDisable();
}

hemisphereUiSolutionControl_t::~hemisphereUiSolutionControl_t() { delete d; }

// Each group checks its own edits; a failing group sends nothing and the
// others still send. Errors are shown once at the end.
void hemisphereUiSolutionControl_t::submit()
{
    errorText_t errors;
    submitMaxDiffAge(errors);
    submitElevationMask(errors);
    submitSbasPrns(errors);
    submitCorrectionsTypesEnabled();
    errors.report(this);
}

// Rows the operator moved without applying go back to the receiver's state too, provided that
// state is known.
void hemisphereUiSolutionControl_t::reset()
{
    d->binding.resetAll();
    resetCorrectionsTypesEnabled();
}

void hemisphereUiSolutionControl_t::query()
{
    d->proxy->queryMaxDiffAge();
    d->proxy->queryElevationMask();
    d->proxy->querySbasPrns();
    d->proxy->queryDiffTypesEnabled();
}

void hemisphereUiSolutionControl_t::submitMaxDiffAge(errorText_t& errors)
{
    unsigned seconds = 0;
    // The helper writes the number into seconds and adds its message to errors; the setter is
    // called only when it returns true.
    if (uintToSend(*d->maxDiffAge, d->form.ageLineEdit, 0, maxDiffAgeLimit, tr("Maximum Differential Age must be "),
                   errors, seconds))
        d->proxy->setMaxDiffAge(seconds);
}

// An unreadable mask is neither sent nor reported; a fraction is cut to its
// whole degrees.
void hemisphereUiSolutionControl_t::submitElevationMask(errorText_t& errors)
{
    if (!d->elevationMask->sendable())
        return;
    bool ok = false;
    // Rounds down before the range test, so 15.7 becomes 15 and -0.5 becomes -1, which is refused.
    // Text that does not parse gives 0, so ok has to be tested before the number is used.
    const double degrees = std::floor(d->form.elevationMaskLineEdit->text().trimmed().toDouble(&ok));
    if (!ok)
        return;
    if (degrees < 0 || degrees >= elevationMaskLimit) {
        errors << tr("Elevation mask must be 0 - 59") << Qt::endl;
        return;
    }
    d->proxy->setElevationMask(std::uint8_t(degrees));
    // Reached only after the value was handed to the proxy, so a refused entry is not counted as a
    // send.
    d->elevationMask->countSend();
}

void hemisphereUiSolutionControl_t::submitSbasPrns(errorText_t& errors)
{
    auto& f = d->form;
    int index = -1;
    if (!comboToSend(*d->sbas, f.sbasModeCombo, index))
        return;
    // In automatic mode the PRN edits are not read, so whatever they hold cannot cause an error.
    if (index > 0) {
        d->proxy->setSbasPrnsAuto();
        return;
    }
    vorn_common_qt::sbasPrns_t prns;
    for (QLineEdit* edit : {f.prn1LineEdit, f.prn2LineEdit, f.prn3LineEdit}) {
        // Gives 0 for an empty field as well as for a typed 0, and such fields are left out. The
        // entries 120, blank and 133 send 120 and 133; three blank fields send an empty list.
        const unsigned prn = edit->text().trimmed().toUInt();
        if (prn == 0)
            continue;
        // Both ends are allowed. One PRN out of range ends the method before anything is set, so a
        // partly good list is never sent.
        if (prn < 120 || prn > 138) {
            errors << tr("SBAS PRNs must be 120 - 138") << Qt::endl;
            return;
        }
        prns << prn;
    }
    d->proxy->setSbasPrns(prns);
}

// Enabled rows top to bottom, then the disabled ones; nothing until the
// receiver has reported its correction types.
void hemisphereUiSolutionControl_t::submitCorrectionsTypesEnabled()
{
    if (!d->typesFilled || !d->form.enabledTreeWidget->isEnabled())
        return;
    remoteBramlet_t::diffTypeEntries_t entries;
    for (auto [tree, on] : {std::pair{d->form.enabledTreeWidget, true}, std::pair{d->form.disabledTreeWidget, false}})
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            vorn_common_qt::hemisphereDiffTypesEnabledMsg_t::entry_t e;
            // The cast relies on both trees holding item_t rows only, as the constructor fills
            // them.
            e.type = static_cast<item_t*>(tree->topLevelItem(i))->type;
            e.enabled = on;
            entries.push_back(e);
        }
    d->proxy->setDiffTypesEnabled(entries);
    // The trees have no group of their own, so the send is counted on the binding as a whole.
    d->binding.countSend();
}

void hemisphereUiSolutionControl_t::updateSbasPrns()
{
    auto& f = d->form;
    const bool automatic = d->proxy->sbasPrnsAutoMode();
    // The label borrows the combo's text, which fixes the row order: 0 is manual, 1 automatic.
    // submitSbasPrns and checkSbasMode rely on the same order.
    f.sbasModeLabel->setText(f.sbasModeCombo->itemText(automatic ? 1 : 0));
    const auto& prns = d->proxy->sbasPrns();
    QLabel* const labels[] = {f.prn1Label, f.prn2Label, f.prn3Label};
    for (int i = 0; i < 3; ++i)
        labels[i]->setText(!automatic && i < prns.size() ? QString::number(unsigned(prns[i]))
                                                         : vorn_common_qt::NoDataString);
}

void hemisphereUiSolutionControl_t::resetSbasPrns()
{
    if (!d->proxy->sbasPrnsValid())
        return;
    auto& f = d->form;
    const bool automatic = d->proxy->sbasPrnsAutoMode();
    f.sbasModeCombo->setCurrentIndex(automatic ? 1 : 0);
    const auto& prns = d->proxy->sbasPrns();
    QLineEdit* const edits[] = {f.prn1LineEdit, f.prn2LineEdit, f.prn3LineEdit};
    // Places past the end of the list, and all three in automatic mode, get 0, which
    // submitSbasPrns skips.
    for (int i = 0; i < 3; ++i)
        setEditUInt(edits[i], !automatic && i < prns.size() ? unsigned(prns[i]) : 0u, 3);
    // Called directly because the combo sends no change signal when its index was already the
    // right one.
    checkSbasMode();
}

void hemisphereUiSolutionControl_t::checkSbasMode()
{
    auto& f = d->form;
    // No selection (-1) counts as manual. While the combo itself is disabled the PRN edits are
    // closed as well.
    const bool manual = f.sbasModeCombo->isEnabled() && f.sbasModeCombo->currentIndex() <= 0;
    for (QLineEdit* edit : {f.prn1LineEdit, f.prn2LineEdit, f.prn3LineEdit})
        edit->setEnabled(manual);
}

void hemisphereUiSolutionControl_t::placeCorrectionsType(hemisphereDiffType_t type)
{
    auto& f = d->form;
    const auto& map = d->proxy->diffTypesEnabled();
    // A type the receiver did not list counts as disabled.
    if (map.value(type, false))
        moveTypeRow(f.disabledTreeWidget, f.enabledTreeWidget, type);
    else
        moveTypeRow(f.enabledTreeWidget, f.disabledTreeWidget, type);
}

// Every report moves its type's row to where the receiver has it.
void hemisphereUiSolutionControl_t::updateCorrectionsTypeEnabled(hemisphereDiffType_t type)
{
    auto& f = d->form;
    if (!solutionTypeOffered(type))
        return;
    // With no valid report both trees are closed, which also keeps submitCorrectionsTypesEnabled
    // from sending.
    if (!d->proxy->diffTypesEnabledValid()) {
        f.enabledTreeWidget->setEnabled(false);
        f.disabledTreeWidget->setEnabled(false);
        return;
    }
    placeCorrectionsType(type);
    // The first valid report places every offered type. Later ones move just the type they name,
    // so moves of other rows that were not yet applied stay.
    if (!d->typesFilled) {
        resetCorrectionsTypesEnabled();
        d->typesFilled = true;
    }
    f.enabledTreeWidget->setEnabled(true);
    f.disabledTreeWidget->setEnabled(true);
}

void hemisphereUiSolutionControl_t::resetCorrectionsTypesEnabled()
{
    if (!d->proxy->diffTypesEnabledValid())
        return;
    for (hemisphereDiffType_t type : solutionDiffTypes)
        placeCorrectionsType(type);
}

// The button follows the selection in the Disabled tree, the one it takes rows from; its
// counterpart below watches the Enabled tree.
void hemisphereUiSolutionControl_t::checkCorrectionsTypeEnable()
{
    d->form.enableButton->setEnabled(!d->form.disabledTreeWidget->selectedItems().isEmpty());
}

void hemisphereUiSolutionControl_t::checkCorrectionsTypeDisable()
{
    d->form.disableButton->setEnabled(!d->form.enabledTreeWidget->selectedItems().isEmpty());
}

// Changes the trees only; the receiver learns of it at the next submit, and reset undoes it.
void hemisphereUiSolutionControl_t::enableCorrectionsType()
{
    moveSelectedItems(d->form.disabledTreeWidget, d->form.enabledTreeWidget);
}

void hemisphereUiSolutionControl_t::disableCorrectionsType()
{
    moveSelectedItems(d->form.enabledTreeWidget, d->form.disabledTreeWidget);
}

} // namespace vorn_common_qt_gui
