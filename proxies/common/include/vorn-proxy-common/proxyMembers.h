/*
 * Generates the declarations the proxies share, from the public getters, slots and signals to the
 * private record behind them. Slots and queries carry requests towards the receiver; its reports
 * are stored in the record, signals announce them and the getters read them back. N must be the
 * bare name of a function-like macro, which stays unexpanded until a list's body is rescanned. The
 * header includes nothing, so the types a list names must be visible where it is expanded. The
 * lists carry no access specifier and end in a semicolon, so the class opens the section itself.
 * VORN_PROXY_RECORD_TYPES must precede VORN_PROXY_RECORD_ITEMS, whose members use its structs.
 */
#ifndef VORN_PROXY_COMMON_PROXYMEMBERS_H
#define VORN_PROXY_COMMON_PROXYMEMBERS_H

// The members that the proxies of the misket, pannix and torvel receivers
// declare alike, one list per kind, each a macro expanded inside the
// family's class (moc sees the expansion, so slots and signals stand in the
// family's meta object as if written there). N names a family type:
// N(Port_t) is misketPort_t, pannixPort_t or torvelPort_t. The class gives
// the container types (geofence_t, measUse_t, portOutputs_t, sbasPrns_t)
// and declares after each list what only it has, or what it declares with
// types of its own.
//
// Remarks on the lists:
// - antennaHeight(second), antennaInfo(second): second is false for the
//   first antenna, true for the second.
// - productInfoValid() / modelName(): the model name; the serial number is
//   the base's serialNumber().
// - validNavRates(): the ascending navigation rates in Hz the active link
//   can carry.
// - Keyed look-ups give null or false when absent and never insert.
// - setMonitorRate: the rate travels as one byte, so a rate above 255 is
//   refused (logged).
// - setShowDtmWarning: local, only what showDtmWarning() returns; nothing
//   is sent.
// - Queries each ask the driver to report one item again.

#define VORN_PROXY_GETTERS(N) \
    bool activePortValid() const; \
    N(Port_t) activePort() const; \
    bool activeProfileValid() const; \
    const std::string& activeProfile() const; \
    bool antennaAlignmentValid() const; \
    N(AntennaAlignmentMode_t) antennaAlignmentMode() const; \
    float antennaAlignmentUserAngle() const; \
    bool antennaDualModeValid() const; \
    N(AntennaDualMode_t) antennaDualMode() const; \
    bool antennaHeightValid() const; \
    const N(AntennaHeight_t)& antennaHeight(bool second) const; \
    bool antennaInfoValid() const; \
    const N(AntennaInfo_t)& antennaInfo(bool second) const; \
    bool antennaListValid() const; \
    const QStringList& antennaList() const; \
    bool antennaRemoteValid() const; \
    const N(AntennaRemote_t)& antennaRemote() const; \
    bool autoScheduleDtmValid() const; \
    bool autoScheduleDtmEnabled() const; \
    bool baseNameValid() const; \
    const std::string& baseName() const; \
    bool basePositionValid() const; \
    const N(BasePosition_t)& basePosition() const; \
    bool bluetoothAddressValid() const; \
    const std::string& bluetoothAddress() const; \
    bool bluetoothEnabledValid() const; \
    bool bluetoothEnabled() const; \
    bool bluetoothPinValid() const; \
    const std::string& bluetoothPin() const; \
    bool correctionSatInUseValid() const; \
    int correctionSatInUse() const; \
    bool correctionSatSelectionValid() const; \
    bool correctionSatSelectionIsAuto() const; \
    int correctionSatSelected() const; \
    bool correctionSelectionValid() const; \
    N(CorrectionSelection_t) correctionSelection() const; \
    bool datumConfigValid() const; \
    const N(DatumConfig_t)& datumConfig() const; \
    bool diffConfigValid() const; \
    const N(DiffConfig_t)& diffConfig() const; \
    bool dynamicConfigValid() const; \
    const N(DynamicConfig_t)& dynamicConfig() const; \
    bool elevationMaskValid() const; \
    double elevationMask() const; \
    bool extendedNavInfoValid() const; \
    const N(ExtendedNavInfo_t)& extendedNavInfo() const; \
    bool geoidalModelValid() const; \
    N(GeoidalModel_t) geoidalModel() const; \
    bool ggaModeValid() const; \
    N(GgaMode_t) ggaMode() const; \
    ggaQuality_t ggaQuality() const; \
    bool mbrtkExtrapolateValid() const; \
    bool mbrtkExtrapolate() const; \
    bool mbrtkFixBaselineValid() const; \
    const N(MbrtkFixBaseline_t)& mbrtkFixBaseline() const; \
    bool mbrtkInclineValid() const; \
    const N(MbrtkIncline_t)& mbrtkIncline() const; \
    bool productInfoValid() const; \
    const std::string& modelName() const; \
    bool monitorRateValid() const; \
    unsigned int monitorRate() const; \
    bool netPriorityValid() const; \
    N(NetPriority_t) netPriority() const; \
    bool starfireAlmStatusValid() const; \
    bool newStarfireAlmReady() const; \
    bool nmeaStandardValid() const; \
    N(NmeaStandard_t) nmeaStandard() const; \
    bool pdopLimitValid() const; \
    double pdopLimit() const; \
    bool ppsConfigValid() const; \
    const N(PpsConfig_t)& ppsConfig() const; \
    bool rapidRecoveryConfigValid() const; \
    const N(RapidRecoveryConfig_t)& rapidRecoveryConfig() const; \
    bool rtcmVersionValid() const; \
    N(RtcmVersion_t) rtcmVersion() const; \
    bool rtgUseModeValid() const; \
    N(RtgUseMode_t) rtgUseMode() const; \
    bool rtkFixModeValid() const; \
    N(RtkFixMode_t) rtkFixMode() const; \
    bool rtkFloatTimeoutValid() const; \
    unsigned int rtkFloatTimeout() const; \
    bool rtkGlonassConfigValid() const; \
    const N(RtkGlonassConfig_t)& rtkGlonassConfig() const; \
    bool rtkL1Valid() const; \
    bool rtkL1() const; \
    bool rtkMaxAgeValid() const; \
    unsigned int rtkMaxAge() const; \
    bool rtkMultipathModeValid() const; \
    N(MultipathMode_t) rtkMultipathMode() const; \
    bool rtkXValid() const; \
    bool rtkX() const; \
    bool sbasGeofenceValid() const; \
    bool sbasGeofence() const; \
    bool sbasPrnsValid() const; \
    bool sbasPrnsAutoMode() const; \
    const sbasPrns_t& sbasPrns() const; \
    bool starfireAlmSwitchPolicyValid() const; \
    const N(StarfireAlmSwitchPolicy_t)& starfireAlmSwitchPolicy() const; \
    bool starfireSourceValid() const; \
    N(StarfireSource_t) starfireSource() const; \
    bool talkerIdModeValid() const; \
    N(TalkerIdMode_t) talkerIdMode() const; \
    bool usbModeValid() const; \
    N(UsbMode_t) usbMode() const; \
    bool useSolidEarthTideValid() const; \
    bool useSolidEarthTide() const; \
    bool userCorrectionSatValid() const; \
    bool userCorrectionSatDefined() const; \
    int userCorrectionSatId() const; \
    float userCorrectionSatFrequency() const; \
    bool verticalConfigValid() const; \
    const N(VerticalConfig_t)& verticalConfig() const; \
    bool webControlValid() const; \
    bool webUiEnabled() const; \
    bool wiFiClientStatusValid() const; \
    bool wiFiClientConnected() const; \
    const std::string& wiFiClientConnectedSsid() const; \
    bool wiFiControlValid() const; \
    double wiFiBand() const; \
    N(WiFiRole_t) wiFiRole() const; \
    N(WiFiState_t) wiFiState() const; \
    bool wiFiPasskeyValid() const; \
    N(WiFiSecurity_t) wiFiSecurity() const; \
    const std::string& wiFiSecurityPasskey() const; \
    bool wiFiVersionValid() const; \
    const std::string& wiFiVersion() const; \
    bool wrappedCorrOutputValid() const; \
    bool wrappedCorrOutputEnabled() const; \
    N(Port_t) wrappedCorrOutputPort() const; \
    bool wqlAlmanacInfoValid() const; \
    const N(WqlAlmanacInfo_t)& wqlAlmanacInfo() const;

// These getters have no Valid() partner; in the maps an absent key marks an item as not reported.
// Test with contains() or constFind(): operator[] on a const QMap returns a default value for a
// missing key, which looks like a real entry. Copy a map before looping over it if the loop can
// change the proxy; QMap shares its data, so the copy is cheap. Where misketLineNavRates fills
// validNavRates(), a serial link at 115200 baud starts with 1 and 2, misses the 230400 needed for
// 25, gains 10 and 5, and is sorted to 1, 2, 5, 10.
#define VORN_PROXY_CONTAINERS(N) \
    const QMap<N(Port_t), portOutputs_t>& allOutputs() const; \
    const QMap<N(CorrectionType_t), bool>& correctionsEnabled() const; \
    const QMap<N(CorrectionType_t), unsigned int>& correctionsMaxAge() const; \
    const QMap<unsigned short, N(CorrectionSat_t)>& correctionSats() const; \
    const QMap<unsigned short, N(CorrectionSatStats_t)>& correctionSatStats() const; \
    const QMap<N(EthernetConfigSource_t), ethernetConfig_t>& ethernetConfigs() const; \
    const QMap<N(EthernetConfigSource_t), bool>& ethernetConfigDhcps() const; \
    const QMap<std::string, std::string>& firmwareVersions() const; \
    const geofence_t& geofence() const; \
    const measUse_t& measUse() const; \
    const QMap<std::string, unsigned int>& profiles() const; \
    const QMap<N(Port_t), N(SerialPortConfig_t)>& serialConfigs() const; \
    const QMap<N(Port_t), bool>& serialRs232Modes() const; \
    const QMap<N(Port_t), N(VcomConfig_t)>& vcomConfigs() const; \
    const QMap<QString, N(WiFiClientAp_t)>& wiFiClientAps() const; \
    const std::vector<unsigned int>& validNavRates() const; \
    N(WebUiUploadState_t) webUiUploadState() const; \
    const std::string& webUiUploadDescription() const; \
    double webUiUploadPercent() const; \
    bool showDtmWarning() const;

// The two get...(type, out) look-ups and getMeasUse return presence and write the value to out, so
// an entry that is false differs from no entry. ethernetConfigDhcp and serialRs232Mode return one
// bool for both cases; a caller that must tell them apart looks in ethernetConfigDhcps() or
// serialRs232Modes(). A pointer made by entryOf points into the map itself: the caller does not
// own it and must not keep it past a change to that map. N(WiFiClientAp) builds a method name,
// misketWiFiClientAp for the misket family, so that name differs between classes. portOutputs and
// messageOutput are not const and cannot be called through a const proxy.
#define VORN_PROXY_LOOKUPS(N) \
    const N(PortTxRxInfo_t)* portTxRxInfo(N(Port_t) port) const; \
    bool getCorrectionEnabled(N(CorrectionType_t) type, bool& out) const; \
    bool getCorrectionMaxAge(N(CorrectionType_t) type, unsigned int& out) const; \
    bool getMeasUse(const std::string& name, bool& out) const; \
    const ethernetConfig_t* ethernetConfig(N(EthernetConfigSource_t) source) const; \
    bool ethernetConfigDhcp(N(EthernetConfigSource_t) source) const; \
    const N(SerialPortConfig_t)* serialConfig(N(Port_t) port) const; \
    bool serialRs232Mode(N(Port_t) port) const; \
    const N(VcomConfig_t)* vcomConfig(N(Port_t) port) const; \
    const N(WiFiClientAp_t)* N(WiFiClientAp)(const QString& ssid) const; \
    const portOutputs_t* portOutputs(N(Port_t) port); \
    const N(MessageOutput_t)* messageOutput(N(Port_t) port, const std::string& name);

// Parameter types are written with their namespace because moc keeps them as text, and a
// string-based connect or a queued call matches that text; a new slot should spell them the same
// way. A defaulted argument gives moc a second, shorter signature, so both halt() and
// halt(unsigned int) can be connected. The slots return void, so a refused value does not reach
// the caller: a monitor rate of 300 would be 44 in one byte, and only the log tells of its
// refusal. setAntennaHeight and setAntennaInfo take both antennas at once; to change one, pass the
// cached value of the other, such as antennaHeight(true) for the second.
#define VORN_PROXY_SLOTS(N) \
    void setAntennaAlignment(vorn_common_qt::N(AntennaAlignmentMode_t) mode_, float userAngle_ = 0.0f); \
    void setAntennaDualMode(vorn_common_qt::N(AntennaDualMode_t) mode_); \
    void setAntennaHeight(const vorn_common_qt::N(AntennaHeight_t)& height1_, const vorn_common_qt::N(AntennaHeight_t)& height2_); \
    void setAntennaInfo(const vorn_common_qt::N(AntennaInfo_t)& info1_, const vorn_common_qt::N(AntennaInfo_t)& info2_); \
    void setAntennaRemote(const vorn_common_qt::N(AntennaRemote_t)& remote_); \
    void setAutoScheduleDtm(bool enabled_); \
    void setBaseName(const std::string& name_); \
    void setBasePosition(const vorn_common_qt::N(BasePosition_t)& pos_); \
    void resetBluetoothModule(); \
    void bluetoothDisconnect(); \
    void bluetoothDisconnectAndClearPin(); \
    void setBluetoothEnabled(bool enabled_); \
    void setBluetoothPin(const std::string& pin_); \
    void coldRestart(bool useBuiltinAlmanac_); \
    void warmRestart(); \
    void setCorrectionEnabled(vorn_common_qt::N(CorrectionType_t) type_, bool enabled_); \
    void setRtgEnabled(bool enabled_, vorn_common_qt::N(StarfireSource_t) source_); \
    void setCorrectionMaxAge(vorn_common_qt::N(CorrectionType_t) type_, unsigned int maxAge_); \
    void setNetPriority(vorn_common_qt::N(NetPriority_t) priority_); \
    void autoSelectCorrectionSat(); \
    void selectCorrectionSat(int id_); \
    void defineUserCorrectionSat(int id_, float freq_); \
    void deleteUserCorrectionSat(); \
    void setCorrectionSelection(vorn_common_qt::N(CorrectionSelection_t) selection_); \
    void setDatumConfig(const vorn_common_qt::N(DatumConfig_t)& config_); \
    void setDiffConfig(const vorn_common_qt::N(DiffConfig_t)& config_); \
    void setDynamicConfig(const vorn_common_qt::N(DynamicConfig_t)& config_); \
    void setElevationMask(double mask_); \
    void setEthernetConfigDhcp(vorn_common_qt::N(EthernetConfigSource_t) source_); \
    void setEthernetConfig(vorn_common_qt::N(EthernetConfigSource_t) source_, const vorn_common_qt::ethernetConfig_t& config_); \
    void setVcomConfig(vorn_common_qt::N(Port_t) port_, const vorn_common_qt::N(VcomConfig_t)& config_); \
    void startFirmwareUpdate(const QList<vorn_common_qt::N(FirmwareUpdateComponent_t)>& components_, const std::string& uflPath_); \
    void setGeoidalModel(vorn_common_qt::N(GeoidalModel_t) model_); \
    void setMbrtkExtrapolate(bool enabled_); \
    void setMbrtkFixBaseline(const vorn_common_qt::N(MbrtkFixBaseline_t)& config_); \
    void setMbrtkIncline(const vorn_common_qt::N(MbrtkIncline_t)& config_); \
    void setMeasUse(const measUse_t& measUse_); \
    void setMonitorRate(unsigned int rate_); \
    void setNmeaStandard(vorn_common_qt::N(NmeaStandard_t) standard_); \
    void setOutput(vorn_common_qt::N(Port_t) port_, const std::string& message_, const vorn_common_qt::N(MessageOutput_t)& output_); \
    void setOutputs(vorn_common_qt::N(Port_t) port_, const portOutputs_t& outputs_); \
    void turnOffAllOutput(vorn_common_qt::N(Port_t) port_); \
    void setPdopLimit(double limit_); \
    void setPpsConfig(const vorn_common_qt::N(PpsConfig_t)& config_); \
    void deleteProfile(const std::string& name_); \
    void listProfiles(); \
    void queryActiveProfile(); \
    void saveProfile(); \
    void saveAsProfile(const std::string& name_); \
    void useProfile(const std::string& name_); \
    void dumpAsProfile(const std::string& path_); \
    void setRapidRecoveryConfig(const vorn_common_qt::N(RapidRecoveryConfig_t)& config_); \
    void setRtcmVersion(vorn_common_qt::N(RtcmVersion_t) version_); \
    void setRtgUseMode(vorn_common_qt::N(RtgUseMode_t) mode_); \
    void setRtkGlonassConfig(const vorn_common_qt::N(RtkGlonassConfig_t)& config_); \
    void setRtkFixMode(vorn_common_qt::N(RtkFixMode_t) mode_); \
    void setRtkFloatTimeout(unsigned int timeout_); \
    void setRtkL1(bool enabled_); \
    void setRtkMaxAge(unsigned int maxAge_); \
    void setRtkMultipathMode(vorn_common_qt::N(MultipathMode_t) mode_); \
    void setRtkX(bool enabled_); \
    void setSbasGeofence(bool enabled_); \
    void setSbasPrnsAuto(); \
    void setSbasPrns(const sbasPrns_t& prns_); \
    void startSelfSurvey(); \
    void stopSelfSurvey(); \
    void setSerialRs232Mode(vorn_common_qt::N(Port_t) port_, bool rs232_); \
    void setSerialConfig(vorn_common_qt::N(Port_t) port_, const vorn_common_qt::N(SerialPortConfig_t)& config_); \
    void setStarfireAlmSwitchPolicy(const vorn_common_qt::N(StarfireAlmSwitchPolicy_t)& policy_); \
    void halt(unsigned int delaySec_ = 0); \
    void reboot(unsigned int delaySec_ = 0); \
    void setUseSolidEarthTide(bool use_); \
    void setTalkerIdMode(vorn_common_qt::N(TalkerIdMode_t) mode_); \
    void setUsbMode(vorn_common_qt::N(UsbMode_t) mode_); \
    void useNewStarfireAlm(); \
    void setVerticalConfig(const vorn_common_qt::N(VerticalConfig_t)& config_); \
    void setWebUiEnabled(bool enabled_); \
    void startWebUiUpload(const std::string& path_); \
    void cancelWebUiUpload(); \
    void wiFiScan(); \
    void wiFiConnectAcessPoint(const std::string& ap_, const std::string& passkey_); \
    void wiFiDisconnectAccessPoint(); \
    void wiFiAddAcessPoint(const std::string& ap_, const std::string& passkey_); \
    void wiFiDeleteAcessPoint(const std::string& ap_); \
    void wiFiDeleteAllAccessPoints(); \
    void setWiFiControl(vorn_common_qt::N(WiFiState_t) state_, vorn_common_qt::N(WiFiRole_t) role_, double band_); \
    void setWiFiPasskey(vorn_common_qt::N(WiFiSecurity_t) security_, const std::string& passkey_); \
    void enableWrappedCorrOutput(vorn_common_qt::N(Port_t) port_); \
    void disableWrappedCorrOutput(); \
    void setShowDtmWarning(bool show_);

// The body never uses N; the parameter lets this list be expanded in the same form as the others.
// A query returns nothing, so its caller cannot read a fresh value on the next line: until the
// report arrives the getter still gives what was cached before. Some queries, such as
// queryPdopLimit, queryElevationMask and queryRtkMaxAge, have no signal of their own in
// VORN_PROXY_SIGNALS. queryActiveProfile and listProfiles stand in VORN_PROXY_SLOTS; repeating
// them here would declare the same member twice in a class that expands both lists, which does not
// compile.
#define VORN_PROXY_QUERIES(N) \
    void queryAll(); \
    void queryAllOutputs(); \
    void queryActivePort(); \
    void queryAntennaAlignment(); \
    void queryAntennaDualMode(); \
    void queryAntennaHeight(); \
    void queryAntennaInfo(); \
    void queryAntennaList(); \
    void queryAntennaRemote(); \
    void queryAutoScheduleDtm(); \
    void queryBaseName(); \
    void queryBasePosition(); \
    void queryBluetoothAddress(); \
    void queryBluetoothPin(); \
    void queryBluetoothEnabled(); \
    void queryWqlAlmanacInfo(); \
    void queryCorrectionsEnabled(); \
    void queryCorrectionsMaxAge(); \
    void queryNetPriority(); \
    void queryCorrectionSats(); \
    void queryCorrectionSatSelected(); \
    void queryCorrectionSelection(); \
    void queryDatumConfig(); \
    void queryDiffConfig(); \
    void queryDynamicConfig(); \
    void queryElevationMask(); \
    void queryEthernetConfig(); \
    void queryVcomConfigs(); \
    void queryFirmwareVersions(); \
    void queryGeoidalModel(); \
    void queryGeofence(); \
    void queryGgaMode(); \
    void queryMbrtkExtrapolate(); \
    void queryMbrtkFixBaseline(); \
    void queryMbrtkIncline(); \
    void queryMeasUse(); \
    void queryMonitorRate(); \
    void queryNmeaStandard(); \
    void queryPdopLimit(); \
    void queryPpsConfig(); \
    void queryProductInfo(); \
    void queryRapidRecoveryConfig(); \
    void queryRtcmVersion(); \
    void queryRtgUseMode(); \
    void queryRtkGlonassConfig(); \
    void queryRtkFixMode(); \
    void queryRtkFloatTimeout(); \
    void queryRtkL1(); \
    void queryRtkMaxAge(); \
    void queryRtkMultipathMode(); \
    void queryRtkX(); \
    void querySbasGeofence(); \
    void querySbasPrns(); \
    void querySerialRs232Modes(); \
    void querySerialConfigs(); \
    void queryStarfireAlmStatus(); \
    void queryStarfireAlmSwitchPolicy(); \
    void queryUseSolidEarthTide(); \
    void queryTalkerIdMode(); \
    void queryUsbMode(); \
    void queryVerticalConfig(); \
    void queryWebControl(); \
    void queryWiFiClient(); \
    void queryWiFiControl(); \
    void queryWiFiPasskey(); \
    void queryWiFiVersion(); \
    void queryWrappedCorrOutput();

// Many of these signals carry no value, so a receiver reads the getters from its slot. The record
// must therefore be stored before the signal is emitted, as storeUserSat does with userSat; in the
// opposite order a directly connected slot, which runs inside the emit, would read the old value.
// Across threads the arguments are copied into an event, so their types must be known to Qt's
// meta-type system. The parameters have no names and their order is the whole contract:
// ethernetConfigUpdated gives a bool and the configuration, not an ethernet source value. moc
// treats uint and unsigned int as the same type when it matches signatures.
#define VORN_PROXY_SIGNALS(N) \
    void activePortUpdated(vorn_common_qt::N(Port_t)); \
    void activeProfileUpdated(std::string); \
    void antennaAlignmentModeUpdated(vorn_common_qt::N(AntennaAlignmentMode_t)); \
    void antennaDualModeUpdated(vorn_common_qt::N(AntennaDualMode_t)); \
    void antennaHeightsUpdated(); \
    void antennaInfosUpdated(); \
    void antennaListReset(); \
    void antennaNameAdded(QString); \
    void antennaRemoteUpdated(vorn_common_qt::N(AntennaRemote_t)); \
    void autoScheduleDtmUpdated(bool); \
    void badBaudDetected(); \
    void baseNameUpdated(std::string); \
    void basePositionUpdated(vorn_common_qt::N(BasePosition_t)); \
    void bluetoothAddressUpdated(std::string); \
    void bluetoothEnabledUpdated(bool); \
    void bluetoothPinUpdated(std::string); \
    void correctionEnabledUpdated(vorn_common_qt::N(CorrectionType_t), bool); \
    void correctionSatAutoSelected(); \
    void correctionSatsUpdated(); \
    void correctionSatStatsUpdated(); \
    void correctionSelectionUpdated(vorn_common_qt::N(CorrectionSelection_t)); \
    void datumConfigUpdated(vorn_common_qt::N(DatumConfig_t)); \
    void diffConfigUpdated(vorn_common_qt::N(DiffConfig_t)); \
    void dynamicConfigUpdated(vorn_common_qt::N(DynamicConfig_t)); \
    void ethernetConfigUpdated(bool, vorn_common_qt::ethernetConfig_t); \
    void extendedNavInfoUpdated(); \
    void firmwareUpdateProgress(const QList<vorn_common_qt::N(FirmwareUpdateProgress_t)>&); \
    void firmwareVersionUpdated(std::string, std::string); \
    void geoidalModelUpdated(vorn_common_qt::N(GeoidalModel_t)); \
    void ggaModeUpdated(); \
    void mbrtkExtrapolateUpdated(bool); \
    void mbrtkFixBaselineUpdated(vorn_common_qt::N(MbrtkFixBaseline_t)); \
    void mbrtkInclineUpdated(vorn_common_qt::N(MbrtkIncline_t)); \
    void monitorRateUpdated(uint); \
    void netPriorityUpdated(vorn_common_qt::N(NetPriority_t)); \
    void nmeaStandardUpdated(); \
    void outputConfigUpdated(vorn_common_qt::N(Port_t), std::string, vorn_common_qt::N(MessageOutput_t)); \
    void outputsCleared(); \
    void portTxRxInfoUpdated(); \
    void ppsConfigUpdated(vorn_common_qt::N(PpsConfig_t)); \
    void productInfoUpdated(std::string, std::string); \
    void profileDumpDone(std::string, bool, std::string); \
    void profilesCleared(); \
    void rapidRecoveryConfigUpdated(); \
    void rtcmVersionUpdated(vorn_common_qt::N(RtcmVersion_t)); \
    void rtgUseModeUpdated(vorn_common_qt::N(RtgUseMode_t)); \
    void rtkFixModeUpdated(vorn_common_qt::N(RtkFixMode_t)); \
    void rtkGlonassConfigUpdated(); \
    void rtkL1Updated(bool); \
    void rtkMultipathModeUpdated(vorn_common_qt::N(MultipathMode_t)); \
    void rtkXUpdated(bool); \
    void sbasGeofenceUpdated(bool); \
    void sbasPrnsAutoModeSet(); \
    void selfSurveyStatusUpdated(vorn_common_qt::N(SelfSurveyStatus_t)); \
    void serialConfigUpdated(vorn_common_qt::N(Port_t), vorn_common_qt::N(SerialPortConfig_t)); \
    void serialRs232ModeUpdated(vorn_common_qt::N(Port_t), bool); \
    void starfireAlmStatusUpdated(); \
    void starfireAlmSwitchPolicyUpdated(); \
    void starfireSourceUpdated(vorn_common_qt::N(StarfireSource_t)); \
    void talkerIdModeUpdated(vorn_common_qt::N(TalkerIdMode_t)); \
    void usbModeUpdated(vorn_common_qt::N(UsbMode_t)); \
    void useSolidEarthTideUpdated(bool); \
    void userCorrectionSatUpdated(); \
    void vcomConfigUpdated(vorn_common_qt::N(Port_t), vorn_common_qt::N(VcomConfig_t)); \
    void verticalConfigUpdated(vorn_common_qt::N(VerticalConfig_t)); \
    void webControlUpdated(); \
    void webUiUploadPercentUpdated(double); \
    void webUiUploadStateUpdated(); \
    void wiFiAccesPointListReset(); \
    void wiFiAccessPointAdded(QString, vorn_common_qt::N(WiFiClientAp_t)); \
    void wiFiClientStatusUpdated(bool, std::string); \
    void wiFiClientUpdated(); \
    void wiFiControlUpdated(vorn_common_qt::N(WiFiState_t), vorn_common_qt::N(WiFiRole_t), double); \
    void wiFiPasskeyUpdated(vorn_common_qt::N(WiFiSecurity_t), std::string); \
    void wiFiVersionUpdated(std::string); \
    void wqlAlmanacInfoUpdated(); \
    void wrappedCorrOutputUpdated();

// The private record's shared part: its small structs, then its cached
// items (value and valid bit, cachedItem.h) and plain containers (valid
// when present). The record adds what only its family caches and gives
// private_t(owner), owner() and the dispatch table.
#define VORN_PROXY_RECORD_TYPES(N) \
    struct alignment_t { \
        N(AntennaAlignmentMode_t) mode{}; \
        float userAngle = 0; \
    }; \
    struct correctionSatSelection_t { \
        bool automatic = false; \
        int selected = 0; \
    }; \
    struct sbasPrnSelection_t { \
        bool automatic = false; \
        sbasPrns_t prns; \
    }; \
    struct userSat_t { \
        bool defined = false; \
        int id = 0; \
        float frequency = 0; \
    }; \
    struct wiFiClientStatus_t { \
        bool connected = false; \
        std::string ssid; \
    }; \
    struct wiFiControl_t { \
        N(WiFiState_t) state{}; \
        N(WiFiRole_t) role{}; \
        double band = 0; \
    }; \
    struct wiFiPasskey_t { \
        N(WiFiSecurity_t) security{}; \
        std::string passkey; \
    }; \
    struct wrappedCorrOutput_t { \
        bool enabled = false; \
        N(Port_t) port{}; \
    }; \
    using txRx_t = std::array<N(PortTxRxInfo_t), N(PortCount)>;

#define VORN_PROXY_RECORD_ITEMS(N) \
    cachedItem_t<N(Port_t)> activePort; \
    cachedItem_t<std::string> activeProfile; \
    cachedItem_t<alignment_t> alignment; \
    cachedItem_t<N(AntennaDualMode_t)> dualMode; \
    cachedItem_t<std::array<N(AntennaHeight_t), N(AntennaCount)>> heights; \
    cachedItem_t<std::array<N(AntennaInfo_t), N(AntennaCount)>> infos; \
    cachedItem_t<QStringList> antennaList; \
    cachedItem_t<N(AntennaRemote_t)> antennaRemote; \
    cachedItem_t<bool> autoScheduleDtm; \
    cachedItem_t<std::string> baseName; \
    cachedItem_t<N(BasePosition_t)> basePosition; \
    cachedItem_t<std::string> bluetoothAddress; \
    cachedItem_t<bool> bluetoothEnabled; \
    cachedItem_t<std::string> bluetoothPin; \
    cachedItem_t<int> correctionSatInUse; \
    cachedItem_t<correctionSatSelection_t> correctionSatSelection; \
    cachedItem_t<N(CorrectionSelection_t)> correctionSelection; \
    cachedItem_t<N(DatumConfig_t)> datum; \
    cachedItem_t<N(DiffConfig_t)> diff; \
    cachedItem_t<N(DynamicConfig_t)> dynamics; \
    cachedItem_t<double> elevationMask; \
    cachedItem_t<N(ExtendedNavInfo_t)> extNav; \
    cachedItem_t<N(GeoidalModel_t)> geoidalModel; \
    cachedItem_t<gga_t> gga; \
    cachedItem_t<bool> mbrtkExtrapolate; \
    cachedItem_t<N(MbrtkFixBaseline_t)> mbrtkFixBaseline; \
    cachedItem_t<N(MbrtkIncline_t)> mbrtkIncline; \
    cachedItem_t<std::string> modelName; \
    cachedItem_t<N(NetPriority_t)> netPriority; \
    cachedItem_t<bool> newStarfireAlmReady; \
    cachedItem_t<N(NmeaStandard_t)> nmeaStandard; \
    cachedItem_t<double> pdopLimit; \
    cachedItem_t<txRx_t> txRx; \
    cachedItem_t<N(PpsConfig_t)> pps; \
    cachedItem_t<N(RapidRecoveryConfig_t)> rapidRecovery; \
    cachedItem_t<N(RtcmVersion_t)> rtcmVersion; \
    cachedItem_t<N(RtgUseMode_t)> rtgUseMode; \
    cachedItem_t<N(RtkFixMode_t)> rtkFixMode; \
    cachedItem_t<unsigned int> rtkFloatTimeout; \
    cachedItem_t<N(RtkGlonassConfig_t)> rtkGlonass; \
    cachedItem_t<bool> rtkL1; \
    cachedItem_t<unsigned int> rtkMaxAge; \
    cachedItem_t<N(MultipathMode_t)> rtkMultipath; \
    cachedItem_t<bool> rtkX; \
    cachedItem_t<bool> sbasGeofence; \
    cachedItem_t<sbasPrnSelection_t> sbasPrns; \
    cachedItem_t<N(StarfireAlmSwitchPolicy_t)> almSwitchPolicy; \
    cachedItem_t<N(StarfireSource_t)> starfireSource; \
    cachedItem_t<N(TalkerIdMode_t)> talkerIdMode; \
    cachedItem_t<N(UsbMode_t)> usbMode; \
    cachedItem_t<bool> useSolidEarthTide; \
    cachedItem_t<userSat_t> userSat; \
    cachedItem_t<N(VerticalConfig_t)> vertical; \
    cachedItem_t<bool> webUiEnabled; \
    cachedItem_t<bool> wiFiClient;  /* reported, without a value of its own */ \
    cachedItem_t<wiFiClientStatus_t> wiFiClientStatus; \
    cachedItem_t<wiFiControl_t> wiFiControl; \
    cachedItem_t<wiFiPasskey_t> wiFiPasskey; \
    cachedItem_t<std::string> wiFiVersion; \
    cachedItem_t<wrappedCorrOutput_t> wrappedCorrOutput; \
    cachedItem_t<N(WqlAlmanacInfo_t)> wqlAlmanacInfo; \
    bool showDtmWarning = true;  /* local, never sent */ \
    std::string webUiUploadDescription; \
    double webUiUploadPercent = 0; \
    N(WebUiUploadState_t) webUiUploadState{}; \
    QMap<N(Port_t), portOutputs_t> outputs; \
    QMap<N(CorrectionType_t), bool> correctionsEnabled; \
    QMap<N(CorrectionType_t), unsigned int> correctionsMaxAge; \
    QMap<unsigned short, N(CorrectionSat_t)> correctionSats; \
    QMap<unsigned short, N(CorrectionSatStats_t)> correctionSatStats; \
    QMap<N(EthernetConfigSource_t), ethernetConfig_t> ethernetConfigs; \
    QMap<N(EthernetConfigSource_t), bool> ethernetDhcps; \
    QMap<std::string, std::string> firmwareVersions; \
    geofence_t geofence; \
    measUse_t measUse; \
    QMap<std::string, unsigned int> profiles; \
    QMap<N(Port_t), N(SerialPortConfig_t)> serialConfigs; \
    QMap<N(Port_t), bool> rs232Modes; \
    QMap<N(Port_t), N(VcomConfig_t)> vcomConfigs; \
    QMap<QString, N(WiFiClientAp_t)> wiFiAps; \
    std::vector<unsigned int> validNavRates;

#endif
