// Getters of the pannix (torvel) proxy: they read the cache and never send.

#include "remotePannixDevicePrivate.h"

#include "vorn-proxy-common/keyedLookup.h"

namespace vorn_common_qt {

// The valid bits.
#define PXQ_VALID(getter, item) \
    bool PXQ_PROXY::getter() const { return d_->item.valid(); }
// The item named here, not the getter's name, decides what is tested: productInfoValid reads
// modelName, webControlValid reads webUiEnabled, starfireAlmStatusValid reads newStarfireAlmReady.
// Where one record feeds several value getters, such as gga or wiFiControl, its single bit covers
// them together.
PXQ_VALID(activePortValid, activePort)
PXQ_VALID(activeProfileValid, activeProfile)
PXQ_VALID(antennaAlignmentValid, alignment)
PXQ_VALID(antennaDualModeValid, dualMode)
PXQ_VALID(antennaHeightValid, heights)
PXQ_VALID(antennaInfoValid, infos)
PXQ_VALID(antennaListValid, antennaList)
PXQ_VALID(antennaRemoteValid, antennaRemote)
PXQ_VALID(autoScheduleDtmValid, autoScheduleDtm)
PXQ_VALID(baseNameValid, baseName)
PXQ_VALID(basePositionValid, basePosition)
PXQ_VALID(bluetoothAddressValid, bluetoothAddress)
PXQ_VALID(bluetoothEnabledValid, bluetoothEnabled)
PXQ_VALID(bluetoothPinValid, bluetoothPin)
PXQ_VALID(correctionSatInUseValid, correctionSatInUse)
PXQ_VALID(correctionSatSelectionValid, correctionSatSelection)
PXQ_VALID(correctionSelectionValid, correctionSelection)
PXQ_VALID(datumConfigValid, datum)
PXQ_VALID(diffConfigValid, diff)
PXQ_VALID(dynamicConfigValid, dynamics)
PXQ_VALID(elevationMaskValid, elevationMask)
PXQ_VALID(extendedNavInfoValid, extNav)
PXQ_VALID(geoidalModelValid, geoidalModel)
PXQ_VALID(ggaModeValid, gga)
PXQ_VALID(mbrtkExtrapolateValid, mbrtkExtrapolate)
PXQ_VALID(mbrtkFixBaselineValid, mbrtkFixBaseline)
PXQ_VALID(mbrtkInclineValid, mbrtkIncline)
PXQ_VALID(productInfoValid, modelName)
PXQ_VALID(monitorRateValid, monitorRate)
PXQ_VALID(netPriorityValid, netPriority)
PXQ_VALID(starfireAlmStatusValid, newStarfireAlmReady)
PXQ_VALID(nmeaStandardValid, nmeaStandard)
PXQ_VALID(ntripPPPModeValid, ntripPPP)
PXQ_VALID(pdopLimitValid, pdopLimit)
PXQ_VALID(ppsConfigValid, pps)
PXQ_VALID(rapidRecoveryConfigValid, rapidRecovery)
PXQ_VALID(rtcmVersionValid, rtcmVersion)
PXQ_VALID(rtgUseModeValid, rtgUseMode)
PXQ_VALID(rtkFixModeValid, rtkFixMode)
PXQ_VALID(rtkFloatTimeoutValid, rtkFloatTimeout)
PXQ_VALID(rtkGlonassConfigValid, rtkGlonass)
PXQ_VALID(rtkL1Valid, rtkL1)
PXQ_VALID(rtkMaxAgeValid, rtkMaxAge)
PXQ_VALID(rtkMultipathModeValid, rtkMultipath)
PXQ_VALID(rtkXValid, rtkX)
PXQ_VALID(sbasGeofenceValid, sbasGeofence)
PXQ_VALID(sbasPrnsValid, sbasPrns)
PXQ_VALID(starfireAlmSwitchPolicyValid, almSwitchPolicy)
PXQ_VALID(starfireSourceValid, starfireSource)
PXQ_VALID(talkerIdModeValid, talkerIdMode)
PXQ_VALID(usbModeValid, usbMode)
PXQ_VALID(useSolidEarthTideValid, useSolidEarthTide)
PXQ_VALID(userCorrectionSatValid, userSat)
PXQ_VALID(verticalConfigValid, vertical)
PXQ_VALID(webControlValid, webUiEnabled)
PXQ_VALID(wiFiClientStatusValid, wiFiClientStatus)
PXQ_VALID(wiFiControlValid, wiFiControl)
PXQ_VALID(wiFiPasskeyValid, wiFiPasskey)
PXQ_VALID(wiFiVersionValid, wiFiVersion)
PXQ_VALID(wrappedCorrOutputValid, wrappedCorrOutput)
PXQ_VALID(wqlAlmanacInfoValid, wqlAlmanacInfo)
#undef PXQ_VALID

// The values; a scalar item reads zero before its first report.
PXQ_N(Port_t) PXQ_PROXY::activePort() const { return d_->activePort.value(); }
// The reference leads into the cache behind d_, so a later report can change what it shows and it
// ends with the proxy. Copy the string to keep one value.
const std::string& PXQ_PROXY::activeProfile() const { return d_->activeProfile.value(); }
PXQ_N(AntennaAlignmentMode_t) PXQ_PROXY::antennaAlignmentMode() const { return d_->alignment.value().mode; }
float PXQ_PROXY::antennaAlignmentUserAngle() const { return d_->alignment.value().userAngle; }
// Returned by value, so the caller's copy, string included, stays as it was when a later report
// replaces the item.
PXQ_N(AntennaDualMode_t) PXQ_PROXY::antennaDualMode() const { return d_->dualMode.value(); }
const QStringList& PXQ_PROXY::antennaList() const { return d_->antennaList.value(); }
const PXQ_N(AntennaRemote_t)& PXQ_PROXY::antennaRemote() const { return d_->antennaRemote.value(); }
bool PXQ_PROXY::autoScheduleDtmEnabled() const { return d_->autoScheduleDtm.value(); }
const std::string& PXQ_PROXY::baseName() const { return d_->baseName.value(); }
const PXQ_N(BasePosition_t)& PXQ_PROXY::basePosition() const { return d_->basePosition.value(); }
const std::string& PXQ_PROXY::bluetoothAddress() const { return d_->bluetoothAddress.value(); }
bool PXQ_PROXY::bluetoothEnabled() const { return d_->bluetoothEnabled.value(); }
const std::string& PXQ_PROXY::bluetoothPin() const { return d_->bluetoothPin.value(); }
// updateWqlInfo fills this from the satellite id of the statistics, converted to int. Zero is also
// what it reads before the first report, so ask correctionSatInUseValid to tell the two apart.
int PXQ_PROXY::correctionSatInUse() const { return d_->correctionSatInUse.value(); }
// The selection is an item apart from the satellite in use; this flag and the selected satellite
// share the bit of correctionSatSelectionValid.
bool PXQ_PROXY::correctionSatSelectionIsAuto() const { return d_->correctionSatSelection.value().automatic; }
int PXQ_PROXY::correctionSatSelected() const { return d_->correctionSatSelection.value().selected; }
PXQ_N(CorrectionSelection_t) PXQ_PROXY::correctionSelection() const { return d_->correctionSelection.value(); }
const PXQ_N(DatumConfig_t)& PXQ_PROXY::datumConfig() const { return d_->datum.value(); }
const PXQ_N(DiffConfig_t)& PXQ_PROXY::diffConfig() const { return d_->diff.value(); }
const PXQ_N(DynamicConfig_t)& PXQ_PROXY::dynamicConfig() const { return d_->dynamics.value(); }
double PXQ_PROXY::elevationMask() const { return d_->elevationMask.value(); }
const PXQ_N(ExtendedNavInfo_t)& PXQ_PROXY::extendedNavInfo() const { return d_->extNav.value(); }
PXQ_N(GeoidalModel_t) PXQ_PROXY::geoidalModel() const { return d_->geoidalModel.value(); }
PXQ_N(GgaMode_t) PXQ_PROXY::ggaMode() const { return d_->gga.value().mode; }
// The scaling as cached, not the flag that the quality settings apply: on torvel, applyGgaScaling
// leaves scaledAge_ false under a source other than LEO even while this reads scaled. The flag
// matters to the rating: with it an age of 40 is judged as 400, above the limit of 300 and so a
// warning (2); without it 40 is good (1).
PXQ_N(GgaCorrectionsScaling_t) PXQ_PROXY::ggaCorrectionsScaling() const { return d_->gga.value().scaling; }
ggaQuality_t PXQ_PROXY::ggaQuality() const { return d_->gga.value().quality; }
bool PXQ_PROXY::mbrtkExtrapolate() const { return d_->mbrtkExtrapolate.value(); }
const PXQ_N(MbrtkFixBaseline_t)& PXQ_PROXY::mbrtkFixBaseline() const { return d_->mbrtkFixBaseline.value(); }
const PXQ_N(MbrtkIncline_t)& PXQ_PROXY::mbrtkIncline() const { return d_->mbrtkIncline.value(); }
const std::string& PXQ_PROXY::modelName() const { return d_->modelName.value(); }
unsigned int PXQ_PROXY::monitorRate() const { return d_->monitorRate.value(); }
PXQ_N(NetPriority_t) PXQ_PROXY::netPriority() const { return d_->netPriority.value(); }
bool PXQ_PROXY::newStarfireAlmReady() const { return d_->newStarfireAlmReady.value(); }
PXQ_N(NmeaStandard_t) PXQ_PROXY::nmeaStandard() const { return d_->nmeaStandard.value(); }
// While the mode is 0 the field walk reads no protocol, so check the mode before using the
// protocol.
PXQ_N(NtripPPP_t) PXQ_PROXY::ntripPPP() const { return d_->ntripPPP.value(); }
double PXQ_PROXY::pdopLimit() const { return d_->pdopLimit.value(); }
const PXQ_N(PpsConfig_t)& PXQ_PROXY::ppsConfig() const { return d_->pps.value(); }
const PXQ_N(RapidRecoveryConfig_t)& PXQ_PROXY::rapidRecoveryConfig() const { return d_->rapidRecovery.value(); }
PXQ_N(RtcmVersion_t) PXQ_PROXY::rtcmVersion() const { return d_->rtcmVersion.value(); }
PXQ_N(RtgUseMode_t) PXQ_PROXY::rtgUseMode() const { return d_->rtgUseMode.value(); }
PXQ_N(RtkFixMode_t) PXQ_PROXY::rtkFixMode() const { return d_->rtkFixMode.value(); }
unsigned int PXQ_PROXY::rtkFloatTimeout() const { return d_->rtkFloatTimeout.value(); }
const PXQ_N(RtkGlonassConfig_t)& PXQ_PROXY::rtkGlonassConfig() const { return d_->rtkGlonass.value(); }
bool PXQ_PROXY::rtkL1() const { return d_->rtkL1.value(); }
unsigned int PXQ_PROXY::rtkMaxAge() const { return d_->rtkMaxAge.value(); }
PXQ_N(MultipathMode_t) PXQ_PROXY::rtkMultipathMode() const { return d_->rtkMultipath.value(); }
bool PXQ_PROXY::rtkX() const { return d_->rtkX.value(); }
bool PXQ_PROXY::sbasGeofence() const { return d_->sbasGeofence.value(); }
bool PXQ_PROXY::sbasPrnsAutoMode() const { return d_->sbasPrns.value().automatic; }
const PXQ_PROXY::sbasPrns_t& PXQ_PROXY::sbasPrns() const { return d_->sbasPrns.value().prns; }
const PXQ_N(StarfireAlmSwitchPolicy_t)& PXQ_PROXY::starfireAlmSwitchPolicy() const { return d_->almSwitchPolicy.value(); }
PXQ_N(StarfireSource_t) PXQ_PROXY::starfireSource() const { return d_->starfireSource.value(); }
PXQ_N(TalkerIdMode_t) PXQ_PROXY::talkerIdMode() const { return d_->talkerIdMode.value(); }
PXQ_N(UsbMode_t) PXQ_PROXY::usbMode() const { return d_->usbMode.value(); }
bool PXQ_PROXY::useSolidEarthTide() const { return d_->useSolidEarthTide.value(); }
bool PXQ_PROXY::userCorrectionSatDefined() const { return d_->userSat.value().defined; }
int PXQ_PROXY::userCorrectionSatId() const { return d_->userSat.value().id; }
float PXQ_PROXY::userCorrectionSatFrequency() const { return d_->userSat.value().frequency; }
const PXQ_N(VerticalConfig_t)& PXQ_PROXY::verticalConfig() const { return d_->vertical.value(); }
bool PXQ_PROXY::webUiEnabled() const { return d_->webUiEnabled.value(); }
bool PXQ_PROXY::wiFiClientConnected() const { return d_->wiFiClientStatus.value().connected; }
const std::string& PXQ_PROXY::wiFiClientConnectedSsid() const { return d_->wiFiClientStatus.value().ssid; }
double PXQ_PROXY::wiFiBand() const { return d_->wiFiControl.value().band; }
PXQ_N(WiFiRole_t) PXQ_PROXY::wiFiRole() const { return d_->wiFiControl.value().role; }
PXQ_N(WiFiState_t) PXQ_PROXY::wiFiState() const { return d_->wiFiControl.value().state; }
// The security comes from the passkey item, not from wiFiControl, so wiFiPasskeyValid is the bit
// to ask; band, role and state depend on wiFiControlValid.
PXQ_N(WiFiSecurity_t) PXQ_PROXY::wiFiSecurity() const { return d_->wiFiPasskey.value().security; }
const std::string& PXQ_PROXY::wiFiSecurityPasskey() const { return d_->wiFiPasskey.value().passkey; }
const std::string& PXQ_PROXY::wiFiVersion() const { return d_->wiFiVersion.value(); }
bool PXQ_PROXY::wrappedCorrOutputEnabled() const { return d_->wrappedCorrOutput.value().enabled; }
PXQ_N(Port_t) PXQ_PROXY::wrappedCorrOutputPort() const { return d_->wrappedCorrOutput.value().port; }
const PXQ_N(WqlAlmanacInfo_t)& PXQ_PROXY::wqlAlmanacInfo() const { return d_->wqlAlmanacInfo.value(); }
// The containers from here on have no valid bit; for the maps, a missing key is what shows that
// nothing is cached. The references follow later reports, so take a copy before a loop whose body
// may let messages in. QMap shares its data until one side changes, which keeps the copy cheap.
const QMap<PXQ_N(Port_t), PXQ_PROXY::portOutputs_t>& PXQ_PROXY::allOutputs() const { return d_->outputs; }
const QMap<PXQ_N(CorrectionType_t), bool>& PXQ_PROXY::correctionsEnabled() const { return d_->correctionsEnabled; }
const QMap<PXQ_N(CorrectionType_t), unsigned int>& PXQ_PROXY::correctionsMaxAge() const { return d_->correctionsMaxAge; }
const QMap<unsigned short, PXQ_N(CorrectionSat_t)>& PXQ_PROXY::correctionSats() const { return d_->correctionSats; }
const QMap<unsigned short, PXQ_N(CorrectionSatStats_t)>& PXQ_PROXY::correctionSatStats() const { return d_->correctionSatStats; }
const QMap<PXQ_N(EthernetConfigSource_t), ethernetConfig_t>& PXQ_PROXY::ethernetConfigs() const { return d_->ethernetConfigs; }
const QMap<PXQ_N(EthernetConfigSource_t), bool>& PXQ_PROXY::ethernetConfigDhcps() const { return d_->ethernetDhcps; }
const QMap<std::string, std::string>& PXQ_PROXY::firmwareVersions() const { return d_->firmwareVersions; }
const PXQ_PROXY::geofence_t& PXQ_PROXY::geofence() const { return d_->geofence; }
const PXQ_PROXY::measUse_t& PXQ_PROXY::measUse() const { return d_->measUse; }
const QMap<std::string, unsigned int>& PXQ_PROXY::profiles() const { return d_->profiles; }
const QMap<PXQ_N(Port_t), PXQ_N(SerialPortConfig_t)>& PXQ_PROXY::serialConfigs() const { return d_->serialConfigs; }
const QMap<PXQ_N(Port_t), bool>& PXQ_PROXY::serialRs232Modes() const { return d_->rs232Modes; }
const QMap<PXQ_N(Port_t), PXQ_N(VcomConfig_t)>& PXQ_PROXY::vcomConfigs() const { return d_->vcomConfigs; }
const QMap<QString, PXQ_N(WiFiClientAp_t)>& PXQ_PROXY::wiFiClientAps() const { return d_->wiFiAps; }
// Computed here, not reported: updateValidNavRates runs in the constructor, so a set exists before
// the first report. It assigns a whole new vector when the set changes, which invalidates
// iterators held from an earlier call.
const std::vector<unsigned int>& PXQ_PROXY::validNavRates() const { return d_->validNavRates; }
// The three upload values and the warning flag below are plain members without a valid bit, so a
// caller cannot tell a starting value from a later one that equals it.
PXQ_N(WebUiUploadState_t) PXQ_PROXY::webUiUploadState() const { return d_->webUiUploadState; }
const std::string& PXQ_PROXY::webUiUploadDescription() const { return d_->webUiUploadDescription; }
double PXQ_PROXY::webUiUploadPercent() const { return d_->webUiUploadPercent; }
bool PXQ_PROXY::showDtmWarning() const { return d_->showDtmWarning; }

// One item holds both antennas, the first at index 0 and the second at 1, so antennaHeightValid
// covers the pair. The infos below have the same layout under their own bit.
const PXQ_N(AntennaHeight_t)& PXQ_PROXY::antennaHeight(bool second) const { return d_->heights.value()[second ? 1 : 0]; }
const PXQ_N(AntennaInfo_t)& PXQ_PROXY::antennaInfo(bool second) const { return d_->infos.value()[second ? 1 : 0]; }

const PXQ_N(PortTxRxInfo_t)* PXQ_PROXY::portTxRxInfo(PXQ_N(Port_t) port) const
{
    // Port values arrive as raw bytes and may have no name, so the bound is tested before the
    // value serves as an index: 0 (COM1) to 13 (ETH8) pass, 14 and above get null. The valid test
    // keeps an unreported table from being taken for reported values.
    if (!d_->txRx.valid() || port >= PXQ_N(PortCount))
        return nullptr;
    return &d_->txRx.value()[port];
}

bool PXQ_PROXY::getCorrectionEnabled(PXQ_N(CorrectionType_t) type, bool& out) const
{
    // The result says whether the type is present and out carries the value: a type reported as
    // disabled gives true with out false. Use out only after a true result.
    return lookUp(d_->correctionsEnabled, type, out);
}
bool PXQ_PROXY::getCorrectionMaxAge(PXQ_N(CorrectionType_t) type, unsigned int& out) const
{
    return lookUp(d_->correctionsMaxAge, type, out);
}
// The key is compared as exact text, case included. A false result means that the name is absent,
// which is not the same as a measurement switched off.
bool PXQ_PROXY::getMeasUse(const std::string& name, bool& out) const { return lookUp(d_->measUse, name, out); }
const ethernetConfig_t* PXQ_PROXY::ethernetConfig(PXQ_N(EthernetConfigSource_t) source) const
{
    // The pointer leads into the map itself, so a later report may change what it shows; use it
    // before control returns to the event loop.
    return entryOf(d_->ethernetConfigs, source);
}
bool PXQ_PROXY::ethernetConfigDhcp(PXQ_N(EthernetConfigSource_t) source) const
{
    // The fallback makes an absent source read false, just like DHCP switched off;
    // ethernetConfigDhcps().contains(source) tells them apart. Keep value() here: operator[] would
    // compile even in this const method, since d_ is a plain pointer whose target is not const,
    // and it would insert an entry for the absent source.
    return d_->ethernetDhcps.value(source, false);
}
const PXQ_N(SerialPortConfig_t)* PXQ_PROXY::serialConfig(PXQ_N(Port_t) port) const
{
    return entryOf(d_->serialConfigs, port);
}
// False covers both a port without an entry and one whose mode is off; look in serialRs232Modes()
// when the difference matters.
bool PXQ_PROXY::serialRs232Mode(PXQ_N(Port_t) port) const { return d_->rs232Modes.value(port, false); }
const PXQ_N(VcomConfig_t)* PXQ_PROXY::vcomConfig(PXQ_N(Port_t) port) const { return entryOf(d_->vcomConfigs, port); }
// The method's own name carries the family word, so code shared by both builds has to name it
// through PXQ_N.
const PXQ_N(WiFiClientAp_t)* PXQ_PROXY::PXQ_N(WiFiClientAp)(const QString& ssid) const
{
    return entryOf(d_->wiFiAps, ssid);
}
const PXQ_PROXY::portOutputs_t* PXQ_PROXY::portOutputs(PXQ_N(Port_t) port) { return entryOf(d_->outputs, port); }
const PXQ_N(MessageOutput_t)* PXQ_PROXY::messageOutput(PXQ_N(Port_t) port, const std::string& name)
{
    const portOutputs_t* outputs = portOutputs(port);
    // A port without outputs gives null in the first step, so that is tested before the name is
    // looked up. The caller's null does not say which key was missing; portOutputs answers that.
    return outputs ? entryOf(*outputs, name) : nullptr;
}

} // namespace vorn_common_qt
