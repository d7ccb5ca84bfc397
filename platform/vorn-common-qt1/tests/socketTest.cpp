// The controller's transport against a stand-in server on a local socket:
// the hello exchange, a broken stream, a server that cannot start, and a
// socket that another user could have placed.

#include "qtest_group.h"

#include "vorn-common-qt/remoteController.h"

#include "vorn-wire/server_protocol.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace socket_cases {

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

    // The test settings of the server and its drivers in this program's
    // environment stay out of a server it starts, unless a test asks for
    // them; the rest of the environment goes with it. The stand-in server
    // writes its environment to a file and exits.
    void testSettingsAreNotPassedToAStartedServerUnlessAsked()
    {
        const QString script = dir.path() + "/env-server";
        {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nenv > \"$0.$$.tmp\" && mv \"$0.$$.tmp\" \"$0.out\"\n");
        }
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("HOBRAK_SOCKET", (dir.path() + "/env.sock").toUtf8());
        const char* names[] = {"VORN_DRIVER_TIME_SCALE", "VORN_DRIVER_SILENCE_SCALE", "VORN_LOG_TIME_SCALE",
                               "HOBRAK_PARTIAL_FRAME_MS", "HOBRAK_APPLICATION_START_MS"};
        for (const char* n : names)
            qputenv(n, "10");
        qputenv("VORN_SOCKET_TEST_OTHER", "kept");
        for (bool pass : {false, true}) {
            QFile::remove(script + ".out");
            remoteController_t c;
            c.setServerProgram(script);
            c.setConnectTimeout(60000);
            c.setPassTestSettings(pass);
            QSignalSpy lost(&c, &remoteController_t::connectionError);
            c.connect();
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(script + ".out"), 20000);
            QFile out(script + ".out");
            QVERIFY(out.open(QIODevice::ReadOnly));
            const QByteArray env = "\n" + out.readAll();
            QVERIFY(env.contains("\nVORN_SOCKET_TEST_OTHER=kept\n"));
            for (const char* n : names)
                QVERIFY2(env.contains("\n" + QByteArray(n) + "=10\n") == pass, n);
            QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 20000);
        }
        for (const char* n : names)
            qunsetenv(n);
        qunsetenv("VORN_SOCKET_TEST_OTHER");
    }

    // A folder others may write: the socket in it is not connected to, and
    // no server is started there.
    void socketInAFolderOthersMayWriteIsRefused()
    {
        QTemporaryDir shared;
        QVERIFY(::chmod(shared.path().toUtf8().constData(), 0777) == 0);
        qputenv("HOBRAK_SOCKET", (shared.path() + "/s.sock").toUtf8());
        QLocalServer server;
        QVERIFY(server.listen(shared.path() + "/s.sock"));
        remoteController_t c;
        c.setServerProgram(dir.path() + "/no-such-server");
        QSignalSpy lost(&c, &remoteController_t::connectionError);
        c.connect();
        QTRY_COMPARE(lost.count(), 1);
        QVERIFY2(lost.at(0).at(0).toString().contains("writable by other users"),
                 qPrintable(lost.at(0).at(0).toString()));
        QTest::qWait(200);
        QVERIFY(!server.hasPendingConnections());
    }

    // A server of another user behind our own path: the peer check after
    // connecting refuses it (root sets that up: the listening end changes
    // its uid before listen, which is what the peer credentials record).
    void serverOfAnotherUserIsRefused()
    {
        if (::getuid() != 0)
            QSKIP("needs root to run a server under another uid");
        const QByteArray path = (dir.path() + "/other.sock").toUtf8();
        qputenv("HOBRAK_SOCKET", path);
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.constData());
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0);
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        pid_t child = ::fork();
        if (child == 0) {
            if (::setuid(65534) != 0 || ::listen(fd, 4) != 0)
                _exit(3);
            char one = 1;
            (void)!::write(ready[1], &one, 1);
            int c = ::accept(fd, nullptr, nullptr);
            char buf[256];
            while (c >= 0 && ::read(c, buf, sizeof buf) > 0) {
            }
            _exit(0);
        }
        char got = 0;
        QVERIFY(::read(ready[0], &got, 1) == 1);
        remoteController_t c;
        c.setServerProgram(dir.path() + "/no-such-server");
        QSignalSpy lost(&c, &remoteController_t::connectionError);
        c.connect();
        QTRY_COMPARE(lost.count(), 1);
        QVERIFY2(lost.at(0).at(0).toString().contains("another user"), qPrintable(lost.at(0).at(0).toString()));
        QVERIFY(!c.isConnected());
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(fd);
        ::close(ready[0]);
        ::close(ready[1]);
    }
};

} // namespace socket_cases

using socket_cases::socketTest;

SUITE_QTEST_CLASS(socketTest)
#include "socketTest.moc"
