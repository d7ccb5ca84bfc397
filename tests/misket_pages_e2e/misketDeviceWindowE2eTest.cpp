// A misket device added in the application framework and opened on the
// device server's pseudo-terminal, with the receiver emulator on the far
// side: the device window loads the misket device-GUI plug-in, its menu
// lists the receiver pages, and a page opened from it shows the live
// receiver.

#include "tarsel/baseMainWindow.h"
#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/dlgOpenPort.h"
#include "tarsel/mainDialogs.h"

#include "vorn-message-misket/deviceInfoMisket.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn_common_qt_gui/tarselDeviceGui.h"
#include "vorn_common_qt_gui/tarselPage.h"

#include "misket_stateful_receiver.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarsel;
using namespace vorn_common_qt;

class misketDeviceWindowE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::misket_stateful_receiver_t emu;

    bool runUntil(const std::function<bool()>& pred, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (emu.is_open())
                emu.serve(5);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (pred())
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        qputenv("VORN_APPDATA_PATH", (dir.path() + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (dir.path() + "/user").toUtf8());
        qputenv("HOBRAK_SOCKET", (dir.path() + "/hobrak.sock").toUtf8());
        qputenv("VORN_DRIVER_TIME_SCALE", "10");
        qunsetenv("VORN_DATA_PATH");
    }

    void pagesInTheDeviceWindowMenu()
    {
        auto* context = new context_t(appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        context->controllerContext()->setPortSettleInterval(200);
        context->controllerContext()->controller()->setServerArguments({"--no-serial"});
        auto* window = new baseMainWindow_t(context, nullptr);
        window->initialize();
        QSignalSpy ready(context->controllerContext(), &controllerContext_t::controllerReady);
        QVERIFY(ready.wait(20000));

        auto* add = window->findChild<dlgAddNewDevice_t*>();
        QVERIFY(add);
        add->show();
        const int type = add->typeCombo()->findText(deviceInfoMisket_t::instance().desc());
        QVERIFY(type >= 0);
        add->typeCombo()->setCurrentIndex(type);
        add->nameEdit()->setText("Rover");
        add->addButton()->click();
        device_t* device = deviceStore_t::instance()->deviceForName("Rover");
        QVERIFY(device);

        dlgOpenPort_t* open = nullptr;
        for (auto* page : device->pageGroup()->pages())
            if (auto* d = qobject_cast<dlgOpenPort_t*>(page->widget()))
                open = d;
        QVERIFY(open);
        open->show();
        const int pty = open->portCombo()->findText("PTY1");
        QVERIFY(pty >= 0);
        open->portCombo()->setCurrentIndex(pty);
        open->openButton()->click();
        QVERIFY(runUntil([&] { return device->port() && device->port()->device(); }, 20000));
        const std::string err = emu.open_pty(device->port()->info().path);
        QVERIFY2(err.empty(), err.c_str());
        QVERIFY(runUntil([&] { return device->deviceGui() && !device->deviceGui()->menu()->isEmpty(); }, 20000));

        QStringList titles;
        for (QAction* a : device->deviceGui()->menu()->actions())
            titles << a->text();
        for (const char* t : {"Solution Control...", "Corrections Receiver...", "RTK Configuration...",
                              "Differential Configuration...", "Navigation Modes...", "Antenna Information..."})
            QVERIFY2(titles.contains(t), qPrintable(titles.join("|")));

        QAction* solution = device->deviceGui()->menu()->actions().at(titles.indexOf("Solution Control..."));
        solution->setEnabled(true);
        solution->trigger();
        QWidget* page = nullptr;
        for (auto* p : device->deviceGui()->pageGroup()->pages())
            if (p->title() == "Solution Control...")
                page = p->widget();
        QVERIFY(page && page->isVisible());
        auto* datum = page->findChild<QLabel*>("datumLabel");
        QVERIFY(runUntil([&] { return datum->text() == "WGS84"; }, 30000));
        const QString shots = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::currentPath()) + "/screenshots";
        QDir().mkpath(shots);
        page->grab().save(shots + "/misket-device-window-solution-control.png");
        device->grab().save(shots + "/misket-device-window.png");
        emu.close();
        window->closeAll();
        delete window;
    }
};

QTEST_MAIN(misketDeviceWindowE2eTest)
#include "misketDeviceWindowE2eTest.moc"
