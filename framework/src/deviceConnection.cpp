// The device window's status, indicators, ports and settings.
#include "tarsel/device.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/deviceStore.h"
#include "tarsel/dialogBases.h"
#include "tarsel/dlgLogData.h"
#include "tarsel/dlgOpenPort.h"
#include "tarsel/dlgUploadFile.h"
#include "tarsel/frameworkHelpers.h"
#include "tarsel/windowPlacement.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/qualitySettings.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn-wire/ids.h"
#include "vorn_common_qt_gui/deviceWidget.h"
#include "vorn_common_qt_gui/qualityDisplayWidget.h"
#include "vorn_common_qt_gui/tarselDeviceGui.h"
#include "vorn_common_qt_gui/tarselPage.h"
#include "zqconfig/config.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

// The private record is shared with device.cpp.
#include "devicePrivate.h"

namespace tarsel {

using namespace vorn_common_qt;

// ---- status ----

deviceStatusType_t device_t::deviceStatus() const { return d->status; }
deviceStatusType_t device_t::oldDeviceStatus() const { return d->oldStatus; }
bool device_t::loggingActive() const { return d->loggingActive; }

// Does nothing when the status is unchanged, so oldStatus holds the last status that differed from
// this one. Both fields are written before the signal goes out, because enableMenu() compares
// d->oldStatus with the new status to see which boundary was crossed.
void device_t::setDeviceStatus(const deviceStatusType_t &status)
{
    if (status == d->status)
        return;
    d->oldStatus = d->status;
    d->status = status;
    emit newDeviceStatus(status);
}

namespace {
// An input device with this type word is handled like an output device while its port opens: it
// goes straight to connected instead of waiting in connecting for its first data.
bool isBlended(const std::string &word) { return word == deviceNameBlended; }
} // namespace

// Turns the serial port's open or closed report into a device status. The server's answer to
// openSerial() arrives here, since that method only sends the request.
void device_t::handleSerialOpenStatusUpdated(bool open)
{
    if (!open) {
        // d->opened is set by openSerial(), so a port that reports closed while it is set failed
        // to open or was lost, and the user is told. disconnectPort() clears the flag, which keeps
        // a second closed report from raising the message again.
        if (d->opened) {
            disconnectPort();
            showConnectionError(QStringLiteral("Cannot open the desired port.  Please try again."));
        }
        setDeviceStatus(deviceDisconnected);
        return;
    }
    // An open port says nothing yet about an input device, so it waits in connecting until
    // handleDeviceDataReceived() sees data. Others count as connected at once; the comparison
    // leaves a status that is already at or past connected alone.
    if (isInputDevice() && !isBlended(d->typeWord))
        setDeviceStatus(deviceConnecting);
    else if (d->status < deviceConnected)
        setDeviceStatus(deviceConnected);
}

void device_t::handleNetPortConfigUpdated(const netPortCfg_t &cfg)
{
    if (isInputDevice() && !isBlended(d->typeWord))
        setDeviceStatus(cfg.enabled ? deviceConnecting : deviceDisconnected);
    else if (d->status < deviceConnected)
        setDeviceStatus(deviceConnected);
    emit newNetPortConfig(cfg);
}

// Reads the state of a network port from its status text, as the wording is what tells the cases
// apart here. Texts that match neither the working nor the connecting group leave the device
// status as it is and only change the status bar.
void device_t::handleNetPortStatusUpdated(const netPortStatus_t &status)
{
    QString text = QString::fromStdString(status.text);
    // The comparisons below are case sensitive and expect a capital first letter: "connecting"
    // becomes "Connecting" and matches. The empty test is needed because there is no first
    // character to change in an empty text.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    // For QStatusBar a timeout of 0 keeps the message until another replaces it, so connecting and
    // failure texts stay in view, while a good state goes away after 5000 ms.
    int timeout = 0;
    if (text == QLatin1String("Connected") || text == QLatin1String("Ready") || text.startsWith(QLatin1String("Listening on"))) {
        setDeviceStatus(isInputDevice() && !isBlended(d->typeWord) ? deviceConnecting : deviceConnected);
        timeout = 5000;
    } else if (text == QLatin1String("Resolving hostname") || text == QLatin1String("Connecting")) {
        setDeviceStatus(deviceConnecting);
    } else {
        // Keys must be spelled as the text stands after its first letter was raised, or they will
        // not match. A text without an entry is shown as it came and noted in the debug log.
        static const QMap<QString, QString> replaced = {
            {QStringLiteral("Invalid config"), QStringLiteral("Invalid connection settings")},
            {QStringLiteral("No remote info given"), QStringLiteral("Connection settings missing remote information")},
            {QStringLiteral("Failed to connect"), QStringLiteral("Connection to remote host failed")},
            {QStringLiteral("Failed to acquire local port"), QStringLiteral("Local port busy")},
            {QStringLiteral("No local port given"), QStringLiteral("Connection settings missing local port")},
            {QStringLiteral("Send error: A request to send or receive data was disallowed because the socket is not "
                            "connected and (when sending on a datagram socket using a sendto call) no address was "
                            "supplied."),
             QStringLiteral("Error sending data")},
        };
        if (replaced.contains(text))
            text = replaced.value(text);
        else
            qCDebug(tarselDebug, "Unhandled fb_net_port_status_t status message: %s", qPrintable(text));
    }
    statusBar()->showMessage(text, timeout);
}

// Received traffic is enough to call an output device connected. Input devices are left out
// because bytes alone do not count for them; handleDeviceDataReceived() decides on the data bits.
void device_t::handleNetPortActivityUpdated(bool received, bool)
{
    if (!isInputDevice() && received)
        setDeviceStatus(deviceConnected);
}

// Keeps an input device connected while data comes in. An array with no bit set counts as no data,
// so it neither restarts the timer nor raises the status.
void device_t::handleDeviceDataReceived(const QBitArray &bits)
{
    if (!isInputDevice() || bits.count(true) == 0)
        return;
    // start() on a running QTimer begins its interval anew, so each arrival of data puts the
    // timeout off again.
    d->dataTimer->start();
    if (d->status < deviceConnected)
        setDeviceStatus(deviceConnected);
}

// Takes an input device whose data has stopped back to connecting, not to disconnected, since its
// port is still open. While the port is locked, as during an update or upload, silence is expected
// and the status stays. The next data raises it again through handleDeviceDataReceived().
void device_t::handleDataTimeout()
{
    if (isInputDevice() && d->status == deviceConnected && (!d->port || d->port->lockState() == portUnlocked))
        setDeviceStatus(deviceConnecting);
}

// Gives the port's name, or why there is none. With "COM3" as the stored name, the result is "COM3
// (type not served)" or "COM3 missing"; if nothing is known to be missing it is the plain no-data
// text.
QString device_t::portText() const
{
    if (d->port)
        return QString::fromStdString(d->port->info().name);
    // Tested before portMissing because showTypeNotServed() sets both flags; the other way round
    // the more exact reason would not be shown.
    if (d->typeNotServed)
        return QStringLiteral("%1 (type not served)").arg(d->missingPort.isEmpty() ? NoDataString : d->missingPort);
    if (!d->portMissing)
        return NoDataString;
    return d->missingPort.isEmpty() ? QStringLiteral("missing") : QStringLiteral("%1 missing").arg(d->missingPort);
}

QString device_t::portLabelText() const { return QStringLiteral("Port: %1").arg(portText()); }

// Brings the port actions, the label and the device menu in line with a status. It relies on the
// status values rising from disconnected through connecting to connected, and on d->oldStatus
// having been set by setDeviceStatus() beforehand.
void device_t::enableMenu(const deviceStatusType_t &status)
{
    if (status == deviceDisconnected)
        d->portLabel->setText(portLabelText());
    d->openPortAct->setEnabled(status == deviceDisconnected);
    d->disconnectAct->setEnabled(status > deviceDisconnected);
    // The device menu changes only when the step crosses the line between connecting and
    // connected. From disconnected to connecting both values are false and the menu is left alone;
    // from connecting to connected they are true and false, so it is enabled.
    const bool nowUp = status > deviceConnecting;
    const bool wasUp = d->oldStatus > deviceConnecting;
    if (nowUp != wasUp)
        enableMenu(nowUp);
}

void device_t::enableMenu(bool enable)
{
    // An action may be null when the window has no such entry, and the same holds for the device
    // menu, hence the tests.
    for (QAction *a : {d->logDataAct, d->propertiesAct, d->saveDeviceSettingsAct, d->loadDeviceSettingsAct,
                       d->scatterPlotAct, d->skyPlotAct})
        if (a)
            a->setEnabled(enable);
    if (d->deviceMenu)
        d->deviceMenu->setEnabled(enable);
}

void device_t::enableAllMenus() { enableMenu(true); }

void device_t::updateConnectStatus(const deviceStatusType_t &status)
{
    if (d->statusLabel)
        d->statusLabel->setText(QStringLiteral("Status: %1").arg(deviceStatusTypeString(status)));
}

void device_t::handleFirmwareUpdateStateUpdated(firmwareUpdateState_t state, const std::string &)
{
    if (d->status == deviceConnected && d->firmwareLabel)
        d->firmwareLabel->setVisible(state == firmwareUpdateRunning);
}

void device_t::handleLogCfgUpdated(logChannelType_t channel, const logCfg_t *cfg)
{
    auto *dev = remoteDevice();
    if (!d->port || !dev)
        return;
    // Both channels are read back from the device because the signal speaks for one channel only.
    // If raw logging stops while CSV still runs, the window must go on showing that it is logging.
    const logCfg_t *raw = dev->logCfg(logChannelRaw);
    const logCfg_t *csv = dev->logCfg(logChannelCsv);
    setLoggingActive((raw && raw->active) || (csv && csv->active));
    // The settings file keeps what the server says now: a start or a stop
    // is saved once the server has done it, not as it was asked.
    if (cfg && (channel == logChannelRaw || channel == logChannelCsv) && d->channelActive[channel] != cfg->active) {
        d->channelActive[channel] = cfg->active;
        emit configurationModified();
    }
}

// Switching off also stops the channels that still run. When the server reported the stop,
// closeLogging() finds none left to stop; when disconnectPort() calls this, it sends the stop
// requests.
void device_t::setLoggingActive(bool active)
{
    if (active == d->loggingActive)
        return;
    // Stored before closeLogging(), so that a log update caused by those stop requests finds the
    // state already changed and returns at the top.
    d->loggingActive = active;
    d->loggingLabel->setVisible(active);
    if (!active)
        closeLogging();
    emit newLoggingStatus(active);
}

void device_t::closeLogging()
{
    auto *dev = remoteDevice();
    if (!d->port || !dev)
        return;
    // only channels still running: a stop of a stopped channel would clear
    // the reason the server gave for its failure
    for (logChannelType_t c : {logChannelRaw, logChannelCsv}) {
        if (const logCfg_t *cfg = dev->logCfg(c); cfg && cfg->active) {
            // The device's configuration is read-only here, so a copy is changed and sent back.
            // Only the active flag differs, which keeps the channel's other settings for the next
            // start.
            logCfg_t copy = *cfg;
            copy.active = false;
            dev->setLogCfg(c, copy);
        }
    }
}

void device_t::ageData()
{
    if (!d->deviceGui)
        return;
    for (auto *w : d->deviceGui->qualityDisplayWidgets())
        if (w)
            w->handleClockTimeout();
}

// Gives the device's display position only if it is marked valid and its time is recent against
// dataTimestamp(). Otherwise the caller gets a default-constructed position_t and has to allow for
// it.
position_t device_t::deviceDisplayPosition() const
{
    auto *dev = remoteDevice();
    if (dev && dev->displayPosition().valid && isSatDataRecent(dev->displayPosition().time, dataTimestamp()))
        return dev->displayPosition().value;
    return position_t();
}

// Null while there is no remote device, so callers test the result. The settings are looked up by
// d->portId, which means setPort() has to store the id before it asks for them.
qualitySettings_t *device_t::qualitySettings() const
{
    if (!remoteDevice())
        return nullptr;
    return d->controllerContext->allQualitySettings()->settings(d->portId);
}

// Shows an error reported for this window's port, in a box or in the status bar depending on the
// request. The noPort test matters because windows without a port all hold that id and would
// otherwise match an error carrying it.
void device_t::handlePortError(unsigned portId, unsigned request, const QString &text)
{
    if (portId != d->portId || portId == noPort)
        return;
    // A refused load ends the attempt: the window gives up the port id, so later errors for that
    // port no longer match it. A refused line configuration only shows its text and leaves the id
    // and the opened flag as they are.
    if (request == vorn_wire::req_load_device || request == vorn_wire::req_configure_serial) {
        if (!d->opened)
            return;   // the refusal of the load was shown already
        if (request == vorn_wire::req_load_device) {
            // the port stays with its device; this one stays disconnected
            d->opened = false;
            d->portId = noPort;
            setDeviceStatus(deviceDisconnected);
        }
        showConnectionError(text);
        return;
    }
    if (!d->deviceGui || d->deviceGui->pageGroup()->pages().isEmpty()) {
        // A window without pages of its own (none, or only the program's
        // default quality views) has asked its driver for nothing: what the
        // driver says (an output device that has nothing to write, say) is
        // how it is doing, not a refusal to answer. It goes to the window's
        // status bar, where it stays; the server's log has it once.
        statusBar()->showMessage(text);
        return;
    }
    showConnectionError(text, QStringLiteral("Error"));
}

// The box is made on the first error and then reused, so a later error replaces the text instead
// of opening another box. It is a child of the window, which deletes it. show() returns at once,
// so signal handlers calling this are not held up until the user answers.
void device_t::showConnectionError(const QString &message, const QString &title)
{
    if (!d->connectionErrorBox) {
        d->connectionErrorBox = new QMessageBox(this);
        d->connectionErrorBox->setStandardButtons(QMessageBox::Ok);
        d->connectionErrorBox->setIcon(QMessageBox::Warning);
    }
    d->connectionErrorBox->setWindowTitle(QStringLiteral("%1: %2").arg(d->name, title));
    d->connectionErrorBox->setText(message);
    d->connectionErrorBox->show();
}

// ---- ports ----

remotePort_t *device_t::port() const { return d->port; }
// Null both without a port and with a port that has no device yet; callers cannot tell the two
// apart from this alone.
remoteDevice_t *device_t::remoteDevice() const { return d->port ? d->port->device() : nullptr; }
unsigned device_t::portId() const { return d->portId; }
void device_t::setPortId(unsigned id) { d->portId = id; }

// True means the requests were handed to the port, not that it is open. The outcome comes later
// through handleSerialOpenStatusUpdated() or handlePortError(). False means the window has a port
// opened already or the id is not that of a serial port.
bool device_t::openSerial(const serialPortCfg_t &cfg, unsigned portId, bool autoDetect)
{
    if (d->opened)
        return false;
    auto *port = qobject_cast<remoteSerialPort_t *>(d->controller->port(portId));
    if (!port)
        return false;
    // Set before the requests go out, since handlePortError() recognises a refusal by this id.
    d->portId = portId;
    port->loadDevice(d->typeWord, d->name.toStdString());
    port->configure(cfg, autoDetect);
    d->opened = true;
    return true;
}

// Opens a network port by configuring the one that has this id or, if there is none, by asking for
// a new one. As with openSerial(), true only says that the request was made; the status text
// reports what became of it.
bool device_t::openNet(const netPortCfg_t &cfg, unsigned portId)
{
    if (d->opened)
        return false;
    if (portId == noPort)
        portId = freeNetPortId();
    if (auto *net = d->controller->netPort(int(portId))) {
        net->configure(d->typeWord, d->name.toStdString(), std::string(), cfg);
    } else {
        // From here on other windows see the id as taken, because their freeNetPortId() asks each
        // window for its portId(), even while the server has not listed the port.
        d->portId = portId;
        d->controller->createNetPort(d->typeWord, d->name.toStdString(), std::string(), cfg, portId);
    }
    d->opened = true;
    return true;
}

// A port id the server has not listed and no other device has asked for:
// a device restored from the settings asks for its network port by its
// stored id, and until the server answers, that id is in no list of its.
unsigned device_t::freeNetPortId() const
{
    auto askedByAnother = [this](unsigned id) {
        for (const device_t *other : deviceStore_t::instance()->devices())
            if (other != this && other->portId() == id)
                return true;
        return false;
    };
    unsigned id = d->controllerContext->newPortId();
    // Counts upwards past ids in use: starting from 5, with 5 asked for by another window and 6 in
    // the server's list, the result is 7. The window's own id is not counted as a clash, and the
    // search ends at noPort.
    while (id < noPort && (askedByAnother(id) || d->controllerContext->portIds().contains(id)))
        ++id;
    return id;
}

// Ties the window to a port, or frees it when given null. The order matters: the old signals are
// cut first, the id is stored before anything looks settings up by it, the signals are connected
// before the log state is asked for, and the dialogs read their settings last.
void device_t::setPort(remotePort_t *port)
{
    if (d->port) {
        disconnect(d->port, nullptr, this, nullptr);
        if (d->port->device())
            disconnect(d->port->device(), nullptr, this, nullptr);
        d->port = nullptr;
    }
    if (!port) {
        // a window given no port shows the bare no-data text; "Port: --"
        // is for a port that closed
        d->portLabel->setText(NoDataString);
        emit portChanged();
        return;
    }
    d->port = port;
    // With a live port the notes about a missing one no longer apply. The kept settings go too,
    // since saveSettings() now writes the port's own values.
    d->portMissing = false;
    d->typeNotServed = false;
    d->keptSettings.clear();
    d->portLabel->setText(portLabelText());
    emit portChanged();
    if (port->id() != d->portId)
        qWarning("Port IDs do not match");
    // On a mismatch the port's own id wins, because the settings prefix and the controller lookups
    // must refer to the port that is really there.
    d->portId = port->id();
    remoteDevice_t *device = port->device();
    if (!device)
        return;
    emit newRemoteDevice(device);
    // The port exists but has no device loaded, so no device signals are connected. Clearing
    // dialogsLoaded makes the next real device on this window read its dialog settings again.
    if (device->type() == deviceTypeNone || device->type() == deviceNameNone) {
        setDeviceStatus(deviceDisconnected);
        d->dialogsLoaded = false;
        emit hideAllSubWindows();
        return;
    }
    if (d->deviceGui) {
        d->deviceGui->setDevice(device);
        if (auto *dw = d->deviceGui->deviceWidget()) {
            if (QWidget *display = dw->displayWidget()) {
                // The same display widget can come by again when a port is set anew; the index
                // test keeps it from being added to the stack twice.
                if (d->stackedWidget->indexOf(display) < 0)
                    d->stackedWidget->addWidget(display);
                d->stackedWidget->setCurrentWidget(display);
            }
            // The device widget outlives a change of port, so this line can run again for the same
            // widget. Without UniqueConnection each clock tick would then be handled more than
            // once.
            if (dw->wantsClockTicks())
                connect(d->context, &context_t::clockTimeout, dw, &vorn_common_qt_gui::deviceWidget_t::handleClockTimeout,
                        Qt::UniqueConnection);
        }
        setDeviceMenu(d->deviceGui->menu());
        makeDockWidget();
    }
    d->type = device->deviceInfo().desc();
    emit newSubWindowName(QStringLiteral("%1 - %2").arg(d->type, d->name));
    emit newDeviceColor(d->colour);
    makePortConnections(device);
    // Comes after makePortConnections() so that the answer reaches handleLogCfgUpdated() and the
    // log dialog.
    device->queryLogCfg();
    // Has to come before loadDialogs(), which loads the stored quality settings; a reset after it
    // would wipe them.
    if (auto *q = qualitySettings())
        q->reset();
    if (!d->dialogsLoaded) {
        loadDialogs(d->context->currentSettingsFile());
        d->dialogsLoaded = true;
    }
    emit configurationModified();
}

// Connects the signals of the device and of its port to the window and its dialogs; which port
// signals are used depends on the port's kind. Plain connections are made, so a second call for
// the same device without the disconnects in setPort() would run the slots twice.
void device_t::makePortConnections(remoteDevice_t *device)
{
    if (!device)
        return;
    connect(device, &remoteDevice_t::logCfgUpdated, this, &device_t::handleLogCfgUpdated);
    // The log dialog and the upload dialog may be absent, so their connections are made only when
    // they exist.
    if (dlgLogData())
        connect(device, &remoteDevice_t::logCfgUpdated, dlgLogData(), &dlgLogData_t::updateUi);
    connect(device, &remoteDevice_t::firmwareUpdateStateUpdated, this, &device_t::handleFirmwareUpdateStateUpdated);
    connect(device, &remoteDevice_t::deviceDataReceivedUpdated, this, &device_t::handleDeviceDataReceived);
    if (d->uploadDialog)
        connect(device, &remoteDevice_t::serialNumberUpdated, d->uploadDialog, &dlgUploadFile_t::uploadStartupFile);
    if (!d->port)
        return;
    if (d->uploadDialog) {
        connect(d->port, &remotePort_t::lockStateUpdated, d->uploadDialog, &dlgUploadFile_t::handleLockState);
        connect(d->port, &remotePort_t::uploadResult, d->uploadDialog, &dlgUploadFile_t::handleUploadResult);
    }
    if (auto *net = qobject_cast<remoteNetPort_t *>(d->port)) {
        connect(net, &remoteNetPort_t::configUpdated, this, &device_t::handleNetPortConfigUpdated);
        connect(net, &remoteNetPort_t::configUpdated, d->openPortDialog, &dlgOpenPort_t::setNetPortCfg);
        connect(net, &remoteNetPort_t::statusUpdated, this, &device_t::handleNetPortStatusUpdated);
        connect(net, &remotePort_t::activityUpdated, this, &device_t::handleNetPortActivityUpdated);
    } else if (auto *serial = qobject_cast<remoteSerialPort_t *>(d->port)) {
        connect(serial, &remoteSerialPort_t::configUpdated, this, &device_t::newSerialPortConfig);
        connect(serial, &remoteSerialPort_t::configUpdated, d->openPortDialog, &dlgOpenPort_t::setSerialPortCfg);
        connect(serial, &remoteSerialPort_t::openStatusUpdated, this, &device_t::handleSerialOpenStatusUpdated);
        // A port already open when the device arrives counts as opened now.
        if (serial->isOpen())
            handleSerialOpenStatusUpdated(true);
    }
}

// Gives the port back and returns the window to its state without one. A locked port is refused
// with a warning and nothing is changed, so a caller that must succeed asks canCloseAll() first.
void device_t::disconnectPort()
{
    if (d->port && d->port->lockState() != portUnlocked) {
        QMessageBox::warning(this, QStringLiteral("Unable to Close"),
                             QStringLiteral("%1 is unable to close the port while an update/upload is in progress.")
                                 .arg(d->context->appName()),
                             QMessageBox::Ok);
        return;
    }
    // Cleared before the port is touched, so that a closed report that follows is not taken by
    // handleSerialOpenStatusUpdated() for a failed open.
    d->opened = false;
    if (!d->port || !d->port->device()) {
        setDeviceStatus(deviceDisconnected);
        return;
    }
    emit hideAllSubWindows();
    // Cut before the shutdown below, whose own status reports would otherwise come back into this
    // window while it is being cleared.
    disconnect(d->port, nullptr, this, nullptr);
    disconnect(d->port->device(), nullptr, this, nullptr);
    // Must run while d->port is still set: closeLogging() reaches the device through it to stop
    // running channels.
    setLoggingActive(false);
    setDeviceStatus(deviceDisconnected);
    // Both lookups go by d->portId, so they must come before it is reset. A serial port is
    // released by loading the "none" device on it; a network port is disabled with its other
    // settings unchanged and then destroyed.
    if (auto *serial = d->controller->serialPort(int(d->portId)))
        serial->loadDevice(deviceNameNone, std::string());
    if (auto *net = d->controller->netPort(int(d->portId))) {
        netPortCfg_t cfg = net->config();
        cfg.enabled = false;
        net->configure(d->typeWord, std::string(), std::string(), cfg);
        net->destroy();
    }
    setDeviceMenu(nullptr);
    // The list is emptied along with the deletion, so no pointer to a deleted dock remains in it.
    qDeleteAll(d->docks);
    d->docks.clear();
    d->portId = noPort;
    d->port = nullptr;
    // Written once d->port is null; until then portText() would still give the name of the port
    // just closed.
    d->portLabel->setText(portLabelText());
    initUi();
    emit portChanged();  // the main list shows it without the port too
}

bool device_t::canCloseAll() { return !d->port || d->port->lockState() == portUnlocked; }

void device_t::closeAll()
{
    // Kept because disconnectPort() may reset d->portId. If no device had come yet, that method
    // returns before it destroys the network port, and the lookup below does it instead.
    const unsigned id = d->portId;
    disconnectPort();
    if (auto *net = d->controller->netPort(int(id)))
        net->destroy();
    tarselMainWindow_t::closeAll();
}

// ---- settings ----

std::string device_t::settingsPrefix() const
{
    // Without a port the spare prefix is used if one was given. Windows lacking both would share
    // the prefix made from noPort and write over each other's settings.
    if (d->portId != noPort || d->sparePrefix.empty())
        return portCfgPrefix(d->portId);
    return d->sparePrefix;
}

void device_t::setSpareSettingsPrefix(const std::string &prefix) { d->sparePrefix = prefix; }
const std::string &device_t::spareSettingsPrefix() const { return d->sparePrefix; }

std::string device_t::outputKey(const std::string &key) { return settingsPrefix() + key; }

// Writes the window under its settings prefix. How much follows depends on the port: without an id
// the dialogs are saved under -1; with an id but no port yet, the settings kept from the last load
// stand; with a port, its configuration, quality settings and dialogs are written.
void device_t::saveSettings(zqconfig::config_t &config)
{
    // the client area's corner, as it is put back
    const QPoint p = geometry().topLeft();
    config.set(outputKey("open"), isVisible());
    // A negative corner is stored as 10, so a window that was partly off the left or top edge
    // comes back in view.
    config.set(outputKey("left"), p.x() < 0 ? 10 : p.x());
    config.set(outputKey("top"), p.y() < 0 ? 10 : p.y());
    config.set(outputKey("width"), width());
    config.set(outputKey("height"), height());
    config.set(outputKey("maximized"), isMaximized());
    // saveState() gives binary data; base64 makes it text the settings file can hold, and
    // loadSettings() reverses it.
    config.setValue(outputKey("state"), saveState().toBase64().toStdString());
    config.setValue(outputKey(keyPortDeviceType), d->type.toStdString());
    config.setValue(outputKey(keyDeviceColor), d->colour.name().toStdString());
    config.setValue(outputKey(keyDeviceName), d->name.toStdString());
    // Until a port is there, what it had stored stays, under its prefix of
    // now (its port's kind and line settings among it); its dialogs write
    // theirs over it.
    if (!d->port)
        for (const auto &[key, value] : d->keptSettings)
            if (!config.contains(outputKey(key)))
                config.setValue(outputKey(key), value);
    if (d->portId == noPort) {
        for (auto *page : d->pageGroup->pages())
            if (auto *dlg = page->dialog())
                dlg->saveSettings(config, -1);
        return;
    }
    const std::string prefix = portCfgPrefix(d->portId);
    if (d->port)
        config.setValue(outputKey(keyPortName), d->port->info().name);
    // qobject_cast gives null for a null port, so without a port neither branch runs and the kept
    // port type is not touched.
    if (auto *serial = qobject_cast<remoteSerialPort_t *>(d->port)) {
        config.setValue(outputKey(keyPortType), portTypeSerial);
        if (const auto *cfg = serial->serialPortConfig())
            cfg->setConfig(config, prefix);
    } else if (auto *net = qobject_cast<remoteNetPort_t *>(d->port)) {
        config.setValue(outputKey(keyPortType), portTypeNet);
        config.setValue(outputKey("desc"), net->desc());
        net->config().setConfig(config, prefix);
    }
    // a window whose port has not come since the start has not read its
    // dialogs' places and the rest yet: what it had stored stands (written
    // above), not the dialogs as they are before that read
    if (!d->port && !d->keptSettings.empty())
        return;
    if (auto *q = qualitySettings())
        q->save(config, prefix);
    for (auto *page : d->pageGroup->pages())
        if (auto *dlg = page->dialog())
            dlg->saveSettings(config, int(d->portId));
    if (d->deviceGui)
        d->deviceGui->saveSettings(config);
}

void device_t::loadSettings(zqconfig::config_t &config)
{
    bool open = false;
    // Stands for the whole record: if this key is absent, nothing was stored under the prefix and
    // the window is left as it is.
    if (!config.get(outputKey("open"), open))
        return;
    std::string left, top, w, h, state, type;
    bool maximized = false;
    config.getValue(outputKey("left"), left);
    config.getValue(outputKey("top"), top);
    config.getValue(outputKey("width"), w);
    config.getValue(outputKey("height"), h);
    config.get(outputKey("maximized"), maximized);
    config.getValue(outputKey("state"), state);
    // Settings without a port type but with the old serial device key are read as those of a
    // serial port.
    if (!config.getValue(outputKey(keyPortType), type) && config.contains(outputKey(keyOldSerialDevice)))
        type = portTypeSerial;
    // Has to run before a port is opened, since the prefix it collects by depends on the port id
    // of now.
    keepStoredSettings(config);
    if (d->portId == noPort) {
        showStoredPortSettings(config, type);
        // An empty type matches neither of the branches below, so the stored settings are only
        // offered in the dialog.
        type.clear();   // no port to open
        for (auto *page : d->pageGroup->pages())
            if (auto *dlg = page->dialog())
                dlg->loadSettings(config, -1);
    }
    if (type == portTypeSerial)
        loadSerialPort(config);
    else if (type == portTypeNet)
        loadNetPort(config, portCfgPrefix(d->portId));
    processUi(0);
    int x = QString::fromStdString(left).toInt();
    int y = QString::fromStdString(top).toInt();
    // If one coordinate is negative both become 10. Missing values read as 0, and a missing or
    // zero width or height keeps the window's present size: "800" with an empty height does not
    // give a width of 800.
    if (x < 0 || y < 0)
        x = y = 10;
    const int wi = QString::fromStdString(w).toInt();
    const int hi = QString::fromStdString(h).toInt();
    // the client area where it was, framed or not (move() would take the
    // frame's corner by whatever frame the toolkit knows of now)
    windowPlacement_t::putAt(this, QRect(QPoint(x, y), wi > 0 && hi > 0 ? QSize(wi, hi) : size()));
    restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)));
    if (!open)
        hide();
    else if (maximized)
        showMaximized();
    else
        show();
}

// Keeps what is stored under this window's prefix, for saveSettings() to write back while the port
// has not come. The prefix is cut off because it may be another one by then: with prefix "p3_",
// the key "p3_width" is kept as "width". The stored port name goes to portText().
void device_t::keepStoredSettings(zqconfig::config_t &config)
{
    const std::string prefix = settingsPrefix();
    d->keptSettings.clear();
    for (const std::string &key : config.keys()) {
        std::string value;
        if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 && config.getValue(key, value))
            d->keptSettings[key.substr(prefix.size())] = value;
    }
    std::string portName;
    if (config.getValue(prefix + keyPortName, portName))
        d->missingPort = QString::fromStdString(portName);
}

// A window without its port offers what it had stored in Open Port: the
// network address or the serial line settings, to be used as they are.
void device_t::showStoredPortSettings(zqconfig::config_t &config, const std::string &type)
{
    const std::string prefix = settingsPrefix();
    if (type == portTypeNet) {
        netPortCfg_t cfg;
        if (cfg.loadConfig(config, prefix))
            d->openPortDialog->setNetPortCfg(cfg);
    } else if (type == portTypeSerial) {
        serialPortCfg_t cfg;
        if (cfg.loadConfig(config, prefix))
            d->openPortDialog->setSerialPortCfg(cfg);
    }
}

void device_t::showPortMissing()
{
    d->portMissing = true;
    // The status is already disconnected, so setDeviceStatus() would return without a signal.
    // Calling enableMenu() directly is what puts the new text in the port label.
    if (d->status == deviceDisconnected)
        enableMenu(deviceDisconnected);
    emit portChanged();   // the main list says it too
}

bool device_t::portMissing() const { return d->portMissing; }

void device_t::showTypeNotServed()
{
    // Set before showPortMissing(), which rewrites the label from both flags.
    d->typeNotServed = true;
    showPortMissing();
}

bool device_t::typeNotServed() const { return d->typeNotServed; }

void device_t::loadSerialPort(zqconfig::config_t &config)
{
    // A serial port cannot be created from here, so if the server does not list this id the window
    // stays without a port.
    if (!d->controller->serialPort(int(d->portId)))
        return;
    serialPortCfg_t cfg;
    if (!cfg.loadConfig(config, portCfgPrefix(d->portId)))
        qCWarning(tarselDebug, "The stored serial port settings of %s do not read: the port stays closed",
                  qPrintable(d->name));
    else if (!openSerial(cfg, d->portId, false))
        qCDebug(tarselDebug, "Failed to open serial config: %s", qPrintable(serialPortConfigString(cfg)));
}

// Unlike the serial case there is no test that the port exists: openNet() asks for a new one under
// the stored id if needed.
void device_t::loadNetPort(zqconfig::config_t &config, const std::string &prefix)
{
    netPortCfg_t cfg;
    if (!cfg.loadConfig(config, prefix))
        qCWarning(tarselDebug, "The stored network port settings of %s do not read: the port stays closed",
                  qPrintable(d->name));
    else if (!openNet(cfg, d->portId))
        qCDebug(tarselDebug, "Failed to open net config: %s", qPrintable(netPortConfigString(cfg)));
}

// Reads the settings file afresh for a device that has just come, as the dialogs' places are
// stored by port id. A missing file leaves the quality settings and dialogs as they are.
void device_t::loadDialogs(const QString &settingsFile)
{
    if (!QFile::exists(settingsFile))
        return;
    zqconfig::config_t config;
    config.read(settingsFile.toStdString());
    if (auto *q = qualitySettings())
        q->load(config, portCfgPrefix(d->portId));
    for (auto *page : d->pageGroup->pages())
        if (auto *dlg = page->dialog())
            dlg->loadSettings(config, int(d->portId));
    if (d->deviceGui)
        d->deviceGui->loadSettings(config);
}

// ---- receiver settings files ----

namespace {
// Returns an empty string when the user cancels, which both callers take as a reason to stop.
QString askSettingsFile(QWidget *parent, bool save)
{
    const QString filter = QStringLiteral("Vorn Settings Files (*.%1);;All Files (*)").arg(SettingsFileSuffix);
    return save ? QFileDialog::getSaveFileName(parent, QStringLiteral("Save Device Settings"), QDir::currentPath(), filter)
                : QFileDialog::getOpenFileName(parent, QStringLiteral("Load Device Settings"), QDir::currentPath(), filter);
}
} // namespace

void device_t::saveDeviceSettings()
{
    auto *dev = remoteDevice();
    if (!dev)
        return;
    const QString path = askSettingsFile(this, true);
    if (path.isEmpty())
        return;
    // Makes the next file dialog start in the same folder, as askSettingsFile() begins at the
    // current path. The current directory belongs to the whole process, so relative paths
    // elsewhere are resolved against it too.
    QDir::setCurrent(QFileInfo(path).absolutePath());
    dev->saveSettings(QFileInfo(path).absoluteFilePath());
}

void device_t::loadDeviceSettings()
{
    auto *dev = remoteDevice();
    if (!dev)
        return;
    const QString path = askSettingsFile(this, false);
    if (path.isEmpty())
        return;
    QDir::setCurrent(QFileInfo(path).absolutePath());
    dev->loadSettings(QFileInfo(path).absoluteFilePath());
}

void device_t::dragEnterEvent(QDragEnterEvent *event)
{
    const auto urls = event->mimeData()->urls();
    // Exactly one file with the suffix vst in any case is accepted: "setup.VST" passes,
    // "setup.vst.txt" does not. A URL that is not a local file gives an empty path and is refused
    // by the same test.
    if (urls.size() == 1 && QFileInfo(urls.first().toLocalFile()).suffix().compare(QLatin1String("vst"), Qt::CaseInsensitive) == 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

// Loads a dropped settings file into the device after the user agrees. Whether there is a device
// is tested only here, so a drag may be accepted and the drop still ignored.
void device_t::dropEvent(QDropEvent *event)
{
    const auto urls = event->mimeData()->urls();
    auto *dev = remoteDevice();
    if (urls.size() != 1 || !dev) {
        event->ignore();
        return;
    }
    if (QMessageBox::warning(this, QStringLiteral("Confirm Import"), QStringLiteral("Are you sure you want import this file?"),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::No) {
        event->ignore();
        return;
    }
    const QFileInfo file(urls.first().toLocalFile());
    if (file.suffix().compare(QLatin1String("vst"), Qt::CaseInsensitive) != 0) {
        event->ignore();
        return;
    }
    QDir::setCurrent(file.absolutePath());
    dev->loadSettings(file.absoluteFilePath());
    event->acceptProposedAction();
}

} // namespace tarsel
