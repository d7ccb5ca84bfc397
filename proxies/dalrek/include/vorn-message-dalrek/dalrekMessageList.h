#ifndef VORN_MESSAGE_DALREK_MESSAGELIST_H
#define VORN_MESSAGE_DALREK_MESSAGELIST_H

// Every dalrek message class, for the codecs the library compiles once and
// for the tests that walk them all.

#define DALREK_ALL_MESSAGES(X)                                                                       \
    X(dalrekQueryMsg_t) X(dalrekActivePortMsg_t) X(dalrekFirmwareVersionMsg_t) X(dalrekRestartMsg_t)    \
    X(dalrekShutdownMsg_t) X(dalrekElevationMaskMsg_t) X(dalrekPdopLimitMsg_t)                          \
    X(dalrekSolidEarthTideMsg_t) X(dalrekL1FallbackMsg_t) X(dalrekAntennaAlignmentMsg_t)                \
    X(dalrekAntennaHeightMsg_t) X(dalrekAntennaInfoMsg_t) X(dalrekAntennaListMsg_t)                     \
    X(dalrekAntennaListStartMsg_t) X(dalrekAntennaRemoteMsg_t) X(dalrekCorrectionEnableMsg_t)           \
    X(dalrekCorrectionMaxAgeMsg_t) X(dalrekVerticalModeMsg_t) X(dalrekDynamicsMsg_t)                    \
    X(dalrekRtkMaxAgeMsg_t) X(dalrekRtkMultipathMsg_t) X(dalrekRtkFixModeMsg_t)                         \
    X(dalrekRtkFloatTimeoutMsg_t) X(dalrekRtkL1Msg_t) X(dalrekRtkGlonassMsg_t) X(dalrekRtkXMsg_t)       \
    X(dalrekMbrtkExtrapolateMsg_t) X(dalrekMbrtkFixBaselineMsg_t) X(dalrekMbrtkInclineMsg_t)            \
    X(dalrekSerialPortConfigMsg_t) X(dalrek1ppsConfigMsg_t) X(dalrekOutputMsg_t) X(dalrekOutputOffMsg_t) \
    X(dalrekDiffModeMsg_t) X(dalrekBaseNameMsg_t) X(dalrekBasePositionMsg_t)                            \
    X(dalrekSelfSurveyCommandMsg_t) X(dalrekSelfSurveyStatusMsg_t) X(dalrekCorrSatListMsg_t)            \
    X(dalrekCorrSatStatsMsg_t) X(dalrekCorrSatSelectMsg_t) X(dalrekUserDefinedSatMsg_t)                 \
    X(dalrekCorrNetPriorityMsg_t) X(dalrekProfileMsg_t) X(dalrekProfileListMsg_t)                       \
    X(dalrekProfileDumpMsg_t) X(dalrekGeoidalModelMsg_t) X(dalrekGgaModeMsg_t) X(dalrekProductInfoMsg_t) \
    X(dalrekUsbModeMsg_t) X(dalrekLogCommandMsg_t) X(dalrekLogStateMsg_t) X(dalrekLogDriveInfoMsg_t)    \
    X(dalrekLogDriveFormatMsg_t) X(dalrekLogDriveFormatStateMsg_t) X(dalrekLogAutoStartMsg_t)           \
    X(dalrekSerialModeMsg_t) X(dalrekMonitorRateMsg_t) X(dalrekFirmwareUpdateMsg_t)                     \
    X(dalrekFirmwareUpdateProgressMsg_t) X(dalrekSetPositionMsg_t) X(dalrekSetTimeMsg_t)                \
    X(dalrekMeasUseMsg_t) X(dalrekGeofenceMsg_t) X(dalrekSbasGeofenceMsg_t) X(dalrekSbasPrnsMsg_t)      \
    X(dalrekEthernetConfigMsg_t) X(dalrekEthernetVcomMsg_t) X(dalrekGreetingMsg_t)                      \
    X(dalrekNtripConfigMsg_t) X(dalrekNtripCommandMsg_t) X(dalrekNtripStateMsg_t)                       \
    X(dalrekNtripTableStartMsg_t) X(dalrekNtripStreamMsg_t) X(dalrekNtripActivityMsg_t)                 \
    X(dalrekBluetoothAddressMsg_t) X(dalrekBluetoothCommandMsg_t) X(dalrekBluetoothPinMsg_t)            \
    X(dalrekBluetoothStateMsg_t) X(dalrekTalkerIdMsg_t) X(dalrekRtgUseModeMsg_t) X(dalrekRtcmVersionMsg_t) \
    X(dalrekFlashStatusMsg_t) X(dalrekTrackingModeMsg_t) X(dalrekWrappedCorrOutputMsg_t)                \
    X(dalrekNtripAutoConnectMsg_t) X(dalrekNmeaStandardMsg_t) X(dalrekStarfireAlmStatusMsg_t)           \
    X(dalrekStarfireAlmSwitchModeMsg_t) X(dalrekUseNewStarfireAlmMsg_t) X(dalrekRapidRecoveryMsg_t)     \
    X(dalrekWebControlMsg_t) X(dalrekWebUiUploadCmdMsg_t) X(dalrekWebUiUploadStateMsg_t)                \
    X(dalrekWebUiUploadPercentMsg_t) X(dalrekAutoScheduleDtmMsg_t) X(dalrekExtendedNavInfoMsg_t)        \
    X(dalrekTxRxInfoMsg_t) X(dalrekWqlAlmanacInfoMsg_t) X(dalrekBadBaudMsg_t) X(dalrekDatumMsg_t)

#endif
