// The controller's transport against a stand-in server on a local socket:
// the hello exchange, a broken stream, and a server that cannot start.

#include "vorn-common-qt/remoteController.h"

#include "vorn-wire/server_protocol.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorn_common_qt;
using namespace vorn_wire;

class socketTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() { qputenv("HOBRAK_SOCKET", (dir.path() + "/s.sock").toUtf8()); }

    void helloThenGarbageEndsTheConnection()
    {
        QLocalServer server;
        QVERIFY(server.listen(dir.path() + "/s.sock"));
        remoteController_t c;
        QSignalSpy connected(&c, &remoteController_t::connected);
        QSignalSpy lost(&c, &remoteController_t::connectionError);
        c.connect();
        QTRY_VERIFY(server.hasPendingConnections());
        QLocalSocket* peer = server.nextPendingConnection();

        // The client introduces itself first.
        frame_reader_t reader;
        std::optional<frame_t> hello;
        QTRY_VERIFY((peer->waitForReadyRead(10), [&] {
            const QByteArray b = peer->readAll();
            reader.feed(reinterpret_cast<const std::uint8_t*>(b.constData()), std::size_t(b.size()));
            if (!hello)
                hello = reader.next();
            return hello.has_value();
        }()));
        QVERIFY(is_request(*hello, req_hello));
        QCOMPARE(payload_from<hello_req_t>(hello->contents).version, server_protocol_version);

        std::vector<std::uint8_t> out;
        hello_ev_t ev;
        ev.pid = 4242;
        encode_event(out, route_server, ev_hello, ev);
        peer->write(reinterpret_cast<const char*>(out.data()), qint64(out.size()));
        QTRY_COMPARE(connected.count(), 1);
        QCOMPARE(c.processId(), 4242u);
        QCOMPARE(c.state(), QProcess::Running);

        // A frame length of 3 cannot be resynchronised: the client drops
        // the connection and reports the loss once.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("device server stream broken"));
        const char garbage[] = {3, 0, 0, 0, 1, 2, 3};
        peer->write(garbage, sizeof garbage);
        QTRY_COMPARE(lost.count(), 1);
        QCOMPARE(c.state(), QProcess::NotRunning);
        QVERIFY(!c.isConnected());
    }

    void missingServerProgramIsReported()
    {
        qputenv("HOBRAK_SOCKET", (dir.path() + "/nobody.sock").toUtf8());
        remoteController_t c;
        c.setServerProgram(dir.path() + "/no-such-server");
        QSignalSpy lost(&c, &remoteController_t::connectionError);
        c.connect();
        QTRY_COMPARE(lost.count(), 1);
        QVERIFY(lost.at(0).at(0).toString().contains("failed to start"));
        QCOMPARE(c.state(), QProcess::NotRunning);
        QTest::qWait(300);
        QCOMPARE(lost.count(), 1);
    }
};

QTEST_GUILESS_MAIN(socketTest)
#include "socketTest.moc"
