#pragma once
// The application's side of the connection to the device server: the port
// list, the port-settle wait before controllerReady, handing devices to their
// windows, and the shutdown when the server is lost.

#include <QList>
#include <QObject>
#include <QStringList>

namespace vorn_common_qt {
class remoteController_t;
class remoteDevice_t;
class remotePort_t;
class allQualitySettings_t;
class satForecaster_t;
} // namespace vorn_common_qt

namespace tarsel {

class controllerContext_t : public QObject
{
    Q_OBJECT
public:
    static constexpr int portSettleInterval = 3000;
    static constexpr int exitDelay = 10000;

    explicit controllerContext_t(QObject *parent = nullptr);
    ~controllerContext_t() override;

    vorn_common_qt::remoteController_t *controller() const;
    vorn_common_qt::allQualitySettings_t *allQualitySettings() const;
    vorn_common_qt::satForecaster_t *satForecaster() const;
    unsigned numSerialPorts() const;
    QList<unsigned> portIds() const;
    QStringList portNames() const;
    QString portNameForId(unsigned id) const;
    unsigned newPortId() const;
    void clearPorts();
    bool isInitialized() const;

    // Timer periods, for tests: the port-settle wait and the exit delay after
    // the server is lost.
    void setPortSettleInterval(int ms);
    void setExitDelay(int ms);

signals:
    void controllerReady();
    void configurationModified();
    void closeAllSubWindows();

public slots:
    void controllerPortsInitialized();
    void controllerConnected();
    void connectionError(const QString &text);
    void controllerInitialized();
    void handleNewPort(unsigned id);
    void handleDeletePort(unsigned id);
    void handlePluginLoadError(vorn_common_qt::remotePort_t *port = nullptr);
    void handleDeviceUpdated(vorn_common_qt::remoteDevice_t *device = nullptr);
    void exitWithError(int code = 1);

private:
    struct private_t;
    private_t *d;
};

} // namespace tarsel
