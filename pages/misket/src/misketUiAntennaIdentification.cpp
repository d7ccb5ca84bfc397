#include "vorn-gui-misket/misketUiAntennaIdentification.h"

#include "vorn-page-binding/antennaNames.h"
#include "misketPageTables.h"
#include "vorn-page-binding/pageFrame.h"
#include "ui_misketUiAntennaIdentification.h"
#include "vorn-gui-misket/misketUiAntennaConfigDialog.h"

#include "vorn-message-misket/misketNames.h"
#include "vorn-message-misket/remoteMisketDevice.h"
#include "vorn-proxy-common/commandText.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QHeaderView>

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;
using tables = misketPageTables_t;

misketUiAntennaIdentification_t::item_t::item_t(misketAntenna_t a) : antenna(a)
{
    setText(0, misketAntennaName(a));
}

void misketUiAntennaIdentification_t::item_t::setInfo(const misketAntennaInfo_t& i)
{
    info = i;
    setText(1, QString::fromStdString(i.name));
    setText(2, QString::fromStdString(i.serial));
    setText(3, QString::number(i.setupId));
}

void misketUiAntennaIdentification_t::item_t::setHeight(const misketAntennaHeight_t& h)
{
    height = h;
    setText(4, h.useHeight ? YesString : NoString);
    setText(5, QString::number(h.slantRange, 'g', 6));
    setText(6, QString::number(h.radius, 'g', 6));
}

struct misketUiAntennaIdentification_t::private_t {
    remoteMisketDevice_t* proxy;
    Ui_misketUiAntennaIdentification form;
    bool remoteFilled = false;
    bool dualFilled = false;
    QPushButton* configureButton = nullptr;
    misketUiAntennaConfigDialog_t* configDialog = nullptr;
    dialogPage_t* configPage = nullptr;
};

misketUiAntennaIdentification_t::misketUiAntennaIdentification_t(remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t{proxy, {}})
{
    auto& f = d->form;
    f.setupUi(this);
    f.antennaTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connectFrameButtons(this, f.buttonBox);
    d->configureButton = new QPushButton(tr("Configure"), this);
    d->configureButton->setObjectName(QStringLiteral("configureButton"));
    f.buttonBox->addButton(d->configureButton, QDialogButtonBox::ActionRole);
    connect(d->configureButton, &QPushButton::clicked, this,
            &misketUiAntennaIdentification_t::configureSelectedAntenna);
    d->configDialog = new misketUiAntennaConfigDialog_t(proxy, this);
    d->configPage = new dialogPage_t(d->configDialog);
    // Names come from the receiver: shown as they stand.
    f.antRemoteNameLabel->setTextFormat(Qt::PlainText);
    f.antDualModeLabel->setTextFormat(Qt::PlainText);

    connect(proxy, &remoteMisketDevice_t::antennaInfosUpdated, this, &misketUiAntennaIdentification_t::updateInfo);
    connect(proxy, &remoteMisketDevice_t::antennaHeightsUpdated, this, &misketUiAntennaIdentification_t::updateAdjust);
    connect(proxy, &remoteMisketDevice_t::antennaRemoteUpdated, this,
            &misketUiAntennaIdentification_t::updateAntRemote);
    connect(proxy, &remoteMisketDevice_t::antennaDualModeUpdated, this,
            &misketUiAntennaIdentification_t::updateAntDualMode);
    connect(proxy, &remoteMisketDevice_t::antennaListReset, this, &misketUiAntennaIdentification_t::initAntList);
    connect(proxy, &remoteMisketDevice_t::antennaNameAdded, this, &misketUiAntennaIdentification_t::addAntName);
    connect(f.antennaTree, &QTreeWidget::itemSelectionChanged, this,
            &misketUiAntennaIdentification_t::checkSelectedAntenna);
    connect(f.antennaTree, &QTreeWidget::itemDoubleClicked, this,
            &misketUiAntennaIdentification_t::configureSelectedAntenna);

    initAntList();
    initAntDualMode();
    checkSelectedAntenna();
}

misketUiAntennaIdentification_t::~misketUiAntennaIdentification_t()
{
    delete d->configPage;
    delete d;
}

misketUiAntennaIdentification_t::item_t* misketUiAntennaIdentification_t::itemForAntenna(misketAntenna_t antenna)
{
    QTreeWidget* tree = d->form.antennaTree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto* item = static_cast<item_t*>(tree->topLevelItem(i));
        if (item->antenna == antenna)
            return item;
    }
    return nullptr;
}

misketUiAntennaIdentification_t::item_t* misketUiAntennaIdentification_t::selectedItem() const
{
    const auto selected = d->form.antennaTree->selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<item_t*>(selected.first());
}

void misketUiAntennaIdentification_t::updateInfo()
{
    if (!d->proxy->antennaInfoValid())
        return;
    for (misketAntenna_t a : {misketAntenna1, misketAntenna2}) {
        item_t* item = itemForAntenna(a);
        if (!item) {
            item = new item_t(a);
            d->form.antennaTree->addTopLevelItem(item);
        }
        item->setInfo(d->proxy->antennaInfo(a != misketAntenna1));
    }
}

void misketUiAntennaIdentification_t::updateAdjust()
{
    if (!d->proxy->antennaHeightValid())
        return;
    for (misketAntenna_t a : {misketAntenna1, misketAntenna2}) {
        item_t* item = itemForAntenna(a);
        if (!item) {
            item = new item_t(a);
            d->form.antennaTree->addTopLevelItem(item);
        }
        item->setHeight(d->proxy->antennaHeight(a != misketAntenna1));
    }
}

void misketUiAntennaIdentification_t::checkSelectedAntenna() { d->configureButton->setEnabled(selectedItem()); }

void misketUiAntennaIdentification_t::configureSelectedAntenna()
{
    item_t* item = selectedItem();
    if (!item)
        return;
    d->configDialog->setAntenna(item->antenna);
    d->configDialog->setInfo(item->info);
    d->configDialog->setHeight(item->height);
    d->configPage->show();
}

void misketUiAntennaIdentification_t::initAntList()
{
    QComboBox* combo = d->form.antRemoteNameCombo;
    combo->clear();
    combo->addItems({tables::antennaAuto, tables::antennaNone});
    for (const QString& name : d->proxy->antennaList())
        addAntName(name);
}

void misketUiAntennaIdentification_t::addAntName(const QString& name)
{
    QComboBox* combo = d->form.antRemoteNameCombo;
    // A name kept for the receiver's remote antenna gives way to the list's.
    const int kept = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (kept < 0)
        combo->addItem(name);
    resetAntRemote();
    resetAntDualMode();
}

void misketUiAntennaIdentification_t::updateAntRemote()
{
    QLabel* label = d->form.antRemoteNameLabel;
    if (!d->proxy->antennaRemoteValid()) {
        label->setText(NoDataString);
        return;
    }
    const auto& r = d->proxy->antennaRemote();
    label->setText((r.useAuto ? tr("(Auto) ") : QString()) + QString::fromStdString(r.name));
    if (!d->remoteFilled) {
        resetAntRemote();
        d->remoteFilled = true;
    }
}

void misketUiAntennaIdentification_t::resetAntRemote()
{
    if (!d->proxy->antennaRemoteValid())
        return;
    const auto& r = d->proxy->antennaRemote();
    if (r.useAuto)
        d->form.antRemoteNameCombo->setCurrentIndex(0);
    else
        selectKeepingName(d->form.antRemoteNameCombo, QString::fromStdString(r.name));
}

void misketUiAntennaIdentification_t::initAntDualMode()
{
    d->form.antDualModeCombo->clear();
    for (const char* mode : tables::antennaDualModes)
        d->form.antDualModeCombo->addItem(mode);
}

void misketUiAntennaIdentification_t::updateAntDualMode()
{
    if (!d->proxy->antennaDualModeValid()) {
        d->form.antDualModeLabel->setText(NoDataString);
        return;
    }
    d->form.antDualModeLabel->setText(QString::fromStdString(d->proxy->antennaDualMode().mode));
    if (!d->dualFilled) {
        resetAntDualMode();
        d->dualFilled = true;
    }
}

void misketUiAntennaIdentification_t::resetAntDualMode()
{
    if (!d->proxy->antennaDualModeValid())
        return;
    const QString mode = QString::fromStdString(d->proxy->antennaDualMode().mode);
    d->form.antDualModeCombo->setCurrentIndex(
        d->form.antDualModeCombo->findText(mode, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void misketUiAntennaIdentification_t::reset()
{
    resetAntRemote();
    resetAntDualMode();
}

void misketUiAntennaIdentification_t::query()
{
    d->proxy->queryAntennaInfo();
    d->proxy->queryAntennaHeight();
    d->proxy->queryAntennaRemote();
    d->proxy->queryAntennaDualMode();
}

// Each setting goes only once the receiver has reported it and the combo
// shows a choice: an Apply never sends what nobody chose.
void misketUiAntennaIdentification_t::submit()
{
    errorText_t errors;
    auto* p = d->proxy;
    QComboBox* remote = d->form.antRemoteNameCombo;
    const int i = remote->currentIndex();
    if (p->antennaRemoteValid() && i >= 0) {
        misketAntennaRemote_t r;
        r.useAuto = i == 0;
        const QString name = i == 0 ? QString() : remote->currentText().toUpper();
        const QString error = commandTextError(tr("IGS antenna name"), name, 0, tables::antennaTextMaxLength);
        if (error.isEmpty()) {
            r.name = name.toStdString();
            p->setAntennaRemote(r);
        } else {
            errors << error << Qt::endl;
        }
    }
    QComboBox* dual = d->form.antDualModeCombo;
    if (p->antennaDualModeValid() && dual->currentIndex() >= 0) {
        misketAntennaDualMode_t m;
        m.mode = dual->currentText().toUpper().toStdString();
        p->setAntennaDualMode(m);
    }
    errors.report(this);
}

} // namespace vorn_common_qt_gui
