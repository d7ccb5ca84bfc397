// The proxy plug-in of the Hemisphere receivers: the controller loads it
// for ports of the four models' device types and gets the model's proxy.

#include "vorn-message-hemisphere/deviceInfoHemisphere.h"
#include "vorn-message-hemisphere/remoteHemisphereModels.h"

#include "vorn-common-qt/proxyPlugin.h"

#include <QObject>

namespace vorn_common_qt {

class hemisphereProxyPlugin_t : public QObject, public remoteDeviceFactory_t {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VornRemoteDeviceFactory_iid)
    Q_INTERFACES(vorn_common_qt::remoteDeviceFactory_t)
public:
    std::vector<std::string> typeWords() const override
    {
        return {deviceInfoHemisphereEclipse_t::instance().type(), deviceInfoHemisphereR623_t::instance().type(),
                deviceInfoHemisphereV500_t::instance().type(), deviceInfoHemisphereVector_t::instance().type()};
    }
    const deviceInfo_t* deviceInfo(const std::string& type) const override
    {
        switch (hemisphereTypeOfWord(type)) {
        case hemisphereTypeEclipse: return &deviceInfoHemisphereEclipse_t::instance();
        case hemisphereTypeR623: return &deviceInfoHemisphereR623_t::instance();
        case hemisphereTypeV500: return &deviceInfoHemisphereV500_t::instance();
        case hemisphereTypeVector: return &deviceInfoHemisphereVector_t::instance();
        case hemisphereTypeUnknown: break;
        }
        return nullptr;
    }
    // The model class of the port's device type; null for another type.
    remoteDevice_t* createDevice(const std::string& type, remotePort_t* port, QObject* parent) override
    {
        switch (hemisphereTypeOfWord(type)) {
        case hemisphereTypeEclipse: return new remoteHemisphereEclipseDevice_t(port, parent);
        case hemisphereTypeR623: return new remoteHemisphereR623Device_t(port, parent);
        case hemisphereTypeV500: return new remoteHemisphereV500Device_t(port, parent);
        case hemisphereTypeVector: return new remoteHemisphereVectorDevice_t(port, parent);
        case hemisphereTypeUnknown: break;
        }
        return nullptr;
    }
};

} // namespace vorn_common_qt

#include "hemisphereProxyPlugin.moc"
