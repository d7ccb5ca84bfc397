// The program's main window installs the geodetic converter once the
// device server is ready, so the controller's converter, which quality
// control and the plots use, follows the geodetic settings.

#include "tarselMainWindow.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/geodetics/geodeticCoordConverter.h"
#include "tarsel/geodetics/geodeticSettings.h"
#include "tarsel/mainDialogs.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/testSeam.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>

// Drives the real main window through three separate checks: the converter present once the
// controller is ready, the upgrade help page with and without help files, and the layout at first
// size. Each check points the data path variables at temporary folders before it builds a context,
// then wraps that context in a window and initializes it. In the first check a test seam on the
// controller starts the connection that leads to the ready signal. Deleting the window also ends
// its context, so the checks share no window.
class mainWindowTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void installsTheGeodeticConverter()
    {
        qputenv("VORN_APPDATA_PATH", (dir.path() + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (dir.path() + "/user").toUtf8());
        auto *context = new tarsel::context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        auto *cc = context->controllerContext();
        cc->setPortSettleInterval(50);
        vorn_common_qt::remoteController_t *controller = cc->controller();
        vorn_common_qt::testSeam_t seam(controller);
        auto *window = new tarselMainWindow_t(context, nullptr);
        window->initialize();
        // Shows that the converter found later was installed after this point, not already there
        // from construction.
        QVERIFY(!dynamic_cast<tarsel::geodetics::geodeticCoordConverter_t *>(controller->coordConverter()));
        // The spy has to exist before the connection starts, or a signal sent during that call
        // would be missed.
        QSignalSpy ready(cc, &tarsel::controllerContext_t::controllerReady);
        seam.connectAndInitialize();
        // wait() only sees a new emission, so the count is tested first in case the signal has
        // already come.
        QVERIFY(ready.count() || ready.wait(10000));
        auto *converter = dynamic_cast<tarsel::geodetics::geodeticCoordConverter_t *>(controller->coordConverter());
        QVERIFY(converter);

        // Easting and northing of a published point in the display zone.
        tarsel::geodetics::geodeticSettings_t::instance()->setDisplayCS(
            zqgeodesy::coordSystemIdentifier_t(zqgeodesy::DATUM_WGS84, "utm_32n", -1.0));
        const double rad = 3.14159265358979323846 / 180.0;
        vorn_common_qt::position_t p;
        p.latValid = p.lonValid = true;
        // Positions are held in radians, so the degrees are scaled by rad here, and gamma is
        // divided by it below.
        p.lat = 59.805241567229885 * rad;
        p.lon = 11.40618711509996 * rad;
        QPointF xy;
        QVERIFY(controller->coordConverter()->xyPosition(p, xy));
        // Grid coordinates are in metres, so the tolerance is one millimetre. The easting lies
        // 134980 m east of the zone's central meridian, which has easting 500000.
        QVERIFY(std::fabs(xy.x() - 634980.0) < 0.001 && std::fabs(xy.y() - 6632172.0) < 0.001);
        double gamma = 0;
        QVERIFY(controller->coordConverter()->convergence(xy, gamma));
        // Zone 32 is centred on 9 degrees east, so the convergence is close to (11.4062 - 9) *
        // sin(59.8052) = 2.0797 degrees; higher terms bring it to 2.08003.
        QVERIFY(std::fabs(gamma / rad - 2.08003) < 1e-4);

        // A second report of the server keeps the one converter.
        seam.connectAndInitialize();
        QTest::qWait(200);
        // Compares addresses, so an equal but newly made converter would fail. The cast gives both
        // sides the same type, as QCOMPARE needs.
        QCOMPARE(controller->coordConverter(), static_cast<vorn_common_qt::coordConverter_t *>(converter));

        window->closeAll();
        delete window;  // and the context with it
    }

    // Help's "Upgrade Tarsel..." shows the help's upgrade page; without the
    // installed help it says the page is missing and shows no help.
    void upgradeInfo()
    {
        QTemporaryDir bare;   // resources without help pages
        for (const QString &resources : {QStringLiteral("resource/Tarsel"), bare.path()}) {
            QTemporaryDir here;
            qputenv("VORN_APPDATA_PATH", (here.path() + "/app").toUtf8());
            qputenv("VORN_USERDATA_PATH", (here.path() + "/user").toUtf8());
            auto *context = new tarsel::context_t(vorn_common_qt::appTypeTarsel, resources.toStdString(), "10.4.0",
                                                  false, "");
            context->stopClock();
            vorn_common_qt::testSeam_t seam(context->controllerContext()->controller());
            auto *window = new tarselMainWindow_t(context, nullptr);
            window->initialize();
            QAction *upgrade = nullptr;
            for (QAction *a : window->findChildren<QAction *>())
                if (a->text() == "Upgrade Tarsel...")
                    upgrade = a;
            QVERIFY(upgrade);
            QStringList boxes;
            QTimer answer;
            answer.setInterval(5);
            // A modal box would hold up trigger() below, so this timer runs inside the box's own
            // event loop, notes its title and text and closes it.
            connect(&answer, &QTimer::timeout, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    boxes << box->windowTitle() + "|" + box->text();
                    box->done(QMessageBox::Ok);
                }
            });
            answer.start();
            upgrade->trigger();
            answer.stop();
            tarsel::dlgHelp_t *help = tarsel::helpManager_t::instance()->dialog();
            QVERIFY(help);
            if (resources == bare.path()) {
                QCOMPARE(boxes.size(), 1);
                QVERIFY2(boxes[0].startsWith("Invalid Page|"), qPrintable(boxes[0]));
                QVERIFY(boxes[0].contains("help/Upgrade.htm"));
                QVERIFY(!help->isVisible());
            } else {
                QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
                QVERIFY(help->isVisible());
                QVERIFY(help->browser()->source().toLocalFile().endsWith("help/Upgrade.htm"));
                // The source address alone does not prove that the page loaded; its text must be
                // there too.
                QVERIFY(!help->browser()->toPlainText().isEmpty());
                // The next pass expects the help dialog not to be visible, so this pass leaves it
                // hidden.
                help->hide();
            }
            window->closeAll();
            delete window;
        }
    }

    // At the window's first size the tool bar shows every action, Help
    // too, also with the alarm button in it; the device list shows at
    // least five devices before it scrolls.
    void firstSizeShowsToolBarAndFiveDevices()
    {
        QTemporaryDir here;
        qputenv("VORN_APPDATA_PATH", (here.path() + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (here.path() + "/user").toUtf8());
        auto *context = new tarsel::context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        vorn_common_qt::testSeam_t seam(context->controllerContext()->controller());
        auto *window = new tarselMainWindow_t(context, nullptr);
        window->initialize();
        // Nothing here calls show(), so this passes only if initialize() has shown the window.
        // Sizes are read after it, when the layout is real.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *bar = window->findChild<QToolBar *>("fileToolBar");
        QVERIFY(bar);
        QAction *help = nullptr;
        for (QAction *a : bar->actions())
            if (a->text() == "Help...")
                help = a;
        QVERIFY(help);
        for (bool alarm : {false, true}) {
            window->setAlarmButton(alarm);
            QTest::qWait(50);
            QWidget *button = bar->widgetForAction(help);
            QVERIFY2(button && button->isVisible(), alarm ? "with the alarm button" : "without");
            // A tool bar moves actions that do not fit into its extension menu. The button's
            // geometry is relative to the bar, so it compares directly with the bar's rect.
            QVERIFY(bar->rect().contains(button->geometry()));
        }
        window->setAlarmButton(false);

        auto *tree = window->findChild<QTreeWidget *>("devicesTreeWidget");
        QVERIFY(tree);
        // A temporary row gives the real row height for the current font and style; deleting it
        // takes it out of the tree again.
        auto *row = new QTreeWidgetItem(tree, QStringList{"probe"});
        const int rowHeight = tree->visualItemRect(row).height();
        delete row;
        // With a height of zero the next check would pass for a viewport of any size.
        QVERIFY(rowHeight > 0);
        // The viewport leaves out the header and frame, so only room for rows counts: rows of 20
        // pixels need at least 100.
        QVERIFY2(tree->viewport()->height() >= 5 * rowHeight,
                 qPrintable(QStringLiteral("%1 for rows of %2").arg(tree->viewport()->height()).arg(rowHeight)));
        QString shots = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::currentPath()) + "/screenshots";
        QDir().mkpath(shots);
        window->setAlarmButton(true);
        QTest::qWait(50);
        window->grab().save(shots + "/main_window_first_size.png");
        window->setAlarmButton(false);

        window->closeAll();
        delete window;
    }
};

QTEST_MAIN(mainWindowTest)
#include "mainWindowTest.moc"
