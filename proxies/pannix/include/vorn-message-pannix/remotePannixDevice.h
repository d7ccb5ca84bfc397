#ifndef VORN_MESSAGE_PANNIX_REMOTEPANNIXDEVICE_H
#define VORN_MESSAGE_PANNIX_REMOTEPANNIXDEVICE_H

// The application's proxy of a pannix receiver (remotePannixDevice_t) or,
// built from the same source, of a torvel receiver (remoteTorvelDevice_t).
// It caches the last value of every setting and status item the driver
// reports, each with a valid bit that is set on the item's first report and
// never cleared, and signals each new value. Setters, commands and queries
// send one device message each; a setter's effect shows once the driver
// reports the item again. Scalar items read zero until their first report.

#include "vorn-message-pannix/pannixMessages.h"

#include "vorn-common-qt/endian.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-proxy-common/proxyMembers.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <string>
#include <vector>

namespace vorn_common_qt {

class PXQ_EXPORT PXQ_PROXY : public remoteDevice_t {
    Q_OBJECT
public:
    using geofence_t = QList<PXQ_N(Geofence_t)>;
    using sbasPrns_t = QList<unsigned char>;
    using measUse_t = QMap<std::string, bool>;
    using meas_t = measUseEntry_t;
    using measList_t = QList<meas_t>;
    using portOutputs_t = QMap<std::string, PXQ_N(MessageOutput_t)>;

    PXQ_PROXY(remotePort_t* port, QObject* parent);
    ~PXQ_PROXY() override;

    qualitySettings_t* createQualitySettings() override;
    qcSettingsBase_t* createQcSettings() override;

    // Items with a valid bit (the lists of proxyMembers.h, then the
    // family's own). The driver never reports the monitoring rate:
    // monitorRateValid() is never true.
    VORN_PROXY_GETTERS(PXQ_N)
    PXQ_N(GgaCorrectionsScaling_t) ggaCorrectionsScaling() const;
    bool ntripPPPModeValid() const;
    PXQ_N(NtripPPP_t) ntripPPP() const;

    // Containers (valid when present) and local values.
    VORN_PROXY_CONTAINERS(PXQ_N)

    // Keyed look-ups; null or false when absent, never inserting.
    // portTxRxInfo is null while the table was never reported and for a
    // port of 14 or more.
    VORN_PROXY_LOOKUPS(PXQ_N)

    // The correction-service login "<model>.<serial right-aligned in 6,
    // zero-filled>"; false before the product information. With a null out
    // only tells whether it can be made.
    bool makeWqlIpLogin(std::string* out) const;

public slots:
    VORN_PROXY_SLOTS(PXQ_N)
    void setGgaMode(vorn_common_qt::PXQ_N(GgaMode_t) mode_, vorn_common_qt::ggaQuality_t quality_,
                    vorn_common_qt::PXQ_N(GgaCorrectionsScaling_t) scaling_);
    void setLteModemStatus(bool enabled_);
    void setMeasUse(const measList_t& measUse_);
    PXQ_PANNIX_ONLY(void setMeasUse(const std::string& name_, bool use_);)
    void setNtripPPPMode(const vorn_common_qt::PXQ_N(NtripPPP_t)& ppp_);

    // Queries: each asks the driver to report one item again.
    VORN_PROXY_QUERIES(PXQ_N)
    void queryLteModemStatus();
    void queryNtripPPPMode();

signals:
    VORN_PROXY_SIGNALS(PXQ_N)
    void antennaAlignmentUserAngleUpdated(float);
    void correctionMaxAgeUpdated(vorn_common_qt::PXQ_N(CorrectionType_t), unsigned int);
    void correctionSatInUseUpdated(int);
    void correctionSatSelected(int);
    void elevationMaskUpdated(double);
    void geofenceUpdated(vorn_common_qt::PXQ_PROXY::geofence_t);
    void irdmStatUpdated(std::string, std::string, std::string);
    void leapSecondsUpdated(std::string, std::string, std::string, std::string);
    void lteModemStatUpdated(std::string, std::string, std::string);
    void measUseUpdated(vorn_common_qt::PXQ_PROXY::measUse_t);
    void ntripPPPModeUpdated(vorn_common_qt::PXQ_N(NtripPPP_t));
    void pdopLimitUpdated(double);
    void profileUpdated(std::string, unsigned int);
    void rtkFloatTimeoutUpdated(unsigned int);
    void rtkMaxAgeUpdated(unsigned int);
    void sbasPrnsUpdated(vorn_common_qt::PXQ_PROXY::sbasPrns_t);
    // Raised when a recomputation changes the set.
    void validNavRatesUpdated(const std::vector<unsigned int>&);

private:
    void handleDeviceMessage(msgDecoder_t* decoder) override;
    void updateValidNavRates();
    void updateWqlInfo(const PXQ_N(CorrectionSatStats_t)& stats);
    void applyGgaScaling(PXQ_N(GgaCorrectionsScaling_t) scaling);
    void sendQuery(std::uint8_t id);

    struct private_t;
    private_t* d_;
};

} // namespace vorn_common_qt

#endif
