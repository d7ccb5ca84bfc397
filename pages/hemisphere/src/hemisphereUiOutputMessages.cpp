/*
 * Lists a Hemisphere receiver's output messages per port and sets how often each is sent. The
 * chosen port decides which of the proxy's stored rates fill the tree, and the selected row in
 * turn fills the method, rate and interval fields. Apply reads those fields back into one rate in
 * Hz and hands it to the proxy, whose update signals repaint the rows. Selection, port and rows
 * hang together, so a port change clears the selection and the rows before refilling them. A
 * second stacked page passes its submit, reset and query on to a separate settings object.
 */
#include "vorn-gui-hemisphere/hemisphereUiOutputMessages.h"

#include "ui_hemisphereUiOutputMessages.h"

#include "hemisphereOutputSettings.h"

#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-page-binding/applyNotice.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/proxyLifetime.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/dialogPage.h"

#include <QDebug>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>

#include <cmath>
#include <tuple>

namespace vorn_common_qt_gui {

using vorn_common_qt::hemisphereMessageId_t;
using vorn_common_qt::hemispherePort_t;
using vorn_common_qt::remoteBramlet_t;

namespace {

// Ports are numbered from 0, and the port list is filled in that order, so a list index doubles as
// a hemispherePort_t value.
constexpr int outputPortCount = 6;  // Port A .. Flash Drive
// An index into the form's rate list, not a rate. It has to move along if entries of that list are
// added or reordered.
constexpr int rateComboOneHz = 4;

// The text messages every list holds, in list order.
const char* const outputMessageNames[] = {"GPALM", "GPDTM", "GPGBS", "GPGGA", "GPGLL", "GNGNS", "GPGRS",
                                          "GNGSA", "GPGST", "GPGSV", "HEHDT", "GPRMC", "HEROT", "GPRRE",
                                          "GPVTG", "GPZDA", "RTCM3", "CMR",   "ROX"};

QString addBinaryPrefix(const QString& name)
{
    return QStringLiteral("BIN") + name;
}

// A name without the prefix comes back unchanged: "BIN1" gives "1", "GPGGA" stays "GPGGA".
QString removeBinaryPrefix(const QString& name)
{
    return name.startsWith(QStringLiteral("BIN")) ? name.mid(3) : name;
}

// The receiver's "??" (not-acknowledged) message is shown as "NAK".
QString shownMessageName(const std::string& name)
{
    return name == "??" ? QStringLiteral("NAK") : QString::fromStdString(name);
}

// The whole number a rate stands for, when it is one within 0.001 Hz;
// -1 otherwise.
long long wholeRate(double rate)
{
    // For example 5.0004 gives 5, while 0.4 truncates to 0, is 0.4 away from it and gives -1.
    const double whole = std::trunc(rate);
    return std::fabs(rate - whole) < 0.001 ? static_cast<long long>(whole) : -1;
}

// The box has no parent, so whoever calls this must arrange its deletion. Its finished signal
// carries the pressed standard button, which the result handlers compare with Yes; answering No or
// closing the box therefore changes nothing.
QMessageBox* makeDisableBox(const QString& title, const QString& text, const char* name)
{
    auto* box = new QMessageBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

// The receiver's own name stays in name_, and only the column text is altered for display. Lookups
// and commands must go through name(), because "NAK" and "BIN1" are not names the receiver uses.
hemisphereUiOutputMessages_t::item_t::item_t(const std::string& name, bool ascii) : name_(name), ascii_(ascii)
{
    setText(0, ascii ? shownMessageName(name) : addBinaryPrefix(QString::fromStdString(name)));
}

hemisphereUiOutputMessages_t::item_t::~item_t() = default;

void hemisphereUiOutputMessages_t::item_t::showDisabled()
{
    setText(1, QObject::tr("Disabled"));
}

// The rate is in Hz and the text gives its interval: 5 reads "Interval 0.20(5)" and 0.4 reads
// "Interval 2.50", without a whole rate in brackets.
void hemisphereUiOutputMessages_t::item_t::showOutput(double rate)
{
    if (rate == 0) {
        showDisabled();
        return;
    }
    // Written as a negation so that NaN lands here together with negative rates, before the
    // division below.
    if (!(rate > 0)) {
        setText(1, vorn_common_qt::UnknownString);
        return;
    }
    QString text = QObject::tr("Interval %1").arg(1.0 / rate, 0, 'f', 2);
    const long long whole = wholeRate(rate);
    if (whole >= 0)
        text += QStringLiteral("(%1)").arg(whole);
    setText(1, text);
}

// The two disable boxes are parentless and deleted by the page's destructor, while the interval
// warning is a child of the page and goes with it.
struct hemisphereUiOutputMessages_t::private_t {
    // The port the tree shows and the commands address. It changes only in updateSelectedPort, so
    // it can differ from the list's choice while no active port is known.
    hemispherePort_t port = hemisphere_family::PORT_A;
    remoteBramlet_t* device = nullptr;
    Ui_hemisphereUiOutputMessages ui;
    dialogPage_t* disableDialog = nullptr;
    dialogPage_t* disableAllDialog = nullptr;
    dialogPage_t* intervalWarning = nullptr;
    QPushButton* disableButton = nullptr;
    QPushButton* disableAllButton = nullptr;
    hemisphereOutputSettings_t* settings = nullptr;
};

hemisphereUiOutputMessages_t::hemisphereUiOutputMessages_t(remoteBramlet_t* proxy) : QWidget(nullptr), d(new private_t)
{
    d->device = proxy;
    auto& ui = d->ui;
    ui.setupUi(this);
    ui.messagesTreeWidget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    connect(ui.messagesButtonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &hemisphereUiOutputMessages_t::submitMessageSettings);
    connect(ui.messagesButtonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, this,
            &hemisphereUiOutputMessages_t::resetMessageSettings);
    // Returns the button so that the two disable buttons can be kept; updateSelectedPort switches
    // them on and off.
    auto add = [this](const char* text, const char* name, void (hemisphereUiOutputMessages_t::*slot)()) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        d->ui.messagesButtonBox->addButton(b, QDialogButtonBox::ActionRole);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    add("Query", "queryButton", &hemisphereUiOutputMessages_t::queryMessageSettings);
    d->disableButton = add("Disable", "disableButton", &hemisphereUiOutputMessages_t::confirmDisableSelected);
    d->disableAllButton = add("Disable All", "disableAllButton", &hemisphereUiOutputMessages_t::confirmDisableAll);
    add("General Settings", "generalSettingsButton", &hemisphereUiOutputMessages_t::showSettingsPage);
    // The method is given as a string, which the compiler does not check, so a rename of
    // submitGeneralSettings must be repeated here.
    connect(ui.settingsButtonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            [this] { submitWithNotice(this, "submitGeneralSettings"); });
    connect(ui.settingsButtonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, this,
            &hemisphereUiOutputMessages_t::resetGeneralSettings);
    // A braced list needs elements of one type, so the slots named here must share a signature.
    for (auto [text, name, slot] : {std::make_tuple("Query", "settingsQueryButton",
                                                    &hemisphereUiOutputMessages_t::queryGeneralSettings),
                                    std::make_tuple("Messages", "messagesButton",
                                                    &hemisphereUiOutputMessages_t::showMessagesPage)}) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        ui.settingsButtonBox->addButton(b, QDialogButtonBox::ActionRole);
        connect(b, &QPushButton::clicked, this, slot);
    }

    connect(ui.portsCombo, &QComboBox::currentIndexChanged, this, &hemisphereUiOutputMessages_t::updateSelectedPort);
    connect(ui.messagesTreeWidget, &QTreeWidget::itemSelectionChanged, this,
            &hemisphereUiOutputMessages_t::updateSelectedMessage);
    connect(ui.methodCombo, &QComboBox::currentIndexChanged, this, &hemisphereUiOutputMessages_t::updateOutputMethod);
    connect(ui.rateCombo, &QComboBox::currentIndexChanged, this, &hemisphereUiOutputMessages_t::updateOutputInterval);
    connect(proxy, &remoteBramlet_t::activePortUpdated, this, &hemisphereUiOutputMessages_t::updateSelectedPort);
    connect(proxy, &remoteBramlet_t::outputConfigUpdated, this,
            qOverload<hemispherePort_t, const hemisphereMessageId_t&, double>(&hemisphereUiOutputMessages_t::updateItem));
    connect(proxy, &remoteBramlet_t::outputsCleared, this, &hemisphereUiOutputMessages_t::clearAllItems);

    // The rate column stays blank until updateSelectedPort accepts a port, a report for the
    // current port arrives, or the outputs are cleared.
    for (const char* name : outputMessageNames)
        ui.messagesTreeWidget->addTopLevelItem(new item_t(name, true));

    QMessageBox* one = makeDisableBox(tr("Confirm Disable Hemisphere Output Message"),
                                      tr("Are you sure you want to disable output of this message?"), "disableBox");
    connect(one, &QDialog::finished, this, &hemisphereUiOutputMessages_t::confirmDisableResult);
    d->disableDialog = new dialogPage_t(one);
    QMessageBox* all =
        makeDisableBox(tr("Confirm Disable Hemisphere Output Messages"),
                       tr("Are you sure you want to disable output of all messages on this port?"), "disableAllBox");
    connect(all, &QDialog::finished, this, &hemisphereUiOutputMessages_t::confirmDisableAllResult);
    d->disableAllDialog = new dialogPage_t(all);
    // the boxes have no parent: they end their work with the proxy on their own
    closeWithProxy(one, proxy);
    closeWithProxy(all, proxy);
    auto* warning = new QMessageBox(QMessageBox::Warning, tr("Invalid Custom Interval"),
                                    tr("Message output interval must be greater than 0."), QMessageBox::Ok, this);
    warning->setObjectName(QStringLiteral("invalidIntervalBox"));
    d->intervalWarning = new dialogPage_t(warning, this);

    // The first entry added to an empty list becomes current and emits the change signal, which
    // runs updateSelectedPort. The tree rows and the disable buttons it touches must therefore
    // exist before this loop.
    for (int port = 0; port < outputPortCount; ++port)
        ui.portsCombo->addItem(vorn_common_qt::hemispherePortName(hemispherePort_t(port)));

    updateSelectedPort();
    // Called directly because the form set its initial method before the signal was connected;
    // this brings the rate list and interval field into line with it.
    updateOutputMethod();
    d->settings = new hemisphereOutputSettings_t(ui, proxy, this);
    // Connected only after the settings object exists, since the handler dereferences it.
    connect(ui.hprDistanceEdit, &distanceEdit_t::unitChanged, this,
            &hemisphereUiOutputMessages_t::handleHprDistanceEditUnitChanged);
    showMessagesPage();
}

// The boxes have no parent: the holders own them.
hemisphereUiOutputMessages_t::~hemisphereUiOutputMessages_t()
{
    // Fetched first, because the holders that know the boxes are deleted before the boxes
    // themselves.
    QDialog* one = d->disableDialog->dialog();
    QDialog* all = d->disableAllDialog->dialog();
    delete d->disableDialog;
    delete d->disableAllDialog;
    delete one;
    delete all;
    delete d;
}

void hemisphereUiOutputMessages_t::showMessagesPage()
{
    d->ui.stackedWidget->setCurrentWidget(d->ui.messagesPage);
}

void hemisphereUiOutputMessages_t::showSettingsPage()
{
    d->ui.stackedWidget->setCurrentWidget(d->ui.settingsPage);
}

void hemisphereUiOutputMessages_t::queryMessageSettings()
{
    d->device->queryAllOutputs();
}

// Turns the fields into one rate: method index 1 means on, and any other leaves the rate at 0,
// which disables the message. Rate list index 0 means a custom interval in seconds, so 2.5 is sent
// as 0.4 Hz; the other entries are read as Hz from their text.
void hemisphereUiOutputMessages_t::submitMessageSettings()
{
    auto& ui = d->ui;
    // The group is disabled while no message is selected, so there is nothing to send.
    if (!ui.messageSettingsGroup->isEnabled())
        return;
    double rate = 0;
    if (ui.methodCombo->currentIndex() == 1) {
        if (ui.rateCombo->currentIndex() != 0) {
            rate = ui.rateCombo->currentText().toDouble();
        } else {
            // An interval that does not read or is not above 0 is refused
            // with a warning that leaves the page usable.
            bool ok = false;
            const double interval = ui.intervalLineEdit->text().toDouble(&ok);
            // The negated comparison also refuses NaN, and stopping here keeps a zero interval out
            // of the division below.
            if (!ok || !(interval > 0)) {
                d->intervalWarning->show();
                return;
            }
            rate = 1.0 / interval;
        }
    }
    QString name = ui.messageNameLineEdit->text();
    if (name == QStringLiteral("NAK"))
        name = QStringLiteral("??");
    item_t* item = findItem(name.toStdString());
    if (!item) {
        qWarning("No item found for message with id %s", qPrintable(name));
        return;
    }
    // Whether the message is text or binary comes from the row, as the field does not show it.
    d->device->setOutput(d->port, hemisphereMessageId_t(removeBinaryPrefix(name).toStdString(), item->ascii()),
                         rate);
    // The requested rate is not written into the row; updateItem writes a rate when the proxy
    // reports one for this port.
    item->showDisabled();
}

void hemisphereUiOutputMessages_t::resetMessageSettings()
{
    updateSelectedMessage();
}

void hemisphereUiOutputMessages_t::confirmDisableSelected()
{
    if (selectedItem())
        d->disableDialog->show();
}

void hemisphereUiOutputMessages_t::confirmDisableResult(int result)
{
    if (result == QMessageBox::Yes)
        disableSelected();
}

// The selection is checked again because it can vanish while the question is open, for instance
// when an active port update runs updateSelectedPort.
void hemisphereUiOutputMessages_t::disableSelected()
{
    if (item_t* item = selectedItem())
        d->device->setOutput(d->port, hemisphereMessageId_t(item->name(), item->ascii()), 0);
}

void hemisphereUiOutputMessages_t::confirmDisableAll()
{
    d->disableAllDialog->show();
}

void hemisphereUiOutputMessages_t::confirmDisableAllResult(int result)
{
    if (result == QMessageBox::Yes)
        disableAll();
}

// The rows are left alone here and change through the proxy's outputsCleared and
// outputConfigUpdated signals.
void hemisphereUiOutputMessages_t::disableAll()
{
    d->device->turnOffAllOutput(d->port);
}

// Without an active port the combo's change is not taken over.
void hemisphereUiOutputMessages_t::updateSelectedPort()
{
    if (!d->device->activePortValid())
        return;
    auto& ui = d->ui;
    d->port = hemispherePort_t(ui.portsCombo->currentIndex());
    // The receiver's active port is shown but locked: a warning appears, and neither selecting a
    // message nor disabling is possible.
    const bool control = d->port == d->device->activePort();
    ui.warningLabel->setVisible(control);
    ui.messagesTreeWidget->setEnabled(!control);
    d->disableButton->setEnabled(!control);
    d->disableAllButton->setEnabled(!control);
    ui.messagesTreeWidget->setCurrentItem(nullptr);
    ui.messagesTreeWidget->clearSelection();
    // Rows outlive a port change, so without this a message that the new port does not report
    // would keep the previous port's rate.
    clearAllItems();
    if (const auto* outputs = d->device->portOutputs(d->port))
        for (auto it = outputs->cbegin(); it != outputs->cend(); ++it)
            updateItem(it.key(), it.value());
    // Clearing the selection signals only if something was selected, so the fields are refreshed
    // here in either case.
    updateSelectedMessage();
}

// The rate list is seeded only by a whole rate (within 0.001 Hz) that it
// holds; any other rate comes back as "Custom Interval" with its interval,
// so that an unchanged Apply sends the rate the receiver reported.
void hemisphereUiOutputMessages_t::updateSelectedMessage()
{
    auto& ui = d->ui;
    item_t* item = selectedItem();
    if (!item) {
        ui.messageNameLineEdit->clear();
        ui.messageSettingsGroup->setEnabled(false);
        return;
    }
    // The rate comes from the proxy rather than from the row's text, which is rounded to two
    // decimals.
    const double rate = d->device->messageOutput(d->port, hemisphereMessageId_t(item->name(), item->ascii()));
    ui.messageNameLineEdit->setText(shownMessageName(item->name()));
    // This must precede the rate list: a changed method runs updateOutputMethod, which selects the
    // 1 Hz entry and would overwrite a rate set earlier.
    ui.methodCombo->setCurrentIndex(rate > 0 ? 1 : 0);
    if (rate > 0) {
        const long long whole = wholeRate(rate);
        // 5 Hz looks for the entry "5". 0.4 Hz has no whole rate, so the index is -1, entry 0 is
        // chosen below and the interval becomes 2.50.
        const int index = whole > 0 ? ui.rateCombo->findText(QString::number(whole), Qt::MatchExactly) : -1;
        ui.rateCombo->setCurrentIndex(index > 0 ? index : 0);
        setEditDouble(ui.intervalLineEdit, 1.0 / rate, 7, 2, 'f', QLatin1Char('0'));
    }
    ui.messageSettingsGroup->setEnabled(true);
}

void hemisphereUiOutputMessages_t::updateOutputMethod()
{
    auto& ui = d->ui;
    const bool on = ui.methodCombo->currentIndex() != 0;
    ui.rateCombo->setEnabled(on);
    // With output off the list has no current entry. Index -1 is not the custom entry 0, so the
    // interval field is disabled too.
    ui.rateCombo->setCurrentIndex(on ? rateComboOneHz : -1);
    // Needed even though the rate list has its own signal, which stays silent when the index does
    // not change.
    updateOutputInterval();
}

void hemisphereUiOutputMessages_t::updateOutputInterval()
{
    d->ui.intervalLineEdit->setEnabled(d->ui.rateCombo->currentIndex() == 0);
}

void hemisphereUiOutputMessages_t::submitGeneralSettings()
{
    d->settings->submit();
}

void hemisphereUiOutputMessages_t::resetGeneralSettings()
{
    d->settings->reset();
}

void hemisphereUiOutputMessages_t::queryGeneralSettings()
{
    d->settings->query();
}

void hemisphereUiOutputMessages_t::handleHprDistanceEditUnitChanged()
{
    d->settings->showRadius();
}

// Rows are kept and only their text is reset, so messages added by earlier reports stay listed.
// The cast relies on each top-level row being an item_t, as both places that add rows ensure.
void hemisphereUiOutputMessages_t::clearAllItems()
{
    QTreeWidget* tree = d->ui.messagesTreeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        static_cast<item_t*>(tree->topLevelItem(i))->showDisabled();
}

// Reports for other ports are dropped here; switching to such a port reads its rates from the
// proxy's portOutputs.
void hemisphereUiOutputMessages_t::updateItem(hemispherePort_t port, const hemisphereMessageId_t& id, double rate)
{
    if (port == d->port)
        updateItem(id, rate);
}

void hemisphereUiOutputMessages_t::updateItem(const hemisphereMessageId_t& id, double rate)
{
    item_t* item = findItem(id.id);
    if (!item) {
        // Messages outside the fixed name list, such as binary ones, get their row at the first
        // report.
        item = new item_t(id.id, id.ascii);
        d->ui.messagesTreeWidget->addTopLevelItem(item);
    }
    item->showOutput(rate);
}

hemisphereUiOutputMessages_t::item_t* hemisphereUiOutputMessages_t::findItem(const std::string& name) const
{
    QTreeWidget* tree = d->ui.messagesTreeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto* item = static_cast<item_t*>(tree->topLevelItem(i));
        if (item->name() == name)
            return item;
    }
    return nullptr;
}

// Null when nothing is selected, so callers must test the result; with several rows selected only
// the first counts.
hemisphereUiOutputMessages_t::item_t* hemisphereUiOutputMessages_t::selectedItem() const
{
    const auto selected = d->ui.messagesTreeWidget->selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<item_t*>(selected.first());
}

} // namespace vorn_common_qt_gui
