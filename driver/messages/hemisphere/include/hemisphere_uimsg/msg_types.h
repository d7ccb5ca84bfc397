#ifndef HEMISPHERE_UIMSG_MSG_TYPES_H
#define HEMISPHERE_UIMSG_MSG_TYPES_H

// Identifiers of the Hemisphere device messages (the second key word; the
// category is the core's device category and the third word 255).

#include "hemisphere_family/device_messages.h"

#include <cstdint>

namespace vorn {
namespace hemisphere {

enum msgType_t : std::uint32_t {
#define HEMI_TYPE_ROW(name, id) name = id,
    HEMISPHERE_DEVICE_MESSAGES(HEMI_TYPE_ROW)
#undef HEMI_TYPE_ROW
};

// Every message class with its fixed identifier, in identifier order. The
// signal flags of BeiDou, GLONASS and GPS have no class of their own (they
// travel as flagMsg_t with their identifier); the signal lists have no
// message.
#define HEMI_MSG_CLASS_LIST(X) \
    X(queryMsg_t, MSG_QUERY) \
    X(activePortMsg_t, MSG_ACTIVE_PORT) \
    X(elevationMaskMsg_t, MSG_ELEVATION_MASK) \
    X(maxDiffAgeMsg_t, MSG_MAX_DIFF_AGE) \
    X(serialPortConfigMsg_t, MSG_SERIAL_PORT_CONFIG) \
    X(sbasPrnsMsg_t, MSG_SBAS_PRNS) \
    X(rebootMsg_t, MSG_REBOOT) \
    X(diffSourceTypeMsg_t, MSG_DIFF_SOURCE_TYPE) \
    X(diffTypesAvailableMsg_t, MSG_DIFF_TYPES_AVAILABLE) \
    X(diffTypesEnabledMsg_t, MSG_DIFF_TYPES_ENABLED) \
    X(diffConstellationsMsg_t, MSG_DIFF_CONSTELLATIONS) \
    X(flashDriveConnectedMsg_t, MSG_FLASH_DRIVE_CONNECTED) \
    X(flashDriveOpenFileMsg_t, MSG_FLASH_DRIVE_OPEN_FILE) \
    X(flashDriveCloseFileMsg_t, MSG_FLASH_DRIVE_CLOSE_FILE) \
    X(flashDriveFreeSpaceMsg_t, MSG_FLASH_DRIVE_FREE_SPACE) \
    X(flashDriveDirStartMsg_t, MSG_FLASH_DRIVE_DIR_START) \
    X(flashDriveDirEntryMsg_t, MSG_FLASH_DRIVE_DIR_ENTRY) \
    X(outputStartMsg_t, MSG_OUTPUT_START) \
    X(outputAsciiMsg_t, MSG_OUTPUT_ASCII) \
    X(outputBinaryMsg_t, MSG_OUTPUT_BINARY) \
    X(outputOffMsg_t, MSG_OUTPUT_OFF) \
    X(courseSmoothingMsg_t, MSG_COURSE_SMOOTHING) \
    X(speedSmoothingMsg_t, MSG_SPEED_SMOOTHING) \
    X(receiverTypeMsg_t, MSG_RECEIVER_TYPE) \
    X(receiverInfoMsg_t, MSG_RECEIVER_INFO) \
    X(bootLoaderVersionMsg_t, MSG_BOOT_LOADER_VERSION) \
    X(prnsExcludedMsg_t, MSG_PRNS_EXCLUDED) \
    X(errorTextMsg_t, MSG_ERROR_TEXT) \
    X(rtkRefPositionMsg_t, MSG_RTK_REF_POSITION) \
    X(rtkTransmitEnabledMsg_t, MSG_RTK_TRANSMIT_ENABLED) \
    X(rtkTransmitStatusMsg_t, MSG_RTK_TRANSMIT_STATUS) \
    X(rtkBasePositionMsg_t, MSG_RTK_BASE_POSITION) \
    X(rtkDistancesMsg_t, MSG_RTK_DISTANCES) \
    X(rtkBearingMsg_t, MSG_RTK_BEARING) \
    X(rtkBaseStationIdMsg_t, MSG_RTK_BASE_STATION_ID) \
    X(antennaNameMsg_t, MSG_ANTENNA_NAME) \
    X(rtcm3MsgsEnabledMsg_t, MSG_RTCM3_MSGS_ENABLED) \
    X(calcAntennaSepMsg_t, MSG_CALC_ANTENNA_SEP) \
    X(manualAntennaSepMsg_t, MSG_MANUAL_ANTENNA_SEP) \
    X(antennaSepExactModeMsg_t, MSG_ANTENNA_SEP_EXACT_MODE) \
    X(flipBoardModeMsg_t, MSG_FLIP_BOARD_MODE) \
    X(gyroAidingModeMsg_t, MSG_GYRO_AIDING_MODE) \
    X(highMultipathModeMsg_t, MSG_HIGH_MULTIPATH_MODE) \
    X(levelModeMsg_t, MSG_LEVEL_MODE) \
    X(movingBaseModeMsg_t, MSG_MOVING_BASE_MODE) \
    X(negativeTiltModeMsg_t, MSG_NEGATIVE_TILT_MODE) \
    X(tiltAidingModeMsg_t, MSG_TILT_AIDING_MODE) \
    X(rollModeMsg_t, MSG_ROLL_MODE) \
    X(headingPrefixMsg_t, MSG_HEADING_PREFIX) \
    X(headingBiasMsg_t, MSG_HEADING_BIAS) \
    X(pitchRollBiasMsg_t, MSG_PITCH_ROLL_BIAS) \
    X(headingSmoothingMsg_t, MSG_HEADING_SMOOTHING) \
    X(rateOfTurnSmoothingMsg_t, MSG_RATE_OF_TURN_SMOOTHING) \
    X(pitchSmoothingMsg_t, MSG_PITCH_SMOOTHING) \
    X(forceHeadingSearchMsg_t, MSG_FORCE_HEADING_SEARCH) \
    X(forceTiltCalibrationMsg_t, MSG_FORCE_TILT_CALIBRATION) \
    X(raimSettingsMsg_t, MSG_RAIM_SETTINGS) \
    X(modelNameMsg_t, MSG_MODEL_NAME) \
    X(menuVersionMsg_t, MSG_MENU_VERSION) \
    X(baseModeMsg_t, MSG_BASE_MODE) \
    X(beidouOffModeMsg_t, MSG_BEIDOU_OFF_MODE) \
    X(cmrPlusModeMsg_t, MSG_CMR_PLUS_MODE) \
    X(fixedBaseModeMsg_t, MSG_FIXED_BASE_MODE) \
    X(forestModeMsg_t, MSG_FOREST_MODE) \
    X(glonassOffModeMsg_t, MSG_GLONASS_OFF_MODE) \
    X(glonassRtcm3ModeMsg_t, MSG_GLONASS_RTCM3_MODE) \
    X(gpsOffModeMsg_t, MSG_GPS_OFF_MODE) \
    X(gpsOnlyModeMsg_t, MSG_GPS_ONLY_MODE) \
    X(l1OnlyModeMsg_t, MSG_L1_ONLY_MODE) \
    X(nmeaNullFieldsModeMsg_t, MSG_NMEA_NULL_FIELDS_MODE) \
    X(nmeaUpdateTimeModeMsg_t, MSG_NMEA_UPDATE_TIME_MODE) \
    X(sbasRangingModeMsg_t, MSG_SBAS_RANGING_MODE) \
    X(sbasRangingNoRtkModeMsg_t, MSG_SBAS_RANGING_NO_RTK_MODE) \
    X(sureTrackModeMsg_t, MSG_SURE_TRACK_MODE) \
    X(tunnelModeMsg_t, MSG_TUNNEL_MODE) \
    X(uncorrectedSatsModeMsg_t, MSG_UNCORRECTED_SATS_MODE) \
    X(bdsOffsetMsg_t, MSG_BDS_OFFSET) \
    X(ggaAllGnssMsg_t, MSG_GGA_ALL_GNSS) \
    X(positionPrecisionMsg_t, MSG_POSITION_PRECISION) \
    X(lbandSelectedSatMsg_t, MSG_LBAND_SELECTED_SAT) \
    X(lbandSatInfoMsg_t, MSG_LBAND_SAT_INFO) \
    X(lbandSatInfoStartMsg_t, MSG_LBAND_SAT_INFO_START) \
    X(lbandSatSelectMsg_t, MSG_LBAND_SAT_SELECT) \
    X(sbasSelectedSatMsg_t, MSG_SBAS_SELECTED_SAT) \
    X(sbasSatInfoMsg_t, MSG_SBAS_SAT_INFO) \
    X(sbasSatInfoStartMsg_t, MSG_SBAS_SAT_INFO_START) \
    X(resetMsg_t, MSG_RESET) \
    X(saveSettingsMsg_t, MSG_SAVE_SETTINGS) \
    X(rtkFixProgressMsg_t, MSG_RTK_FIX_PROGRESS) \
    X(rtkStatsMsg_t, MSG_RTK_STATS) \
    X(lbandStatsMsg_t, MSG_LBAND_STATS) \
    X(extNavInfoMsg_t, MSG_EXT_NAV_INFO) \
    X(altitudeAidingConfigMsg_t, MSG_ALTITUDE_AIDING_CONFIG) \
    X(smartLinkConfigMsg_t, MSG_SMART_LINK_CONFIG) \
    X(signalGalileoMsg_t, MSG_SIGNAL_GALILEO) \
    X(dynamicModeConfigMsg_t, MSG_DYNAMIC_MODE_CONFIG)

// Identifiers carried by a flagMsg_t built with the identifier alone.
#define HEMI_BARE_FLAG_LIST(X) X(MSG_SIGNAL_BEIDOU) X(MSG_SIGNAL_GLONASS) X(MSG_SIGNAL_GPS)

} // namespace hemisphere
} // namespace vorn

#endif
