// The program against a device server started alone whose every place is
// taken by clients at work (each started as the application does): the
// server refuses it, and the program says so and ends with its error code,
// instead of waiting without a word. The real server and the real program.

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "app_like_client.h"
#include "vorn-wire/frame.h"
#include "vorn-wire/server_protocol.h"

#include <memory>
#include <vector>

namespace {

const int waitMs = 20000;

// One client that starts as the application does; true once the server
// answered the last of its start.
bool startAsTheApplication(QLocalSocket &s, const QString &socket)
{
    if (!hobrak_test::startLikeTheApplication(s, socket, true, waitMs))
        return false;
    vorn_wire::frame_reader_t reader;
    QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired() && s.waitForReadyRead(int(deadline.remainingTime()))) {
        const QByteArray bytes = s.readAll();
        reader.feed(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
        while (auto f = reader.next())
            if (vorn_wire::is_event(*f, vorn_wire::ev_rot_sample_size))
                return true;
    }
    return false;
}

} // namespace

class refusedStartTest : public QObject
{
    Q_OBJECT

private slots:
    void aFullServerRefusesTheProgramWhichSaysSo()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString bin = qEnvironmentVariable("SUITE_BUILD_DIR") + "/bin/";
        QVERIFY2(QFile::exists(bin + "tarsel"), qPrintable(bin));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOBRAK_SOCKET", dir.path() + "/full.sock");
        env.insert("VORN_DATA_PATH", dir.path() + "/server");
        env.insert("VORN_USERDATA_PATH", dir.path() + "/user");
        env.insert("VORN_APPDATA_PATH", dir.path() + "/app");
        env.insert("QT_QPA_PLATFORM", "offscreen");

        QProcess server;
        server.setProcessEnvironment(env);
        server.setProgram(bin + "Hobrak");
        server.setArguments({"--foreground", "--no-serial"});
        server.start();
        QVERIFY(server.waitForStarted(5000));
        auto stopServer = qScopeGuard([&] {
            server.terminate();
            if (!server.waitForFinished(5000))
                server.kill();
            server.waitForFinished(5000);
        });
        QByteArray printed;
        QDeadlineTimer listening(waitMs);
        while (!printed.contains("socket ") && !listening.hasExpired() && server.state() == QProcess::Running)
            if (server.waitForReadyRead(200))
                printed += server.readAllStandardOutput();
        QVERIFY2(printed.contains("socket "), printed.constData());

        // the limit of 32 and the 4 places kept for the application
        std::vector<std::unique_ptr<QLocalSocket>> busy;
        for (int i = 0; i < 36; ++i) {
            busy.push_back(std::make_unique<QLocalSocket>());
            QVERIFY2(startAsTheApplication(*busy.back(), env.value("HOBRAK_SOCKET")), qPrintable(QString::number(i)));
        }

        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(bin + "tarsel", {});
        QVERIFY(program.waitForStarted(10000));
        auto stopProgram = qScopeGuard([&] {
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished(5000);
            }
        });
        // it ends by itself once its box has been up for its time
        const bool ended = program.waitForFinished(60000);
        const QByteArray said = program.readAll();
        QVERIFY2(ended, said.constData());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(said.contains("the device server refused this application: too many clients"), said.constData());
        // the clients at work keep their places
        for (auto &s : busy)
            QCOMPARE(s->state(), QLocalSocket::ConnectedState);
    }
};

QTEST_GUILESS_MAIN(refusedStartTest)
#include "refusedStartTest.moc"
