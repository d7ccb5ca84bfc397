// The dalrek firmware reader on S-record files written by the test: the
// component types, the exact identification record, header records that
// must fit, the address order, versions, the product filter and the folder
// scan.

#include "qtest_group.h"

#include "vorn-message-dalrek/dalrekFirmwareFile.h"
#include "vorn-message-dalrek/dalrekNames.h"

#include "../../common/tests/support/srecFiles.h"
#include "firmware_package_maker.h"

#include <QTemporaryDir>
#include <QtTest>

namespace firmware_cases {

using namespace vorn_common_qt;

namespace {

using namespace srec_files;

// The dalrek product's NAV component unless a test says otherwise.
struct dalrekComponent_t : component_t {
    // The default is assigned in the constructor body because product belongs to the base class
    // and cannot be set in this class's initializer list.
    dalrekComponent_t() { product = 2; }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot named like a test with _data added supplies
// its rows. Most tests build component text, store it with write() and read it back through the
// scanner or the scan functions.
class dalrekFirmwareTest : public QObject {
    Q_OBJECT
private:
    // Shared by the tests and removed with the object. A file written again under the same name
    // replaces the earlier one.
    QTemporaryDir dir_;
    // Returns the full path of the new file. The local QFile is closed on return, which flushes
    // the contents before a caller opens the path.
    QString write(const QString& name, const QByteArray& contents, const QString& in = QString())
    {
        const QString path = (in.isEmpty() ? dir_.path() : in) + "/" + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(contents);
        return path;
    }
    // The components of a file, or the scanner's error text as the last entry.
    QStringList walk(const QByteArray& contents)
    {
        dalrekFirmwareComponentScanner_t s;
        if (!s.open(write("walk.srec", contents)))
            return {s.errorString()};
        QStringList out;
        // A null result means either the normal end or a failure, so error() has to be asked after
        // the loop to tell them apart.
        while (const auto* info = s.getInfo())
            out << QString::number(info->type);
        if (s.error())
            out << s.errorString();
        return out;
    }

private slots:
    void goodFileWithFieldsWithoutNul()
    {
        const QByteArray body = dalrekComponent_t().lines();
        const QString path = write("one.srec", body);
        dalrekFirmwareComponentScanner_t s;
        QVERIFY(s.open(path));
        const auto* info = s.getInfo();
        QVERIFY2(info, qPrintable(s.errorString()));
        QCOMPARE(info->type, int(dalrekFirmwareComponent_t::nav));
        // The component is the whole file here, so its size counts all of the S-record text, not
        // just the decoded data bytes.
        QCOMPARE(info->size, qint64(body.size()));
        QCOMPARE(info->lowestAddress, 0x1000u);
        // The highest address is inclusive: 0x1000 to 0x1017 spans 24 addresses.
        QCOMPARE(info->highestAddress, 0x1017u);
        QCOMPARE(info->header.crc32Address(), 0x12345678u);
        QCOMPARE(info->header.productCode(), std::uint8_t(2));
        // The date and the description fill their fields without a NUL and
        // end at the field; the description does not run into memory beyond.
        QCOMPARE(info->header.dateString(), QString("Jan 02 2026 "));
        // The text is exactly 28 characters long, and the date above is 12 with its trailing
        // space, which is kept.
        QCOMPARE(info->header.desc(), QString("NAVIGATION FIRMWARE 28 BYTES"));
        QCOMPARE(info->header.timeString(), QString());
        // The second call finds nothing more, and the absence of an error marks this as a regular
        // end of file.
        QVERIFY(!s.getInfo());
        QVERIFY(!s.error());
    }

    void componentTypesAndVersions_data()
    {
        QTest::addColumn<int>("typeByte");
        QTest::addColumn<int>("spin");
        // Holds either the scanned type and version, or the error text when the type byte is
        // refused.
        QTest::addColumn<QString>("result");
        QTest::newRow("BOOT1") << 0 << 0 << "0 1.2.3";
        QTest::newRow("BOOT2") << 1 << 0 << "1 1.2.3";
        // A spin of 0 is left out of the version; any other value, such as 4 here, becomes its
        // fourth number.
        QTest::newRow("NAV with spin") << 2 << 4 << "2 1.2.3.4";
        // The scanned type is not the byte in the file: bytes 0 to 2 stay as they are, while 10
        // becomes 3 and 11 becomes 4.
        QTest::newRow("PIOBOOT") << 10 << 0 << "3 1.2.3";
        QTest::newRow("PIOAPP") << 11 << 0 << "4 1.2.3";
        QTest::newRow("type 3") << 3 << 0 << "unknown component type: 3";
        QTest::newRow("type 12") << 12 << 0 << "unknown component type: 12";
    }
    void componentTypesAndVersions()
    {
        QFETCH(int, typeByte);
        QFETCH(int, spin);
        QFETCH(QString, result);
        dalrekComponent_t c;
        c.type = typeByte;
        c.spin = spin;
        dalrekFirmwareComponentScanner_t s;
        QVERIFY(s.open(write("types.srec", c.lines())));
        const auto* info = s.getInfo();
        // Rows with an unknown type end here. A valid type that failed to scan would also land
        // here and fail, because its error text differs from the expected version.
        if (!info) {
            QCOMPARE(s.errorString(), result);
            return;
        }
        QList<dalrekFirmwareScanRecord_t> records;
        dalrekFirmwareScanFile(write("types.srec", c.lines()), records, -1);
        QCOMPARE(records.size(), 1);
        QCOMPARE(QString("%1 %2").arg(records[0].type).arg(records[0].version), result);
        QCOMPARE(dalrekFirmwareComponentString(dalrekFirmwareComponent_t(records[0].type)),
                 QString(QStringList{"BOOT1", "BOOT2", "NAV", "PIOBOOT", "PIOAPP"}[records[0].type]));
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("contents");
        // One entry for each component read, then the start of the error text if the walk fails.
        QTest::addColumn<QStringList>("walked");
        dalrekComponent_t ok;
        dalrekComponent_t quarters;
        quarters.headerSplit = {16, 16, 16, 16};
        QTest::newRow("header in four records") << quarters.lines() << QStringList{"2"};
        dalrekComponent_t badLength;
        // The accepted split above adds up to 64 bytes; this one gives 68, so the last record
        // overruns the header by 4.
        badLength.headerSplit = {16, 16, 16, 20};
        QTest::newRow("fourth record too long")
            << badLength.lines() << QStringList{"error reading header: record too long to fit in buffer"};
        // The marker must end in its NUL: the same text with another 19th
        // byte is skipped, the header never starts and the data records
        // are out of place.
        dalrekComponent_t noNul;
        noNul.ident = "ZOD SWINFO VER 001X";
        QTest::newRow("marker without NUL")
            << noNul.lines() << QStringList{"error reading header: found non-header record"};
        QTest::newRow("marker, then data") << srec(0, 0, text("ZOD SWINFO VER 001", 19)) + srec(3, 0, {1})
                                            << QStringList{"error reading header: found non-header record"};
        dalrekComponent_t same;
        // The first record covers 0x1000 to 0x100f, so a second one starting at 0x100f hits a byte
        // already used. Starting at 0x1010, as in the next case, is accepted.
        same.data = {{0x1000, 16}, {0x100f, 4}};
        QTest::newRow("start at the highest address") << same.lines() << QStringList{"address overlap"};
        dalrekComponent_t next;
        next.data = {{0x1000, 16}, {0x1010, 4}};
        QTest::newRow("start right after it") << next.lines() << QStringList{"2"};
        dalrekComponent_t below;
        // These 4 bytes end at 0x0803 and share nothing with the first record, yet they are
        // refused: data addresses must ascend.
        below.data = {{0x1000, 16}, {0x0800, 4}};
        QTest::newRow("start below it") << below.lines() << QStringList{"address overlap"};
        dalrekComponent_t none;
        none.data = {};
        QTest::newRow("end before data") << none.lines() << QStringList{"no data records"};
        // An S1 record has a two-byte address where S7 has four, so length and checksum are
        // rewritten too (03 + 00 + 00 gives FC). The record is then well formed and is refused for
        // its type alone.
        QTest::newRow("S1 in data") << ok.lines().replace("S7", "S1").replace("S10500000000FA", "S1030000FC")
                                    << QStringList{"unexpected record type: 1"};
        QTest::newRow("bad checksum in data") << ok.lines().replace("S7", srec(3, 0x2000, {1}, true) + "S7")
                                              << QStringList{"error reading SREC: line 6"};
        dalrekComponent_t cut;
        cut.end = false;
        // cut at a line end: the whole file is refused, not read as a
        // package without its last component
        QTest::newRow("truncated after data")
            << ok.lines() + cut.lines() << QStringList{"2", "the file ends inside a component (no end record)"};
        // The second component has its marker and only 32 header bytes when the file stops; the
        // first is still reported before the error.
        QTest::newRow("truncated in the header")
            << ok.lines() + srec(0, 0, text("ZOD SWINFO VER 001", 19)) + srec(0, 0, bytes_t(32, 1))
            << QStringList{"2", "error reading header: the file ends inside a component header"};
        // A file without any records is no error: it simply has no components.
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, walked);
        const QStringList got = walk(contents);
        // Equal sizes must be established first, as the loop indexes both lists with the same i.
        QCOMPARE(got.size(), walked.size());
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(got[i].startsWith(walked[i]), qPrintable(got[i]));
        // A file with an error lists nothing.
        QList<dalrekFirmwareScanRecord_t> records;
        dalrekFirmwareScanFile(write("damaged.srec", contents), records, -1);
        // Types are single digits, so a last entry longer than one character must be an error
        // text. The row with "2" and an error therefore expects 0 records, and the row with only
        // "2" expects 1.
        const bool failed = !walked.isEmpty() && walked.last().size() > 1;
        QCOMPARE(records.size(), failed ? 0 : walked.size());
    }

    void missingFile()
    {
        dalrekFirmwareComponentScanner_t s;
        QVERIFY(!s.open(dir_.filePath("absent.srec")));
        QVERIFY(s.errorString().startsWith("failed to open"));
        // getInfo() must also return null on a scanner whose open() failed.
        QVERIFY(!s.isOpen() && !s.getInfo());
    }

    void productFilter()
    {
        dalrekComponent_t nav2, nav5, boot5;
        nav5.product = 5;
        boot5.type = 0;
        boot5.product = 5;
        QList<dalrekFirmwareScanRecord_t> records;
        dalrekFirmwareScanFile(write("three.srec", nav5.lines() + nav2.lines() + boot5.lines()), records, 2);
        // NAV of product 5 goes (product 2 has a NAV); BOOT1 of 5 stays.
        QCOMPARE(records.size(), 2);
        // The index is the position in the file, not in the filtered list: the dropped NAV was 0,
        // so the remaining two keep 1 and 2.
        QCOMPARE(records[0].index, 1);
        QCOMPARE(records[1].index, 2);
    }

    void folderScan()
    {
        QTemporaryDir d;
        dalrekComponent_t nav2, nav5, app2;
        nav5.product = 5;
        app2.type = 11;
        write("nav2.srec", nav2.lines(), d.path());
        // The suffix is matched without regard to case, hence the three spellings.
        write("nav5.SREC", nav5.lines(), d.path());
        write("app2.Srec", app2.lines(), d.path());
        write("two.srec", nav2.lines() + app2.lines(), d.path());  // two product-2 components
        write("nav2.txt", nav2.lines(), d.path());
        write("empty.srec", QByteArray(), d.path());
        QStringList files;
        QList<dalrekFirmwareScanRecord_t> records;
        dalrekFirmwareScanDir(d.path(), files, records, -1);
        // With -1 no product is filtered out, so nav5 counts along with nav2 and app2. The file
        // with two components, the .txt file and the empty file are left out.
        QCOMPARE(files.size(), 3);
        // The same lists are passed again, and the smaller counts show that a scan replaces their
        // old contents.
        dalrekFirmwareScanDir(d.path(), files, records, 2);
        QCOMPARE(files.size(), 2);
        QCOMPARE(records.size(), 2);
        // The order of the files is not assumed, only that files[i] and records[i] belong
        // together. The type byte 11 of app2 is reported as 4.
        for (int i = 0; i < files.size(); ++i) {
            const bool nav = files[i].endsWith("nav2.srec");
            QVERIFY2(nav || files[i].endsWith("app2.Srec"), qPrintable(files[i]));
            QCOMPARE(records[i].type, nav ? 2 : 4);
        }
    }

    // The packages the device server's tests load are files this page
    // lists: every component with its type, product and version.
    void serverTestPackagesAreListed()
    {
        std::string all;
        // Here c counts scanned types, not file bytes. Each component gets its own start address,
        // from 0x1000 for type 0 to 0x5000 for type 4.
        for (std::uint8_t c = 0; c <= 4; ++c)
            all += hobrak_test::fw_component_as(hobrak_test::ombrel_style, c, 0x1000u * (c + 1u), 3);
        const QString path = write("maker.srec", QByteArray::fromStdString(all));
        QList<dalrekFirmwareScanRecord_t> records;
        dalrekFirmwareScanFile(path, records, 2);
        QCOMPARE(records.size(), 5);
        // The components were written in type order, so index and type are both i; the filter for
        // product 2 drops none of them.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(records[i].index, i);
            QCOMPARE(records[i].type, i);
            QCOMPARE(records[i].productCode, 2);
            QCOMPARE(records[i].version, QString("1.2.3"));
        }
    }
};

} // namespace firmware_cases

using firmware_cases::dalrekFirmwareTest;

// Since the Q_OBJECT class is defined in a .cpp file, its moc output has to be included after the
// definition, or its meta-object code would be missing at link time.
SUITE_QTEST_CLASS(dalrekFirmwareTest)
#include "firmwareTest.moc"
