#include "zqcommon-qt/resourceDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class resourceDirTest : public QObject {
    Q_OBJECT
private slots:
    void absolutePathKeptWithSeparator()
    {
        QCOMPARE(zqcommon_qt::resourceDir("/opt/res"), std::string("/opt/res/"));
        QCOMPARE(zqcommon_qt::resourceDir("/opt/res/"), std::string("/opt/res/"));
    }
    void relativeNameFoundBesideOrAboveTheProgram()
    {
        const QString app = QCoreApplication::applicationDirPath();
        const QString name = "zqres-" + QString::number(QCoreApplication::applicationPid());
        // Not present anywhere: the path beside the program.
        QCOMPARE(QString::fromStdString(zqcommon_qt::resourceDir(name.toStdString())),
                 QDir::cleanPath(app + "/" + name) + "/");
        // Present one level up: that one.
        const QString up = QDir::cleanPath(app + "/../" + name);
        QVERIFY(QDir().mkpath(up));
        QCOMPARE(QString::fromStdString(zqcommon_qt::resourceDir(name.toStdString())), up + "/");
        QDir(up).removeRecursively();
    }
};

QTEST_MAIN(resourceDirTest)
#include "resourceDirTest.moc"
