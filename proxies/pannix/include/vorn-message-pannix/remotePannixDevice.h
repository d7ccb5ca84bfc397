#ifndef VORN_MESSAGE_PANNIX_REMOTEPANNIXDEVICE_H
#define VORN_MESSAGE_PANNIX_REMOTEPANNIXDEVICE_H

// The application's proxy of a pannix receiver (remotePannixDevice_t) or,
// built from the same source, of a torvel receiver (remoteTorvelDevice_t).
// It caches the last value of every setting and status item the driver
// reports, each with a valid bit that is set on the item's first report and
// never cleared, and signals each new value. Setters, commands and queries
// send one device message each; a setter's effect shows once the driver
// reports the item again. Scalar items read zero until their first report.

#include "vorn-message-pannix/pannixMessages.h"

#include "vorn-common-qt/endian.h"
#include "vorn-common-qt/remoteDevice.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <string>
#include <vector>

namespace vorn_common_qt {

class PXQ_EXPORT PXQ_PROXY : public remoteDevice_t {
    Q_OBJECT
public:
    using geofence_t = QList<PXQ_N(Geofence_t)>;
    using sbasPrns_t = QList<unsigned char>;
    using measUse_t = QMap<std::string, bool>;
    using meas_t = measUseEntry_t;
    using measList_t = QList<meas_t>;
    using portOutputs_t = QMap<std::string, PXQ_N(MessageOutput_t)>;

    PXQ_PROXY(remotePort_t* port, QObject* parent);
    ~PXQ_PROXY() override;

    qualitySettings_t* createQualitySettings() override;
    qcSettingsBase_t* createQcSettings() override;

    // Items with a valid bit.
    bool activePortValid() const;
    PXQ_N(Port_t) activePort() const;
    bool activeProfileValid() const;
    const std::string& activeProfile() const;
    bool antennaAlignmentValid() const;
    PXQ_N(AntennaAlignmentMode_t) antennaAlignmentMode() const;
    float antennaAlignmentUserAngle() const;
    bool antennaDualModeValid() const;
    PXQ_N(AntennaDualMode_t) antennaDualMode() const;
    bool antennaHeightValid() const;
    // second: false the first antenna, true the second.
    const PXQ_N(AntennaHeight_t)& antennaHeight(bool second) const;
    bool antennaInfoValid() const;
    const PXQ_N(AntennaInfo_t)& antennaInfo(bool second) const;
    bool antennaListValid() const;
    const QStringList& antennaList() const;
    bool antennaRemoteValid() const;
    const PXQ_N(AntennaRemote_t)& antennaRemote() const;
    bool autoScheduleDtmValid() const;
    bool autoScheduleDtmEnabled() const;
    bool baseNameValid() const;
    const std::string& baseName() const;
    bool basePositionValid() const;
    const PXQ_N(BasePosition_t)& basePosition() const;
    bool bluetoothAddressValid() const;
    const std::string& bluetoothAddress() const;
    bool bluetoothEnabledValid() const;
    bool bluetoothEnabled() const;
    bool bluetoothPinValid() const;
    const std::string& bluetoothPin() const;
    bool correctionSatInUseValid() const;
    int correctionSatInUse() const;
    bool correctionSatSelectionValid() const;
    bool correctionSatSelectionIsAuto() const;
    int correctionSatSelected() const;
    bool correctionSelectionValid() const;
    PXQ_N(CorrectionSelection_t) correctionSelection() const;
    bool datumConfigValid() const;
    const PXQ_N(DatumConfig_t)& datumConfig() const;
    bool diffConfigValid() const;
    const PXQ_N(DiffConfig_t)& diffConfig() const;
    bool dynamicConfigValid() const;
    const PXQ_N(DynamicConfig_t)& dynamicConfig() const;
    bool elevationMaskValid() const;
    double elevationMask() const;
    bool extendedNavInfoValid() const;
    const PXQ_N(ExtendedNavInfo_t)& extendedNavInfo() const;
    bool geoidalModelValid() const;
    PXQ_N(GeoidalModel_t) geoidalModel() const;
    bool ggaModeValid() const;
    PXQ_N(GgaMode_t) ggaMode() const;
    PXQ_N(GgaCorrectionsScaling_t) ggaCorrectionsScaling() const;
    ggaQuality_t ggaQuality() const;
    bool mbrtkExtrapolateValid() const;
    bool mbrtkExtrapolate() const;
    bool mbrtkFixBaselineValid() const;
    const PXQ_N(MbrtkFixBaseline_t)& mbrtkFixBaseline() const;
    bool mbrtkInclineValid() const;
    const PXQ_N(MbrtkIncline_t)& mbrtkIncline() const;
    // The model name; the serial number is the base's serialNumber().
    bool productInfoValid() const;
    const std::string& modelName() const;
    // The driver never reports the monitoring rate: never valid.
    bool monitorRateValid() const;
    unsigned int monitorRate() const;
    bool netPriorityValid() const;
    PXQ_N(NetPriority_t) netPriority() const;
    bool starfireAlmStatusValid() const;
    bool newStarfireAlmReady() const;
    bool nmeaStandardValid() const;
    PXQ_N(NmeaStandard_t) nmeaStandard() const;
    bool ntripPPPModeValid() const;
    PXQ_N(NtripPPP_t) ntripPPP() const;
    bool pdopLimitValid() const;
    double pdopLimit() const;
    bool ppsConfigValid() const;
    const PXQ_N(PpsConfig_t)& ppsConfig() const;
    bool rapidRecoveryConfigValid() const;
    const PXQ_N(RapidRecoveryConfig_t)& rapidRecoveryConfig() const;
    bool rtcmVersionValid() const;
    PXQ_N(RtcmVersion_t) rtcmVersion() const;
    bool rtgUseModeValid() const;
    PXQ_N(RtgUseMode_t) rtgUseMode() const;
    bool rtkFixModeValid() const;
    PXQ_N(RtkFixMode_t) rtkFixMode() const;
    bool rtkFloatTimeoutValid() const;
    unsigned int rtkFloatTimeout() const;
    bool rtkGlonassConfigValid() const;
    const PXQ_N(RtkGlonassConfig_t)& rtkGlonassConfig() const;
    bool rtkL1Valid() const;
    bool rtkL1() const;
    bool rtkMaxAgeValid() const;
    unsigned int rtkMaxAge() const;
    bool rtkMultipathModeValid() const;
    PXQ_N(MultipathMode_t) rtkMultipathMode() const;
    bool rtkXValid() const;
    bool rtkX() const;
    bool sbasGeofenceValid() const;
    bool sbasGeofence() const;
    bool sbasPrnsValid() const;
    bool sbasPrnsAutoMode() const;
    const sbasPrns_t& sbasPrns() const;
    bool starfireAlmSwitchPolicyValid() const;
    const PXQ_N(StarfireAlmSwitchPolicy_t)& starfireAlmSwitchPolicy() const;
    bool starfireSourceValid() const;
    PXQ_N(StarfireSource_t) starfireSource() const;
    bool talkerIdModeValid() const;
    PXQ_N(TalkerIdMode_t) talkerIdMode() const;
    bool usbModeValid() const;
    PXQ_N(UsbMode_t) usbMode() const;
    bool useSolidEarthTideValid() const;
    bool useSolidEarthTide() const;
    bool userCorrectionSatValid() const;
    bool userCorrectionSatDefined() const;
    int userCorrectionSatId() const;
    float userCorrectionSatFrequency() const;
    bool verticalConfigValid() const;
    const PXQ_N(VerticalConfig_t)& verticalConfig() const;
    bool webControlValid() const;
    bool webUiEnabled() const;
    bool wiFiClientStatusValid() const;
    bool wiFiClientConnected() const;
    const std::string& wiFiClientConnectedSsid() const;
    bool wiFiControlValid() const;
    double wiFiBand() const;
    PXQ_N(WiFiRole_t) wiFiRole() const;
    PXQ_N(WiFiState_t) wiFiState() const;
    bool wiFiPasskeyValid() const;
    PXQ_N(WiFiSecurity_t) wiFiSecurity() const;
    const std::string& wiFiSecurityPasskey() const;
    bool wiFiVersionValid() const;
    const std::string& wiFiVersion() const;
    bool wrappedCorrOutputValid() const;
    bool wrappedCorrOutputEnabled() const;
    PXQ_N(Port_t) wrappedCorrOutputPort() const;
    bool wqlAlmanacInfoValid() const;
    const PXQ_N(WqlAlmanacInfo_t)& wqlAlmanacInfo() const;

    // Containers (valid when present) and local values.
    const QMap<PXQ_N(Port_t), portOutputs_t>& allOutputs() const;
    const QMap<PXQ_N(CorrectionType_t), bool>& correctionsEnabled() const;
    const QMap<PXQ_N(CorrectionType_t), unsigned int>& correctionsMaxAge() const;
    const QMap<unsigned short, PXQ_N(CorrectionSat_t)>& correctionSats() const;
    const QMap<unsigned short, PXQ_N(CorrectionSatStats_t)>& correctionSatStats() const;
    const QMap<PXQ_N(EthernetConfigSource_t), ethernetConfig_t>& ethernetConfigs() const;
    const QMap<PXQ_N(EthernetConfigSource_t), bool>& ethernetConfigDhcps() const;
    const QMap<std::string, std::string>& firmwareVersions() const;
    const geofence_t& geofence() const;
    const measUse_t& measUse() const;
    const QMap<std::string, unsigned int>& profiles() const;
    const QMap<PXQ_N(Port_t), PXQ_N(SerialPortConfig_t)>& serialConfigs() const;
    const QMap<PXQ_N(Port_t), bool>& serialRs232Modes() const;
    const QMap<PXQ_N(Port_t), PXQ_N(VcomConfig_t)>& vcomConfigs() const;
    const QMap<QString, PXQ_N(WiFiClientAp_t)>& wiFiClientAps() const;
    // Ascending navigation rates in Hz the active link can carry.
    const std::vector<unsigned int>& validNavRates() const;
    PXQ_N(WebUiUploadState_t) webUiUploadState() const;
    const std::string& webUiUploadDescription() const;
    double webUiUploadPercent() const;
    bool showDtmWarning() const;

    // Keyed look-ups; null or false when absent, never inserting.
    // portTxRxInfo is null while the table was never reported and for a
    // port of 14 or more.
    const PXQ_N(PortTxRxInfo_t)* portTxRxInfo(PXQ_N(Port_t) port) const;
    bool getCorrectionEnabled(PXQ_N(CorrectionType_t) type, bool& out) const;
    bool getCorrectionMaxAge(PXQ_N(CorrectionType_t) type, unsigned int& out) const;
    bool getMeasUse(const std::string& name, bool& out) const;
    const ethernetConfig_t* ethernetConfig(PXQ_N(EthernetConfigSource_t) source) const;
    bool ethernetConfigDhcp(PXQ_N(EthernetConfigSource_t) source) const;
    const PXQ_N(SerialPortConfig_t)* serialConfig(PXQ_N(Port_t) port) const;
    bool serialRs232Mode(PXQ_N(Port_t) port) const;
    const PXQ_N(VcomConfig_t)* vcomConfig(PXQ_N(Port_t) port) const;
    const PXQ_N(WiFiClientAp_t)* PXQ_N(WiFiClientAp)(const QString& ssid) const;
    const portOutputs_t* portOutputs(PXQ_N(Port_t) port);
    const PXQ_N(MessageOutput_t)* messageOutput(PXQ_N(Port_t) port, const std::string& name);

    // The correction-service login "<model>.<serial right-aligned in 6,
    // zero-filled>"; false before the product information. With a null out
    // only tells whether it can be made.
    bool makeWqlIpLogin(std::string* out) const;

public slots:
    void setAntennaAlignment(vorn_common_qt::PXQ_N(AntennaAlignmentMode_t) mode_, float userAngle_ = 0.0f);
    void setAntennaDualMode(vorn_common_qt::PXQ_N(AntennaDualMode_t) mode_);
    void setAntennaHeight(const vorn_common_qt::PXQ_N(AntennaHeight_t)& height1_,
                          const vorn_common_qt::PXQ_N(AntennaHeight_t)& height2_);
    void setAntennaInfo(const vorn_common_qt::PXQ_N(AntennaInfo_t)& info1_,
                        const vorn_common_qt::PXQ_N(AntennaInfo_t)& info2_);
    void setAntennaRemote(const vorn_common_qt::PXQ_N(AntennaRemote_t)& remote_);
    void setAutoScheduleDtm(bool enabled_);
    void setBaseName(const std::string& name_);
    void setBasePosition(const vorn_common_qt::PXQ_N(BasePosition_t)& pos_);
    void resetBluetoothModule();
    void bluetoothDisconnect();
    void bluetoothDisconnectAndClearPin();
    void setBluetoothEnabled(bool enabled_);
    void setBluetoothPin(const std::string& pin_);
    void coldRestart(bool useBuiltinAlmanac_);
    void warmRestart();
    void setCorrectionEnabled(vorn_common_qt::PXQ_N(CorrectionType_t) type_, bool enabled_);
    void setRtgEnabled(bool enabled_, vorn_common_qt::PXQ_N(StarfireSource_t) source_);
    void setCorrectionMaxAge(vorn_common_qt::PXQ_N(CorrectionType_t) type_, unsigned int maxAge_);
    void setNetPriority(vorn_common_qt::PXQ_N(NetPriority_t) priority_);
    void autoSelectCorrectionSat();
    void selectCorrectionSat(int id_);
    void defineUserCorrectionSat(int id_, float freq_);
    void deleteUserCorrectionSat();
    void setCorrectionSelection(vorn_common_qt::PXQ_N(CorrectionSelection_t) selection_);
    void setDatumConfig(const vorn_common_qt::PXQ_N(DatumConfig_t)& config_);
    void setDiffConfig(const vorn_common_qt::PXQ_N(DiffConfig_t)& config_);
    void setDynamicConfig(const vorn_common_qt::PXQ_N(DynamicConfig_t)& config_);
    void setElevationMask(double mask_);
    void setEthernetConfigDhcp(vorn_common_qt::PXQ_N(EthernetConfigSource_t) source_);
    void setEthernetConfig(vorn_common_qt::PXQ_N(EthernetConfigSource_t) source_,
                           const vorn_common_qt::ethernetConfig_t& config_);
    void setVcomConfig(vorn_common_qt::PXQ_N(Port_t) port_, const vorn_common_qt::PXQ_N(VcomConfig_t)& config_);
    void startFirmwareUpdate(const QList<vorn_common_qt::PXQ_N(FirmwareUpdateComponent_t)>& components_,
                             const std::string& uflPath_);
    void setGeoidalModel(vorn_common_qt::PXQ_N(GeoidalModel_t) model_);
    void setGgaMode(vorn_common_qt::PXQ_N(GgaMode_t) mode_, vorn_common_qt::ggaQuality_t quality_,
                    vorn_common_qt::PXQ_N(GgaCorrectionsScaling_t) scaling_);
    void setLteModemStatus(bool enabled_);
    void setMbrtkExtrapolate(bool enabled_);
    void setMbrtkFixBaseline(const vorn_common_qt::PXQ_N(MbrtkFixBaseline_t)& config_);
    void setMbrtkIncline(const vorn_common_qt::PXQ_N(MbrtkIncline_t)& config_);
    void setMeasUse(const measList_t& measUse_);
    PXQ_PANNIX_ONLY(void setMeasUse(const std::string& name_, bool use_);)
    void setMeasUse(const measUse_t& measUse_);
    // The rate travels as one byte: a rate above 255 is refused (logged).
    void setMonitorRate(unsigned int rate_);
    void setNmeaStandard(vorn_common_qt::PXQ_N(NmeaStandard_t) standard_);
    void setNtripPPPMode(const vorn_common_qt::PXQ_N(NtripPPP_t)& ppp_);
    void setOutput(vorn_common_qt::PXQ_N(Port_t) port_, const std::string& message_,
                   const vorn_common_qt::PXQ_N(MessageOutput_t)& output_);
    void setOutputs(vorn_common_qt::PXQ_N(Port_t) port_, const portOutputs_t& outputs_);
    void turnOffAllOutput(vorn_common_qt::PXQ_N(Port_t) port_);
    void setPdopLimit(double limit_);
    void setPpsConfig(const vorn_common_qt::PXQ_N(PpsConfig_t)& config_);
    void deleteProfile(const std::string& name_);
    void listProfiles();
    void queryActiveProfile();
    void saveProfile();
    void saveAsProfile(const std::string& name_);
    void useProfile(const std::string& name_);
    void dumpAsProfile(const std::string& path_);
    void setRapidRecoveryConfig(const vorn_common_qt::PXQ_N(RapidRecoveryConfig_t)& config_);
    void setRtcmVersion(vorn_common_qt::PXQ_N(RtcmVersion_t) version_);
    void setRtgUseMode(vorn_common_qt::PXQ_N(RtgUseMode_t) mode_);
    void setRtkGlonassConfig(const vorn_common_qt::PXQ_N(RtkGlonassConfig_t)& config_);
    void setRtkFixMode(vorn_common_qt::PXQ_N(RtkFixMode_t) mode_);
    void setRtkFloatTimeout(unsigned int timeout_);
    void setRtkL1(bool enabled_);
    void setRtkMaxAge(unsigned int maxAge_);
    void setRtkMultipathMode(vorn_common_qt::PXQ_N(MultipathMode_t) mode_);
    void setRtkX(bool enabled_);
    void setSbasGeofence(bool enabled_);
    void setSbasPrnsAuto();
    void setSbasPrns(const sbasPrns_t& prns_);
    void startSelfSurvey();
    void stopSelfSurvey();
    void setSerialRs232Mode(vorn_common_qt::PXQ_N(Port_t) port_, bool rs232_);
    void setSerialConfig(vorn_common_qt::PXQ_N(Port_t) port_, const vorn_common_qt::PXQ_N(SerialPortConfig_t)& config_);
    void setStarfireAlmSwitchPolicy(const vorn_common_qt::PXQ_N(StarfireAlmSwitchPolicy_t)& policy_);
    void halt(unsigned int value_ = 0);
    void reboot(unsigned int value_ = 0);
    void setUseSolidEarthTide(bool use_);
    void setTalkerIdMode(vorn_common_qt::PXQ_N(TalkerIdMode_t) mode_);
    void setUsbMode(vorn_common_qt::PXQ_N(UsbMode_t) mode_);
    void useNewStarfireAlm();
    void setVerticalConfig(const vorn_common_qt::PXQ_N(VerticalConfig_t)& config_);
    void setWebUiEnabled(bool enabled_);
    void startWebUiUpload(const std::string& path_);
    void cancelWebUiUpload();
    void wiFiScan();
    void wiFiConnectAcessPoint(const std::string& ap_, const std::string& passkey_);
    void wiFiDisconnectAccessPoint();
    void wiFiAddAcessPoint(const std::string& ap_, const std::string& passkey_);
    void wiFiDeleteAcessPoint(const std::string& ap_);
    void wiFiDeleteAllAccessPoints();
    void setWiFiControl(vorn_common_qt::PXQ_N(WiFiState_t) state_, vorn_common_qt::PXQ_N(WiFiRole_t) role_, double band_);
    void setWiFiPasskey(vorn_common_qt::PXQ_N(WiFiSecurity_t) security_, const std::string& passkey_);
    void enableWrappedCorrOutput(vorn_common_qt::PXQ_N(Port_t) port_);
    void disableWrappedCorrOutput();
    // Local: only what showDtmWarning() returns; nothing is sent.
    void setShowDtmWarning(bool show_);

    // Queries: each asks the driver to report one item again.
    void queryAll();
    void queryAllOutputs();
    void queryActivePort();
    void queryAntennaAlignment();
    void queryAntennaDualMode();
    void queryAntennaHeight();
    void queryAntennaInfo();
    void queryAntennaList();
    void queryAntennaRemote();
    void queryAutoScheduleDtm();
    void queryBaseName();
    void queryBasePosition();
    void queryBluetoothAddress();
    void queryBluetoothPin();
    void queryBluetoothEnabled();
    void queryWqlAlmanacInfo();
    void queryCorrectionsEnabled();
    void queryCorrectionsMaxAge();
    void queryNetPriority();
    void queryCorrectionSats();
    void queryCorrectionSatSelected();
    void queryCorrectionSelection();
    void queryDatumConfig();
    void queryDiffConfig();
    void queryDynamicConfig();
    void queryElevationMask();
    void queryEthernetConfig();
    void queryVcomConfigs();
    void queryFirmwareVersions();
    void queryGeoidalModel();
    void queryGeofence();
    void queryGgaMode();
    void queryLteModemStatus();
    void queryMbrtkExtrapolate();
    void queryMbrtkFixBaseline();
    void queryMbrtkIncline();
    void queryMeasUse();
    void queryMonitorRate();
    void queryNmeaStandard();
    void queryNtripPPPMode();
    void queryPdopLimit();
    void queryPpsConfig();
    void queryProductInfo();
    void queryRapidRecoveryConfig();
    void queryRtcmVersion();
    void queryRtgUseMode();
    void queryRtkGlonassConfig();
    void queryRtkFixMode();
    void queryRtkFloatTimeout();
    void queryRtkL1();
    void queryRtkMaxAge();
    void queryRtkMultipathMode();
    void queryRtkX();
    void querySbasGeofence();
    void querySbasPrns();
    void querySerialRs232Modes();
    void querySerialConfigs();
    void queryStarfireAlmStatus();
    void queryStarfireAlmSwitchPolicy();
    void queryUseSolidEarthTide();
    void queryTalkerIdMode();
    void queryUsbMode();
    void queryVerticalConfig();
    void queryWebControl();
    void queryWiFiClient();
    void queryWiFiControl();
    void queryWiFiPasskey();
    void queryWiFiVersion();
    void queryWrappedCorrOutput();

signals:
    void activePortUpdated(vorn_common_qt::PXQ_N(Port_t));
    void activeProfileUpdated(std::string);
    void antennaAlignmentModeUpdated(vorn_common_qt::PXQ_N(AntennaAlignmentMode_t));
    void antennaAlignmentUserAngleUpdated(float);
    void antennaDualModeUpdated(vorn_common_qt::PXQ_N(AntennaDualMode_t));
    void antennaHeightsUpdated();
    void antennaInfosUpdated();
    void antennaListReset();
    void antennaNameAdded(QString);
    void antennaRemoteUpdated(vorn_common_qt::PXQ_N(AntennaRemote_t));
    void autoScheduleDtmUpdated(bool);
    void badBaudDetected();
    void baseNameUpdated(std::string);
    void basePositionUpdated(vorn_common_qt::PXQ_N(BasePosition_t));
    void bluetoothAddressUpdated(std::string);
    void bluetoothEnabledUpdated(bool);
    void bluetoothPinUpdated(std::string);
    void correctionEnabledUpdated(vorn_common_qt::PXQ_N(CorrectionType_t), bool);
    void correctionMaxAgeUpdated(vorn_common_qt::PXQ_N(CorrectionType_t), unsigned int);
    void correctionSatAutoSelected();
    void correctionSatInUseUpdated(int);
    void correctionSatSelected(int);
    void correctionSatsUpdated();
    void correctionSatStatsUpdated();
    void correctionSelectionUpdated(vorn_common_qt::PXQ_N(CorrectionSelection_t));
    void datumConfigUpdated(vorn_common_qt::PXQ_N(DatumConfig_t));
    void diffConfigUpdated(vorn_common_qt::PXQ_N(DiffConfig_t));
    void dynamicConfigUpdated(vorn_common_qt::PXQ_N(DynamicConfig_t));
    void elevationMaskUpdated(double);
    void ethernetConfigUpdated(bool, vorn_common_qt::ethernetConfig_t);
    void extendedNavInfoUpdated();
    void firmwareUpdateProgress(const QList<vorn_common_qt::PXQ_N(FirmwareUpdateProgress_t)>&);
    void firmwareVersionUpdated(std::string, std::string);
    void geofenceUpdated(vorn_common_qt::PXQ_PROXY::geofence_t);
    void geoidalModelUpdated(vorn_common_qt::PXQ_N(GeoidalModel_t));
    void ggaModeUpdated();
    void irdmStatUpdated(std::string, std::string, std::string);
    void leapSecondsUpdated(std::string, std::string, std::string, std::string);
    void lteModemStatUpdated(std::string, std::string, std::string);
    void mbrtkExtrapolateUpdated(bool);
    void mbrtkFixBaselineUpdated(vorn_common_qt::PXQ_N(MbrtkFixBaseline_t));
    void mbrtkInclineUpdated(vorn_common_qt::PXQ_N(MbrtkIncline_t));
    void measUseUpdated(vorn_common_qt::PXQ_PROXY::measUse_t);
    void monitorRateUpdated(uint);
    void netPriorityUpdated(vorn_common_qt::PXQ_N(NetPriority_t));
    void nmeaStandardUpdated();
    void ntripPPPModeUpdated(vorn_common_qt::PXQ_N(NtripPPP_t));
    void outputConfigUpdated(vorn_common_qt::PXQ_N(Port_t), std::string, vorn_common_qt::PXQ_N(MessageOutput_t));
    void outputsCleared();
    void pdopLimitUpdated(double);
    void portTxRxInfoUpdated();
    void ppsConfigUpdated(vorn_common_qt::PXQ_N(PpsConfig_t));
    void productInfoUpdated(std::string, std::string);
    void profileDumpDone(std::string, bool, std::string);
    void profilesCleared();
    void profileUpdated(std::string, unsigned int);
    void rapidRecoveryConfigUpdated();
    void rtcmVersionUpdated(vorn_common_qt::PXQ_N(RtcmVersion_t));
    void rtgUseModeUpdated(vorn_common_qt::PXQ_N(RtgUseMode_t));
    void rtkFixModeUpdated(vorn_common_qt::PXQ_N(RtkFixMode_t));
    void rtkFloatTimeoutUpdated(unsigned int);
    void rtkGlonassConfigUpdated();
    void rtkL1Updated(bool);
    void rtkMaxAgeUpdated(unsigned int);
    void rtkMultipathModeUpdated(vorn_common_qt::PXQ_N(MultipathMode_t));
    void rtkXUpdated(bool);
    void sbasGeofenceUpdated(bool);
    void sbasPrnsAutoModeSet();
    void sbasPrnsUpdated(vorn_common_qt::PXQ_PROXY::sbasPrns_t);
    void selfSurveyStatusUpdated(vorn_common_qt::PXQ_N(SelfSurveyStatus_t));
    void serialConfigUpdated(vorn_common_qt::PXQ_N(Port_t), vorn_common_qt::PXQ_N(SerialPortConfig_t));
    void serialRs232ModeUpdated(vorn_common_qt::PXQ_N(Port_t), bool);
    void starfireAlmStatusUpdated();
    void starfireAlmSwitchPolicyUpdated();
    void starfireSourceUpdated(vorn_common_qt::PXQ_N(StarfireSource_t));
    void talkerIdModeUpdated(vorn_common_qt::PXQ_N(TalkerIdMode_t));
    void usbModeUpdated(vorn_common_qt::PXQ_N(UsbMode_t));
    void useSolidEarthTideUpdated(bool);
    void userCorrectionSatUpdated();
    // Raised when a recomputation changes the set.
    void validNavRatesUpdated(const std::vector<unsigned int>&);
    void vcomConfigUpdated(vorn_common_qt::PXQ_N(Port_t), vorn_common_qt::PXQ_N(VcomConfig_t));
    void verticalConfigUpdated(vorn_common_qt::PXQ_N(VerticalConfig_t));
    void webControlUpdated();
    void webUiUploadPercentUpdated(double);
    void webUiUploadStateUpdated();
    void wiFiAccesPointListReset();
    void wiFiAccessPointAdded(QString, vorn_common_qt::PXQ_N(WiFiClientAp_t));
    void wiFiClientStatusUpdated(bool, std::string);
    void wiFiClientUpdated();
    void wiFiControlUpdated(vorn_common_qt::PXQ_N(WiFiState_t), vorn_common_qt::PXQ_N(WiFiRole_t), double);
    void wiFiPasskeyUpdated(vorn_common_qt::PXQ_N(WiFiSecurity_t), std::string);
    void wiFiVersionUpdated(std::string);
    void wqlAlmanacInfoUpdated();
    void wrappedCorrOutputUpdated();

private:
    void handleDeviceMessage(msgDecoder_t* decoder) override;
    void updateValidNavRates();
    void updateWqlInfo(const PXQ_N(CorrectionSatStats_t)& stats);
    void applyGgaScaling(PXQ_N(GgaCorrectionsScaling_t) scaling);
    void sendQuery(std::uint8_t id);

    struct private_t;
    private_t* d_;
};

} // namespace vorn_common_qt

#endif
