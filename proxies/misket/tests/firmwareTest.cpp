// The firmware package reader on S-record files written by the test: one
// and several components, the product filter, a bad checksum, a truncated
// file, each refused layout, and the directory scan.

#include "qtest_group.h"

#include "vorn-message-misket/misketFirmwareFile.h"

#include "../../common/tests/support/srecFiles.h"

#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace firmware_cases {

using namespace vorn_common_qt;

namespace {

using namespace srec_files;

// The misket product's component unless a test says otherwise.
struct misketComponent_t : component_t {
    // The filter tests depend on this value: scans that pass 7 must keep a component left at its
    // defaults.
    misketComponent_t() { product = 7; }
};

} // namespace

class firmwareTest : public QObject {
    Q_OBJECT
private:
    // Shared by the tests of the class and removed with the object, so every file name used here
    // has to stay different from absent.srec, which missingFile needs to be missing.
    QTemporaryDir dir_;
    // Returns the full path for the scanner to open. The QFile goes out of scope on return, which
    // flushes and closes it, so the reader sees the complete contents. Truncate matters because
    // damagedFiles writes the same name for each row.
    QString write(const QString& name, const QByteArray& contents)
    {
        const QString path = dir_.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(contents);
        return path;
    }

private slots:
    void oneComponent()
    {
        const QByteArray skipped = srec(0, 0, {});
        const QByteArray body = misketComponent_t().lines();
        const QString path = write("one.srec", skipped + body);
        misketFirmwareComponentScanner_t s;
        QVERIFY(s.open(path));
        const auto* info = s.getInfo();
        QVERIFY2(info, qPrintable(s.errorString()));
        QCOMPARE(info->type, 2);
        QCOMPARE(info->startOffset, qint64(0));
        QCOMPARE(info->size, qint64(skipped.size() + body.size()));
        QCOMPARE(info->firstLine, 1);
        QCOMPARE(info->lowestAddress, 0x1000u);
        QCOMPARE(info->highestAddress, 0x1017u);
        QCOMPARE(info->header.crc32Address(), 0x12345678u);
        QCOMPARE(info->header.productCode(), std::uint8_t(7));
        // Fields that fill their whole width without a NUL end at the field.
        QCOMPARE(info->header.dateString(), QString("Jan 02 2026 "));
        QCOMPARE(info->header.desc(), QString("NAVIGATION FIRMWARE 28 BYTES"));
        QCOMPARE(info->header.timeString(), QString());
        // A null result means either the end of the file or a failure, so error() has to be asked
        // afterwards to tell them apart.
        QVERIFY(!s.getInfo());
        QVERIFY(!s.error());

        QList<misketFirmwareScanRecord_t> records;
        misketFirmwareScanFile(path, records, -1);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].version, QString("1.2.3"));
    }

    void severalComponentsAndTheProductFilter()
    {
        misketComponent_t a, b, c;
        b.product = 5;
        b.spin = 4;
        // Those 15 characters are "ZOD SWINFO VER " with its trailing space, so the digits after
        // it may differ.
        b.ident = "ZOD SWINFO VER 002";  // only 15 characters are compared
        c.type = 3;
        c.product = 5;
        // The header arrives in three S0 records of 20 + 20 + 24 = 64 bytes, which the reader has
        // to join.
        c.headerSplit = {20, 20, 24};
        const QString path = write("three.srec", a.lines() + b.lines() + c.lines());
        QList<misketFirmwareScanRecord_t> records;
        misketFirmwareScanFile(path, records, -1);
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[1].version, QString("1.2.3.4"));
        // The list still holds three records here; a size of 2 afterwards shows that the scan
        // replaces the old contents. The type 2 component with product 5 is dropped, while the
        // type 3 one with the same product stays.
        misketFirmwareScanFile(path, records, 7);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].index, 0);
        // The index is the component's position in the file, counted before filtering, so it
        // differs from the position in the list.
        QCOMPARE(records[1].index, 2);
        QCOMPARE(records[1].type, 3);
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("error");  // empty: ends without an error
        misketComponent_t ok;
        QByteArray badLine = srec(3, 0x2000, {1, 2}, true);
        QTest::newRow("bad checksum") << ok.lines() + badLine << "Error reading header: SREC decoder error: line 7";
        QTest::newRow("bad checksum in data") << ok.lines().replace("S7", badLine + "S7") << "Error reading SREC: line 6";
        misketComponent_t split;
        split.headerSplit = {40, 30};
        // 40 + 30 = 70 bytes, more than the 64 of the split accepted in the previous test.
        QTest::newRow("header record too long") << split.lines() << "Error reading header: Record too long to fit in buffer";
        QByteArray early = srec(0, 0, text("ZOD SWINFO VER 001", 19)) + srec(0, 0, bytes_t(10, 0)) + srec(3, 0, {1});
        QTest::newRow("data before the header") << early << "Error reading header: Found non-header record: 3";
        misketComponent_t overlap;
        // The first record covers 0x1000 to 0x100f, so one starting at 0x100e runs into it.
        overlap.data = {{0x1000, 16}, {0x100e, 4}};
        QTest::newRow("address overlap") << ok.lines() + overlap.lines() << "Address overlap";
        misketComponent_t touching;
        touching.data = {{0x1000, 16}, {0x100f, 4}, {0x1013, 0}};
        QTest::newRow("touching is fine") << touching.lines() << QString();
        misketComponent_t none;
        none.data = {};
        QTest::newRow("no data") << none.lines() << "no data records";
        // The end record becomes a well-formed S1 line: count 03, two zero address bytes, and FC
        // as the complement of 03. It therefore decodes, and the record type is what gets refused.
        QTest::newRow("S1 in data") << ok.lines().replace("S7", "S1").replace("S10500000000FA", "S1030000FC")
                                    << "Unexpected record type: 1";
        misketComponent_t unknown;
        unknown.type = 17;
        QTest::newRow("unknown type") << unknown.lines() << "Unknown component type: 17";
        misketComponent_t cut;
        cut.end = false;
        // a file cut at a line end: the whole file is refused, not read
        // as a package without its last component
        QTest::newRow("truncated after data") << ok.lines() + cut.lines()
                                              << "the file ends inside a component (no end record)";
        QTest::newRow("truncated in header") << ok.lines() + srec(0, 0, text("ZOD SWINFO VER 001", 19)) + srec(0, 0, bytes_t(32, 1))
                                             << "Error reading header: the file ends inside a component header";
        QTest::newRow("empty") << QByteArray() << QString();
        // Ignored S0 records do not begin a component, so reaching the end of the file after them
        // is no error.
        QTest::newRow("only ignored S0") << srec(0, 0, {}) + srec(0, 0, text("OTHER TEXT HERE 00", 19)) << QString();
    }
    // Reads each row twice, first component by component and then through the file scan.
    // Components found before the damage do not count in the second reading, even if the scanner
    // already returned them.
    void damagedFiles()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, error);
        const QString path = write("damaged.srec", contents);
        misketFirmwareComponentScanner_t s;
        QVERIFY(s.open(path));
        int found = 0;
        while (s.getInfo())
            ++found;
        QCOMPARE(s.error(), !error.isEmpty());
        // The rows give only the beginning of the message, so further detail may follow it.
        if (!error.isEmpty())
            QVERIFY2(s.errorString().startsWith(error), qPrintable(s.errorString()));
        QList<misketFirmwareScanRecord_t> records;
        misketFirmwareScanFile(path, records, -1);
        if (!error.isEmpty())
            QVERIFY(records.isEmpty());  // a damaged file lists nothing
        else
            QCOMPARE(records.size(), found);
    }

    void wrongIdentificationIsSkipped()
    {
        misketComponent_t c;
        const QString path = write("ident.srec", srec(0, 0, text("ZOD OTHERS VER 001", 19)) + c.lines());
        // Has to be set before the scan. It also acts as a check, since Qt Test fails a test whose
        // expected message never appears. 5a 4f 44 is "ZOD" in ASCII.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Incorrect S19 File Header String: 5a 4f 44"));
        QList<misketFirmwareScanRecord_t> records;
        misketFirmwareScanFile(path, records, -1);
        QCOMPARE(records.size(), 1);
    }

    void missingFile()
    {
        misketFirmwareComponentScanner_t s;
        QVERIFY(!s.open(dir_.filePath("absent.srec")));
        QVERIFY(s.errorString().startsWith("Failed to open"));
        // After a failed open, getInfo() must still be callable and return null.
        QVERIFY(!s.isOpen() && !s.getInfo());
    }

    void directoryScan()
    {
        // A directory of its own, because dir_ also collects the .srec files of the other tests
        // and would change the counts.
        QTemporaryDir d;
        const auto put = [&](const QString& name, const QByteArray& contents) {
            QFile f(d.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write(contents);
        };
        misketComponent_t nav7, nav5, tide5;
        nav5.product = 5;
        tide5.type = 11;
        tide5.product = 5;
        put("nav7.srec", nav7.lines());
        put("nav5.SREC", nav5.lines());
        put("tide5.Srec", tide5.lines());
        put("two.srec", nav7.lines() + tide5.lines());
        put("nav7.txt", nav7.lines());
        put("empty.srec", QByteArray());
        QStringList files;
        QList<misketFirmwareScanRecord_t> records;
        misketFirmwareScanDir(d.path(), files, records, -1);
        // Three of the six files remain: nav7.txt has the wrong extension, empty.srec has no
        // component and two.srec has two. The extension matches in any letter case.
        QCOMPARE(files.size(), 3);
        QCOMPARE(records.size(), 3);
        misketFirmwareScanDir(d.path(), files, records, 7);
        QCOMPARE(files.size(), 2);
        // files and records run in parallel, so the same index must describe the same file. The
        // loop accepts either order. nav5 is gone because its product is 5, but tide5, of type 11,
        // passes despite that product.
        for (int i = 0; i < files.size(); ++i) {
            const bool nav = files[i].endsWith("nav7.srec");
            QVERIFY(nav || files[i].endsWith("tide5.Srec"));
            QCOMPARE(records[i].type, nav ? 2 : 11);
        }
    }
};

} // namespace firmware_cases

using firmware_cases::firmwareTest;

// The using declaration lets the macro take the plain class name. The moc include below is needed
// because a Q_OBJECT class is defined in this .cpp.
SUITE_QTEST_CLASS(firmwareTest)
#include "firmwareTest.moc"
