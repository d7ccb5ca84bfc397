// The family's firmware package reader on S-record files written by the
// test: the header of one component with its texts read within their
// fields, the component names, and the directory scan that reads each file
// as the family's product (8) and lists single-component files only.

#include "qtest_group.h"

#include "vorn-message-pannix/pannixFirmwareFile.h"
#include "vorn-message-pannix/pannixNames.h"

#include "../../common/tests/support/srecFiles.h"

#include "vorn-common-qt/strings.h"

#include <QTemporaryDir>
#include <QtTest>

namespace firmware_cases {

using namespace vorn_common_qt;
using namespace srec_files;

namespace {

// The family's product unless a test says otherwise.
struct familyComponent_t : component_t {
    familyComponent_t() { product = 8; }
};

void put(const QTemporaryDir& d, const QString& name, const QByteArray& contents)
{
    QFile f(d.filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contents);
}

} // namespace

class firmwareTest : public QObject {
    Q_OBJECT
private slots:
    void oneComponentAndItsHeader()
    {
        QTemporaryDir d;
        familyComponent_t c;
        c.spin = 4;
        put(d, "nav.srec", c.lines());
        PXQ_N(FirmwareComponentScanner_t) s;
        QVERIFY(s.open(d.filePath("nav.srec")));
        const auto* info = s.getInfo();
        QVERIFY2(info, qPrintable(s.errorString()));
        QCOMPARE(info->type, 2);
        QCOMPARE(info->header.productCode(), std::uint8_t(8));
        // Texts that fill their whole field without a NUL end at the field.
        QCOMPARE(info->header.dateString(), QString("Jan 02 2026 "));
        QCOMPARE(info->header.desc(), QString("NAVIGATION FIRMWARE 28 BYTES"));
        QVERIFY(!s.getInfo() && !s.error());

        QList<PXQ_N(FirmwareScanRecord_t)> records;
        PXQ_N(FirmwareScanFile)(d.filePath("nav.srec"), records, -1);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].version, QString("1.2.3.4"));
    }

    void damagedFileYieldsNothing()
    {
        QTemporaryDir d;
        familyComponent_t c;
        c.end = false;
        put(d, "cut.srec", c.lines());
        familyComponent_t unknown;
        unknown.type = 17;
        put(d, "unknown.srec", unknown.lines());
        QList<PXQ_N(FirmwareScanRecord_t)> records;
        PXQ_N(FirmwareScanFile)(d.filePath("cut.srec"), records, -1);
        QVERIFY(records.isEmpty());
        PXQ_N(FirmwareComponentScanner_t) s;
        QVERIFY(s.open(d.filePath("unknown.srec")));
        QVERIFY(!s.getInfo());
        QCOMPARE(s.errorString(), QString("Unknown component type: 17"));
    }

    void componentNames_data()
    {
        QTest::addColumn<int>("component");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "BOOT1";
        QTest::newRow("12") << 12 << "GLOBAL GEOID GRID";
        QTest::newRow("16") << 16 << "ALL";
        QTest::newRow("17") << 17 << UnknownString;
    }
    void componentNames()
    {
        QFETCH(int, component);
        QFETCH(QString, name);
        QCOMPARE(PXQ_N(FirmwareComponentString)(PXQ_N(FirmwareComponent_t)(component)), name);
    }

    // Two files: one holding a single component, one holding two of
    // different types: only the first is listed. Files are read as product
    // 8, so the other product's component of a type product 8 has drops.
    void directoryScan()
    {
        QTemporaryDir d;
        familyComponent_t nav8, nav7, tide8;
        nav7.product = 7;
        tide8.type = 11;
        put(d, "nav8.srec", nav8.lines());
        put(d, "two.SREC", nav8.lines() + tide8.lines());
        put(d, "nav8.txt", nav8.lines());
        QStringList files;
        QList<PXQ_N(FirmwareScanRecord_t)> records;
        PXQ_N(FirmwareScanDir)(d.path(), files, records, -1);
        QCOMPARE(files, QStringList{d.filePath("nav8.srec")});
        QCOMPARE(records.size(), 1);
        put(d, "nav7.srec", nav7.lines());
        PXQ_N(FirmwareScanDir)(d.path(), files, records, -1);
        QCOMPARE(files.size(), 2);
        PXQ_N(FirmwareScanDir)(d.path(), files, records, 8);
        QCOMPARE(files, QStringList{d.filePath("nav8.srec")});
        QCOMPARE(records[0].productCode, 8);
    }
};

} // namespace firmware_cases

using firmware_cases::firmwareTest;

SUITE_QTEST_CLASS(firmwareTest)
#include "firmwareTest.moc"
