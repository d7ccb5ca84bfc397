/*
 * Gives each Hemisphere message identifier a C++ type, so that driver and application exchange
 * typed fields instead of raw bytes. Contents that fit a template of base_msgs.h are plain aliases
 * of it; contents with optional parts, several fields or nested blocks get a class written out
 * here. On the way out encodeContents() writes the fields; on the way in makeMsg() chooses the
 * class by the identifier and the decoding constructor fills it. HEMI_MSG_CLASS_LIST pairs the
 * classes with their identifiers for code that must handle them all, so a new class needs a row
 * there as well as its declaration. A new flag needs only its row in HEMI_FLAG_MSGS, which feeds
 * both.
 */
#ifndef HEMISPHERE_UIMSG_MESSAGES_H
#define HEMISPHERE_UIMSG_MESSAGES_H

// The Hemisphere device messages: one class per identifier (msg_types.h),
// named after the message with the ending Msg_t. One-value messages hold
// `value`, record messages `record`; the others name their fields. Every
// class has a default constructor (key and defaults) and a decoding
// constructor, which lets the decoder's error pass to the caller.

#include "hemisphere_uimsg/base_msgs.h"
#include "hemisphere_uimsg/config_records.h"
#include "hemisphere_uimsg/enums.h"
#include "hemisphere_uimsg/msg_types.h"
#include "hemisphere_uimsg/status_records.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vorn {
namespace hemisphere {

// Declares a message class with its own fields: constructors, destructor
// and codec.
#define HEMI_MSG_CLASS_HEAD(cls, id)                                                               \
public:                                                                                            \
    static constexpr msgType_t ID = id;                                                            \
    cls();                                                                                         \
    explicit cls(msg_decoder_t& dec);                                                              \
    ~cls() override;                                                                               \
    void encodeContents(msg_encoder_t& enc) const override;                                        \
    void decodeContents(msg_decoder_t& dec) override;

// Asks for the current value of one message; 0 (all) gets no answer.
class queryMsg_t : public msg_t {
    // The macro opens with "public:", and that access stays in force for the fields below it. It
    // has to remain the first line of the class, or fields placed above it would be private.
    HEMI_MSG_CLASS_HEAD(queryMsg_t, MSG_QUERY)
    std::uint8_t id = 0;  // identifier asked for
};

// Pairs a port with its line speed. Port and rate belong together, so the message is a class of
// its own and not a valueMsg_t, which has room for one value.
class serialPortConfigMsg_t : public msg_t {
    HEMI_MSG_CLASS_HEAD(serialPortConfigMsg_t, MSG_SERIAL_PORT_CONFIG)
    port_t port = PORT_A;
    // A new message names port A with a rate of 0, which is only a placeholder; the sender has to
    // fill in both fields.
    std::uint32_t baudRate = 0;
};

// Carries the SBAS satellites in use together with how they were chosen. PRNs are held in 32 bits
// here, whereas prnsExcludedMsg_t keeps its PRNs in one byte each, so values copied from this list
// to that one are narrowed.
class sbasPrnsMsg_t : public msg_t {
    HEMI_MSG_CLASS_HEAD(sbasPrnsMsg_t, MSG_SBAS_PRNS)
    std::vector<std::uint32_t> prns;
    // True from the start, so a new message with its empty list stands for automatic choice. A
    // sender that fills prns for a manual choice must clear this flag as well; adding to the list
    // does not change it.
    bool automatic = true;
};

// Masked: the source iff bit 0, the type iff bit 1.
class diffSourceTypeMsg_t : public msg_t, public hemisphere_family::diff_source_type_bits {
    // Mask 1 sends the source alone, 2 the type alone and 3 both. The mask starts at 0, so a new
    // message carries neither, and assigning a field has no effect on the wire until its bit is
    // set too.
    HEMI_MSG_CLASS_HEAD(diffSourceTypeMsg_t, MSG_DIFF_SOURCE_TYPE)
    std::uint8_t mask = 0;
    // Meaningful only while bit 0 of the mask is set. DIFF_SRC_NONE is also the initial value, so
    // a reader can't tell "no source" from "not sent" without testing the mask.
    diffSource_t source = DIFF_SRC_NONE;
    // The same holds for bit 1: test it before reading, since DIFF_TYPE_NONE may be just the
    // initial value.
    diffType_t diffType = DIFF_TYPE_NONE;
};

// Lists the types alone, without a state for each. Which of them are switched on is told by
// diffTypesEnabledMsg_t, whose entries pair the same enumeration with a flag, so the two lists
// have different layouts on the wire and can't stand in for each other.
class diffTypesAvailableMsg_t : public msg_t {
    HEMI_MSG_CLASS_HEAD(diffTypesAvailableMsg_t, MSG_DIFF_TYPES_AVAILABLE)
    std::vector<diffType_t> types;
};

// Open a log file (an empty name lets the receiver name it) / the open file.
class flashDriveOpenFileMsg_t : public msg_t {
    // The one class serves as command and as report, so a reader has to know which end sent it
    // before taking the name as a wish or as a fact.
    HEMI_MSG_CLASS_HEAD(flashDriveOpenFileMsg_t, MSG_FLASH_DRIVE_OPEN_FILE)
    std::string fileName;
    // Append is the initial choice, so a sender that wants otherwise has to clear it explicitly.
    bool append = true;
};

// Flags: the GPS list travels iff bit 0, the GLONASS list iff bit 1.
class prnsExcludedMsg_t : public msg_t, public hemisphere_family::prns_excluded_bits {
    // The flags tell a list that is absent from one that is empty. With flags 2 and an empty
    // glonassPrns, an empty GLONASS list travels and nothing is said about GPS; with flags 0
    // neither list travels, even if both vectors hold entries.
    HEMI_MSG_CLASS_HEAD(prnsExcludedMsg_t, MSG_PRNS_EXCLUDED)
    std::uint8_t flags = 0;
    // Filling this vector does not set bit 0; the sender does that separately, and a reader tests
    // the bit before taking an empty vector to mean that no GPS satellite is excluded.
    std::vector<std::uint8_t> gpsPrns;
    // Tied to bit 1 in the same way. As in the GPS list, an element holds 0 to 255, so a larger
    // number would wrap when stored.
    std::vector<std::uint8_t> glonassPrns;
};

// A receiver refused a setting.
class errorTextMsg_t : public msg_t {
    // The enumeration has no "no error" value. A new message already names the reference position,
    // so a sender has to set the field for any other refusal.
    HEMI_MSG_CLASS_HEAD(errorTextMsg_t, MSG_ERROR_TEXT)
    errorType_t error = ERROR_RTK_REF_POSITION;
    // Explanation to go with the code above. Code that reacts to the refusal should switch on the
    // enumeration, since this is free text.
    std::string text;
};

// The position travels only when the current position is not used.
class rtkRefPositionMsg_t : public msg_t {
    // The flag decides the length of the contents, so encoder and decoder must test it the same
    // way, and it has to be read before the position. It starts false, which means that a new
    // message does carry a position: latitude, longitude and height all 0.
    HEMI_MSG_CLASS_HEAD(rtkRefPositionMsg_t, MSG_RTK_REF_POSITION)
    bool useCurrentPosition = false;
    // Latitude and longitude are in radians and the height in metres, as in rtkBasePositionMsg_t,
    // which uses the same record without a flag. When useCurrentPosition is true this member is
    // not sent, so a receiving end must not take it for the reference position.
    rtkPosition_t record;
};

// Frequency and baud rate travel only when the selection is not automatic.
class lbandSatSelectMsg_t : public msg_t {
    // The flag starts false, unlike the one in sbasPrnsMsg_t. A new message therefore stands for a
    // manual selection with frequency 0 and baud rate 0, and a sender either sets both values or
    // sets the flag.
    HEMI_MSG_CLASS_HEAD(lbandSatSelectMsg_t, MSG_LBAND_SAT_SELECT)
    bool automatic = false;
    // Valid only for a manual selection. After decoding an automatic one, this and the baud rate
    // hold nothing that came from the message.
    double frequency = 0.0;
    // Belongs to the frequency: the two travel together or not at all, whereas
    // lbandSelectedSatInfo_t gives each of them a mask bit of its own.
    std::uint32_t baudRate = 0;
};

// Describes one SBAS satellite. The PRN stands outside the record, which is why this is not a
// recordMsg_t like lbandSatInfoMsg_t. A separate message without contents, sbasSatInfoStartMsg_t,
// marks the start of the list, so a receiving end collects these one by one after it.
class sbasSatInfoMsg_t : public msg_t {
    HEMI_MSG_CLASS_HEAD(sbasSatInfoMsg_t, MSG_SBAS_SAT_INFO)
    std::uint32_t prn = 0;
    // The details of the satellite named by prn; the two have to be set and stored together.
    sbasSatInfo_t record;
};

// Adds a time to the L-band statistics record, and so needs a class of its own where rtkStatsMsg_t
// gets by with recordMsg_t.
class lbandStatsMsg_t : public msg_t {
    HEMI_MSG_CLASS_HEAD(lbandStatsMsg_t, MSG_LBAND_STATS)
    lbandStats_t record;
    // Starts at 0 and is not filled by any initializer here, so the sender has to supply the time.
    double timeStamp = 0.0;  // UTC seconds
};

// Sentence output of one port: every configured sentence when the driver
// sends it; the sentences to command when the application does.
class outputAsciiMsg_t : public msg_t {
    // The meaning of a missing sentence depends on the direction. In a report from the driver, the
    // list is the whole configuration, so a sentence not in it is not configured. In a command
    // from the application, the list names just the sentences to act on.
    HEMI_MSG_CLASS_HEAD(outputAsciiMsg_t, MSG_OUTPUT_ASCII)
    struct block_t {
        // Sentences are identified by text here, where the binary blocks use a number. The two
        // block_t types are nested in their messages, so they share a name without being
        // interchangeable.
        std::string name;
        double rate = 0.0;
    };
    // One message covers one port, so describing several ports takes several messages. The initial
    // value is a real port, so a forgotten assignment would address port A instead of failing.
    port_t port = PORT_A;
    // Kept as a vector, not a map: order is preserved, and nothing in the type prevents the same
    // name from appearing twice.
    std::vector<block_t> blocks;
};

// Binary output of one port.
class outputBinaryMsg_t : public msg_t {
    // Has the same shape as outputAsciiMsg_t, a port followed by blocks, but with its own
    // identifier and block type. A complete picture of a port's output therefore takes both
    // messages.
    HEMI_MSG_CLASS_HEAD(outputBinaryMsg_t, MSG_OUTPUT_BINARY)
    struct block_t {
        // Number of the binary message to output, 0 to 65535. It is not one of the identifiers of
        // msg_types.h, which select the classes in this header.
        std::uint16_t id = 0;
        double rate = 0.0;
    };
    port_t port = PORT_A;
    // Empty in a new message, which then names a port and no output at all.
    std::vector<block_t> blocks;
};

#undef HEMI_MSG_CLASS_HEAD

// ---- Messages without contents --------------------------------------------
using flashDriveCloseFileMsg_t = emptyMsg_t<MSG_FLASH_DRIVE_CLOSE_FILE>;
using flashDriveDirStartMsg_t = emptyMsg_t<MSG_FLASH_DRIVE_DIR_START>;
using outputStartMsg_t = emptyMsg_t<MSG_OUTPUT_START>;
using forceHeadingSearchMsg_t = emptyMsg_t<MSG_FORCE_HEADING_SEARCH>;
using forceTiltCalibrationMsg_t = emptyMsg_t<MSG_FORCE_TILT_CALIBRATION>;
using lbandSatInfoStartMsg_t = emptyMsg_t<MSG_LBAND_SAT_INFO_START>;
using sbasSatInfoStartMsg_t = emptyMsg_t<MSG_SBAS_SAT_INFO_START>;
using saveSettingsMsg_t = emptyMsg_t<MSG_SAVE_SETTINGS>;

// ---- One-value messages ---------------------------------------------------
using activePortMsg_t = valueMsg_t<MSG_ACTIVE_PORT, port_t>;
using elevationMaskMsg_t = valueMsg_t<MSG_ELEVATION_MASK, std::uint8_t>;
using maxDiffAgeMsg_t = valueMsg_t<MSG_MAX_DIFF_AGE, std::uint32_t>;
using rebootMsg_t = valueMsg_t<MSG_REBOOT, bool>;  // OMNI boot; false by default
using flashDriveConnectedMsg_t = valueMsg_t<MSG_FLASH_DRIVE_CONNECTED, bool>;
using flashDriveFreeSpaceMsg_t = valueMsg_t<MSG_FLASH_DRIVE_FREE_SPACE, std::uint64_t>;
using flashDriveDirEntryMsg_t = valueMsg_t<MSG_FLASH_DRIVE_DIR_ENTRY, std::string>;
using outputOffMsg_t = valueMsg_t<MSG_OUTPUT_OFF, port_t>;
using courseSmoothingMsg_t = valueMsg_t<MSG_COURSE_SMOOTHING, double>;
using speedSmoothingMsg_t = valueMsg_t<MSG_SPEED_SMOOTHING, double>;
using bootLoaderVersionMsg_t = valueMsg_t<MSG_BOOT_LOADER_VERSION, std::uint32_t>;
using rtkTransmitEnabledMsg_t = valueMsg_t<MSG_RTK_TRANSMIT_ENABLED, bool>;
using rtkBearingMsg_t = valueMsg_t<MSG_RTK_BEARING, double>;
using rtkBaseStationIdMsg_t = valueMsg_t<MSG_RTK_BASE_STATION_ID, std::uint32_t>;
using antennaNameMsg_t = valueMsg_t<MSG_ANTENNA_NAME, std::string>;
using modelNameMsg_t = valueMsg_t<MSG_MODEL_NAME, std::string>;
using menuVersionMsg_t = valueMsg_t<MSG_MENU_VERSION, std::string>;
using bdsOffsetMsg_t = valueMsg_t<MSG_BDS_OFFSET, std::uint32_t>;
using positionPrecisionMsg_t = valueMsg_t<MSG_POSITION_PRECISION, std::uint32_t>;
using resetMsg_t = valueMsg_t<MSG_RESET, resetType_t>;

// ---- Lists of items switched on or off -------------------------------------
using diffTypesEnabledMsg_t = enabledListMsg_t<MSG_DIFF_TYPES_ENABLED, diffType_t>;
using diffConstellationsMsg_t = enabledListMsg_t<MSG_DIFF_CONSTELLATIONS, diffConstellation_t>;
using rtcm3MsgsEnabledMsg_t = enabledListMsg_t<MSG_RTCM3_MSGS_ENABLED, rtcm3MsgType_t>;

// ---- Record messages --------------------------------------------------------
using receiverTypeMsg_t = recordMsg_t<MSG_RECEIVER_TYPE, receiverTypeInfo_t>;
using receiverInfoMsg_t = recordMsg_t<MSG_RECEIVER_INFO, receiverInfo_t>;
using rtkTransmitStatusMsg_t = recordMsg_t<MSG_RTK_TRANSMIT_STATUS, rtkTransmitStatus_t>;
using rtkBasePositionMsg_t = recordMsg_t<MSG_RTK_BASE_POSITION, rtkPosition_t>;
using rtkDistancesMsg_t = recordMsg_t<MSG_RTK_DISTANCES, rtkDistances_t>;
using raimSettingsMsg_t = recordMsg_t<MSG_RAIM_SETTINGS, raimSettings_t>;
using lbandSelectedSatMsg_t = recordMsg_t<MSG_LBAND_SELECTED_SAT, lbandSelectedSatInfo_t>;
using lbandSatInfoMsg_t = recordMsg_t<MSG_LBAND_SAT_INFO, lbandSatInfo_t>;
using sbasSelectedSatMsg_t = recordMsg_t<MSG_SBAS_SELECTED_SAT, sbasSelectedSatInfo_t>;
using rtkFixProgressMsg_t = recordMsg_t<MSG_RTK_FIX_PROGRESS, rtkFixProgress_t>;
using rtkStatsMsg_t = recordMsg_t<MSG_RTK_STATS, rtkStats_t>;
using extNavInfoMsg_t = recordMsg_t<MSG_EXT_NAV_INFO, extNavInfo_t>;
using altitudeAidingConfigMsg_t = recordMsg_t<MSG_ALTITUDE_AIDING_CONFIG, altitudeAidingConfig_t>;
using smartLinkConfigMsg_t = recordMsg_t<MSG_SMART_LINK_CONFIG, smartLinkConfig_t>;
using dynamicModeConfigMsg_t = recordMsg_t<MSG_DYNAMIC_MODE_CONFIG, dynamicModeConfig_t>;

// ---- One-value families -----------------------------------------------------
using calcAntennaSepMsg_t = familyMsg_t<antennaSepMsg_t, MSG_CALC_ANTENNA_SEP>;
using manualAntennaSepMsg_t = familyMsg_t<antennaSepMsg_t, MSG_MANUAL_ANTENNA_SEP>;
using headingBiasMsg_t = familyMsg_t<angleBiasMsg_t, MSG_HEADING_BIAS>;
using pitchRollBiasMsg_t = familyMsg_t<angleBiasMsg_t, MSG_PITCH_ROLL_BIAS>;
using headingSmoothingMsg_t = familyMsg_t<smoothingMsg_t, MSG_HEADING_SMOOTHING>;
using rateOfTurnSmoothingMsg_t = familyMsg_t<smoothingMsg_t, MSG_RATE_OF_TURN_SMOOTHING>;
using pitchSmoothingMsg_t = familyMsg_t<smoothingMsg_t, MSG_PITCH_SMOOTHING>;

// Turns one row into one alias: X(levelModeMsg_t, MSG_LEVEL_MODE) becomes using levelModeMsg_t =
// familyMsg_t<flagMsg_t, MSG_LEVEL_MODE>. Since familyMsg_t derives from its base, code that
// handles flagMsg_t can take any of these and tell them apart by the message's identifier.
#define HEMI_FLAG_ALIAS(cls, id) using cls = familyMsg_t<flagMsg_t, id>;
// The single table of flag messages that have a class. It takes the macro to apply as its
// argument, so the same rows yield the aliases below and, at the end of HEMI_MSG_CLASS_LIST, the
// class and identifier pairs. Every row but the last needs its trailing backslash, and no comment
// can follow one.
#define HEMI_FLAG_MSGS(X)                                                                          \
    X(antennaSepExactModeMsg_t, MSG_ANTENNA_SEP_EXACT_MODE)                                        \
    X(flipBoardModeMsg_t, MSG_FLIP_BOARD_MODE)                                                     \
    X(gyroAidingModeMsg_t, MSG_GYRO_AIDING_MODE)                                                   \
    X(highMultipathModeMsg_t, MSG_HIGH_MULTIPATH_MODE)                                             \
    X(levelModeMsg_t, MSG_LEVEL_MODE)                                                              \
    X(movingBaseModeMsg_t, MSG_MOVING_BASE_MODE)                                                   \
    X(negativeTiltModeMsg_t, MSG_NEGATIVE_TILT_MODE)                                               \
    X(tiltAidingModeMsg_t, MSG_TILT_AIDING_MODE)                                                   \
    X(rollModeMsg_t, MSG_ROLL_MODE)                                                                \
    X(headingPrefixMsg_t, MSG_HEADING_PREFIX)                                                      \
    X(baseModeMsg_t, MSG_BASE_MODE)                                                                \
    X(beidouOffModeMsg_t, MSG_BEIDOU_OFF_MODE)                                                     \
    X(cmrPlusModeMsg_t, MSG_CMR_PLUS_MODE)                                                         \
    X(fixedBaseModeMsg_t, MSG_FIXED_BASE_MODE)                                                     \
    X(forestModeMsg_t, MSG_FOREST_MODE)                                                            \
    X(glonassOffModeMsg_t, MSG_GLONASS_OFF_MODE)                                                   \
    X(glonassRtcm3ModeMsg_t, MSG_GLONASS_RTCM3_MODE)                                               \
    X(gpsOffModeMsg_t, MSG_GPS_OFF_MODE)                                                           \
    X(gpsOnlyModeMsg_t, MSG_GPS_ONLY_MODE)                                                         \
    X(l1OnlyModeMsg_t, MSG_L1_ONLY_MODE)                                                           \
    X(nmeaNullFieldsModeMsg_t, MSG_NMEA_NULL_FIELDS_MODE)                                          \
    X(nmeaUpdateTimeModeMsg_t, MSG_NMEA_UPDATE_TIME_MODE)                                          \
    X(sbasRangingModeMsg_t, MSG_SBAS_RANGING_MODE)                                                 \
    X(sbasRangingNoRtkModeMsg_t, MSG_SBAS_RANGING_NO_RTK_MODE)                                     \
    X(sureTrackModeMsg_t, MSG_SURE_TRACK_MODE)                                                     \
    X(tunnelModeMsg_t, MSG_TUNNEL_MODE)                                                            \
    X(uncorrectedSatsModeMsg_t, MSG_UNCORRECTED_SATS_MODE)                                         \
    X(ggaAllGnssMsg_t, MSG_GGA_ALL_GNSS)                                                           \
    X(signalGalileoMsg_t, MSG_SIGNAL_GALILEO)
// Declares the aliases. No semicolon follows because each expanded row brings its own. The row
// macro is dropped right afterwards, but HEMI_FLAG_MSGS has to stay defined: HEMI_MSG_CLASS_LIST
// expands it only where that list is used, which may be in another source file.
HEMI_FLAG_MSGS(HEMI_FLAG_ALIAS)
#undef HEMI_FLAG_ALIAS

// Every message class with its fixed identifier: the classes of their own
// in identifier order, then the flags above. The signal flags of BeiDou,
// GLONASS and GPS have no class of their own (they travel as flagMsg_t with
// their identifier, HEMI_BARE_FLAG_LIST); the signal lists have no message.
#define HEMI_MSG_CLASS_LIST(X)                                                                     \
    X(queryMsg_t, MSG_QUERY)                                                                       \
    X(activePortMsg_t, MSG_ACTIVE_PORT)                                                            \
    X(elevationMaskMsg_t, MSG_ELEVATION_MASK)                                                      \
    X(maxDiffAgeMsg_t, MSG_MAX_DIFF_AGE)                                                           \
    X(serialPortConfigMsg_t, MSG_SERIAL_PORT_CONFIG)                                               \
    X(sbasPrnsMsg_t, MSG_SBAS_PRNS)                                                                \
    X(rebootMsg_t, MSG_REBOOT)                                                                     \
    X(diffSourceTypeMsg_t, MSG_DIFF_SOURCE_TYPE)                                                   \
    X(diffTypesAvailableMsg_t, MSG_DIFF_TYPES_AVAILABLE)                                           \
    X(diffTypesEnabledMsg_t, MSG_DIFF_TYPES_ENABLED)                                               \
    X(diffConstellationsMsg_t, MSG_DIFF_CONSTELLATIONS)                                            \
    X(flashDriveConnectedMsg_t, MSG_FLASH_DRIVE_CONNECTED)                                         \
    X(flashDriveOpenFileMsg_t, MSG_FLASH_DRIVE_OPEN_FILE)                                          \
    X(flashDriveCloseFileMsg_t, MSG_FLASH_DRIVE_CLOSE_FILE)                                        \
    X(flashDriveFreeSpaceMsg_t, MSG_FLASH_DRIVE_FREE_SPACE)                                        \
    X(flashDriveDirStartMsg_t, MSG_FLASH_DRIVE_DIR_START)                                          \
    X(flashDriveDirEntryMsg_t, MSG_FLASH_DRIVE_DIR_ENTRY)                                          \
    X(outputStartMsg_t, MSG_OUTPUT_START)                                                          \
    X(outputAsciiMsg_t, MSG_OUTPUT_ASCII)                                                          \
    X(outputBinaryMsg_t, MSG_OUTPUT_BINARY)                                                        \
    X(outputOffMsg_t, MSG_OUTPUT_OFF)                                                              \
    X(courseSmoothingMsg_t, MSG_COURSE_SMOOTHING)                                                  \
    X(speedSmoothingMsg_t, MSG_SPEED_SMOOTHING)                                                    \
    X(receiverTypeMsg_t, MSG_RECEIVER_TYPE)                                                        \
    X(receiverInfoMsg_t, MSG_RECEIVER_INFO)                                                        \
    X(bootLoaderVersionMsg_t, MSG_BOOT_LOADER_VERSION)                                             \
    X(prnsExcludedMsg_t, MSG_PRNS_EXCLUDED)                                                        \
    X(errorTextMsg_t, MSG_ERROR_TEXT)                                                              \
    X(rtkRefPositionMsg_t, MSG_RTK_REF_POSITION)                                                   \
    X(rtkTransmitEnabledMsg_t, MSG_RTK_TRANSMIT_ENABLED)                                           \
    X(rtkTransmitStatusMsg_t, MSG_RTK_TRANSMIT_STATUS)                                             \
    X(rtkBasePositionMsg_t, MSG_RTK_BASE_POSITION)                                                 \
    X(rtkDistancesMsg_t, MSG_RTK_DISTANCES)                                                        \
    X(rtkBearingMsg_t, MSG_RTK_BEARING)                                                            \
    X(rtkBaseStationIdMsg_t, MSG_RTK_BASE_STATION_ID)                                              \
    X(antennaNameMsg_t, MSG_ANTENNA_NAME)                                                          \
    X(rtcm3MsgsEnabledMsg_t, MSG_RTCM3_MSGS_ENABLED)                                               \
    X(calcAntennaSepMsg_t, MSG_CALC_ANTENNA_SEP)                                                   \
    X(manualAntennaSepMsg_t, MSG_MANUAL_ANTENNA_SEP)                                               \
    X(headingBiasMsg_t, MSG_HEADING_BIAS)                                                          \
    X(pitchRollBiasMsg_t, MSG_PITCH_ROLL_BIAS)                                                     \
    X(headingSmoothingMsg_t, MSG_HEADING_SMOOTHING)                                                \
    X(rateOfTurnSmoothingMsg_t, MSG_RATE_OF_TURN_SMOOTHING)                                        \
    X(pitchSmoothingMsg_t, MSG_PITCH_SMOOTHING)                                                    \
    X(forceHeadingSearchMsg_t, MSG_FORCE_HEADING_SEARCH)                                           \
    X(forceTiltCalibrationMsg_t, MSG_FORCE_TILT_CALIBRATION)                                       \
    X(raimSettingsMsg_t, MSG_RAIM_SETTINGS)                                                        \
    X(modelNameMsg_t, MSG_MODEL_NAME)                                                              \
    X(menuVersionMsg_t, MSG_MENU_VERSION)                                                          \
    X(bdsOffsetMsg_t, MSG_BDS_OFFSET)                                                              \
    X(positionPrecisionMsg_t, MSG_POSITION_PRECISION)                                              \
    X(lbandSelectedSatMsg_t, MSG_LBAND_SELECTED_SAT)                                               \
    X(lbandSatInfoMsg_t, MSG_LBAND_SAT_INFO)                                                       \
    X(lbandSatInfoStartMsg_t, MSG_LBAND_SAT_INFO_START)                                            \
    X(lbandSatSelectMsg_t, MSG_LBAND_SAT_SELECT)                                                   \
    X(sbasSelectedSatMsg_t, MSG_SBAS_SELECTED_SAT)                                                 \
    X(sbasSatInfoMsg_t, MSG_SBAS_SAT_INFO)                                                         \
    X(sbasSatInfoStartMsg_t, MSG_SBAS_SAT_INFO_START)                                              \
    X(resetMsg_t, MSG_RESET)                                                                       \
    X(saveSettingsMsg_t, MSG_SAVE_SETTINGS)                                                        \
    X(rtkFixProgressMsg_t, MSG_RTK_FIX_PROGRESS)                                                   \
    X(rtkStatsMsg_t, MSG_RTK_STATS)                                                                \
    X(lbandStatsMsg_t, MSG_LBAND_STATS)                                                            \
    X(extNavInfoMsg_t, MSG_EXT_NAV_INFO)                                                           \
    X(altitudeAidingConfigMsg_t, MSG_ALTITUDE_AIDING_CONFIG)                                       \
    X(smartLinkConfigMsg_t, MSG_SMART_LINK_CONFIG)                                                 \
    X(dynamicModeConfigMsg_t, MSG_DYNAMIC_MODE_CONFIG)                                             \
    HEMI_FLAG_MSGS(X)

// Builds the message of identifier `type` from a decoder positioned after
// the key: the class of the identifier, a flagMsg_t for the signal flags
// 99, 101 and 102; null for an identifier without a message (0, 91, 92, 97,
// 98, above 103). Errors of the decoder pass on.
std::unique_ptr<msg_t> makeMsg(std::uint32_t type, msg_decoder_t& dec);

} // namespace hemisphere
} // namespace vorn

#endif
