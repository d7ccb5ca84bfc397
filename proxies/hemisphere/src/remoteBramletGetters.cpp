// The getters of the Hemisphere proxy's cache and its look-ups.

#include "remoteBramletPrivate.h"

namespace vorn_common_qt {

// Answers from the proxy's cache: the getters read the private object d_, which the proxy creates
// and deletes, and send nothing to the receiver. The cache is filled when handleDeviceMessage()
// passes a driver message to the dispatch table. Most values come as a pair, a test of the valid
// bit and the value itself; the value getter does not check the bit, so callers ask the test
// first. Containers are handed out whole, and the look-ups at the end search two of them by port
// and message identifier.
bool remoteBramlet_t::activePortValid() const { return d_->activePort.valid(); }
hemispherePort_t remoteBramlet_t::activePort() const { return d_->activePort.value(); }
bool remoteBramlet_t::elevationMaskValid() const { return d_->elevationMask.valid(); }
endian::u8_t remoteBramlet_t::elevationMask() const { return d_->elevationMask.value(); }
bool remoteBramlet_t::maxDiffAgeValid() const { return d_->maxDiffAge.valid(); }
endian::u32_t remoteBramlet_t::maxDiffAge() const { return d_->maxDiffAge.value(); }
// There is no separate bit for the PRN list: this test reads the bit of the automatic mode, and
// callers use it for both sbasPrnsAutoMode() and sbasPrns().
bool remoteBramlet_t::sbasPrnsValid() const { return d_->sbasPrnsAutoMode.valid(); }
bool remoteBramlet_t::sbasPrnsAutoMode() const { return d_->sbasPrnsAutoMode.value(); }
// Returns the list without any check of its own, so an empty list has a meaning only once
// sbasPrnsValid() is true.
const sbasPrns_t& remoteBramlet_t::sbasPrns() const { return d_->sbasPrns; }
bool remoteBramlet_t::bootLoaderVersionValid() const { return d_->bootLoaderVersion.valid(); }
endian::u32_t remoteBramlet_t::bootLoaderVersion() const { return d_->bootLoaderVersion.value(); }
bool remoteBramlet_t::receiverInfoValid() const { return d_->receiverInfo.valid(); }
// The reference leads into the cache, which the proxy's destructor deletes. Copy the record if it
// must outlive the proxy or stay unchanged while further messages are handled.
const hemisphereReceiverInfo_t& remoteBramlet_t::receiverInfo() const { return d_->receiverInfo.value(); }
bool remoteBramlet_t::receiverTypeInfoValid() const { return d_->receiverTypeInfo.valid(); }
const hemisphereReceiverTypeInfo_t& remoteBramlet_t::receiverTypeInfo() const { return d_->receiverTypeInfo.value(); }
bool remoteBramlet_t::modelNameValid() const { return d_->modelName.valid(); }
const std::string& remoteBramlet_t::modelName() const { return d_->modelName.value(); }
bool remoteBramlet_t::menuVersionValid() const { return d_->menuVersion.valid(); }
const std::string& remoteBramlet_t::menuVersion() const { return d_->menuVersion.value(); }
bool remoteBramlet_t::diffSourceValid() const { return d_->diffSource.valid(); }
// This is a reference to the cached enumeration value, not a copy, so a caller that compares the
// old source with a new one has to save the old one by value first.
const hemisphereDiffSource_t& remoteBramlet_t::diffSource() const { return d_->diffSource.value(); }
bool remoteBramlet_t::diffTypeValid() const { return d_->diffType.valid(); }
const hemisphereDiffType_t& remoteBramlet_t::diffType() const { return d_->diffType.value(); }
bool remoteBramlet_t::diffTypesEnabledValid() const { return d_->diffTypesEnabled.valid(); }
const remoteBramlet_t::diffTypesEnabled_t& remoteBramlet_t::diffTypesEnabled() const { return d_->diffTypesEnabled.value(); }
bool remoteBramlet_t::bdsOffsetValid() const { return d_->bdsOffset.valid(); }
endian::u32_t remoteBramlet_t::bdsOffset() const { return d_->bdsOffset.value(); }
bool remoteBramlet_t::positionPrecisionValid() const { return d_->positionPrecision.valid(); }
endian::u32_t remoteBramlet_t::positionPrecision() const { return d_->positionPrecision.value(); }
bool remoteBramlet_t::ggaAllGnssValid() const { return d_->ggaAllGnss.valid(); }
// For a flag, false alone is ambiguous: it is a reported "off" only when ggaAllGnssValid() is
// true. The same holds for the other mode getters below.
bool remoteBramlet_t::ggaAllGnss() const { return d_->ggaAllGnss.value(); }
bool remoteBramlet_t::courseSmoothingValid() const { return d_->courseSmoothing.valid(); }
double remoteBramlet_t::courseSmoothing() const { return d_->courseSmoothing.value(); }
bool remoteBramlet_t::speedSmoothingValid() const { return d_->speedSmoothing.valid(); }
double remoteBramlet_t::speedSmoothing() const { return d_->speedSmoothing.value(); }
bool remoteBramlet_t::nmeaNullFieldsModeValid() const { return d_->nmeaNullFieldsMode.valid(); }
bool remoteBramlet_t::nmeaNullFieldsMode() const { return d_->nmeaNullFieldsMode.value(); }
bool remoteBramlet_t::nmeaUpdateTimeModeValid() const { return d_->nmeaUpdateTimeMode.valid(); }
bool remoteBramlet_t::nmeaUpdateTimeMode() const { return d_->nmeaUpdateTimeMode.value(); }
bool remoteBramlet_t::raimSettingsValid() const { return d_->raimSettings.valid(); }
const hemisphereRaimSettings_t& remoteBramlet_t::raimSettings() const { return d_->raimSettings.value(); }
// Connection, free space and open file are three items with a valid bit each, so one may be known
// while another is not. Test the bit of the item that is read; a valid connection state says
// nothing about the other two.
bool remoteBramlet_t::flashDriveConnectedValid() const { return d_->flashDriveConnected.valid(); }
bool remoteBramlet_t::flashDriveConnected() const { return d_->flashDriveConnected.value(); }
bool remoteBramlet_t::flashDriveFreeSpaceValid() const { return d_->flashDriveFreeSpace.valid(); }
// Kept at 64 bits, unlike the 32-bit counters above; storing the result in a narrower type could
// cut off the upper part.
std::uint64_t remoteBramlet_t::flashDriveFreeSpace() const { return d_->flashDriveFreeSpace.value(); }
bool remoteBramlet_t::flashDriveOpenFileValid() const { return d_->flashDriveOpenFile.valid(); }
const std::string& remoteBramlet_t::flashDriveOpenFile() const { return d_->flashDriveOpenFile.value(); }
bool remoteBramlet_t::rtkRefPositionValid() const { return d_->rtkRefPosition.valid(); }
const hemisphereRtkPosition_t& remoteBramlet_t::rtkRefPosition() const { return d_->rtkRefPosition.value(); }
bool remoteBramlet_t::antennaNameValid() const { return d_->antennaName.valid(); }
const std::string& remoteBramlet_t::antennaName() const { return d_->antennaName.value(); }
bool remoteBramlet_t::baseModeValid() const { return d_->baseMode.valid(); }
bool remoteBramlet_t::baseMode() const { return d_->baseMode.value(); }
bool remoteBramlet_t::beidouOffModeValid() const { return d_->beidouOffMode.valid(); }
bool remoteBramlet_t::beidouOffMode() const { return d_->beidouOffMode.value(); }
bool remoteBramlet_t::fixedBaseModeValid() const { return d_->fixedBaseMode.valid(); }
bool remoteBramlet_t::fixedBaseMode() const { return d_->fixedBaseMode.value(); }
bool remoteBramlet_t::forestModeValid() const { return d_->forestMode.valid(); }
bool remoteBramlet_t::forestMode() const { return d_->forestMode.value(); }
bool remoteBramlet_t::glonassOffModeValid() const { return d_->glonassOffMode.valid(); }
bool remoteBramlet_t::glonassOffMode() const { return d_->glonassOffMode.value(); }
bool remoteBramlet_t::glonassRtcm3ModeValid() const { return d_->glonassRtcm3Mode.valid(); }
bool remoteBramlet_t::glonassRtcm3Mode() const { return d_->glonassRtcm3Mode.value(); }
bool remoteBramlet_t::gpsOffModeValid() const { return d_->gpsOffMode.valid(); }
bool remoteBramlet_t::gpsOffMode() const { return d_->gpsOffMode.value(); }
bool remoteBramlet_t::l1OnlyModeValid() const { return d_->l1OnlyMode.valid(); }
bool remoteBramlet_t::l1OnlyMode() const { return d_->l1OnlyMode.value(); }
bool remoteBramlet_t::sbasRangingModeValid() const { return d_->sbasRangingMode.valid(); }
bool remoteBramlet_t::sbasRangingMode() const { return d_->sbasRangingMode.value(); }
bool remoteBramlet_t::sbasRangingNoRtkModeValid() const { return d_->sbasRangingNoRtkMode.valid(); }
bool remoteBramlet_t::sbasRangingNoRtkMode() const { return d_->sbasRangingNoRtkMode.value(); }
bool remoteBramlet_t::sureTrackModeValid() const { return d_->sureTrackMode.valid(); }
bool remoteBramlet_t::sureTrackMode() const { return d_->sureTrackMode.value(); }
bool remoteBramlet_t::tunnelModeValid() const { return d_->tunnelMode.valid(); }
bool remoteBramlet_t::tunnelMode() const { return d_->tunnelMode.value(); }
bool remoteBramlet_t::uncorrectedSatsModeValid() const { return d_->uncorrectedSatsMode.valid(); }
bool remoteBramlet_t::uncorrectedSatsMode() const { return d_->uncorrectedSatsMode.value(); }
bool remoteBramlet_t::rtkBaseStationIdValid() const { return d_->rtkBaseStationId.valid(); }
endian::u32_t remoteBramlet_t::rtkBaseStationId() const { return d_->rtkBaseStationId.value(); }
// The calculated and the manual antenna separation are separate items with their own valid bits.
// Neither getter falls back to the other, so a caller that wants one effective value has to choose
// between them.
bool remoteBramlet_t::calcAntennaSepValid() const { return d_->calcAntennaSep.valid(); }
double remoteBramlet_t::calcAntennaSep() const { return d_->calcAntennaSep.value(); }
bool remoteBramlet_t::manualAntennaSepValid() const { return d_->manualAntennaSep.valid(); }
double remoteBramlet_t::manualAntennaSep() const { return d_->manualAntennaSep.value(); }
bool remoteBramlet_t::antennaSepExactModeValid() const { return d_->antennaSepExactMode.valid(); }
bool remoteBramlet_t::antennaSepExactMode() const { return d_->antennaSepExactMode.value(); }
bool remoteBramlet_t::gyroAidingModeValid() const { return d_->gyroAidingMode.valid(); }
bool remoteBramlet_t::gyroAidingMode() const { return d_->gyroAidingMode.value(); }
bool remoteBramlet_t::highMultipathModeValid() const { return d_->highMultipathMode.valid(); }
bool remoteBramlet_t::highMultipathMode() const { return d_->highMultipathMode.value(); }
bool remoteBramlet_t::movingBaseModeValid() const { return d_->movingBaseMode.valid(); }
bool remoteBramlet_t::movingBaseMode() const { return d_->movingBaseMode.value(); }
bool remoteBramlet_t::negativeTiltModeValid() const { return d_->negativeTiltMode.valid(); }
bool remoteBramlet_t::negativeTiltMode() const { return d_->negativeTiltMode.value(); }
bool remoteBramlet_t::tiltAidingModeValid() const { return d_->tiltAidingMode.valid(); }
bool remoteBramlet_t::tiltAidingMode() const { return d_->tiltAidingMode.value(); }
bool remoteBramlet_t::rollModeValid() const { return d_->rollMode.valid(); }
bool remoteBramlet_t::rollMode() const { return d_->rollMode.value(); }
// The heading prefix is not found among these heading values: the heading receivers' proxy class
// keeps it in its own members, with its own valid bit.
bool remoteBramlet_t::headingBiasValid() const { return d_->headingBias.valid(); }
double remoteBramlet_t::headingBias() const { return d_->headingBias.value(); }
bool remoteBramlet_t::pitchRollBiasValid() const { return d_->pitchRollBias.valid(); }
double remoteBramlet_t::pitchRollBias() const { return d_->pitchRollBias.value(); }
bool remoteBramlet_t::headingSmoothingValid() const { return d_->headingSmoothing.valid(); }
double remoteBramlet_t::headingSmoothing() const { return d_->headingSmoothing.value(); }
bool remoteBramlet_t::rateOfTurnSmoothingValid() const { return d_->rateOfTurnSmoothing.valid(); }
double remoteBramlet_t::rateOfTurnSmoothing() const { return d_->rateOfTurnSmoothing.value(); }
bool remoteBramlet_t::pitchSmoothingValid() const { return d_->pitchSmoothing.valid(); }
double remoteBramlet_t::pitchSmoothing() const { return d_->pitchSmoothing.value(); }
bool remoteBramlet_t::rtkFixProgressValid() const { return d_->rtkFixProgress.valid(); }
const hemisphereRtkFixProgress_t& remoteBramlet_t::rtkFixProgress() const { return d_->rtkFixProgress.value(); }
bool remoteBramlet_t::rtkStatsValid() const { return d_->rtkStats.valid(); }
// The record is returned by reference, and a pointer taken from its signalStatsForType() leads
// into the same cached record. Neither should be kept across the handling of further messages.
const hemisphereRtkStats_t& remoteBramlet_t::rtkStats() const { return d_->rtkStats.value(); }
bool remoteBramlet_t::cmrPlusModeValid() const { return d_->cmrPlusMode.valid(); }
bool remoteBramlet_t::cmrPlusMode() const { return d_->cmrPlusMode.value(); }
bool remoteBramlet_t::extNavInfoValid() const { return d_->extNavInfo.valid(); }
const hemisphereExtNavInfo_t& remoteBramlet_t::extNavInfo() const { return d_->extNavInfo.value(); }
bool remoteBramlet_t::altitudeAidingConfigValid() const { return d_->altitudeAidingConfig.valid(); }
const hemisphereAltitudeAidingConfig_t& remoteBramlet_t::altitudeAidingConfig() const { return d_->altitudeAidingConfig.value(); }
bool remoteBramlet_t::smartLinkConfigValid() const { return d_->smartLinkConfig.valid(); }
const hemisphereSmartLinkConfig_t& remoteBramlet_t::smartLinkConfig() const { return d_->smartLinkConfig.value(); }
bool remoteBramlet_t::dynamicModeConfigValid() const { return d_->dynamicModeConfig.valid(); }
const hemisphereDynamicModeConfig_t& remoteBramlet_t::dynamicModeConfig() const { return d_->dynamicModeConfig.value(); }
// This container and the four after it have no valid bit. An empty one does not tell whether
// nothing was reported or whether the report held nothing.
const remoteBramlet_t::serialConfigs_t& remoteBramlet_t::serialConfigs() const { return d_->serialConfigs; }
const remoteBramlet_t::allOutputs_t& remoteBramlet_t::allOutputs() const { return d_->allOutputs; }
const remoteBramlet_t::flashDriveFiles_t& remoteBramlet_t::flashDriveFiles() const { return d_->flashDriveFiles; }
const remoteBramlet_t::diffConstellations_t& remoteBramlet_t::diffConstellations() const { return d_->diffConstellations; }
const remoteBramlet_t::rtcm3Msgs_t& remoteBramlet_t::rtcm3Msgs() const { return d_->rtcm3Msgs; }
// Hands out the cached item itself and not its value, so there is no separate test for it here,
// unlike the pairs above.
const dataItem_t<hemisphereLbandStats_t>& remoteBramlet_t::lbandStats() const { return d_->lbandStats; }
// The selected satellite and the satellite list below are returned without a valid bit, so these
// getters cannot show whether a report has come in.
const hemisphereLbandSelectedSatInfo_t& remoteBramlet_t::lbandSelectedSatInfo() const { return d_->lbandSelectedSatInfo; }
const remoteBramlet_t::lbandSatInfoList_t& remoteBramlet_t::lbandSatInfo() const { return d_->lbandSatInfo; }

bool remoteBramlet_t::signalGalileoValid() const { return d_->signalGalileo.valid(); }
bool remoteBramlet_t::signalGalileo() const { return d_->signalGalileo.value(); }

// Gives null for a port without a cached configuration, so callers must test the result before
// they use it.
const hemisphereSerialPortConfig_t* remoteBramlet_t::serialConfig(hemispherePort_t port) const
{
    // constFind() leaves the container as it is, whereas operator[] on a changeable Qt container
    // would add a default entry for an unknown port and make it look configured.
    const auto it = d_->serialConfigs.constFind(port);
    // Dereferencing the iterator gives the stored value and & its address, so the caller gets a
    // pointer into the cache, not a copy. Do not keep it beyond the next change of the container.
    return it == d_->serialConfigs.cend() ? nullptr : &*it;
}

// Null means that the port has no entry at all. The output rows of the dispatch create the entry
// before they go through the report, so a report without messages still leads to a non-null
// pointer to an empty set.
const portOutputs_t* remoteBramlet_t::portOutputs(hemispherePort_t port) const
{
    const auto it = d_->allOutputs.constFind(port);
    return it == d_->allOutputs.cend() ? nullptr : &*it;
}

// Looks up the port first and then the identifier in that port's outputs. If port A holds one
// message at rate 5.0, that identifier on port A gives 5.0, while another identifier on port A, or
// any identifier on a port without an entry, gives 0.0. An output report replaces only the rates
// it lists, so a message left out of a later report keeps its earlier rate here.
double remoteBramlet_t::messageOutput(hemispherePort_t port, const hemisphereMessageId_t& id) const
{
    const portOutputs_t* outputs = portOutputs(port);
    // This check has to come before the search, since portOutputs() returns null for a port
    // without an entry.
    if (!outputs)
        return 0.0;
    const auto it = outputs->constFind(id);
    // An absent message and one stored with rate 0.0 give the same result. A caller that must tell
    // them apart has to search the set from portOutputs() itself.
    return it == outputs->cend() ? 0.0 : *it;
}

} // namespace vorn_common_qt
