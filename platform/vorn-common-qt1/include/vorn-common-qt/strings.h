#ifndef VORN_COMMON_QT_STRINGS_H
#define VORN_COMMON_QT_STRINGS_H

// Text constants, data-age helpers, paths and version texts of the
// application half.

#include <QList>
#include <QString>

#include <string>

namespace vorn_common_qt {

enum appType_t { appTypeUnknown = 0, appTypeFelvane = 1, appTypeTarsel = 2, appTypeBrenvale = 4 };

extern const QString NoDataString;   // an item not held
extern const QString UnknownString;  // a value without a name
extern const QString YesString;
extern const QString NoString;
extern const QString NoneString;
extern const QString utcString;      // appended to UTC times
extern const QString TimeFormatString;
extern const QString MillisecondTimeFormatString;
extern const QString SettingsFileSuffix;  // receiver settings files
extern const QString UploadFileSuffix;    // files offered for raw upload
extern const QString SrecFileSuffix;      // receiver firmware files
extern const QString WqlIpConfigFileSuffix;  // correction-service IP server configurations
extern const QString SatdefsNamePrefix;      // the kept correction-satellite definitions

// Type words of device types the framework names.
extern const std::string deviceNameNone;
extern const std::string deviceTypeNone;
extern const std::string deviceNameBlended;
extern const std::string deviceNameWebmon;
extern const std::string deviceNameWind;
extern const std::string deviceNameGyro;     // quality control's gyro; wind devices' word before "wind"
extern const std::string deviceNameMisket;
extern const std::string deviceNameNmea;     // generic NMEA devices
extern const std::string deviceNameGaltrin;
extern const std::string deviceNameDalrek;
extern const std::string deviceNamePannix;
extern const std::string deviceNameTorvel;
extern const std::string deviceNameSim;
extern const std::string deviceNameTracker;

constexpr unsigned SECONDS_PER_DAY = 86400;
// Age limits, in seconds.
constexpr double SatDataMaxAge = 10.0;
constexpr double CorrSatIdDataMaxAge = 30.0;

// The time stamp of data items: seconds since 1970 (UTC) with fractions.
double dataTimestamp();
// A time stamp is recent when it is set (above 0) and at most maxAge from
// now in either direction.
bool isDataRecent(double time, double now, double maxAge);
bool isSatDataRecent(double time, double now);
bool isCorrSatIdDataRecent(double time, double now);

// A time of the UTC scale as the pages show it: "Tue Nov 14 22:13:20 2023
// UTC" (English names, the zone said once), or UnknownString when invalid.
QString utcTimeText(qint64 secondsSinceEpoch);
// "yyyyMMdd_hhmmss" (UTC) of the seconds; a non-zero milliseconds argument
// adds "_zzz".
QString filenameTimestamp(unsigned seconds, int milliseconds);

// The path in clean form with "/" separators, ending with one "/".
QString normalizePath(const QString& path);
// The file of the shared object or plug-in named name ("tarsel-gui-misket"):
// looked for in the library folder beside the program ("../lib") and beside
// the program; the first that exists, else the library-folder path.
QString pluginPathname(const QString& name);
// Lets pending GUI events run: passes + 1 rounds (at least one).
void processUi(int passes);

// Version texts: numbers joined by ".". parseVersion accepts digits and
// dots with an optional leading "v" and trailing text after a space or "-"
// ("1.2.3 build 7"); false, with out unchanged, for anything else.
bool parseVersion(const QString& text, QList<unsigned>& out);
bool parseVersion(const std::string& text, QList<unsigned>& out);
// False for an empty list.
bool buildVersion(const QList<unsigned>& version, QString& out);
// Negative, 0 or positive as a is older than, equal to or newer than b;
// missing trailing numbers count as 0.
int versionCompare(const QList<unsigned>& a, const QList<unsigned>& b);

} // namespace vorn_common_qt

#endif
