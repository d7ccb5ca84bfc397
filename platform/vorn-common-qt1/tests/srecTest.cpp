/*
 * Checks the S-record decoder by feeding it text through a QBuffer: a well-formed example, lines
 * that are each damaged in one way, and random characters. The buffer is opened and handed to init
 * before getRecord pulls records out one at a time. A null from getRecord means either the end of
 * the input or a bad line, so error() is what tells the two apart.
 */
#include "qtest_group.h"

#include "vorn-common-qt/srecDecoder.h"

#include <QBuffer>
#include <QtTest>

#include <random>

namespace srec_cases {

using namespace vorn_common_qt;

namespace {
// The textbook example of the format (a "hello" header, code, a count and
// an end record).
const char* const example =
    "S00F000068656C6C6F202020202000003C\n"
    "S11F00007C0802A6900100049421FFF07C6C1B787C8C23783C6000003863000026\n"
    "\n"
    "S5030001FB\r\n"
    "S9030000FC\n";
} // namespace

class srecTest : public QObject {
    Q_OBJECT
private slots:
    void readsRecordsAndTracksLinesAndPosition()
    {
        QByteArray data(example);
        QBuffer buf(&data);
        QVERIFY(buf.open(QIODevice::ReadOnly));
        srecDecoder_t d;
        d.init(&buf, 0);

        const srec_t* r = d.getRecord();
        QVERIFY(r);
        QCOMPARE(r->type, 0);
        // The count byte 0x0F covers 15 bytes: 2 of address, 12 of data and 1 of checksum.
        QCOMPARE(r->dataLength(), 12);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(r->data()), 5), QByteArray("hello"));
        QCOMPARE(d.lineNumber(), 1);
        // 34 characters and the line feed; the decoder must not have read ahead of the line it
        // returned.
        QCOMPARE(buf.pos(), qint64(35));  // end of the first line

        r = d.getRecord();
        QVERIFY(r);
        QCOMPARE(r->type, 1);
        QCOMPARE(r->address(), 0u);
        QCOMPARE(r->dataLength(), 28);
        QCOMPARE(r->data()[0], std::uint8_t(0x7C));

        r = d.getRecord();  // the blank line is skipped
        QVERIFY(r);
        QCOMPARE(r->type, 5);
        QCOMPARE(d.lineNumber(), 4);
        QCOMPARE(r->dataLength(), 0);
        r = d.getRecord();
        QVERIFY(r && r->type == 9);
        QVERIFY(!d.getRecord());
        QVERIFY(!d.error());
    }

    void badLinesStopWithAnError_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("checksum") << QByteArray("S9030000FD");
        // The count announces 4 bytes but only 3 follow.
        QTest::newRow("count") << QByteArray("S9040000FC");
        QTest::newRow("hex") << QByteArray("S90300G0FC");
        QTest::newRow("odd") << QByteArray("S9030000F");
        QTest::newRow("not srec") << QByteArray(":10010000214601360121470136007EFE09D21901");
        QTest::newRow("type") << QByteArray("S4030000FC");
        QTest::newRow("too long") << QByteArray("S3") + QByteArray(700, '0');
    }
    void badLinesStopWithAnError()
    {
        QFETCH(QByteArray, line);
        QByteArray data = QByteArray("S5030001FB\n") + line + "\nS9030000FC\n";
        QBuffer buf(&data);
        QVERIFY(buf.open(QIODevice::ReadOnly));
        srecDecoder_t d;
        d.init(&buf, 0);
        QVERIFY(d.getRecord());
        QVERIFY(!d.getRecord());
        QVERIFY(d.error());
        QVERIFY(d.errorString().startsWith("line 2:"));
        QVERIFY(!d.getRecord());  // stays stopped
    }

    void randomInputNeverOverreads()
    {
        // A fixed seed gives the same inputs on each run, so a failure can be repeated.
        std::mt19937 rng(5);
        const char alphabet[] = "S0123456789ABCDEFx\n\r";
        for (int i = 0; i < 3000; ++i) {
            QByteArray data(int(rng() % 80), ' ');
            for (char& c : data)
                c = alphabet[rng() % (sizeof alphabet - 1)];
            QBuffer buf(&data);
            buf.open(QIODevice::ReadOnly);
            srecDecoder_t d;
            d.init(&buf, 0);
            while (const srec_t* r = d.getRecord()) {
                QVERIFY(r->bytes.size() == r->count);
                // Address and data together must leave at least one byte of the record for the
                // checksum.
                QVERIFY(r->dataLength() + r->addressLength() < int(r->bytes.size()) || r->dataLength() == 0);
            }
        }
    }
};

} // namespace srec_cases

using srec_cases::srecTest;

SUITE_QTEST_CLASS(srecTest)
#include "srecTest.moc"
