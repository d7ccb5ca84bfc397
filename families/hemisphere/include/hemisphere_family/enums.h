#ifndef HEMISPHERE_FAMILY_ENUMS_H
#define HEMISPHERE_FAMILY_ENUMS_H

// The enumerations the Hemisphere device messages carry that both halves
// name: the driver's messages (vorn::hemisphere::port_t, ...) and the
// application's records and pages (hemispherePort_t, ...) are these types.
// Every one travels as one byte; a byte outside an enumeration's values is
// kept as it is. Their display texts are family_data.h's tables, indexed by
// value. Header-only, no dependencies.

#include <cstdint>

namespace hemisphere_family {
inline namespace values {

// A port of the receiver.
enum port_t : std::uint8_t { PORT_A, PORT_B, PORT_C, PORT_D, PORT_U, PORT_FLASH_DRIVE };

enum altitudeAidingMode_t : std::uint8_t {
    ALT_AID_NEVER,
    ALT_AID_PDOP,
    ALT_AID_SAT_COUNT,
    ALT_AID_ELLIPSOIDAL,
    ALT_AID_GEOIDAL,
};

enum dynamicMode_t : std::uint8_t { DYN_MODE_DP, DYN_MODE_SURVEY, DYN_MODE_TRANSIT, DYN_MODE_HIGH };

// Where the receiver takes its differential corrections from.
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

// Kinds of differential corrections; DIFF_TYPE_AUTO is the receiver's
// automatic choice.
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

// What a reset message asks for: the plain reset, the reset of all
// settings, the reset into the boot loader. No text table.
enum resetType_t : std::uint8_t { RESET_PLAIN, RESET_ALL, RESET_BOOT };

} // namespace values
} // namespace hemisphere_family

#endif
