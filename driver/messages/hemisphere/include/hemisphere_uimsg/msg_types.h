#ifndef HEMISPHERE_UIMSG_MSG_TYPES_H
#define HEMISPHERE_UIMSG_MSG_TYPES_H

// Identifiers of the Hemisphere device messages (the second key word; the
// category is the core's device category and the third word 255).

#include <cstdint>

namespace vorn {
namespace hemisphere {

enum msgType_t : std::uint32_t {
    MSG_QUERY = 1,
    MSG_ACTIVE_PORT = 2,
    MSG_ELEVATION_MASK = 3,
    MSG_MAX_DIFF_AGE = 4,
    MSG_SERIAL_PORT_CONFIG = 5,
    MSG_SBAS_PRNS = 6,
    MSG_REBOOT = 7,
    MSG_DIFF_SOURCE_TYPE = 8,
    MSG_DIFF_TYPES_AVAILABLE = 9,
    MSG_DIFF_TYPES_ENABLED = 10,
    MSG_DIFF_CONSTELLATIONS = 11,
    MSG_FLASH_DRIVE_CONNECTED = 12,
    MSG_FLASH_DRIVE_OPEN_FILE = 13,
    MSG_FLASH_DRIVE_CLOSE_FILE = 14,
    MSG_FLASH_DRIVE_FREE_SPACE = 15,
    MSG_FLASH_DRIVE_DIR_START = 16,
    MSG_FLASH_DRIVE_DIR_ENTRY = 17,
    MSG_OUTPUT_START = 18,
    MSG_OUTPUT_ASCII = 19,
    MSG_OUTPUT_BINARY = 20,
    MSG_OUTPUT_OFF = 21,
    MSG_COURSE_SMOOTHING = 22,
    MSG_SPEED_SMOOTHING = 23,
    MSG_RECEIVER_TYPE = 24,
    MSG_RECEIVER_INFO = 25,
    MSG_BOOT_LOADER_VERSION = 26,
    MSG_PRNS_EXCLUDED = 27,
    MSG_ERROR_TEXT = 28,
    MSG_RTK_REF_POSITION = 29,
    MSG_RTK_TRANSMIT_ENABLED = 30,
    MSG_RTK_TRANSMIT_STATUS = 31,
    MSG_RTK_BASE_POSITION = 32,
    MSG_RTK_DISTANCES = 33,
    MSG_RTK_BEARING = 34,
    MSG_RTK_BASE_STATION_ID = 35,
    MSG_ANTENNA_NAME = 36,
    MSG_RTCM3_MSGS_ENABLED = 37,
    MSG_CALC_ANTENNA_SEP = 38,
    MSG_MANUAL_ANTENNA_SEP = 39,
    MSG_ANTENNA_SEP_EXACT_MODE = 40,
    MSG_FLIP_BOARD_MODE = 41,
    MSG_GYRO_AIDING_MODE = 42,
    MSG_HIGH_MULTIPATH_MODE = 43,
    MSG_LEVEL_MODE = 44,
    MSG_MOVING_BASE_MODE = 45,
    MSG_NEGATIVE_TILT_MODE = 46,
    MSG_TILT_AIDING_MODE = 47,
    MSG_ROLL_MODE = 48,
    MSG_HEADING_PREFIX = 49,
    MSG_HEADING_BIAS = 50,
    MSG_PITCH_ROLL_BIAS = 51,
    MSG_HEADING_SMOOTHING = 52,
    MSG_RATE_OF_TURN_SMOOTHING = 53,
    MSG_PITCH_SMOOTHING = 54,
    MSG_FORCE_HEADING_SEARCH = 55,
    MSG_FORCE_TILT_CALIBRATION = 56,
    MSG_RAIM_SETTINGS = 57,
    MSG_MODEL_NAME = 58,
    MSG_MENU_VERSION = 59,
    MSG_BASE_MODE = 60,
    MSG_BEIDOU_OFF_MODE = 61,
    MSG_CMR_PLUS_MODE = 62,
    MSG_FIXED_BASE_MODE = 63,
    MSG_FOREST_MODE = 64,
    MSG_GLONASS_OFF_MODE = 65,
    MSG_GLONASS_RTCM3_MODE = 66,
    MSG_GPS_OFF_MODE = 67,
    MSG_GPS_ONLY_MODE = 68,
    MSG_L1_ONLY_MODE = 69,
    MSG_NMEA_NULL_FIELDS_MODE = 70,
    MSG_NMEA_UPDATE_TIME_MODE = 71,
    MSG_SBAS_RANGING_MODE = 72,
    MSG_SBAS_RANGING_NO_RTK_MODE = 73,
    MSG_SURE_TRACK_MODE = 74,
    MSG_TUNNEL_MODE = 75,
    MSG_UNCORRECTED_SATS_MODE = 76,
    MSG_BDS_OFFSET = 77,
    MSG_GGA_ALL_GNSS = 78,
    MSG_POSITION_PRECISION = 79,
    MSG_LBAND_SELECTED_SAT = 80,
    MSG_LBAND_SAT_INFO = 81,
    MSG_LBAND_SAT_INFO_START = 82,
    MSG_LBAND_SAT_SELECT = 83,
    MSG_SBAS_SELECTED_SAT = 84,
    MSG_SBAS_SAT_INFO = 85,
    MSG_SBAS_SAT_INFO_START = 86,
    MSG_RESET = 87,
    MSG_SAVE_SETTINGS = 88,
    MSG_RTK_FIX_PROGRESS = 89,
    MSG_RTK_STATS = 90,
    MSG_LBAND_STATS = 93,
    MSG_EXT_NAV_INFO = 94,
    MSG_ALTITUDE_AIDING_CONFIG = 95,
    MSG_SMART_LINK_CONFIG = 96,
    MSG_SIGNAL_INCLUDE_LIST = 97,
    MSG_SIGNAL_EXCLUDE_LIST = 98,
    MSG_SIGNAL_BEIDOU = 99,
    MSG_SIGNAL_GALILEO = 100,
    MSG_SIGNAL_GLONASS = 101,
    MSG_SIGNAL_GPS = 102,
    MSG_DYNAMIC_MODE_CONFIG = 103,
};

// Every message class with its fixed identifier, in identifier order. The
// signal flags 99, 101 and 102 have no class of their own (they travel as
// flagMsg_t with their identifier); 97 and 98 have no message.
#define HEMI_MSG_CLASS_LIST(X) \
    X(queryMsg_t, 1) \
    X(activePortMsg_t, 2) \
    X(elevationMaskMsg_t, 3) \
    X(maxDiffAgeMsg_t, 4) \
    X(serialPortConfigMsg_t, 5) \
    X(sbasPrnsMsg_t, 6) \
    X(rebootMsg_t, 7) \
    X(diffSourceTypeMsg_t, 8) \
    X(diffTypesAvailableMsg_t, 9) \
    X(diffTypesEnabledMsg_t, 10) \
    X(diffConstellationsMsg_t, 11) \
    X(flashDriveConnectedMsg_t, 12) \
    X(flashDriveOpenFileMsg_t, 13) \
    X(flashDriveCloseFileMsg_t, 14) \
    X(flashDriveFreeSpaceMsg_t, 15) \
    X(flashDriveDirStartMsg_t, 16) \
    X(flashDriveDirEntryMsg_t, 17) \
    X(outputStartMsg_t, 18) \
    X(outputAsciiMsg_t, 19) \
    X(outputBinaryMsg_t, 20) \
    X(outputOffMsg_t, 21) \
    X(courseSmoothingMsg_t, 22) \
    X(speedSmoothingMsg_t, 23) \
    X(receiverTypeMsg_t, 24) \
    X(receiverInfoMsg_t, 25) \
    X(bootLoaderVersionMsg_t, 26) \
    X(prnsExcludedMsg_t, 27) \
    X(errorTextMsg_t, 28) \
    X(rtkRefPositionMsg_t, 29) \
    X(rtkTransmitEnabledMsg_t, 30) \
    X(rtkTransmitStatusMsg_t, 31) \
    X(rtkBasePositionMsg_t, 32) \
    X(rtkDistancesMsg_t, 33) \
    X(rtkBearingMsg_t, 34) \
    X(rtkBaseStationIdMsg_t, 35) \
    X(antennaNameMsg_t, 36) \
    X(rtcm3MsgsEnabledMsg_t, 37) \
    X(calcAntennaSepMsg_t, 38) \
    X(manualAntennaSepMsg_t, 39) \
    X(antennaSepExactModeMsg_t, 40) \
    X(flipBoardModeMsg_t, 41) \
    X(gyroAidingModeMsg_t, 42) \
    X(highMultipathModeMsg_t, 43) \
    X(levelModeMsg_t, 44) \
    X(movingBaseModeMsg_t, 45) \
    X(negativeTiltModeMsg_t, 46) \
    X(tiltAidingModeMsg_t, 47) \
    X(rollModeMsg_t, 48) \
    X(headingPrefixMsg_t, 49) \
    X(headingBiasMsg_t, 50) \
    X(pitchRollBiasMsg_t, 51) \
    X(headingSmoothingMsg_t, 52) \
    X(rateOfTurnSmoothingMsg_t, 53) \
    X(pitchSmoothingMsg_t, 54) \
    X(forceHeadingSearchMsg_t, 55) \
    X(forceTiltCalibrationMsg_t, 56) \
    X(raimSettingsMsg_t, 57) \
    X(modelNameMsg_t, 58) \
    X(menuVersionMsg_t, 59) \
    X(baseModeMsg_t, 60) \
    X(beidouOffModeMsg_t, 61) \
    X(cmrPlusModeMsg_t, 62) \
    X(fixedBaseModeMsg_t, 63) \
    X(forestModeMsg_t, 64) \
    X(glonassOffModeMsg_t, 65) \
    X(glonassRtcm3ModeMsg_t, 66) \
    X(gpsOffModeMsg_t, 67) \
    X(gpsOnlyModeMsg_t, 68) \
    X(l1OnlyModeMsg_t, 69) \
    X(nmeaNullFieldsModeMsg_t, 70) \
    X(nmeaUpdateTimeModeMsg_t, 71) \
    X(sbasRangingModeMsg_t, 72) \
    X(sbasRangingNoRtkModeMsg_t, 73) \
    X(sureTrackModeMsg_t, 74) \
    X(tunnelModeMsg_t, 75) \
    X(uncorrectedSatsModeMsg_t, 76) \
    X(bdsOffsetMsg_t, 77) \
    X(ggaAllGnssMsg_t, 78) \
    X(positionPrecisionMsg_t, 79) \
    X(lbandSelectedSatMsg_t, 80) \
    X(lbandSatInfoMsg_t, 81) \
    X(lbandSatInfoStartMsg_t, 82) \
    X(lbandSatSelectMsg_t, 83) \
    X(sbasSelectedSatMsg_t, 84) \
    X(sbasSatInfoMsg_t, 85) \
    X(sbasSatInfoStartMsg_t, 86) \
    X(resetMsg_t, 87) \
    X(saveSettingsMsg_t, 88) \
    X(rtkFixProgressMsg_t, 89) \
    X(rtkStatsMsg_t, 90) \
    X(lbandStatsMsg_t, 93) \
    X(extNavInfoMsg_t, 94) \
    X(altitudeAidingConfigMsg_t, 95) \
    X(smartLinkConfigMsg_t, 96) \
    X(signalGalileoMsg_t, 100) \
    X(dynamicModeConfigMsg_t, 103)

// Identifiers carried by a flagMsg_t built with the identifier alone.
#define HEMI_BARE_FLAG_LIST(X) X(MSG_SIGNAL_BEIDOU) X(MSG_SIGNAL_GLONASS) X(MSG_SIGNAL_GPS)

} // namespace hemisphere
} // namespace vorn

#endif
