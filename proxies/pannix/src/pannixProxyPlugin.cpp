// The proxy plug-in of the pannix (torvel) family: the controller loads it
// for ports of the family's device type.

#include "vorn-message-pannix/deviceInfoPannix.h"
#include "vorn-message-pannix/remotePannixDevice.h"

#include "vorn-common-qt/proxyPlugin.h"

#include <QObject>

namespace vorn_common_qt {

class PXQ_N(ProxyPlugin_t) : public QObject, public remoteDeviceFactory_t {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VornRemoteDeviceFactory_iid)
    Q_INTERFACES(vorn_common_qt::remoteDeviceFactory_t)
public:
    std::vector<std::string> typeWords() const override { return {PXQ_DEVICE_INFO::instance().type()}; }
    const deviceInfo_t* deviceInfo(const std::string&) const override { return &PXQ_DEVICE_INFO::instance(); }
    remoteDevice_t* createDevice(const std::string&, remotePort_t* port, QObject* parent) override
    {
        return new PXQ_PROXY(port, parent);
    }
};

} // namespace vorn_common_qt

#include "pannixProxyPlugin.moc"
