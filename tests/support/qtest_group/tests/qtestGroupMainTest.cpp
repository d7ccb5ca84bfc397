// The shared main of the grouped Qt Test programs, run on a group of two
// classes (groupMembersTest.cpp): which classes a command line chooses,
// that Qt Test's own options reach them, and the exit status.

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest/QtTest>

namespace {

struct run_t {
    int exitCode = -1;
    QStringList lines;
};

run_t runGroup(const QStringList& args, bool failSecond)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (failSecond) {
        env.insert("QTEST_GROUP_FAIL", "1");
    }
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QTEST_GROUP_PROGRAM), args);
    run_t r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        if (!line.trimmed().isEmpty()) {
            r.lines << QString::fromUtf8(line.trimmed());
        }
    }
    return r;
}

} // namespace

class qtestGroupMainTest : public QObject {
    Q_OBJECT
private slots:
    void functionsListed_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("expected");
        const QStringList first{"firstCase()", "secondCase()"};
        const QStringList second{"onlyCase()"};
        QTest::newRow("first class") << QStringList{"groupFirstTest", "-functions"} << first;
        QTest::newRow("second class") << QStringList{"groupSecondTest", "-functions"} << second;
        QTest::newRow("option first") << QStringList{"-functions", "groupSecondTest"} << second;
        QTest::newRow("every class, each listed") << QStringList{"-functions"} << first + second;
        QTest::newRow("both named") << QStringList{"groupSecondTest", "groupFirstTest", "-functions"}
                                    << second + first;
    }
    void functionsListed()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, expected);
        const run_t r = runGroup(args, false);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.lines, expected);
    }

    // The exit status counts failed cases as Qt Test's does; every class of
    // a full run gets a fresh process (the second class fails if it sees the
    // first one's state).
    void exitStatus_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("failSecond");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("first passes") << QStringList{"groupFirstTest"} << false << 0;
        QTest::newRow("second passes") << QStringList{"groupSecondTest"} << false << 0;
        QTest::newRow("second fails") << QStringList{"groupSecondTest"} << true << 1;
        QTest::newRow("first unaffected") << QStringList{"groupFirstTest"} << true << 0;
        QTest::newRow("all, apart") << QStringList{} << false << 0;
        QTest::newRow("all, one failing") << QStringList{} << true << 1;
        QTest::newRow("one case chosen") << QStringList{"groupFirstTest", "secondCase"} << false << 0;
        QTest::newRow("unknown case") << QStringList{"groupFirstTest", "noSuchCase"} << false << 1;
    }
    void exitStatus()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, failSecond);
        QFETCH(int, exitCode);
        QCOMPARE(runGroup(args, failSecond).exitCode, exitCode);
    }
};

QTEST_MAIN(qtestGroupMainTest)
#include "qtestGroupMainTest.moc"
