#ifndef VORN_MESSAGE_PANNIX_REMOTEPANNIXDEVICEPRIVATE_H
#define VORN_MESSAGE_PANNIX_REMOTEPANNIXDEVICEPRIVATE_H

// The proxy's cache: one cached item (value and valid bit) per reported
// setting or status; items that the driver reports together share one item.
// Every value starts zeroed. Maps and lists without a valid bit are valid
// when present.

#include "vorn-message-pannix/deviceInfoPannix.h"
#include "vorn-message-pannix/remotePannixDevice.h"

#include "vorn-proxy-common/cachedItem.h"
#include "vorn-proxy-common/dispatchTable.h"

#include <array>

namespace vorn_common_qt {

struct PXQ_PROXY::private_t {
    struct alignment_t {
        PXQ_N(AntennaAlignmentMode_t) mode{};
        float userAngle = 0;
    };
    struct correctionSatSelection_t {
        bool automatic = false;
        int selected = 0;
    };
    struct gga_t {
        PXQ_N(GgaMode_t) mode{};
        ggaQuality_t quality{};
        PXQ_N(GgaCorrectionsScaling_t) scaling{};
    };
    struct sbasPrnSelection_t {
        bool automatic = false;
        sbasPrns_t prns;
    };
    struct userSat_t {
        bool defined = false;
        int id = 0;
        float frequency = 0;
    };
    struct wiFiClientStatus_t {
        bool connected = false;
        std::string ssid;
    };
    struct wiFiControl_t {
        PXQ_N(WiFiState_t) state{};
        PXQ_N(WiFiRole_t) role{};
        double band = 0;
    };
    struct wiFiPasskey_t {
        PXQ_N(WiFiSecurity_t) security{};
        std::string passkey;
    };
    struct wrappedCorrOutput_t {
        bool enabled = false;
        PXQ_N(Port_t) port{};
    };
    using txRx_t = std::array<PXQ_N(PortTxRxInfo_t), PXQ_N(PortCount)>;

    explicit private_t(PXQ_PROXY* q) : q_(q) {}
    PXQ_PROXY* owner() const { return q_; }

    cachedItem_t<PXQ_N(Port_t)> activePort;
    cachedItem_t<std::string> activeProfile;
    cachedItem_t<alignment_t> alignment;
    cachedItem_t<PXQ_N(AntennaDualMode_t)> dualMode;
    cachedItem_t<std::array<PXQ_N(AntennaHeight_t), 2>> heights;
    cachedItem_t<std::array<PXQ_N(AntennaInfo_t), 2>> infos;
    cachedItem_t<QStringList> antennaList;
    cachedItem_t<PXQ_N(AntennaRemote_t)> antennaRemote;
    cachedItem_t<bool> autoScheduleDtm;
    cachedItem_t<std::string> baseName;
    cachedItem_t<PXQ_N(BasePosition_t)> basePosition;
    cachedItem_t<std::string> bluetoothAddress;
    cachedItem_t<bool> bluetoothEnabled;
    cachedItem_t<std::string> bluetoothPin;
    cachedItem_t<int> correctionSatInUse;
    cachedItem_t<correctionSatSelection_t> correctionSatSelection;
    cachedItem_t<PXQ_N(CorrectionSelection_t)> correctionSelection;
    cachedItem_t<PXQ_N(DatumConfig_t)> datum;
    cachedItem_t<PXQ_N(DiffConfig_t)> diff;
    cachedItem_t<PXQ_N(DynamicConfig_t)> dynamics;
    cachedItem_t<double> elevationMask;
    cachedItem_t<PXQ_N(ExtendedNavInfo_t)> extNav;
    cachedItem_t<PXQ_N(GeoidalModel_t)> geoidalModel;
    cachedItem_t<gga_t> gga;
    cachedItem_t<bool> mbrtkExtrapolate;
    cachedItem_t<PXQ_N(MbrtkFixBaseline_t)> mbrtkFixBaseline;
    cachedItem_t<PXQ_N(MbrtkIncline_t)> mbrtkIncline;
    cachedItem_t<std::string> modelName;
    cachedItem_t<unsigned int> monitorRate;  // never reported
    cachedItem_t<PXQ_N(NetPriority_t)> netPriority;
    cachedItem_t<bool> newStarfireAlmReady;
    cachedItem_t<PXQ_N(NmeaStandard_t)> nmeaStandard;
    cachedItem_t<PXQ_N(NtripPPP_t)> ntripPPP;
    cachedItem_t<double> pdopLimit;
    cachedItem_t<txRx_t> txRx;
    cachedItem_t<PXQ_N(PpsConfig_t)> pps;
    cachedItem_t<PXQ_N(RapidRecoveryConfig_t)> rapidRecovery;
    cachedItem_t<PXQ_N(RtcmVersion_t)> rtcmVersion;
    cachedItem_t<PXQ_N(RtgUseMode_t)> rtgUseMode;
    cachedItem_t<PXQ_N(RtkFixMode_t)> rtkFixMode;
    cachedItem_t<unsigned int> rtkFloatTimeout;
    cachedItem_t<PXQ_N(RtkGlonassConfig_t)> rtkGlonass;
    cachedItem_t<bool> rtkL1;
    cachedItem_t<unsigned int> rtkMaxAge;
    cachedItem_t<PXQ_N(MultipathMode_t)> rtkMultipath;
    cachedItem_t<bool> rtkX;
    cachedItem_t<bool> sbasGeofence;
    cachedItem_t<sbasPrnSelection_t> sbasPrns;
    cachedItem_t<PXQ_N(StarfireAlmSwitchPolicy_t)> almSwitchPolicy;
    cachedItem_t<PXQ_N(StarfireSource_t)> starfireSource;
    cachedItem_t<PXQ_N(TalkerIdMode_t)> talkerIdMode;
    cachedItem_t<PXQ_N(UsbMode_t)> usbMode;
    cachedItem_t<bool> useSolidEarthTide;
    cachedItem_t<userSat_t> userSat;
    cachedItem_t<PXQ_N(VerticalConfig_t)> vertical;
    cachedItem_t<bool> webUiEnabled;
    cachedItem_t<bool> wiFiClient;  // reported, without a value of its own
    cachedItem_t<wiFiClientStatus_t> wiFiClientStatus;
    cachedItem_t<wiFiControl_t> wiFiControl;
    cachedItem_t<wiFiPasskey_t> wiFiPasskey;
    cachedItem_t<std::string> wiFiVersion;
    cachedItem_t<wrappedCorrOutput_t> wrappedCorrOutput;
    cachedItem_t<PXQ_N(WqlAlmanacInfo_t)> wqlAlmanacInfo;

    // Made by createQualitySettings(), owned by the base.
    PXQ_N(QualitySettings_t)* quality = nullptr;
    bool showDtmWarning = true;  // local, never sent
    std::string webUiUploadDescription;
    double webUiUploadPercent = 0;
    PXQ_N(WebUiUploadState_t) webUiUploadState{};
    QMap<PXQ_N(Port_t), portOutputs_t> outputs;
    QMap<PXQ_N(CorrectionType_t), bool> correctionsEnabled;
    QMap<PXQ_N(CorrectionType_t), unsigned int> correctionsMaxAge;
    QMap<unsigned short, PXQ_N(CorrectionSat_t)> correctionSats;
    QMap<unsigned short, PXQ_N(CorrectionSatStats_t)> correctionSatStats;
    QMap<PXQ_N(EthernetConfigSource_t), ethernetConfig_t> ethernetConfigs;
    QMap<PXQ_N(EthernetConfigSource_t), bool> ethernetDhcps;
    QMap<std::string, std::string> firmwareVersions;
    geofence_t geofence;
    measUse_t measUse;
    QMap<std::string, unsigned int> profiles;
    QMap<PXQ_N(Port_t), PXQ_N(SerialPortConfig_t)> serialConfigs;
    QMap<PXQ_N(Port_t), bool> rs232Modes;
    QMap<PXQ_N(Port_t), PXQ_N(VcomConfig_t)> vcomConfigs;
    QMap<QString, PXQ_N(WiFiClientAp_t)> wiFiAps;
    std::vector<unsigned int> validNavRates;

    // The dispatch of the driver's messages into this record.
    static const dispatchTable_t<private_t>& table();

private:
    PXQ_PROXY* q_;
};

} // namespace vorn_common_qt

#endif
