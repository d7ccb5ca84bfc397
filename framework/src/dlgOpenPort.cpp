/*
 * Builds and runs the dialog in which a user picks a serial or a network port for a device and
 * opens it. The form is made in code, and its combo boxes are found again by object name, so those
 * names link the building code to the logic. Slots keep the fields consistent as choices change;
 * Open validates the input, hides the dialog, stores name and colour, then opens the port of the
 * page in front. A configuration is remembered after a successful open or when the device reports
 * one, and is written back into the fields from there.
 */
#include "tarsel/dlgOpenPort.h"

#include "tarsel/context.h"
#include "tarsel/frameworkHelpers.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceInformationGroupBox.h"
#include "tarsel/deviceStore.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/ipEdits.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tarsel {

using namespace vorn_common_qt;

namespace {
// Device types with this capability bit reach their receiver over Ethernet too.
constexpr int capabilityEthernet = 0x4000;
// Stands for "no port": setSerialPortCfg does not store a device port id of 255, and openNet
// passes it to deviceOpenNet in place of a port id.
constexpr unsigned noPortId = 255;

// Looks the type up by its description text. The result can be null for a type that is not known,
// so each caller tests it before use.
const deviceInfo_t *typeInfo(const QString &type) { return allDeviceInfo_t::instance().findByDesc(type); }
} // namespace

// Holds the widgets the code needs again and the last configurations. The widgets belong to their
// Qt parents, so deleting this struct frees none of them.
struct dlgOpenPort_t::private_t
{
    deviceInformationGroupBox_t *deviceGroup = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *serialPage = nullptr;
    QWidget *ethernetPage = nullptr;
    QPushButton *advancedButton = nullptr;
    QGroupBox *advancedGroup = nullptr;
    QLineEdit *localPortEdit = nullptr;
    QLineEdit *remoteHostEdit = nullptr;
    QLineEdit *remotePortEdit = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    vorn_common_qt_gui::ipPortEdit_t *localPort = nullptr;
    vorn_common_qt_gui::ipPortEdit_t *remotePort = nullptr;
    serialPortCfg_t serialCfg;
    netPortCfg_t netCfg;
    // Id of the serial port last opened or reported. updateSerialUi turns it into a name to select
    // the port in the list.
    unsigned portId = noPortId;
    bool lastNet = false;   // the last port opened or reported was a network port
    // This button and ethernetButton are created together, and just for types with the Ethernet
    // capability. Both stay null otherwise, so testing one of them is enough.
    QPushButton *serialButton = nullptr;
    QPushButton *ethernetButton = nullptr;
    QPushButton *openButton = nullptr;
};

// Searches the whole widget tree below the dialog, so a combo is found once its page has been
// added to the stack. An unknown name gives null, and the callers use the result without a test:
// renaming an object in buildForm means changing every call that names it.
QComboBox *dlgOpenPort_t::combo(const char *objectName) const
{
    return findChild<QComboBox *>(QString::fromLatin1(objectName));
}
QLineEdit *dlgOpenPort_t::lineEdit(const char *objectName) const
{
    return findChild<QLineEdit *>(QString::fromLatin1(objectName));
}
QComboBox *dlgOpenPort_t::portCombo() const { return combo("portCombo"); }
QStackedWidget *dlgOpenPort_t::pages() const { return d->stackedWidget; }
deviceInformationGroupBox_t *dlgOpenPort_t::deviceGroup() const { return d->deviceGroup; }
QPushButton *dlgOpenPort_t::openButton() const { return d->openButton; }
QPushButton *dlgOpenPort_t::advancedButton() const { return d->advancedButton; }
QPushButton *dlgOpenPort_t::serialButton() const { return d->serialButton; }
QPushButton *dlgOpenPort_t::ethernetButton() const { return d->ethernetButton; }
bool dlgOpenPort_t::ethernetPageCurrent() const { return d->stackedWidget->currentWidget() == d->ethernetPage; }

// Creates the widgets and the tab order but connects nothing. The order of the entries in the
// combos matters, because the other methods work with their indexes and not with their texts.
void dlgOpenPort_t::buildForm()
{
    setObjectName(QStringLiteral("dlgOpenPort"));
    setWindowTitle(QStringLiteral("Open Port"));
    resize(346, 518);
    setBaseSize(375, 475);
    auto *top = new QVBoxLayout(this);
    top->setObjectName(QStringLiteral("verticalLayout_4"));
    d->deviceGroup = new deviceInformationGroupBox_t(this);
    d->deviceGroup->setObjectName(QStringLiteral("deviceGroup"));
    // at least the form's 328 by 77, and never narrower than its fields:
    // a fixed minimum would otherwise stand for the fields' own and cut the
    // colour button at the dialog's edge
    d->deviceGroup->setMinimumSize(d->deviceGroup->minimumSizeHint().expandedTo(QSize(328, 77)));
    d->deviceGroup->setFocusPolicy(Qt::TabFocus);
    top->addWidget(d->deviceGroup);
    d->stackedWidget = new QStackedWidget(this);
    d->stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    top->addWidget(d->stackedWidget, 1);

    // The object name set here is the key by which combo() finds the box later.
    auto newCombo = [](QWidget *parent, const char *name, const QStringList &items) {
        auto *c = new QComboBox(parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setMinimumHeight(20);
        c->addItems(items);
        return c;
    };
    // The label takes the field's parent as its own, so the field must have been created with its
    // group box as parent before this is called.
    auto addRow = [](QGridLayout *grid, int row, const char *label, QWidget *field) {
        grid->addWidget(new QLabel(QString::fromLatin1(label), field->parentWidget()), row, 0);
        grid->addWidget(field, row, 1);
    };
    // Index 0 is No and index 1 is Yes. The check methods and the open methods compare with these
    // numbers, so the order must not change.
    const QStringList noYes = {QStringLiteral("No"), QStringLiteral("Yes")};

    // Created without a parent: adding the page to the stacked widget below gives it one and
    // brings its fields into the dialog's tree.
    d->serialPage = new QWidget;
    d->serialPage->setObjectName(QStringLiteral("serialPage"));
    auto *serialLayout = new QVBoxLayout(d->serialPage);
    auto *ports = new QGroupBox(QStringLiteral("COM Ports"), d->serialPage);
    ports->setObjectName(QStringLiteral("settingsGroup_2"));
    serialLayout->addWidget(ports);
    auto *portsLayout = new QVBoxLayout(ports);
    auto *basic = new QGroupBox(ports);
    basic->setObjectName(QStringLiteral("groupBox"));
    auto *grid2 = new QGridLayout(basic);
    grid2->setObjectName(QStringLiteral("gridLayout_2"));
    grid2->setColumnStretch(1, 1);
    auto *portCombo = newCombo(basic, "portCombo", {});
    // These speeds stay when the device type is unknown. For a known type useDefaultSerialUi
    // replaces them, and the other line settings, with the type's own lists.
    auto *baudCombo = newCombo(basic, "baudCombo", {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"});
    addRow(grid2, 0, "Port Name:", portCombo);
    addRow(grid2, 1, "Speed:", baudCombo);
    portsLayout->addWidget(basic);
    d->advancedButton = new QPushButton(QStringLiteral("Show/Hide Advanced Settings"), ports);
    d->advancedButton->setObjectName(QStringLiteral("advancedButton"));
    d->advancedButton->setCheckable(true);
    d->advancedButton->setMinimumHeight(23);
    portsLayout->addWidget(d->advancedButton);
    d->advancedGroup = new QGroupBox(ports);
    d->advancedGroup->setObjectName(QStringLiteral("advancedGroup"));
    auto *grid3 = new QGridLayout(d->advancedGroup);
    grid3->setObjectName(QStringLiteral("gridLayout_3"));
    auto *dataBits = newCombo(d->advancedGroup, "dataBitsCombo", {"7", "8"});
    // Selects "8", which is the second entry. A new combo would otherwise stand on "7".
    dataBits->setCurrentIndex(1);
    addRow(grid3, 0, "Data Bits:", dataBits);
    addRow(grid3, 1, "Parity:", newCombo(d->advancedGroup, "parityCombo", {"None", "Odd", "Even"}));
    addRow(grid3, 2, "Stop Bits:", newCombo(d->advancedGroup, "stopBitsCombo", {"1", "2"}));
    addRow(grid3, 3, "Auto-Detect Settings:", newCombo(d->advancedGroup, "autoDetectCombo", noYes));
    // openSerial treats index 1 as flowVorn and any other as flowNone, while updateSerialUi uses
    // the stored enum's number as the index. Entries and enum must therefore stay in step.
    addRow(grid3, 4, "Flow Control:", newCombo(d->advancedGroup, "flowCombo", {"None", "Vorn"}));
    addRow(grid3, 5, "Use RTS:", newCombo(d->advancedGroup, "useRtsCombo", noYes));
    portsLayout->addWidget(d->advancedGroup);
    portsLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    d->stackedWidget->addWidget(d->serialPage);

    d->ethernetPage = new QWidget;
    d->ethernetPage->setObjectName(QStringLiteral("ethernetPage"));
    auto *ethLayout = new QVBoxLayout(d->ethernetPage);
    auto *eth = new QGroupBox(QStringLiteral("Ethernet"), d->ethernetPage);
    eth->setObjectName(QStringLiteral("groupBox_2"));
    auto *grid7 = new QGridLayout(eth);
    grid7->setObjectName(QStringLiteral("gridLayout_7"));
    auto newEdit = [eth](const char *name, const char *keypad, const char *prompt) {
        auto *e = new QLineEdit(eth);
        e->setObjectName(QString::fromLatin1(name));
        // Dynamic properties attached to the edit. Nothing in this dialog reads them back, and
        // they do not restrict what can be typed.
        e->setProperty("keypadType", QString::fromLatin1(keypad));
        e->setProperty("keypadPrompt", QString::fromLatin1(prompt));
        return e;
    };
    d->localPortEdit = newEdit("localPortEdit", "numeric", "Network Virtual Port Local Port");
    d->remoteHostEdit = newEdit("remoteHostEdit", "full", "Network Virtual Port Remote Host");
    d->remotePortEdit = newEdit("remotePortEdit", "numeric", "Network Virtual Port Remote Port");
    // The index goes unchanged into netPortCfg_t::protocol and selects the case in checkProtocol:
    // 0 is UDP, 1 is TCP Listen, 2 is TCP Connect. A new protocol has to be added at the end to
    // leave these numbers alone.
    addRow(grid7, 0, "Protocol:", newCombo(eth, "protoCombo", {"UDP", "TCP Listen", "TCP Connect"}));
    addRow(grid7, 1, "Specify Local Port:", newCombo(eth, "useLocalPortCombo", noYes));
    addRow(grid7, 2, "Local Port:", d->localPortEdit);
    addRow(grid7, 3, "Specify Remote Host:", newCombo(eth, "useRemoteHostCombo", noYes));
    addRow(grid7, 4, "Remote Host:", d->remoteHostEdit);
    addRow(grid7, 5, "Specify Remote Port:", newCombo(eth, "useRemotePortCombo", noYes));
    addRow(grid7, 6, "Remote Port:", d->remotePortEdit);
    ethLayout->addWidget(eth);
    ethLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    d->stackedWidget->addWidget(d->ethernetPage);

    auto *buttonGroup = new QGroupBox(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    d->buttonBox = new QDialogButtonBox(QDialogButtonBox::Cancel, buttonGroup);
    d->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    (new QVBoxLayout(buttonGroup))->addWidget(d->buttonBox);
    top->addWidget(buttonGroup);

    // Must come after both pages are in the stack, since combo() would give null for a field that
    // is not yet below the dialog.
    QWidget *order[] = {d->buttonBox, d->deviceGroup, portCombo, baudCombo, d->advancedButton, dataBits,
                        combo("parityCombo"), combo("stopBitsCombo"), combo("autoDetectCombo"), combo("flowCombo"),
                        combo("useRtsCombo"), combo("protoCombo"), combo("useLocalPortCombo"), d->localPortEdit,
                        combo("useRemoteHostCombo"), d->remoteHostEdit, combo("useRemotePortCombo"), d->remotePortEdit};
    // Links each widget to the one before it, so it starts at 1: the 18 entries give 17 links.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Order matters here: the form first, then what wraps or extends its widgets, then the
// connections, and the defaults last, so that the check slots already react while the defaults are
// filled in.
dlgOpenPort_t::dlgOpenPort_t(context_t *context, QWidget *parent) : deviceDialog_t(context, parent), d(new private_t)
{
    buildForm();
    // The port edits wrap the plain line edits, which have to exist by now. Port numbers are
    // written and parsed through these wrappers.
    d->localPort = new vorn_common_qt_gui::ipPortEdit_t(d->localPortEdit, this);
    d->remotePort = new vorn_common_qt_gui::ipPortEdit_t(d->remotePortEdit, this);
    d->deviceGroup->disableDeviceType();
    d->deviceGroup->setType(deviceType());
    const deviceInfo_t *info = typeInfo(deviceType());
    // Tests a single bit, so other capabilities do not matter: 0x4001 & 0x4000 gives 0x4000 and
    // adds the buttons, while 0x0001 gives 0 and leaves the dialog with its serial page.
    if (info && (info->capabilities() & capabilityEthernet)) {
        d->serialButton = new QPushButton(QStringLiteral("Serial"), this);
        d->serialButton->setObjectName(QStringLiteral("serialButton"));
        d->ethernetButton = new QPushButton(QStringLiteral("Ethernet"), this);
        d->ethernetButton->setObjectName(QStringLiteral("ethernetButton"));
        // A button with the reset role makes the box emit neither accepted nor rejected, so
        // switching pages does not open a port or hide the dialog. That is why the clicked signals
        // are connected directly.
        d->buttonBox->addButton(d->serialButton, QDialogButtonBox::ResetRole);
        d->buttonBox->addButton(d->ethernetButton, QDialogButtonBox::ResetRole);
        connect(d->serialButton, &QPushButton::clicked, this, &dlgOpenPort_t::showSerialPage);
        connect(d->ethernetButton, &QPushButton::clicked, this, &dlgOpenPort_t::showEthernetPage);
    }
    d->openButton = new QPushButton(QStringLiteral("Open"), this);
    d->openButton->setObjectName(QStringLiteral("openButton"));
    d->openButton->setDefault(true);
    // The accept role makes a click arrive as the box's accepted signal, which is connected to
    // openPort below.
    d->buttonBox->addButton(d->openButton, QDialogButtonBox::AcceptRole);

    connect(d->buttonBox, &QDialogButtonBox::accepted, this, &dlgOpenPort_t::openPort);
    // Cancel hides the dialog without resetting it, so what the user typed is still there when it
    // is shown again, unless a report has rewritten it.
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::hide);
    connect(d->advancedButton, &QPushButton::toggled, this, &dlgOpenPort_t::toggleAdvanced);
    connect(combo("autoDetectCombo"), &QComboBox::currentIndexChanged, this, &dlgOpenPort_t::checkAuto);
    connect(combo("protoCombo"), &QComboBox::currentIndexChanged, this, &dlgOpenPort_t::checkProtocol);
    connect(combo("useLocalPortCombo"), &QComboBox::currentIndexChanged, this, &dlgOpenPort_t::checkLocalPort);
    connect(combo("useRemoteHostCombo"), &QComboBox::currentIndexChanged, this, &dlgOpenPort_t::checkRemoteHost);
    connect(combo("useRemotePortCombo"), &QComboBox::currentIndexChanged, this, &dlgOpenPort_t::checkRemotePort);
    // Whether a port is free depends on the other devices as well, so changes anywhere in the
    // store rebuild the list, not just changes of this device.
    deviceStore_t *store = deviceStore_t::instance();
    connect(store, &deviceStore_t::deviceAdded, this, &dlgOpenPort_t::updateAvailablePortNames);
    connect(store, &deviceStore_t::deviceRemoved, this, &dlgOpenPort_t::updateAvailablePortNames);
    connect(store, &deviceStore_t::deviceDetailsChanged, this, &dlgOpenPort_t::updateAvailablePortNames);
    // Without a controller there are no port signals to follow, and availablePortNames returns an
    // empty list in that case too.
    if (context && context->controllerContext()) {
        remoteController_t *controller = context->controllerContext()->controller();
        connect(controller, &remoteController_t::newPort, this, &dlgOpenPort_t::updateAvailablePortNames);
        connect(controller, &remoteController_t::portDeleted, this, &dlgOpenPort_t::updateAvailablePortNames);
    }
    // The slots run on a change, and a button that starts unchecked has not changed. Called by
    // hand, this hides the advanced group at the start, and checkAuto sets the first enabled state
    // in the same way.
    toggleAdvanced();
    checkAuto();
    showSerialPage();
    useDefaultSerialUi();
    useDefaultNetUi();
    updateDeviceName();
    updateDeviceColor();
    d->buttonBox->setFocus(Qt::OtherFocusReason);
}

// Frees the private struct. The child widgets go afterwards, when the QWidget base class is
// destroyed.
dlgOpenPort_t::~dlgOpenPort_t() { delete d; }

// The base class runs first, and then the name it holds is copied to the group box. openPort reads
// the name back from that box.
void dlgOpenPort_t::updateDeviceName()
{
    deviceDialog_t::updateDeviceName();
    d->deviceGroup->setName(deviceName());
}

void dlgOpenPort_t::updateDeviceColor() { d->deviceGroup->setColor(deviceColor()); }

// Leaves visible just the button that leads to the other page. Without the Ethernet capability
// there are no buttons and this simply selects the page.
void dlgOpenPort_t::showSerialPage()
{
    if (d->serialButton) {
        d->serialButton->hide();
        d->ethernetButton->show();
    }
    d->stackedWidget->setCurrentWidget(d->serialPage);
}

void dlgOpenPort_t::showEthernetPage()
{
    // the one hidden first: a dialog on the screen would take in both buttons
    // side by side for a moment, and keep the width
    if (d->serialButton) {
        d->ethernetButton->hide();
        d->serialButton->show();
    }
    d->stackedWidget->setCurrentWidget(d->ethernetPage);
}

// Takes the state from the button and not from the signal's argument, so the constructor can call
// it as well.
void dlgOpenPort_t::toggleAdvanced() { d->advancedGroup->setVisible(d->advancedButton->isChecked()); }

// With auto-detection on (index 1) the four line settings are disabled, and openSerial ignores
// them. Flow control and RTS stay enabled because openSerial reads them in both cases.
void dlgOpenPort_t::checkAuto()
{
    const bool manual = combo("autoDetectCombo")->currentIndex() == 0;
    for (const char *name : {"baudCombo", "dataBitsCombo", "parityCombo", "stopBitsCombo"})
        combo(name)->setEnabled(manual);
}

// The edit can be used exactly while its combo says Yes. The text stays when it is disabled, so
// going back to Yes brings it back.
void dlgOpenPort_t::checkRemoteHost() { d->remoteHostEdit->setEnabled(combo("useRemoteHostCombo")->currentIndex() == 1); }
void dlgOpenPort_t::checkRemotePort() { d->remotePortEdit->setEnabled(combo("useRemotePortCombo")->currentIndex() == 1); }

// Applies what the protocol demands: a demanded value is set to Yes and its combo locked. The
// forced index matters as much as the lock, because openNet and validateInput read the index
// whether the combo is enabled or not.
void dlgOpenPort_t::checkProtocol()
{
    QComboBox *local = combo("useLocalPortCombo");
    QComboBox *host = combo("useRemoteHostCombo");
    QComboBox *remote = combo("useRemotePortCombo");
    switch (combo("protoCombo")->currentIndex()) {
    // For UDP the remote fields depend on the local port, so they are left to checkLocalPort,
    // called below.
    case 0:
        local->setEnabled(true);
        break;
    // Listening needs a local port, so that is forced to Yes. The remote host and port become
    // optional and are unlocked, as TCP Connect may have locked them before.
    case 1:
        local->setCurrentIndex(1);
        local->setEnabled(false);
        host->setEnabled(true);
        remote->setEnabled(true);
        break;
    // Connecting needs a remote host and port, both forced to Yes, while the local port is a free
    // choice.
    case 2:
        local->setEnabled(true);
        host->setCurrentIndex(1);
        remote->setCurrentIndex(1);
        host->setEnabled(false);
        remote->setEnabled(false);
        break;
    default:
        break;
    }
    // Called directly because a combo signals just when its index changes. If a forced combo
    // already stood on Yes, the edits would otherwise keep their old enabled state.
    checkLocalPort();
    checkRemoteHost();
    checkRemotePort();
}

// Serves two cases: for each protocol it enables the local port edit, and for UDP it also decides
// whether the remote fields may be chosen freely.
void dlgOpenPort_t::checkLocalPort()
{
    const bool given = combo("useLocalPortCombo")->currentIndex() == 1;
    d->localPortEdit->setEnabled(given);
    // For the TCP protocols checkProtocol has already set the remote fields, and going on would
    // undo its locks.
    if (combo("protoCombo")->currentIndex() != 0)
        return;
    QComboBox *host = combo("useRemoteHostCombo");
    QComboBox *remote = combo("useRemotePortCombo");
    // With a local port given, both remote combos are unlocked but keep their index. Going from No
    // to Yes therefore leaves the remote host and port at Yes until the user changes them.
    if (given) {
        host->setEnabled(true);
        remote->setEnabled(true);
    } else {
        // a UDP port without a local port always names its remote
        host->setCurrentIndex(1);
        remote->setCurrentIndex(1);
        host->setEnabled(false);
        remote->setEnabled(false);
    }
    checkRemoteHost();
    checkRemotePort();
}

// Refills the line settings from the type's lists, in list order. A combo index is therefore also
// an index into the matching list, which the select methods and openSerial rely on. An unknown
// type leaves the form as it was built.
void dlgOpenPort_t::useDefaultSerialUi()
{
    const deviceInfo_t *info = typeInfo(deviceType());
    if (!info)
        return;
    QComboBox *baud = combo("baudCombo");
    QComboBox *bits = combo("dataBitsCombo");
    QComboBox *parity = combo("parityCombo");
    QComboBox *stop = combo("stopBitsCombo");
    // Emptied first, so that the entries from buildForm or an earlier call do not shift the
    // indexes away from the lists.
    for (QComboBox *c : {baud, bits, parity, stop})
        c->clear();
    for (auto s : info->speeds())
        baud->addItem(baudString(s));
    for (auto c : info->charSizes())
        bits->addItem(charSizeString(c));
    for (auto p : info->parities())
        parity->addItem(parityString(p));
    for (auto s : info->stopBitsList())
        stop->addItem(stopBitsString(s));
    d->serialCfg.speed = info->defaultSpeed();
    selectSpeed(info->defaultSpeed());
    selectCharSize(info->defaultCharSize());
    selectParity(info->defaultParity());
    selectStopBits(info->defaultStopBits());
    combo("flowCombo")->setCurrentIndex(0);
    combo("useRtsCombo")->setCurrentIndex(0);
}

// Starts with TCP Connect and ports of 0. The remote port combo is set to No here, but the closing
// checkProtocol turns it to Yes and locks it, since this protocol demands a remote port.
void dlgOpenPort_t::useDefaultNetUi()
{
    combo("protoCombo")->setCurrentIndex(2);
    combo("useLocalPortCombo")->setCurrentIndex(0);
    d->localPort->setPort(0);
    d->remoteHostEdit->clear();
    combo("useRemotePortCombo")->setCurrentIndex(0);
    d->remotePort->setPort(0);
    checkProtocol();
}

// Turns a value into its place in the type's list: with speeds 4800, 9600 and 19200, a speed of
// 9600 selects index 1. A value not in the list gives -1, which leaves the combo without a
// selection, and openSerial then takes the type's default.
void dlgOpenPort_t::selectSpeed(unsigned speed)
{
    if (const deviceInfo_t *info = typeInfo(deviceType()))
        combo("baudCombo")->setCurrentIndex(int(info->speeds().indexOf(speed)));
}
void dlgOpenPort_t::selectCharSize(charSize_t size)
{
    if (const deviceInfo_t *info = typeInfo(deviceType()))
        combo("dataBitsCombo")->setCurrentIndex(int(info->charSizes().indexOf(size)));
}
void dlgOpenPort_t::selectParity(parity_t parity)
{
    if (const deviceInfo_t *info = typeInfo(deviceType()))
        combo("parityCombo")->setCurrentIndex(int(info->parities().indexOf(parity)));
}
void dlgOpenPort_t::selectStopBits(stopBits_t stopBits)
{
    if (const deviceInfo_t *info = typeInfo(deviceType()))
        combo("stopBitsCombo")->setCurrentIndex(int(info->stopBitsList().indexOf(stopBits)));
}

// Starts from all port names of the controller and strikes out those in use, in two passes: first
// the devices in this application's store, then ports that report a device of their own. Without a
// controller the list is empty.
QStringList dlgOpenPort_t::availablePortNames() const
{
    controllerContext_t *cc = context() ? context()->controllerContext() : nullptr;
    if (!cc)
        return {};
    QStringList names = cc->portNames();
    remoteController_t *controller = cc->controller();
    for (device_t *window : deviceStore_t::instance()->devices()) {
        remotePort_t *port = window->port();
        if (!port)
            continue;
        // A serial port whose device is disconnected counts as free and stays in the list. Any
        // other port held by a device in the store is removed, with no exception for this dialog's
        // own device.
        if (controller->serialPort(int(port->id())) && window->deviceStatus() == deviceDisconnected)
            continue;
        names.removeOne(QString::fromStdString(port->info().name));
    }
    // a port whose device belongs to another window or application instance
    for (const QString &name : QStringList(names)) {
        remotePort_t *port = controller->findPortByName(name.toStdString());
        // The device's own port is passed over here, and so are ports that report no device type
        // or the "none" type. What remains is a port some device is using. The loop runs over a
        // copy because names shrinks inside it.
        if (port && port->id() != devicePortId() && !port->deviceType().empty() && port->deviceType() != deviceNameNone)
            names.removeOne(name);
    }
    return names;
}

// Rebuilt whenever a device or port changes (names, status, a port's
// reports): the port chosen stays chosen while it is still listed.
void dlgOpenPort_t::updateAvailablePortNames()
{
    QComboBox *ports = portCombo();
    // Read before the list is cleared, because clearing loses the current text.
    const QString chosen = ports->currentText();
    ports->clear();
    ports->addItems(availablePortNames());
    // When the old choice is gone the result is -1, and the combo stays on the first entry, which
    // Qt selects when items are added to an empty combo.
    const int i = ports->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        ports->setCurrentIndex(i);
}

// Checks the name for both kinds of port, then just the fields of the page in front. On failure it
// shows a warning and returns false, and openPort leaves the dialog open for a correction.
bool dlgOpenPort_t::validateInput()
{
    const QString name = d->deviceGroup->name();
    device_t *other = deviceStore_t::instance()->deviceForName(name);
    // Finding this dialog's own device under the name is no clash: the user has simply kept the
    // name.
    if (other && !isParentDevice(other)) {
        warningBox(this, QStringLiteral("Invalid Device Name"),
             QStringLiteral("A device with the name \"%1\" already exists.  Please select a new name.").arg(name));
        return false;
    }
    if (!ethernetPageCurrent())
        return validatePortChoice();
    // Receives the parsed number but is not used further; openNet parses the edits again. A port
    // is checked while its combo says Yes, so for TCP Connect the remote port is always checked.
    std::uint16_t port = 0;
    if (combo("useRemotePortCombo")->currentIndex() == 1 && !d->remotePort->getPort(port)) {
        warningBox(this, QStringLiteral("Invalid value"), QStringLiteral("Remote Port must be between 0 and 65535"));
        return false;
    }
    if (combo("useLocalPortCombo")->currentIndex() == 1 && !d->localPort->getPort(port)) {
        warningBox(this, QStringLiteral("Invalid value"), QStringLiteral("Local Port must be between 0 and 65535"));
        return false;
    }
    return true;
}

// Open with no serial port to open does not close as if it had opened one.
bool dlgOpenPort_t::validatePortChoice()
{
    const QString chosen = portCombo()->currentText();
    controllerContext_t *cc = context() ? context()->controllerContext() : nullptr;
    // The port can vanish from the controller between the listing and the click, so the name is
    // looked up again. An empty choice and a vanished port lead to different messages.
    if (!chosen.isEmpty() && (!cc || cc->controller()->findPortByName(chosen.toStdString())))
        return true;
    warningBox(this, QStringLiteral("No Port"),
               chosen.isEmpty() ? QStringLiteral("There is no free serial port to open: the device server's serial "
                                                 "ports are all in use by other devices, or it has none.")
                                : QStringLiteral("The port \"%1\" is no longer on the device server.").arg(chosen));
    return false;
}

// Handles the accepted signal. A failed check returns before anything has changed, so name, colour
// and port stay as they were.
void dlgOpenPort_t::openPort()
{
    if (!validateInput())
        return;
    // hidden first: settings saved on the way (a new name counts as a
    // change) must not remember the dialog as open
    hide();
    // the port as chosen now: the name and colour below make the port list
    // rebuild
    const QString portName = portCombo()->currentText();
    setDeviceName(d->deviceGroup->name());
    setDeviceColor(d->deviceGroup->color());
    if (ethernetPageCurrent())
        openNet();
    else
        openSerial(portName);
}

// Finds the port by name, since the combo holds names and the device wants an id. If the port or
// the device type cannot be found, nothing is opened and the stored configuration stays.
void dlgOpenPort_t::openSerial(const QString &portName)
{
    controllerContext_t *cc = context() ? context()->controllerContext() : nullptr;
    remotePort_t *port = cc ? cc->controller()->findPortByName(portName.toStdString()) : nullptr;
    const deviceInfo_t *info = typeInfo(deviceType());
    if (!port || !info)
        return;
    serialPortCfg_t cfg;
    cfg.useRts = combo("useRtsCombo")->currentIndex() != 0;
    cfg.flowControl = flowControl_t(combo("flowCombo")->currentIndex() == 1 ? flowVorn : flowNone);
    const bool autoDetect = combo("autoDetectCombo")->currentIndex() != 0;
    // With auto-detection the line settings keep the initial values of serialPortCfg_t, and the
    // flag passed along tells the device to detect them.
    if (!autoDetect) {
        // Guards the list access: in a list of three, index 2 gives the last entry, while 3, or -1
        // from a combo without a selection, gives the fallback.
        auto pick = [](const auto &list, int index, auto fallback) {
            return index >= 0 && index < int(list.size()) ? list.at(index) : fallback;
        };
        cfg.speed = pick(info->speeds(), combo("baudCombo")->currentIndex(), info->defaultSpeed());
        cfg.charSize = pick(info->charSizes(), combo("dataBitsCombo")->currentIndex(), info->defaultCharSize());
        cfg.parity = pick(info->parities(), combo("parityCombo")->currentIndex(), info->defaultParity());
        cfg.stopBits = pick(info->stopBitsList(), combo("stopBitsCombo")->currentIndex(), info->defaultStopBits());
    }
    // The configuration and port id are stored after success, so a failed attempt does not replace
    // what updateSerialUi shows later.
    if (deviceOpenSerial(cfg, port->id(), autoDetect)) {
        d->serialCfg = cfg;
        d->portId = port->id();
        d->lastNet = false;
    }
}

// Builds a fresh configuration from the Ethernet page. A value whose combo says No keeps its
// initial value in netPortCfg_t, whatever text its edit still holds. validateInput must have run
// before, because the results of getPort are not looked at here.
void dlgOpenPort_t::openNet()
{
    netPortCfg_t cfg;
    cfg.protocol = combo("protoCombo")->currentIndex();
    cfg.useLocalPort = combo("useLocalPortCombo")->currentIndex() != 0;
    if (cfg.useLocalPort)
        d->localPort->getPort(cfg.localPort);
    cfg.useRemoteHost = combo("useRemoteHostCombo")->currentIndex() != 0;
    if (cfg.useRemoteHost)
        cfg.remoteHost = d->remoteHostEdit->text().toStdString();
    cfg.useRemotePort = combo("useRemotePortCombo")->currentIndex() != 0;
    if (cfg.useRemotePort)
        d->remotePort->getPort(cfg.remotePort);
    cfg.enabled = true;
    if (deviceOpenNet(cfg, noPortId)) {
        d->netCfg = cfg;
        d->lastNet = true;
    }
}

// Takes over a configuration reported for the device. It is stored in any case, even while the
// dialog is visible; just the update of the fields is held back then.
void dlgOpenPort_t::setSerialPortCfg(serialPortCfg_t cfg)
{
    d->serialCfg = cfg;
    // A device without a port reports noPortId. The last known port is kept then, so it can be
    // selected again.
    if (devicePortId() != noPortId)
        d->portId = devicePortId();
    d->lastNet = false;
    // The port's reports go on while the user chooses (a port that is being
    // retried reports again and again): an open dialog keeps the user's
    // choice, so Open opens the port chosen, not the device's last one.
    if (isVisible())
        return;
    updateSerialUi();
}

// Writes the stored configuration into the fields. The port list is rebuilt first, so that the
// name is searched among the ports that can be chosen now.
void dlgOpenPort_t::updateSerialUi()
{
    updateAvailablePortNames();
    controllerContext_t *cc = context() ? context()->controllerContext() : nullptr;
    const QString name = cc ? cc->portNameForId(d->portId) : QString();
    if (!name.isEmpty()) {
        // The port may be known to the controller and still be missing from the list because it is
        // in use. The choice made by updateAvailablePortNames stands in that case.
        const int i = portCombo()->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            portCombo()->setCurrentIndex(i);
    }
    selectSpeed(d->serialCfg.speed);
    selectCharSize(d->serialCfg.charSize);
    selectParity(d->serialCfg.parity);
    selectStopBits(d->serialCfg.stopBits);
    combo("flowCombo")->setCurrentIndex(int(d->serialCfg.flowControl));
    combo("useRtsCombo")->setCurrentIndex(d->serialCfg.useRts ? 1 : 0);
}

// Setting lastNet makes showEvent bring up the Ethernet page the next time, provided the device
// type has one.
void dlgOpenPort_t::setNetPortCfg(netPortCfg_t cfg)
{
    d->netCfg = cfg;
    d->lastNet = true;
    updateNetUi();
}

void dlgOpenPort_t::showEvent(QShowEvent *event)
{
    // a network device opens its dialog where it was set up
    if (d->ethernetButton && d->lastNet)
        showEthernetPage();
    // the ports in use now, keeping the choice where it is still free
    updateAvailablePortNames();
    deviceDialog_t::showEvent(event);
}

// Writes the stored network configuration into the fields. A port that is not in use is shown as
// 0, not as whatever number the configuration still carries.
void dlgOpenPort_t::updateNetUi()
{
    combo("protoCombo")->setCurrentIndex(d->netCfg.protocol);
    combo("useLocalPortCombo")->setCurrentIndex(d->netCfg.useLocalPort ? 1 : 0);
    d->localPort->setPort(d->netCfg.useLocalPort ? d->netCfg.localPort : 0);
    d->remoteHostEdit->setText(QString::fromStdString(d->netCfg.remoteHost));
    combo("useRemotePortCombo")->setCurrentIndex(d->netCfg.useRemotePort ? 1 : 0);
    d->remotePort->setPort(d->netCfg.useRemotePort ? d->netCfg.remotePort : 0);
    // Comes last because the protocol overrules single fields: for protocol 2 the remote port ends
    // at Yes even if the configuration said No.
    checkProtocol();
}

} // namespace tarsel
