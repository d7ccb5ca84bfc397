/*
 * Shows and edits the receiver's Ethernet interface and lists its virtual ports, each of which is
 * configured in a dialog of its own. The proxy's signals fill one binding group for the interface
 * and one tree row per virtual port. The port the connection itself runs on decides what may be
 * changed: it is checked again on each change of configuration, active port or row selection.
 * Submit covers the interface only.
 */
#include "vorn-gui-dalrek/dalrekUiEthernetConfiguration.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiEthernetConfiguration.h"

#include "vorn-gui-dalrek/dalrekUiEthernetVcomConfigDialog.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/treeRows.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/errorText.h"
#include "vorn_common_qt_gui/ipEdits.h"

#include <QHeaderView>
#include <QHostAddress>
#include <QTreeWidgetItem>

#include <array>
#include <memory>

namespace vorn_common_qt_gui {

namespace {

using vcom_t = vorn_common_qt::dalrekVcomConfig_t;
using port_t = vorn_common_qt::dalrekPort_t;
using tables = dalrekPageTables_t;

// The interface's five addresses, in page order.
constexpr std::uint32_t vorn_common_qt::ethernetConfig_t::* addressFields[] = {
    &vorn_common_qt::ethernetConfig_t::ipAddress, &vorn_common_qt::ethernetConfig_t::netmask,
    &vorn_common_qt::ethernetConfig_t::gateway, &vorn_common_qt::ethernetConfig_t::dns1,
    &vorn_common_qt::ethernetConfig_t::dns2};

// A mode outside the name table is shown as unknown, so a value without a name cannot index past
// the end.
QString vcomModeName(vorn_common_qt::dalrekVcomMode_t mode)
{
    const unsigned m = unsigned(mode);
    return m < std::size(tables::vcomModeNames) ? QString(tables::vcomModeNames[m]) : vorn_common_qt::UnknownString;
}

// One virtual port's row, in the order the receiver first reported them.
class vcomItem_t : public QTreeWidgetItem {
public:
    explicit vcomItem_t(port_t p) : port(p) { setText(0, dalrekPageFamily_t::portName(p)); }
    // Keeps the whole record besides the column texts, because configureSelectedVcom() hands it to
    // the dialog.
    void setVcomConfig(const vcom_t& c)
    {
        config = c;
        setText(1, c.enabled ? vorn_common_qt::YesString : vorn_common_qt::NoString);
        setText(2, vcomModeName(c.mode));
        setText(3, QHostAddress(c.remoteAddress).toString());
        setText(4, QString::number(c.remotePort));
        setText(5, QString::number(c.localPort));
    }

    port_t port;
    vcom_t config;
};

} // namespace

struct dalrekUiEthernetConfiguration_t::private_t {
    using device_t = vorn_common_qt::remoteDalrekDevice_t;

    private_t(QWidget* page, device_t* proxy);

    bool overEthernet() const;
    void showConfig();
    void fillConfig();
    void checkDhcp();
    void updateConfig();
    void updateActivePort();
    void updateVcomConfig(port_t port, const vcom_t& config);
    vcomItem_t* selectedVcomItem() const;
    void configureSelectedVcom();

    device_t* proxy;
    Ui_dalrekUiEthernetConfiguration form;
    // Same order as addressFields, the form's line edits and labels, and tables::addressErrors.
    // One index runs through them all, so a change of order in one must be made in the others.
    std::array<ipAddressEdit_t*, 5> addressEdits{};
    QPushButton* configureButton = nullptr;
    dalrekUiEthernetVcomConfigDialog_t* dialog = nullptr;
    std::unique_ptr<dialogPage_t> dialogPage;
    // Context of the lambda connections, declared after form and dialogPage so that it is
    // destroyed before them.
    pageBinding_t binding;
    bindingGroup_t* config = nullptr;
};

// Sets up the form and the dialog first, then the connections, and last brings the page to the
// proxy's present state. No rows are added here: they come with vcomConfigUpdated.
dalrekUiEthernetConfiguration_t::private_t::private_t(QWidget* page, device_t* proxy_) : proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    f.vcomTreeWidget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QLineEdit* lines[] = {f.ipAddressLineEdit, f.netmaskLineEdit, f.gatewayLineEdit, f.dns1LineEdit, f.dns2LineEdit};
    for (std::size_t i = 0; i < addressEdits.size(); ++i)
        addressEdits[i] = new ipAddressEdit_t(lines[i], page);
    // A child of the page, which deletes it; dialogPage only wraps it for showing.
    dialog = new dalrekUiEthernetVcomConfigDialog_t(proxy, page);
    dialogPage = std::make_unique<dialogPage_t>(dialog);
    connectFrameButtons(page, f.buttonBox);
    configureButton = addActionButton(page, f.buttonBox, QWidget::tr("Configure Port"), "configureButton", &binding,
                                      [this] { configureSelectedVcom(); });
    QObject::connect(f.modeCombo, qOverload<int>(&QComboBox::currentIndexChanged), &binding, [this] { checkDhcp(); });
    QObject::connect(f.vcomTreeWidget, &QTreeWidget::itemSelectionChanged, &binding, [this] { updateActivePort(); });
    QObject::connect(f.vcomTreeWidget, &QTreeWidget::itemDoubleClicked, &binding,
                     [this] { configureSelectedVcom(); });
    auto* p = proxy;
    config = &binding.add([p] { return p->ethernetConfigValid(); },
                          {f.modeLabel, f.ipAddressLabel, f.netmaskLabel, f.gatewayLabel, f.dns1Label, f.dns2Label},
                          [this] { showConfig(); }, {f.ethernetConfigGroup}, [this] { fillConfig(); });
    QObject::connect(p, &device_t::ethernetConfigUpdated, &binding, [this] { updateConfig(); });
    QObject::connect(p, &device_t::vcomConfigUpdated, &binding,
                     [this](port_t port, const vcom_t& c) { updateVcomConfig(port, c); });
    QObject::connect(p, &device_t::activePortUpdated, &binding, [this] { updateActivePort(); });
    // Called once by hand, since currentIndexChanged stays silent when the first fill leaves the
    // index as it is.
    checkDhcp();
    updateConfig();
}

// Both ends of the port range count as Ethernet. The port number means nothing until the active
// port has been reported, so without that the answer is no.
bool dalrekUiEthernetConfiguration_t::private_t::overEthernet() const
{
    const unsigned port = unsigned(proxy->activePort());
    return proxy->activePortValid() && port >= tables::ethernetPorts.lo && port <= tables::ethernetPorts.hi;
}

// Index 0 of modeCombo is the manual setting and 1 is DHCP. The form must keep that order, as
// fillConfig(), checkDhcp() and submit() rely on it too.
void dalrekUiEthernetConfiguration_t::private_t::showConfig()
{
    auto& f = form;
    f.modeLabel->setText(comboItemText(f.modeCombo, proxy->ethernetConfigUsesDhcp() ? 1 : 0));
    QLabel* labels[] = {f.ipAddressLabel, f.netmaskLabel, f.gatewayLabel, f.dns1Label, f.dns2Label};
    for (std::size_t i = 0; i < addressEdits.size(); ++i)
        labels[i]->setText(QHostAddress(proxy->ethernetConfig().*addressFields[i]).toString());
}

void dalrekUiEthernetConfiguration_t::private_t::fillConfig()
{
    form.modeCombo->setCurrentIndex(proxy->ethernetConfigUsesDhcp() ? 1 : 0);
    for (std::size_t i = 0; i < addressEdits.size(); ++i)
        addressEdits[i]->setAddress(proxy->ethernetConfig().*addressFields[i]);
}

// The addresses can be typed only in manual mode; with DHCP submit() does not read them.
void dalrekUiEthernetConfiguration_t::private_t::checkDhcp()
{
    const bool manual = form.modeCombo->currentIndex() == 0;
    for (QLineEdit* e : {form.ipAddressLineEdit, form.netmaskLineEdit, form.gatewayLineEdit, form.dns1LineEdit,
                         form.dns2LineEdit})
        e->setEnabled(manual);
}

// updateActivePort() must come last: its setting of the group's enabled state also weighs the
// Ethernet port, and has to be the one that stays.
void dalrekUiEthernetConfiguration_t::private_t::updateConfig()
{
    config->update();
    updateActivePort();
}

// Over an Ethernet port the interface is not changed (it would cut the
// connection), nor the virtual port the connection runs on.
void dalrekUiEthernetConfiguration_t::private_t::updateActivePort()
{
    const bool eth = overEthernet();
    form.ethernetConfigGroup->setEnabled(proxy->ethernetConfigValid() && !eth);
    form.warningGroup->setVisible(eth);
    const vcomItem_t* item = selectedVcomItem();
    // Needs a selected row other than the active port. While the active port is unknown, any
    // selected row will do.
    configureButton->setEnabled(item && !(proxy->activePortValid() && item->port == proxy->activePort()));
}

// Keeps one row per port: the first report adds it, later ones rewrite it in place, so the
// selection and the order of rows survive an update.
void dalrekUiEthernetConfiguration_t::private_t::updateVcomConfig(port_t port, const vcom_t& c)
{
    auto* item = findTopLevelItem<vcomItem_t>(form.vcomTreeWidget,
                                              [port](const vcomItem_t& i) { return i.port == port; });
    if (!item) {
        item = new vcomItem_t(port);
        form.vcomTreeWidget->addTopLevelItem(item);
    }
    item->setVcomConfig(c);
}

// Null when nothing is selected. The cast relies on the rows being vcomItem_t, as
// updateVcomConfig() adds them.
vcomItem_t* dalrekUiEthernetConfiguration_t::private_t::selectedVcomItem() const
{
    const auto selected = form.vcomTreeWidget->selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<vcomItem_t*>(selected.first());
}

void dalrekUiEthernetConfiguration_t::private_t::configureSelectedVcom()
{
    const vcomItem_t* item = selectedVcomItem();
    // The same test as for the button, repeated because a double click on a row gets here without
    // it.
    if (!item || (proxy->activePortValid() && item->port == proxy->activePort()))
        return;
    // The dialog is shared by all ports, so port and configuration are set anew before each
    // showing. The values are those the receiver last reported for that row.
    dialog->setPort(item->port);
    dialog->setConfig(item->config);
    dialogPage->show();
}

dalrekUiEthernetConfiguration_t::dalrekUiEthernetConfiguration_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

// The binding's connections end before the QWidget base destroys the tree, the edits and the
// dialog.
dalrekUiEthernetConfiguration_t::~dalrekUiEthernetConfiguration_t() { delete d; }

// The group's enabled state, set by updateActivePort(), is the permission to send: nothing goes
// out before a configuration has been reported or while connected over Ethernet.
void dalrekUiEthernetConfiguration_t::submit()
{
    auto& f = d->form;
    if (!f.ethernetConfigGroup->isEnabled())
        return;
    // DHCP has a command of its own and takes no addresses, so whatever stands in the edits is
    // neither checked nor sent.
    if (f.modeCombo->currentIndex() != 0) {
        d->proxy->setEthernetConfigDhcp();
        d->binding.countSend();
        return;
    }
    errorText_t errors;
    vorn_common_qt::ethernetConfig_t c;
    for (std::size_t i = 0; i < d->addressEdits.size(); ++i) {
        unsigned v = 0;
        if (d->addressEdits[i]->getAddress(v))
            c.*addressFields[i] = v;
        else
            errors << tr(tables::addressErrors[i]) << Qt::endl;
    }
    // Sent only when there was nothing to report; a partly filled record never leaves.
    if (!errors.report(this)) {
        d->proxy->setEthernetConfig(c);
        d->binding.countSend();
    }
}

// Puts the reported interface values back into the inputs; the virtual port rows are not part of
// the binding and stay.
void dalrekUiEthernetConfiguration_t::reset() { d->binding.resetAll(); }

// Only asks; the page changes when the proxy's update signals arrive.
void dalrekUiEthernetConfiguration_t::query()
{
    d->proxy->queryEthernetConfig();
    d->proxy->queryVcomConfigs();
}

} // namespace vorn_common_qt_gui
