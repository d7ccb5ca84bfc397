// What the program costs while it only watches: ten simulated devices on the
// real device server, each with its window and every plot it offers open
// (with --sky-scatter only the sky and scatter plots), the main window's
// plots too, the clock ticking. After a warm-up it measures, over a fixed wall
// time, the CPU seconds of the whole process (every thread) per wall second,
// and per clock tick the GUI thread's time in the clock's slots and in
// painting.
//
//   bench_tarsel [--seconds N] [--devices N] [--sky-scatter] [--paints]
//
// --paints lists which widgets painted, how often and how many pixels, and
// of the windows shown how many the windowing system says lie wholly
// covered.
//
// Runs on QT_QPA_PLATFORM=offscreen unless another platform is set.

#ifdef BENCH_TARSEL_APP_WINDOW
#include "tarselMainWindow.h"
#else
#include "tarsel/baseMainWindow.h"
#endif

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/tarselPage.h"
#include "vorn_common_qt_gui/windowCoverage.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <functional>

namespace {

double clockSeconds(clockid_t id)
{
    timespec ts{};
    clock_gettime(id, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double wallNow() { return clockSeconds(CLOCK_MONOTONIC); }
double threadCpu() { return clockSeconds(CLOCK_THREAD_CPUTIME_ID); }

struct usage_t
{
    double wall = 0;
    double cpu = 0;  // user + system of every thread of the process
    long voluntarySwitches = 0;
    long involuntarySwitches = 0;

    static usage_t now()
    {
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        usage_t u;
        u.wall = wallNow();
        u.cpu = double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
        u.voluntarySwitches = ru.ru_nvcsw;
        u.involuntarySwitches = ru.ru_nivcsw;
        return u;
    }
};

// Wall and GUI-thread CPU time spent in one kind of work.
struct span_t
{
    double wall = 0;
    double cpu = 0;
    long count = 0;
};

// Times the painting: a top-level widget's update request repaints and
// flushes everything dirty in it. A message box is answered with its default
// at once, as nobody is there to read it.
class benchApplication_t : public QApplication
{
public:
    using QApplication::QApplication;
    span_t painting;
    bool measuring = false;
    // --paints: which widgets paint, how often and how many pixels
    bool listPaints = false;
    QMap<QString, QPair<long, qint64>> paints;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(receiver)) {
                std::fprintf(stderr, "bench_tarsel: answered \"%s\"\n", qPrintable(box->text()));
                QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
            }
        if (measuring && listPaints && event->type() == QEvent::Paint) {
            auto *w = qobject_cast<QWidget *>(receiver);
            const QRect r = static_cast<QPaintEvent *>(event)->rect();
            auto &e = paints[QString::fromLatin1(receiver->metaObject()->className()) + " " + receiver->objectName()
                             + " " + (w ? w->window()->metaObject()->className() : "")];
            ++e.first;
            e.second += qint64(r.width()) * r.height();
        }
        if (!measuring || event->type() != QEvent::UpdateRequest || depth > 0)
            return QApplication::notify(receiver, event);
        ++depth;
        const double w = wallNow();
        const double c = threadCpu();
        const bool r = QApplication::notify(receiver, event);
        painting.wall += wallNow() - w;
        painting.cpu += threadCpu() - c;
        ++painting.count;
        --depth;
        return r;
    }

private:
    int depth = 0;
};

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || t.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start(50);
    if (!done())
        loop.exec();
    return done();
}

void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

int argInt(int argc, char **argv, const char *name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    return fallback;
}

bool hasFlag(int argc, char **argv, const char *name)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return true;
    return false;
}

// The pages that show a plot, in device windows and in the main window.
bool isPlotPage(const QString &title, bool skyAndScatterOnly)
{
    static const QStringList skyAndScatter = {"Satellite Sky Plot...", "Scatter Plot..."};
    static const QStringList others = {"Error Ellipse Plot...", "Graphs...", "QC Graphs...", "Satellite Forecast...",
                                       "Tape Display...", "Compass Rose...", "All Error Ellipses...",
                                       "Position Comparison Plot..."};
    return skyAndScatter.contains(title) || (!skyAndScatterOnly && others.contains(title));
}

void seedSimulatorSettings(const QString &dataDir, unsigned portId)
{
    QDir().mkpath(dataDir + "/hobrak/settings");
    QFile f(dataDir + QString("/hobrak/settings/port%1_sim.cfg").arg(portId));
    if (f.open(QIODevice::WriteOnly))
        f.write("mode=vessel\n");  // a moving receiver: every plot changes every second
}

} // namespace

int main(int argc, char **argv)
{
    const int seconds = argInt(argc, argv, "--seconds", 20);
    const int deviceCount = argInt(argc, argv, "--devices", 10);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("VORN_APPDATA_PATH", (dir.path() + "/app").toUtf8());
    qputenv("VORN_USERDATA_PATH", (dir.path() + "/user").toUtf8());
    qputenv("VORN_DATA_PATH", (dir.path() + "/data").toUtf8());
    qputenv("HOBRAK_SOCKET", (dir.path() + "/bench.sock").toUtf8());
    benchApplication_t app(argc, argv);
    app.listPaints = hasFlag(argc, argv, "--paints");
    const bool skyAndScatterOnly = hasFlag(argc, argv, "--sky-scatter");

    auto *context = new tarsel::context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
    // First on the clock, so it sees each tick begin; the end is connected last.
    span_t clockSlots;
    double tickWall = 0;
    double tickCpu = 0;
    bool measuring = false;
    QObject::connect(context, &tarsel::context_t::clockTimeout, [&] {
        tickWall = wallNow();
        tickCpu = threadCpu();
    });
    auto *controller = context->controllerContext()->controller();
    controller->setServerArguments({"--no-serial", "--pty", QString::number(deviceCount)});
#ifdef BENCH_TARSEL_APP_WINDOW
    auto *window = new tarselMainWindow_t(context, nullptr);
    window->initialize();
    window->createWebMonitorSystem();
#else
    auto *window = new tarsel::baseMainWindow_t(context, nullptr);
    window->initialize();
#endif
    window->show();

    bool ready = false;
    QObject::connect(context->controllerContext(), &tarsel::controllerContext_t::controllerReady, [&] { ready = true; });
    if (!waitFor([&] { return ready; }, 60000)) {
        std::fprintf(stderr, "bench_tarsel: the device server did not get ready\n");
        return 1;
    }
    const auto *info = vorn_common_qt::allDeviceInfo_t::instance().findByType(vorn_common_qt::deviceNameSim);
    if (!info) {
        std::fprintf(stderr, "bench_tarsel: no simulator device type\n");
        return 1;
    }
    QList<tarsel::device_t *> devices;
    for (unsigned id : context->controllerContext()->portIds()) {
        auto *port = controller->serialPort(int(id));
        if (!port || !port->info().pseudoTerminal || devices.size() >= deviceCount)
            continue;
        seedSimulatorSettings(qEnvironmentVariable("VORN_DATA_PATH"), id);
        auto *device = window->doAddNewDevice(info->desc(), QString("Sim %1").arg(devices.size() + 1));
        device->setPortId(id);
        device->openSerial(info->defaultSerialCfg(), id, false);
        device->resize(560, 420);
        device->showDevice();
        for (auto *page : device->pageGroup()->pages())
            if (isPlotPage(page->title(), skyAndScatterOnly))
                page->show();
        devices << device;
    }
    QStringList shown;
    // the main window's plots open from its menu, as the operator opens them
    for (auto *action : window->findChildren<QAction *>())
        if (isPlotPage(action->text(), skyAndScatterOnly) && !shown.contains(action->text())) {
            action->trigger();
            shown << action->text();
        }
    if (!devices.isEmpty())
        for (auto *page : devices.first()->pageGroup()->pages())
            if (isPlotPage(page->title(), skyAndScatterOnly))
                shown << page->title();
    std::fprintf(stderr, "bench_tarsel: plots open: %s\n", qPrintable(shown.join(", ")));
    if (devices.size() != deviceCount) {
        std::fprintf(stderr, "bench_tarsel: %d pseudo-terminal ports, %d wanted\n", int(devices.size()), deviceCount);
        return 1;
    }
    const bool live = waitFor(
        [&] {
            for (auto *d : devices)
                if (!d->remoteDevice() || !d->remoteDevice()->inputPosition().valid)
                    return false;
            return true;
        },
        60000);
    if (!live) {
        std::fprintf(stderr, "bench_tarsel: the simulated devices gave no position\n");
        return 1;
    }
    runFor(3);  // let every plot fill and the first-start work settle

    QObject::connect(context, &tarsel::context_t::clockTimeout, [&] {
        if (!measuring)
            return;
        clockSlots.wall += wallNow() - tickWall;
        clockSlots.cpu += threadCpu() - tickCpu;
        ++clockSlots.count;
    });
    std::fprintf(stderr, "bench_tarsel: measuring for %d s (process %lld)\n", seconds,
                 qint64(QCoreApplication::applicationPid()));
    measuring = true;
    app.measuring = true;
    const usage_t before = usage_t::now();
    runFor(seconds);
    const usage_t after = usage_t::now();
    measuring = false;
    app.measuring = false;

    const double wall = after.wall - before.wall;
    const double cpu = after.cpu - before.cpu;
    const double ticks = clockSlots.count > 0 ? double(clockSlots.count) : 1.0;
    std::printf("bench_tarsel: %d simulated devices, %s open, %.1f s wall, %s window\n", deviceCount,
                skyAndScatterOnly ? "sky and scatter plots" : "every plot", wall,
#ifdef BENCH_TARSEL_APP_WINDOW
                "program"
#else
                "framework"
#endif
    );
    std::printf("  process CPU per wall second   %8.4f s/s  (%.2f %% of a core)\n", cpu / wall, 100.0 * cpu / wall);
    std::printf("  clock ticks                   %8ld\n", clockSlots.count);
    std::printf("  process CPU per tick          %8.2f ms\n", 1000.0 * cpu / ticks);
    std::printf("  clock slots per tick          %8.2f ms wall  %8.2f ms CPU\n", 1000.0 * clockSlots.wall / ticks,
                1000.0 * clockSlots.cpu / ticks);
    std::printf("  painting per tick             %8.2f ms wall  %8.2f ms CPU  (%.1f repaints)\n",
                1000.0 * app.painting.wall / ticks, 1000.0 * app.painting.cpu / ticks, double(app.painting.count) / ticks);
    std::printf("  context switches per second   %8.1f voluntary  %8.1f involuntary\n",
                double(after.voluntarySwitches - before.voluntarySwitches) / wall,
                double(after.involuntarySwitches - before.involuntarySwitches) / wall);
    if (app.listPaints) {
        QList<QPair<qint64, QString>> rows;
        for (auto it = app.paints.cbegin(); it != app.paints.cend(); ++it)
            rows.append({it.value().second, QString("%1 paints/tick %2 kpixel/tick  %3")
                                                .arg(double(it.value().first) / ticks, 6, 'f', 1)
                                                .arg(double(it.value().second) / ticks / 1000.0, 8, 'f', 1)
                                                .arg(it.key())});
        std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (const auto &row : rows)
            std::printf("    %s\n", qPrintable(row.second));
        QMap<QString, QPair<int, int>> windows;  // class: shown, wholly covered
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible()) {
                auto &count = windows[QString::fromLatin1(w->metaObject()->className())];
                ++count.first;
                if (vorn_common_qt_gui::windowCoverage_t::instance().whollyCovered(w->windowHandle()))
                    ++count.second;
            }
        std::printf("  windows shown, wholly covered (the windowing system's word)\n");
        for (auto it = windows.cbegin(); it != windows.cend(); ++it)
            std::printf("    %3d %3d  %s\n", it.value().first, it.value().second, qPrintable(it.key()));
    }
    std::fflush(stdout);

    window->closeAll();
    delete window;  // and the context with it
    return 0;
}
