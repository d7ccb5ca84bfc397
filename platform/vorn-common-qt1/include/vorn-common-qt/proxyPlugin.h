#ifndef VORN_COMMON_QT_PROXYPLUGIN_H
#define VORN_COMMON_QT_PROXYPLUGIN_H

// Proxy plug-ins: a family's plug-in builds the proxy of a port whose device
// is of one of its types. The plug-in files are
// pluginPathname("vorn-proxy-" + word); every file of that pattern in the
// library folder is offered. Ports whose type no plug-in serves get a plain
// remoteDevice_t.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtPlugin>

#include <string>
#include <vector>

namespace vorn_common_qt {

class deviceInfo_t;
class remoteDevice_t;
class remotePort_t;

class remoteDeviceFactory_t {
public:
    virtual ~remoteDeviceFactory_t() = default;
    // The type words this plug-in builds proxies for.
    virtual std::vector<std::string> typeWords() const = 0;
    // The information record of one of those types.
    virtual const deviceInfo_t* deviceInfo(const std::string& type) const = 0;
    // A new proxy for the port, owned by parent.
    virtual remoteDevice_t* createDevice(const std::string& type, remotePort_t* port, QObject* parent) = 0;
};

// The factories known to this process: those of the plug-in files, and
// those registered directly (statically linked families, tests).
class proxyFactories_t {
public:
    static proxyFactories_t& instance();

    // Registers a factory (not owned) for its type words; a later one wins.
    void add(remoteDeviceFactory_t* factory);
    void remove(remoteDeviceFactory_t* factory);
    // The factory of a type word, loading plug-in files on first use; null
    // when none serves it. error is set when the type's own plug-in file
    // failed to load.
    remoteDeviceFactory_t* find(const std::string& type, QString* error = nullptr);
    QList<remoteDeviceFactory_t*> all();

private:
    proxyFactories_t() = default;
    void loadPluginFiles();
    QMap<std::string, remoteDeviceFactory_t*> byType_;
    QMap<std::string, QString> loadErrors_;  // by plug-in word
    bool loaded_ = false;
};

} // namespace vorn_common_qt

#define VornRemoteDeviceFactory_iid "com.vorn.remoteDeviceFactory/1.0"
Q_DECLARE_INTERFACE(vorn_common_qt::remoteDeviceFactory_t, VornRemoteDeviceFactory_iid)

#endif
