/*
 * Carries the application-wide values to the main window, the device windows and the device form,
 * which each take a context_t pointer. Its public face has read accessors and no setters; the
 * constructor takes the starting values. Periodic work hangs on clockTimeout, with startClock and
 * stopClock as the controls.
 */
#pragma once
// The application context: names, version, data directories, the current
// settings file, the 950 ms application clock and the device-server
// connection.

#include "vorn-common-qt/strings.h"

#include <QObject>
#include <QString>

#include <string>

namespace tarsel {

class controllerContext_t;

class context_t : public QObject
{
    Q_OBJECT
public:
    // Not constexpr, so another file's static initializer must not rely on it being constructed
    // yet.
    static const QString defaultAppName;  // "HobrakUI": the single-instance id
    static constexpr int clockInterval = 950;

    context_t(vorn_common_qt::appType_t appType, const std::string &resourceDirName, const std::string &version,
              bool clearConfig, const std::string &geodeticsVersionDir, QObject *parent = nullptr);
    ~context_t() override;

    vorn_common_qt::appType_t appType() const;
    const QString &appName() const;
    const QString &version() const;
    const QString &geodeticsVersion() const;
    const QString &resourceDir() const;
    const QString &supportDir() const;
    const QString &appDataDir() const;
    const QString &userDataDir() const;
    const QString &soundsDir() const;
    const QString &currentSettingsFile() const;
    controllerContext_t *controllerContext() const;

    QString soundFilePath(const QString &fileName) const;
    void startClock();
    void stopClock();
    bool clockRunning() const;

signals:
    void clockTimeout();

private:
    void readGeodeticsVersion(const std::string &dirName);
    // Defined out of this header, so new state there leaves the class layout unchanged for
    // includers.
    struct private_t;
    private_t *d;
};

} // namespace tarsel
