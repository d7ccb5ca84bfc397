/*
 * Templates of plain value records, each taking its enumeration types from a traits struct E, with
 * a default of zero, false or empty for its members. Optional constants in E select layout
 * variants at compile time, through the two helper traits at the top. The walkers in
 * familyRecordFields.h and some messages in familyMessages.h put the members on the wire in an
 * order that sometimes differs from the declarations here, so a new member travels only once it is
 * added there too. The macros at the end give a family its names in a fixed order: enumerations
 * inside its Enums_t, then record aliases in the namespace, then metatypes at global scope, as
 * each step uses names from the one before.
 */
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

#include "devmsg/correction_sat_fields.h"

#include <QMetaType>

#include <cstdint>
#include <string>
#include <type_traits>

// A field of a list both ends share (correction_sat_fields.h), held by its
// member name.
#define FAMILY_SHARED_MEMBER(type, wire, member) type member{};

namespace vorn_common_qt {

// Layout choices a family's traits struct E may make; without the member
// the family has the first families' layout.
//   E::outputIntervalMethod     the output method that carries an interval
//                               (2 unless said)
//   E::extNavHasRapidRecovery   whether the extended navigation record has
//                               the rapid-recovery flag (true unless said)
template <class E, class = void>
struct outputIntervalMethodOf : std::integral_constant<unsigned, 2> {};
// Chosen when E::outputIntervalMethod names a value: void_t then yields void, which matches the
// defaulted second argument. With a constant 3 in E the value is 3, without one it is 2. A
// misspelt constant in E raises no error and falls back to 2. The constant has to convert
// implicitly to unsigned, which an enumerator of a scoped enumeration does not.
template <class E>
struct outputIntervalMethodOf<E, std::void_t<decltype(E::outputIntervalMethod)>>
    : std::integral_constant<unsigned, E::outputIntervalMethod> {};
// The case without the constant: the flag is part of the record's wire form.
template <class E, class = void>
struct extNavHasRapidRecoveryOf : std::true_type {};
// A constant of false removes the flag from the walk of extendedNavInfo, so the tide values follow
// failureCode directly. Both ends must agree on this, or every later field is read from the wrong
// place.
template <class E>
struct extNavHasRapidRecoveryOf<E, std::void_t<decltype(E::extNavHasRapidRecovery)>>
    : std::bool_constant<E::extNavHasRapidRecovery> {};

template <class E> struct antennaHeightOf {
    // Does not decide what travels: the walker passes all four members, whatever this flag says.
    bool useHeight = false;
    double height = 0;
    double slantRange = 0;
    double radius = 0;
};

// No member here depends on E, but the parameter has to stay: FAMILY_RECORD_ALIAS gives each shape
// exactly one argument, the family's traits struct.
template <class E> struct antennaInfoOf {
    std::string name;
    std::string serial;
    std::uint32_t setupId = 0;
};

// Has no walker in family_fields; antennaRemoteMsgOf names the two members itself, and sends the
// name even when useAuto is set.
template <class E> struct antennaRemoteOf {
    bool useAuto = false;
    std::string name;
};

// The walker position uses these three member names, and selfSurveyStatus calls it for its own
// record as well, so a rename has to be made in both structures.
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
    // Declared before duration but sent after it. Both have the same type, so walking them in
    // declaration order would compile and silently exchange the two values.
    std::uint32_t elapsed = 0;
    std::uint32_t duration = 0;
};

// On the wire: mode, siteId, baseDynamic, and for base modes only
// baseOutputPort and autoSchedule.
template <class E> struct diffConfigOf {
    // The walker calls is_base_mode on this member without a namespace, so the enumeration must be
    // declared in the namespace that holds that function; an alias for it elsewhere still works.
    // When a mode that is not a base mode is decoded, baseOutputPort and autoSchedule are not
    // touched and keep what the record held before.
    typename E::diffMode mode{};
    std::uint32_t siteId = 0;
    // Third here but last on the wire, where baseDynamic is third. Both are bool, so the compiler
    // would not notice a mix-up.
    bool autoSchedule = false;
    typename E::port baseOutputPort{};
    bool baseDynamic = false;
};

template <class E> struct datumConfigOf {
    // Decides how much travels: outputDatum follows in either case, the ellipsoid, translation and
    // rotation values only when this is true. Decoding false leaves those values as they were, so
    // they mean something only while the flag is set.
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
    // Alone decides whether height2d travels; mode plays no part in it.
    bool use2dHeight = false;
    double height2d = 0;
};

// On the wire: userSpecified, then either the three per-solution members
// or the overall mode.
template <class E> struct dynamicConfigOf {
    // Selects the branch to read. Decoding fills only that branch, so in a reused record the other
    // one may still hold values from an earlier message.
    bool userSpecified = false;
    typename E::dynamicMode overall{};
    typename E::dynamicMode rtkDynamics{};
    typename E::dynamicMode rtgDynamics{};
    bool velocitySmoothing = false;
};

template <class E> struct rtkGlonassConfigOf {
    // The walker compares this with the integer 0, which stands for off, so the enumeration must
    // be unscoped and keep off at 0. With 0, type is neither sent nor changed by decoding.
    typename E::rtkGlonassState state{};
    typename E::rtkGlonassType type{};
};

template <class E> struct mbrtkFixBaselineOf {
    // Length and tolerance travel together when this is true, and neither does otherwise.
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
    // Each list entry becomes one member with a zero or empty default; the wire argument is
    // ignored here. An entry (int, a, b) gives "int b{};" here and "v.f(r.b);" in the walker. Both
    // come from the same list, so editing the list changes the members and their wire order
    // together.
    DEVMSG_CORRECTION_SAT_FIELDS(FAMILY_SHARED_MEMBER)
};

template <class E> struct wqlAlmanacInfoOf {
    double updated = 0;
};

template <class E> struct starfireAlmSwitchPolicyOf {
    // The enumeration must have an enumerator auto_mode, which the walker looks up through this
    // member's type to decide whether hours and minutes follow.
    typename E::starfireAlmSwitchMode mode{};
    std::uint32_t autoHours = 0;
    std::uint32_t autoMinutes = 0;
};

template <class E> struct serialPortConfigOf {
    std::uint32_t baud = 0;
    // These three types come from the common library and not from E, so they are the same for each
    // family; the family data's codes are cast to them in familyDeviceInfo_t::fill.
    charSize_t charSize{};
    parity_t parity{};
    stopBits_t stopBits{};
};

template <class E> struct vcomConfigOf {
    bool enabled = false;
    typename E::vcomMode mode{};
    // 32 bits wide, enough for an IPv4 address but not for an IPv6 one.
    std::uint32_t remoteAddress = 0;
    std::uint16_t remotePort = 0;
    std::uint16_t localPort = 0;
};

template <class E> struct messageOutputOf {
    // Compared with the unsigned intervalMethod below, so the enumeration must be unscoped. With
    // the default of 2, an output of method 2 carries its interval and one of method 1 does not.
    typename E::outputMethod method{};
    double interval = 0;  // used when the method is "at an interval"
    static constexpr unsigned intervalMethod = outputIntervalMethodOf<E>::value;
};

template <class E> struct portTxRxInfoOf {
    // The two flags share one byte on the wire: both set gives 1 | 2 = 3 and both percentages
    // follow; rxValid alone gives 2 and only rxPercent follows. A percentage whose flag is clear
    // is left unchanged by decoding.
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
    // Walked with v.secret where the other members use v.f; keep that distinction when the walker
    // changes.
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
    // Has no bit in the mask because it always travels, ahead of the mask.
    std::string mountPoint;
    std::string identifier;     // 0
    std::string format;         // 1
    std::string formatDetails;  // 2
    // The carrier, solution and authentication types are common to the families here, whereas
    // ntripConfigOf takes its authentication type from E.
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
    // Declared last but sent second, since a decoder needs it to know which members follow. Bits 3
    // and 7 set, 0x88, mean that carrier and latitude follow and nothing else. Code that fills a
    // member must set its bit too, or the value is not sent.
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
    // Whole numbers from 0 to 65535; a fraction is lost on assignment.
    std::uint16_t radius = 0;
};

template <class E> struct extendedNavInfoOf {
    // Static, so it takes no space in a record and can steer the walker's "if constexpr".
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
    // Present in each family's record so that readers need no special case; where hasRapidRecovery
    // is false the walker skips it and it keeps its default.
    bool rapidRecovery = false;
    double tideNorth = 0, tideEast = 0, tideUp = 0;
    double latitudeStdDev = 0, longitudeStdDev = 0, heightStdDev = 0;
    double velocityNorth = 0, velocityEast = 0, velocityUp = 0;
};

// Statistics of one correction satellite's beam.
template <class E> struct correctionSatStatsOf {
    // Built like correctionSatOf, from a second list that the walker correctionSatStats expands
    // too.
    DEVMSG_CORRECTION_SAT_STATS_FIELDS(FAMILY_SHARED_MEMBER)
};

// One Wi-Fi access point a scan found.
template <class E> struct wiFiClientApOf {
    std::string ssid;
    // Exists only in traits that include the Wi-Fi enumerations, so other families cannot
    // instantiate this record. The shared record macros below make no alias for it.
    typename E::wiFiSecurity security{};
    int channel = 0;
    int rssPercent = 0;
};

} // namespace vorn_common_qt

#undef FAMILY_SHARED_MEMBER

// The names a family gives its enumerations and records: the family's word
// (dalrek, misket, or a macro naming it) joined to the stem.
#define FAMILY_RECORD_NAME(family, stem) FAMILY_RECORD_JOIN(family, stem)
// The extra step is needed because ## does not expand its operands. If FAM is defined as misket,
// FAMILY_RECORD_NAME(FAM, Port_t) expands FAM first and gives misketPort_t; joining directly would
// give FAMPort_t.
#define FAMILY_RECORD_JOIN(family, stem) family##stem

// The members of a family's traits struct E that every family has: inside
// `struct <family>Enums_t { ... };`, followed by the family's own ones.
#define FAMILY_RECORD_SHARED_ENUMS(family)                                                         \
    using port = FAMILY_RECORD_NAME(family, Port_t);                                               \
    using diffMode = FAMILY_RECORD_NAME(family, DiffMode_t);                                       \
    using outputDatum = FAMILY_RECORD_NAME(family, OutputDatum_t);                                 \
    using verticalMode = FAMILY_RECORD_NAME(family, VerticalMode_t);                               \
    using dynamicMode = FAMILY_RECORD_NAME(family, DynamicMode_t);                                 \
    using rtkGlonassState = FAMILY_RECORD_NAME(family, RtkGlonassState_t);                         \
    using rtkGlonassType = FAMILY_RECORD_NAME(family, RtkGlonassType_t);                           \
    using starfireAlmSwitchMode = FAMILY_RECORD_NAME(family, StarfireAlmSwitchMode_t);             \
    using vcomMode = FAMILY_RECORD_NAME(family, VcomMode_t);                                       \
    using outputMethod = FAMILY_RECORD_NAME(family, OutputMethod_t);                               \
    using firmwareComponent = FAMILY_RECORD_NAME(family, FirmwareComponent_t);                     \
    using firmwareUpdateStatus = FAMILY_RECORD_NAME(family, FirmwareUpdateStatus_t);               \
    using datum = FAMILY_RECORD_NAME(family, Datum_t);                                             \
    using geoid = FAMILY_RECORD_NAME(family, Geoid_t);                                             \
    using navMode = FAMILY_RECORD_NAME(family, NavMode_t);                                         \
    using navSource = FAMILY_RECORD_NAME(family, NavSource_t);                                     \
    using antennaAlignmentMode = FAMILY_RECORD_NAME(family, AntennaAlignmentMode_t);               \
    using correctionType = FAMILY_RECORD_NAME(family, CorrectionType_t);                           \
    using starfireSource = FAMILY_RECORD_NAME(family, StarfireSource_t);                           \
    using ggaMode = FAMILY_RECORD_NAME(family, GgaMode_t);                                         \
    using webUiUploadState = FAMILY_RECORD_NAME(family, WebUiUploadState_t);                       \
    using webUiUploadCommand = FAMILY_RECORD_NAME(family, WebUiUploadCommand_t);                   \
    using userSatOperation = FAMILY_RECORD_NAME(family, UserSatOperation_t);

// The NTRIP client's enumerations, for the families whose records carry them.
#define FAMILY_RECORD_NTRIP_ENUMS(family)                                                          \
    using ntripAutoConnect = FAMILY_RECORD_NAME(family, NtripAutoConnect_t);                       \
    using ntripDevice = FAMILY_RECORD_NAME(family, NtripDevice_t);                                 \
    using ntripAuth = FAMILY_RECORD_NAME(family, NtripAuth_t);                                     \
    using ntripMode = FAMILY_RECORD_NAME(family, NtripMode_t);

// The Wi-Fi enumerations, for the families whose records carry them.
#define FAMILY_RECORD_WIFI_ENUMS(family)                                                           \
    using wiFiClientAction = FAMILY_RECORD_NAME(family, WiFiClientAction_t);                       \
    using wiFiRole = FAMILY_RECORD_NAME(family, WiFiRole_t);                                       \
    using wiFiSecurity = FAMILY_RECORD_NAME(family, WiFiSecurity_t);                               \
    using wiFiState = FAMILY_RECORD_NAME(family, WiFiState_t);

// The records every family names with its traits struct <family>Enums_t,
// inside namespace vorn_common_qt.
#define FAMILY_RECORD_SHARED_RECORDS(family)                                                       \
    FAMILY_RECORD_ALIAS(family, AntennaHeight_t, antennaHeightOf)                                  \
    FAMILY_RECORD_ALIAS(family, AntennaInfo_t, antennaInfoOf)                                      \
    FAMILY_RECORD_ALIAS(family, AntennaRemote_t, antennaRemoteOf)                                  \
    FAMILY_RECORD_ALIAS(family, BasePosition_t, positionOf)                                        \
    FAMILY_RECORD_ALIAS(family, SelfSurveyStatus_t, selfSurveyStatusOf)                            \
    FAMILY_RECORD_ALIAS(family, DiffConfig_t, diffConfigOf)                                        \
    FAMILY_RECORD_ALIAS(family, DatumConfig_t, datumConfigOf)                                      \
    FAMILY_RECORD_ALIAS(family, VerticalConfig_t, verticalConfigOf)                                \
    FAMILY_RECORD_ALIAS(family, DynamicConfig_t, dynamicConfigOf)                                  \
    FAMILY_RECORD_ALIAS(family, RtkGlonassConfig_t, rtkGlonassConfigOf)                            \
    FAMILY_RECORD_ALIAS(family, MbrtkFixBaseline_t, mbrtkFixBaselineOf)                            \
    FAMILY_RECORD_ALIAS(family, MbrtkIncline_t, mbrtkInclineOf)                                    \
    FAMILY_RECORD_ALIAS(family, RapidRecoveryConfig_t, rapidRecoveryConfigOf)                      \
    FAMILY_RECORD_ALIAS(family, WqlAlmanacInfo_t, wqlAlmanacInfoOf)                                \
    FAMILY_RECORD_ALIAS(family, StarfireAlmSwitchPolicy_t, starfireAlmSwitchPolicyOf)              \
    FAMILY_RECORD_ALIAS(family, SerialPortConfig_t, serialPortConfigOf)                            \
    FAMILY_RECORD_ALIAS(family, VcomConfig_t, vcomConfigOf)                                        \
    FAMILY_RECORD_ALIAS(family, MessageOutput_t, messageOutputOf)                                  \
    FAMILY_RECORD_ALIAS(family, PortTxRxInfo_t, portTxRxInfoOf)                                    \
    FAMILY_RECORD_ALIAS(family, PpsConfig_t, ppsConfigOf)                                          \
    FAMILY_RECORD_ALIAS(family, FirmwareUpdateComponent_t, firmwareUpdateComponentOf)              \
    FAMILY_RECORD_ALIAS(family, FirmwareUpdateProgress_t, firmwareUpdateProgressOf)                \
    FAMILY_RECORD_ALIAS(family, Geofence_t, geofenceOf)                                            \
    FAMILY_RECORD_ALIAS(family, ExtendedNavInfo_t, extendedNavInfoOf)

// The NTRIP client's records, for the families that have them.
#define FAMILY_RECORD_NTRIP_RECORDS(family)                                                        \
    FAMILY_RECORD_ALIAS(family, NtripConfig_t, ntripConfigOf)                                      \
    FAMILY_RECORD_ALIAS(family, NtripState_t, ntripStateOf)                                        \
    FAMILY_RECORD_ALIAS(family, NtripActivity_t, ntripActivityOf)                                  \
    FAMILY_RECORD_ALIAS(family, NtripStream_t, ntripStreamOf)

// For (dalrek, DiffConfig_t, diffConfigOf) this gives "using dalrekDiffConfig_t =
// diffConfigOf<dalrekEnums_t>;". The traits struct must be declared before the alias, and complete
// before a record is created.
#define FAMILY_RECORD_ALIAS(family, stem, shape)                                                   \
    using FAMILY_RECORD_NAME(family, stem) = shape<FAMILY_RECORD_NAME(family, Enums_t)>;

// The shared records that travel in QVariants, at global scope.
#define FAMILY_RECORD_SHARED_METATYPES(family)                                                     \
    FAMILY_RECORD_METATYPE(family, AntennaRemote_t)                                                \
    FAMILY_RECORD_METATYPE(family, BasePosition_t)                                                 \
    FAMILY_RECORD_METATYPE(family, DatumConfig_t)                                                  \
    FAMILY_RECORD_METATYPE(family, DiffConfig_t)                                                   \
    FAMILY_RECORD_METATYPE(family, DynamicConfig_t)                                                \
    FAMILY_RECORD_METATYPE(family, MbrtkFixBaseline_t)                                             \
    FAMILY_RECORD_METATYPE(family, MbrtkIncline_t)                                                 \
    FAMILY_RECORD_METATYPE(family, MessageOutput_t)                                                \
    FAMILY_RECORD_METATYPE(family, PpsConfig_t)                                                    \
    FAMILY_RECORD_METATYPE(family, SelfSurveyStatus_t)                                             \
    FAMILY_RECORD_METATYPE(family, SerialPortConfig_t)                                             \
    FAMILY_RECORD_METATYPE(family, VcomConfig_t)                                                   \
    FAMILY_RECORD_METATYPE(family, VerticalConfig_t)                                               \
    FAMILY_RECORD_METATYPE(family, FirmwareUpdateProgress_t)                                       \
    FAMILY_RECORD_METATYPE(family, Geofence_t)

// Kept apart from the shared metatypes because these lines need the aliases of
// FAMILY_RECORD_NTRIP_RECORDS; a family without them could not compile this list.
#define FAMILY_RECORD_NTRIP_METATYPES(family)                                                      \
    FAMILY_RECORD_METATYPE(family, NtripConfig_t)                                                  \
    FAMILY_RECORD_METATYPE(family, NtripState_t)                                                   \
    FAMILY_RECORD_METATYPE(family, NtripActivity_t)                                                \
    FAMILY_RECORD_METATYPE(family, NtripStream_t)

// Q_DECLARE_METATYPE specialises a Qt template, so it has to stand outside any namespace, may
// appear once per type, and needs the complete record. Hence the qualified name, and the need for
// the family's traits struct to be finished first.
#define FAMILY_RECORD_METATYPE(family, stem)                                                       \
    Q_DECLARE_METATYPE(vorn_common_qt::FAMILY_RECORD_NAME(family, stem))

#endif
