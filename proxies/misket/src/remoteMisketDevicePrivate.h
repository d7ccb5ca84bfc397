#ifndef VORN_MESSAGE_MISKET_REMOTEMISKETDEVICEPRIVATE_H
#define VORN_MESSAGE_MISKET_REMOTEMISKETDEVICEPRIVATE_H

// The proxy's cache: one cached item (value and valid bit) per reported
// setting or status; items that the driver reports together share one item.
// Maps and lists without a valid bit are valid when present.

#include "vorn-message-misket/remoteMisketDevice.h"

#include "vorn-proxy-common/dispatchTable.h"

#include <array>
#include <unordered_map>

namespace vorn_common_qt {

struct remoteMisketDevice_t::private_t {
    struct alignment_t {
        misketAntennaAlignmentMode_t mode{};
        float userAngle = 0;
    };
    struct correctionSatSelection_t {
        bool automatic = false;
        int selected = 0;
    };
    struct gga_t {
        misketGgaMode_t mode{};
        ggaQuality_t quality{};
    };
    struct ntripAutoConnect_t {
        bool enabled = false;
        ntripAutoConnectPoints_t points;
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
        misketWiFiState_t state{};
        misketWiFiRole_t role{};
        double band = 0;
    };
    struct wiFiPasskey_t {
        misketWiFiSecurity_t security{};
        std::string passkey;
    };
    struct wrappedCorrOutput_t {
        bool enabled = false;
        misketPort_t port{};
    };
    using txRx_t = std::array<misketPortTxRxInfo_t, misketPortCount>;

    explicit private_t(remoteMisketDevice_t* q) : q_(q) {}
    remoteMisketDevice_t* owner() const { return q_; }

    cachedItem_t<misketPort_t> activePort;
    cachedItem_t<std::string> activeProfile;
    cachedItem_t<alignment_t> alignment;
    cachedItem_t<misketAntennaDualMode_t> dualMode;
    cachedItem_t<std::array<misketAntennaHeight_t, 2>> heights;
    cachedItem_t<std::array<misketAntennaInfo_t, 2>> infos;
    cachedItem_t<QStringList> antennaList;
    cachedItem_t<misketAntennaRemote_t> antennaRemote;
    cachedItem_t<bool> autoScheduleDtm;
    cachedItem_t<std::string> baseName;
    cachedItem_t<misketBasePosition_t> basePosition;
    cachedItem_t<std::string> bluetoothAddress;
    cachedItem_t<bool> bluetoothEnabled;
    cachedItem_t<std::string> bluetoothPin;
    cachedItem_t<int> correctionSatInUse;
    cachedItem_t<correctionSatSelection_t> correctionSatSelection;
    cachedItem_t<misketCorrectionSelection_t> correctionSelection;
    cachedItem_t<misketDatumConfig_t> datum;
    cachedItem_t<misketDiffConfig_t> diff;
    cachedItem_t<misketDynamicConfig_t> dynamics;
    cachedItem_t<double> elevationMask;
    cachedItem_t<misketExtendedNavInfo_t> extNav;
    cachedItem_t<misketGeoidalModel_t> geoidalModel;
    cachedItem_t<gga_t> gga;
    cachedItem_t<bool> greeting;
    cachedItem_t<bool> mbrtkExtrapolate;
    cachedItem_t<misketMbrtkFixBaseline_t> mbrtkFixBaseline;
    cachedItem_t<misketMbrtkIncline_t> mbrtkIncline;
    cachedItem_t<std::string> modelName;
    cachedItem_t<unsigned int> monitorRate;
    cachedItem_t<misketNetPriority_t> netPriority;
    cachedItem_t<bool> newStarfireAlmReady;
    cachedItem_t<misketNmeaStandard_t> nmeaStandard;
    cachedItem_t<misketNtripActivity_t> ntripActivity;
    cachedItem_t<ntripAutoConnect_t> ntripAutoConnect;
    cachedItem_t<misketNtripConfig_t> ntripConfig;
    cachedItem_t<misketNtripState_t> ntripState;
    cachedItem_t<double> pdopLimit;
    cachedItem_t<txRx_t> txRx;
    cachedItem_t<misketPpsConfig_t> pps;
    cachedItem_t<misketRapidRecoveryConfig_t> rapidRecovery;
    cachedItem_t<misketRtcmVersion_t> rtcmVersion;
    cachedItem_t<misketRtgUseMode_t> rtgUseMode;
    cachedItem_t<misketRtkFixMode_t> rtkFixMode;
    cachedItem_t<unsigned int> rtkFloatTimeout;
    cachedItem_t<misketRtkGlonassConfig_t> rtkGlonass;
    cachedItem_t<bool> rtkL1;
    cachedItem_t<unsigned int> rtkMaxAge;
    cachedItem_t<misketMultipathMode_t> rtkMultipath;
    cachedItem_t<bool> rtkX;
    cachedItem_t<bool> sbasGeofence;
    cachedItem_t<sbasPrnSelection_t> sbasPrns;
    cachedItem_t<misketStarfireAlmSwitchPolicy_t> almSwitchPolicy;
    cachedItem_t<misketStarfireSource_t> starfireSource;
    cachedItem_t<misketTalkerIdMode_t> talkerIdMode;
    cachedItem_t<misketUsbMode_t> usbMode;
    cachedItem_t<bool> useSolidEarthTide;
    cachedItem_t<userSat_t> userSat;
    cachedItem_t<misketVerticalConfig_t> vertical;
    cachedItem_t<bool> webUiEnabled;
    cachedItem_t<bool> wiFiClient;  // reported, without a value of its own
    cachedItem_t<wiFiClientStatus_t> wiFiClientStatus;
    cachedItem_t<wiFiControl_t> wiFiControl;
    cachedItem_t<wiFiPasskey_t> wiFiPasskey;
    cachedItem_t<std::string> wiFiVersion;
    cachedItem_t<wrappedCorrOutput_t> wrappedCorrOutput;
    cachedItem_t<misketWqlAlmanacInfo_t> wqlAlmanacInfo;

    bool showDtmWarning = true;  // local, never sent
    std::string webUiUploadDescription;
    double webUiUploadPercent = 0;
    misketWebUiUploadState_t webUiUploadState{};
    QMap<misketPort_t, portOutputs_t> outputs;
    QMap<misketCorrectionType_t, bool> correctionsEnabled;
    QMap<misketCorrectionType_t, unsigned int> correctionsMaxAge;
    QMap<unsigned short, misketCorrectionSat_t> correctionSats;
    QMap<unsigned short, misketCorrectionSatStats_t> correctionSatStats;
    QMap<misketEthernetConfigSource_t, ethernetConfig_t> ethernetConfigs;
    QMap<misketEthernetConfigSource_t, bool> ethernetDhcps;
    QMap<std::string, std::string> firmwareVersions;
    geofence_t geofence;
    measUse_t measUse;
    QList<misketNtripStream_t> ntripStreams;
    // The position of each mount point's first stream in ntripStreams.
    std::unordered_map<std::string, qsizetype> ntripStreamIndex;
    QMap<std::string, unsigned int> profiles;
    QMap<misketPort_t, misketSerialPortConfig_t> serialConfigs;
    QMap<misketPort_t, bool> rs232Modes;
    QMap<misketPort_t, misketVcomConfig_t> vcomConfigs;
    QMap<QString, misketWiFiClientAp_t> wiFiAps;
    std::vector<unsigned int> validNavRates;

    // The dispatch of the driver's messages into this record.
    static const dispatchTable_t<private_t>& dispatch();

private:
    remoteMisketDevice_t* q_;
};

} // namespace vorn_common_qt

#endif
