#include "vorn-gui-misket/misketUiCorrectionSatSelectDialog.h"

#include "ui_misketUiCorrectionSatSelectDialog.h"

#include "vorn-message-misket/remoteMisketDevice.h"

#include <QHeaderView>
#include <QPushButton>

#include <cmath>

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;

misketUiCorrectionSatSelectDialog_t::satItem_t::satItem_t(const misketCorrectionSat_t& sat) : satId(sat.satId)
{
    setText(0, QString::number(sat.satId));
    setSatellite(sat);
}

void misketUiCorrectionSatSelectDialog_t::satItem_t::setSatellite(const misketCorrectionSat_t& sat)
{
    longitude = sat.longitude;
    lookAngle = sat.lookAngle;
    network = sat.net1 ? 1 : sat.net2 ? 2 : 0;
    setText(1, QString("%1%2").arg(std::fabs(sat.longitude), 5, 'f', 1, QLatin1Char(' ')).arg(sat.longitude >= 0 ? 'E' : 'W'));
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

bool misketUiCorrectionSatSelectDialog_t::satItem_t::operator<(const QTreeWidgetItem& other) const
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

struct misketUiCorrectionSatSelectDialog_t::private_t {
    remoteMisketDevice_t* proxy;
    Ui_misketUiCorrectionSatSelectDialog form;
};

misketUiCorrectionSatSelectDialog_t::misketUiCorrectionSatSelectDialog_t(remoteMisketDevice_t* proxy,
                                                                         QWidget* parent)
    : QDialog(parent), d(new private_t{proxy, {}})
{
    auto& f = d->form;
    f.setupUi(this);
    f.satList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* query = new QPushButton(tr("Query"), this);
    query->setObjectName(QStringLiteral("queryButton"));
    f.buttonBox->addButton(query, QDialogButtonBox::ActionRole);
    connect(query, &QPushButton::clicked, this, &misketUiCorrectionSatSelectDialog_t::query);
    connect(f.buttonBox, &QDialogButtonBox::accepted, this, &misketUiCorrectionSatSelectDialog_t::submit);
    connect(f.buttonBox, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(f.autoSelectCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &misketUiCorrectionSatSelectDialog_t::updateAutoSelect);
    connect(f.autoSelectCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &misketUiCorrectionSatSelectDialog_t::updateOkButton);
    connect(f.satList, &QTreeWidget::itemSelectionChanged, this, &misketUiCorrectionSatSelectDialog_t::updateOkButton);
    connect(proxy, &remoteMisketDevice_t::correctionSatsUpdated, this,
            &misketUiCorrectionSatSelectDialog_t::updateSatList);
    updateAutoSelect();
    updateSatList();
    f.satList->sortByColumn(0, Qt::AscendingOrder);
}

misketUiCorrectionSatSelectDialog_t::~misketUiCorrectionSatSelectDialog_t() { delete d; }

misketUiCorrectionSatSelectDialog_t::satItem_t* misketUiCorrectionSatSelectDialog_t::findItemBySatId(unsigned id) const
{
    QTreeWidget* list = d->form.satList;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        auto* item = static_cast<satItem_t*>(list->topLevelItem(i));
        if (item->satId == id)
            return item;
    }
    return nullptr;
}

void misketUiCorrectionSatSelectDialog_t::setStateFromDevice()
{
    auto* p = d->proxy;
    if (p->correctionSatSelectionValid())
        d->form.autoSelectCombo->setCurrentIndex(p->correctionSatSelectionIsAuto() ? 1 : 0);
    d->form.satList->clearSelection();
    if (p->correctionSatInUseValid())
        if (satItem_t* item = findItemBySatId(unsigned(p->correctionSatInUse())))
            item->setSelected(true);
}

void misketUiCorrectionSatSelectDialog_t::query() { d->proxy->queryCorrectionSats(); }

void misketUiCorrectionSatSelectDialog_t::updateAutoSelect()
{
    d->form.satList->setEnabled(d->form.autoSelectCombo->currentIndex() <= 0);
}

void misketUiCorrectionSatSelectDialog_t::updateOkButton()
{
    const bool manual = d->form.autoSelectCombo->currentIndex() <= 0;
    d->form.buttonBox->button(QDialogButtonBox::Ok)
        ->setEnabled(!manual || d->form.satList->selectedItems().size() == 1);
}

void misketUiCorrectionSatSelectDialog_t::updateSatList()
{
    QTreeWidget* list = d->form.satList;
    const auto& sats = d->proxy->correctionSats();
    for (const misketCorrectionSat_t& sat : sats) {
        if (satItem_t* item = findItemBySatId(sat.satId))
            item->setSatellite(sat);
        else
            list->addTopLevelItem(new satItem_t(sat));
    }
    for (int i = 0; i < list->topLevelItemCount();) {
        auto* item = static_cast<satItem_t*>(list->topLevelItem(i));
        if (!sats.contains((unsigned short)item->satId))
            delete item;
        else
            ++i;
    }
}

void misketUiCorrectionSatSelectDialog_t::submit()
{
    if (d->form.autoSelectCombo->currentIndex() > 0) {
        d->proxy->autoSelectCorrectionSat();
        close();
        return;
    }
    const auto selected = d->form.satList->selectedItems();
    if (selected.isEmpty())
        return;
    d->proxy->selectCorrectionSat(int(static_cast<satItem_t*>(selected.first())->satId));
    close();
}

} // namespace vorn_common_qt_gui
