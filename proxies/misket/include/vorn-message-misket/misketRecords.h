#ifndef VORN_MESSAGE_MISKET_RECORDS_H
#define VORN_MESSAGE_MISKET_RECORDS_H

// Value records of the misket receiver: plain structures that the device
// messages carry, the proxy caches and the pages read and write.

#include "vorn-message-misket/misketTypes.h"

#include "vorn-common-qt/msg.h"
#include "vorn-common-qt/portConfig.h"

#include <QMetaType>

#include <cstdint>
#include <string>

namespace vorn_common_qt {

struct misketAntennaHeight_t {
    bool useHeight = false;
    double height = 0;
    double slantRange = 0;
    double radius = 0;
};

struct misketAntennaInfo_t {
    std::string name;
    std::string serial;
    std::uint32_t setupId = 0;
};

struct misketAntennaRemote_t {
    bool useAuto = false;
    std::string name;
};

struct misketAntennaDualMode_t {
    std::string mode;
};

struct misketBasePosition_t {
    double latitude = 0;
    double longitude = 0;
    double height = 0;
};

struct misketSelfSurveyStatus_t {
    double latitude = 0;
    double longitude = 0;
    double height = 0;
    std::uint32_t samples = 0;
    std::uint32_t elapsed = 0;
    std::uint32_t duration = 0;
};

// On the wire: mode, siteId, baseDynamic, and for base modes only
// baseOutputPort and autoSchedule.
struct misketDiffConfig_t {
    misketDiffMode_t mode{};
    std::uint32_t siteId = 0;
    bool autoSchedule = false;
    misketPort_t baseOutputPort{};
    bool baseDynamic = false;
};

struct misketDatumConfig_t {
    bool userDatum = false;
    misketOutputDatum_t outputDatum{};
    double ellipsoid1 = 0;
    int ellipsoid2 = 0;
    double ellipsoid3 = 0;
    double translationX = 0, translationY = 0, translationZ = 0;
    double rotationX = 0, rotationY = 0, rotationZ = 0;
    double translationScale = 0;
    double translationRateX = 0, translationRateY = 0, translationRateZ = 0;
    double rotationRateX = 0, rotationRateY = 0, rotationRateZ = 0;
    double rotationRateScale = 0;
};

struct misketVerticalConfig_t {
    misketVerticalMode_t mode{};
    bool use2dHeight = false;
    double height2d = 0;
};

// On the wire: userSpecified, then either the three per-solution members
// or the overall mode.
struct misketDynamicConfig_t {
    bool userSpecified = false;
    misketDynamicMode_t overall{};
    misketDynamicMode_t rtkDynamics{};
    misketDynamicMode_t rtgDynamics{};
    bool velocitySmoothing = false;
};

struct misketRtkGlonassConfig_t {
    misketRtkGlonassState_t state{};
    misketRtkGlonassType_t type{};
};

struct misketMbrtkFixBaseline_t {
    bool fixBaseline = false;
    double baselineLength = 0;
    double baselineTolerance = 0;
};

struct misketMbrtkIncline_t {
    bool limitIncline = false;
    double maxIncline = 0;
};

struct misketRapidRecoveryConfig_t {
    bool enabled = false;
    std::uint32_t fom = 0;
};

struct misketCorrectionSat_t {
    std::uint16_t satId = 0;
    double longitude = 0;
    std::uint8_t lookAngle = 0;
    bool net1 = false;
    bool net2 = false;
    bool unhealthy = false;
    bool alternate = false;
    bool userDefined = false;
};

struct misketCorrectionSatStats_t {
    std::uint32_t satId = 0;
    std::uint8_t beam = 0;
    std::uint8_t trackingStatus = 0;
    float signalStrength = 0;
    float agcVoltage = 0;
    float goodPercent = 0;
    float idlePercent = 0;
    std::uint32_t resyncCount = 0;
    float frequencyOffset = 0;
    bool starfireEnabled = false;  // one byte, 0 or 1
};

struct misketWqlAlmanacInfo_t {
    double updated = 0;
};

struct misketStarfireAlmSwitchPolicy_t {
    misketStarfireAlmSwitchMode_t mode{};
    std::uint32_t autoHours = 0;
    std::uint32_t autoMinutes = 0;
};

struct misketSerialPortConfig_t {
    std::uint32_t baud = 0;
    charSize_t charSize{};
    parity_t parity{};
    stopBits_t stopBits{};
};

struct misketVcomConfig_t {
    bool enabled = false;
    misketVcomMode_t mode{};
    std::uint32_t remoteAddress = 0;
    std::uint16_t remotePort = 0;
    std::uint16_t localPort = 0;
};

struct misketMessageOutput_t {
    misketOutputMethod_t method{};
    double interval = 0;  // used when method is misketOutputMethodInterval
};

struct misketPortTxRxInfo_t {
    bool txValid = false;
    bool rxValid = false;
    float txPercent = 0;
    float rxPercent = 0;
};

struct misketPpsConfig_t {
    bool positive = false;
    std::uint32_t width = 0;
    std::uint32_t interval = 0;
    std::uint32_t delayMs = 0;
    std::uint32_t delayNs = 0;
};

// The password never appears in logs.
struct misketNtripConfig_t {
    std::string host;
    std::uint16_t port = 0;
    std::string mountPoint;
    std::string username;
    std::string password;
    bool requireGga = false;
    misketNtripAutoConnect_t autoConnect{};
    misketNtripDevice_t device{};
    misketNtripAuth_t authentication{};
};

struct misketNtripState_t {
    misketNtripMode_t mode{};
    double time = 0;
    std::string message;
};

struct misketNtripActivity_t {
    double time = 0;
    std::string message;
};

// One stream of a caster's source table; a member is valid when its bit
// (the comment) is set in validMask.
struct misketNtripStream_t {
    std::string mountPoint;
    std::string identifier;     // 0
    std::string format;         // 1
    std::string formatDetails;  // 2
    ntripCarrier_t carrier{};   // 3
    std::string navSystem;      // 4
    std::string network;        // 5
    std::string country;        // 6
    float latitude = 0;         // 7
    float longitude = 0;        // 8
    bool nmea = false;          // 9
    ntripSolution_t solution{}; // 10
    std::string generator;      // 11
    std::string compression;    // 12
    ntripAuth_t authentication{};  // 13
    bool fee = false;           // 14
    std::uint32_t bitrate = 0;  // 15
    std::string misc;           // 16
    std::uint32_t validMask = 0;
};

struct misketFirmwareUpdateComponent_t {
    std::uint32_t index = 0;
    misketFirmwareComponent_t component{};
    std::string file;
};

struct misketFirmwareUpdateProgress_t {
    misketFirmwareComponent_t component{};
    misketFirmwareUpdateStatus_t status{};
};

struct misketGeofence_t {
    double latitude = 0;
    double longitude = 0;
    std::uint16_t radius = 0;
};

struct misketWiFiClientAp_t {
    std::string ssid;
    misketWiFiSecurity_t security{};
    int channel = 0;
    int rssPercent = 0;
};

struct misketExtendedNavInfo_t {
    double timestamp = 0;
    std::uint32_t gpsWeek = 0;
    double gpsTimeOfWeek = 0;
    bool navValid = false;
    misketDatum_t datum{};
    misketGeoid_t geoid{};
    misketNavMode_t navMode{};
    misketNavSource_t navSource{};
    std::uint16_t dgpsStationId = 0;
    std::uint8_t failureCode = 0;
    bool rapidRecovery = false;
    double tideNorth = 0, tideEast = 0, tideUp = 0;
    double latitudeStdDev = 0, longitudeStdDev = 0, heightStdDev = 0;
    double velocityNorth = 0, velocityEast = 0, velocityUp = 0;
};

msgEncoder_t& operator<<(msgEncoder_t& e, const misketExtendedNavInfo_t& v);
msgDecoder_t& operator>>(msgDecoder_t& d, misketExtendedNavInfo_t& v);
msgEncoder_t& operator<<(msgEncoder_t& e, const misketPortTxRxInfo_t& v);
msgDecoder_t& operator>>(msgDecoder_t& d, misketPortTxRxInfo_t& v);
msgEncoder_t& operator<<(msgEncoder_t& e, const misketWiFiClientAp_t& v);
msgDecoder_t& operator>>(msgDecoder_t& d, misketWiFiClientAp_t& v);

} // namespace vorn_common_qt

Q_DECLARE_METATYPE(vorn_common_qt::misketAntennaDualMode_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketAntennaRemote_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketBasePosition_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketDatumConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketDiffConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketDynamicConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketMbrtkFixBaseline_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketMbrtkIncline_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketNtripConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketNtripState_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketNtripActivity_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketNtripStream_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketMessageOutput_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketPpsConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketSelfSurveyStatus_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketSerialPortConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketVcomConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketVerticalConfig_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketWiFiClientAp_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketFirmwareUpdateProgress_t)
Q_DECLARE_METATYPE(vorn_common_qt::misketGeofence_t)

#endif
