// The refresh gate under a real X server and a window manager whose focus
// follows the mouse and never raises: a small window lying on a large one
// stays on top while the large one has the focus, and goes on refreshing;
// minimised, it refreshes nothing and catches up once restored; wholly under
// another window it refreshes nothing either, and is fresh again as soon as
// any part of it comes out. The order, the places and the focus are read
// from the X server.
#include "x11Desktop.h"

#include <vorn_common_qt_gui/refreshGate.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace vorn_common_qt_gui;
using suite_x11::desktop_t;
using suite_x11::waitFor;

namespace {

// A window that counts its refreshes; a clock asks for one every 100 ms.
struct counted_t
{
    QWidget window;
    QLabel *label;
    refreshGate_t *gate;
    int runs = 0;
    QTimer clock;
    counted_t(const QString &title, QRect at)
    {
        window.setWindowTitle(title);
        label = new QLabel(QStringLiteral("0"), &window);
        (new QVBoxLayout(&window))->addWidget(label);
        gate = new refreshGate_t(&window, [this] { label->setText(QString::number(++runs)); });
        window.setGeometry(at);
        clock.setInterval(100);
        QObject::connect(&clock, &QTimer::timeout, gate, &refreshGate_t::request);
    }
    // Shown, and refreshed once on a request.
    bool shownAndRefreshedOnce()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, 10000))
            return false;
        gate->request();
        return runs == 1;
    }
    // A second after that refresh, the clock asks for a second and a half:
    // whether nothing more ran and the gate holds the request.
    bool heldWhileUnseen()
    {
        QTest::qWait(refreshGate_t::minimumInterval);
        clock.start();
        QTest::qWait(1500);
        return runs == 1 && gate->isPending();
    }
};

} // namespace

class refreshX11Test : public QObject
{
    Q_OBJECT

private slots:
    void aSmallWindowOnTopOfTheFocusedOneKeepsRefreshing();
    void aMinimisedWindowCatchesUpWhenRestored();
    void aWhollyCoveredWindowWaitsUntilPartOfItShows();
};

void refreshX11Test::aSmallWindowOnTopOfTheFocusedOneKeepsRefreshing()
{
    desktop_t x;
    QVERIFY(x.connected());
    counted_t large(QStringLiteral("Large"), QRect(100, 100, 900, 700));
    counted_t small(QStringLiteral("Small"), QRect(300, 300, 300, 200));
    large.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&large.window, 10000));
    small.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&small.window, 10000));
    const auto largeId = suite_x11::window_t(large.window.winId());
    const auto smallId = suite_x11::window_t(small.window.winId());
    QVERIFY2(waitFor([&] { return x.isAbove(smallId, largeId); }, 10000), qPrintable(x.describe()));

    // the mouse off both windows, then onto the large one away from the
    // small one: the large window takes the focus and stays below (the
    // window manager may pass over a crossing while it maps a window: the
    // mouse goes again until the focus follows)
    const QPoint off = x.screen().bottomRight() - QPoint(20, 20);
    const auto focusLarge = [&] {
        for (int attempt = 0; attempt < 10; ++attempt) {
            x.movePointer(off);
            x.movePointer(large.window.geometry().topLeft() + QPoint(50 + attempt, 50));
            if (waitFor([&] { return x.activeWindow() == largeId; }, 1000))
                return true;
        }
        return false;
    };
    // three refreshes of the small window while the large one has the
    // focus, in the order the user sees. The window manager gives a new
    // window the focus as it maps it, which on a loaded machine may reach
    // the X server after the pointer gave it to the large one: a measure
    // the focus left is made again (a window that took the focus on every
    // refresh fails all of them).
    bool measured = false;
    for (int round = 0; round < 3 && !measured; ++round) {
        QVERIFY2(focusLarge(), qPrintable(x.describe()));
        QVERIFY(waitFor([&] { return large.window.isActiveWindow(); }, 5000));
        QVERIFY2(x.isAbove(smallId, largeId), qPrintable(x.describe()));
        const int before = small.runs;
        small.clock.start();
        QElapsedTimer t;
        t.start();
        QVERIFY2(waitFor([&] { return small.runs >= before + 3; }, 8000),
                 qPrintable(QString("%1 refreshes in %2 ms\n").arg(small.runs - before).arg(t.elapsed())
                            + x.describe()));
        small.clock.stop();
        measured = x.isAbove(smallId, largeId) && x.activeWindow() == largeId;
        if (!measured)
            qWarning("the focus left the large window while the small one refreshed: measured again\n%s",
                     qPrintable(x.describe()));
    }
    QVERIFY2(measured, qPrintable(x.describe()));
    QString error;
    QVERIFY2(x.screenshot(suite_x11::screenshotPath(QStringLiteral("x11_refresh_small_on_focused_large")), &error),
             qPrintable(error));
}

void refreshX11Test::aMinimisedWindowCatchesUpWhenRestored()
{
    desktop_t x;
    counted_t view(QStringLiteral("View"), QRect(200, 200, 300, 200));
    QVERIFY(view.shownAndRefreshedOnce());

    view.window.showMinimized();
    const auto id = suite_x11::window_t(view.window.winId());
    QVERIFY2(waitFor([&] { return x.states(id).contains(QStringLiteral("HIDDEN")) && !view.gate->canBeSeen(); }, 10000),
             qPrintable(x.describe()));
    QVERIFY(view.heldWhileUnseen());

    view.window.showNormal();
    view.window.activateWindow();
    QVERIFY2(waitFor([&] { return view.runs >= 2; }, 10000), qPrintable(x.describe()));
    QVERIFY(x.isViewable(id));
}

void refreshX11Test::aWhollyCoveredWindowWaitsUntilPartOfItShows()
{
    desktop_t x;
    counted_t under(QStringLiteral("Under"), QRect(300, 300, 300, 200));
    counted_t top(QStringLiteral("Top"), QRect(100, 100, 900, 700));
    QVERIFY(under.shownAndRefreshedOnce());
    top.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top.window, 10000));
    const auto underId = suite_x11::window_t(under.window.winId());
    const auto topId = suite_x11::window_t(top.window.winId());
    // the server's order and places: the top window's frame holds the other
    // window's frame
    const auto covered = [&] {
        return x.isAbove(topId, underId) && x.frameRect(topId).contains(x.frameRect(underId));
    };
    QVERIFY2(waitFor([&] { return covered() && !under.gate->canBeSeen(); }, 10000), qPrintable(x.describe()));

    // a second and a half of requests: nothing drawn, all of it waiting
    QVERIFY(under.heldWhileUnseen());
    QVERIFY2(covered(), qPrintable(x.describe()));

    // the top window moves right, off a strip of the other one's left edge:
    // the part that shows is fresh at once, and goes on refreshing
    const QRect underFrame = x.frameRect(underId);
    top.window.move(top.window.pos() + QPoint(underFrame.left() + 40 - x.frameRect(topId).left(), 0));
    QVERIFY2(waitFor([&] { return under.runs >= 2; }, 10000), qPrintable(x.describe()));
    QVERIFY2(x.isAbove(topId, underId) && x.frameRect(topId).intersects(underFrame), qPrintable(x.describe()));
    QVERIFY2(waitFor([&] { return under.runs >= 4; }, 10000), qPrintable(x.describe()));
    QVERIFY(under.gate->canBeSeen());
    QString error;
    QVERIFY2(x.screenshot(suite_x11::screenshotPath(QStringLiteral("x11_refresh_strip_of_covered_window")), &error),
             qPrintable(error));
}

QTEST_MAIN(refreshX11Test)
#include "refresh_x11_test.moc"
