#ifndef VORN_MESSAGE_PANNIX_MESSAGELIST_H
#define VORN_MESSAGE_PANNIX_MESSAGELIST_H

// Every message class of the application end, by stem (PXQ_N names the
// family's class), for the codecs the library compiles once and for
// table-driven tests of either family.

#define PANNIX_ALL_MESSAGES(X)                                                                     \
    X(QueryMsg_t) X(ActivePortMsg_t) X(AntennaAlignmentMsg_t) X(AntennaDualModeMsg_t)             \
    X(AntennaHeightMsg_t) X(AntennaInfoMsg_t) X(AntennaListMsg_t) X(AntennaListStartMsg_t)        \
    X(AntennaRemoteMsg_t) X(AutoScheduleDtmMsg_t) X(BadBaudMsg_t) X(BaseNameMsg_t)                \
    X(BasePositionMsg_t) X(BluetoothAddressMsg_t) X(BluetoothCommandMsg_t) X(BluetoothPinMsg_t)   \
    X(BluetoothStateMsg_t) X(WqlAlmanacInfoMsg_t) X(CorrectionEnableMsg_t)                        \
    X(CorrectionMaxAgeMsg_t) X(CorrectionNetPriorityMsg_t) X(CorrectionSatListMsg_t)              \
    X(CorrectionSatSelectMsg_t) X(CorrectionSatStatsMsg_t) X(CorrectionSelectionMsg_t)            \
    X(DatumMsg_t) X(DiffModeMsg_t) X(DynamicsMsg_t) X(ElevationMaskMsg_t) X(EthernetConfigMsg_t)  \
    X(EthernetVcomMsg_t) X(ExtendedNavInfoMsg_t) X(FirmwareUpdateProgressMsg_t)                   \
    X(FirmwareUpdateMsg_t) X(FirmwareVersionMsg_t) X(GeoidalModelMsg_t) X(GeofenceMsg_t)          \
    X(GgaModeMsg_t) X(GreetingMsg_t) X(IrdmStatMsg_t) X(LeapSecondMsg_t) X(LteModemStatMsg_t)     \
    X(MbrtkExtrapolateMsg_t) X(MbrtkFixBaselineMsg_t) X(MbrtkInclineMsg_t) X(MeasUseMsg_t)        \
    X(MonitorRateMsg_t) X(NmeaStandardMsg_t) X(NtripPPPMsg_t) X(OutputMsg_t) X(OutputOffMsg_t)    \
    X(PdopLimitMsg_t) X(PpsConfigMsg_t) X(ProductInfoMsg_t) X(ProfileMsg_t) X(ProfileListMsg_t)   \
    X(ProfileDumpMsg_t) X(RapidRecoveryMsg_t) X(RestartMsg_t) X(RtcmVersionMsg_t)                 \
    X(RtgUseModeMsg_t) X(RtkGlonassMsg_t) X(RtkFixModeMsg_t) X(RtkFloatTimeoutMsg_t)              \
    X(RtkL1Msg_t) X(RtkMaxAgeMsg_t) X(RtkMultipathMsg_t) X(RtkXMsg_t) X(SbasGeofenceMsg_t)        \
    X(SbasPrnsMsg_t) X(SelfSurveyCommandMsg_t) X(SelfSurveyStatusMsg_t) X(SerialRs232ModeMsg_t)   \
    X(SerialPortConfigMsg_t) X(StarfireAlmStatusMsg_t) X(StarfireAlmSwitchModeMsg_t)              \
    X(ShutdownMsg_t) X(SolidEarthTideMsg_t) X(TalkerIdMsg_t) X(TxRxInfoMsg_t) X(UsbModeMsg_t)     \
    X(UseNewStarfireAlmMsg_t) X(UserDefinedSatMsg_t) X(VerticalModeMsg_t) X(WebControlMsg_t)      \
    X(WebUiUploadCmdMsg_t) X(WebUiUploadStateMsg_t) X(WebUiUploadPercentMsg_t) X(WiFiClientMsg_t) \
    X(WiFiClientApMsg_t) X(WiFiClientApStartMsg_t) X(WiFiClientStatusMsg_t) X(WiFiControlMsg_t)   \
    X(WiFiPasskeyMsg_t) X(WiFiVersionMsg_t) X(WrappedCorrOutputMsg_t)

#endif
