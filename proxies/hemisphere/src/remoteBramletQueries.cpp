// The Hemisphere proxy's queries: each sends the query message with the id
// of the message that reports the item.

#include "remoteBramletPrivate.h"

namespace vorn_common_qt {

void remoteBramlet_t::queryMessage(unsigned id)
{
    hemisphereQueryMsg_t m;
    m.requestedId = static_cast<std::uint8_t>(id);
    sendMessage(m);
}

#define HEMI_QUERY(name, id)                                                                       \
    void remoteBramlet_t::name() { queryMessage(id); }

HEMI_QUERY(queryAll, 0)
HEMI_QUERY(queryActivePort, 2)
HEMI_QUERY(queryElevationMask, 3)
HEMI_QUERY(queryMaxDiffAge, 4)
HEMI_QUERY(querySerialConfigs, 5)
HEMI_QUERY(querySbasPrns, 6)
HEMI_QUERY(queryDiffSourceType, 8)
HEMI_QUERY(queryDiffTypesEnabled, 10)
HEMI_QUERY(queryFlashDriveConnected, 12)
HEMI_QUERY(queryFlashDriveOpenFile, 13)
HEMI_QUERY(queryFlashDriveFreeSpace, 15)
// The directory entries' id: the driver answers with a new listing.
HEMI_QUERY(queryFlashDriveFiles, 17)
HEMI_QUERY(queryCourseSmoothing, 22)
HEMI_QUERY(querySpeedSmoothing, 23)
HEMI_QUERY(queryReceiverType, 24)
HEMI_QUERY(queryReceiverInfo, 25)
HEMI_QUERY(queryBootLoaderVersion, 26)
HEMI_QUERY(queryRtkRefPosition, 29)
HEMI_QUERY(queryRtkBaseStationId, 35)
HEMI_QUERY(queryAntennaName, 36)
HEMI_QUERY(queryCalcAntennaSep, 38)
HEMI_QUERY(queryManualAntennaSep, 39)
HEMI_QUERY(queryAntennaSepExactMode, 40)
HEMI_QUERY(queryGyroAidingMode, 42)
HEMI_QUERY(queryHighMultipathMode, 43)
HEMI_QUERY(queryMovingBaseMode, 45)
HEMI_QUERY(queryNegativeTiltMode, 46)
HEMI_QUERY(queryTiltAidingMode, 47)
HEMI_QUERY(queryRollMode, 48)
HEMI_QUERY(queryHeadingBias, 50)
HEMI_QUERY(queryPitchRollBias, 51)
HEMI_QUERY(queryHeadingSmoothing, 52)
HEMI_QUERY(queryRateOfTurnSmoothing, 53)
HEMI_QUERY(queryPitchSmoothing, 54)
HEMI_QUERY(queryRaimSettings, 57)
HEMI_QUERY(queryModelName, 58)
HEMI_QUERY(queryMenuVersion, 59)
HEMI_QUERY(queryBaseMode, 60)
HEMI_QUERY(queryBeidouOffMode, 61)
HEMI_QUERY(queryCmrPlusMode, 62)
HEMI_QUERY(queryFixedBaseMode, 63)
HEMI_QUERY(queryForestMode, 64)
HEMI_QUERY(queryGlonassOffMode, 65)
HEMI_QUERY(queryGlonassRtcm3Mode, 66)
HEMI_QUERY(queryGpsOffMode, 67)
HEMI_QUERY(queryL1OnlyMode, 69)
HEMI_QUERY(queryNmeaNullFieldsMode, 70)
HEMI_QUERY(queryNmeaUpdateTimeMode, 71)
HEMI_QUERY(querySbasRangingMode, 72)
HEMI_QUERY(querySbasRangingNoRtkMode, 73)
HEMI_QUERY(querySureTrackMode, 74)
HEMI_QUERY(queryTunnelMode, 75)
HEMI_QUERY(queryUncorrectedSatsMode, 76)
HEMI_QUERY(queryBdsOffset, 77)
HEMI_QUERY(queryGgaAllGnss, 78)
HEMI_QUERY(queryPositionPrecision, 79)
HEMI_QUERY(queryLbandSelectedSatInfo, 80)
HEMI_QUERY(queryLbandSatInfo, 81)
HEMI_QUERY(queryAltitudeAidingConfig, 95)
HEMI_QUERY(querySmartLinkConfig, 96)
HEMI_QUERY(querySignalGalileo, 100)
#undef HEMI_QUERY

void remoteBramlet_t::queryDiffConstellations()
{
    d_->diffConstellations.clear();
    emit diffConstellationsCleared();
    queryMessage(11);
}

void remoteBramlet_t::queryAllOutputs()
{
    d_->allOutputs.clear();
    emit outputsCleared();
    queryMessage(19);
    queryMessage(20);
}

void remoteBramlet_t::queryRtcm3Msgs()
{
    d_->rtcm3Msgs.clear();
    emit rtcm3MsgsCleared();
    queryMessage(37);
}

void remoteBramlet_t::queryDynamicModeConfig()
{
    queryMessage(103);
    if (isVector()) {
        queryMessage(52);
        queryMessage(53);
    }
}

} // namespace vorn_common_qt
