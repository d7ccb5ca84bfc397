/*
 * Turns proxy signals into table rows and hands a row's stored record to a dialog when the user
 * wants to change it. Each row keeps the raw record beside its display text, so dialogs are filled
 * from values and not from parsed strings. Port changes leave through the dialogs, and a row
 * changes only when the proxy reports again. The active port is cached here and steers the marking
 * of new rows, the state of the configure button and that of the USB mode combo. Apply and Reset
 * reach only the settings held in binding groups, not the port tables.
 */
#ifndef VORN_PAGE_BINDING_PORTCONFIGURATIONCORE_H
#define VORN_PAGE_BINDING_PORTCONFIGURATIONCORE_H

// The port page of a receiver family with physical and Ethernet virtual
// ports: one table of each, filled from the per-port reports that arrive
// while the page lives; a row is changed in the family's physical or
// virtual port dialog. The port the device server talks through (the
// active port) is marked "Hobrak" and is not configurable from the virtual
// table; its physical dialog reconfigures the server's side. Below the
// tables, the COM1 power-on message and the USB device mode.
//
// Family gives the proxy (device_t), port_t with portNone and portName,
// the records (serialPortConfig_t, vcomConfig_t, usbMode_t), its two dialog
// shells (physicalPortConfigDialog_t, virtualPortConfigDialog_t) and the
// tables (usbPorts, vcomModeNames); Form is the page's form.
//
// A family whose ports are wired RS-232 or RS-422 by number (its tables
// name rs232Ports) has no power-on message; each serial report marks the
// port's mode by its number, and the page answers the proxy's
// badBaudDetected: the server's port moves to tables::minimumBaud and a
// box (badBaudTitle, badBaudText) names the rate the link ran at.

#include "vorn-page-binding/badBaudWarning.h"
#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/pageFrame.h"
#include "vorn-page-binding/submitSteps.h"
#include "vorn-page-binding/treeRows.h"

#include "vorn-common-qt/portConfig.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/dialogPage.h"
#include "vorn_common_qt_gui/ipEdits.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>

namespace vorn_common_qt_gui {

namespace page_detail {

// Detects by substitution whether Family::tables has a member rs232Ports. Only the member's
// presence counts, not its contents; without it the specialization below drops out and this false
// case is chosen.
template <typename Family, typename = void>
struct rs232ByPort : std::false_type {};
template <typename Family>
struct rs232ByPort<Family, std::void_t<decltype(Family::tables::rs232Ports)>> : std::true_type {};

} // namespace page_detail

// The member named context is declared last and so destroyed first: the handlers connected through
// it are cut off before the rows' helpers, bindings and dialog pages they use go away. Keep it
// last when adding members.
template <typename Family, typename Form>
class portConfigurationCore_t {
public:
    using device_t = typename Family::device_t;
    using port_t = typename Family::port_t;
    using tables = typename Family::tables;
    // This member hides the trait of the same name inside the class, which is why the trait is
    // written with its namespace.
    static constexpr bool rs232ByPort = page_detail::rs232ByPort<Family>::value;

    portConfigurationCore_t(QWidget* page, device_t* proxy);

    void submit();
    void reset();
    void query();

private:
    // A row of either table: the port's name and, in column 6, who uses
    // it, fixed when the row is made.
    struct portItem_t : QTreeWidgetItem {
        portItem_t(port_t p, bool active) : port(p)
        {
            setText(0, Family::portName(p));
            setText(6, active ? QStringLiteral("Hobrak") : QStringLiteral("Auxiliary"));
        }
        port_t port;
    };
    // A row may be made by a mode report before any serial report has come. Columns 1 to 4 are
    // then still blank and serialConfig is the value-initialized record.
    struct physicalItem_t : portItem_t {
        physicalItem_t(port_t p, bool active) : portItem_t(p, active) { this->setText(5, vorn_common_qt::NoDataString); }
        void setSerialConfig(const typename Family::serialPortConfig_t& c)
        {
            serialConfig = c;
            this->setText(1, vorn_common_qt::baudString(c.baud));
            this->setText(2, vorn_common_qt::charSizeString(c.charSize));
            this->setText(3, vorn_common_qt::parityString(c.parity));
            this->setText(4, vorn_common_qt::stopBitsString(c.stopBits));
        }
        void setRs232Mode(bool rs232)
        {
            rs232Mode = rs232;
            rs232Known = true;
            this->setText(5, rs232 ? QStringLiteral("RS-232") : QStringLiteral("RS-422"));
        }
        typename Family::serialPortConfig_t serialConfig{};
        bool rs232Mode = false;
        // Stays false until a mode is reported. It goes to the dialog with rs232Mode, so that the
        // default false there is not taken for a reported RS-422.
        bool rs232Known = false;
    };
    struct virtualItem_t : portItem_t {
        using portItem_t::portItem_t;
        void setVcomConfig(const typename Family::vcomConfig_t& c)
        {
            vcomConfig = c;
            this->setText(1, c.enabled ? vorn_common_qt::YesString : vorn_common_qt::NoString);
            this->setText(2, vcomModeName(c.mode));
            this->setText(3, ipAddressEdit_t::format(c.remoteAddress));
            this->setText(4, QString::number(c.remotePort));
            this->setText(5, QString::number(c.localPort));
        }
        typename Family::vcomConfig_t vcomConfig{};
    };

    // The conversion to unsigned lets one comparison cover both ends: a negative value becomes a
    // large one and fails it too. With three names in the table, mode 2 gives the third name and
    // mode 3 gives UnknownString.
    static QString vcomModeName(typename Family::vcomMode_t mode)
    {
        const unsigned m = unsigned(mode);
        return m < std::size(tables::vcomModeNames) ? QWidget::tr(tables::vcomModeNames[m])
                                                    : vorn_common_qt::UnknownString;
    }

    // The table's row for the port, made (and appended) when missing.
    template <typename Item>
    Item* rowForPort(QTreeWidget* tree, port_t port)
    {
        // Reports of different kinds for one port can come in any order; the first makes the row
        // and later ones find it by port, so a port has one row per table. The tree owns the new
        // item once it is added.
        Item* item = findTopLevelItem<Item>(tree, [port](const Item& i) { return i.port == port; });
        if (!item) {
            item = new Item(port, port == activePort);
            tree->addTopLevelItem(item);
        }
        return item;
    }

    void updateActivePort();
    void updateUsbMode();
    bool virtualShown() const { return form.stackedWidget->currentWidget() == form.virtualPage; }
    void checkSelectedPort();
    void configureSelectedPhysicalPort();
    void configureSelectedVirtualPort();
    // The physical or the virtual table; the button of the other one shows.
    void showSubPage(bool virtualPorts);

    QWidget* page;
    device_t* proxy;
    Form form;
    // The last port the proxy reported as valid, portNone until then. It is kept when the proxy's
    // value turns invalid.
    port_t activePort = Family::portNone;
    pageBinding_t bindings;
    // Address of the group that bindings returns, not deleted here. It stays null in a family with
    // rs232Ports, so code shared by both kinds of family must test it first.
    bindingGroup_t* greeting = nullptr;
    bindingGroup_t* usbMode = nullptr;
    QPushButton* configureButton = nullptr;
    QPushButton* physicalButton = nullptr;
    QPushButton* virtualButton = nullptr;
    // Both dialogs are made once in the constructor and filled anew from the selected row at each
    // opening.
    typename Family::physicalPortConfigDialog_t* physicalDialog = nullptr;
    std::unique_ptr<dialogPage_t> physicalDialogPage;
    typename Family::virtualPortConfigDialog_t* virtualDialog = nullptr;
    std::unique_ptr<dialogPage_t> virtualDialogPage;
    badBaudWarning_t badBaud;
    // Connections made for the core end with it.
    QObject context;
};

// The order matters: checkSelectedPort dereferences configureButton and updateUsbMode dereferences
// usbMode, so buttons and bindings must exist before the first update calls at the end.
template <typename Family, typename Form>
portConfigurationCore_t<Family, Form>::portConfigurationCore_t(QWidget* page_, device_t* proxy_)
    : page(page_), proxy(proxy_)
{
    auto& f = form;
    f.setupUi(page);
    // The casts give both list elements one type, so the form may use classes derived from
    // QTreeWidget.
    for (QTreeWidget* tree : {static_cast<QTreeWidget*>(f.physicalTreeWidget), static_cast<QTreeWidget*>(f.virtualTreeWidget)})
        tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const auto addButton = [&](const char* text, const char* name, auto slot) {
        return addActionButton(page, f.buttonBox, QString::fromLatin1(text), name, &context, slot);
    };
    physicalButton = addButton("Physical", "physicalButton", [this] { showSubPage(false); });
    virtualButton = addButton("Virtual", "virtualButton", [this] { showSubPage(true); });
    configureButton = addButton("Configure Port", "configureButton", [this] {
        if (virtualShown())
            configureSelectedVirtualPort();
        else
            configureSelectedPhysicalPort();
    });
    physicalDialog = new typename Family::physicalPortConfigDialog_t(proxy, page);
    physicalDialogPage = std::make_unique<dialogPage_t>(physicalDialog);
    virtualDialog = new typename Family::virtualPortConfigDialog_t(proxy, page);
    virtualDialogPage = std::make_unique<dialogPage_t>(virtualDialog);
    addButton("Query", "queryButton", [this] { query(); });
    // The form's button box must carry the standard Apply and Reset buttons, since button()
    // returns null for one it lacks.
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, &context,
                     [this] { submit(); });
    QObject::connect(f.buttonBox->button(QDialogButtonBox::Reset), &QPushButton::clicked, &context,
                     [this] { reset(); });

    if constexpr (!rs232ByPort)
        greeting = &bindings.yesNo([p = proxy] { return p->greetingValid(); },
                                   [p = proxy] { return p->greetingEnabled(); }, f.greetingLabel, f.greetingCombo);
    // The mode travels as its integer value, and submit casts the combo's number back to
    // usbMode_t, so the combo must number the modes as the enum does.
    usbMode = &bindings.combo([p = proxy] { return p->usbModeValid(); }, [p = proxy] { return int(p->usbMode()); },
                              f.usbModeLabel, f.usbModeCombo);

    QObject::connect(proxy, &device_t::activePortUpdated, &context, [this] { updateActivePort(); });
    QObject::connect(proxy, &device_t::serialConfigUpdated, &context,
                     [this](port_t port, const typename Family::serialPortConfig_t& c) {
                         physicalItem_t* row = rowForPort<physicalItem_t>(form.physicalTreeWidget, port);
                         row->setSerialConfig(c);
                         // The mode follows from membership alone: if rs232Ports held 1 and 2,
                         // port 2 would show RS-232 and port 3 RS-422.
                         if constexpr (rs232ByPort)
                             row->setRs232Mode(std::find(std::begin(tables::rs232Ports), std::end(tables::rs232Ports),
                                                         unsigned(port)) != std::end(tables::rs232Ports));
                     });
    QObject::connect(proxy, &device_t::vcomConfigUpdated, &context,
                     [this](port_t port, const typename Family::vcomConfig_t& c) {
                         rowForPort<virtualItem_t>(form.virtualTreeWidget, port)->setVcomConfig(c);
                     });
    // The branch not taken is never instantiated, so a proxy needs badBaudDetected only with
    // rs232Ports and greetingUpdated only without. The else branch may dereference greeting
    // because the same condition created it.
    if constexpr (rs232ByPort)
        QObject::connect(proxy, &device_t::badBaudDetected, &context, [this] {
            badBaud.handle(proxy, tables::minimumBaud, tables::badBaudTitle, tables::badBaudText);
        });
    else
        bindings.follow(proxy, &device_t::greetingUpdated, *greeting);
    QObject::connect(proxy, &device_t::usbModeUpdated, &context, [this] { updateUsbMode(); });
    QObject::connect(proxy, &device_t::serialRs232ModeUpdated, &context, [this](port_t port, bool rs232) {
        rowForPort<physicalItem_t>(form.physicalTreeWidget, port)->setRs232Mode(rs232);
    });
    for (QTreeWidget* tree : {static_cast<QTreeWidget*>(f.physicalTreeWidget), static_cast<QTreeWidget*>(f.virtualTreeWidget)})
        QObject::connect(tree, &QTreeWidget::itemSelectionChanged, &context, [this] { checkSelectedPort(); });
    // A double-click does not pass through configureButton, so its disabled state does not guard
    // these two calls; the functions make their own checks.
    QObject::connect(f.physicalTreeWidget, &QTreeWidget::itemDoubleClicked, &context,
                     [this] { configureSelectedPhysicalPort(); });
    QObject::connect(f.virtualTreeWidget, &QTreeWidget::itemDoubleClicked, &context,
                     [this] { configureSelectedVirtualPort(); });

    checkSelectedPort();
    if (greeting)
        greeting->update();
    updateUsbMode();
    // Runs once control is back in the event loop, after construction; with context as receiver it
    // is dropped if the core is destroyed first.
    QTimer::singleShot(0, &context, [this] { showSubPage(false); });
}

// While the active port is unknown this asks the proxy for it, and the answer comes back through
// activePortUpdated.
template <typename Family, typename Form>
void portConfigurationCore_t<Family, Form>::updateActivePort()
{
    if (proxy->activePortValid())
        activePort = proxy->activePort();
    else
        proxy->queryActivePort();
    // The USB mode cannot change while the server talks through USB.
    const bool overUsb = std::find(std::begin(tables::usbPorts), std::end(tables::usbPorts), unsigned(activePort))
                         != std::end(tables::usbPorts);
    // Without a valid active port, overUsb rests on an old value or portNone, so the combo stays
    // disabled until both reports are valid.
    form.usbModeCombo->setEnabled(proxy->usbModeValid() && proxy->activePortValid() && !overUsb);
    checkSelectedPort();
}

template <typename Family, typename Form>
void portConfigurationCore_t<Family, Form>::updateUsbMode()
{
    // The group is updated first, so the setEnabled call in updateActivePort has the last word on
    // the combo.
    usbMode->update();
    updateActivePort();
}

// "Configure Port" is for a selected row other than the server's own.
template <typename Family, typename Form>
void portConfigurationCore_t<Family, Form>::checkSelectedPort()
{
    // The two row types are unrelated pointers to the conditional operator; casting one to the
    // common base lets the other convert to it.
    const portItem_t* item = virtualShown() ? static_cast<portItem_t*>(firstSelectedItem<virtualItem_t>(form.virtualTreeWidget))
                                            : firstSelectedItem<physicalItem_t>(form.physicalTreeWidget);
    // While no active port is known, any selected row enables the button.
    configureButton->setEnabled(item && (activePort == Family::portNone || item->port != activePort));
}

// Unlike the virtual case there is no test against activePort: a double-click on that row opens
// the dialog, whose submit then reconfigures the server's serial port.
template <typename Family, typename Form>
void portConfigurationCore_t<Family, Form>::configureSelectedPhysicalPort()
{
    physicalItem_t* item = firstSelectedItem<physicalItem_t>(form.physicalTreeWidget);
    if (!item)
        return;
    // The port must be set first, because the dialog core's setRs232Mode decides from it whether
    // the mode combo is shown; in the other order it would judge by the previously opened port.
    physicalDialog->setPort(item->port);
    physicalDialog->setRs232Mode(item->rs232Mode, item->rs232Known);
    physicalDialog->setConfig(item->serialConfig);
    physicalDialogPage->show();
}

template <typename Family, typename Form>
void portConfigurationCore_t<Family, Form>::configureSelectedVirtualPort()
{
    virtualItem_t* item = firstSelectedItem<virtualItem_t>(form.virtualTreeWidget);
    if (!item || item->port == activePort)
        return;
    virtualDialog->setPort(item->port);
    virtualDialog->setConfig(item->vcomConfig);
    virtualDialogPage->show();
}

template <typename Family, typename Form>
void portConfigurationCore_t<Family, Form>::showSubPage(bool virtualPorts)
{
    // The page is switched before checkSelectedPort, which reads the current page to choose the
    // table whose selection counts.
    form.stackedWidget->setCurrentWidget(virtualPorts ? form.virtualPage : form.physicalPage);
    physicalButton->setVisible(virtualPorts);
    virtualButton->setVisible(!virtualPorts);
    checkSelectedPort();
}

// Each setting is sent on its own, and only when its helper returns true and has filled in the
// value.
template <typename Family, typename Form>
void portConfigurationCore_t<Family, Form>::submit()
{
    if constexpr (!rs232ByPort) {
        bool on = false;
        if (yesNoToSend(*greeting, form.greetingCombo, on))
            proxy->setGreetingEnabled(on);
    }
    int mode = 0;
    if (comboToSend(*usbMode, form.usbModeCombo, mode))
        proxy->setUsbMode(typename Family::usbMode_t(mode));
}

// Rows and their records stay as last reported; only the groups' controls are reset.
template <typename Family, typename Form>
void portConfigurationCore_t<Family, Form>::reset()
{
    checkSelectedPort();
    if (greeting)
        greeting->reset();
    usbMode->reset();
}

// Asks for no port records; the tables go on filling from reports as they arrive.
template <typename Family, typename Form>
void portConfigurationCore_t<Family, Form>::query()
{
    proxy->queryActivePort();
    if constexpr (!rs232ByPort)
        proxy->queryGreeting();
    proxy->queryUsbMode();
}

} // namespace vorn_common_qt_gui

#endif
