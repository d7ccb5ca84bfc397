// The proxy plug-in of the dalrek family: the controller loads it for
// ports whose device type is "dalrek".

#include "vorn-message-dalrek/deviceInfoDalrek.h"
#include "vorn-message-dalrek/remoteDalrekDevice.h"

#include "vorn-common-qt/proxyPlugin.h"

#include <QObject>

namespace vorn_common_qt {

class dalrekProxyPlugin_t : public QObject, public remoteDeviceFactory_t {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VornRemoteDeviceFactory_iid)
    Q_INTERFACES(vorn_common_qt::remoteDeviceFactory_t)
public:
    std::vector<std::string> typeWords() const override { return {deviceInfoDalrek_t::instance().type()}; }
    const deviceInfo_t* deviceInfo(const std::string&) const override { return &deviceInfoDalrek_t::instance(); }
    remoteDevice_t* createDevice(const std::string&, remotePort_t* port, QObject* parent) override
    {
        return new remoteDalrekDevice_t(port, parent);
    }
};

} // namespace vorn_common_qt

#include "dalrekProxyPlugin.moc"
