// The misket proxy end to end: the controller starts the real Hobrak, the
// misket driver runs on the server's pseudo-terminal with the receiver
// emulator on the far side, and the controller builds the proxy through the
// family's plug-in file. The proxy's items fill from the receiver's answers,
// a datum change reaches the receiver as its command, and a source-table
// stream with an over-long text arrives with the text cut at its limit.

#include "vorn-message-misket/remoteMisketDevice.h"

#include "misket_stateful_receiver.h"
#include "qt/e2e_session.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace vorn_common_qt;

class misketProxyE2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    hobrak_test::misket_stateful_receiver_t emu;

    bool runUntil(const std::function<bool()>& pred, int ms) { return hobrak_test::run_until(emu, pred, ms); }

private slots:
    void initTestCase()
    {
        const QString err = hobrak_test::prepare_e2e_environment(dir);
        QVERIFY2(err.isEmpty(), qPrintable(err));
    }

    void itemsFillAndADatumChangeReachesTheReceiver()
    {
        hobrak_test::controller_session_t<remoteMisketDevice_t, hobrak_test::misket_stateful_receiver_t> s(emu);
        const QString err = s.start("misket");
        QVERIFY2(err.isEmpty(), qPrintable(err));
        auto* dev = s.device;

        // The receiver answers the driver's ping with its port (USB1) and
        // its datum query with what it holds (WGS84).
        QSignalSpy activePort(dev, &remoteMisketDevice_t::activePortUpdated);
        QVERIFY(runUntil([&] { return dev->activePortValid(); }, 15000));
        QCOMPARE(dev->activePort(), misket_usb1);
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
