/*
 * Holds the shared display texts, file suffixes and device type words, along with helpers for
 * timestamps, paths, plugin lookup and version numbers. The helpers keep no state of their own.
 * Versions travel as lists of numbers: parseVersion makes the list, versionCompare orders two of
 * them, and buildVersion turns one back into text.
 */
#include "vorn-common-qt/strings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace vorn_common_qt {

// These objects are constructed at program start, so static initializers in other source files
// must not rely on them.
const QString NoDataString = "--";
const QString UnknownString = "Unknown";
const QString YesString = "Yes";
const QString NoString = "No";
const QString NoneString = "None";
const QString utcString = " UTC";
const QString TimeFormatString = "yyyy-MM-dd hh:mm:ss";
const QString MillisecondTimeFormatString = "yyyy-MM-dd hh:mm:ss.zzz";
const QString SettingsFileSuffix = "vst";
const QString UploadFileSuffix = "txt";
const QString SrecFileSuffix = "srec";
const QString WqlIpConfigFileSuffix = "cfg";
const QString SatdefsNamePrefix = "satdefs";

const std::string deviceNameNone = "none";
// Copies the object above, so it has to stay below it.
const std::string deviceTypeNone = deviceNameNone;
const std::string deviceNameBlended = "blended";
const std::string deviceNameWebmon = "webmon";
const std::string deviceNameWind = "wind";
const std::string deviceNameGyro = "gyro";
const std::string deviceNameMisket = "misket";
const std::string deviceNameNmea = "nmea";
const std::string deviceNameGaltrin = "galtrin";
const std::string deviceNameDalrek = "dalrek";
const std::string deviceNamePannix = "pannix";
const std::string deviceNameTorvel = "torvel";
const std::string deviceNameSim = "sim";
const std::string deviceNameTracker = "tracker";

double dataTimestamp()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

bool isDataRecent(double time, double now, double maxAge)
{
    // A time of zero or less means no data. The absolute difference also accepts timestamps
    // slightly ahead of now, up to maxAge.
    return time > 0 && std::fabs(now - time) <= maxAge;
}

bool isSatDataRecent(double time, double now)
{
    return isDataRecent(time, now, SatDataMaxAge);
}

bool isCorrSatIdDataRecent(double time, double now)
{
    return isDataRecent(time, now, CorrSatIdDataMaxAge);
}

QString utcTimeText(qint64 secondsSinceEpoch)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC);
    if (!t.isValid())
        return UnknownString;
    // The C locale keeps day and month names in English whatever the user's settings. Zero seconds
    // gives "Thu Jan 1 00:00:00 1970 UTC".
    return QLocale::c().toString(t, QStringLiteral("ddd MMM d hh:mm:ss yyyy")) + utcString;
}

QString filenameTimestamp(unsigned seconds, int milliseconds)
{
    QString s = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("yyyyMMdd_hhmmss");
    // Padded to three digits so that names sort by time: 7 ms becomes "_007". Zero adds no suffix.
    if (milliseconds != 0)
        s += QString("_%1").arg(milliseconds % 1000, 3, 10, QChar('0'));
    return s;
}

QString normalizePath(const QString& path)
{
    QString p = QDir::cleanPath(QDir::fromNativeSeparators(path));
    // cleanPath strips the trailing slash, so it is put back; callers can append a file name
    // directly. "a//b/../c" becomes "a/c/".
    if (!p.endsWith('/'))
        p += '/';
    return p;
}

QString pluginPathname(const QString& name)
{
    const QString app = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : QDir::currentPath();
    const QString file = "lib" + name + ".so";
    const QString candidates[] = {QDir::cleanPath(app + "/../lib/" + file),
                                  QDir::cleanPath(app + "/" + file)};
    for (const QString& c : candidates)
        if (QFileInfo::exists(c))
            return c;
    // With neither file present the lib path is returned anyway, so the caller must still handle a
    // failed load.
    return candidates[0];
}

void processUi(int passes)
{
    // One round always runs, and passes counts the extra ones: 0 or a negative value gives one
    // round, 3 gives four.
    const int rounds = passes < 0 ? 1 : passes + 1;
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents();
}

bool parseVersion(const QString& text, QList<unsigned>& out)
{
    // Accepts a leading v and ignores a suffix set off by a space or hyphen: "v1.2.3-beta" gives
    // 1, 2, 3, but "1.2rc" fails.
    static const QRegularExpression re("^\\s*[vV]?(\\d+(?:\\.\\d+)*)(?:[\\s-].*)?$");
    const auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    QList<unsigned> v;
    for (const QString& part : m.captured(1).split('.')) {
        bool ok = false;
        const unsigned n = part.toUInt(&ok);
        if (!ok)
            return false;
        v.append(n);
    }
    // Assigned only after every part has parsed, so out is unchanged on failure, for example when
    // a part exceeds the unsigned range.
    out = v;
    return true;
}

bool parseVersion(const std::string& text, QList<unsigned>& out)
{
    return parseVersion(QString::fromStdString(text), out);
}

bool buildVersion(const QList<unsigned>& version, QString& out)
{
    if (version.isEmpty())
        return false;
    QStringList parts;
    for (unsigned n : version)
        parts << QString::number(n);
    out = parts.join('.');
    return true;
}

int versionCompare(const QList<unsigned>& a, const QList<unsigned>& b)
{
    const auto n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Missing parts count as zero, so 1.2 equals 1.2.0. Parts compare as numbers, which puts
        // 1.10 after 1.9.
        const unsigned x = i < a.size() ? a[i] : 0;
        const unsigned y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace vorn_common_qt
