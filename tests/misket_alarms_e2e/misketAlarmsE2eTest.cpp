// An alarm the misket driver raises shows its own text in the alarms
// dialog: the driver numbers the port-load alarms 13 to 16 (COM1 to COM4)
// and the firmware-update alarm 12, and the application's table is indexed
// by those numbers. The receiver emulator reports COM1 and COM3 above 80 %
// transmit load; the dialog lists exactly their two texts.

#include "tarsel/baseMainWindow.h"
#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/dlgOpenPort.h"
#include "tarsel/mainDialogs.h"

#include "vorn-message-misket/remoteMisketDevice.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn_common_qt_gui/alarmsWidget.h"
#include "vorn_common_qt_gui/tarselPage.h"

#include "misket_stateful_receiver.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

using namespace tarsel;
using namespace vorn_common_qt;

namespace {

const int waitMs = 20000;

// The transmit/receive report with the given fields set; the others "0".
std::string txrxInfo(const std::vector<std::pair<unsigned, std::string>>& values)
{
    std::vector<std::string> f(60, "0");
    for (const auto& v : values)
        f[v.first] = v.second;
    std::string body;
    for (std::size_t i = 0; i < f.size(); ++i)
        body += (i ? "," : "") + f[i];
    return hobrak_test::misket_receiver_t::ascii("TXRXINFOA", body);
}

QStringList listed(dlgAlarms_t* alarms)
{
    QStringList texts;
    // The widget lists "Device: alarm text"; keep the port-load alarms'
    // texts (navigation alarms may come and go while the link starts).
    for (const QString& line : alarms->alarmsWidget()->alarmTexts())
        if (line.endsWith(QLatin1String("high usage")))
            texts << line.mid(line.indexOf(QLatin1String(": ")) + 2);
    texts.sort();
    return texts;
}

} // namespace

class misketAlarmsE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::misket_stateful_receiver_t emu;

    // Runs the event loop, letting the receiver answer, until pred holds.
    bool runUntil(const std::function<bool()>& pred, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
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
        qputenv("VORN_DATA_PATH", (dir.path() + "/data").toUtf8());
        QVERIFY(QDir(dir.path()).mkpath("data"));
        qputenv("HOBRAK_SOCKET", (dir.path() + "/hobrak.sock").toUtf8());
        qputenv("VORN_DRIVER_TIME_SCALE", "10");
    }

    void portLoadAlarmsShowTheirOwnTexts()
    {
        auto* context = new context_t(appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        context->controllerContext()->setPortSettleInterval(200);
        context->controllerContext()->controller()->setServerArguments({"--no-serial"});
        auto* window = new baseMainWindow_t(context, nullptr);
        window->initialize();
        QSignalSpy ready(context->controllerContext(), &controllerContext_t::controllerReady);
        QVERIFY(ready.wait(waitMs));

        remoteSerialPort_t* pty = nullptr;
        for (unsigned id : context->controllerContext()->portIds())
            if (auto* p = context->controllerContext()->controller()->serialPort(int(id)); p && p->info().pseudoTerminal)
                pty = p;
        QVERIFY(pty);

        auto* add = window->findChild<dlgAddNewDevice_t*>();
        QVERIFY(add);
        add->show();
        add->typeCombo()->setCurrentText("Misket");
        QCOMPARE(add->typeCombo()->currentText(), QString("Misket"));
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
        const int index = open->portCombo()->findText(QString::fromStdString(pty->info().name));
        QVERIFY(index >= 0);
        open->portCombo()->setCurrentIndex(index);
        open->openButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<remoteMisketDevice_t*>(device->remoteDevice()), waitMs);
        auto* proxy = qobject_cast<remoteMisketDevice_t*>(device->remoteDevice());
        const std::string err = emu.open_pty(pty->info().path);
        QVERIFY2(err.empty(), err.c_str());
        QVERIFY(runUntil([&] { return proxy->activePortValid(); }, waitMs));

        dlgAlarms_t* alarms = window->dlgAlarms();
        QVERIFY(listed(alarms).isEmpty());
        // COM1 (field 0) and COM3 (field 4) transmit above 80 %; COM2 at
        // exactly 80 % raises nothing.
        QVERIFY(emu.write(txrxInfo({{0, "85"}, {4, "90.5%"}, {20, "80"}})));
        const QStringList expected = {"Check output message port COM1 - high usage",
                                      "Check output message port COM3 - high usage"};
        QVERIFY2(runUntil([&] { return listed(alarms) == expected; }, waitMs), qPrintable(listed(alarms).join("|")));
        QVERIFY(alarms->alarmState());
        const QString shots = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::currentPath()) + "/screenshots";
        QDir().mkpath(shots);
        alarms->resize(520, 200);
        alarms->show();
        QVERIFY(alarms->grab().save(shots + "/misket-alarms.png"));

        // A quiet report clears them.
        QVERIFY(emu.write(txrxInfo({})));
        QVERIFY2(runUntil([&] { return listed(alarms).isEmpty(); }, waitMs), qPrintable(listed(alarms).join("|")));
        emu.close();

        window->closeAll();
        delete window;  // deletes the context
    }
};

QTEST_MAIN(misketAlarmsE2eTest)
#include "misketAlarmsE2eTest.moc"
