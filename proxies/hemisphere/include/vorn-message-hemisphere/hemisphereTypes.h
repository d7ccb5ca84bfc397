#ifndef VORN_MESSAGE_HEMISPHERE_TYPES_H
#define VORN_MESSAGE_HEMISPHERE_TYPES_H

// The structured values that the Hemisphere device messages carry and the
// proxy caches. Many carry a presence mask: a leading byte (two for the RTK
// statistics) whose bits tell which of the following fields hold a value; a
// field whose bit is clear is neither written nor read and keeps what it
// held. Angles are radians, lengths metres, times seconds.

#include "vorn-message-hemisphere/hemisphereEnums.h"
#include "vorn-message-hemisphere/hemisphereExport.h"

#include "hemisphere_family/record_masks.h"

#include "vorn-common-qt/endian.h"
#include "vorn-common-qt/msg.h"

#include <QList>
#include <QMap>

#include <cstdint>
#include <string>
#include <vector>

namespace vorn_common_qt {

// Not coded by itself: the serial-port message carries the baud rate after
// the port.
struct hemisphereSerialPortConfig_t {
    endian::u32_t baudRate = 0;
};

// An output message of the receiver: the name of a text (ASCII) message, or
// the block number of a binary message written in decimal. Identifiers
// compare by their text alone, so a text message and a binary block of the
// same text are one map key.
struct HEMI_EXPORT hemisphereMessageId_t {
    hemisphereMessageId_t() = default;
    hemisphereMessageId_t(const std::string& id_, bool ascii_) : id(id_), ascii(ascii_) {}

    std::string id;
    bool ascii = true;

    bool operator<(const hemisphereMessageId_t& o) const { return id < o.id; }
};

struct hemisphereRaimSettings_t {
    using bits = hemisphere_family::raim_settings_bits;
    std::uint8_t mask = 0;
    double hpr = 0;         // horizontal protection radius, metres
    double outsideHpr = 0;  // largest allowed probability of being outside it, percent
    double falseAlarm = 0;  // largest allowed probability of a false alarm, percent
};

struct hemisphereReceiverInfo_t {
    using bits = hemisphere_family::receiver_info_bits;
    std::uint8_t mask = 0;
    std::string serialNumber;
    endian::u32_t fleetNumber = 0;
    endian::u32_t hardwareVersion = 0;
    std::string productionDateCode;
    std::string applicationVersion;
    endian::u32_t dspVersion = 0;
};

// An unfilled record holds the engine and mode without names, so it reads
// as unknown.
struct hemisphereReceiverTypeInfo_t {
    std::string typeCode;
    hemisphereGpsEngine_t gpsEngine = hemisphere_family::ENGINE_NONE;
    hemisphereReceiverMode_t receiverMode = hemisphere_family::RX_MODE_NONE;
};

// Latitude and longitude in radians, height in metres.
struct hemisphereRtkPosition_t {
    double latitude = 0;
    double longitude = 0;
    double height = 0;
};

// Mask bits 0 and 1 tell that the ready and the running bit of status are
// known; either brings the status byte. fromBase travels under bit 6.
struct hemisphereRtkFixProgress_t {
    using bits = hemisphere_family::rtk_fix_progress_bits;
    std::uint8_t mask = 0;
    std::uint8_t status = 0;
    std::uint8_t fromBase = 0;
    std::uint8_t satCount = 0;
    double sum1 = 0;
    double sum2 = 0;
    double sum3 = 0;
};

struct hemisphereSignalStats_t {
    hemisphereSignalType_t type = hemisphere_family::SIG_TYPE_L1;
    hemisphereSignalQuality_t quality = hemisphere_family::SIG_QUALITY_A;
    std::uint8_t satCount = 0;  // satellites tracked on the signal
};

// The signal list always travels, after the masked fields.
struct HEMI_EXPORT hemisphereRtkStats_t {
    using bits = hemisphere_family::rtk_stats_bits;
    // Warning flags by bit: 0 no or too old corrections, 1 problems with the
    // differential message, 2 horizontal position poor, 3 HDOP high, 4 fewer
    // than 6 L1 satellites, 5 poor L1 SNRs, 6 not in RTK mode, 7 RTK only
    // recently solved, 8 RTK solution compromised.
    std::uint16_t mask = 0;
    std::uint8_t slips = 0;
    hemisphereRtkFixMode_t fixMode = hemisphere_family::RTK_FIX_NONE;
    hemisphereDiffType_t diffType = hemisphere_family::DIFF_TYPE_NONE;
    std::uint16_t warnings = 0;
    endian::u32_t diffAge = 0;  // seconds
    double distanceToBase = 0;
    double horizontalAccuracy = 0;
    endian::u32_t scintillation = 0;
    std::vector<hemisphereSignalStats_t> signalStats;

    // Clears the mask and the signal list.
    void reset();
    // The first element of signalStats of that type; null when none.
    const hemisphereSignalStats_t* signalStatsForType(hemisphereSignalType_t type) const;
};

// One satellite of the L-band satellite list. The longitude is the
// satellite's orbital longitude in radians, as the driver stores it.
struct hemisphereLbandSatInfo_t {
    using bits = hemisphere_family::lband_sat_info_bits;
    std::uint8_t mask = 0;
    double frequency = 0;  // MHz
    endian::u32_t baudRate = 0;
    double longitude = 0;  // radians
    std::uint16_t satId = 0;
};

// The satellite the receiver tracks; longitude in radians.
struct hemisphereLbandSelectedSatInfo_t {
    using bits = hemisphere_family::lband_selected_sat_info_bits;
    std::uint8_t mask = 0;
    double requestedFrequency = 0;  // MHz
    double usedFrequency = 0;       // MHz
    endian::u32_t baudRate = 0;
    double longitude = 0;  // radians
    bool autoMode = false;
    std::uint16_t satId = 0;
};

struct hemisphereLbandStats_t {
    using bits = hemisphere_family::lband_stats_bits;
    std::uint8_t mask = 0;
    endian::u32_t agc = 0;
    endian::u32_t ber1 = 0;
    endian::u32_t ber2 = 0;
};

struct hemisphereExtNavInfo_t {
    double timestamp = 0;  // data time stamp of the solution
    endian::u32_t gpsWeek = 0;
    double gpsSeconds = 0;       // of the GPS week
    double stdDevResiduals = 0;  // metres
    double velocityNorth = 0;    // m/s
    double velocityEast = 0;
    double velocityUp = 0;
};

// The mode, then only the value the mode uses: 1 the PDOP threshold, 2 the
// satellite-count threshold, 3 and 4 the height to hold.
struct hemisphereAltitudeAidingConfig_t {
    hemisphereAltitudeAidingMode_t mode = hemisphere_family::ALT_AID_NEVER;
    double pdop = 0;
    std::uint8_t satCount = 0;
    double fixedHeight = 0;  // metres
};

struct hemisphereSmartLinkConfig_t {
    double fom = 0;  // figure of merit
};

// The dynamic mode; isVectorDevice (set by the caller from isVector()) makes
// the proxy send the heading and rate-of-turn smoothing presets of the mode.
struct HEMI_EXPORT hemisphereDynamicModeConfig_t {
    hemisphereDynamicMode_t mode = hemisphere_family::DYN_MODE_DP;
    bool isVectorDevice = false;

    // Heading smoothing presets, seconds.
    static constexpr double vectorAttHTauDp = 30.0;
    static constexpr double vectorAttHTauSurvey = 10.0;
    static constexpr double vectorAttHTauTransit = 2.0;
    static constexpr double vectorAttHTauHigh = 0.5;
    // Rate-of-turn smoothing presets, seconds.
    static constexpr double vectorAttHrTauDp = 40.0;
    static constexpr double vectorAttHrTauSurvey = 20.0;
    static constexpr double vectorAttHrTauTransit = 10.0;
    static constexpr double vectorAttHrTauHigh = 2.0;

    // The presets of a mode; DP for a value without presets.
    static double headingPreset(hemisphereDynamicMode_t mode);
    static double rateOfTurnPreset(hemisphereDynamicMode_t mode);
};

// The block number of a binary output identifier: its text read as a
// decimal integer from the start (leading blanks and a sign allowed, up to
// the first character that is no digit; no digits give 0), low 16 bits.
HEMI_EXPORT std::uint16_t hemisphereBlockNumber(const std::string& text);

using sbasPrns_t = QList<endian::u32_t>;
using portOutputs_t = QMap<hemisphereMessageId_t, double>;

#define HEMI_RECORD_CODEC(T)                                                                       \
    HEMI_EXPORT msgEncoder_t& operator<<(msgEncoder_t& e, const T& v);                             \
    HEMI_EXPORT msgDecoder_t& operator>>(msgDecoder_t& d, T& v);
HEMI_RECORD_CODEC(hemisphereAltitudeAidingConfig_t)
HEMI_RECORD_CODEC(hemisphereDynamicModeConfig_t)
HEMI_RECORD_CODEC(hemisphereExtNavInfo_t)
HEMI_RECORD_CODEC(hemisphereLbandSatInfo_t)
HEMI_RECORD_CODEC(hemisphereLbandSelectedSatInfo_t)
HEMI_RECORD_CODEC(hemisphereLbandStats_t)
HEMI_RECORD_CODEC(hemisphereRaimSettings_t)
HEMI_RECORD_CODEC(hemisphereReceiverInfo_t)
HEMI_RECORD_CODEC(hemisphereReceiverTypeInfo_t)
HEMI_RECORD_CODEC(hemisphereRtkFixProgress_t)
HEMI_RECORD_CODEC(hemisphereRtkPosition_t)
HEMI_RECORD_CODEC(hemisphereRtkStats_t)
HEMI_RECORD_CODEC(hemisphereSignalStats_t)
HEMI_RECORD_CODEC(hemisphereSmartLinkConfig_t)
#undef HEMI_RECORD_CODEC

} // namespace vorn_common_qt

#endif
