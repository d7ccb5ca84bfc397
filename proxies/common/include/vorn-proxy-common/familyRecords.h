#ifndef VORN_PROXY_COMMON_FAMILYRECORDS_H
#define VORN_PROXY_COMMON_FAMILYRECORDS_H

// Value records that several receiver families share: plain structures that
// the device messages carry, the proxies cache and the pages read and write.
// A family names them with its own enumerations through a traits struct E:
//
//     struct misketEnums_t { using port = misketPort_t; ... };
//     using misketDiffConfig_t = diffConfigOf<misketEnums_t>;
//
// so two families' records stay distinct types with the same layout.

#include "vorn-common-qt/msg.h"
#include "vorn-common-qt/portConfig.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace vorn_common_qt {

// Layout choices a family's traits struct E may make; without the member
// the family has the first families' layout.
//   E::outputIntervalMethod     the output method that carries an interval
//                               (2 unless said)
//   E::extNavHasRapidRecovery   whether the extended navigation record has
//                               the rapid-recovery flag (true unless said)
template <class E, class = void>
struct outputIntervalMethodOf : std::integral_constant<unsigned, 2> {};
template <class E>
struct outputIntervalMethodOf<E, std::void_t<decltype(E::outputIntervalMethod)>>
    : std::integral_constant<unsigned, E::outputIntervalMethod> {};
template <class E, class = void>
struct extNavHasRapidRecoveryOf : std::true_type {};
template <class E>
struct extNavHasRapidRecoveryOf<E, std::void_t<decltype(E::extNavHasRapidRecovery)>>
    : std::bool_constant<E::extNavHasRapidRecovery> {};

template <class E> struct antennaHeightOf {
    bool useHeight = false;
    double height = 0;
    double slantRange = 0;
    double radius = 0;
};

template <class E> struct antennaInfoOf {
    std::string name;
    std::string serial;
    std::uint32_t setupId = 0;
};

template <class E> struct antennaRemoteOf {
    bool useAuto = false;
    std::string name;
};

template <class E> struct positionOf {
    double latitude = 0;
    double longitude = 0;
    double height = 0;
};

template <class E> struct selfSurveyStatusOf {
    double latitude = 0;
    double longitude = 0;
    double height = 0;
    std::uint32_t samples = 0;
    std::uint32_t elapsed = 0;
    std::uint32_t duration = 0;
};

// On the wire: mode, siteId, baseDynamic, and for base modes only
// baseOutputPort and autoSchedule.
template <class E> struct diffConfigOf {
    typename E::diffMode mode{};
    std::uint32_t siteId = 0;
    bool autoSchedule = false;
    typename E::port baseOutputPort{};
    bool baseDynamic = false;
};

template <class E> struct datumConfigOf {
    bool userDatum = false;
    typename E::outputDatum outputDatum{};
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

template <class E> struct verticalConfigOf {
    typename E::verticalMode mode{};
    bool use2dHeight = false;
    double height2d = 0;
};

// On the wire: userSpecified, then either the three per-solution members
// or the overall mode.
template <class E> struct dynamicConfigOf {
    bool userSpecified = false;
    typename E::dynamicMode overall{};
    typename E::dynamicMode rtkDynamics{};
    typename E::dynamicMode rtgDynamics{};
    bool velocitySmoothing = false;
};

template <class E> struct rtkGlonassConfigOf {
    typename E::rtkGlonassState state{};
    typename E::rtkGlonassType type{};
};

template <class E> struct mbrtkFixBaselineOf {
    bool fixBaseline = false;
    double baselineLength = 0;
    double baselineTolerance = 0;
};

template <class E> struct mbrtkInclineOf {
    bool limitIncline = false;
    double maxIncline = 0;
};

template <class E> struct rapidRecoveryConfigOf {
    bool enabled = false;
    std::uint32_t fom = 0;
};

template <class E> struct correctionSatOf {
    std::uint16_t satId = 0;
    double longitude = 0;
    std::uint8_t lookAngle = 0;
    bool net1 = false;
    bool net2 = false;
    bool unhealthy = false;
    bool alternate = false;
    bool userDefined = false;
};

template <class E> struct wqlAlmanacInfoOf {
    double updated = 0;
};

template <class E> struct starfireAlmSwitchPolicyOf {
    typename E::starfireAlmSwitchMode mode{};
    std::uint32_t autoHours = 0;
    std::uint32_t autoMinutes = 0;
};

template <class E> struct serialPortConfigOf {
    std::uint32_t baud = 0;
    charSize_t charSize{};
    parity_t parity{};
    stopBits_t stopBits{};
};

template <class E> struct vcomConfigOf {
    bool enabled = false;
    typename E::vcomMode mode{};
    std::uint32_t remoteAddress = 0;
    std::uint16_t remotePort = 0;
    std::uint16_t localPort = 0;
};

template <class E> struct messageOutputOf {
    typename E::outputMethod method{};
    double interval = 0;  // used when the method is "at an interval"
    static constexpr unsigned intervalMethod = outputIntervalMethodOf<E>::value;
};

template <class E> struct portTxRxInfoOf {
    bool txValid = false;
    bool rxValid = false;
    float txPercent = 0;
    float rxPercent = 0;
};

template <class E> struct ppsConfigOf {
    bool positive = false;
    std::uint32_t width = 0;
    std::uint32_t interval = 0;
    std::uint32_t delayMs = 0;
    std::uint32_t delayNs = 0;
};

// The password never appears in logs.
template <class E> struct ntripConfigOf {
    std::string host;
    std::uint16_t port = 0;
    std::string mountPoint;
    std::string username;
    std::string password;
    bool requireGga = false;
    typename E::ntripAutoConnect autoConnect{};
    typename E::ntripDevice device{};
    typename E::ntripAuth authentication{};
};

template <class E> struct ntripStateOf {
    typename E::ntripMode mode{};
    double time = 0;
    std::string message;
};

template <class E> struct ntripActivityOf {
    double time = 0;
    std::string message;
};

// One stream of a caster's source table; a member is valid when its bit
// (the comment) is set in validMask.
template <class E> struct ntripStreamOf {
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

template <class E> struct firmwareUpdateComponentOf {
    std::uint32_t index = 0;
    typename E::firmwareComponent component{};
    std::string file;
};

template <class E> struct firmwareUpdateProgressOf {
    typename E::firmwareComponent component{};
    typename E::firmwareUpdateStatus status{};
};

template <class E> struct geofenceOf {
    double latitude = 0;
    double longitude = 0;
    std::uint16_t radius = 0;
};

template <class E> struct extendedNavInfoOf {
    static constexpr bool hasRapidRecovery = extNavHasRapidRecoveryOf<E>::value;
    double timestamp = 0;
    std::uint32_t gpsWeek = 0;
    double gpsTimeOfWeek = 0;
    bool navValid = false;
    typename E::datum datum{};
    typename E::geoid geoid{};
    typename E::navMode navMode{};
    typename E::navSource navSource{};
    std::uint16_t dgpsStationId = 0;
    std::uint8_t failureCode = 0;
    bool rapidRecovery = false;
    double tideNorth = 0, tideEast = 0, tideUp = 0;
    double latitudeStdDev = 0, longitudeStdDev = 0, heightStdDev = 0;
    double velocityNorth = 0, velocityEast = 0, velocityUp = 0;
};

// Statistics of one correction satellite's beam.
template <class E> struct correctionSatStatsOf {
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

// One Wi-Fi access point a scan found.
template <class E> struct wiFiClientApOf {
    std::string ssid;
    typename E::wiFiSecurity security{};
    int channel = 0;
    int rssPercent = 0;
};

} // namespace vorn_common_qt

#endif
