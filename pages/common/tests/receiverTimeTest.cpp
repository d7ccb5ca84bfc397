// Receiver times made into dates for the NTRIP status and the correction
// almanac: a NaN, an infinity or a value no integer holds shows as unknown.
// The program is built with UBSan's float-cast-overflow check and stops at
// the first double cast to an integer that cannot hold it.

#include "vorn-page-binding/ntripStatus.h"
#include "vorn-page-binding/receiverTime.h"

#include "vorn-common-qt/strings.h"

#include <QDateTime>
#include <QMap>
#include <QtTest>

#include <limits>

using namespace vorn_common_qt_gui;

namespace {

// The times the table uses, as the pages show them: English names, the
// zone said once.
QString dateText(qint64 seconds)
{
    static const QMap<qint64, QString> texts{
        {0, "Thu Jan 1 00:00:00 1970 UTC"},
        {1700000000, "Tue Nov 14 22:13:20 2023 UTC"},
        {4294967301, "Sun Feb 7 06:28:21 2106 UTC"},
        {5, "Thu Jan 1 00:00:05 1970 UTC"},
        {-1, "Wed Dec 31 23:59:59 1969 UTC"},
        {4294967295, "Sun Feb 7 06:28:15 2106 UTC"},
    };
    return texts.value(seconds, "no text for this time");
}

} // namespace

class receiverTimeTest : public QObject {
    Q_OBJECT
private slots:
    void table()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const QString unknown = vorn_common_qt::UnknownString;
        const struct {
            double seconds;
            QString almanac;  // receiverUtcText
            QString ntrip;    // ntripTimeText: an unsigned 32-bit count
        } rows[] = {
            {0.0, dateText(0), dateText(0)},
            {1700000000.9, dateText(1700000000), dateText(1700000000)},
            {-0.5, dateText(0), dateText(0)},
            {4294967296.0 + 5, dateText(4294967301), dateText(5)},
            {-1.0, dateText(-1), dateText(4294967295)},
            {nan, unknown, unknown},
            {inf, unknown, unknown},
            {-inf, unknown, unknown},
            {1e19, unknown, unknown},
            {-1e19, unknown, unknown},
            {1e300, unknown, unknown},
            {receiverSecondsLimit * 2, unknown, unknown},
        };
        for (const auto& r : rows) {
            const QByteArray where = QByteArray::number(r.seconds);
            QVERIFY2(receiverUtcText(r.seconds) == r.almanac,
                     (where + ": " + receiverUtcText(r.seconds).toUtf8()).constData());
            QVERIFY2(ntripTimeText(r.seconds) == r.ntrip, (where + ": " + ntripTimeText(r.seconds).toUtf8()).constData());
        }
        // The largest value taken still makes a date.
        QVERIFY(receiverUtcText(receiverSecondsLimit) != unknown);
        QVERIFY(receiverUtcText(-receiverSecondsLimit) != unknown);
    }
};

QTEST_MAIN(receiverTimeTest)
#include "receiverTimeTest.moc"
