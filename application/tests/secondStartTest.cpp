// A second start of the program hands over to the running one: it sends
// "Wake up!", ends with its fatal message and touches nothing of the first
// instance. This test plays the running instance under the program's
// single-instance name and starts the real program.

#include "tarsel/context.h"

#include "vorn_common_qt_gui/QtSingleApplication.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class secondStartTest : public QObject
{
    Q_OBJECT
public:
    explicit secondStartTest(vorn_common_qt_gui::QtSingleApplication *app) : m_app(app) {}

private slots:
    void secondStartWakesTheFirst()
    {
        const QString program = qEnvironmentVariable("SUITE_BUILD_DIR") + "/bin/tarsel";
        QVERIFY2(QFile::exists(program), qPrintable(program));
        const QString settings = qEnvironmentVariable("VORN_USERDATA_PATH") + "/ConnSetting.ini";
        QFile f(settings);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("num_port_opened=0\n");
        f.close();

        QSignalSpy received(m_app, &vorn_common_qt_gui::QtSingleApplication::messageReceived);
        QProcess second;
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(program, {"-clearConfig"});
        QVERIFY(second.waitForStarted(10000));
        // the event loop must run to take the message
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toString(), QStringLiteral("Wake up!"));
        QVERIFY(second.exitStatus() == QProcess::CrashExit || second.exitCode() != 0);
        QVERIFY(second.readAll().contains("Another instance of the application is already running"));
        // The first instance's settings stay, even with -clearConfig.
        QVERIFY(QFile::exists(settings));
    }

private:
    vorn_common_qt_gui::QtSingleApplication *m_app;
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    qputenv("VORN_USERDATA_PATH", dir.path().toUtf8());
    qputenv("VORN_APPDATA_PATH", (dir.path() + "/app").toUtf8());
    vorn_common_qt_gui::QtSingleApplication app(tarsel::context_t::defaultAppName, argc, argv, 1);
    if (app.isRunning())
        qFatal("an instance under the test's user-data folder already runs");
    app.initialize(false);
    secondStartTest test(&app);
    return QTest::qExec(&test, argc, argv);
}

#include "secondStartTest.moc"
