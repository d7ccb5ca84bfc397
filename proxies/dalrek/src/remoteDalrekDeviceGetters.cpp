// Getters of the dalrek proxy: they read the cache and never send.

#include "remoteDalrekDevicePrivate.h"

namespace vorn_common_qt {

using D = remoteDalrekDevice_t;

// The getters up to the wrapped correction output work in groups: the Valid getter tells whether
// the cache holds the item, and the getters after it read that item without testing it. Callers
// must therefore ask the Valid getter first. Those that return a reference give a view of the
// cache, so copy the value if it must outlast later updates.
bool D::activePortValid() const { return d_->activePort.valid(); }
dalrekPort_t D::activePort() const { return d_->activePort.value(); }
bool D::activeProfileValid() const { return d_->activeProfile.valid(); }
const std::string& D::activeProfile() const { return d_->activeProfile.value(); }
bool D::antennaAlignmentValid() const { return d_->alignment.valid(); }
// The mode and the user angle are parts of one cached item, so antennaAlignmentValid answers for
// both.
dalrekAntennaAlignmentMode_t D::antennaAlignmentMode() const { return d_->alignment.value().mode; }
float D::antennaAlignmentUserAngle() const { return d_->alignment.value().userAngle; }
bool D::antennaHeightValid() const { return d_->antennaHeight.valid(); }
const dalrekAntennaHeight_t& D::antennaHeight() const { return d_->antennaHeight.value(); }
bool D::antennaInfoValid() const { return d_->antennaInfo.valid(); }
const dalrekAntennaInfo_t& D::antennaInfo() const { return d_->antennaInfo.value(); }
bool D::antennaListValid() const { return d_->antennaList.valid(); }
const QStringList& D::antennaList() const { return d_->antennaList.value(); }
bool D::antennaRemoteValid() const { return d_->antennaRemote.valid(); }
const dalrekAntennaRemote_t& D::antennaRemote() const { return d_->antennaRemote.value(); }
bool D::autoScheduleDtmValid() const { return d_->autoScheduleDtm.valid(); }
bool D::autoScheduleDtmEnabled() const { return d_->autoScheduleDtm.value(); }
bool D::baseNameValid() const { return d_->baseName.valid(); }
const std::string& D::baseName() const { return d_->baseName.value(); }
bool D::basePositionValid() const { return d_->basePosition.valid(); }
const dalrekBasePosition_t& D::basePosition() const { return d_->basePosition.value(); }
bool D::bluetoothAddressValid() const { return d_->bluetoothAddress.valid(); }
const std::string& D::bluetoothAddress() const { return d_->bluetoothAddress.value(); }
bool D::bluetoothPinValid() const { return d_->bluetoothPin.valid(); }
const std::string& D::bluetoothPin() const { return d_->bluetoothPin.value(); }
bool D::bluetoothEnabledValid() const { return d_->bluetoothEnabled.valid(); }
bool D::bluetoothEnabled() const { return d_->bluetoothEnabled.value(); }
bool D::wqlAlmanacInfoValid() const { return d_->wqlAlmanacInfo.valid(); }
const dalrekWqlAlmanacInfo_t& D::wqlAlmanacInfo() const { return d_->wqlAlmanacInfo.value(); }
bool D::com2SerialModeValid() const { return d_->com2Rs232.valid(); }
// False means the other serial mode only when com2SerialModeValid is true; otherwise nothing is
// known about the port.
bool D::com2SerialModeIsRs232() const { return d_->com2Rs232.value(); }
bool D::corrSatSelectionValid() const { return d_->corrSatSelection.valid(); }
bool D::corrSatSelectionIsAuto() const { return d_->corrSatSelection.value().automatic; }
// Comes from the same cached item as the automatic flag, so read corrSatSelectionIsAuto too to
// learn whether the selection is automatic.
int D::corrSatSelected() const { return d_->corrSatSelection.value().selected; }
bool D::corrSatStatsValid() const { return d_->corrSatStats.valid(); }
const dalrekCorrSatStats_t& D::corrSatStats() const { return d_->corrSatStats.value(); }
bool D::datumConfigValid() const { return d_->datum.valid(); }
const dalrekDatumConfig_t& D::datumConfig() const { return d_->datum.value(); }
bool D::diffConfigValid() const { return d_->diff.valid(); }
const dalrekDiffConfig_t& D::diffConfig() const { return d_->diff.value(); }
bool D::dynamicConfigValid() const { return d_->dynamics.valid(); }
const dalrekDynamicConfig_t& D::dynamicConfig() const { return d_->dynamics.value(); }
bool D::elevationMaskValid() const { return d_->elevationMask.valid(); }
double D::elevationMask() const { return d_->elevationMask.value(); }
bool D::ethernetConfigValid() const { return d_->ethernet.valid(); }
// The DHCP flag is stored beside the address settings in one item, so the flag and ethernetConfig
// come from the same update.
bool D::ethernetConfigUsesDhcp() const { return d_->ethernet.value().useDhcp; }
const ethernetConfig_t& D::ethernetConfig() const { return d_->ethernet.value().config; }
bool D::extendedNavInfoValid() const { return d_->extNav.valid(); }
const dalrekExtendedNavInfo_t& D::extendedNavInfo() const { return d_->extNav.value(); }
bool D::flashStatusValid() const { return d_->flashStatus.valid(); }
const std::string& D::flashStatus() const { return d_->flashStatus.value(); }
bool D::geoidalModelValid() const { return d_->geoidalModel.valid(); }
dalrekGeoidalModel_t D::geoidalModel() const { return d_->geoidalModel.value(); }
bool D::ggaModeValid() const { return d_->gga.valid(); }
dalrekGgaMode_t D::ggaMode() const { return d_->gga.value().mode; }
ggaQuality_t D::ggaQuality() const { return d_->gga.value().quality; }
bool D::greetingValid() const { return d_->greeting.valid(); }
bool D::greetingEnabled() const { return d_->greeting.value(); }
bool D::l1FallbackValid() const { return d_->l1Fallback.valid(); }
bool D::l1Fallback() const { return d_->l1Fallback.value(); }
bool D::logAutoStartValid() const { return d_->logAutoStart.valid(); }
bool D::logAutoStartEnabled() const { return d_->logAutoStart.value(); }
bool D::mbrtkExtrapolateValid() const { return d_->mbrtkExtrapolate.valid(); }
bool D::mbrtkExtrapolate() const { return d_->mbrtkExtrapolate.value(); }
bool D::mbrtkFixBaselineValid() const { return d_->mbrtkFixBaseline.valid(); }
const dalrekMbrtkFixBaseline_t& D::mbrtkFixBaseline() const { return d_->mbrtkFixBaseline.value(); }
bool D::mbrtkInclineValid() const { return d_->mbrtkIncline.valid(); }
const dalrekMbrtkIncline_t& D::mbrtkIncline() const { return d_->mbrtkIncline.value(); }
// Rests on the model name alone, the same item that makeWqlIpLogin tests before it builds a login.
bool D::productInfoValid() const { return d_->modelName.valid(); }
const std::string& D::modelName() const { return d_->modelName.value(); }
bool D::monitorRateValid() const { return d_->monitorRate.valid(); }
unsigned D::monitorRate() const { return d_->monitorRate.value(); }
bool D::netPriorityValid() const { return d_->netPriority.valid(); }
dalrekNetPriority_t D::netPriority() const { return d_->netPriority.value(); }
// Guards newStarfireAlmReady, despite the different name. A valid item that holds false means that
// no new almanac is ready, whereas an invalid one means that this is not known.
bool D::starfireAlmStatusValid() const { return d_->newStarfireAlmReady.valid(); }
bool D::newStarfireAlmReady() const { return d_->newStarfireAlmReady.value(); }
bool D::nmeaStandardValid() const { return d_->nmeaStandard.valid(); }
dalrekNmeaStandard_t D::nmeaStandard() const { return d_->nmeaStandard.value(); }
bool D::ntripActivityValid() const { return d_->ntripActivity.valid(); }
const dalrekNtripActivity_t& D::ntripActivity() const { return d_->ntripActivity.value(); }
bool D::ntripAutoConnectValid() const { return d_->ntripAutoConnect.valid(); }
bool D::ntripAutoConnectEnabled() const { return d_->ntripAutoConnect.value().enabled; }
// The points share one item with the enabled flag and can be read when auto connect is off,
// provided that ntripAutoConnectValid is true.
const remoteDalrekDevice_t::ntripAutoConnectPoints_t& D::ntripAutoConnectPoints() const { return d_->ntripAutoConnect.value().points; }
bool D::ntripConfigValid() const { return d_->ntripConfig.valid(); }
const dalrekNtripConfig_t& D::ntripConfig() const { return d_->ntripConfig.value(); }
bool D::ntripStateValid() const { return d_->ntripState.valid(); }
const dalrekNtripState_t& D::ntripState() const { return d_->ntripState.value(); }
bool D::pdopLimitValid() const { return d_->pdopLimit.valid(); }
double D::pdopLimit() const { return d_->pdopLimit.value(); }
bool D::ppsConfigValid() const { return d_->pps.valid(); }
const dalrekPpsConfig_t& D::ppsConfig() const { return d_->pps.value(); }
bool D::rapidRecoveryConfigValid() const { return d_->rapidRecovery.valid(); }
const dalrekRapidRecoveryConfig_t& D::rapidRecoveryConfig() const { return d_->rapidRecovery.value(); }
bool D::rtcmVersionValid() const { return d_->rtcmVersion.valid(); }
dalrekRtcmVersion_t D::rtcmVersion() const { return d_->rtcmVersion.value(); }
bool D::rtgUseModeValid() const { return d_->rtgUseMode.valid(); }
dalrekRtgUseMode_t D::rtgUseMode() const { return d_->rtgUseMode.value(); }
bool D::rtkFixModeValid() const { return d_->rtkFixMode.valid(); }
dalrekRtkFixMode_t D::rtkFixMode() const { return d_->rtkFixMode.value(); }
bool D::rtkFloatTimeoutValid() const { return d_->rtkFloatTimeout.valid(); }
unsigned D::rtkFloatTimeout() const { return d_->rtkFloatTimeout.value(); }
bool D::rtkGlonassConfigValid() const { return d_->rtkGlonass.valid(); }
const dalrekRtkGlonassConfig_t& D::rtkGlonassConfig() const { return d_->rtkGlonass.value(); }
bool D::rtkL1Valid() const { return d_->rtkL1.valid(); }
bool D::rtkL1() const { return d_->rtkL1.value(); }
bool D::rtkMaxAgeValid() const { return d_->rtkMaxAge.valid(); }
unsigned D::rtkMaxAge() const { return d_->rtkMaxAge.value(); }
bool D::rtkMultipathModeValid() const { return d_->rtkMultipath.valid(); }
dalrekMultipathMode_t D::rtkMultipathMode() const { return d_->rtkMultipath.value(); }
bool D::rtkXValid() const { return d_->rtkX.valid(); }
bool D::rtkX() const { return d_->rtkX.value(); }
bool D::sbasGeofenceValid() const { return d_->sbasGeofence.valid(); }
bool D::sbasGeofence() const { return d_->sbasGeofence.value(); }
bool D::sbasPrnsValid() const { return d_->sbasPrns.valid(); }
bool D::sbasPrnsAutoMode() const { return d_->sbasPrns.value().automatic; }
// Belongs to the same item as sbasPrnsAutoMode, so sbasPrnsValid covers the list and the mode
// together.
const remoteDalrekDevice_t::sbasPrns_t& D::sbasPrns() const { return d_->sbasPrns.value().prns; }
bool D::starfireAlmSwitchPolicyValid() const { return d_->almSwitchPolicy.valid(); }
const dalrekStarfireAlmSwitchPolicy_t& D::starfireAlmSwitchPolicy() const { return d_->almSwitchPolicy.value(); }
bool D::starfireSourceValid() const { return d_->starfireSource.valid(); }
dalrekStarfireSource_t D::starfireSource() const { return d_->starfireSource.value(); }
bool D::talkerIdModeValid() const { return d_->talkerIdMode.valid(); }
dalrekTalkerIdMode_t D::talkerIdMode() const { return d_->talkerIdMode.value(); }
bool D::usbModeValid() const { return d_->usbMode.valid(); }
dalrekUsbMode_t D::usbMode() const { return d_->usbMode.value(); }
bool D::useSolidEarthTideValid() const { return d_->useSolidEarthTide.valid(); }
bool D::useSolidEarthTide() const { return d_->useSolidEarthTide.value(); }
bool D::userCorrSatValid() const { return d_->userSat.valid(); }
// There are two levels to check here: userCorrSatValid tells whether the item has been cached, and
// this flag tells whether it describes a defined satellite. Check both before using the id and the
// frequency.
bool D::userCorrSatDefined() const { return d_->userSat.value().defined; }
int D::userCorrSatId() const { return d_->userSat.value().id; }
float D::userCorrSatFrequency() const { return d_->userSat.value().frequency; }
bool D::verticalConfigValid() const { return d_->vertical.valid(); }
const dalrekVerticalConfig_t& D::verticalConfig() const { return d_->vertical.value(); }
// Guards webUiEnabled; the two names differ but read the same cached item.
bool D::webControlValid() const { return d_->webUiEnabled.valid(); }
bool D::webUiEnabled() const { return d_->webUiEnabled.value(); }
bool D::wrappedCorrOutputValid() const { return d_->wrappedCorrOutput.valid(); }
bool D::wrappedCorrOutputEnabled() const { return d_->wrappedCorrOutput.value().enabled; }
dalrekPort_t D::wrappedCorrOutputPort() const { return d_->wrappedCorrOutput.value().port; }

// From here on the getters return plain members with no Valid getter beside them. An empty
// container does not tell whether nothing has arrived yet or there is nothing to list. The
// references follow the cache, so a caller that loops over one must not trigger an update of it
// inside the loop.
const QMap<std::string, std::string>& D::firmwareVersions() const { return d_->firmwareVersions; }
const QMap<dalrekCorrectionType_t, bool>& D::correctionsEnabled() const { return d_->correctionsEnabled; }
const QMap<dalrekCorrectionType_t, unsigned>& D::correctionsMaxAge() const { return d_->correctionsMaxAge; }
const QMap<dalrekPort_t, dalrekSerialPortConfig_t>& D::serialConfigs() const { return d_->serialConfigs; }
// Two levels deep: the port selects a map, and the message name selects the output within it. The
// portOutputs and messageOutput lookups walk the same levels without the caller handling missing
// keys.
const QMap<dalrekPort_t, D::portOutputs_t>& D::allOutputs() const { return d_->outputs; }
// updateCorrSatBase hands this map to updateCorrSatItems together with the satellite id, the
// signal value and the data timestamp of the incoming statistics.
const QMap<unsigned short, dalrekCorrSat_t>& D::corrSats() const { return d_->corrSats; }
const QMap<std::string, unsigned>& D::profiles() const { return d_->profiles; }
const D::measUse_t& D::measUse() const { return d_->measUse; }
const D::geofence_t& D::geofence() const { return d_->geofence; }
const QMap<dalrekPort_t, dalrekVcomConfig_t>& D::vcomConfigs() const { return d_->vcomConfigs; }
const QList<dalrekNtripStream_t>& D::ntripStreams() const { return d_->ntripStreams; }
const D::trackingModes_t& D::trackingModes() const { return d_->trackingModes; }
dalrekWebUiUploadState_t D::webUiUploadState() const { return d_->webUiUploadState; }
const std::string& D::webUiUploadDescription() const { return d_->webUiUploadDescription; }
double D::webUiUploadPercent() const { return d_->webUiUploadPercent; }
// In ascending order, as updateValidNavRates sorts the rates before it stores them. With no valid
// active port it holds just 1 and 2 Hz; an active port numbered above COM2 adds 5, 10 and 25 Hz.
// On a serial port 5 Hz is added when the configured speed is above 115199 baud.
const std::vector<unsigned>& D::validNavRates() const { return d_->validNavRates; }
bool D::showDtmWarning() const { return d_->showDtmWarning; }
// Changes only the local flag: no message goes to the receiver and no signal is emitted, so a view
// that shows the warning must read the flag again itself.
void D::setShowDtmWarning(bool show) { d_->showDtmWarning = show; }

namespace {
// The value of key in map, when present.
template <class Map, class K, class T>
bool lookUp(const Map& map, const K& key, T& out)
{
    // Searching with constFind keeps a missing key apart from a stored default. The map's const
    // operator[] would return a default value for both, so a disabled correction would look the
    // same as one never reported.
    const auto it = map.constFind(key);
    if (it == map.constEnd())
        return false;
    // Written only on success, so on a false return the caller's variable keeps what it held
    // before the call.
    out = it.value();
    return true;
}

// The stored value of key, or null; never inserts.
template <class Map, class K>
const typename Map::mapped_type* find(const Map& map, const K& key)
{
    const auto it = map.constFind(key);
    // The pointer leads into the map's own storage, not to a copy. It stays usable only while the
    // entry is there and the map is not changed, so callers should read it at once and not keep it
    // across message handling.
    return it == map.constEnd() ? nullptr : &it.value();
}
} // namespace

bool D::getCorrectionEnabled(dalrekCorrectionType_t type, bool& enabled) const
{
    // The bool returned here tells whether the type is in the map; the setting itself goes to the
    // output argument. A correction known to be disabled gives true with enabled set to false.
    return lookUp(d_->correctionsEnabled, type, enabled);
}
bool D::getCorrectionMaxAge(dalrekCorrectionType_t type, unsigned& maxAge) const
{
    return lookUp(d_->correctionsMaxAge, type, maxAge);
}
bool D::getMeasUse(const std::string& name, bool& on) const { return lookUp(d_->measUse, name, on); }
bool D::getTrackingMode(const std::string& name, bool& enabled) const { return lookUp(d_->trackingModes, name, enabled); }
// Null means that no configuration is stored for this port. No range check is needed, as an
// unknown port is simply a missing key.
const dalrekSerialPortConfig_t* D::serialConfig(dalrekPort_t port) const { return find(d_->serialConfigs, port); }
const dalrekVcomConfig_t* D::vcomConfig(dalrekPort_t port) const { return find(d_->vcomConfigs, port); }
const D::portOutputs_t* D::portOutputs(dalrekPort_t port) const { return find(d_->outputs, port); }

const dalrekMessageOutput_t* D::messageOutput(dalrekPort_t port, const std::string& message) const
{
    // The port is looked up first because a port without outputs has no inner map to search.
    const portOutputs_t* outputs = portOutputs(port);
    // Null covers both a port with no entry and a message missing from that port's map; a caller
    // that must tell them apart asks portOutputs first.
    return outputs ? find(*outputs, message) : nullptr;
}

const dalrekNtripStream_t* D::ntripStream(const std::string& mountPoint) const
{
    // The streams are kept in a list, so the search is linear and compares the mount point
    // exactly, including case. If two streams share a mount point, the first in the list is
    // returned.
    for (const auto& s : d_->ntripStreams)
        if (s.mountPoint == mountPoint)
            return &s;
    // The pointers returned above lead to elements of the cached list, so they must not be used
    // after the list is replaced or changed.
    return nullptr;
}

const dalrekPortTxRxInfo_t* D::portTxRxInfo(dalrekPort_t port) const
{
    // Validity is tested first because value() is read only for a cached item. The range test then
    // keeps the index within the per-port array, so a port equal to dalrekPortCount gives null.
    if (!d_->txRx.valid() || port >= dalrekPortCount)
        return nullptr;
    // One item holds the counters of all ports, so a single valid flag serves them all, and the
    // port's numeric value is the index.
    return &d_->txRx.value()[port];
}

bool D::makeWqlIpLogin(std::string* login) const
{
    // Without a cached model name no login can be formed, and *login is left as it was.
    if (!d_->modelName.valid())
        return false;
    // A null login is allowed and turns the call into a test of whether a login can be made.
    // Otherwise the model name and serial number are joined by a dot: model "M1" with serial "42"
    // gives "M1.42".
    if (login)
        *login = d_->modelName.value() + "." + serialNumber();
    return true;
}

} // namespace vorn_common_qt
