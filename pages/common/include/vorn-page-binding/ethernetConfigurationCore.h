/*
 * Shows a receiver's network settings, takes edits to them and sends the changes through the
 * proxy. Data comes in as proxy signals: address reports go to the address part, WiFi control and
 * passkey reports to two groups in the binding, and access point reports to rows of the tree.
 * Settings go out on submit(), which tries its three parts in turn and reports their errors
 * together, while scan, connect and disconnect act from their own buttons. Connecting may pass
 * through a disconnect question and a passkey dialog, and the selected row is looked up again
 * after each of them.
 */
#ifndef VORN_PAGE_BINDING_ETHERNETCONFIGURATIONCORE_H
#define VORN_PAGE_BINDING_ETHERNETCONFIGURATIONCORE_H

// The network page of any receiver family with Ethernet and WiFi: the
// wired interface's IPv4 configuration (DHCP or by hand), the WiFi radio's
// state, role and band, and by role either the access points the receiver's
// WiFi client has found (scan, connect, disconnect) or the security of the
// access point the receiver offers itself.
//
// Outside text stays outside: an SSID comes from any access point in
// range. It is shown as plain text, and one that fails the command-text
// check cannot be connected to. Passkeys are secrets: the access point's
// passkey label tells only whether one is set, the edits echo as passwords.
//
// Family gives the proxy (device_t), the records and enumerations
// (ethernetSource_t, wiFiState_t, wiFiRole_t, wiFiSecurity_t,
// wiFiClientAp_t), their names (ethernetSourceName, wiFiRoleName,
// wiFiSecurityName), the passkey dialog (wiFiPasskeyDialog_t) and the tables
// (wiFiBands, wiFiPasskey*, ssid*); Form is the page's form.

#include "vorn-page-binding/ethernetAddressPart.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/proxyLifetime.h"
#include "vorn-page-binding/secretText.h"
#include "vorn-page-binding/treeRows.h"

#include "vorn-common-qt/strings.h"
#include "vorn-proxy-common/commandText.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidgetItem>

#include <array>
#include <memory>
#include <optional>

namespace vorn_common_qt_gui {

namespace page_detail {

// "2.4 GHz", "5.0 GHz".
inline QString bandString(double ghz) { return QStringLiteral("%1 GHz").arg(ghz, 0, 'f', 1); }

} // namespace page_detail

// The core works on a page and a proxy it never deletes. It uses the proxy without a null check,
// so the caller must pass a live one. Combo rows and enumeration values are converted into each
// other by plain casts, so the rows must stay in the order of the enumerators.
template <typename Family, typename Form>
class ethernetConfigurationCore_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;
    using ap_t = typename Family::wiFiClientAp_t;

    ethernetConfigurationCore_t(QWidget* page, device_t* proxy);
    ~ethernetConfigurationCore_t();

    void submit();
    void reset();
    void query();

private:
    // One access point the WiFi client has found; the SSID is its key.
    class apItem_t : public QTreeWidgetItem {
    public:
        // The constructor writes the name and lets update() fill the rest, including connectable.
        // The initial "No" stands until a client status names this SSID.
        explicit apItem_t(const ap_t& ap) : ssid(ap.ssid)
        {
            setText(0, QString::fromStdString(ap.ssid));
            setText(4, vorn_common_qt::NoString);
            update(ap);
        }
        void update(const ap_t& ap);
        void setConnected(bool on);

        // The SSID as the receiver reported it, not the text on display. Lookups compare this
        // string and the connect command sends it, so nothing depends on the conversion to
        // QString.
        std::string ssid;
        // Follows the client status, not the access point reports: setConnected() writes it and
        // update() leaves it as it is.
        bool connected = false;
        bool connectable = false;  // the SSID may go into a receiver command
        // Value 0 connects without a passkey; for any other value connectAp() opens the passkey
        // dialog first.
        typename Family::wiFiSecurity_t security{};
    };

    typename Family::ethernetSource_t source() const
    {
        // An empty combo has index -1, which would be no valid source, so it counts as 0.
        return typename Family::ethernetSource_t(form.sourceCombo->currentIndex() < 0 ? 0 : form.sourceCombo->currentIndex());
    }
    void buildBoxes();
    void showEthernetPage(bool ethernet);
    void updateConfig()
    {
        // update() rewrites the labels and, when there is a configuration, the inputs too, so a
        // new report replaces address text that was typed but not yet submitted. With the group
        // off, submitting the addresses sends nothing.
        const bool known = addresses->update(source());
        form.ethernetConfigGroup->setEnabled(known);
        // no configuration, no mode either
        if (!known)
            form.modeCombo->setCurrentIndex(-1);
    }
    void checkWiFiState();
    void submitWiFiControl();
    void checkWiFiSecurityMode();
    void submitWiFiPasskey(errorText_t& errors);
    void clearApTable();
    void handleWiFiAccessPointAdded(const ap_t& ap);
    void updateWiFiClientStatus();
    void checkDisconnectButton();
    void updateSelectedAp();
    void wiFiScan();
    void confirmDisconnectCurrent();
    void connectAp();
    void updatePasskeyFromDialog();
    apItem_t* apItemForName(const std::string& ssid) const;
    apItem_t* selectedApItem() const;
    bool isAnotherApConnected(const apItem_t* item) const;

    QWidget* page;
    device_t* proxy;
    Form form;
    QPushButton* ipAddressButton = nullptr;
    QPushButton* wiFiConfigButton = nullptr;
    // The boxes are declared before the holders that point to them. Members are destroyed in
    // reverse order, so the holders would go first even without the explicit resets in the
    // destructor.
    std::unique_ptr<QMessageBox> confirmDisconnectBox;
    std::unique_ptr<QMessageBox> confirmDisconnectCurrentBox;
    std::unique_ptr<dialogPage_t> confirmDisconnect;
    std::unique_ptr<dialogPage_t> confirmDisconnectCurrentPage;
    // A plain pointer, constructed with the page; the core never deletes it.
    typename Family::wiFiPasskeyDialog_t* passkeyDialog = nullptr;
    std::unique_ptr<dialogPage_t> passkeyPage;
    pageBinding_t binding;
    // Both groups live in the binding; these pointers are set in the constructor and own nothing.
    bindingGroup_t* wiFiControl = nullptr;
    bindingGroup_t* wiFiPasskey = nullptr;
    // Connections made for the core end with it.
    QObject context;
    // Made once the form is set up.
    std::optional<ethernetAddressPart_t<Family, Form>> addresses;
};

// Refreshes a row from a later report of the same SSID. The connected flag is kept and column 4 is
// written from it, so a repeated report does not turn a "Yes" into "No".
template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::apItem_t::update(const ap_t& ap)
{
    ssid = ap.ssid;
    security = ap.security;
    // The verdict is worked out once per report and kept, so the connect button and the connect
    // path agree on it without checking the name again.
    connectable = vorn_common_qt::checkCommandText(QString::fromStdString(ap.ssid), tables::ssidMinLength,
                                                   tables::ssidMaxLength, tables::commandFrameBytes)
                      .ok();
    setText(1, Family::wiFiSecurityName(ap.security));
    setText(2, QString::number(ap.channel));
    setText(3, QString::number(ap.rssPercent));
    setText(4, connected ? vorn_common_qt::YesString : vorn_common_qt::NoString);
}

template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::apItem_t::setConnected(bool on)
{
    connected = on;
    setText(4, on ? vorn_common_qt::YesString : vorn_common_qt::NoString);
}

// The order matters: the form is set up first, then the address part that takes its widgets, then
// the signals, then the combo rows. Filling the combos already fires the handlers, so everything
// they use has to exist by then.
template <typename Family, typename Form>
ethernetConfigurationCore_t<Family, Form>::ethernetConfigurationCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    // The address part collects the form's line edits in its constructor, so it can be made only
    // after setupUi().
    addresses.emplace(page, proxy, f, &context);
    hideSecretEdit(f.wiFiPasskeyLineEdit);
    ipAddressButton = new QPushButton(QWidget::tr("IP Address"), page);
    ipAddressButton->setObjectName(QStringLiteral("ipAddressButton"));
    wiFiConfigButton = new QPushButton(QWidget::tr("WiFi Config"), page);
    wiFiConfigButton->setObjectName(QStringLiteral("wiFiConfigButton"));
    f.buttonBox->addButton(ipAddressButton, QDialogButtonBox::ActionRole);
    f.buttonBox->addButton(wiFiConfigButton, QDialogButtonBox::ActionRole);

    QObject::connect(f.sourceCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context,
                     [this] { updateConfig(); });
    // The role row is used directly as the index of the stacked page, so the pages must be in the
    // order of the roles.
    QObject::connect(f.wiFiRoleCombo, qOverload<int>(&QComboBox::currentIndexChanged), f.wiFiStackedWidget,
                     &QStackedWidget::setCurrentIndex);
    QObject::connect(f.wiFiStateCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context,
                     [this] { checkWiFiState(); });
    QObject::connect(f.wiFiSecurityCombo, qOverload<int>(&QComboBox::currentIndexChanged), &context,
                     [this] { checkWiFiSecurityMode(); });
    QObject::connect(f.apTreeWidget, &QTreeWidget::itemSelectionChanged, &context, [this] { updateSelectedAp(); });
    connectFrameButtons(page, f.buttonBox);

    auto* p = proxy;
    // The first function tells whether the proxy has the data, the second writes the current-value
    // labels and the third the inputs. Labels and inputs are kept apart so that the inputs can be
    // rewritten on their own by a reset.
    wiFiControl = &binding.add(
        [p] { return p->wiFiControlValid(); }, {f.wiFiStateLabel, f.wiFiRoleLabel, f.wiFiBandLabel},
        [p, &f] {
            f.wiFiStateLabel->setText(comboItemText(f.wiFiStateCombo, int(p->wiFiState())));
            f.wiFiRoleLabel->setText(comboItemText(f.wiFiRoleCombo, int(p->wiFiRole())));
            f.wiFiBandLabel->setText(page_detail::bandString(p->wiFiBand()));
        },
        {f.wiFiControlGroup},
        [p, &f] {
            selectComboValue(f.wiFiStateCombo, int(p->wiFiState()));
            selectComboValue(f.wiFiRoleCombo, int(p->wiFiRole()));
            // The band is found by exact comparison with the number stored in each row, not by its
            // text. If no row holds the reported value, the combo keeps the row it had.
            for (int i = 0; i < f.wiFiBandCombo->count(); ++i)
                if (f.wiFiBandCombo->itemData(i).toDouble() == p->wiFiBand()) {
                    f.wiFiBandCombo->setCurrentIndex(i);
                    break;
                }
        });
    wiFiPasskey = &binding.add(
        [p] { return p->wiFiPasskeyValid(); }, {f.wiFiSecurityLabel, f.wiFiPasskeyLabel},
        [p, &f] {
            f.wiFiSecurityLabel->setText(comboItemText(f.wiFiSecurityCombo, int(p->wiFiSecurity())));
            // The label gets a text about the state of the passkey, while the edit below gets the
            // passkey itself. Submitting an untouched edit therefore sends the known passkey
            // again.
            f.wiFiPasskeyLabel->setText(secretStateText(p->wiFiSecurityPasskey()));
        },
        {f.wiFiPasskeyGroup},
        [p, &f] {
            selectComboValue(f.wiFiSecurityCombo, int(p->wiFiSecurity()));
            f.wiFiPasskeyLineEdit->setText(QString::fromStdString(p->wiFiSecurityPasskey()));
        });
    QObject::connect(proxy, &device_t::ethernetConfigUpdated, &context, [this] { updateConfig(); });
    binding.follow(proxy, &device_t::wiFiControlUpdated, *wiFiControl);
    binding.follow(proxy, &device_t::wiFiPasskeyUpdated, *wiFiPasskey);
    QObject::connect(proxy, &device_t::wiFiClientStatusUpdated, &context, [this] { updateWiFiClientStatus(); });
    QObject::connect(proxy, &device_t::wiFiAccesPointListReset, &context, [this] { clearApTable(); });
    // The signal's text argument is not used; rows are keyed by the SSID in the record.
    QObject::connect(proxy, &device_t::wiFiAccessPointAdded, &context,
                     [this](const QString&, const ap_t& ap) { handleWiFiAccessPointAdded(ap); });
    QObject::connect(ipAddressButton, &QPushButton::clicked, &context, [this] { showEthernetPage(true); });
    QObject::connect(wiFiConfigButton, &QPushButton::clicked, &context, [this] { showEthernetPage(false); });
    QObject::connect(f.scanButton, &QPushButton::clicked, &context, [this] { wiFiScan(); });
    QObject::connect(f.connectButton, &QPushButton::clicked, &context, [this] { confirmDisconnectCurrent(); });
    buildBoxes();

    // Each row shows the rounded text and carries the exact number as item data. A band of 2.4
    // reads "2.4 GHz", and submitWiFiControl() sends the stored 2.4 without parsing the text.
    for (double band : tables::wiFiBands)
        f.wiFiBandCombo->addItem(page_detail::bandString(band), band);
    // Qt selects the first item added to an empty combo, so this loop already runs updateConfig()
    // through the signal connected above.
    for (int i = 0; i < 2; ++i)
        f.sourceCombo->addItem(Family::ethernetSourceName(typename Family::ethernetSource_t(i)));
    // With the combo hidden the user cannot change the source, and source() goes on giving the row
    // selected while filling.
    f.sourceCombo->hide();
    f.sourceLabel->hide();
    for (int i = 0; i < 2; ++i)
        f.wiFiRoleCombo->addItem(Family::wiFiRoleName(typename Family::wiFiRole_t(i)));
    // Row 0 has to be the mode without a passkey: checkWiFiSecurityMode() and submitWiFiPasskey()
    // both test for index 0.
    for (int i = 0; i < 3; ++i)
        f.wiFiSecurityCombo->addItem(Family::wiFiSecurityName(typename Family::wiFiSecurity_t(i)));

    // The handlers run once by hand because a signal comes only with a change; a row already
    // selected by setupUi() was set before anything was connected.
    updateSelectedAp();
    addresses->checkDhcp();
    checkWiFiSecurityMode();
    checkWiFiState();
    // Every new page starts a scan; the table fills from its answers.
    wiFiScan();
    // The proxy may already hold data from before this page was made, and no signal will repeat
    // it, so labels and inputs are filled from it here.
    updateConfig();
    wiFiControl->update();
    wiFiPasskey->update();
    // This runs when control is back in the event loop, after the constructor has returned. It is
    // tied to the context object, so it is dropped if the core is gone by then.
    QTimer::singleShot(0, &context, [this] { showEthernetPage(true); });
}

template <typename Family, typename Form>
ethernetConfigurationCore_t<Family, Form>::~ethernetConfigurationCore_t()
{
    // The holders go before their boxes.
    confirmDisconnect.reset();
    confirmDisconnectCurrentPage.reset();
    passkeyPage.reset();
}

// Makes the two questions and the passkey dialog once, each with a holder that shows it on demand.
// Their answers arrive later through signals, so no caller waits for a result.
template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::buildBoxes()
{
    const auto box = [this](const char* name, const QString& text) {
        auto b = std::make_unique<QMessageBox>(QMessageBox::Question, QWidget::tr("Confirm Disconnect"), text,
                                               QMessageBox::Yes | QMessageBox::No);
        b->setObjectName(QString::fromLatin1(name));
        // the box has no parent: it ends its work with the proxy on its own
        closeWithProxy(b.get(), proxy);
        return b;
    };
    confirmDisconnectBox =
        box("confirmDisconnectBox", QWidget::tr("Are you sure you want to disconnect from the access point?"));
    confirmDisconnectCurrentBox =
        box("confirmDisconnectCurrentBox",
            QWidget::tr("To connect to the access point the receiver must first disconnect from the currently "
                        "connected access point.\nAre you sure you want to continue?"));
    // Any result other than Yes, including closing the box, leaves the connection alone.
    QObject::connect(confirmDisconnectBox.get(), &QDialog::finished, &context, [this](int result) {
        if (result == QMessageBox::Yes)
            proxy->wiFiDisconnectAccessPoint();
    });
    QObject::connect(confirmDisconnectCurrentBox.get(), &QDialog::finished, &context, [this](int result) {
        if (result != QMessageBox::Yes)
            return;
        // The disconnect must go out before the connect. connectAp() then reads the selection
        // afresh, so it does nothing if the table was emptied while the question was open.
        proxy->wiFiDisconnectAccessPoint();
        connectAp();
    });
    confirmDisconnect = std::make_unique<dialogPage_t>(confirmDisconnectBox.get());
    confirmDisconnectCurrentPage = std::make_unique<dialogPage_t>(confirmDisconnectCurrentBox.get());
    QObject::connect(form.disconnectButton, &QPushButton::clicked, confirmDisconnect.get(), &dialogPage_t::show);
    passkeyDialog = new typename Family::wiFiPasskeyDialog_t(page);
    QObject::connect(passkeyDialog, &QDialog::accepted, &context, [this] { updatePasskeyFromDialog(); });
    passkeyPage = std::make_unique<dialogPage_t>(passkeyDialog);
}

// Each button leads to the other page and is hidden on its own, so one of the two is offered at a
// time.
template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::showEthernetPage(bool ethernet)
{
    form.stackedWidget->setCurrentWidget(ethernet ? form.ethernetPage : form.wiFiPage);
    ipAddressButton->setVisible(!ethernet);
    wiFiConfigButton->setVisible(ethernet);
}

template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::checkWiFiState()
{
    // Row 0 is the enabled state. No selection (-1) counts as not enabled and greys out role and
    // band as well.
    const bool enabled = form.wiFiStateCombo->currentIndex() == 0;
    form.wiFiRoleCombo->setEnabled(enabled);
    form.wiFiBandCombo->setEnabled(enabled);
}

template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::submitWiFiControl()
{
    auto& f = form;
    // A combo without a selection has index -1, which must not be cast to an enumerator and sent,
    // so one missing choice holds back all three values.
    if (!wiFiControl->sendable() || f.wiFiStateCombo->currentIndex() < 0 || f.wiFiRoleCombo->currentIndex() < 0 ||
        f.wiFiBandCombo->currentIndex() < 0)
        return;
    // Greyed-out combos keep their selection, so role and band are sent along with a disabled
    // state too.
    proxy->setWiFiControl(typename Family::wiFiState_t(f.wiFiStateCombo->currentIndex()),
                          typename Family::wiFiRole_t(f.wiFiRoleCombo->currentIndex()),
                          f.wiFiBandCombo->currentData().toDouble());
    binding.countSend();
}

template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::checkWiFiSecurityMode()
{
    // Index 0 needs no passkey, so the edit is off for it. Its text stays in place and is there
    // again when another mode is chosen.
    form.wiFiPasskeyLineEdit->setEnabled(form.wiFiSecurityCombo->currentIndex() != 0);
}

// The receiver's own access point: OPEN goes without a passkey; WPA needs
// one of at least the minimum length, without the characters that split a
// receiver command, and within the command-text rule and WPA's maximum.
template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::submitWiFiPasskey(errorText_t& errors)
{
    auto& f = form;
    const int security = f.wiFiSecurityCombo->currentIndex();
    // Security -1 means nothing is selected; it is refused here, before the cast to the
    // enumeration.
    if (!wiFiPasskey->sendable() || security < 0)
        return;
    using security_t = typename Family::wiFiSecurity_t;
    if (security == 0) {
        // An empty passkey is sent whatever the greyed-out edit still holds.
        proxy->setWiFiPasskey(security_t(0), std::string());
        binding.countSend();
        return;
    }
    const QString text = f.wiFiPasskeyLineEdit->text();
    // The two checks below both run before the return, so a text that is too short and also
    // contains a comma gets both messages at once.
    bool ok = true;
    if (text.size() < tables::wiFiPasskeyMinLength) {
        errors << QWidget::tr("Passkey must be at least ") << tables::wiFiPasskeyMinLength
               << QWidget::tr(" characters for WPA1 or WPA2 security") << Qt::endl;
        ok = false;
    }
    // The expression is built on the first call and reused. After C++ escaping it is a character
    // class of the double quote, comma, asterisk, pound sign and backslash, and one match anywhere
    // in the text is enough.
    static const QRegularExpression reserved(QStringLiteral("[\",*#\\\\]"));
    if (text.contains(reserved)) {
        errors << QWidget::tr("Passkey cannot contain double quotes, commas, asterisks, pound signs, or backslashes")
               << Qt::endl;
        ok = false;
    }
    if (!ok)
        return;
    // This check comes last and adds the upper length and the command-text rule. It runs only on
    // text that passed the checks above, so one mistake is not reported twice.
    const QString error = vorn_common_qt::commandTextError(QWidget::tr("Passkey"), text, tables::wiFiPasskeyMinLength,
                                                           tables::wiFiPasskeyMaxLength, tables::commandFrameBytes);
    if (!error.isEmpty()) {
        errors << error << Qt::endl;
        return;
    }
    proxy->setWiFiPasskey(security_t(security), text.toStdString());
    binding.countSend();
}

// With no rows left none is connected, so the disconnect button goes off.
template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::clearApTable()
{
    form.apTreeWidget->clear();
    checkDisconnectButton();
}

template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::handleWiFiAccessPointAdded(const ap_t& ap)
{
    // An SSID already listed updates its row in place, which keeps its selection and connected
    // mark. Two reports of one name with strengths 40 and 70 leave one row showing 70.
    if (apItem_t* item = apItemForName(ap.ssid))
        item->update(ap);
    else
        form.apTreeWidget->addTopLevelItem(new apItem_t(ap));
    checkDisconnectButton();
}

template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::updateWiFiClientStatus()
{
    // Without a valid status the marks stay as they were.
    if (!proxy->wiFiClientStatusValid())
        return;
    QTreeWidget* tree = form.apTreeWidget;
    // All marks are cleared before one is set, so at most one row is connected. If A was marked
    // and the status now names B, A changes to "No" and B to "Yes"; if B is not in the table, no
    // row is marked.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        static_cast<apItem_t*>(tree->topLevelItem(i))->setConnected(false);
    if (proxy->wiFiClientConnected())
        if (apItem_t* item = apItemForName(proxy->wiFiClientConnectedSsid()))
            item->setConnected(true);
    // The marks decide both buttons, so both are checked again after the change.
    checkDisconnectButton();
    updateSelectedAp();
}

template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::checkDisconnectButton()
{
    // The button follows the marks in the table, not the proxy: a connection to an SSID that is
    // not listed leaves it off.
    form.disconnectButton->setEnabled(
        findTopLevelItem<apItem_t>(form.apTreeWidget, [](const apItem_t& i) { return i.connected; }) != nullptr);
}

template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::updateSelectedAp()
{
    const apItem_t* item = selectedApItem();
    // Connecting needs a selected row that is not already connected and whose SSID passed the
    // command-text check.
    form.connectButton->setEnabled(item && !item->connected && item->connectable);
}

template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::wiFiScan()
{
    // The client query goes with the scan because access point reports do not say which one is
    // connected; that comes with the client status.
    proxy->wiFiScan();
    proxy->queryWiFiClient();
}

// Handles the connect button. The question appears only when a different access point is marked
// connected; otherwise connecting starts right away.
template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::confirmDisconnectCurrent()
{
    const apItem_t* item = selectedApItem();
    if (!item)
        return;
    if (isAnotherApConnected(item))
        confirmDisconnectCurrentPage->show();
    else
        connectAp();
}

// Reached directly from the connect button or after a Yes to the disconnect question, so it checks
// the selection and the SSID itself and does not rely on the state of the button.
template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::connectAp()
{
    const apItem_t* item = selectedApItem();
    if (!item)
        return;
    if (!item->connectable) {
        errorText_t errors;
        errors << vorn_common_qt::commandTextError(QWidget::tr("SSID"), QString::fromStdString(item->ssid),
                                                   tables::ssidMinLength, tables::ssidMaxLength,
                                                   tables::commandFrameBytes)
               << Qt::endl;
        errors.report(page);
        return;
    }
    if (int(item->security) != 0) {
        // The dialog is reused for every connection, so the passkey typed for the last one is
        // removed before it is shown.
        passkeyDialog->clearPasskey();
        passkeyPage->show();
        return;
    }
    proxy->wiFiConnectAcessPoint(item->ssid, std::string());
}

// The typed passkey goes into the connect command, so it passes the
// command-text check (within the dialog's own length limit) first.
template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::updatePasskeyFromDialog()
{
    // The table may have been cleared and its rows deleted while the dialog was open, so the row
    // is looked up now and not remembered from connectAp().
    const apItem_t* item = selectedApItem();
    if (!item || !item->connectable)
        return;
    const QString passkey = passkeyDialog->passkey();
    // The minimum of 1 refuses an empty passkey, as this path serves access points that need one.
    const QString error =
        vorn_common_qt::commandTextError(QWidget::tr("Passkey"), passkey, 1, tables::wiFiClientPasskeyMaxLength,
                                         tables::commandFrameBytes);
    if (!error.isEmpty()) {
        errorText_t errors;
        errors << error << Qt::endl;
        errors.report(page);
        return;
    }
    proxy->wiFiConnectAcessPoint(item->ssid, passkey.toStdString());
}

template <typename Family, typename Form>
auto ethernetConfigurationCore_t<Family, Form>::apItemForName(const std::string& ssid) const -> apItem_t*
{
    return findTopLevelItem<apItem_t>(form.apTreeWidget, [&ssid](const apItem_t& i) { return i.ssid == ssid; });
}

template <typename Family, typename Form>
auto ethernetConfigurationCore_t<Family, Form>::selectedApItem() const -> apItem_t*
{
    const QList<QTreeWidgetItem*> selected = form.apTreeWidget->selectedItems();
    // The cast relies on every row being an apItem_t, as handleWiFiAccessPointAdded() adds them.
    // Without a selection the result is null, and callers must test for it.
    return selected.isEmpty() ? nullptr : static_cast<apItem_t*>(selected.first());
}

template <typename Family, typename Form>
bool ethernetConfigurationCore_t<Family, Form>::isAnotherApConnected(const apItem_t* item) const
{
    return findTopLevelItem<apItem_t>(form.apTreeWidget, [item](const apItem_t& i) {
               // The selected row itself does not count, even when it is connected, so nobody is
               // asked to leave the access point they are choosing.
               return i.connected && i.ssid != item->ssid;
           }) != nullptr;
}

template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::submit()
{
    errorText_t errors;
    // The parts are independent: a bad address is noted in the errors, but WiFi settings are still
    // sent. The address part only returns whether it sent something, so the send is counted here;
    // the two WiFi parts count their own.
    if (addresses->submit(source(), errors))
        binding.countSend();
    submitWiFiControl();
    submitWiFiPasskey(errors);
    // Reported once at the end, so the user sees the messages of all parts together.
    errors.report(page);
}

template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::reset()
{
    // Unlike updateConfig(), this rewrites the address inputs alone and leaves the labels and the
    // group's enabled state as they are.
    addresses->reset(source());
    wiFiControl->reset();
    wiFiPasskey->reset();
}

// Asks for the configuration and the client status but starts no scan; scans come from the
// constructor and the scan button.
template <typename Family, typename Form>
void ethernetConfigurationCore_t<Family, Form>::query()
{
    proxy->queryEthernetConfig();
    proxy->queryWiFiClient();
    proxy->queryWiFiControl();
    proxy->queryWiFiPasskey();
}

} // namespace vorn_common_qt_gui

#endif
