// An alarm the misket driver raises shows its own text in the alarms
// dialog: the driver numbers the port-load alarms 13 to 16 (COM1 to COM4)
// and the firmware-update alarm 12, and the application's table is indexed
// by those numbers. The receiver emulator reports COM1 and COM3 above 80 %
// transmit load; the dialog lists exactly their two texts.

#include "vorn-message-misket/remoteMisketDevice.h"

#include "tarsel/deviceStore.h"
#include "vorn_common_qt_gui/alarmsWidget.h"

#include "misket_stateful_receiver.h"
#include "qt/app_session.h"

#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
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

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void portLoadAlarmsShowTheirOwnTexts()
    {
        hobrak_test::app_session_t<hobrak_test::misket_stateful_receiver_t> s(emu);
        QString err = s.start(waitMs);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        err = s.add_device("Misket", "Rover", waitMs);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        auto* proxy = qobject_cast<remoteMisketDevice_t*>(s.device->remoteDevice());
        QVERIFY(proxy);
        const auto runUntil = [&](const std::function<bool()>& pred, int ms) { return s.run_until(pred, ms); };
        QVERIFY(runUntil([&] { return proxy->activePortValid(); }, waitMs));

        dlgAlarms_t* alarms = s.window->dlgAlarms();
        QVERIFY(listed(alarms).isEmpty());
        // COM1 (field 0) and COM3 (field 4) transmit above 80 %; COM2 at
        // exactly 80 % raises nothing.
        QVERIFY(emu.write(txrxInfo({{0, "85"}, {4, "90.5%"}, {20, "80"}})));
        const QStringList expected = {"Check output message port COM1 - high usage",
                                      "Check output message port COM3 - high usage"};
        QVERIFY2(runUntil([&] { return listed(alarms) == expected; }, waitMs), qPrintable(listed(alarms).join("|")));
        QVERIFY(alarms->alarmState());
        alarms->resize(520, 200);
        alarms->show();
        QVERIFY(alarms->grab().save(hobrak_test::screenshot_dir() + "/misket-alarms.png"));

        // A quiet report clears them.
        QVERIFY(emu.write(txrxInfo({})));
        QVERIFY2(runUntil([&] { return listed(alarms).isEmpty(); }, waitMs), qPrintable(listed(alarms).join("|")));
    }

    // A receiver that answers the driver but streams nothing: "No
    // communication" is raised, and the device window and the main list
    // say "Connecting" (the port is open, no data comes) until the streams
    // flow again.
    void aSilentReceiverIsNotShownConnected()
    {
        QFile::remove(dir.path() + "/userdata/ConnSetting.ini");  // no device of the test before
        hobrak_test::app_session_t<hobrak_test::misket_stateful_receiver_t> s(emu);
        QString err = s.start(waitMs);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        err = s.add_device("Misket", "Quiet", waitMs);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        const auto runUntil = [&](const std::function<bool()>& pred, int ms) { return s.run_until(pred, ms); };
        auto* statusLabel = s.device->findChild<QLabel*>("statusLabel");
        QVERIFY(statusLabel);
        QTreeWidgetItem* row = s.window->devicesTreeWidget()->topLevelItem(0);
        QVERIFY(row);
        const auto shown = [&] {
            return statusLabel->text() + " | " + row->text(deviceTreeWidget_t::statusColumn);
        };
        QVERIFY2(runUntil([&] { return shown() == "Status: Connected | Connected"; }, waitMs), qPrintable(shown()));

        emu.hold_streams(true);
        dlgAlarms_t* alarms = s.window->dlgAlarms();
        const auto silent = [&] {
            for (const QString& line : alarms->alarmsWidget()->alarmTexts())
                if (line.startsWith(QLatin1String("Quiet")) && line.endsWith(QLatin1String(": No communication")))
                    return true;
            return false;
        };
        QVERIFY2(runUntil(silent, waitMs), qPrintable(alarms->alarmsWidget()->alarmTexts().join("|")));
        QVERIFY2(runUntil([&] { return shown() == "Status: Connecting | Connecting"; }, waitMs), qPrintable(shown()));
        QCOMPARE(int(s.device->deviceStatus()), int(deviceConnecting));
        // it stays so while the receiver goes on answering the driver
        QVERIFY(!runUntil([&] { return s.device->deviceStatus() != deviceConnecting; }, 3000));
        QVERIFY(silent());
        s.device->resize(700, 400);
        s.device->show();
        QVERIFY(s.device->grab().save(hobrak_test::screenshot_dir() + "/misket-silent-connecting.png"));

        emu.hold_streams(false);
        QVERIFY2(runUntil([&] { return shown() == "Status: Connected | Connected"; }, waitMs), qPrintable(shown()));
        QVERIFY(runUntil([&] { return !silent(); }, waitMs));
    }
};

QTEST_MAIN(misketAlarmsE2eTest)
#include "misketAlarmsE2eTest.moc"
