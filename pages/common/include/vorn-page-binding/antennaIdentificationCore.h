/*
 * Shows the receiver's antenna settings and sends back the base antenna name and the dual mode;
 * the two antennas themselves are changed through a separate dialog. Proxy signals drive the
 * update methods, which refresh labels and table rows on each valid report but fill each list from
 * the first one alone, so later reports leave the operator's choice in place. reset() returns both
 * lists to the reported values and submit() sends what they show. An index of -1 means that
 * nothing is chosen, and submit() skips such a list.
 */
#ifndef VORN_PAGE_BINDING_ANTENNAIDENTIFICATIONCORE_H
#define VORN_PAGE_BINDING_ANTENNAIDENTIFICATIONCORE_H

// The antenna page of any receiver family: the receiver's two antennas
// (edited one at a time in the family's antenna configuration dialog), the
// base station's antenna name and the dual antenna mode.
//
// Family gives the proxy (device_t), the antenna records and values
// (antenna_t, antenna1, antenna2, antennaName, antennaInfo_t,
// antennaHeight_t, antennaRemote_t, antennaDualMode_t), its configuration
// dialog (antennaConfigDialog_t) and the tables; Form is the page's form.

#include "vorn-page-binding/antennaNames.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/treeRows.h"

#include "vorn-common-qt/strings.h"
#include "vorn-proxy-common/commandText.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <memory>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class antennaIdentificationCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;

    antennaIdentificationCore_t(QWidget* page, device_t* proxy);

    void submit();
    void reset();
    void query();

private:
    // One antenna's row of the table.
    class item_t : public QTreeWidgetItem {
    public:
        explicit item_t(typename Family::antenna_t a) : antenna(a) { setText(0, Family::antennaName(a)); }
        void setInfo(const typename Family::antennaInfo_t& i)
        {
            // Columns 1 to 3 belong to this record and 4 to 6 to the height record, so the two
            // reports can arrive in either order without overwriting each other.
            info = i;
            setText(1, QString::fromStdString(i.name));
            setText(2, QString::fromStdString(i.serial));
            setText(3, QString::number(i.setupId));
        }
        void setHeight(const typename Family::antennaHeight_t& h)
        {
            height = h;
            setText(4, h.useHeight ? vorn_common_qt::YesString : vorn_common_qt::NoString);
            // Up to six significant digits, with no padding: 12.5 shows as 12.5 and 12.0 as 12.
            setText(5, QString::number(h.slantRange, 'g', 6));
            setText(6, QString::number(h.radius, 'g', 6));
        }

        typename Family::antenna_t antenna;
        typename Family::antennaInfo_t info;
        typename Family::antennaHeight_t height;
    };

    void updateInfo();
    void updateAdjust();
    void updateAntRemote();
    void resetAntRemote();
    void initAntDualMode();
    void updateAntDualMode();
    void resetAntDualMode();
    void initAntList();
    void addAntName(const QString& name);
    void checkSelectedAntenna();
    void configureSelectedAntenna();
    // Returns null when the table has no row for the antenna yet.
    item_t* itemForAntenna(typename Family::antenna_t antenna);
    // The antenna's row, added when the table lacks it.
    item_t* rowForAntenna(typename Family::antenna_t antenna);
    item_t* selectedItem() const;

    QWidget* page;
    device_t* proxy;
    Form form;
    // True once the list was filled from a valid report, and false again when the value becomes
    // invalid. The dual mode has its own flag because the two reports come separately.
    bool remoteFilled = false;
    bool dualFilled = false;
    QPushButton* configureButton = nullptr;
    typename Family::antennaConfigDialog_t* configDialog = nullptr;
    std::unique_ptr<dialogPage_t> configPage;
    // Counts what Apply sends (the page has no groups of its own).
    pageBinding_t sends;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
antennaIdentificationCore_t<Family, Form>::antennaIdentificationCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    // The page is set before anything can be sent, as submit() counts its sends here.
    sends.setPage(page);
    auto& f = form;
    f.setupUi(page);
    f.antennaTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connectFrameButtons(page, f.buttonBox);
    // Added in code with a fixed object name, by which it can be looked up like the widgets of the
    // form.
    configureButton = new QPushButton(QWidget::tr("Configure"), page);
    configureButton->setObjectName(QStringLiteral("configureButton"));
    f.buttonBox->addButton(configureButton, QDialogButtonBox::ActionRole);
    QObject::connect(configureButton, &QPushButton::clicked, &context, [this] { configureSelectedAntenna(); });
    // One dialog is made with the page and used for both antennas; configureSelectedAntenna()
    // refills it before each showing.
    configDialog = new typename Family::antennaConfigDialog_t(proxy, page);
    configPage = std::make_unique<dialogPage_t>(configDialog);
    // Names come from the receiver: shown as they stand.
    f.antRemoteNameLabel->setTextFormat(Qt::PlainText);
    f.antDualModeLabel->setTextFormat(Qt::PlainText);

    QObject::connect(proxy, &device_t::antennaInfosUpdated, &context, [this] { updateInfo(); });
    QObject::connect(proxy, &device_t::antennaHeightsUpdated, &context, [this] { updateAdjust(); });
    QObject::connect(proxy, &device_t::antennaRemoteUpdated, &context, [this] { updateAntRemote(); });
    QObject::connect(proxy, &device_t::antennaDualModeUpdated, &context, [this] { updateAntDualMode(); });
    QObject::connect(proxy, &device_t::antennaListReset, &context, [this] { initAntList(); });
    QObject::connect(proxy, &device_t::antennaNameAdded, &context, [this](const QString& name) { addAntName(name); });
    QObject::connect(f.antennaTree, &QTreeWidget::itemSelectionChanged, &context,
                     [this] { checkSelectedAntenna(); });
    // A double click takes the same path as the Configure button.
    QObject::connect(f.antennaTree, &QTreeWidget::itemDoubleClicked, &context,
                     [this] { configureSelectedAntenna(); });

    // The lists are filled before the first updates below, because those select entries by index
    // or text and need them to be there.
    initAntList();
    initAntDualMode();
    // No selection signal has come yet, so the button's first state is set here.
    checkSelectedAntenna();
    // What the proxy already holds shows on the labels as in the lists.
    updateAntRemote();
    updateAntDualMode();
}

template <typename Family, typename Form>
auto antennaIdentificationCore_t<Family, Form>::itemForAntenna(typename Family::antenna_t antenna) -> item_t*
{
    return findTopLevelItem<item_t>(form.antennaTree,
                                    [antenna](const item_t& item) { return item.antenna == antenna; });
}

template <typename Family, typename Form>
auto antennaIdentificationCore_t<Family, Form>::rowForAntenna(typename Family::antenna_t antenna) -> item_t*
{
    item_t* item = itemForAntenna(antenna);
    if (!item) {
        // The tree takes ownership of the row when it is added. Rows have to be item_t, since the
        // lookup and selectedItem() treat them as such.
        item = new item_t(antenna);
        form.antennaTree->addTopLevelItem(item);
    }
    return item;
}

template <typename Family, typename Form>
auto antennaIdentificationCore_t<Family, Form>::selectedItem() const -> item_t*
{
    // With several rows selected, the first one returned counts.
    const auto selected = form.antennaTree->selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<item_t*>(selected.first());
}

template <typename Family, typename Form>
void antennaIdentificationCore_t<Family, Form>::updateInfo()
{
    // An invalid record leaves the rows as they were, with the last reported values.
    if (!proxy->antennaInfoValid())
        return;
    // The first info or height report creates both rows. Until the other report comes, that half
    // of a row does not hold the receiver's values, and the dialog's submit() refuses to send in
    // that state.
    for (typename Family::antenna_t a : {Family::antenna1, Family::antenna2})
        rowForAntenna(a)->setInfo(proxy->antennaInfo(a != Family::antenna1));
}

template <typename Family, typename Form>
void antennaIdentificationCore_t<Family, Form>::updateAdjust()
{
    if (!proxy->antennaHeightValid())
        return;
    // The comparison turns the antenna into the getter's flag: false for the first antenna and
    // true for the second.
    for (typename Family::antenna_t a : {Family::antenna1, Family::antenna2})
        rowForAntenna(a)->setHeight(proxy->antennaHeight(a != Family::antenna1));
}

template <typename Family, typename Form>
void antennaIdentificationCore_t<Family, Form>::checkSelectedAntenna() { configureButton->setEnabled(selectedItem()); }

template <typename Family, typename Form>
void antennaIdentificationCore_t<Family, Form>::configureSelectedAntenna()
{
    // Checked again here because a double click does not pass through the button and its enabled
    // state.
    item_t* item = selectedItem();
    if (!item)
        return;
    // All three calls are needed before showing: the dialog is shared, so a skipped one would
    // leave the other antenna's data in it.
    configDialog->setAntenna(item->antenna);
    configDialog->setInfo(item->info);
    configDialog->setHeight(item->height);
    configPage->show();
}

template <typename Family, typename Form>
void antennaIdentificationCore_t<Family, Form>::initAntList()
{
    QComboBox* combo = form.antRemoteNameCombo;
    combo->clear();
    // The order is fixed: resetAntRemote() and submit() both take index 0 for the automatic
    // choice. Names from the receiver follow these two.
    combo->addItems({tables::antennaAuto, tables::antennaNone});
    // No item until the receiver reports its choice or the operator makes one.
    combo->setCurrentIndex(-1);
    for (const QString& name : proxy->antennaList())
        addAntName(name);
    // Needed for an empty antenna list too, where addAntName() does not run and would not select
    // the reported choice.
    resetAntRemote();
}

template <typename Family, typename Form>
void antennaIdentificationCore_t<Family, Form>::addAntName(const QString& name)
{
    QComboBox* combo = form.antRemoteNameCombo;
    // A name kept for the receiver's remote antenna gives way to the list's.
    const int kept = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Only an exact, case-sensitive match counts as present; such a name keeps its place and gets
    // no second entry.
    if (kept < 0)
        combo->addItem(name);
    // The reported values are selected again, now that the list may have gained the matching name.
    resetAntRemote();
    resetAntDualMode();
}

template <typename Family, typename Form>
void antennaIdentificationCore_t<Family, Form>::updateAntRemote()
{
    QLabel* label = form.antRemoteNameLabel;
    if (!proxy->antennaRemoteValid()) {
        label->setText(vorn_common_qt::NoDataString);
        // The receiver's choice is no longer known: neither is the list's.
        if (remoteFilled)
            form.antRemoteNameCombo->setCurrentIndex(-1);
        // Lets the next valid report fill the list again, as after a first connection.
        remoteFilled = false;
        return;
    }
    const auto& r = proxy->antennaRemote();
    // In automatic mode the name is still shown, behind the mark: a reported name ABC reads
    // "(Auto) ABC".
    label->setText((r.useAuto ? QWidget::tr("(Auto) ") : QString()) + QString::fromStdString(r.name));
    // The label follows every report, the list only the first. If ABC was reported, the operator
    // picks DEF and ABC is reported again, the label says ABC and the list keeps DEF.
    if (!remoteFilled) {
        resetAntRemote();
        remoteFilled = true;
    }
}

template <typename Family, typename Form>
void antennaIdentificationCore_t<Family, Form>::resetAntRemote()
{
    // Without a valid report there is nothing to go back to, so the list keeps what it shows.
    if (!proxy->antennaRemoteValid())
        return;
    const auto& r = proxy->antennaRemote();
    if (r.useAuto)
        form.antRemoteNameCombo->setCurrentIndex(0);
    else
        selectKeepingName(form.antRemoteNameCombo, QString::fromStdString(r.name));
}

template <typename Family, typename Form>
void antennaIdentificationCore_t<Family, Form>::initAntDualMode()
{
    form.antDualModeCombo->clear();
    for (const char* mode : tables::antennaDualModes)
        form.antDualModeCombo->addItem(mode);
    // Adding to an empty list selects its first entry; clearing that keeps submit() from sending a
    // mode nobody chose.
    form.antDualModeCombo->setCurrentIndex(-1);
    resetAntDualMode();
}

template <typename Family, typename Form>
void antennaIdentificationCore_t<Family, Form>::updateAntDualMode()
{
    if (!proxy->antennaDualModeValid()) {
        form.antDualModeLabel->setText(vorn_common_qt::NoDataString);
        // The same rule as for the remote antenna: a mode picked by the operator before any report
        // is not cleared.
        if (dualFilled)
            form.antDualModeCombo->setCurrentIndex(-1);
        dualFilled = false;
        return;
    }
    form.antDualModeLabel->setText(QString::fromStdString(proxy->antennaDualMode().mode));
    // Later reports change the label alone, so a mode picked but not yet applied stays selected.
    if (!dualFilled) {
        resetAntDualMode();
        dualFilled = true;
    }
}

template <typename Family, typename Form>
void antennaIdentificationCore_t<Family, Form>::resetAntDualMode()
{
    if (!proxy->antennaDualModeValid())
        return;
    const QString mode = QString::fromStdString(proxy->antennaDualMode().mode);
    // A reported mode that is missing from the table, or spelled in another case, gives -1: the
    // list shows nothing and submit() sends no mode, while the label still shows the reported
    // text.
    form.antDualModeCombo->setCurrentIndex(
        form.antDualModeCombo->findText(mode, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

template <typename Family, typename Form>
void antennaIdentificationCore_t<Family, Form>::reset()
{
    // Nothing is sent or asked from the receiver here; the lists go back to the values the proxy
    // already holds.
    resetAntRemote();
    resetAntDualMode();
}

template <typename Family, typename Form>
void antennaIdentificationCore_t<Family, Form>::query()
{
    // Four separate requests; the answers come back through the proxy's signals connected in the
    // constructor, in whatever order they arrive.
    proxy->queryAntennaInfo();
    proxy->queryAntennaHeight();
    proxy->queryAntennaRemote();
    proxy->queryAntennaDualMode();
}

// Each setting goes while its list shows an item: the receiver's reported
// choice or the operator's. A list shows none before either, so an Apply
// never sends what nobody chose.
template <typename Family, typename Form>
void antennaIdentificationCore_t<Family, Form>::submit()
{
    errorText_t errors;
    auto* p = proxy;
    QComboBox* remote = form.antRemoteNameCombo;
    const int i = remote->currentIndex();
    if (i >= 0) {
        typename Family::antennaRemote_t r;
        // In automatic mode the record carries an empty name, not the text of the automatic entry.
        r.useAuto = i == 0;
        const QString name = i == 0 ? QString() : remote->currentText().toUpper();
        // The name is checked before sending; an empty result means it can go, and only then is
        // the send counted.
        const QString error = vorn_common_qt::commandTextError(QWidget::tr("IGS antenna name"), name, 0,
                                                               tables::antennaTextMaxLength, tables::commandFrameBytes);
        if (error.isEmpty()) {
            r.name = name.toStdString();
            p->setAntennaRemote(r);
            sends.countSend();
        } else {
            errors << error << Qt::endl;
        }
    }
    // Handled apart from the remote antenna, so a refused name does not hold back the dual mode.
    QComboBox* dual = form.antDualModeCombo;
    if (dual->currentIndex() >= 0) {
        typename Family::antennaDualMode_t m;
        m.mode = dual->currentText().toUpper().toStdString();
        p->setAntennaDualMode(m);
        sends.countSend();
    }
    // Comes after the sends, unlike in the configuration dialog: whatever was valid has already
    // gone out when an error is shown.
    errors.report(page);
}

} // namespace vorn_common_qt_gui

#endif
