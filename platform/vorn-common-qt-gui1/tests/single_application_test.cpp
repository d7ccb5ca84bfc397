// The single-instance application across processes: a second start reaches
// the first, and a start after a crashed instance still works.
//
// The test program is its own helper: started with "--send <id>" it makes a
// QtSingleApplication, sends "Wake up!" and exits 0 when it was taken;
// with "--crash <id>" it becomes the listening instance and kills itself.
#include <vorn_common_qt_gui/QtSingleApplication.h>
#include <vorn_common_qt_gui/singleInstancePeer.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace vorn_common_qt_gui;

namespace {

const char *const AppId = "HobrakUI";

int runHelper(const char *mode, int argc, char **argv)
{
    const QString id = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(mode, "--send") == 0) {
        QtSingleApplication app(id, argc, argv, 1);
        if (!app.isRunning())
            return 2;
        return app.sendMessage(QStringLiteral("Wake up!"), 5000) ? 0 : 1;
    }
    if (std::strcmp(mode, "--crash") == 0) {
        QtSingleApplication app(id, argc, argv, 1);
        if (app.isRunning())
            return 2;
        std::printf("listening\n");
        std::fflush(stdout);
        ::kill(::getpid(), SIGKILL); // no clean-up: the socket file stays
    }
    return 3;
}

// How long a helper may take before it counts as hung: a start of this
// program on a busy machine takes seconds, and how fast it talks to the
// running instance is the helper's own measure (sendMessage's time limit).
const int HelperLimitMs = 60000;

// Runs this program as a helper and returns its exit code (-1: did not end).
int helper(const QString &mode, const QString &id, QByteArray *output = nullptr)
{
    QProcess proc;
    proc.start(QCoreApplication::applicationFilePath(), {mode, id});
    if (!proc.waitForStarted(HelperLimitMs))
        return -1;
    // Keep this instance's event loop turning while the helper talks to it.
    QElapsedTimer clock;
    clock.start();
    while (proc.state() != QProcess::NotRunning && !proc.waitForFinished(10)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (clock.elapsed() > HelperLimitMs) {
            proc.kill();
            proc.waitForFinished();
            return -1;
        }
    }
    if (output)
        *output = proc.readAllStandardOutput();
    return proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -2;
}

} // namespace

class singleApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void secondProcessReachesFirst();
    void serverNameDependsOnUserDataPath();
    void startAfterCrashedInstance();
    void noInstanceTakesNoMessage();
};

void singleApplicationTest::secondProcessReachesFirst()
{
    auto *app = qobject_cast<QtSingleApplication *>(qApp);
    QVERIFY(app);
    QVERIFY(!app->isRunning());
    app->initialize(true);
    QWidget window;
    app->setActivationWindow(&window);
    QSignalSpy received(app, &QtSingleApplication::messageReceived);
    // 0: the message was taken within the sender's own time limit
    QCOMPARE(helper("--send", AppId), 0);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.first().first().toString(), QString("Wake up!"));
    QVERIFY(window.isVisible()); // the running instance raises its window
    // The instance itself has no other instance to send to.
    QVERIFY(!app->sendMessage("hello", 200));
}

void singleApplicationTest::serverNameDependsOnUserDataPath()
{
    const QByteArray saved = qgetenv("VORN_USERDATA_PATH");
    const QString here = singleInstancePeer_t::serverName(AppId);
    qputenv("VORN_USERDATA_PATH", saved + "/other");
    const QString other = singleInstancePeer_t::serverName(AppId);
    qputenv("VORN_USERDATA_PATH", saved);
    QVERIFY(here != other);
    QCOMPARE(singleInstancePeer_t::serverName(AppId), here);
    QVERIFY(here != singleInstancePeer_t::serverName("OtherApp"));
}

void singleApplicationTest::startAfterCrashedInstance()
{
    const QString id = QStringLiteral("crashy");
    QByteArray output;
    QCOMPARE(helper("--crash", id, &output), -2);
    QVERIFY(output.contains("listening"));
    const QString socketPath =
        QDir(QDir::tempPath()).filePath(singleInstancePeer_t::serverName(id));
    QVERIFY2(QFileInfo::exists(socketPath), "the crashed instance left its socket");

    singleInstancePeer_t peer(id);
    QVERIFY(!peer.isRunning());
    QVERIFY(peer.isListening());
    QSignalSpy received(&peer, &singleInstancePeer_t::messageReceived);
    QCOMPARE(helper("--send", id), 0);
    QCOMPARE(received.count(), 1);
}

void singleApplicationTest::noInstanceTakesNoMessage()
{
    // Nobody listens under this id once the peer is gone: a sender finds
    // no running instance.
    const QString id = QStringLiteral("lonely");
    {
        singleInstancePeer_t first(id);
        QVERIFY(first.isListening());
    }
    QCOMPARE(helper("--send", id), 2);
}

int main(int argc, char **argv)
{
    if (argc >= 3 && argv[1][0] == '-' && argv[1][1] == '-')
        return runHelper(argv[1], argc, argv);
    QTemporaryDir userData;
    qputenv("VORN_USERDATA_PATH", userData.path().toLocal8Bit());
    QtSingleApplication app(QString::fromLatin1(AppId), argc, argv, 1);
    singleApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "single_application_test.moc"
