// The output device proxy, built by its plug-in file as the controller does
// for a port whose device type is "output".

#include "vorn-message-output/remoteOutputDevice.h"

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/testSeam.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vorn_common_qt;

class outputTest : public QObject {
    Q_OBJECT
private slots:
    void pluginBuildsTheProxyAndTheRecordRoundTrips()
    {
        remoteController_t c;
        testSeam_t seam(&c);
        remotePort_t* p = seam.addPort(4, "ttyS4");
        auto* out = qobject_cast<remoteOutputDevice_t*>(seam.loadDevice(4, "output", "to ECDIS"));
        QVERIFY2(out, qPrintable(p->pluginLoadError()));
        QVERIFY(allDeviceInfo_t::instance().findByDesc("Output"));
        QVERIFY(!out->outputCfgValid());

        outputCfg_t cfg;
        cfg.inputPortId = 2;
        cfg.nmeaVersion = 1;
        cfg.outputEnabled.setBit(1);
        cfg.outputEnabled.setBit(37);
        cfg.maxHdop = 2.5f;
        cfg.min3dTime = 600;
        cfg.ggaWqlQuality = 2;
        out->setOutputCfg(cfg);
        const auto sent = seam.sentDeviceMessages(4);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent[0].decode<outputCfgMsg_t>().cfg == cfg);

        // The device's report replaces the cache and signals once.
        QSignalSpy spy(out, &remoteOutputDevice_t::outputConfigUpdated);
        outputCfgMsg_t report;
        report.cfg = cfg;
        seam.injectDeviceMessage(4, report);
        QCOMPARE(spy.count(), 1);
        QVERIFY(out->outputCfgValid());
        QVERIFY(out->outputCfg() == cfg);
        QVERIFY(out->outputCfg().outputEnabled.testBit(37));

        // A report whose bit count runs past the message is dropped.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("malformed device message 2"));
        seam.injectDeviceMessage(4, outputCfgMsg, {2, 0, 0, 0, 0, 0, 0xff, 0xff, 1});
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_GUILESS_MAIN(outputTest)
#include "outputTest.moc"
