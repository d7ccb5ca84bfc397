// The program as `make run` starts it, against the real device server and
// the simulated receiver: a first start adds the "Simulator" device, whose
// quality-control window fills its quality panel from live data. The main
// window, the device window and its dialogs are kept as screenshots.

#include "firstRun.h"
#include "tarselMainWindow.h"

#include "extTestSupport.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/deviceStore.h"
#include "tarsel/qc/dlgGeneralSettings.h"
#include "tarsel/qc/qcDevice.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/qcBases.h"
#include "vorn_common_qt_gui/qualityWidgets.h"
#include "vorn_common_qt_gui/tarselPage.h"

#include <QTemporaryDir>
#include <QtTest>

class liveSimulatorTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void firstStartShowsTheSimulatorWithQualityControl()
    {
        qputenv("VORN_APPDATA_PATH", (dir.path() + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (dir.path() + "/user").toUtf8());
        qunsetenv("VORN_DATA_PATH");
        qputenv("HOBRAK_SOCKET", (dir.path() + "/live.sock").toUtf8());
        auto *context = new tarsel::context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        context->controllerContext()->setPortSettleInterval(200);
        context->controllerContext()->controller()->setServerArguments({"--no-serial"});
        auto *window = new tarselMainWindow_t(context, nullptr);
        new firstRun_t(context, window, false);
        window->initialize();
        window->createWebMonitorSystem();

        tarsel::qc::qcDevice_t *sim = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sim = qobject_cast<tarsel::qc::qcDevice_t *>(
                                      tarsel::deviceStore_t::instance()->deviceForName("Simulator"))),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(sim->remoteDevice() && sim->remoteDevice()->inputPosition().valid, 30000);
        QVERIFY(sim->qcQualityPanel());
        // The panel grades live values on the clock.
        auto *panel = qobject_cast<vorn_common_qt_gui::qcQualityPanel_t *>(sim->qcQualityPanel());
        QVERIFY(panel);
        QTRY_VERIFY_WITH_TIMEOUT(panel->panel()->lights().first()->quality() != vorn_common_qt_gui::qualityNone, 15000);

        extTest::saveScreenshot(window, "live_main_window");
        extTest::saveScreenshot(sim, "live_qc_device_window");
        for (auto *page : sim->pageGroup()->pages()) {
            const QString t = page->title();
            if (t == "QC Settings..." || t == "Quality Display Configuration..." || t == "Take Fix..." || t == "Log Data...") {
                page->show();
                QTest::qWait(300);
                QString name = t.toLower();
                name.remove('.').replace(' ', '_');
                extTest::saveScreenshot(page->widget(), "live_" + name);
                page->hide();
            }
        }
        for (auto *page : window->findChildren<vorn_common_qt_gui::tarselPage_t *>())
            if (page->title() == "General Settings...") {
                page->show();
                QTest::qWait(200);
                extTest::saveScreenshot(page->widget(), "live_general_settings");
                page->hide();
            }

        window->closeAll();
        delete window;  // and the context with it
    }
};

QTEST_MAIN(liveSimulatorTest)
#include "liveSimulatorTest.moc"
