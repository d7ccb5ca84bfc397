// The proxy plug-in of the misket family: the controller loads it for
// ports whose device type is "misket".

#include "vorn-message-misket/deviceInfoMisket.h"
#include "vorn-message-misket/remoteMisketDevice.h"

#include "vorn-common-qt/proxyPlugin.h"

#include <QObject>

namespace vorn_common_qt {

class misketProxyPlugin_t : public QObject, public remoteDeviceFactory_t {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VornRemoteDeviceFactory_iid)
    Q_INTERFACES(vorn_common_qt::remoteDeviceFactory_t)
public:
    std::vector<std::string> typeWords() const override { return {deviceInfoMisket_t::instance().type()}; }
    const deviceInfo_t* deviceInfo(const std::string&) const override { return &deviceInfoMisket_t::instance(); }
    remoteDevice_t* createDevice(const std::string&, remotePort_t* port, QObject* parent) override
    {
        return new remoteMisketDevice_t(port, parent);
    }
};

} // namespace vorn_common_qt

#include "misketProxyPlugin.moc"
