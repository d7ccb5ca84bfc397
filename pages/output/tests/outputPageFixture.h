#ifndef PAGES_OUTPUT_TESTS_OUTPUTPAGEFIXTURE_H
#define PAGES_OUTPUT_TESTS_OUTPUTPAGEFIXTURE_H

// Test support for the output device pages: an output proxy built by its
// plug-in file on a seam port, input devices of the receiver types with
// capability words of the test's choosing, the configuration reported as
// the device server would, and the records the proxy sent.

#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/proxyPlugin.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/testSeam.h"
#include "vorn-message-output/remoteOutputDevice.h"

#include <QList>
#include <QMap>

#include <memory>
#include <string>
#include <vector>

namespace output_test {

// The receiver types the pages tell apart, as plain proxies whose
// capability word a test sets.
class inputInfo_t : public vorn_common_qt::deviceInfo_t {
public:
    explicit inputInfo_t(const std::string& type)
    {
        setType(type);
        setPluginWord(type);
        setDesc(QString::fromStdString(type));
    }
    // The input bit (13) is always set: the selector offers input devices only.
    void setCaps(int caps) { setCapabilities(caps | (1 << 13)); }
};

class inputFactory_t : public vorn_common_qt::remoteDeviceFactory_t {
public:
    static inputFactory_t& instance()
    {
        static inputFactory_t f;
        return f;
    }
    std::vector<std::string> typeWords() const override { return types(); }
    const vorn_common_qt::deviceInfo_t* deviceInfo(const std::string& type) const override
    {
        return infos_.value(type).get();
    }
    vorn_common_qt::remoteDevice_t* createDevice(const std::string& type, vorn_common_qt::remotePort_t* port,
                                                QObject* parent) override
    {
        return new vorn_common_qt::remoteDevice_t(*infos_.value(type), port, parent);
    }
    inputInfo_t& info(const std::string& type) { return *infos_.value(type); }

private:
    static std::vector<std::string> types()
    {
        using namespace vorn_common_qt;
        return {deviceNameMisket, deviceNameDalrek, deviceNamePannix, deviceNameTorvel, deviceNameNmea,
                deviceNameGaltrin, "gyro"};
    }
    inputFactory_t()
    {
        for (const std::string& t : types())
            infos_.insert(t, std::make_shared<inputInfo_t>(t));
        vorn_common_qt::proxyFactories_t::instance().add(this);
    }
    QMap<std::string, std::shared_ptr<inputInfo_t>> infos_;
};

struct outputPageFixture_t {
    static constexpr unsigned outputPort = 9;

    vorn_common_qt::remoteController_t controller;
    vorn_common_qt::testSeam_t seam{&controller};
    vorn_common_qt::remoteOutputDevice_t* proxy = nullptr;

    outputPageFixture_t()
    {
        inputFactory_t::instance();
        seam.addPort(outputPort, "ttyS9");
        proxy = qobject_cast<vorn_common_qt::remoteOutputDevice_t*>(seam.loadDevice(outputPort, "output", "to ECDIS"));
    }

    // An input device of that type and capability word on its own port.
    vorn_common_qt::remoteDevice_t* addInput(unsigned portId, const std::string& type, int caps,
                                             const std::string& name)
    {
        inputFactory_t::instance().info(type).setCaps(caps);
        if (!controller.port(portId))
            seam.addPort(portId, "ttyS" + std::to_string(portId));
        return seam.loadDevice(portId, type, name);
    }

    // The output device reports its configuration.
    void report(const vorn_common_qt::outputCfg_t& cfg)
    {
        vorn_common_qt::outputCfgMsg_t m;
        m.cfg = cfg;
        seam.injectDeviceMessage(outputPort, m);
    }

    // The configuration records sent since the last clear (cleared).
    QList<vorn_common_qt::outputCfg_t> sentRecords()
    {
        QList<vorn_common_qt::outputCfg_t> out;
        for (const auto& s : seam.sentDeviceMessages(outputPort))
            if (s.key.type == vorn_common_qt::outputCfgMsg)
                out << s.decode<vorn_common_qt::outputCfgMsg_t>().cfg;
        seam.clearSent();
        return out;
    }
};

// Bits as a capability word.
inline int capsOf(std::initializer_list<int> bits)
{
    int caps = 0;
    for (int b : bits)
        caps |= 1 << b;
    return caps;
}

} // namespace output_test

#endif
