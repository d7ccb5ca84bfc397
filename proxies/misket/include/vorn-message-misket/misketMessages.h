#ifndef VORN_MESSAGE_MISKET_MESSAGES_H
#define VORN_MESSAGE_MISKET_MESSAGES_H

// The application end of the misket device messages. Each class holds its
// fields as public members and describes them once, in wire order (see
// misketWire.h); the driver end's byte files are the reference for every
// layout.

#include "vorn-message-misket/misketMessageList.h"
#include "vorn-message-misket/misketRecordFields.h"
#include "vorn-message-misket/misketWire.h"

#include "vorn-proxy-common/deviceMessage.h"
#include "vorn-proxy-common/familyMessages.h"

#include <QList>

#include <array>
#include <string>

namespace vorn_common_qt {

#define MISKET_MSG(cls, id) DEVICE_MSG(cls, id)
#define MISKET_EMPTY_MSG(cls, id) DEVICE_EMPTY_MSG(cls, id)
#define MISKET_ONE_FIELD_MSG(cls, id, type, name, init) DEVICE_ONE_FIELD_MSG(cls, id, type, name, init)
#define MISKET_RECORD_MSG(cls, id, type, name, walk) DEVICE_RECORD_MSG(cls, id, type, name, misket_fields::walk)

MISKET_ONE_FIELD_MSG(misketQueryMsg_t, 1, std::uint8_t, requestedType, = 0);
MISKET_ONE_FIELD_MSG(misketActivePortMsg_t, 2, misketPort_t, port, {});

using misketAntennaAlignmentMsg_t = antennaAlignmentMsgOf<3, misketEnums_t>;

MISKET_ONE_FIELD_MSG(misketAntennaDualModeMsg_t, 4, std::string, mode, );

MISKET_MSG(misketAntennaHeightMsg_t, 5) { v.array(m.heights, [](auto& w, auto& r) { misket_fields::antennaHeight(w, r); }); }
std::array<misketAntennaHeight_t, 2> heights{};
};

MISKET_MSG(misketAntennaInfoMsg_t, 6) { v.array(m.infos, [](auto& w, auto& r) { misket_fields::antennaInfo(w, r); }); }
std::array<misketAntennaInfo_t, 2> infos{};
};

MISKET_ONE_FIELD_MSG(misketAntennaListMsg_t, 7, std::string, name, );
MISKET_EMPTY_MSG(misketAntennaListStartMsg_t, 8);

using misketAntennaRemoteMsg_t = antennaRemoteMsgOf<9, misketEnums_t>;

MISKET_ONE_FIELD_MSG(misketAutoScheduleDtmMsg_t, 10, bool, enabled, = false);
MISKET_EMPTY_MSG(misketBadBaudMsg_t, 11);
MISKET_ONE_FIELD_MSG(misketBaseNameMsg_t, 12, std::string, name, );
MISKET_RECORD_MSG(misketBasePositionMsg_t, 13, misketBasePosition_t, position, position);
MISKET_ONE_FIELD_MSG(misketBluetoothAddressMsg_t, 14, std::string, address, );
// 0 reset the module, 1 disconnect, 2 disconnect and clear the PIN.
MISKET_ONE_FIELD_MSG(misketBluetoothCommandMsg_t, 15, std::uint8_t, command, = 0);

using misketBluetoothPinMsg_t = bluetoothPinMsgOf<16, misketEnums_t>;

MISKET_ONE_FIELD_MSG(misketBluetoothStateMsg_t, 17, bool, enabled, = false);

MISKET_RECORD_MSG(misketWqlAlmanacInfoMsg_t, 21, misketWqlAlmanacInfo_t, info, wqlAlmanacInfo);

using misketCorrectionEnableMsg_t = correctionEnableMsgOf<22, misketEnums_t>;

using misketCorrectionMaxAgeMsg_t = correctionMaxAgeMsgOf<23, misketEnums_t>;

MISKET_ONE_FIELD_MSG(misketCorrectionNetPriorityMsg_t, 24, misketNetPriority_t, priority, {});

using misketCorrectionSatListMsg_t = correctionSatListMsgOf<25, misketEnums_t>;

using misketCorrectionSatSelectMsg_t = correctionSatSelectMsgOf<26, misketEnums_t>;

using misketCorrectionSatStatsMsg_t = correctionSatStatsMsgOf<27, misketEnums_t>;

MISKET_ONE_FIELD_MSG(misketCorrectionSelectionMsg_t, 28, misketCorrectionSelection_t, selection, {});
MISKET_RECORD_MSG(misketDatumMsg_t, 29, misketDatumConfig_t, config, datum);
MISKET_RECORD_MSG(misketDiffModeMsg_t, 30, misketDiffConfig_t, config, diffConfig);
MISKET_RECORD_MSG(misketDynamicsMsg_t, 31, misketDynamicConfig_t, config, dynamicConfig);
MISKET_ONE_FIELD_MSG(misketElevationMaskMsg_t, 32, double, mask, = 0);

MISKET_MSG(misketEthernetConfigMsg_t, 33) { v.f(m.source); v.f(m.useDhcp); v.f(m.config); }
misketEthernetConfigSource_t source{};
bool useDhcp = false;
ethernetConfig_t config;
};

using misketEthernetVcomMsg_t = ethernetVcomMsgOf<34, misketEnums_t>;

MISKET_RECORD_MSG(misketExtendedNavInfoMsg_t, 35, misketExtendedNavInfo_t, info, extendedNavInfo);

using misketFirmwareUpdateProgressMsg_t = firmwareUpdateProgressMsgOf<36, misketEnums_t>;

using misketFirmwareUpdateMsg_t = firmwareUpdateMsgOf<37, misketEnums_t>;

using misketFirmwareVersionMsg_t = firmwareVersionMsgOf<38, misketEnums_t>;

MISKET_ONE_FIELD_MSG(misketGeoidalModelMsg_t, 39, misketGeoidalModel_t, model, {});

using misketGeofenceMsg_t = geofenceMsgOf<40, misketEnums_t>;

using misketGgaModeMsg_t = ggaModeMsgOf<41, misketEnums_t>;

MISKET_ONE_FIELD_MSG(misketGreetingMsg_t, 42, bool, enabled, = false);
MISKET_ONE_FIELD_MSG(misketMbrtkExtrapolateMsg_t, 46, bool, enabled, = false);

MISKET_RECORD_MSG(misketMbrtkFixBaselineMsg_t, 47, misketMbrtkFixBaseline_t, config, mbrtkFixBaseline);

MISKET_RECORD_MSG(misketMbrtkInclineMsg_t, 48, misketMbrtkIncline_t, config, mbrtkIncline);

using misketMeasUseEntry_t = measUseEntry_t;
using misketMeasUseMsg_t = measUseMsgOf<49, misketEnums_t>;

MISKET_ONE_FIELD_MSG(misketMonitorRateMsg_t, 50, std::uint8_t, rate, = 0);
MISKET_ONE_FIELD_MSG(misketNmeaStandardMsg_t, 51, misketNmeaStandard_t, standard, {});

using misketNtripAutoConnectMsg_t = ntripAutoConnectMsgOf<52, misketEnums_t>;

MISKET_RECORD_MSG(misketNtripActivityMsg_t, 53, misketNtripActivity_t, activity, ntripActivity);

// command: 0 connect, 1 disconnect, 2 reconnect, 3 current source table,
// 4 new source table.
using misketNtripCommandMsg_t = ntripCommandMsgOf<54, misketEnums_t>;

MISKET_RECORD_MSG(misketNtripConfigMsg_t, 55, misketNtripConfig_t, config, ntripConfig);

MISKET_RECORD_MSG(misketNtripStateMsg_t, 56, misketNtripState_t, state, ntripState);

MISKET_RECORD_MSG(misketNtripStreamMsg_t, 57, misketNtripStream_t, stream, ntripStream);
MISKET_EMPTY_MSG(misketNtripTableStartMsg_t, 58);

using misketOutputEntry_t = outputEntryOf<misketEnums_t>;
using misketOutputMsg_t = outputMsgOf<59, misketEnums_t>;

MISKET_ONE_FIELD_MSG(misketOutputOffMsg_t, 60, misketPort_t, port, {});
MISKET_ONE_FIELD_MSG(misketPdopLimitMsg_t, 61, double, limit, = 0);

MISKET_RECORD_MSG(misketPpsConfigMsg_t, 62, misketPpsConfig_t, config, ppsConfig);

using misketProductInfoMsg_t = productInfoMsgOf<63, misketEnums_t>;

// action: 0 delete, 1 list, 2 report the active profile, 3 save, 4 save as,
// 5 use.
MISKET_MSG(misketProfileMsg_t, 64)
{
    v.f(m.action);
    if (m.action == 0 || m.action == 4 || m.action == 5)
        v.f(m.name);
}
std::uint8_t action = 0;
std::string name;
};

using misketProfileListMsg_t = profileListMsgOf<65, misketEnums_t>;

using misketProfileDumpMsg_t = profileDumpMsgOf<66, misketEnums_t>;

MISKET_RECORD_MSG(misketRapidRecoveryMsg_t, 67, misketRapidRecoveryConfig_t, config, rapidRecoveryConfig);

using misketRestartMsg_t = restartMsgOf<68, misketEnums_t>;

MISKET_ONE_FIELD_MSG(misketRtcmVersionMsg_t, 69, misketRtcmVersion_t, version, {});
MISKET_ONE_FIELD_MSG(misketRtgUseModeMsg_t, 70, misketRtgUseMode_t, mode, {});

MISKET_RECORD_MSG(misketRtkGlonassMsg_t, 71, misketRtkGlonassConfig_t, config, rtkGlonassConfig);

MISKET_ONE_FIELD_MSG(misketRtkFixModeMsg_t, 72, misketRtkFixMode_t, mode, {});
MISKET_ONE_FIELD_MSG(misketRtkFloatTimeoutMsg_t, 73, std::uint32_t, timeout, = 0);
MISKET_ONE_FIELD_MSG(misketRtkL1Msg_t, 74, bool, enabled, = false);
MISKET_ONE_FIELD_MSG(misketRtkMaxAgeMsg_t, 75, double, maxAge, = 0);
MISKET_ONE_FIELD_MSG(misketRtkMultipathMsg_t, 76, misketMultipathMode_t, mode, {});
MISKET_ONE_FIELD_MSG(misketRtkXMsg_t, 77, bool, enabled, = false);
MISKET_ONE_FIELD_MSG(misketSbasGeofenceMsg_t, 78, bool, enabled, = false);

using misketSbasPrnsMsg_t = sbasPrnsMsgOf<79, misketEnums_t>;

// 0 start, 1 stop.
MISKET_ONE_FIELD_MSG(misketSelfSurveyCommandMsg_t, 80, std::uint8_t, command, = 0);

// The driver sends the duration before the elapsed time.
MISKET_RECORD_MSG(misketSelfSurveyStatusMsg_t, 81, misketSelfSurveyStatus_t, status, selfSurveyStatus);

MISKET_MSG(misketSerialRs232ModeMsg_t, 82) { v.f(m.port); v.f(m.rs232); }
misketPort_t port{};
bool rs232 = false;
};

using misketSerialPortConfigMsg_t = serialPortConfigMsgOf<83, misketEnums_t>;

MISKET_ONE_FIELD_MSG(misketStarfireAlmStatusMsg_t, 84, bool, newAlmanacReady, = false);

MISKET_RECORD_MSG(misketStarfireAlmSwitchModeMsg_t, 85, misketStarfireAlmSwitchPolicy_t, policy, starfireAlmSwitchPolicy);

using misketShutdownMsg_t = shutdownMsgOf<86, misketEnums_t>;

MISKET_ONE_FIELD_MSG(misketSolidEarthTideMsg_t, 88, bool, use, = false);
MISKET_ONE_FIELD_MSG(misketTalkerIdMsg_t, 89, misketTalkerIdMode_t, mode, {});

MISKET_MSG(misketTxRxInfoMsg_t, 90) { v.array(m.infos, [](auto& w, auto& r) { misket_fields::txRx(w, r); }); }
std::array<misketPortTxRxInfo_t, misketPortCount> infos{};
};

MISKET_ONE_FIELD_MSG(misketUsbModeMsg_t, 91, misketUsbMode_t, mode, {});
MISKET_EMPTY_MSG(misketUseNewStarfireAlmMsg_t, 92);

using misketUserDefinedSatMsg_t = userDefinedSatMsgOf<93, misketEnums_t>;

MISKET_RECORD_MSG(misketVerticalModeMsg_t, 94, misketVerticalConfig_t, config, verticalConfig);

MISKET_ONE_FIELD_MSG(misketWebControlMsg_t, 95, bool, enabled, = false);

using misketWebUiUploadCmdMsg_t = webUiUploadCmdMsgOf<96, misketEnums_t>;

using misketWebUiUploadStateMsg_t = webUiUploadStateMsgOf<97, misketEnums_t>;

MISKET_ONE_FIELD_MSG(misketWebUiUploadPercentMsg_t, 98, double, percent, = 0);

using misketWiFiClientMsg_t = wiFiClientMsgOf<99, misketEnums_t>;

MISKET_RECORD_MSG(misketWiFiClientApMsg_t, 100, misketWiFiClientAp_t, ap, wiFiClientAp);
MISKET_EMPTY_MSG(misketWiFiClientApStartMsg_t, 101);

using misketWiFiClientStatusMsg_t = wiFiClientStatusMsgOf<102, misketEnums_t>;

using misketWiFiControlMsg_t = wiFiControlMsgOf<103, misketEnums_t>;

using misketWiFiPasskeyMsg_t = wiFiPasskeyMsgOf<104, misketEnums_t>;

MISKET_ONE_FIELD_MSG(misketWiFiVersionMsg_t, 105, std::string, version, );

using misketWrappedCorrOutputMsg_t = wrappedCorrOutputMsgOf<106, misketEnums_t>;

#undef MISKET_MSG
#undef MISKET_EMPTY_MSG
#undef MISKET_ONE_FIELD_MSG
#undef MISKET_RECORD_MSG

// The library compiles every message's codec once (misketMessageCodecs.cpp),
// and so does the test support library; code built with MISKET_CODECS_LINKED
// links those instead of compiling its own.
#ifdef MISKET_CODECS_LINKED
MISKET_ALL_MESSAGES(VORN_PROXY_EXTERN_CODEC)
#endif

} // namespace vorn_common_qt

#endif
