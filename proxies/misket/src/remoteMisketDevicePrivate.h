#ifndef VORN_MESSAGE_MISKET_REMOTEMISKETDEVICEPRIVATE_H
#define VORN_MESSAGE_MISKET_REMOTEMISKETDEVICEPRIVATE_H

// The proxy's cache: every item with its valid bit (see the bit numbers).

#include "vorn-message-misket/remoteMisketDevice.h"

#include <QBitArray>

#include <array>

namespace vorn_common_qt {

struct remoteMisketDevice_t::private_t {
    QBitArray validBits{validBitCount, false};

    misketPort_t activePort{};                       // 0
    std::string activeProfile;                       // 1
    misketAntennaAlignmentMode_t alignmentMode{};    // 2
    float alignmentUserAngle = 0;                    // 2
    misketAntennaDualMode_t dualMode;                // 3
    std::array<misketAntennaHeight_t, 2> heights{};  // 4
    std::array<misketAntennaInfo_t, 2> infos{};      // 5
    QStringList antennaList;                         // 6
    misketAntennaRemote_t antennaRemote;             // 7
    bool autoScheduleDtm = false;                    // 8
    std::string baseName;                            // 9
    misketBasePosition_t basePosition;               // 10
    std::string bluetoothAddress;                    // 11
    bool bluetoothEnabled = false;                   // 13
    std::string bluetoothPin;                        // 12
    int correctionSatInUse = 0;                      // 15
    bool correctionSatAuto = false;                  // 16
    int correctionSatSelected = 0;                   // 16
    misketCorrectionSelection_t correctionSelection{};  // 17
    misketDatumConfig_t datum;                       // 18
    misketDiffConfig_t diff;                         // 19
    misketDynamicConfig_t dynamics;                  // 20
    double elevationMask = 0;                        // 21
    misketExtendedNavInfo_t extNav;                  // 22
    misketGeoidalModel_t geoidalModel{};             // 23
    misketGgaMode_t ggaMode{};                       // 24
    ggaQuality_t ggaQuality{};                       // 24
    bool greeting = false;                           // 25
    bool mbrtkExtrapolate = false;                   // 26
    misketMbrtkFixBaseline_t mbrtkFixBaseline;       // 27
    misketMbrtkIncline_t mbrtkIncline;               // 28
    std::string modelName;                           // 38
    unsigned int monitorRate = 0;                    // 29
    misketNetPriority_t netPriority{};               // 30
    bool newStarfireAlmReady = false;                // 53
    misketNmeaStandard_t nmeaStandard{};             // 31
    misketNtripActivity_t ntripActivity;             // 32
    bool ntripAutoConnect = false;                   // 33
    ntripAutoConnectPoints_t ntripAutoConnectPoints; // 33
    misketNtripConfig_t ntripConfig;                 // 34
    misketNtripState_t ntripState;                   // 35
    double pdopLimit = 0;                            // 36
    std::array<misketPortTxRxInfo_t, misketPortCount> txRx{};  // 57
    misketPpsConfig_t pps;                           // 37
    misketRapidRecoveryConfig_t rapidRecovery;       // 39
    misketRtcmVersion_t rtcmVersion{};               // 40
    misketRtgUseMode_t rtgUseMode{};                 // 41
    misketRtkFixMode_t rtkFixMode{};                 // 42
    unsigned int rtkFloatTimeout = 0;                // 43
    misketRtkGlonassConfig_t rtkGlonass;             // 44
    bool rtkL1 = false;                              // 45
    unsigned int rtkMaxAge = 0;                      // 46
    misketMultipathMode_t rtkMultipath{};            // 47
    bool rtkX = false;                               // 48
    bool sbasGeofence = false;                       // 49
    bool sbasPrnsAuto = false;                       // 50
    sbasPrns_t sbasPrns;                             // 50
    bool showDtmWarning = true;                      // local
    misketStarfireAlmSwitchPolicy_t almSwitchPolicy; // 54
    misketStarfireSource_t starfireSource{};         // 55
    misketTalkerIdMode_t talkerIdMode{};             // 56
    misketUsbMode_t usbMode{};                       // 58
    bool useSolidEarthTide = false;                  // 52
    bool userSatDefined = false;                     // 59
    int userSatId = 0;                               // 59
    float userSatFrequency = 0;                      // 59
    misketVerticalConfig_t vertical;                 // 60
    bool webUiEnabled = false;                       // 61
    std::string webUiUploadDescription;
    double webUiUploadPercent = 0;
    misketWebUiUploadState_t webUiUploadState{};
    double wiFiBand = 0;                             // 64
    bool wiFiConnected = false;                      // 63
    std::string wiFiConnectedSsid;                   // 63
    misketWiFiRole_t wiFiRole{};                     // 64
    misketWiFiSecurity_t wiFiSecurity{};             // 65
    std::string wiFiPasskey;                         // 65
    misketWiFiState_t wiFiState{};                   // 64
    std::string wiFiVersion;                         // 66
    bool wrappedCorrOutput = false;                  // 67
    misketPort_t wrappedCorrOutputPort{};            // 67
    QMap<misketPort_t, portOutputs_t> outputs;
    misketWqlAlmanacInfo_t wqlAlmanacInfo;           // 14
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
    QMap<std::string, unsigned int> profiles;
    QMap<misketPort_t, misketSerialPortConfig_t> serialConfigs;
    QMap<misketPort_t, bool> rs232Modes;
    QMap<misketPort_t, misketVcomConfig_t> vcomConfigs;
    QMap<QString, misketWiFiClientAp_t> wiFiAps;
    std::vector<unsigned int> validNavRates;
};

} // namespace vorn_common_qt

#endif
