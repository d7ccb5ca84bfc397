#ifndef HEMISPHERE_UIMSG_ENUMS_H
#define HEMISPHERE_UIMSG_ENUMS_H

// The enumerations the Hemisphere device messages carry, with their display
// texts (hemisphere_family/family_data.h), settings words and look-ups.
// Those the application names too are the family's
// (hemisphere_family/enums.h); the ones here only the driver uses. Every
// enumeration travels as one byte; a byte outside the enumeration's values
// is kept as it is and reads as the core's unknown text.

#include "hemisphere_family/enums.h"

#include <cstdint>
#include <string>

namespace vorn {

class msg_encoder_t;
class msg_decoder_t;

namespace hemisphere {

using namespace ::hemisphere_family::values;

// The setting a receiver refused.
enum errorType_t : std::uint8_t { ERROR_RTK_REF_POSITION, ERROR_RTK_BASE_STATION_ID };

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
