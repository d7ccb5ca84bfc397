// Getters of the misket proxy: they read the cache and never send.

#include "remoteMisketDevicePrivate.h"

namespace vorn_common_qt {

bool remoteMisketDevice_t::activePortValid() const { return valid(0); }
bool remoteMisketDevice_t::activeProfileValid() const { return valid(1); }
bool remoteMisketDevice_t::antennaAlignmentValid() const { return valid(2); }
bool remoteMisketDevice_t::antennaDualModeValid() const { return valid(3); }
bool remoteMisketDevice_t::antennaHeightValid() const { return valid(4); }
bool remoteMisketDevice_t::antennaInfoValid() const { return valid(5); }
bool remoteMisketDevice_t::antennaListValid() const { return valid(6); }
bool remoteMisketDevice_t::antennaRemoteValid() const { return valid(7); }
bool remoteMisketDevice_t::autoScheduleDtmValid() const { return valid(8); }
bool remoteMisketDevice_t::baseNameValid() const { return valid(9); }
bool remoteMisketDevice_t::basePositionValid() const { return valid(10); }
bool remoteMisketDevice_t::bluetoothAddressValid() const { return valid(11); }
bool remoteMisketDevice_t::bluetoothPinValid() const { return valid(12); }
bool remoteMisketDevice_t::bluetoothEnabledValid() const { return valid(13); }
bool remoteMisketDevice_t::wqlAlmanacInfoValid() const { return valid(14); }
bool remoteMisketDevice_t::correctionSatInUseValid() const { return valid(15); }
bool remoteMisketDevice_t::correctionSatSelectionValid() const { return valid(16); }
bool remoteMisketDevice_t::correctionSelectionValid() const { return valid(17); }
bool remoteMisketDevice_t::datumConfigValid() const { return valid(18); }
bool remoteMisketDevice_t::diffConfigValid() const { return valid(19); }
bool remoteMisketDevice_t::dynamicConfigValid() const { return valid(20); }
bool remoteMisketDevice_t::elevationMaskValid() const { return valid(21); }
bool remoteMisketDevice_t::extendedNavInfoValid() const { return valid(22); }
bool remoteMisketDevice_t::geoidalModelValid() const { return valid(23); }
bool remoteMisketDevice_t::ggaModeValid() const { return valid(24); }
bool remoteMisketDevice_t::greetingValid() const { return valid(25); }
bool remoteMisketDevice_t::mbrtkExtrapolateValid() const { return valid(26); }
bool remoteMisketDevice_t::mbrtkFixBaselineValid() const { return valid(27); }
bool remoteMisketDevice_t::mbrtkInclineValid() const { return valid(28); }
bool remoteMisketDevice_t::monitorRateValid() const { return valid(29); }
bool remoteMisketDevice_t::netPriorityValid() const { return valid(30); }
bool remoteMisketDevice_t::nmeaStandardValid() const { return valid(31); }
bool remoteMisketDevice_t::ntripActivityValid() const { return valid(32); }
bool remoteMisketDevice_t::ntripAutoConnectValid() const { return valid(33); }
bool remoteMisketDevice_t::ntripConfigValid() const { return valid(34); }
bool remoteMisketDevice_t::ntripStateValid() const { return valid(35); }
bool remoteMisketDevice_t::pdopLimitValid() const { return valid(36); }
bool remoteMisketDevice_t::ppsConfigValid() const { return valid(37); }
bool remoteMisketDevice_t::productInfoValid() const { return valid(38); }
bool remoteMisketDevice_t::rapidRecoveryConfigValid() const { return valid(39); }
bool remoteMisketDevice_t::rtcmVersionValid() const { return valid(40); }
bool remoteMisketDevice_t::rtgUseModeValid() const { return valid(41); }
bool remoteMisketDevice_t::rtkFixModeValid() const { return valid(42); }
bool remoteMisketDevice_t::rtkFloatTimeoutValid() const { return valid(43); }
bool remoteMisketDevice_t::rtkGlonassConfigValid() const { return valid(44); }
bool remoteMisketDevice_t::rtkL1Valid() const { return valid(45); }
bool remoteMisketDevice_t::rtkMaxAgeValid() const { return valid(46); }
bool remoteMisketDevice_t::rtkMultipathModeValid() const { return valid(47); }
bool remoteMisketDevice_t::rtkXValid() const { return valid(48); }
bool remoteMisketDevice_t::sbasGeofenceValid() const { return valid(49); }
bool remoteMisketDevice_t::sbasPrnsValid() const { return valid(50); }
bool remoteMisketDevice_t::useSolidEarthTideValid() const { return valid(52); }
bool remoteMisketDevice_t::starfireAlmStatusValid() const { return valid(53); }
bool remoteMisketDevice_t::starfireAlmSwitchPolicyValid() const { return valid(54); }
bool remoteMisketDevice_t::starfireSourceValid() const { return valid(55); }
bool remoteMisketDevice_t::talkerIdModeValid() const { return valid(56); }
bool remoteMisketDevice_t::usbModeValid() const { return valid(58); }
bool remoteMisketDevice_t::userCorrectionSatValid() const { return valid(59); }
bool remoteMisketDevice_t::verticalConfigValid() const { return valid(60); }
bool remoteMisketDevice_t::webControlValid() const { return valid(61); }
bool remoteMisketDevice_t::wiFiClientStatusValid() const { return valid(63); }
bool remoteMisketDevice_t::wiFiControlValid() const { return valid(64); }
bool remoteMisketDevice_t::wiFiPasskeyValid() const { return valid(65); }
bool remoteMisketDevice_t::wiFiVersionValid() const { return valid(66); }
bool remoteMisketDevice_t::wrappedCorrOutputValid() const { return valid(67); }

misketPort_t remoteMisketDevice_t::activePort() const { return d_->activePort; }
const std::string& remoteMisketDevice_t::activeProfile() const { return d_->activeProfile; }
misketAntennaAlignmentMode_t remoteMisketDevice_t::antennaAlignmentMode() const { return d_->alignmentMode; }
float remoteMisketDevice_t::antennaAlignmentUserAngle() const { return d_->alignmentUserAngle; }
misketAntennaDualMode_t remoteMisketDevice_t::antennaDualMode() const { return d_->dualMode; }
const QStringList& remoteMisketDevice_t::antennaList() const { return d_->antennaList; }
const misketAntennaRemote_t& remoteMisketDevice_t::antennaRemote() const { return d_->antennaRemote; }
bool remoteMisketDevice_t::autoScheduleDtmEnabled() const { return d_->autoScheduleDtm; }
const std::string& remoteMisketDevice_t::baseName() const { return d_->baseName; }
const misketBasePosition_t& remoteMisketDevice_t::basePosition() const { return d_->basePosition; }
const std::string& remoteMisketDevice_t::bluetoothAddress() const { return d_->bluetoothAddress; }
const std::string& remoteMisketDevice_t::bluetoothPin() const { return d_->bluetoothPin; }
bool remoteMisketDevice_t::bluetoothEnabled() const { return d_->bluetoothEnabled; }
const misketWqlAlmanacInfo_t& remoteMisketDevice_t::wqlAlmanacInfo() const { return d_->wqlAlmanacInfo; }
int remoteMisketDevice_t::correctionSatInUse() const { return d_->correctionSatInUse; }
bool remoteMisketDevice_t::correctionSatSelectionIsAuto() const { return d_->correctionSatAuto; }
int remoteMisketDevice_t::correctionSatSelected() const { return d_->correctionSatSelected; }
misketCorrectionSelection_t remoteMisketDevice_t::correctionSelection() const { return d_->correctionSelection; }
const misketDatumConfig_t& remoteMisketDevice_t::datumConfig() const { return d_->datum; }
const misketDiffConfig_t& remoteMisketDevice_t::diffConfig() const { return d_->diff; }
const misketDynamicConfig_t& remoteMisketDevice_t::dynamicConfig() const { return d_->dynamics; }
double remoteMisketDevice_t::elevationMask() const { return d_->elevationMask; }
const misketExtendedNavInfo_t& remoteMisketDevice_t::extendedNavInfo() const { return d_->extNav; }
misketGeoidalModel_t remoteMisketDevice_t::geoidalModel() const { return d_->geoidalModel; }
misketGgaMode_t remoteMisketDevice_t::ggaMode() const { return d_->ggaMode; }
ggaQuality_t remoteMisketDevice_t::ggaQuality() const { return d_->ggaQuality; }
bool remoteMisketDevice_t::greetingEnabled() const { return d_->greeting; }
bool remoteMisketDevice_t::mbrtkExtrapolate() const { return d_->mbrtkExtrapolate; }
const misketMbrtkFixBaseline_t& remoteMisketDevice_t::mbrtkFixBaseline() const { return d_->mbrtkFixBaseline; }
const misketMbrtkIncline_t& remoteMisketDevice_t::mbrtkIncline() const { return d_->mbrtkIncline; }
unsigned int remoteMisketDevice_t::monitorRate() const { return d_->monitorRate; }
misketNetPriority_t remoteMisketDevice_t::netPriority() const { return d_->netPriority; }
misketNmeaStandard_t remoteMisketDevice_t::nmeaStandard() const { return d_->nmeaStandard; }
const misketNtripActivity_t& remoteMisketDevice_t::ntripActivity() const { return d_->ntripActivity; }
bool remoteMisketDevice_t::ntripAutoConnectEnabled() const { return d_->ntripAutoConnect; }
const ntripAutoConnectPoints_t& remoteMisketDevice_t::ntripAutoConnectPoints() const { return d_->ntripAutoConnectPoints; }
const misketNtripConfig_t& remoteMisketDevice_t::ntripConfig() const { return d_->ntripConfig; }
const misketNtripState_t& remoteMisketDevice_t::ntripState() const { return d_->ntripState; }
double remoteMisketDevice_t::pdopLimit() const { return d_->pdopLimit; }
const misketPpsConfig_t& remoteMisketDevice_t::ppsConfig() const { return d_->pps; }
const std::string& remoteMisketDevice_t::modelName() const { return d_->modelName; }
const misketRapidRecoveryConfig_t& remoteMisketDevice_t::rapidRecoveryConfig() const { return d_->rapidRecovery; }
misketRtcmVersion_t remoteMisketDevice_t::rtcmVersion() const { return d_->rtcmVersion; }
misketRtgUseMode_t remoteMisketDevice_t::rtgUseMode() const { return d_->rtgUseMode; }
misketRtkFixMode_t remoteMisketDevice_t::rtkFixMode() const { return d_->rtkFixMode; }
unsigned int remoteMisketDevice_t::rtkFloatTimeout() const { return d_->rtkFloatTimeout; }
const misketRtkGlonassConfig_t& remoteMisketDevice_t::rtkGlonassConfig() const { return d_->rtkGlonass; }
bool remoteMisketDevice_t::rtkL1() const { return d_->rtkL1; }
unsigned int remoteMisketDevice_t::rtkMaxAge() const { return d_->rtkMaxAge; }
misketMultipathMode_t remoteMisketDevice_t::rtkMultipathMode() const { return d_->rtkMultipath; }
bool remoteMisketDevice_t::rtkX() const { return d_->rtkX; }
bool remoteMisketDevice_t::sbasGeofence() const { return d_->sbasGeofence; }
bool remoteMisketDevice_t::sbasPrnsAutoMode() const { return d_->sbasPrnsAuto; }
const sbasPrns_t& remoteMisketDevice_t::sbasPrns() const { return d_->sbasPrns; }
bool remoteMisketDevice_t::useSolidEarthTide() const { return d_->useSolidEarthTide; }
bool remoteMisketDevice_t::newStarfireAlmReady() const { return d_->newStarfireAlmReady; }
const misketStarfireAlmSwitchPolicy_t& remoteMisketDevice_t::starfireAlmSwitchPolicy() const { return d_->almSwitchPolicy; }
misketStarfireSource_t remoteMisketDevice_t::starfireSource() const { return d_->starfireSource; }
misketTalkerIdMode_t remoteMisketDevice_t::talkerIdMode() const { return d_->talkerIdMode; }
misketUsbMode_t remoteMisketDevice_t::usbMode() const { return d_->usbMode; }
bool remoteMisketDevice_t::userCorrectionSatDefined() const { return d_->userSatDefined; }
int remoteMisketDevice_t::userCorrectionSatId() const { return d_->userSatId; }
float remoteMisketDevice_t::userCorrectionSatFrequency() const { return d_->userSatFrequency; }
const misketVerticalConfig_t& remoteMisketDevice_t::verticalConfig() const { return d_->vertical; }
bool remoteMisketDevice_t::webUiEnabled() const { return d_->webUiEnabled; }
bool remoteMisketDevice_t::wiFiClientConnected() const { return d_->wiFiConnected; }
const std::string& remoteMisketDevice_t::wiFiClientConnectedSsid() const { return d_->wiFiConnectedSsid; }
double remoteMisketDevice_t::wiFiBand() const { return d_->wiFiBand; }
misketWiFiRole_t remoteMisketDevice_t::wiFiRole() const { return d_->wiFiRole; }
misketWiFiState_t remoteMisketDevice_t::wiFiState() const { return d_->wiFiState; }
misketWiFiSecurity_t remoteMisketDevice_t::wiFiSecurity() const { return d_->wiFiSecurity; }
const std::string& remoteMisketDevice_t::wiFiSecurityPasskey() const { return d_->wiFiPasskey; }
const std::string& remoteMisketDevice_t::wiFiVersion() const { return d_->wiFiVersion; }
bool remoteMisketDevice_t::wrappedCorrOutputEnabled() const { return d_->wrappedCorrOutput; }
misketPort_t remoteMisketDevice_t::wrappedCorrOutputPort() const { return d_->wrappedCorrOutputPort; }
const QMap<misketCorrectionType_t, bool>& remoteMisketDevice_t::correctionsEnabled() const { return d_->correctionsEnabled; }
const QMap<misketCorrectionType_t, unsigned int>& remoteMisketDevice_t::correctionsMaxAge() const { return d_->correctionsMaxAge; }
const QMap<unsigned short, misketCorrectionSat_t>& remoteMisketDevice_t::correctionSats() const { return d_->correctionSats; }
const QMap<unsigned short, misketCorrectionSatStats_t>& remoteMisketDevice_t::correctionSatStats() const { return d_->correctionSatStats; }
const QMap<misketEthernetConfigSource_t, ethernetConfig_t>& remoteMisketDevice_t::ethernetConfigs() const { return d_->ethernetConfigs; }
const QMap<misketEthernetConfigSource_t, bool>& remoteMisketDevice_t::ethernetConfigDhcps() const { return d_->ethernetDhcps; }
const QMap<std::string, std::string>& remoteMisketDevice_t::firmwareVersions() const { return d_->firmwareVersions; }
const remoteMisketDevice_t::geofence_t& remoteMisketDevice_t::geofence() const { return d_->geofence; }
const measUse_t& remoteMisketDevice_t::measUse() const { return d_->measUse; }
const QList<misketNtripStream_t>& remoteMisketDevice_t::ntripStreams() const { return d_->ntripStreams; }
const QMap<misketPort_t, portOutputs_t>& remoteMisketDevice_t::allOutputs() const { return d_->outputs; }
const QMap<std::string, unsigned int>& remoteMisketDevice_t::profiles() const { return d_->profiles; }
const QMap<misketPort_t, misketSerialPortConfig_t>& remoteMisketDevice_t::serialConfigs() const { return d_->serialConfigs; }
const QMap<misketPort_t, bool>& remoteMisketDevice_t::serialRs232Modes() const { return d_->rs232Modes; }
const QMap<misketPort_t, misketVcomConfig_t>& remoteMisketDevice_t::vcomConfigs() const { return d_->vcomConfigs; }
const QMap<QString, misketWiFiClientAp_t>& remoteMisketDevice_t::wiFiClientAps() const { return d_->wiFiAps; }
const std::vector<unsigned int>& remoteMisketDevice_t::validNavRates() const { return d_->validNavRates; }
misketWebUiUploadState_t remoteMisketDevice_t::webUiUploadState() const { return d_->webUiUploadState; }
const std::string& remoteMisketDevice_t::webUiUploadDescription() const { return d_->webUiUploadDescription; }
double remoteMisketDevice_t::webUiUploadPercent() const { return d_->webUiUploadPercent; }
bool remoteMisketDevice_t::showDtmWarning() const { return d_->showDtmWarning; }

const misketAntennaHeight_t& remoteMisketDevice_t::antennaHeight(bool second) const { return d_->heights[second ? 1 : 0]; }
const misketAntennaInfo_t& remoteMisketDevice_t::antennaInfo(bool second) const { return d_->infos[second ? 1 : 0]; }

namespace {

// The value of key in map written to out; false when absent.
template <typename M, typename K, typename V>
bool lookUp(const M& map, const K& key, V& out)
{
    const auto it = map.constFind(key);
    if (it == map.cend())
        return false;
    out = *it;
    return true;
}

template <typename M, typename K>
const typename M::mapped_type* find(const M& map, const K& key)
{
    const auto it = map.constFind(key);
    return it == map.cend() ? nullptr : &*it;
}

} // namespace

const misketPortTxRxInfo_t* remoteMisketDevice_t::portTxRxInfo(misketPort_t port) const
{
    const int index = static_cast<int>(port);
    if (!valid(57) || index < 0 || index >= misketPortCount)
        return nullptr;
    return &d_->txRx[static_cast<std::size_t>(index)];
}

bool remoteMisketDevice_t::getCorrectionEnabled(misketCorrectionType_t type, bool& out) const
{
    return lookUp(d_->correctionsEnabled, type, out);
}
bool remoteMisketDevice_t::getCorrectionMaxAge(misketCorrectionType_t type, unsigned int& out) const
{
    return lookUp(d_->correctionsMaxAge, type, out);
}
bool remoteMisketDevice_t::getMeasUse(const std::string& name, bool& out) const { return lookUp(d_->measUse, name, out); }
const ethernetConfig_t* remoteMisketDevice_t::ethernetConfig(misketEthernetConfigSource_t source) const
{
    return find(d_->ethernetConfigs, source);
}
bool remoteMisketDevice_t::ethernetConfigDhcp(misketEthernetConfigSource_t source) const
{
    return d_->ethernetDhcps.value(source, false);
}
const misketSerialPortConfig_t* remoteMisketDevice_t::serialConfig(misketPort_t port) const
{
    return find(d_->serialConfigs, port);
}
bool remoteMisketDevice_t::serialRs232Mode(misketPort_t port) const { return d_->rs232Modes.value(port, false); }
const misketVcomConfig_t* remoteMisketDevice_t::vcomConfig(misketPort_t port) const { return find(d_->vcomConfigs, port); }
const misketWiFiClientAp_t* remoteMisketDevice_t::misketWiFiClientAp(const QString& ssid) const
{
    return find(d_->wiFiAps, ssid);
}
const portOutputs_t* remoteMisketDevice_t::portOutputs(misketPort_t port) { return find(d_->outputs, port); }
const misketMessageOutput_t* remoteMisketDevice_t::messageOutput(misketPort_t port, const std::string& name)
{
    const portOutputs_t* outputs = portOutputs(port);
    return outputs ? find(*outputs, name) : nullptr;
}
const misketNtripStream_t* remoteMisketDevice_t::ntripStream(const std::string& mountPoint) const
{
    for (const auto& s : d_->ntripStreams)
        if (s.mountPoint == mountPoint)
            return &s;
    return nullptr;
}

bool remoteMisketDevice_t::makeWqlIpLogin(std::string* out) const
{
    if (!productInfoValid())
        return false;
    if (out) {
        const std::string& serial = serialNumber();
        *out = d_->modelName + "." + (serial.size() < 6 ? std::string(6 - serial.size(), '0') : std::string()) + serial;
    }
    return true;
}

} // namespace vorn_common_qt
