// The proxy plug-in of the Hemisphere receivers: the controller loads it
// for ports of the four models' device types and gets the model's proxy.

#include "vorn-message-hemisphere/deviceInfoHemisphere.h"
#include "vorn-message-hemisphere/remoteHemisphereModels.h"

#include "vorn-common-qt/proxyPlugin.h"

#include "hemisphere_family/family_data.h"

#include <QObject>

#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace vorn_common_qt {

class hemisphereProxyPlugin_t : public QObject, public remoteDeviceFactory_t {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VornRemoteDeviceFactory_iid)
    Q_INTERFACES(vorn_common_qt::remoteDeviceFactory_t)
public:
    std::vector<std::string> typeWords() const override
    {
        std::vector<std::string> words;
        for (const deviceInfo_t* info : infos())
            words.push_back(info->type());
        return words;
    }
    const deviceInfo_t* deviceInfo(const std::string& type) const override
    {
        for (const deviceInfo_t* info : infos())
            if (info->type() == type)
                return info;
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

private:
    // Every model's device information, in the family's model order.
    static const std::array<const deviceInfo_t*, std::size(hemisphere_family::models)>& infos()
    {
        static const std::array<const deviceInfo_t*, std::size(hemisphere_family::models)> all = {
#define HEMISPHERE_MODEL(name, row) &deviceInfoHemisphere##name##_t::instance(),
#include "hemisphere_family/models.def"
        };
        return all;
    }
};

} // namespace vorn_common_qt

#include "hemisphereProxyPlugin.moc"
