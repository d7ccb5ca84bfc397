// Getters of the misket proxy: they read the cache and never send.

#include "remoteMisketDevicePrivate.h"

#include "vorn-proxy-common/keyedLookup.h"

namespace vorn_common_qt {

// Gives callers read access to the state kept behind d_. Single items sit in holders with a valid
// flag and a value: a caller asks the matching ...Valid() method first, because the plain getters
// pass value() on without a check. Keyed items sit in ordinary maps and lists without such a flag,
// so there a missing entry is the sign that nothing is known. The lookups near the end turn a
// missing entry into a null pointer, a false return or a default. Getters that return a reference
// or a pointer show the cached object itself, so a caller that needs it beyond the next update
// must copy it.
bool remoteMisketDevice_t::activePortValid() const { return d_->activePort.valid(); }
bool remoteMisketDevice_t::activeProfileValid() const { return d_->activeProfile.valid(); }
// One flag covers both antennaAlignmentMode() and antennaAlignmentUserAngle(), which read two
// fields of the same record.
bool remoteMisketDevice_t::antennaAlignmentValid() const { return d_->alignment.valid(); }
bool remoteMisketDevice_t::antennaDualModeValid() const { return d_->dualMode.valid(); }
// One flag covers both antennas: antennaHeight(false) and antennaHeight(true) index into the same
// cached value.
bool remoteMisketDevice_t::antennaHeightValid() const { return d_->heights.valid(); }
bool remoteMisketDevice_t::antennaInfoValid() const { return d_->infos.valid(); }
bool remoteMisketDevice_t::antennaListValid() const { return d_->antennaList.valid(); }
bool remoteMisketDevice_t::antennaRemoteValid() const { return d_->antennaRemote.valid(); }
bool remoteMisketDevice_t::autoScheduleDtmValid() const { return d_->autoScheduleDtm.valid(); }
bool remoteMisketDevice_t::baseNameValid() const { return d_->baseName.valid(); }
bool remoteMisketDevice_t::basePositionValid() const { return d_->basePosition.valid(); }
bool remoteMisketDevice_t::bluetoothAddressValid() const { return d_->bluetoothAddress.valid(); }
bool remoteMisketDevice_t::bluetoothPinValid() const { return d_->bluetoothPin.valid(); }
// Tells whether the on/off state is known, not whether Bluetooth is on. With a cached value of
// false this returns true and bluetoothEnabled() returns false.
bool remoteMisketDevice_t::bluetoothEnabledValid() const { return d_->bluetoothEnabled.valid(); }
bool remoteMisketDevice_t::wqlAlmanacInfoValid() const { return d_->wqlAlmanacInfo.valid(); }
bool remoteMisketDevice_t::correctionSatInUseValid() const { return d_->correctionSatInUse.valid(); }
// Covers the automatic flag and the selected id together. The satellite in use is a separate item
// with its own flag, so one can be valid while the other is not.
bool remoteMisketDevice_t::correctionSatSelectionValid() const { return d_->correctionSatSelection.valid(); }
bool remoteMisketDevice_t::correctionSelectionValid() const { return d_->correctionSelection.valid(); }
bool remoteMisketDevice_t::datumConfigValid() const { return d_->datum.valid(); }
bool remoteMisketDevice_t::diffConfigValid() const { return d_->diff.valid(); }
bool remoteMisketDevice_t::dynamicConfigValid() const { return d_->dynamics.valid(); }
bool remoteMisketDevice_t::elevationMaskValid() const { return d_->elevationMask.valid(); }
bool remoteMisketDevice_t::extendedNavInfoValid() const { return d_->extNav.valid(); }
bool remoteMisketDevice_t::geoidalModelValid() const { return d_->geoidalModel.valid(); }
// Must hold before either ggaMode() or ggaQuality() is read, as both come from this one item.
bool remoteMisketDevice_t::ggaModeValid() const { return d_->gga.valid(); }
bool remoteMisketDevice_t::greetingValid() const { return d_->greeting.valid(); }
bool remoteMisketDevice_t::mbrtkExtrapolateValid() const { return d_->mbrtkExtrapolate.valid(); }
bool remoteMisketDevice_t::mbrtkFixBaselineValid() const { return d_->mbrtkFixBaseline.valid(); }
bool remoteMisketDevice_t::mbrtkInclineValid() const { return d_->mbrtkIncline.valid(); }
bool remoteMisketDevice_t::monitorRateValid() const { return d_->monitorRate.valid(); }
bool remoteMisketDevice_t::netPriorityValid() const { return d_->netPriority.valid(); }
bool remoteMisketDevice_t::nmeaStandardValid() const { return d_->nmeaStandard.valid(); }
bool remoteMisketDevice_t::ntripActivityValid() const { return d_->ntripActivity.valid(); }
// Guards the enabled flag and the list of points, which are cached as one record.
bool remoteMisketDevice_t::ntripAutoConnectValid() const { return d_->ntripAutoConnect.valid(); }
bool remoteMisketDevice_t::ntripConfigValid() const { return d_->ntripConfig.valid(); }
bool remoteMisketDevice_t::ntripStateValid() const { return d_->ntripState.valid(); }
bool remoteMisketDevice_t::pdopLimitValid() const { return d_->pdopLimit.valid(); }
bool remoteMisketDevice_t::ppsConfigValid() const { return d_->pps.valid(); }
// Looks at the model name alone. makeWqlIpLogin() uses this as its gate before it reads the name;
// the serial number is not checked here.
bool remoteMisketDevice_t::productInfoValid() const { return d_->modelName.valid(); }
bool remoteMisketDevice_t::rapidRecoveryConfigValid() const { return d_->rapidRecovery.valid(); }
bool remoteMisketDevice_t::rtcmVersionValid() const { return d_->rtcmVersion.valid(); }
bool remoteMisketDevice_t::rtgUseModeValid() const { return d_->rtgUseMode.valid(); }
bool remoteMisketDevice_t::rtkFixModeValid() const { return d_->rtkFixMode.valid(); }
bool remoteMisketDevice_t::rtkFloatTimeoutValid() const { return d_->rtkFloatTimeout.valid(); }
bool remoteMisketDevice_t::rtkGlonassConfigValid() const { return d_->rtkGlonass.valid(); }
bool remoteMisketDevice_t::rtkL1Valid() const { return d_->rtkL1.valid(); }
bool remoteMisketDevice_t::rtkMaxAgeValid() const { return d_->rtkMaxAge.valid(); }
bool remoteMisketDevice_t::rtkMultipathModeValid() const { return d_->rtkMultipath.valid(); }
bool remoteMisketDevice_t::rtkXValid() const { return d_->rtkX.valid(); }
bool remoteMisketDevice_t::sbasGeofenceValid() const { return d_->sbasGeofence.valid(); }
// Guards both sbasPrnsAutoMode() and sbasPrns().
bool remoteMisketDevice_t::sbasPrnsValid() const { return d_->sbasPrns.valid(); }
bool remoteMisketDevice_t::useSolidEarthTideValid() const { return d_->useSolidEarthTide.valid(); }
// True once the status has a value, even if that value says no new almanac is ready.
// newStarfireAlmReady() gives the answer itself.
bool remoteMisketDevice_t::starfireAlmStatusValid() const { return d_->newStarfireAlmReady.valid(); }
bool remoteMisketDevice_t::starfireAlmSwitchPolicyValid() const { return d_->almSwitchPolicy.valid(); }
bool remoteMisketDevice_t::starfireSourceValid() const { return d_->starfireSource.valid(); }
bool remoteMisketDevice_t::talkerIdModeValid() const { return d_->talkerIdMode.valid(); }
bool remoteMisketDevice_t::usbModeValid() const { return d_->usbMode.valid(); }
// A valid item does not mean that a user satellite exists. That is the defined field, read through
// userCorrectionSatDefined().
bool remoteMisketDevice_t::userCorrectionSatValid() const { return d_->userSat.valid(); }
bool remoteMisketDevice_t::verticalConfigValid() const { return d_->vertical.valid(); }
bool remoteMisketDevice_t::webControlValid() const { return d_->webUiEnabled.valid(); }
// Guards wiFiClientConnected() and wiFiClientConnectedSsid().
bool remoteMisketDevice_t::wiFiClientStatusValid() const { return d_->wiFiClientStatus.valid(); }
// One flag for three getters: wiFiBand(), wiFiRole() and wiFiState().
bool remoteMisketDevice_t::wiFiControlValid() const { return d_->wiFiControl.valid(); }
// Guards the security type as well as the passkey, since the two share a record.
bool remoteMisketDevice_t::wiFiPasskeyValid() const { return d_->wiFiPasskey.valid(); }
bool remoteMisketDevice_t::wiFiVersionValid() const { return d_->wiFiVersion.valid(); }
// Guards both the enabled flag and the port of the wrapped correction output.
bool remoteMisketDevice_t::wrappedCorrOutputValid() const { return d_->wrappedCorrOutput.valid(); }

// From here on the getters read value() directly. The caller must have seen the matching
// ...Valid() return true; nothing is checked again here.
misketPort_t remoteMisketDevice_t::activePort() const { return d_->activePort.value(); }
const std::string& remoteMisketDevice_t::activeProfile() const { return d_->activeProfile.value(); }
misketAntennaAlignmentMode_t remoteMisketDevice_t::antennaAlignmentMode() const { return d_->alignment.value().mode; }
// Belongs to the user mode: setAntennaAlignment() puts an angle in its message only for that mode,
// so read antennaAlignmentMode() along with it.
float remoteMisketDevice_t::antennaAlignmentUserAngle() const { return d_->alignment.value().userAngle; }
misketAntennaDualMode_t remoteMisketDevice_t::antennaDualMode() const { return d_->dualMode.value(); }
const QStringList& remoteMisketDevice_t::antennaList() const { return d_->antennaList.value(); }
const misketAntennaRemote_t& remoteMisketDevice_t::antennaRemote() const { return d_->antennaRemote.value(); }
bool remoteMisketDevice_t::autoScheduleDtmEnabled() const { return d_->autoScheduleDtm.value(); }
const std::string& remoteMisketDevice_t::baseName() const { return d_->baseName.value(); }
const misketBasePosition_t& remoteMisketDevice_t::basePosition() const { return d_->basePosition.value(); }
const std::string& remoteMisketDevice_t::bluetoothAddress() const { return d_->bluetoothAddress.value(); }
const std::string& remoteMisketDevice_t::bluetoothPin() const { return d_->bluetoothPin.value(); }
bool remoteMisketDevice_t::bluetoothEnabled() const { return d_->bluetoothEnabled.value(); }
const misketWqlAlmanacInfo_t& remoteMisketDevice_t::wqlAlmanacInfo() const { return d_->wqlAlmanacInfo.value(); }
int remoteMisketDevice_t::correctionSatInUse() const { return d_->correctionSatInUse.value(); }
// When this is true the choice is left to the receiver; selectCorrectionSat() and
// autoSelectCorrectionSat() are the calls that ask for one or the other.
bool remoteMisketDevice_t::correctionSatSelectionIsAuto() const { return d_->correctionSatSelection.value().automatic; }
int remoteMisketDevice_t::correctionSatSelected() const { return d_->correctionSatSelection.value().selected; }
misketCorrectionSelection_t remoteMisketDevice_t::correctionSelection() const { return d_->correctionSelection.value(); }
const misketDatumConfig_t& remoteMisketDevice_t::datumConfig() const { return d_->datum.value(); }
const misketDiffConfig_t& remoteMisketDevice_t::diffConfig() const { return d_->diff.value(); }
const misketDynamicConfig_t& remoteMisketDevice_t::dynamicConfig() const { return d_->dynamics.value(); }
double remoteMisketDevice_t::elevationMask() const { return d_->elevationMask.value(); }
const misketExtendedNavInfo_t& remoteMisketDevice_t::extendedNavInfo() const { return d_->extNav.value(); }
misketGeoidalModel_t remoteMisketDevice_t::geoidalModel() const { return d_->geoidalModel.value(); }
misketGgaMode_t remoteMisketDevice_t::ggaMode() const { return d_->gga.value().mode; }
ggaQuality_t remoteMisketDevice_t::ggaQuality() const { return d_->gga.value().quality; }
bool remoteMisketDevice_t::greetingEnabled() const { return d_->greeting.value(); }
bool remoteMisketDevice_t::mbrtkExtrapolate() const { return d_->mbrtkExtrapolate.value(); }
const misketMbrtkFixBaseline_t& remoteMisketDevice_t::mbrtkFixBaseline() const { return d_->mbrtkFixBaseline.value(); }
const misketMbrtkIncline_t& remoteMisketDevice_t::mbrtkIncline() const { return d_->mbrtkIncline.value(); }
unsigned int remoteMisketDevice_t::monitorRate() const { return d_->monitorRate.value(); }
misketNetPriority_t remoteMisketDevice_t::netPriority() const { return d_->netPriority.value(); }
misketNmeaStandard_t remoteMisketDevice_t::nmeaStandard() const { return d_->nmeaStandard.value(); }
const misketNtripActivity_t& remoteMisketDevice_t::ntripActivity() const { return d_->ntripActivity.value(); }
// Read this before the points: a list of points may be there whether or not auto connect is on.
bool remoteMisketDevice_t::ntripAutoConnectEnabled() const { return d_->ntripAutoConnect.value().enabled; }
const ntripAutoConnectPoints_t& remoteMisketDevice_t::ntripAutoConnectPoints() const { return d_->ntripAutoConnect.value().points; }
const misketNtripConfig_t& remoteMisketDevice_t::ntripConfig() const { return d_->ntripConfig.value(); }
const misketNtripState_t& remoteMisketDevice_t::ntripState() const { return d_->ntripState.value(); }
double remoteMisketDevice_t::pdopLimit() const { return d_->pdopLimit.value(); }
const misketPpsConfig_t& remoteMisketDevice_t::ppsConfig() const { return d_->pps.value(); }
// The flag for this one is productInfoValid(); there is no flag under the getter's own name.
const std::string& remoteMisketDevice_t::modelName() const { return d_->modelName.value(); }
const misketRapidRecoveryConfig_t& remoteMisketDevice_t::rapidRecoveryConfig() const { return d_->rapidRecovery.value(); }
misketRtcmVersion_t remoteMisketDevice_t::rtcmVersion() const { return d_->rtcmVersion.value(); }
misketRtgUseMode_t remoteMisketDevice_t::rtgUseMode() const { return d_->rtgUseMode.value(); }
misketRtkFixMode_t remoteMisketDevice_t::rtkFixMode() const { return d_->rtkFixMode.value(); }
unsigned int remoteMisketDevice_t::rtkFloatTimeout() const { return d_->rtkFloatTimeout.value(); }
const misketRtkGlonassConfig_t& remoteMisketDevice_t::rtkGlonassConfig() const { return d_->rtkGlonass.value(); }
bool remoteMisketDevice_t::rtkL1() const { return d_->rtkL1.value(); }
unsigned int remoteMisketDevice_t::rtkMaxAge() const { return d_->rtkMaxAge.value(); }
misketMultipathMode_t remoteMisketDevice_t::rtkMultipathMode() const { return d_->rtkMultipath.value(); }
bool remoteMisketDevice_t::rtkX() const { return d_->rtkX.value(); }
bool remoteMisketDevice_t::sbasGeofence() const { return d_->sbasGeofence.value(); }
bool remoteMisketDevice_t::sbasPrnsAutoMode() const { return d_->sbasPrns.value().automatic; }
const sbasPrns_t& remoteMisketDevice_t::sbasPrns() const { return d_->sbasPrns.value().prns; }
bool remoteMisketDevice_t::useSolidEarthTide() const { return d_->useSolidEarthTide.value(); }
// The flag for this one is starfireAlmStatusValid().
bool remoteMisketDevice_t::newStarfireAlmReady() const { return d_->newStarfireAlmReady.value(); }
const misketStarfireAlmSwitchPolicy_t& remoteMisketDevice_t::starfireAlmSwitchPolicy() const { return d_->almSwitchPolicy.value(); }
misketStarfireSource_t remoteMisketDevice_t::starfireSource() const { return d_->starfireSource.value(); }
misketTalkerIdMode_t remoteMisketDevice_t::talkerIdMode() const { return d_->talkerIdMode.value(); }
misketUsbMode_t remoteMisketDevice_t::usbMode() const { return d_->usbMode.value(); }
// Check this after userCorrectionSatValid() and before the id and frequency, which describe a
// satellite only when one is defined.
bool remoteMisketDevice_t::userCorrectionSatDefined() const { return d_->userSat.value().defined; }
int remoteMisketDevice_t::userCorrectionSatId() const { return d_->userSat.value().id; }
float remoteMisketDevice_t::userCorrectionSatFrequency() const { return d_->userSat.value().frequency; }
const misketVerticalConfig_t& remoteMisketDevice_t::verticalConfig() const { return d_->vertical.value(); }
// The flag for this one is webControlValid().
bool remoteMisketDevice_t::webUiEnabled() const { return d_->webUiEnabled.value(); }
bool remoteMisketDevice_t::wiFiClientConnected() const { return d_->wiFiClientStatus.value().connected; }
const std::string& remoteMisketDevice_t::wiFiClientConnectedSsid() const { return d_->wiFiClientStatus.value().ssid; }
double remoteMisketDevice_t::wiFiBand() const { return d_->wiFiControl.value().band; }
misketWiFiRole_t remoteMisketDevice_t::wiFiRole() const { return d_->wiFiControl.value().role; }
misketWiFiState_t remoteMisketDevice_t::wiFiState() const { return d_->wiFiControl.value().state; }
misketWiFiSecurity_t remoteMisketDevice_t::wiFiSecurity() const { return d_->wiFiPasskey.value().security; }
const std::string& remoteMisketDevice_t::wiFiSecurityPasskey() const { return d_->wiFiPasskey.value().passkey; }
const std::string& remoteMisketDevice_t::wiFiVersion() const { return d_->wiFiVersion.value(); }
bool remoteMisketDevice_t::wrappedCorrOutputEnabled() const { return d_->wrappedCorrOutput.value().enabled; }
// A port alone does not show that the output is on. disableWrappedCorrOutput() also fills in a
// port, so read wrappedCorrOutputEnabled() with it.
misketPort_t remoteMisketDevice_t::wrappedCorrOutputPort() const { return d_->wrappedCorrOutput.value().port; }
// The getters from here to showDtmWarning() return plain members with no validity flag. An empty
// map cannot tell "not reported yet" from "nothing there". The reference is to the live map, so
// its contents may change under a caller that keeps it.
const QMap<misketCorrectionType_t, bool>& remoteMisketDevice_t::correctionsEnabled() const { return d_->correctionsEnabled; }
const QMap<misketCorrectionType_t, unsigned int>& remoteMisketDevice_t::correctionsMaxAge() const { return d_->correctionsMaxAge; }
const QMap<unsigned short, misketCorrectionSat_t>& remoteMisketDevice_t::correctionSats() const { return d_->correctionSats; }
const QMap<unsigned short, misketCorrectionSatStats_t>& remoteMisketDevice_t::correctionSatStats() const { return d_->correctionSatStats; }
const QMap<misketEthernetConfigSource_t, ethernetConfig_t>& remoteMisketDevice_t::ethernetConfigs() const { return d_->ethernetConfigs; }
// Kept apart from the addresses in ethernetConfigs(), under the same source key. A source may be
// present in one map and missing in the other, so look each up on its own.
const QMap<misketEthernetConfigSource_t, bool>& remoteMisketDevice_t::ethernetConfigDhcps() const { return d_->ethernetDhcps; }
const QMap<std::string, std::string>& remoteMisketDevice_t::firmwareVersions() const { return d_->firmwareVersions; }
const remoteMisketDevice_t::geofence_t& remoteMisketDevice_t::geofence() const { return d_->geofence; }
const measUse_t& remoteMisketDevice_t::measUse() const { return d_->measUse; }
// ntripStream() finds its entries by position in this list, so the order matters to the index kept
// beside it.
const QList<misketNtripStream_t>& remoteMisketDevice_t::ntripStreams() const { return d_->ntripStreams; }
// queryAllOutputs() empties this map before it asks for the outputs again, so a kept reference can
// suddenly show no ports.
const QMap<misketPort_t, portOutputs_t>& remoteMisketDevice_t::allOutputs() const { return d_->outputs; }
// listProfiles() empties this map before it requests a new list.
const QMap<std::string, unsigned int>& remoteMisketDevice_t::profiles() const { return d_->profiles; }
const QMap<misketPort_t, misketSerialPortConfig_t>& remoteMisketDevice_t::serialConfigs() const { return d_->serialConfigs; }
const QMap<misketPort_t, bool>& remoteMisketDevice_t::serialRs232Modes() const { return d_->rs232Modes; }
const QMap<misketPort_t, misketVcomConfig_t>& remoteMisketDevice_t::vcomConfigs() const { return d_->vcomConfigs; }
// Keyed by QString, while the commands that add, connect or delete an access point take the name
// as std::string.
const QMap<QString, misketWiFiClientAp_t>& remoteMisketDevice_t::wiFiClientAps() const { return d_->wiFiAps; }
const std::vector<unsigned int>& remoteMisketDevice_t::validNavRates() const { return d_->validNavRates; }
misketWebUiUploadState_t remoteMisketDevice_t::webUiUploadState() const { return d_->webUiUploadState; }
const std::string& remoteMisketDevice_t::webUiUploadDescription() const { return d_->webUiUploadDescription; }
double remoteMisketDevice_t::webUiUploadPercent() const { return d_->webUiUploadPercent; }
// A local flag set by setShowDtmWarning(), with no message to the device, so it has no validity to
// ask about.
bool remoteMisketDevice_t::showDtmWarning() const { return d_->showDtmWarning; }

// Picks element 0 for the first antenna and element 1 for the second. setAntennaHeight() fills its
// message in that same order. Needs antennaHeightValid() first.
const misketAntennaHeight_t& remoteMisketDevice_t::antennaHeight(bool second) const { return d_->heights.value()[second ? 1 : 0]; }
// Same indexing as antennaHeight(), guarded by antennaInfoValid().
const misketAntennaInfo_t& remoteMisketDevice_t::antennaInfo(bool second) const { return d_->infos.value()[second ? 1 : 0]; }

// Makes its own checks, so callers test the returned pointer instead of a separate flag. The
// pointer leads into the cache and must not be kept across updates.
const misketPortTxRxInfo_t* remoteMisketDevice_t::portTxRxInfo(misketPort_t port) const
{
    // A signed index lets the test below catch a port value under zero as well as one that is too
    // large.
    const int index = static_cast<int>(port);
    // Validity is tested first, because value() must not be read without it. The highest index
    // accepted is misketPortCount - 1; an index equal to misketPortCount gives null.
    if (!d_->txRx.valid() || index < 0 || index >= misketPortCount)
        return nullptr;
    return &d_->txRx.value()[static_cast<std::size_t>(index)];
}

// Two bools are in play: the setting goes to out, while the returned bool tells whether the type
// was found. Do not read the return value as the setting.
bool remoteMisketDevice_t::getCorrectionEnabled(misketCorrectionType_t type, bool& out) const
{
    return lookUp(d_->correctionsEnabled, type, out);
}
// Same contract as getCorrectionEnabled(): test the return value before using out.
bool remoteMisketDevice_t::getCorrectionMaxAge(misketCorrectionType_t type, unsigned int& out) const
{
    return lookUp(d_->correctionsMaxAge, type, out);
}
// Looks up one name in the map that measUse() returns whole. The return value reports the lookup,
// out the setting.
bool remoteMisketDevice_t::getMeasUse(const std::string& name, bool& out) const { return lookUp(d_->measUse, name, out); }
// Null means that no configuration is cached for this source. The pointer refers to the map entry
// and lasts only as long as that entry.
const ethernetConfig_t* remoteMisketDevice_t::ethernetConfig(misketEthernetConfigSource_t source) const
{
    return entryOf(d_->ethernetConfigs, source);
}
// Falls back to false for an unknown source, so false means either "no DHCP" or "not reported".
// Use ethernetConfigDhcps().contains(source) to tell them apart.
bool remoteMisketDevice_t::ethernetConfigDhcp(misketEthernetConfigSource_t source) const
{
    return d_->ethernetDhcps.value(source, false);
}
const misketSerialPortConfig_t* remoteMisketDevice_t::serialConfig(misketPort_t port) const
{
    return entryOf(d_->serialConfigs, port);
}
// An unknown port also gives false here; serialRs232Modes() shows whether the port has an entry.
bool remoteMisketDevice_t::serialRs232Mode(misketPort_t port) const { return d_->rs232Modes.value(port, false); }
const misketVcomConfig_t* remoteMisketDevice_t::vcomConfig(misketPort_t port) const { return entryOf(d_->vcomConfigs, port); }
// The key must equal the stored SSID exactly, including case, as QString keys are compared that
// way.
const misketWiFiClientAp_t* remoteMisketDevice_t::misketWiFiClientAp(const QString& ssid) const
{
    return entryOf(d_->wiFiAps, ssid);
}
// Not a const method, so code that holds a const device has to go through allOutputs().
const portOutputs_t* remoteMisketDevice_t::portOutputs(misketPort_t port) { return entryOf(d_->outputs, port); }
// Looks up in two steps, first the port and then the message name within it. Null covers both an
// unknown port and a known port without this message.
const misketMessageOutput_t* remoteMisketDevice_t::messageOutput(misketPort_t port, const std::string& name)
{
    const portOutputs_t* outputs = portOutputs(port);
    // The port's map must be tested before it is dereferenced, since a port with no entry has no
    // map to search.
    return outputs ? entryOf(*outputs, name) : nullptr;
}
// Goes from mount point to list position through ntripStreamIndex instead of scanning the list.
const misketNtripStream_t* remoteMisketDevice_t::ntripStream(const std::string& mountPoint) const
{
    const auto i = d_->ntripStreamIndex.find(mountPoint);
    // The index and the list must be changed together. If the index maps a mount point to 2, this
    // returns the third stream; a stale position would give the wrong stream or run past the end,
    // which at() does not handle as a normal result.
    return i == d_->ntripStreamIndex.end() ? nullptr : &d_->ntripStreams.at(i->second);
}

// Builds a login of the form model name, dot, serial number, with the serial padded to at least
// six characters. Returns false and leaves out untouched while the product info is not valid.
bool remoteMisketDevice_t::makeWqlIpLogin(std::string* out) const
{
    if (!productInfoValid())
        return false;
    // A null pointer is allowed: the call then only reports whether a login could be made.
    if (out) {
        // Short serials get leading zeros: "1234" has four characters, so two zeros are added and
        // the login ends in ".001234". Serials of six or more characters stay whole. The size test
        // must stay in front of the subtraction, because 6 - size() is unsigned and would wrap to
        // a huge count for a longer serial.
        const std::string& serial = serialNumber();
        *out = d_->modelName.value() + "." + (serial.size() < 6 ? std::string(6 - serial.size(), '0') : std::string()) + serial;
    }
    return true;
}

} // namespace vorn_common_qt
