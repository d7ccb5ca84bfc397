/*
 * Holds the link to the device server: it owns the controller, reacts to its signals and keeps the
 * list of port ids in step. It reports controllerReady once the controller is initialized and no
 * new port has arrived for one settle interval. Device updates are passed on to the window that
 * holds the port. When the connection fails and the server process is not running, a message box
 * appears and the program ends with code 1, by button or after a delay.
 */
#include "tarsel/controllerContext.h"

#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/frameworkHelpers.h"

#include "vorn-common-qt/qualitySettings.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/satForecaster.h"
#include "vorn-common-qt/strings.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace tarsel {

namespace {
// One box for the whole program: the server is lost once.
QPointer<QMessageBox> lostServerBox;
} // namespace

struct controllerContext_t::private_t
{
    vorn_common_qt::remoteController_t *controller = nullptr;
    bool initialized = false;
    QList<unsigned> portIds;
    // Raised for each announced id that the controller knows as a serial port; newPortId() starts
    // its search here.
    unsigned numSerialPorts = 0;
    vorn_common_qt::allQualitySettings_t *qualitySettings = nullptr;
    vorn_common_qt::satForecaster_t *forecaster = nullptr;
    QTimer settleTimer;
    int settleInterval = portSettleInterval;
    int exitDelay = controllerContext_t::exitDelay;
};

// The parent argument is dropped: context_t holds this object in its private data and deletes it
// itself.
controllerContext_t::controllerContext_t(QObject *) : QObject(nullptr), d(new private_t)
{
    using vorn_common_qt::remoteController_t;
    d->controller = new remoteController_t(nullptr);
    d->qualitySettings = new vorn_common_qt::allQualitySettings_t(d->controller);
    d->qualitySettings->useDefaults();
    connect(d->controller, &remoteController_t::connected, this, &controllerContext_t::controllerConnected);
    connect(d->controller, &remoteController_t::connectionError, this, &controllerContext_t::connectionError);
    connect(d->controller, &remoteController_t::initialized, this, &controllerContext_t::controllerInitialized);
    connect(d->controller, &remoteController_t::newPort, this, &controllerContext_t::handleNewPort);
    connect(d->controller, &remoteController_t::portDeleted, this, &controllerContext_t::handleDeletePort);
    d->forecaster = new vorn_common_qt::satForecaster_t(this);
    d->forecaster->setAlmMgrGps(d->controller->almMgrGps());
    d->forecaster->setAlmMgrGlonass(d->controller->almMgrGlonass());
    qputenv("ZQCOMMON_QT_STRIPCHART_TYPE", "simple");
    connect(&d->settleTimer, &QTimer::timeout, this, &controllerContext_t::controllerPortsInitialized);
    d->settleTimer.start(d->settleInterval);
}

controllerContext_t::~controllerContext_t()
{
    // Stopping the server we started is no loss to report.
    disconnect(d->controller, nullptr, this, nullptr);
    // The forecaster and the quality settings were given the controller or its almanac managers,
    // so they go before it. Deleting the forecaster by hand also takes it off this object's child
    // list, so it is not freed twice.
    delete d->forecaster;
    delete d->qualitySettings;
    delete d->controller;
    delete d;
}

vorn_common_qt::remoteController_t *controllerContext_t::controller() const { return d->controller; }
vorn_common_qt::allQualitySettings_t *controllerContext_t::allQualitySettings() const { return d->qualitySettings; }
vorn_common_qt::satForecaster_t *controllerContext_t::satForecaster() const { return d->forecaster; }
unsigned controllerContext_t::numSerialPorts() const { return d->numSerialPorts; }
QList<unsigned> controllerContext_t::portIds() const { return d->portIds; }
bool controllerContext_t::isInitialized() const { return d->initialized; }

// A running wait starts over with the new length; otherwise the value is just stored.
void controllerContext_t::setPortSettleInterval(int ms)
{
    d->settleInterval = ms;
    if (d->settleTimer.isActive())
        d->settleTimer.start(ms);
}

void controllerContext_t::setExitDelay(int ms) { d->exitDelay = ms; }

// Ids for which the controller returns no port are skipped, so the list can be shorter than
// portIds(). It is ordered by name, not by id.
QStringList controllerContext_t::portNames() const
{
    QStringList names;
    for (unsigned id : d->portIds)
        if (auto *p = d->controller->port(id))
            names << QString::fromStdString(p->info().name);
    std::sort(names.begin(), names.end(), portNameComparison);
    return names;
}

QString controllerContext_t::portNameForId(unsigned id) const
{
    if (!d->portIds.contains(id))
        return QString();
    auto *p = d->controller->port(id);
    return p ? QString::fromStdString(p->info().name) : QString();
}

// Gives the first free id at or above the serial port count, without reserving it. With a count of
// 2 and ids 0, 1, 2 and 3 listed, 2 and 3 are passed over and 4 is returned.
unsigned controllerContext_t::newPortId() const
{
    unsigned id = d->numSerialPorts;
    while (d->portIds.contains(id))
        ++id;
    return id;
}

// Serial ports stay and merely have their device unloaded, unless they already stand at
// deviceNameNone; network ports are destroyed.
void controllerContext_t::clearPorts()
{
    for (auto *p : d->controller->allPorts()) {
        if (auto *s = qobject_cast<vorn_common_qt::remoteSerialPort_t *>(p)) {
            if (s->deviceType() != vorn_common_qt::deviceNameNone)
                s->loadDevice(vorn_common_qt::deviceNameNone, std::string());
        } else if (auto *n = qobject_cast<vorn_common_qt::remoteNetPort_t *>(p)) {
            n->destroy();
        }
    }
    vorn_common_qt::processUi(1);
}

// Runs at each settle timeout and renews the wait while the controller is not initialized. With an
// interval of 500 ms, an initialized controller and ports arriving at 100 and 400 ms, the second
// port restarts the timer and controllerReady goes out at about 900 ms. Stopping the timer first
// keeps it from being sent again.
void controllerContext_t::controllerPortsInitialized()
{
    if (d->settleTimer.isActive()) {
        if (!d->initialized) {
            d->settleTimer.start(d->settleInterval);
            return;
        }
        d->settleTimer.stop();
    }
    emit controllerReady();
}

void controllerContext_t::controllerConnected()
{
    qCDebug(tarselDebug, "controller connected");
    d->controller->reportInitUi();
}

void controllerContext_t::controllerInitialized()
{
    qCDebug(tarselDebug, "controller initialized, pid: %u", d->controller->processId());
    d->initialized = true;
    d->controller->requestAllAlmanacs(0);
    d->controller->queryRotSampleSize();
}

void controllerContext_t::handleNewPort(unsigned id)
{
    auto *port = d->controller->port(id);
    if (!port)
        return;
    connect(port, &vorn_common_qt::remotePort_t::errorLoadingPlugin, this,
            [this, port]() { handlePluginLoadError(port); });
    connect(port, &vorn_common_qt::remotePort_t::deviceUpdated, this, &controllerContext_t::handleDeviceUpdated,
            Qt::UniqueConnection);
    // The port may already carry an error from before the connection was made, so it is checked
    // once directly.
    handlePluginLoadError(port);
    d->portIds.append(id);
    if (d->controller->serialPort(int(id)))
        ++d->numSerialPorts;
    // Each new port pushes the end of the wait back by a full interval. Once the timer has
    // stopped, a late port does not start it again.
    if (d->settleTimer.isActive())
        d->settleTimer.start(d->settleInterval);
}

void controllerContext_t::handleDeletePort(unsigned id) { d->portIds.removeAll(id); }

void controllerContext_t::handlePluginLoadError(vorn_common_qt::remotePort_t *port)
{
    if (!port)
        port = qobject_cast<vorn_common_qt::remotePort_t *>(sender());
    if (!port || port->pluginLoadError().isEmpty())
        return;
    qCDebug(tarselDebug, "error loading remote device plugin for port %s\n%s", port->info().name.c_str(),
           port->pluginLoadError().toLocal8Bit().constData());
}

void controllerContext_t::handleDeviceUpdated(vorn_common_qt::remoteDevice_t *device)
{
    if (!device || !device->port())
        return;
    if (auto *window = deviceStore_t::instance()->deviceForPortId(device->port()->id()))
        window->setPort(device->port());
}

// An error while the server process is starting or running is just logged. The first one after it
// has stopped builds the box and arms the exit timer; later ones show the same box again, with its
// first text and no new delay.
void controllerContext_t::connectionError(const QString &text)
{
    qCritical("controller connection error: %s", text.toLocal8Bit().constData());
    if (d->controller->state() != QProcess::NotRunning)
        return;
    if (!lostServerBox) {
        // a server that turned this program away still runs: the box says
        // what happened, not that it quit
        const QString what = d->controller->refused() ? QStringLiteral("The Hobrak refused this program.  Shutting down.")
                                                      : QStringLiteral("The Hobrak has unexpectedly quit.  Shutting down.");
        lostServerBox = new QMessageBox(QMessageBox::Critical, QStringLiteral("Hobrak Error"),
                                        QStringLiteral("%1\n\n%2").arg(what, text),
                                        QMessageBox::Close, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        lostServerBox->setObjectName(QStringLiteral("lostServerBox"));
        // The button or the delay, whichever comes first, ends the event loop, so an unattended
        // program does not wait on the box for ever.
        QTimer::singleShot(d->exitDelay, this, [this]() { exitWithError(1); });
        connect(lostServerBox, &QMessageBox::buttonClicked, this, [this]() { exitWithError(1); });
    }
    lostServerBox->show();
}

void controllerContext_t::exitWithError(int code) { QCoreApplication::exit(code); }

} // namespace tarsel
