#ifndef HEMISPHERE_UIMSG_ENUMS_H
#define HEMISPHERE_UIMSG_ENUMS_H

// The enumerations the Hemisphere device messages carry, with their display
// texts (hemisphere_family/family_data.h), settings words and look-ups.
// Every enumeration travels as one byte; a byte outside the enumeration's
// values is kept as it is and reads as the core's unknown text.

#include <cstdint>
#include <string>

namespace vorn {

class msg_encoder_t;
class msg_decoder_t;

namespace hemisphere {

enum port_t : std::uint8_t { PORT_A, PORT_B, PORT_C, PORT_D, PORT_U, PORT_FLASH_DRIVE };

enum altitudeAidingMode_t : std::uint8_t {
    ALT_AID_NEVER,
    ALT_AID_PDOP,
    ALT_AID_SAT_COUNT,
    ALT_AID_ELLIPSOIDAL,
    ALT_AID_GEOIDAL,
};

enum dynamicMode_t : std::uint8_t { DYN_MODE_DP, DYN_MODE_SURVEY, DYN_MODE_TRANSIT, DYN_MODE_HIGH };

// Where differential corrections come from.
enum diffSource_t : std::uint8_t {
    DIFF_SRC_NONE,
    DIFF_SRC_THIS_PORT,
    DIFF_SRC_OTHER_PORT,
    DIFF_SRC_BEACON,
    DIFF_SRC_EDIF,
    DIFF_SRC_LBAND,
    DIFF_SRC_PORT_A,
    DIFF_SRC_PORT_B,
    DIFF_SRC_PORT_C,
    DIFF_SRC_PORT_D,
    DIFF_SRC_PORT_U,
    DIFF_SRC_RTK,
    DIFF_SRC_SBAS,
    DIFF_SRC_COUNT,  // one past the last: what an unknown text reads as
};

// Kinds of differential corrections.
enum diffType_t : std::uint8_t {
    DIFF_TYPE_NONE,
    DIFF_TYPE_ATLAS,
    DIFF_TYPE_AUTO,
    DIFF_TYPE_BEIDOU,
    DIFF_TYPE_CMR,
    DIFF_TYPE_DFX,
    DIFF_TYPE_EDIF,
    DIFF_TYPE_ROX,
    DIFF_TYPE_RTCM2,
    DIFF_TYPE_RTCM2_3,
    DIFF_TYPE_RTCM3,
    DIFF_TYPE_SBAS,
    DIFF_TYPE_UNUSED,
    DIFF_TYPE_COUNT,
};

// Constellations of the differential output.
enum diffConstellation_t : std::uint8_t {
    DIFF_CONST_GPS,
    DIFF_CONST_GLONASS,
    DIFF_CONST_BEIDOU,
    DIFF_CONST_COUNT,
};

enum rtkFixMode_t : std::uint8_t {
    RTK_FIX_NONE,
    RTK_FIX_AUTONOMOUS,
    RTK_FIX_DIFFERENTIAL,
    RTK_FIX_FLOAT,
    RTK_FIX_FIXED,
};

// RTCM 3 messages a base can send.
enum rtcm3MsgType_t : std::uint8_t {
    RTCM3_1004,
    RTCM3_1005,
    RTCM3_1006,
    RTCM3_1007,
    RTCM3_1008,
    RTCM3_1012,
    RTCM3_1033,
    RTCM3_MSM2,
    RTCM3_MSM3,
    RTCM3_MSM4,
};

// The setting a receiver refused.
enum errorType_t : std::uint8_t { ERROR_RTK_REF_POSITION, ERROR_RTK_BASE_STATION_ID };

// The receiver's engine; ENGINE_NONE when the type code is not recognised.
enum gpsEngine_t : std::uint8_t {
    ENGINE_ECLIPSE,
    ENGINE_ECLIPSE_II,
    ENGINE_MINI_ECLIPSE,
    ENGINE_CRESCENT,
    ENGINE_CRESCENT_VECTOR,
    ENGINE_ECLIPSE_VECTOR,
    ENGINE_NONE,
};

// The receiver's operating mode; RX_MODE_NONE when not recognised.
enum receiverMode_t : std::uint8_t {
    RX_MODE_SBAS_RTK_BASE,
    RX_MODE_LBAND,
    RX_MODE_RTK_ROVER,
    RX_MODE_EDIF,
    RX_MODE_SBAS_RTK,
    RX_MODE_BASE,
    RX_MODE_SBAS,
    RX_MODE_ROVER,
    RX_MODE_NONE,
};

// Tracked signals; the texts are the receiver's own signal names.
enum signal_t : std::uint8_t {
    SIGNAL_L1CA,
    SIGNAL_L1P,
    SIGNAL_L2C,
    SIGNAL_L2P,
    SIGNAL_L5,
    SIGNAL_QZS_L1CA,
    SIGNAL_QZS_L2C,
    SIGNAL_G1,
    SIGNAL_G2,
    SIGNAL_B1,
    SIGNAL_B2,
    SIGNAL_B3,
    SIGNAL_E1BC,
    SIGNAL_E5A,
    SIGNAL_E5B,
};

enum signalConstellation_t : std::uint8_t {
    SIG_CONST_BEIDOU,
    SIG_CONST_GALILEO,
    SIG_CONST_GLONASS,
    SIG_CONST_GPS,
};

enum signalFilter_t : std::uint8_t { SIG_FILTER_INCLUDE, SIG_FILTER_EXCLUDE };

enum signalQuality_t : std::uint8_t { SIG_QUALITY_A, SIG_QUALITY_B, SIG_QUALITY_C, SIG_QUALITY_D };

// Signal bands in the RTK statistics.
enum signalType_t : std::uint8_t {
    SIG_TYPE_L1,
    SIG_TYPE_L2,
    SIG_TYPE_L5,
    SIG_TYPE_G1,
    SIG_TYPE_G2,
    SIG_TYPE_B1,
    SIG_TYPE_B2,
    SIG_TYPE_B3,
    SIG_TYPE_E5A,
    SIG_TYPE_E5B,
    SIG_TYPE_E5AB,
    SIG_TYPE_E6,
};

// What a reset message asks for: the plain reset, the reset with the all
// option, the reset with the boot option. No text table.
enum resetType_t : std::uint8_t { RESET_PLAIN, RESET_ALL, RESET_BOOT };

// One byte on the wire: the value's low 8 bits; read back zero-extended.
#define HEMI_ENUM_CODEC(E)                                                                         \
    msg_encoder_t& operator<<(msg_encoder_t& e, E v);                                              \
    msg_decoder_t& operator>>(msg_decoder_t& d, E& v);

// The display text of a value; the core's unknown text for a value without
// a row.
#define HEMI_ENUM_TEXT(E) const std::string& toString(E v);

#define HEMI_TEXT_ENUMS(X)                                                                         \
    X(port_t)                                                                                      \
    X(altitudeAidingMode_t)                                                                        \
    X(dynamicMode_t)                                                                               \
    X(diffSource_t)                                                                                \
    X(diffType_t)                                                                                  \
    X(diffConstellation_t)                                                                         \
    X(rtkFixMode_t)                                                                                \
    X(rtcm3MsgType_t)                                                                              \
    X(errorType_t)                                                                                 \
    X(gpsEngine_t)                                                                                 \
    X(receiverMode_t)                                                                              \
    X(signal_t)                                                                                    \
    X(signalConstellation_t)                                                                       \
    X(signalFilter_t)                                                                              \
    X(signalQuality_t)                                                                             \
    X(signalType_t)

HEMI_TEXT_ENUMS(HEMI_ENUM_CODEC)
HEMI_ENUM_CODEC(resetType_t)
HEMI_TEXT_ENUMS(HEMI_ENUM_TEXT)

#undef HEMI_ENUM_CODEC
#undef HEMI_ENUM_TEXT

// Settings words; the core's unknown text for a value without a row.
const std::string& toConfigString(port_t v);
const std::string& toConfigString(altitudeAidingMode_t v);
const std::string& toConfigString(dynamicMode_t v);

// The value whose settings word is exactly `word`: stored in v, true. For
// any other text v is left alone and the answer is false.
bool fromConfigString(const std::string& word, altitudeAidingMode_t& v);
bool fromConfigString(const std::string& word, dynamicMode_t& v);

// The value whose display text is exactly `text` (case matters); one past
// the last value (the *_COUNT enumerator) when none matches.
diffSource_t diffSourceFromString(const std::string& text);
diffType_t diffTypeFromString(const std::string& text);
diffConstellation_t diffConstellationFromString(const std::string& text);

} // namespace hemisphere
} // namespace vorn

#endif
