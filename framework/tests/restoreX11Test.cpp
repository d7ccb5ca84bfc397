// Windows come back where the user left them. Every kind of window of the
// program (the main window, device windows, their dialogs and plots, the
// main window's dialogs and plots), put by the user at random spots of a
// desktop of one screen or of two side by side (one X screen split into
// monitors, under a window manager), comes back with its client area
// exactly there, to the pixel, start after start, read from the X server.
// Each start is a new main window on a new context that reads the settings
// file the last one wrote, as the program's start does (in one process).
// Between starts the user moves windows, closes some and opens them again.
// A dialog opened for the first time is wide enough for its title and
// centred on its window, moved in only as far as its screen needs.
//
// Random schedules, run one after the other in one process: each failure
// names its seed and those run before it; TARSEL_PLACEMENT_SEED=a,b,...
// runs those again in that order.

#include "tarsel/baseMainWindow.h"
#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/mainDialogs.h"
#include "tarsel/qc/dlgAllErrorEllipse.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/portConfig.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/testSeam.h"
#include "vorn_common_qt_gui/tarselPage.h"
#include "vorn-wire/server_protocol.h"

#include "x11Desktop.h"
#include "x11MainWindow.h"

#include <QDir>
#include <QMap>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace tarsel;
using namespace vorn_common_qt;
using suite_x11::desktop_t;
using suite_x11::waitFor;

#ifndef RESTORE_SCREENS
#define RESTORE_SCREENS 1
#endif

namespace {

using x11_test::idOf;
using x11_test::waitMs;

const int starts = 5;
// the longest a start may take on a busy machine
const int startMs = 60000;

// the receivers the user added, each on a port of its own (the first with
// a long title)
struct receiver_t
{
    unsigned port;
    std::string portName;
    std::string typeWord;   // the server's
    QString type;
    QString name;
};
const receiver_t userReceivers[] = {
    {1, "COM1", "hemisphereVector", "Hemisphere VS1000", "Hemisphere S1000 Rover"},
    {2, "COM2", "hemisphereR623", "Hemisphere R632", "Base"},
};

// the windows of a device window and of the main window taken
const QStringList devicePages = {"Device Properties...", "Log Data...", "Open Port...", "Satellite Sky Plot...",
                                 "Scatter Plot..."};
const QStringList mainPages = {"All Error Ellipses...", "Add New Device"};

// The main window with the program's own plots and dialogs among its pages.
struct qcWindow_t : x11_test::readyWindow_t
{
    using readyWindow_t::readyWindow_t;

protected:
    void makeDialogs() override
    {
        readyWindow_t::makeDialogs();
        pageGroup()->addPage(new vorn_common_qt_gui::tarselPage_t(
            mainPages[0], new tarsel::qc::dlgAllErrorEllipse_t(context(), this)));
    }
};

// One start of the program: the server's ports there, the main window made
// and its start's load run (the settings file read back).
struct start_t
{
    context_t *context = new context_t(appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
    testSeam_t seam{context->controllerContext()->controller()};
    qcWindow_t *window = nullptr;
    // whether the program has loaded its settings (it neither reads nor
    // writes them before the server's ports are settled)
    bool loaded = false;

    start_t()
    {
        context->stopClock();
        QSignalSpy ready(context->controllerContext(), &controllerContext_t::controllerReady);
        seam.connectAndInitialize();
        for (const receiver_t &r : userReceivers)
            seam.addPort(r.port, r.portName);
        window = new qcWindow_t(context, nullptr);
        window->initialize();
        if (ready.isEmpty())
            ready.wait(startMs);
        // The test's server is ready at once: its ports may settle before
        // the window listens (before it is made, or while its busy box is
        // drawn as it is made, where the program's own server has not even
        // been asked to start). The start's load it missed is run here.
        if (!ready.isEmpty() && window->configOpInProgress())
            window->controllerInitialized();
        loaded = !window->configOpInProgress();
        window->show();
        // the server opens the restored windows' ports and reports their
        // receivers
        for (const receiver_t &r : userReceivers)
            if (deviceStore_t::instance()->deviceForName(r.name))
                load(r);
    }
    ~start_t()
    {
        deviceStore_t::instance()->closeAllDevices();
        delete window;   // and the context with it
    }
    start_t(const start_t &) = delete;
    start_t &operator=(const start_t &) = delete;

    // The server's report of a receiver on its port, and of its log (its Log
    // Data shows what the device's type logs then, left open or not).
    void load(const receiver_t &r)
    {
        seam.loadDevice(r.port, r.typeWord, r.name.toStdString());
        seam.injectEvent(r.port, vorn_wire::ev_log_config, vorn_wire::payload_bytes(vorn_wire::log_config_t{}));
        seam.injectEvent(r.port, vorn_wire::ev_csv_output_config,
                         vorn_wire::payload_bytes(vorn_wire::csv_output_config_t{}));
    }

    // A receiver added by the user: its window on its port, the device there.
    void add(const receiver_t &r)
    {
        device_t *dev = window->doAddNewDevice(r.type, r.name, Qt::darkCyan);
        dev->openSerial(allDeviceInfo_t::instance().findByDesc(r.type)->defaultSerialCfg(), r.port, false);
        load(r);
        dev->showDevice();
    }

    // The windows taken, by name: "main", a device's name, or the owner's
    // name and a page's title.
    struct window_t
    {
        QWidget *w = nullptr;
        QWidget *owner = nullptr;
        vorn_common_qt_gui::tarselPage_t *page = nullptr;
    };
    QMap<QString, window_t> windows() const
    {
        QMap<QString, window_t> all;
        all["main"] = {window, nullptr, nullptr};
        for (auto *p : window->pageGroup()->pages())
            if (mainPages.contains(p->title()))
                all["main/" + p->title()] = {p->widget(), window, p};
        for (device_t *dev : deviceStore_t::instance()->devices()) {
            all[dev->deviceName()] = {dev, nullptr, nullptr};
            for (auto *p : dev->pageGroup()->pages())
                if (devicePages.contains(p->title()))
                    all[dev->deviceName() + "/" + p->title()] = {p->widget(), dev, p};
        }
        return all;
    }
};

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen *s : QGuiApplication::screens())
        areas << s->availableGeometry();
    return areas;
}

// The screen area holding most of `frame`.
QRect areaOf(const QRect &frame)
{
    QRect best;
    qint64 most = -1;
    for (const QRect &a : screenAreas()) {
        const QRect common = a.intersected(frame);
        const qint64 size = qint64(common.width()) * common.height();
        if (size > most) {
            most = size;
            best = a;
        }
    }
    return best;
}

QString rectText(const QRect &r)
{
    return QString("%1x%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class restoreX11Test : public QObject
{
    Q_OBJECT

    desktop_t x;
    QTemporaryDir dir;

    QRandomGenerator rng;
    // the seeds of this process's schedules so far, the running one last
    QStringList seeds;
    // the client area of each window left open, by name, and of each one
    // closed where it was closed
    QMap<QString, QRect> placed;
    QMap<QString, QRect> closed;

    QString context(const QString &what) const
    {
        return QString("seed %1 (TARSEL_PLACEMENT_SEED=%2 runs it again): %3\n%4")
            .arg(seeds.last(), seeds.join(','), what, x.describe());
    }

    // An offset from 0 to `room`: often an end (a window against a
    // screen's edge), else anywhere between.
    int randomOffset(int room)
    {
        switch (rng.bounded(4u)) {
        case 0:
            return 0;
        case 1:
            return room;
        default:
            return int(rng.bounded(quint32(room) + 1));
        }
    }
    // A spot for the window's frame wholly on a screen chosen at random.
    QPoint randomSpot(const QRect &frame)
    {
        const QList<QRect> areas = screenAreas();
        const QRect a = areas[int(rng.bounded(quint32(areas.size())))];
        return a.topLeft() + QPoint(randomOffset(std::max(0, a.width() - frame.width())),
                                    randomOffset(std::max(0, a.height() - frame.height())));
    }

    // The user drags the window to a random spot; its client area is kept.
    // The user's next doing (a quit among them) reaches the program after
    // the window system's report of the move: the program has it before the
    // test goes on, as the window manager's answer alone does not prove it.
    bool moveAtRandom(const QString &name, QWidget *w)
    {
        const QRect frame = x.frameRect(idOf(w));
        const QPoint to = randomSpot(frame);
        x.moveFrame(idOf(w), to);
        if (!waitFor([&] { return x.frameRect(idOf(w)).topLeft() == to; }, waitMs) || !x.windowManagerCaughtUp(waitMs))
            return false;
        const QRect client = x.clientRect(idOf(w));
        placed[name] = client;
        return waitFor([&] { return w->geometry() == client; }, waitMs);
    }

    // Shown, framed, and seen so by the window manager.
    bool settled(QWidget *w) const
    {
        return QTest::qWaitForWindowExposed(w, waitMs)
               && waitFor([&] { return x.isViewable(idOf(w)) && x.frameRect(idOf(w)) != x.clientRect(idOf(w)); }, waitMs)
               && x.windowManagerCaughtUp(waitMs);
    }

    // What is wrong with a dialog opened for the first time: narrower than
    // its title on the title bar (the icon and buttons beside it each as
    // wide as the bar is high), or not centred on its window's frame, moved
    // in only as far as the screen holding most of that window needs.
    QString newDialogFault(QWidget *dialog, QWidget *owner) const
    {
        const QRect f = x.frameRect(idOf(dialog)), c = x.clientRect(idOf(dialog)), o = x.frameRect(idOf(owner));
        const QRect area = areaOf(o);
        QFont bold = dialog->font();
        bold.setBold(true);
        const int bar = c.top() - f.top();
        const QString title = x.title(idOf(dialog));
        const int wanted = std::min(QFontMetrics(bold).horizontalAdvance(title) + 4 * bar, area.width());
        if (f.width() < wanted)
            return QString("\"%1\": %2 is narrower than its title (%3)").arg(title, rectText(f)).arg(wanted);
        QPoint corner = o.topLeft() + QPoint((o.width() - f.width()) / 2, (o.height() - f.height()) / 2);
        corner.setX(std::clamp(corner.x(), area.left(), area.left() + area.width() - f.width()));
        corner.setY(std::clamp(corner.y(), area.top(), area.top() + area.height() - f.height()));
        if (std::abs(f.x() - corner.x()) > 1 || std::abs(f.y() - corner.y()) > 1)
            return QString("\"%1\": frame %2, not centred on %3 (frame at (%4, %5) expected)")
                .arg(title, rectText(f), rectText(o))
                .arg(corner.x())
                .arg(corner.y());
        return {};
    }

    // Every window is where the user left it, to the pixel, and those
    // closed stay closed; once the window manager has handled all the
    // program asked of it they are still so.
    QString misplaced(const start_t &s) const
    {
        const auto all = s.windows();
        QStringList faults;
        for (auto it = placed.begin(); it != placed.end(); ++it) {
            if (!all.contains(it.key())) {
                faults << it.key() + " is not there";
                continue;
            }
            const QRect c = x.clientRect(idOf(all[it.key()].w));
            if (!x.isViewable(idOf(all[it.key()].w)))
                faults << it.key() + " is closed, left open";
            else if (c != it.value())
                faults << QString("%1 at %2, left at %3").arg(it.key(), rectText(c), rectText(it.value()));
        }
        for (const QString &name : closed.keys())
            if (all.contains(name) && x.isViewable(idOf(all[name].w)))
                faults << name + " is open, left closed";
        return faults.join("\n");
    }
    bool allInPlace(const start_t &s, QString &fault) const
    {
        const bool ok = waitFor([&] { return misplaced(s).isEmpty(); }, waitMs) && x.windowManagerCaughtUp(waitMs);
        fault = misplaced(s);
        if (ok && fault.isEmpty())
            return true;
        // what the user would see
        x.screenshot(suite_x11::screenshotPath(QString("x11_restore_%1screens_failed").arg(RESTORE_SCREENS)));
        return false;
    }

    void shoot(const QString &name) const
    {
        QString error;
        QVERIFY2(x.screenshot(suite_x11::screenshotPath(name), &error), qPrintable(error));
    }

    // One random schedule: the first start, with the receivers added, every
    // window moved at random and its dialogs and plots opened over them,
    // then moved at random, some closed; then starts again, with moves,
    // closes and openings between them.
    void runSchedule(bool shots)
    {
        placed.clear();
        closed.clear();
        // a new user: no settings file
        QVERIFY(QDir(dir.path() + "/user").removeRecursively());
        auto s = std::make_unique<start_t>();
        QVERIFY2(s->loaded, qPrintable(context("the first start did not load its settings")));
        QVERIFY(QTest::qWaitForWindowExposed(s->window, waitMs));
        for (const receiver_t &r : userReceivers)
            s->add(r);
        auto all = s->windows();
        // the main window and the device windows somewhere
        for (auto it = all.begin(); it != all.end(); ++it)
            if (!it->owner) {
                QVERIFY2(settled(it->w), qPrintable(context(it.key() + " not shown")));
                QVERIFY2(moveAtRandom(it.key(), it->w), qPrintable(context(it.key() + " not moved")));
            }
        // each dialog and plot opened over its window for the first time
        QStringList opening;
        for (auto it = all.begin(); it != all.end(); ++it)
            if (it->owner)
                opening << it.key();
        std::shuffle(opening.begin(), opening.end(), rng);
        for (const QString &name : std::as_const(opening)) {
            const auto &win = all[name];
            win.page->show();
            QVERIFY2(settled(win.w), qPrintable(context(name + " not shown")));
            if (win.w->windowType() == Qt::Dialog) {
                const QString fault = newDialogFault(win.w, win.owner);
                QVERIFY2(fault.isEmpty(), qPrintable(context(fault)));
            }
        }
        if (shots)
            shoot(QString("x11_restore_%1screens_opened").arg(RESTORE_SCREENS));
        for (auto it = all.begin(); it != all.end(); ++it)
            QVERIFY2(moveAtRandom(it.key(), it->w), qPrintable(context(it.key() + " not moved")));
        closeSome(all);
        if (QTest::currentTestFailed())
            return;
        for (int n = 1; n <= starts; ++n) {
            s->window->saveSettings();
            s.reset();
            s = std::make_unique<start_t>();
            QVERIFY2(s->loaded, qPrintable(context(QString("start %1 did not load its settings").arg(n + 1))));
            QString fault;
            QVERIFY2(allInPlace(*s, fault), qPrintable(context(QString("start %1: %2").arg(n + 1).arg(fault))));
            if (shots)
                shoot(QString("x11_restore_%1screens_start%2").arg(RESTORE_SCREENS).arg(n + 1));
            all = s->windows();
            // the user's doings before the next start
            const int doings = int(rng.bounded(4u));
            for (int i = 0; i < doings; ++i) {
                const QStringList names = all.keys();
                const QString name = names[int(rng.bounded(quint32(names.size())))];
                const auto &win = all[name];
                if (closed.contains(name)) {
                    win.page->show();
                    placed[name] = closed.take(name);
                } else if (placed.contains(name)) {
                    QVERIFY2(moveAtRandom(name, win.w), qPrintable(context(name + " not moved")));
                }
                QVERIFY2(allInPlace(*s, fault), qPrintable(context(QString("start %1, %2 opened or moved: %3")
                                                                        .arg(n + 1)
                                                                        .arg(name, fault))));
            }
            closeSome(all);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The user closes a few dialogs and plots.
    void closeSome(const QMap<QString, start_t::window_t> &all)
    {
        for (auto it = all.begin(); it != all.end(); ++it)
            if (it->owner && placed.contains(it.key()) && rng.bounded(4u) == 0) {
                QWidget *w = it->w;
                w->close();
                QVERIFY2(waitFor([&] { return !x.isViewable(idOf(w)); }, waitMs), qPrintable(context(it.key() + " not closed")));
                closed[it.key()] = placed.take(it.key());
            }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        x11_test::useDataFolders(dir.path());
        QVERIFY(x.connected());
        // the toolkit sees the monitors the display is split into
        QCOMPARE(QGuiApplication::screens().size(), RESTORE_SCREENS);
    }

    void windowsComeBackWhereTheyWereLeft()
    {
        // a schedule starts from what the ones before it left (the
        // program's windows and its placement's memory of them)
        const QString given = qEnvironmentVariable("TARSEL_PLACEMENT_SEED");
        QList<quint32> schedules;
        for (const QString &word : given.split(',', Qt::SkipEmptyParts)) {
            bool ok = false;
            schedules << word.trimmed().toUInt(&ok);
            QVERIFY2(ok, qPrintable("TARSEL_PLACEMENT_SEED: not a seed: " + word));
        }
        if (schedules.isEmpty())
            for (int i = 0; i < 3; ++i)
                schedules << QRandomGenerator::global()->generate();
        seeds.clear();
        for (quint32 seed : std::as_const(schedules)) {
            seeds << QString::number(seed);
            rng.seed(seed);
            qInfo("seed %u", seed);
            runSchedule(seeds.size() == 1);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(restoreX11Test)
#include "restoreX11Test.moc"
