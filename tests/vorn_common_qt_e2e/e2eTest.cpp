// connect() starts the real Hobrak from the build's bin folder with
// temporary data folders; the receiver emulator plays the receiver on the
// server's pseudo-terminal; the echo driver turns lines into device
// messages and device messages into lines.

#include "vorn-common-qt/almanac.h"
#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/proxyPlugin.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"

#include "receiver_emulator.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

using namespace vorn_common_qt;

namespace {

// The echo driver's line message (type 2, one string) at this end.
struct echoLineMsg_t : msg_t {
    echoLineMsg_t() : msg_t(2) {}
    std::string line;

protected:
    void encodeContents(msgEncoder_t& e) const override { e << line; }
    void decodeContents(msgDecoder_t& d) override { d >> line; }
};

class echoInfo_t : public deviceInfo_t {
public:
    echoInfo_t()
    {
        setType("echo");
        setPluginWord("echo");
        setDesc("Echo (test)");
        setCapabilities(0x2000);
    }
};

class echoProxy_t : public remoteDevice_t {
public:
    using remoteDevice_t::remoteDevice_t;
    QStringList lines;
    // Expects a number after the line, which the driver does not send: the
    // message then reads short.
    bool expectCounter = false;
    int dropped = 0;

protected:
    void handleDeviceMessage(msgDecoder_t* d) override
    {
        if (d->type() != 2)
            return;
        echoLineMsg_t m;
        *d >> m;
        if (expectCounter) {
            ++dropped;  // counted before the short read throws
            unsigned counter = 0;
            *d >> counter;
        }
        lines << QString::fromStdString(m.line);
    }
};

class echoFactory_t : public remoteDeviceFactory_t {
public:
    echoInfo_t info;
    std::vector<std::string> typeWords() const override { return {"echo"}; }
    const deviceInfo_t* deviceInfo(const std::string&) const override { return &info; }
    remoteDevice_t* createDevice(const std::string&, remotePort_t* port, QObject* parent) override
    {
        return new echoProxy_t(info, port, parent);
    }
};

} // namespace

class e2eTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    echoFactory_t factory;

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
        proxyFactories_t::instance().add(&factory);
    }

    void wholeConversationWithTheServer()
    {
        remoteController_t c;
        // the echo driver lives in the tests' own plug-in folder
        const QString bin = QCoreApplication::applicationDirPath();
        c.setServerArguments({"--no-serial", "--plugin-dir", bin + "/../lib", "--plugin-dir", bin + "/../test-plugins"});
        QSignalSpy connected(&c, &remoteController_t::connected);
        QSignalSpy initialized(&c, &remoteController_t::initialized);
        QSignalSpy newPort(&c, &remoteController_t::newPort);
        QSignalSpy lost(&c, &remoteController_t::connectionError);
        QCOMPARE(c.state(), QProcess::NotRunning);

        c.connect();
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 15000);
        QCOMPARE(c.state(), QProcess::Running);
        QVERIFY(c.processId() != 0);
        c.reportInitUi();
        QTRY_COMPARE_WITH_TIMEOUT(initialized.count(), 1, 10000);
        QVERIFY(newPort.count() >= 1);
        // A server the controller starts keeps a pseudo-terminal free beside
        // the one the first start's Simulator takes.
        int ptys = 0;
        for (remotePort_t* p : c.allPorts())
            ptys += p->info().pseudoTerminal ? 1 : 0;
        QVERIFY2(ptys >= 2, qPrintable(QString::number(ptys)));
        QCOMPARE(ptys, remoteController_t::serverPtyCount);

        // The server has no almanacs yet: the stores report empty lists.
        QSignalSpy almanacsCleared(c.almMgrGps(), &almMgrGps_t::cleared);
        c.requestAllAlmanacs(0);
        QTRY_COMPARE_WITH_TIMEOUT(almanacsCleared.count(), 1, 10000);
        QCOMPARE(c.almMgrGps()->num(), 0u);

        remotePort_t* pty = nullptr;
        for (remotePort_t* p : c.allPorts())
            if (p->info().pseudoTerminal)
                pty = p;
        QVERIFY(pty);
        QVERIFY(!pty->info().path.empty());
        QCOMPARE(pty->device()->type(), deviceTypeNone);

        // Load the echo driver; the port gets the echo proxy.
        QSignalSpy updated(pty, &remotePort_t::deviceUpdated);
        pty->loadDevice("echo", "e2e");
        QTRY_VERIFY_WITH_TIMEOUT(dynamic_cast<echoProxy_t*>(pty->device()), 10000);
        auto* proxy = dynamic_cast<echoProxy_t*>(pty->device());
        QVERIFY2(pty->pluginLoadError().isEmpty(), qPrintable(pty->pluginLoadError()));
        QCOMPARE(proxy->name(), std::string("e2e"));

        hobrak_test::receiver_emulator_t emu;
        const std::string err = emu.open_pty(pty->info().path);
        QVERIFY2(err.empty(), err.c_str());
        // The server notices the receiver on its pseudo-terminal.
        QTRY_COMPARE_WITH_TIMEOUT(pty->statusText(), std::string("Peer connected"), 10000);
        QVERIFY(pty->isOpen());

        // Application -> driver -> receiver.
        echoLineMsg_t out;
        out.line = "hello receiver";
        proxy->sendMessage(&out);
        QTRY_VERIFY_WITH_TIMEOUT((emu.pump(10), emu.received().find("hello receiver\r\n") != std::string::npos), 10000);

        // Receiver -> driver -> application, once per line.
        QSignalSpy data(proxy, &remoteDevice_t::deviceDataReceivedUpdated);
        QVERIFY(emu.write("pong 1\npong 2\n"));
        QTRY_COMPARE_WITH_TIMEOUT(proxy->lines.size(), 2, 10000);
        QCOMPARE(proxy->lines, QStringList({"pong 1", "pong 2"}));
        // The server reports the new input (at most once a second).
        QTRY_VERIFY_WITH_TIMEOUT(data.count() >= 1, 5000);
        QVERIFY(data.last().at(0).value<QBitArray>().count(true) >= 1);

        // A device message this end cannot read is logged and dropped; the
        // next one is handled.
        proxy->expectCounter = true;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("malformed device message 2 from port \\d+ dropped"));
        QVERIFY(emu.write("unreadable\n"));
        QTRY_VERIFY_WITH_TIMEOUT(proxy->dropped == 1, 10000);
        QCOMPARE(proxy->lines.size(), 2);
        proxy->expectCounter = false;
        QVERIFY(emu.write("readable again\n"));
        QTRY_COMPARE_WITH_TIMEOUT(proxy->lines.size(), 3, 10000);
        QCOMPARE(proxy->lines.last(), QString("readable again"));

        // Raw upload: lock 1, two blocks, one result each.
        emu.clear_received();
        QSignalSpy lock(pty, &remotePort_t::lockStateUpdated);
        QSignalSpy results(pty, &remotePort_t::uploadResult);
        pty->setLockState(portLockUpload);
        QTRY_COMPARE_WITH_TIMEOUT(lock.count(), 1, 10000);
        QCOMPARE(pty->lockState(), portLockUpload);
        pty->uploadData(QByteArray("FIRST-BLOCK;"));
        QExplicitlySharedDataPointer<buffer_t> second(new buffer_t);
        second->data = QByteArray("SECOND-BLOCK;unused tail");
        second->used = 13;
        pty->uploadData(second);
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 2, 10000);
        for (const auto& r : results)
            QCOMPARE(r.at(0).value<uploadStatus_t>(), uploadOk);
        QTRY_VERIFY_WITH_TIMEOUT((emu.pump(10), emu.received().find("FIRST-BLOCK;SECOND-BLOCK;") != std::string::npos), 10000);
        QVERIFY(emu.received().find("unused") == std::string::npos);
        QTest::qWait(200);
        QCOMPARE(results.count(), 2);
        pty->setLockState(portUnlocked);
        QTRY_COMPARE_WITH_TIMEOUT(lock.count(), 2, 10000);

        // Satellite definitions go to the server, which reports a bad file.
        QSignalSpy serverErrors(&c, &remoteController_t::serverError);
        const QString bad = dir.path() + "/bad-satdefs.txt";
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("sbas=not-a-number,1,X\n");
        f.close();
        c.readSatdefs(bad);
        QTRY_COMPARE_WITH_TIMEOUT(serverErrors.count(), 1, 10000);
        QVERIFY(serverErrors.at(0).at(0).toString().contains("bad-satdefs.txt"));

        // The server dies: one connectionError, and the process is gone.
        QCOMPARE(::kill(pid_t(c.processId()), SIGKILL), 0);
        QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 10000);
        QCOMPARE(c.state(), QProcess::NotRunning);
        QTest::qWait(200);
        QCOMPARE(lost.count(), 1);
    }

    void cleanupTestCase() { proxyFactories_t::instance().remove(&factory); }
};

QTEST_GUILESS_MAIN(e2eTest)
#include "e2eTest.moc"
