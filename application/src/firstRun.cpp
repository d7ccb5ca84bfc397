/*
 * Gives a first start a working device by adding a simulated receiver and laying out its windows.
 * The constructor only connects addSimulator to the controller's ready signal, so the work begins
 * once the device server's ports are known. addSimulator picks a port and the simulator type, has
 * seedServerSettings write the server's file for that port, and only then creates the device and
 * opens the port, so the file is in place before the device starts.
 */
#include "firstRun.h"

#include "tarsel/baseMainWindow.h"
#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/frameworkHelpers.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-wire/replace_file.h"
#include "vorn_common_qt_gui/tarselDialog.h"
#include "vorn_common_qt_gui/tarselPage.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// The window is the QObject parent and deletes this object, so main can create it without keeping
// the pointer.
firstRun_t::firstRun_t(tarsel::context_t *context, tarsel::baseMainWindow_t *window, bool settingsFileExisted)
    : QObject(window), m_context(context), m_window(window)
{
    // Queued, so addSimulator runs later from the event loop and not in the middle of the emitting
    // code. The connection outlives the first signal.
    if (!settingsFileExisted)
        connect(context->controllerContext(), &tarsel::controllerContext_t::controllerReady, this,
                &firstRun_t::addSimulator, Qt::QueuedConnection);
}

// True means the file is there afterwards, whether found or written. For port 3 it is
// hobrak/settings/port3_sim.cfg under dataDir. replace_file returns an error text, so an empty one
// is success.
bool firstRun_t::seedServerSettings(const QString &dataDir, unsigned portId)
{
    const QString dir = dataDir + QStringLiteral("/hobrak/settings");
    const QString file = dir + QStringLiteral("/port%1_sim.cfg").arg(portId);
    // An existing file is left untouched, so a mode set there earlier survives.
    if (QFile::exists(file))
        return true;
    if (!QDir().mkpath(dir))
        return false;
    // as the server's own store writes its settings files (owner only)
    return vorn_wire::replace_file(QFile::encodeName(file).toStdString(), "mode=vessel\n", 0600).empty();
}

void firstRun_t::addSimulator()
{
    auto *controller = m_context->controllerContext()->controller();
    // One device in the store is enough to stop here, which also covers a repeated ready signal.
    if (!tarsel::deviceStore_t::instance()->devices().empty())
        return;
    vorn_common_qt::remoteSerialPort_t *pty = nullptr;
    for (unsigned id : m_context->controllerContext()->portIds()) {
        auto *p = controller->serialPort(int(id));
        if (p && p->info().pseudoTerminal) {
            pty = p;
            break;
        }
    }
    const auto *info = vorn_common_qt::allDeviceInfo_t::instance().findByType(vorn_common_qt::deviceNameSim);
    if (!pty || !info) {
        qWarning("first start: no pseudo-terminal port or no simulator type; no device added");
        return;
    }
    // The server reads its settings from the folder it names: a server the
    // user started alone keeps its own, not the one this program would give
    // a server it starts.
    const QString dataDir = controller->serverDataPath();
    // Neither failure stops the start: the device is still added, only without the vessel mode
    // being written.
    if (dataDir.isEmpty())
        qWarning("first start: the device server named no data folder; the simulator keeps its own settings");
    else if (!seedServerSettings(dataDir, pty->id()))
        qWarning("first start: the simulator settings could not be written");
    tarsel::device_t *device = m_window->doAddNewDevice(info->desc(), QStringLiteral("Simulator"), QColor(0x1f, 0x77, 0xb4));
    device->setPortId(pty->id());
    device->openSerial(info->defaultSerialCfg(), pty->id(), false);
    const QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect();
    device->resize(560, 420);
    device->showDevice();
    // Placed after showDevice because Qt knows a window's frame size only once it is shown.
    tarsel::placeInside(device, QPoint(m_window->x(), m_window->y() + m_window->frameGeometry().height() + 20), avail);
    // the plots beside the device window, clear of the device list, as far
    // as the screen has room
    int x = device->x() + device->frameGeometry().width() + 10;
    // With the device at x 100 and a frame 560 wide, the first plot is asked for at 670; if it
    // lands there and is 400 wide, the next goes to 1080. The step uses w->x(), as placeInside may
    // have moved the plot.
    for (auto *page : device->pageGroup()->pages())
        if (page->title() == QLatin1String("Satellite Sky Plot...") || page->title() == QLatin1String("Scatter Plot...")) {
            page->show();
            if (QWidget *w = page->widget()) {
                tarsel::placeInside(w, QPoint(x, device->y()), avail);
                x = w->x() + w->frameGeometry().width() + 10;
            }
        }
    m_window->saveSettings();
}
