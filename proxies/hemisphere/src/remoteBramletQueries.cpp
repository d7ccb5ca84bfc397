// The Hemisphere proxy's queries: each sends the query message with the id
// of the message that reports the item.

#include "remoteBramletPrivate.h"

namespace vorn_common_qt {

namespace hemisphere_ids = ::hemisphere_family::device_msg;

// The common path of the queries here: it only sends, and the answer comes back later as an
// ordinary message through the dispatch table.
void remoteBramlet_t::queryMessage(unsigned id)
{
    hemisphereQueryMsg_t m;
    // The requested id is one byte wide on the message, so the cast drops higher bits: an id of
    // 258 would go out as 2 and ask for another item.
    m.requestedId = static_cast<std::uint8_t>(id);
    sendMessage(m);
}

// The id is pasted behind the namespace alias, so the uses below give the bare constant name. A
// wrong pairing of name and id still compiles and would query another item.
#define HEMI_QUERY(name, id)                                                                       \
    void remoteBramlet_t::name() { queryMessage(hemisphere_ids::id); }

// Sends one query and empties no container, unlike the queries written out below the macro.
HEMI_QUERY(queryAll, query_all)
HEMI_QUERY(queryActivePort, MSG_ACTIVE_PORT)
HEMI_QUERY(queryElevationMask, MSG_ELEVATION_MASK)
HEMI_QUERY(queryMaxDiffAge, MSG_MAX_DIFF_AGE)
HEMI_QUERY(querySerialConfigs, MSG_SERIAL_PORT_CONFIG)
HEMI_QUERY(querySbasPrns, MSG_SBAS_PRNS)
HEMI_QUERY(queryDiffSourceType, MSG_DIFF_SOURCE_TYPE)
HEMI_QUERY(queryDiffTypesEnabled, MSG_DIFF_TYPES_ENABLED)
HEMI_QUERY(queryFlashDriveConnected, MSG_FLASH_DRIVE_CONNECTED)
HEMI_QUERY(queryFlashDriveOpenFile, MSG_FLASH_DRIVE_OPEN_FILE)
HEMI_QUERY(queryFlashDriveFreeSpace, MSG_FLASH_DRIVE_FREE_SPACE)
// The directory entries' id: the driver answers with a new listing.
HEMI_QUERY(queryFlashDriveFiles, MSG_FLASH_DRIVE_DIR_ENTRY)
HEMI_QUERY(queryCourseSmoothing, MSG_COURSE_SMOOTHING)
HEMI_QUERY(querySpeedSmoothing, MSG_SPEED_SMOOTHING)
HEMI_QUERY(queryReceiverType, MSG_RECEIVER_TYPE)
HEMI_QUERY(queryReceiverInfo, MSG_RECEIVER_INFO)
HEMI_QUERY(queryBootLoaderVersion, MSG_BOOT_LOADER_VERSION)
HEMI_QUERY(queryRtkRefPosition, MSG_RTK_REF_POSITION)
HEMI_QUERY(queryRtkBaseStationId, MSG_RTK_BASE_STATION_ID)
HEMI_QUERY(queryAntennaName, MSG_ANTENNA_NAME)
HEMI_QUERY(queryCalcAntennaSep, MSG_CALC_ANTENNA_SEP)
HEMI_QUERY(queryManualAntennaSep, MSG_MANUAL_ANTENNA_SEP)
HEMI_QUERY(queryAntennaSepExactMode, MSG_ANTENNA_SEP_EXACT_MODE)
HEMI_QUERY(queryGyroAidingMode, MSG_GYRO_AIDING_MODE)
HEMI_QUERY(queryHighMultipathMode, MSG_HIGH_MULTIPATH_MODE)
HEMI_QUERY(queryMovingBaseMode, MSG_MOVING_BASE_MODE)
HEMI_QUERY(queryNegativeTiltMode, MSG_NEGATIVE_TILT_MODE)
HEMI_QUERY(queryTiltAidingMode, MSG_TILT_AIDING_MODE)
HEMI_QUERY(queryRollMode, MSG_ROLL_MODE)
HEMI_QUERY(queryHeadingBias, MSG_HEADING_BIAS)
HEMI_QUERY(queryPitchRollBias, MSG_PITCH_ROLL_BIAS)
HEMI_QUERY(queryHeadingSmoothing, MSG_HEADING_SMOOTHING)
HEMI_QUERY(queryRateOfTurnSmoothing, MSG_RATE_OF_TURN_SMOOTHING)
HEMI_QUERY(queryPitchSmoothing, MSG_PITCH_SMOOTHING)
HEMI_QUERY(queryRaimSettings, MSG_RAIM_SETTINGS)
HEMI_QUERY(queryModelName, MSG_MODEL_NAME)
HEMI_QUERY(queryMenuVersion, MSG_MENU_VERSION)
HEMI_QUERY(queryBaseMode, MSG_BASE_MODE)
HEMI_QUERY(queryBeidouOffMode, MSG_BEIDOU_OFF_MODE)
HEMI_QUERY(queryCmrPlusMode, MSG_CMR_PLUS_MODE)
HEMI_QUERY(queryFixedBaseMode, MSG_FIXED_BASE_MODE)
HEMI_QUERY(queryForestMode, MSG_FOREST_MODE)
HEMI_QUERY(queryGlonassOffMode, MSG_GLONASS_OFF_MODE)
HEMI_QUERY(queryGlonassRtcm3Mode, MSG_GLONASS_RTCM3_MODE)
HEMI_QUERY(queryGpsOffMode, MSG_GPS_OFF_MODE)
HEMI_QUERY(queryL1OnlyMode, MSG_L1_ONLY_MODE)
HEMI_QUERY(queryNmeaNullFieldsMode, MSG_NMEA_NULL_FIELDS_MODE)
HEMI_QUERY(queryNmeaUpdateTimeMode, MSG_NMEA_UPDATE_TIME_MODE)
HEMI_QUERY(querySbasRangingMode, MSG_SBAS_RANGING_MODE)
HEMI_QUERY(querySbasRangingNoRtkMode, MSG_SBAS_RANGING_NO_RTK_MODE)
HEMI_QUERY(querySureTrackMode, MSG_SURE_TRACK_MODE)
HEMI_QUERY(queryTunnelMode, MSG_TUNNEL_MODE)
HEMI_QUERY(queryUncorrectedSatsMode, MSG_UNCORRECTED_SATS_MODE)
HEMI_QUERY(queryBdsOffset, MSG_BDS_OFFSET)
HEMI_QUERY(queryGgaAllGnss, MSG_GGA_ALL_GNSS)
HEMI_QUERY(queryPositionPrecision, MSG_POSITION_PRECISION)
HEMI_QUERY(queryLbandSelectedSatInfo, MSG_LBAND_SELECTED_SAT)
HEMI_QUERY(queryLbandSatInfo, MSG_LBAND_SAT_INFO)
HEMI_QUERY(queryAltitudeAidingConfig, MSG_ALTITUDE_AIDING_CONFIG)
HEMI_QUERY(querySmartLinkConfig, MSG_SMART_LINK_CONFIG)
HEMI_QUERY(querySignalGalileo, MSG_SIGNAL_GALILEO)
#undef HEMI_QUERY

void remoteBramlet_t::queryDiffConstellations()
{
    // The dispatch row only inserts or replaces entries. Without this clear, a constellation that
    // the driver no longer reports would stay in the cache with its old state.
    d_->diffConstellations.clear();
    // Listeners are told before the query goes out, so they can drop their old entries before the
    // new ones arrive one by one.
    emit diffConstellationsCleared();
    queryMessage(hemisphere_ids::MSG_DIFF_CONSTELLATIONS);
}

void remoteBramlet_t::queryAllOutputs()
{
    // Both kinds of output live in one container, so it is cleared once, before either query.
    // Clearing between the two could throw away answers to the first.
    d_->allOutputs.clear();
    emit outputsCleared();
    // The outputs are reported in two message types, so two queries are needed for the full
    // picture.
    queryMessage(hemisphere_ids::MSG_OUTPUT_ASCII);
    queryMessage(hemisphere_ids::MSG_OUTPUT_BINARY);
}

void remoteBramlet_t::queryRtcm3Msgs()
{
    // Same pattern as queryDiffConstellations: the row for this report never removes entries, so
    // stale ones must go before asking again.
    d_->rtcm3Msgs.clear();
    emit rtcm3MsgsCleared();
    queryMessage(hemisphere_ids::MSG_RTCM3_MSGS_ENABLED);
}

void remoteBramlet_t::queryDynamicModeConfig()
{
    // The mode is asked for on every device.
    queryMessage(hemisphere_ids::MSG_DYNAMIC_MODE_CONFIG);
    // The two smoothing values belong to the mode only on a vector device, matching the presets
    // that setDynamicModeConfig sends along. The test asks the proxy itself, so it works before
    // any configuration has been reported.
    if (isVector()) {
        queryMessage(hemisphere_ids::MSG_HEADING_SMOOTHING);
        queryMessage(hemisphere_ids::MSG_RATE_OF_TURN_SMOOTHING);
    }
}

} // namespace vorn_common_qt
