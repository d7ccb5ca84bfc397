// The worker-thread file scanner and the removable-drive manager, on temp
// folders.

#include "qtest_group.h"

#include "vorn-common-qt/corrSatSet.h"
#include "vorn-common-qt/fileScanner.h"
#include "vorn-common-qt/usbDrive.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace files_cases {

using namespace vorn_common_qt;

namespace {

// QVERIFY contains a bare return, so it can be used here only because the function returns void.
// The file is closed, still empty, when f goes out of scope.
void touch(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// Posts only ".srec" files and folders; can be held at its first entry.
class srecScanner_t : public fileScanner_t {
public:
    using fileScanner_t::fileScanner_t;
    // Written by the test thread and read by the worker, hence atomic, as is the counter below.
    std::atomic<bool> hold{false};
    std::atomic<int> seen{0};

protected:
    void scanEntry(const QFileInfo& e) override
    {
        // Counted before the wait below, so a test can see that the worker has reached an entry
        // while it is still held there.
        ++seen;
        // The cancel check lets a held scan end; without it, cancelScan() could not free the
        // worker while hold stays true.
        while (hold && !isCancelled())
            QThread::msleep(1);
        if (e.isDir() || e.suffix().compare("srec", Qt::CaseInsensitive) == 0)
            postFile(new scanFile_t(e));
    }
};

} // namespace

class filesTest : public QObject {
    Q_OBJECT
private slots:
    void scannerPostsWhatItsTestAccepts()
    {
        QTemporaryDir a, b;
        touch(a.filePath("one.SREC"));
        touch(a.filePath("notes.txt"));
        QVERIFY(QDir(a.path()).mkdir("pkg"));
        touch(b.filePath("two.srec"));
        srecScanner_t s;
        s.addPath(a.path());
        s.addPath(b.path());
        s.addPath(a.path());  // once only
        // The spies must exist before startScan(), since scanStarted has already been emitted when
        // that call returns.
        QSignalSpy started(&s, &fileScanner_t::scanStarted);
        QSignalSpy finished(&s, &fileScanner_t::scanFinished);
        QVERIFY(s.startScan());
        QCOMPARE(started.count(), 1);
        // The scan ends on another thread, so this waits with the event loop running instead of
        // checking once.
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!s.isScanning());
        QStringList names;
        // A null pointer marks the empty queue. Files taken from it belong to the caller, who
        // deletes them.
        while (scanFile_t* f = s.takeScanFile()) {
            names << f->fileInfo().fileName();
            delete f;
        }
        names.sort();
        QCOMPARE(names, QStringList({"one.SREC", "pkg", "two.srec"}));
        // Refused entries count too: three in the first folder and one in the second. Scanning the
        // repeated path again would make it 7.
        QCOMPARE(s.seen.load(), 4);
    }

    void cancelStopsAScan()
    {
        QTemporaryDir a;
        for (int i = 0; i < 5; ++i)
            touch(a.filePath(QString("f%1.srec").arg(i)));
        srecScanner_t s;
        s.addPath(a.path());
        // Must be set before the scan starts, or the worker could run through all five files
        // first.
        s.hold = true;
        QSignalSpy finished(&s, &fileScanner_t::scanFinished);
        QVERIFY(s.startScan());
        QTRY_COMPARE(s.seen.load(), 1);
        QVERIFY(s.isScanning());
        QVERIFY(!s.startScan());  // one scan at a time
        s.cancelScan();
        QTRY_COMPARE(finished.count(), 1);
        // Still 1: the held entry was let go by the cancel, and the other four were not offered to
        // scanEntry().
        QCOMPARE(s.seen.load(), 1);
    }

    void satelliteDefinitionsLoadWhole()
    {
        QTemporaryDir d;
        // The file is closed as the lambda returns, so its text is on disk before load() opens it.
        // QVERIFY cannot be used inside because the lambda returns a value.
        auto write = [&](const QString& name, const QByteArray& text) {
            QFile f(d.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write(text);
            return d.filePath(name).toStdString();
        };
        // The set is shared by the whole process, so what is loaded here stays in place after this
        // test.
        corrSatSet_t& set = corrSatSet_t::instance();
        QSignalSpy updated(&set, &corrSatSet_t::corrSatsUpdated);
        const auto good = write("good.txt", "# test set\nconfig_id=SET-7\n"
                                            "wql=601,-98.0,1,0,Americas, west\n"
                                            "sbas=131,-117.0,WAAS 131\n");
        QVERIFY(set.load(good));
        QCOMPARE(updated.count(), 1);
        QCOMPARE(set.configId(), std::string("SET-7"));
        QCOMPARE(set.wqlSats().size(), std::size_t(1));
        // The name takes the rest of the line after the fourth comma, so it may hold commas
        // itself.
        QCOMPARE(set.wqlSats()[0].name, std::string("Americas, west"));
        QVERIFY(set.findSbasSatById(131));
        QVERIFY(!set.findSbasSatById(132));
        // A bad line anywhere keeps the set as it was.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("line 2: bad sbas entry"));
        // The first line of this file is valid and names the set X, yet SET-7 must remain: nothing
        // is applied until the whole file has parsed.
        QVERIFY(!set.load(write("bad.txt", "config_id=X\nsbas=abc,1,N\n")));
        QVERIFY(!set.load(d.filePath("missing.txt").toStdString()));
        QCOMPARE(set.configId(), std::string("SET-7"));
        QCOMPARE(updated.count(), 1);
    }

    void drivesFollowTheMediaFolder()
    {
        QTemporaryDir media;
        QVERIFY(!usbDriveManager_t::instance());
        usbDriveManager_t* m = usbDriveManager_t::create(this);
        QCOMPARE(usbDriveManager_t::instance(), m);
        QSignalSpy changed(m, &usbDriveManager_t::drivesChanged);
        // With false, a plain subfolder counts as a drive and its folder name becomes the label,
        // so no real mount is needed.
        m->setMediaRoots({media.path()}, false);
        QVERIFY(m->drives().isEmpty());
        QVERIFY(QDir(media.path()).mkdir("KEY"));
        // The default poll comes every 3 seconds; 20 ms lets the wait below end quickly.
        m->setPollInterval(20);
        QTRY_COMPARE(m->drives().size(), 1);
        QCOMPARE(m->drives()[0].label(), QString("KEY"));
        QCOMPARE(m->drives()[0].mountPoint(), media.filePath("KEY"));
        // Taken once the list has settled, so the direct refresh() finds an equal list and must
        // stay silent.
        const int signals_ = changed.count();
        m->refresh();
        QCOMPARE(changed.count(), signals_);  // no change, no signal
        // Plain folders are not drives when mount points are required.
        m->setMediaRoots({media.path()}, true);
        QVERIFY(m->drives().isEmpty());
        // Deleting a child removes it from its parent, so the test object will not delete it
        // twice. Doing it here lets the next check see the shared pointer cleared.
        delete m;
        QVERIFY(!usbDriveManager_t::instance());
    }
};

} // namespace files_cases

using files_cases::filesTest;

SUITE_QTEST_CLASS(filesTest)
#include "filesTest.moc"
