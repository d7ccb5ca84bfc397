// When a view redraws from its data: at once while it can be seen, at most
// once a second, nothing while it is hidden, minimised or on a stacked page
// not shown, and once more when it can be seen again; a window that others
// of the program lie over is refreshed (the stacking under a window manager
// is tested in refresh_x11_test). A plot dialog driven by the page group's clock is counted
// paint by paint and kept as screenshots.
#include "qtest_group.h"
#include "paintCounter.h"

#include <vorn_common_qt_gui/refreshGate.h>
#include <vorn_common_qt_gui/satellitePlotWidget.h>
#include <vorn_common_qt_gui/tarselDialog.h>
#include <vorn_common_qt_gui/tarselPage.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace refresh_cases {

using namespace vorn_common_qt_gui;

namespace {

QString artefactDir()
{
    const QString dir = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::currentPath()) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir;
}

// A dialog with a sky plot that draws one satellite per tick, further east
// each time; the page group's clock drives it.
class skyDialog_t : public tarselDialog_t
{
public:
    explicit skyDialog_t(int *satellites) : m_satellites(satellites)
    {
        setIsWindow(true);
        resize(360, 360);
        auto *layout = new QVBoxLayout(this);
        plot = new satellitePlotWidget_t(this);
        layout->addWidget(plot);
    }
    void handleClockTimeout() override
    {
        ++refreshes;
        for (int i = 0; i < *m_satellites; ++i)
            plot->drawSatellite(0.4 * i, 0.5, QStringLiteral("G%1").arg(i + 1), i % 2 == 0, 0);
    }
    satellitePlotWidget_t *plot;
    int refreshes = 0;

private:
    int *m_satellites;
};

// Processes events until `done` or the time is up.
bool waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(10);
    return done();
}

} // namespace

class refreshTest : public QObject
{
    Q_OBJECT

private slots:
    void atMostOncePerSecondWhileSeen();
    void nothingUntilSeenAgain_data();
    void nothingUntilSeenAgain();
    void aWindowUnderAnotherIsStillRefreshed();
    void hiddenPlotDoesNotPaintAndCatchesUpWhenShown();
};

void refreshTest::atMostOncePerSecondWhileSeen()
{
    QWidget view;
    view.resize(100, 100);
    int runs = 0;
    auto *gate = new refreshGate_t(&view, [&runs] { ++runs; });
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(gate->canBeSeen());

    QElapsedTimer clock;
    clock.start();
    gate->request();
    QCOMPARE(runs, 1);  // at once
    // a burst within the second gives one more refresh, when the second is up
    for (int i = 0; i < 5; ++i)
        gate->request();
    QCOMPARE(runs, 1);
    QVERIFY(gate->isPending());
    QVERIFY(waitUntil([&] { return runs == 2; }, 3000));
    QVERIFY2(clock.elapsed() >= refreshGate_t::minimumInterval - 2, qPrintable(QString::number(clock.elapsed())));
    QTest::qWait(200);
    QCOMPARE(runs, 2);
    QVERIFY(!gate->isPending());
}

void refreshTest::nothingUntilSeenAgain_data()
{
    // how the view is put out of sight, and how it comes back
    QTest::addColumn<QString>("away");
    QTest::newRow("hidden, then shown") << "hide";
    QTest::newRow("minimised, then restored") << "minimise";
    QTest::newRow("on a stacked page not shown, then its page shown") << "stack";
}

void refreshTest::nothingUntilSeenAgain()
{
    QFETCH(QString, away);
    QWidget window;
    window.setGeometry(100, 100, 200, 200);
    auto *stack = new QStackedWidget(&window);
    auto *front = new QLabel(QStringLiteral("front"), stack);
    auto *view = new QLabel(QStringLiteral("view"), stack);
    stack->addWidget(front);
    stack->addWidget(view);
    stack->setCurrentWidget(view);
    (new QVBoxLayout(&window))->addWidget(stack);
    int runs = 0;
    auto *gate = new refreshGate_t(view, [&runs] { ++runs; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(gate->canBeSeen());

    if (away == "hide") {
        window.hide();
    } else if (away == "minimise") {
        window.showMinimized();
        QVERIFY(waitUntil([&] { return window.isMinimized(); }, 2000));
    } else {
        stack->setCurrentWidget(front);
    }
    QVERIFY(!gate->canBeSeen());
    for (int i = 0; i < 3; ++i)
        gate->request();
    QTest::qWait(50);
    QCOMPARE(runs, 0);
    QVERIFY(gate->isPending());

    if (away == "hide")
        window.show();
    else if (away == "minimise")
        window.showNormal();
    else
        stack->setCurrentWidget(view);
    // one refresh catches up with everything missed
    QVERIFY(waitUntil([&] { return runs == 1; }, 3000));
    QTest::qWait(100);
    QCOMPARE(runs, 1);
    QVERIFY(gate->canBeSeen());
    QVERIFY(!gate->isPending());
}

void refreshTest::aWindowUnderAnotherIsStillRefreshed()
{
    // Another window of the program, shown later and larger, over the view's
    // window: the view's window is still exposed, and only the window
    // system knows what of it shows, so the refreshes go on.
    QWidget window;
    window.setGeometry(100, 100, 200, 200);
    int runs = 0;
    auto *gate = new refreshGate_t(&window, [&runs] { ++runs; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget cover;
    cover.setGeometry(window.frameGeometry().adjusted(-20, -20, 20, 20));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    cover.activateWindow();
    QVERIFY(gate->canBeSeen());
    gate->request();
    QCOMPARE(runs, 1);
    gate->request();
    QVERIFY(waitUntil([&] { return runs == 2; }, 3000));
}

void refreshTest::hiddenPlotDoesNotPaintAndCatchesUpWhenShown()
{
    int satellites = 1;
    tarselPageGroup_t group;
    auto *dialog = new skyDialog_t(&satellites);
    group.addPage(new tarselPage_t(QStringLiteral("Satellite Sky Plot..."), dialog));
    paintCounter_t counter(dialog->plot);

    // shown: each tick's new data is painted
    group.pages().first()->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    emit group.clockTimeout();
    QCOMPARE(dialog->refreshes, 1);
    QVERIFY(waitUntil([&] { return counter.paints > 0; }, 2000));
    QCOMPARE(dialog->plot->satelliteNames(), QStringList{"G1"});
    QVERIFY(dialog->grab().save(artefactDir() + "/refresh_sky_shown.png"));

    // hidden: the ticks do nothing and nothing paints
    dialog->hide();
    QTest::qWait(refreshGate_t::minimumInterval);
    const int paintsBefore = counter.paints;
    satellites = 6;
    for (int i = 0; i < 3; ++i) {
        emit group.clockTimeout();
        QTest::qWait(20);
    }
    QCOMPARE(dialog->refreshes, 1);
    QCOMPARE(counter.paints, paintsBefore);
    QCOMPARE(dialog->plot->satelliteNames().size(), 1);

    // shown again: it catches up at once with the data of now
    group.pages().first()->show();
    QVERIFY(waitUntil([&] { return dialog->refreshes == 2; }, 2000));
    QCOMPARE(dialog->plot->satelliteNames().size(), 6);
    QVERIFY(waitUntil([&] { return counter.paints > paintsBefore; }, 2000));
    QVERIFY(dialog->grab().save(artefactDir() + "/refresh_sky_shown_again.png"));
}

} // namespace refresh_cases

using refresh_cases::refreshTest;

SUITE_QTEST_CLASS(refreshTest)
#include "refresh_test.moc"
