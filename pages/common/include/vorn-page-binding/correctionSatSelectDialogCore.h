#ifndef VORN_PAGE_BINDING_CORRECTIONSATSELECTDIALOGCORE_H
#define VORN_PAGE_BINDING_CORRECTIONSATSELECTDIALOGCORE_H

// How a receiver picks its correction satellite: automatically, or one
// satellite of the list it reports. Family gives the proxy (device_t), its
// satellite record (correctionSat_t) and correctionSatAccess, the proxy's
// correction-satellite members under the names the dialogs use; Form is
// the dialog's form.

#include "vorn-page-binding/treeRows.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cmath>

namespace vorn_common_qt_gui {

template <typename Family, typename Form>
class correctionSatSelectDialogCore_t {
public:
    using device_t = typename Family::device_t;
    using sat_t = typename Family::correctionSat_t;
    using access = typename Family::correctionSatAccess;

    correctionSatSelectDialogCore_t(QDialog* dialog, device_t* proxy);

    // The proxy's selection mode and satellite in use. Until the operator
    // changes the selection, a list that arrives later selects the
    // satellite in use as well: the order of the reports does not matter.
    void setStateFromDevice();

private:
    class satItem_t : public QTreeWidgetItem {
    public:
        explicit satItem_t(const sat_t& sat);
        void setSatellite(const sat_t& sat);
        bool operator<(const QTreeWidgetItem& other) const override;

        unsigned satId = 0;
        double longitude = 0;
        unsigned lookAngle = 0;
        int network = 0;  // 1 in network 1, else 2 in network 2, else 0
    };

    void submit();
    void query();
    void updateAutoSelect();
    void updateSatList();
    void updateOkButton();
    satItem_t* findItemBySatId(unsigned id) const;
    void selectSatInUse();
    // The operator changed the mode or the selection (not the dialog).
    void noticeOperatorChange();

    QDialog* dialog;
    device_t* proxy;
    Form form;
    // The selection is as setStateFromDevice left it.
    bool followsDevice = false;
    // The dialog itself is changing the selection.
    bool filling = false;
    // Connections made for the core end with it.
    QObject context;
};

template <typename Family, typename Form>
correctionSatSelectDialogCore_t<Family, Form>::satItem_t::satItem_t(const sat_t& sat) : satId(sat.satId)
{
    setText(0, QString::number(sat.satId));
    setSatellite(sat);
}

template <typename Family, typename Form>
void correctionSatSelectDialogCore_t<Family, Form>::satItem_t::setSatellite(const sat_t& sat)
{
    longitude = sat.longitude;
    lookAngle = sat.lookAngle;
    network = sat.net1 ? 1 : sat.net2 ? 2 : 0;
    setText(1, QString("%1%2")
                   .arg(std::fabs(sat.longitude), 5, 'f', 1, QLatin1Char(' '))
                   .arg(sat.longitude >= 0 ? 'E' : 'W'));
    setText(2, QString("%1").arg(double(sat.lookAngle), 3, 'f', 0, QLatin1Char(' ')));
    QStringList nets;
    if (sat.net1)
        nets << "1";
    if (sat.net2)
        nets << "2";
    setText(3, nets.join(','));
    QStringList flags;
    if (sat.unhealthy)
        flags << "U";
    if (sat.alternate)
        flags << "A";
    if (sat.userDefined)
        flags << "C";
    setText(4, flags.join(','));
}

template <typename Family, typename Form>
bool correctionSatSelectDialogCore_t<Family, Form>::satItem_t::operator<(const QTreeWidgetItem& other) const
{
    const auto* o = dynamic_cast<const satItem_t*>(&other);
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    if (!o)
        return QTreeWidgetItem::operator<(other);
    switch (column) {
    case 0:
        return satId < o->satId;
    case 1:
        return longitude < o->longitude;
    case 2:
        return lookAngle < o->lookAngle;
    case 3:
        return network < o->network;
    default:
        return QTreeWidgetItem::operator<(other);
    }
}

template <typename Family, typename Form>
correctionSatSelectDialogCore_t<Family, Form>::correctionSatSelectDialogCore_t(QDialog* dialog_, device_t* proxy_)
    : dialog(dialog_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(dialog);
    f.satList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* queryButton = new QPushButton(QDialog::tr("Query"), dialog);
    queryButton->setObjectName(QStringLiteral("queryButton"));
    f.buttonBox->addButton(queryButton, QDialogButtonBox::ActionRole);
    QObject::connect(queryButton, &QPushButton::clicked, &context, [this] { query(); });
    QObject::connect(f.buttonBox, &QDialogButtonBox::accepted, &context, [this] { submit(); });
    QObject::connect(f.buttonBox, &QDialogButtonBox::rejected, dialog, &QWidget::close);
    QObject::connect(f.autoSelectCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context, [this] {
        noticeOperatorChange();
        updateAutoSelect();
        updateOkButton();
    });
    QObject::connect(f.satList, &QTreeWidget::itemSelectionChanged, &context, [this] {
        noticeOperatorChange();
        updateOkButton();
    });
    QObject::connect(proxy, access::satsUpdated, &context, [this] { updateSatList(); });
    updateAutoSelect();
    updateSatList();
    f.satList->sortByColumn(0, Qt::AscendingOrder);
    // OK starts enabled, as the button box makes it; it follows the choice
    // from the first change of mode or selection. A manual choice without a
    // satellite sends nothing and leaves the dialog open (submit).
}

template <typename Family, typename Form>
auto correctionSatSelectDialogCore_t<Family, Form>::findItemBySatId(unsigned id) const -> satItem_t*
{
    return findTopLevelItem<satItem_t>(form.satList, [id](const satItem_t& item) { return item.satId == id; });
}

template <typename Family, typename Form>
void correctionSatSelectDialogCore_t<Family, Form>::setStateFromDevice()
{
    const device_t& p = *proxy;
    filling = true;
    if (access::selectionValid(p))
        form.autoSelectCombo->setCurrentIndex(access::selectionIsAuto(p) ? 1 : 0);
    selectSatInUse();
    filling = false;
    followsDevice = true;
}

template <typename Family, typename Form>
void correctionSatSelectDialogCore_t<Family, Form>::selectSatInUse()
{
    form.satList->clearSelection();
    unsigned inUse = 0;
    if (access::inUse(*proxy, inUse))
        if (satItem_t* item = findItemBySatId(inUse))
            item->setSelected(true);
}

template <typename Family, typename Form>
void correctionSatSelectDialogCore_t<Family, Form>::noticeOperatorChange()
{
    if (!filling)
        followsDevice = false;
}

template <typename Family, typename Form>
void correctionSatSelectDialogCore_t<Family, Form>::query() { access::querySats(*proxy); }

template <typename Family, typename Form>
void correctionSatSelectDialogCore_t<Family, Form>::updateAutoSelect()
{
    form.satList->setEnabled(form.autoSelectCombo->currentIndex() <= 0);
}

template <typename Family, typename Form>
void correctionSatSelectDialogCore_t<Family, Form>::updateOkButton()
{
    const bool manual = form.autoSelectCombo->currentIndex() <= 0;
    form.buttonBox->button(QDialogButtonBox::Ok)
        ->setEnabled(!manual || form.satList->selectedItems().size() == 1);
}

template <typename Family, typename Form>
void correctionSatSelectDialogCore_t<Family, Form>::updateSatList()
{
    QTreeWidget* list = form.satList;
    const auto& sats = access::sats(*proxy);
    filling = true;
    for (const typename Family::correctionSat_t& sat : sats) {
        if (satItem_t* item = findItemBySatId(sat.satId))
            item->setSatellite(sat);
        else
            list->addTopLevelItem(new satItem_t(sat));
    }
    removeTopLevelItems<satItem_t>(
        list, [&sats](const satItem_t& item) { return sats.contains((unsigned short)item.satId); });
    if (followsDevice)
        selectSatInUse();
    filling = false;
}

template <typename Family, typename Form>
void correctionSatSelectDialogCore_t<Family, Form>::submit()
{
    if (form.autoSelectCombo->currentIndex() > 0) {
        access::autoSelect(*proxy);
        dialog->close();
        return;
    }
    const auto selected = form.satList->selectedItems();
    if (selected.isEmpty())
        return;
    access::select(*proxy, int(static_cast<satItem_t*>(selected.first())->satId));
    dialog->close();
}

} // namespace vorn_common_qt_gui

#endif
