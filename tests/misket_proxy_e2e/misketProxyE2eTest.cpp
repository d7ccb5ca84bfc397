// The misket proxy end to end: the controller starts the real Hobrak, the
// misket driver runs on the server's pseudo-terminal with the receiver
// emulator on the far side, and the controller builds the proxy through the
// family's plug-in file. The proxy's items fill from the receiver's answers,
// a datum change reaches the receiver as its command, and a source-table
// stream with an over-long text arrives with the text cut at its limit.

#include "vorn-message-misket/remoteMisketDevice.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"

#include "misket_stateful_receiver.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace vorn_common_qt;

class misketProxyE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::misket_stateful_receiver_t emu;

    // Lets the receiver answer and stream what the driver set up, and runs
    // the event loop until pred holds or ms have passed.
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
        for (const char* sub : {"appdata", "userdata", "data"})
            QVERIFY(QDir(dir.path()).mkpath(sub));
        qputenv("VORN_APPDATA_PATH", (dir.path() + "/appdata/").toUtf8());
        qputenv("VORN_USERDATA_PATH", (dir.path() + "/userdata/").toUtf8());
        qputenv("VORN_DATA_PATH", (dir.path() + "/data").toUtf8());
        qputenv("HOBRAK_SOCKET", (dir.path() + "/hobrak.sock").toUtf8());
        qputenv("VORN_DRIVER_TIME_SCALE", "10");
    }

    void itemsFillAndADatumChangeReachesTheReceiver()
    {
        remoteController_t c;
        c.setServerArguments({"--no-serial"});
        QSignalSpy connected(&c, &remoteController_t::connected);
        QSignalSpy initialized(&c, &remoteController_t::initialized);
        c.connect();
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 15000);
        c.reportInitUi();
        QTRY_COMPARE_WITH_TIMEOUT(initialized.count(), 1, 10000);

        remotePort_t* pty = nullptr;
        for (remotePort_t* p : c.allPorts())
            if (p->info().pseudoTerminal)
                pty = p;
        QVERIFY(pty);
        pty->loadDevice("misket", "e2e");
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<remoteMisketDevice_t*>(pty->device()), 10000);
        auto* dev = qobject_cast<remoteMisketDevice_t*>(pty->device());
        QVERIFY2(pty->pluginLoadError().isEmpty(), qPrintable(pty->pluginLoadError()));
        const std::string err = emu.open_pty(pty->info().path);
        QVERIFY2(err.empty(), err.c_str());

        // The receiver answers the driver's ping with its port (USB1) and
        // its datum query with what it holds (WGS84).
        QSignalSpy activePort(dev, &remoteMisketDevice_t::activePortUpdated);
        QVERIFY(runUntil([&] { return dev->activePortValid(); }, 15000));
        QCOMPARE(dev->activePort(), misketPortUsb1);
        QVERIFY(activePort.count() >= 1);
        QCOMPARE(dev->validNavRates(), (std::vector<unsigned>{1, 2, 5, 10, 25}));
        QVERIFY(runUntil([&] { return dev->datumConfigValid(); }, 15000));
        QVERIFY(!dev->datumConfig().userDatum);

        // A datum change from the page goes out as the receiver's command.
        emu.clear_received();
        misketDatumConfig_t gda94;
        gda94.outputDatum = misketOutputDatum_t(2);
        dev->setDatumConfig(gda94);
        QVERIFY(runUntil([&] { return emu.received().find("[DATUM]GDA94\r\n") != std::string::npos; }, 15000));
        QVERIFY(runUntil([&] { return emu.setting("DATUM") && *emu.setting("DATUM") == "GDA94"; }, 15000));

        // A caster's stream whose miscellaneous text is 120 characters
        // reaches the mount-point list, its text cut to the message's 80.
        std::string misc;
        for (int i = 0; i < 12; ++i)
            misc += "misc-" + std::to_string(i) + "....";
        misc.resize(120, '.');
        QSignalSpy streams(dev, &remoteMisketDevice_t::ntripStreamUpdated);
        QVERIFY(emu.write("STR;LONGMP;Town;RTCM 3.2;1004(1);2;GPS;NET;DEU;52.50;13.25;1;0;gen;none;B;N;9600;" + misc
                          + "\r\nENDSOURCETABLE\r\n"));
        QVERIFY(runUntil([&] { return dev->ntripStream("LONGMP") != nullptr; }, 15000));
        const misketNtripStream_t* stream = dev->ntripStream("LONGMP");
        QCOMPARE(stream->misc, misc.substr(0, 80));
        QVERIFY(stream->validMask & (1u << 16));
        QCOMPARE(stream->bitrate, 9600u);
        QCOMPARE(streams.count(), 1);
        emu.close();
    }
};

QTEST_GUILESS_MAIN(misketProxyE2eTest)
#include "misketProxyE2eTest.moc"
