#ifndef VORN_MESSAGE_MISKET_REMOTEMISKETDEVICE_H
#define VORN_MESSAGE_MISKET_REMOTEMISKETDEVICE_H

// The application's proxy of a misket receiver. It caches the last value of
// every setting and status item the driver reports, each with a valid bit
// that is set on the item's first report and never cleared, and signals each
// new value. Setters, commands and queries send one device message each; a
// setter's effect shows once the driver reports the item again.

#include "vorn-message-misket/misketMessages.h"

#include "vorn-common-qt/endian.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-proxy-common/proxyMembers.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <string>
#include <vector>

// The misket names of proxyMembers.h's lists: MKQ_N(Port_t) is misketPort_t.
#define MKQ_N(name) misket##name

namespace vorn_common_qt {

using sbasPrns_t = QList<unsigned char>;
using measUse_t = QMap<std::string, bool>;
using portOutputs_t = QMap<std::string, misketMessageOutput_t>;
using ntripAutoConnectPoints_t = QList<std::string>;

class remoteMisketDevice_t : public remoteDevice_t {
    Q_OBJECT
public:
    using geofence_t = QList<misketGeofence_t>;

    remoteMisketDevice_t(remotePort_t* port, QObject* parent);
    ~remoteMisketDevice_t() override;

    qualitySettings_t* createQualitySettings() override;
    qcSettingsBase_t* createQcSettings() override;

    // Items with a valid bit.
    VORN_PROXY_GETTERS(MKQ_N)
    bool greetingValid() const;
    bool greetingEnabled() const;
    bool ntripActivityValid() const;
    const misketNtripActivity_t& ntripActivity() const;
    bool ntripAutoConnectValid() const;
    bool ntripAutoConnectEnabled() const;
    const ntripAutoConnectPoints_t& ntripAutoConnectPoints() const;
    bool ntripConfigValid() const;
    const misketNtripConfig_t& ntripConfig() const;
    bool ntripStateValid() const;
    const misketNtripState_t& ntripState() const;

    // Containers and local values.
    VORN_PROXY_CONTAINERS(MKQ_N)
    const QList<misketNtripStream_t>& ntripStreams() const;

    // Keyed look-ups; null or false when absent.
    VORN_PROXY_LOOKUPS(MKQ_N)
    const misketNtripStream_t* ntripStream(const std::string& mountPoint) const;

    // The correction-service login "<model>.<serial right-aligned in 6,
    // zero-filled>"; false before the product information. With a null out
    // only tells whether it can be made.
    bool makeWqlIpLogin(std::string* out) const;

public slots:
    VORN_PROXY_SLOTS(MKQ_N)
    void setGgaMode(vorn_common_qt::misketGgaMode_t mode_, vorn_common_qt::ggaQuality_t quality_);
    void setGreetingEnabled(bool enabled_);
    void setMeasUse(const std::string& type_, bool on_);
    void enableNtripAutoConnect(const ntripAutoConnectPoints_t& points_);
    void disableNtripAutoConnect();
    void ntripClientConnect();
    void ntripClientDisconnect();
    void getCurrentNtripSourceTable();
    void getNewNtripSourceTable();
    void ntripServerConnect();
    void ntripServerDisconnect();
    void ntripServerReconnect();
    void setNtripConfig(const vorn_common_qt::misketNtripConfig_t& config_);

    // Queries: each asks the driver to report one item again.
    VORN_PROXY_QUERIES(MKQ_N)
    void queryGreeting();
    void queryNtripAutoConnect();
    void queryNtripConfig();
    void queryNtripState();

signals:
    VORN_PROXY_SIGNALS(MKQ_N)
    void antennaAlignmentUserAngleUpdated(endian::f32_t);
    void correctionMaxAgeUpdated(vorn_common_qt::misketCorrectionType_t, endian::u32_t);
    void correctionSatSelected(endian::s32_t);
    void correctionSatInUseUpdated(endian::s32_t);
    void elevationMaskUpdated(endian::f64_t);
    void geofenceUpdated(vorn_common_qt::remoteMisketDevice_t::geofence_t);
    void greetingUpdated(bool);
    void measUseUpdated(measUse_t);
    void ntripAutoConnectUpdated();
    void ntripConfigUpdated(vorn_common_qt::misketNtripConfig_t);
    void ntripStateUpdated(vorn_common_qt::misketNtripState_t);
    void ntripActivityUpdated(vorn_common_qt::misketNtripActivity_t);
    void ntripStreamsCleared();
    void ntripStreamUpdated(vorn_common_qt::misketNtripStream_t);
    void pdopLimitUpdated(endian::f64_t);
    void profileUpdated(std::string, endian::u32_t);
    void rtkFloatTimeoutUpdated(endian::u32_t);
    void rtkMaxAgeUpdated(endian::u32_t);
    void sbasPrnsUpdated(sbasPrns_t);
    void validNavRatesUpdated(const std::vector<endian::u32_t>&);

private:
    void handleDeviceMessage(msgDecoder_t* decoder) override;
    void updateValidNavRates();
    void updateWqlInfo(const misketCorrectionSatStats_t& stats);
    void sendQuery(std::uint8_t id);

    struct private_t;
    private_t* d_;
};

} // namespace vorn_common_qt

#endif
