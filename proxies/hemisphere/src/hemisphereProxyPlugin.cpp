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
#define HEMI_CREATE_MODEL_PROXY(name, row)                                                         \
    if (type == hemisphere_family::row.type_word)                                                  \
        return new remoteHemisphere##name##Device_t(port, parent);
        HEMISPHERE_MODELS(HEMI_CREATE_MODEL_PROXY)
#undef HEMI_CREATE_MODEL_PROXY
        return nullptr;
    }

private:
    // Every model's device information, in the family's model order.
    static const std::array<const deviceInfo_t*, std::size(hemisphere_family::models)>& infos()
    {
#define HEMI_MODEL_INFO(name, row) &deviceInfoHemisphere##name##_t::instance(),
        static const std::array<const deviceInfo_t*, std::size(hemisphere_family::models)> all = {
            HEMISPHERE_MODELS(HEMI_MODEL_INFO)};
#undef HEMI_MODEL_INFO
        return all;
    }
};

} // namespace vorn_common_qt

#include "hemisphereProxyPlugin.moc"
