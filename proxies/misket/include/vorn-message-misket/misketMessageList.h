#ifndef VORN_MESSAGE_MISKET_MESSAGELIST_H
#define VORN_MESSAGE_MISKET_MESSAGELIST_H

// Every message class of the application end, for the codecs the library
// compiles once and for table-driven tests.

#define MISKET_ALL_MESSAGES(X)                                                                     \
    X(misketQueryMsg_t) X(misketActivePortMsg_t) X(misketAntennaAlignmentMsg_t)                   \
    X(misketAntennaDualModeMsg_t) X(misketAntennaHeightMsg_t) X(misketAntennaInfoMsg_t)           \
    X(misketAntennaListMsg_t) X(misketAntennaListStartMsg_t) X(misketAntennaRemoteMsg_t)          \
    X(misketAutoScheduleDtmMsg_t) X(misketBadBaudMsg_t) X(misketBaseNameMsg_t)                    \
    X(misketBasePositionMsg_t) X(misketBluetoothAddressMsg_t) X(misketBluetoothCommandMsg_t)      \
    X(misketBluetoothPinMsg_t) X(misketBluetoothStateMsg_t) X(misketWqlAlmanacInfoMsg_t)          \
    X(misketCorrectionEnableMsg_t) X(misketCorrectionMaxAgeMsg_t)                                 \
    X(misketCorrectionNetPriorityMsg_t) X(misketCorrectionSatListMsg_t)                           \
    X(misketCorrectionSatSelectMsg_t) X(misketCorrectionSatStatsMsg_t)                            \
    X(misketCorrectionSelectionMsg_t) X(misketDatumMsg_t) X(misketDiffModeMsg_t)                  \
    X(misketDynamicsMsg_t) X(misketElevationMaskMsg_t) X(misketEthernetConfigMsg_t)               \
    X(misketEthernetVcomMsg_t) X(misketExtendedNavInfoMsg_t) X(misketFirmwareUpdateProgressMsg_t) \
    X(misketFirmwareUpdateMsg_t) X(misketFirmwareVersionMsg_t) X(misketGeoidalModelMsg_t)         \
    X(misketGeofenceMsg_t) X(misketGgaModeMsg_t) X(misketGreetingMsg_t)                           \
    X(misketMbrtkExtrapolateMsg_t) X(misketMbrtkFixBaselineMsg_t) X(misketMbrtkInclineMsg_t)      \
    X(misketMeasUseMsg_t) X(misketMonitorRateMsg_t) X(misketNmeaStandardMsg_t)                    \
    X(misketNtripAutoConnectMsg_t) X(misketNtripActivityMsg_t) X(misketNtripCommandMsg_t)         \
    X(misketNtripConfigMsg_t) X(misketNtripStateMsg_t) X(misketNtripStreamMsg_t)                  \
    X(misketNtripTableStartMsg_t) X(misketOutputMsg_t) X(misketOutputOffMsg_t)                    \
    X(misketPdopLimitMsg_t) X(misketPpsConfigMsg_t) X(misketProductInfoMsg_t) X(misketProfileMsg_t) \
    X(misketProfileListMsg_t) X(misketProfileDumpMsg_t) X(misketRapidRecoveryMsg_t)               \
    X(misketRestartMsg_t) X(misketRtcmVersionMsg_t) X(misketRtgUseModeMsg_t)                      \
    X(misketRtkGlonassMsg_t) X(misketRtkFixModeMsg_t) X(misketRtkFloatTimeoutMsg_t)               \
    X(misketRtkL1Msg_t) X(misketRtkMaxAgeMsg_t) X(misketRtkMultipathMsg_t) X(misketRtkXMsg_t)     \
    X(misketSbasGeofenceMsg_t) X(misketSbasPrnsMsg_t) X(misketSelfSurveyCommandMsg_t)             \
    X(misketSelfSurveyStatusMsg_t) X(misketSerialRs232ModeMsg_t) X(misketSerialPortConfigMsg_t)   \
    X(misketStarfireAlmStatusMsg_t) X(misketStarfireAlmSwitchModeMsg_t) X(misketShutdownMsg_t)    \
    X(misketSolidEarthTideMsg_t) X(misketTalkerIdMsg_t) X(misketTxRxInfoMsg_t)                    \
    X(misketUsbModeMsg_t) X(misketUseNewStarfireAlmMsg_t) X(misketUserDefinedSatMsg_t)            \
    X(misketVerticalModeMsg_t) X(misketWebControlMsg_t) X(misketWebUiUploadCmdMsg_t)              \
    X(misketWebUiUploadStateMsg_t) X(misketWebUiUploadPercentMsg_t) X(misketWiFiClientMsg_t)      \
    X(misketWiFiClientApMsg_t) X(misketWiFiClientApStartMsg_t) X(misketWiFiClientStatusMsg_t)     \
    X(misketWiFiControlMsg_t) X(misketWiFiPasskeyMsg_t) X(misketWiFiVersionMsg_t)                 \
    X(misketWrappedCorrOutputMsg_t)

#endif
