/*
 * Sets up program-wide state at start-up: the application's identity, its directories, the
 * environment variables for data folder and socket, and a repeating clock signal. The constructor
 * does nearly all the work and its order matters, because Qt's data location depends on the names
 * set first and the socket choice depends on which variables are still unset. Afterwards the
 * accessors hand out the stored values, and just the clock can still be stopped and started.
 */
#include "tarsel/context.h"

#include "tarsel/frameworkHelpers.h"
#include "tarsel/controllerContext.h"
#include "zqcommon-qt/resourceDir.h"

#include "vorn-wire/application_names.h"
#include "vorn-wire/socket_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

namespace tarsel {

const QString context_t::defaultAppName = QStringLiteral("HobrakUI");

struct context_t::private_t
{
    // Created by the member initialiser, so it exists before the context's constructor body runs.
    // It gets no parent, which is why the destructor deletes it by hand.
    controllerContext_t *controllerContext = new controllerContext_t(nullptr);
    vorn_common_qt::appType_t appType = vorn_common_qt::appTypeUnknown;
    QString appName;
    QString version;
    QString geodeticsVersion;
    QString resourceDir;
    QString supportDir;
    QString appDataDir;
    QString userDataDir;
    QString soundsDir;
    QString currentSettingsFile;
    QTimer clock;
};

namespace {

// Picks a directory, creates it with any missing parents and returns its normalised path. A set
// override variable wins over the fallback. If creation fails, failText is logged and the path is
// returned all the same, so the result does not prove that the directory exists.
QString dataDirectory(const char *overrideVar, const QString &fallback, const char *failText)
{
    QString dir;
    if (qEnvironmentVariableIsSet(overrideVar)) {
        qCDebug(tarselDebug, "Using override %s", overrideVar);
        dir = qEnvironmentVariable(overrideVar);
    } else {
        dir = fallback;
    }
    dir = vorn_common_qt::normalizePath(dir);
    QDir d(dir);
    if (!d.exists() && !d.mkpath(QStringLiteral(".")))
        qWarning("%s", failText);
    return dir;
}

} // namespace

context_t::context_t(vorn_common_qt::appType_t appType, const std::string &resourceDirName,
                     const std::string &version, bool clearConfig, const std::string &geodeticsVersionDir,
                     QObject *parent)
    : QObject(parent), d(new private_t)
{
    d->appType = appType;
    // Any type other than the first two, appTypeUnknown included, takes the felvane name.
    d->appName = QString::fromLatin1(appType == vorn_common_qt::appTypeTarsel     ? vorn_wire::app_name_tarsel
                                     : appType == vorn_common_qt::appTypeBrenvale ? vorn_wire::app_name_brenvale
                                                                                  : vorn_wire::app_name_felvane);
    d->version = QString::fromStdString(version);
    d->geodeticsVersion = vorn_common_qt::NoDataString;

    // Both names must be set before writableLocation() is asked, since Qt builds AppDataLocation
    // from them.
    QCoreApplication::setOrganizationName(QStringLiteral("Vorn"));
    QCoreApplication::setApplicationName(d->appName);
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);

    // Linux has no system-wide place users can write: both directories live
    // under the user's data location unless overridden.
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    d->appDataDir = dataDirectory("VORN_APPDATA_PATH", userData + QStringLiteral("/appdata"),
                                  "Could not create app data directory");
    d->userDataDir = dataDirectory("VORN_USERDATA_PATH", userData, "Could not create user's data directory");
    // The file name is appended directly, as are the sounds and Support folders below, which
    // relies on normalizePath() ending a path with a separator.
    d->currentSettingsFile = d->userDataDir + QStringLiteral("ConnSetting.ini");
    d->resourceDir = vorn_common_qt::normalizePath(QString::fromStdString(zqcommon_qt::resourceDir(resourceDirName)));
    d->soundsDir = vorn_common_qt::normalizePath(d->resourceDir + QStringLiteral("sounds"));
    d->supportDir = vorn_common_qt::normalizePath(
        vorn_common_qt::normalizePath(QCoreApplication::applicationDirPath()) + QStringLiteral("Support"));
    readGeodeticsVersion(geodeticsVersionDir);

    // With no folder and no socket chosen, the application meets a device
    // server the user started alone on the default socket, and starts its
    // own there when none runs.
    if (!qEnvironmentVariableIsSet("VORN_DATA_PATH") && !qEnvironmentVariableIsSet("VORN_APPDATA_PATH")
        && qEnvironmentVariableIsEmpty("HOBRAK_SOCKET"))
        qputenv("HOBRAK_SOCKET", QByteArray::fromStdString(vorn_wire::default_socket_path()));
    // Must follow the socket test above, which takes a set VORN_DATA_PATH as a chosen folder. The
    // cut removes the closing separator: with VORN_APPDATA_PATH=/data/a the directory is held as
    // /data/a/ and VORN_DATA_PATH becomes /data/a.
    if (!qEnvironmentVariableIsSet("VORN_DATA_PATH"))
        qputenv("VORN_DATA_PATH", d->appDataDir.left(d->appDataDir.size() - 1).toLocal8Bit());
    if (clearConfig)
        QFile::remove(d->currentSettingsFile);

    connect(&d->clock, &QTimer::timeout, this, &context_t::clockTimeout);
    startClock();
}

context_t::~context_t()
{
    delete d->controllerContext;
    delete d;
}

// Replaces the NoDataString set in the constructor with the first line of the file. An empty
// directory name, a file that is missing or cannot be opened, or an empty first line leaves the
// value as it was.
void context_t::readGeodeticsVersion(const std::string &dirName)
{
    if (dirName.empty())
        return;
    QFile f(QString::fromStdString(zqcommon_qt::resourceDir(dirName)) + QStringLiteral("/GEODETICS_VERSION"));
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;
    const QString line = QTextStream(&f).readLine();
    if (!line.isEmpty())
        d->geodeticsVersion = line;
}

vorn_common_qt::appType_t context_t::appType() const { return d->appType; }
const QString &context_t::appName() const { return d->appName; }
const QString &context_t::version() const { return d->version; }
const QString &context_t::geodeticsVersion() const { return d->geodeticsVersion; }
const QString &context_t::resourceDir() const { return d->resourceDir; }
const QString &context_t::supportDir() const { return d->supportDir; }
const QString &context_t::appDataDir() const { return d->appDataDir; }
const QString &context_t::userDataDir() const { return d->userDataDir; }
const QString &context_t::soundsDir() const { return d->soundsDir; }
const QString &context_t::currentSettingsFile() const { return d->currentSettingsFile; }
controllerContext_t *context_t::controllerContext() const { return d->controllerContext; }

QString context_t::soundFilePath(const QString &fileName) const { return d->soundsDir + fileName; }

void context_t::startClock()
{
    // QTimer::start() on a running timer begins its interval anew, so without this test repeated
    // calls would push the next tick back.
    if (!d->clock.isActive())
        d->clock.start(clockInterval);
}

void context_t::stopClock() { d->clock.stop(); }
bool context_t::clockRunning() const { return d->clock.isActive(); }

} // namespace tarsel
