#ifndef VORN_MESSAGE_DALREK_MESSAGES_H
#define VORN_MESSAGE_DALREK_MESSAGES_H

// The application end of the dalrek device messages (ids 1 to 108; 50 to
// 56 are not used here). Each class holds its fields as public members and
// describes them once, in wire order; the driver end's byte files are the
// reference for every layout.

#include "vorn-message-dalrek/dalrekMessageList.h"
#include "vorn-message-dalrek/dalrekNames.h"
#include "vorn-message-dalrek/dalrekRecords.h"

#include "vorn-proxy-common/deviceMessage.h"
#include "vorn-proxy-common/familyMessages.h"
#include "vorn-proxy-common/familyRecordFields.h"

#include <QList>

#include <array>
#include <string>
#include <type_traits>

namespace vorn_common_qt {

namespace dalrek_fields {
using namespace family_fields;

template <class V, class R> void corrSatStats(V& v, R& r)
{
    v.f(r.satId); v.f(r.beam); v.f(r.trackingState); v.f(r.snr); v.f(r.goodPercent);
    v.f(r.idlePercent); v.f(r.resyncCount); v.f(r.status);
}

template <class V, class R> void time(V& v, R& r)
{
    v.f(r.year); v.f(r.month); v.f(r.day); v.f(r.hour); v.f(r.minute); v.f(r.second);
    v.f(r.utcOffsetHours); v.f(r.utcOffsetMinutes);
}
} // namespace dalrek_fields

#define DALREK_RECORD_MSG(cls, id, type, name, walk) DEVICE_RECORD_MSG(cls, id, type, name, dalrek_fields::walk)

DEVICE_ONE_FIELD_MSG(dalrekQueryMsg_t, 1, std::uint8_t, requestedType, = 0);
DEVICE_ONE_FIELD_MSG(dalrekActivePortMsg_t, 2, dalrekPort_t, port, {});

using dalrekFirmwareVersionMsg_t = firmwareVersionMsgOf<3, dalrekEnums_t>;

using dalrekRestartMsg_t = restartMsgOf<4, dalrekEnums_t>;

using dalrekShutdownMsg_t = shutdownMsgOf<5, dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekElevationMaskMsg_t, 6, double, mask, = 0);
DEVICE_ONE_FIELD_MSG(dalrekPdopLimitMsg_t, 7, double, limit, = 0);
DEVICE_ONE_FIELD_MSG(dalrekSolidEarthTideMsg_t, 8, bool, use, = false);
DEVICE_ONE_FIELD_MSG(dalrekL1FallbackMsg_t, 9, bool, enabled, = false);

using dalrekAntennaAlignmentMsg_t = antennaAlignmentMsgOf<10, dalrekEnums_t>;

DALREK_RECORD_MSG(dalrekAntennaHeightMsg_t, 11, dalrekAntennaHeight_t, height, antennaHeight);
DALREK_RECORD_MSG(dalrekAntennaInfoMsg_t, 12, dalrekAntennaInfo_t, info, antennaInfo);
DEVICE_ONE_FIELD_MSG(dalrekAntennaListMsg_t, 13, std::string, name, );
DEVICE_EMPTY_MSG(dalrekAntennaListStartMsg_t, 14);

using dalrekAntennaRemoteMsg_t = antennaRemoteMsgOf<15, dalrekEnums_t>;

using dalrekCorrectionEnableMsg_t = correctionEnableMsgOf<16, dalrekEnums_t>;

using dalrekCorrectionMaxAgeMsg_t = correctionMaxAgeMsgOf<17, dalrekEnums_t>;

DALREK_RECORD_MSG(dalrekVerticalModeMsg_t, 18, dalrekVerticalConfig_t, config, verticalConfig);
DALREK_RECORD_MSG(dalrekDynamicsMsg_t, 19, dalrekDynamicConfig_t, config, dynamicConfig);
DEVICE_ONE_FIELD_MSG(dalrekRtkMaxAgeMsg_t, 20, double, maxAge, = 0);
DEVICE_ONE_FIELD_MSG(dalrekRtkMultipathMsg_t, 21, dalrekMultipathMode_t, mode, {});
DEVICE_ONE_FIELD_MSG(dalrekRtkFixModeMsg_t, 22, dalrekRtkFixMode_t, mode, {});
DEVICE_ONE_FIELD_MSG(dalrekRtkFloatTimeoutMsg_t, 23, std::uint32_t, timeout, = 0);
DEVICE_ONE_FIELD_MSG(dalrekRtkL1Msg_t, 24, bool, enabled, = false);
DALREK_RECORD_MSG(dalrekRtkGlonassMsg_t, 25, dalrekRtkGlonassConfig_t, config, rtkGlonassConfig);
DEVICE_ONE_FIELD_MSG(dalrekRtkXMsg_t, 26, bool, enabled, = false);
DEVICE_ONE_FIELD_MSG(dalrekMbrtkExtrapolateMsg_t, 27, bool, enabled, = false);
DALREK_RECORD_MSG(dalrekMbrtkFixBaselineMsg_t, 28, dalrekMbrtkFixBaseline_t, config, mbrtkFixBaseline);
DALREK_RECORD_MSG(dalrekMbrtkInclineMsg_t, 29, dalrekMbrtkIncline_t, config, mbrtkIncline);

using dalrekSerialPortConfigMsg_t = serialPortConfigMsgOf<30, dalrekEnums_t>;

DALREK_RECORD_MSG(dalrek1ppsConfigMsg_t, 31, dalrekPpsConfig_t, config, ppsConfig);

using dalrekOutputEntry_t = outputEntryOf<dalrekEnums_t>;
using dalrekOutputMsg_t = outputMsgOf<32, dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekOutputOffMsg_t, 33, dalrekPort_t, port, {});
DALREK_RECORD_MSG(dalrekDiffModeMsg_t, 34, dalrekDiffConfig_t, config, diffConfig);
DEVICE_ONE_FIELD_MSG(dalrekBaseNameMsg_t, 35, std::string, name, );
DALREK_RECORD_MSG(dalrekBasePositionMsg_t, 36, dalrekBasePosition_t, position, position);
// 0 start, 1 stop.
DEVICE_ONE_FIELD_MSG(dalrekSelfSurveyCommandMsg_t, 37, std::uint8_t, command, = 0);
DALREK_RECORD_MSG(dalrekSelfSurveyStatusMsg_t, 38, dalrekSelfSurveyStatus_t, status, selfSurveyStatus);

using dalrekCorrSatListMsg_t = correctionSatListMsgOf<39, dalrekEnums_t>;

DALREK_RECORD_MSG(dalrekCorrSatStatsMsg_t, 40, dalrekCorrSatStats_t, stats, corrSatStats);

using dalrekCorrSatSelectMsg_t = correctionSatSelectMsgOf<41, dalrekEnums_t>;

using dalrekUserDefinedSatMsg_t = userDefinedSatMsgOf<42, dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekCorrNetPriorityMsg_t, 43, dalrekNetPriority_t, priority, {});

// command: 0 delete, 1 save as, 2 use (received: the active profile),
// 3 list; every command but the list names a profile.
DEVICE_MSG(dalrekProfileMsg_t, 44)
{
    v.f(m.command);
    if (m.command != 3)
        v.f(m.name);
}
std::uint8_t command = 0;
std::string name;
};

using dalrekProfileListMsg_t = profileListMsgOf<45, dalrekEnums_t>;

using dalrekProfileDumpMsg_t = profileDumpMsgOf<46, dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekGeoidalModelMsg_t, 47, dalrekGeoidalModel_t, model, {});

using dalrekGgaModeMsg_t = ggaModeMsgOf<48, dalrekEnums_t>;

using dalrekProductInfoMsg_t = productInfoMsgOf<49, dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekUsbModeMsg_t, 57, dalrekUsbMode_t, mode, {});

// command: 0 start a new log file, 1 close it, 2 pause, 3 resume, 4 force
// start, 5 create the logging signature.
DEVICE_MSG(dalrekLogCommandMsg_t, 58) { v.f(m.device); v.f(m.command); }
dalrekLogDevice_t device{};
std::uint8_t command = 0;
};

DEVICE_MSG(dalrekLogStateMsg_t, 59) { v.f(m.device); v.f(m.state); v.f(m.text); }
dalrekLogDevice_t device{};
dalrekLogState_t state{};
std::string text;
};

DEVICE_MSG(dalrekLogDriveInfoMsg_t, 60) { v.f(m.device); v.f(m.info); }
dalrekLogDevice_t device{};
std::string info;
};

DEVICE_MSG(dalrekLogDriveFormatMsg_t, 61) { v.f(m.device); v.f(m.filesystem); }
dalrekLogDevice_t device{};
dalrekFilesystem_t filesystem{};
};

DEVICE_MSG(dalrekLogDriveFormatStateMsg_t, 62) { v.f(m.device); v.f(m.text); }
dalrekLogDevice_t device{};
std::string text;
};

DEVICE_ONE_FIELD_MSG(dalrekLogAutoStartMsg_t, 63, bool, enabled, = false);
DEVICE_ONE_FIELD_MSG(dalrekSerialModeMsg_t, 64, bool, rs232, = false);
DEVICE_ONE_FIELD_MSG(dalrekMonitorRateMsg_t, 65, std::uint8_t, rate, = 0);

using dalrekFirmwareUpdateMsg_t = firmwareUpdateMsgOf<66, dalrekEnums_t>;

using dalrekFirmwareUpdateProgressMsg_t = firmwareUpdateProgressMsgOf<67, dalrekEnums_t>;

DALREK_RECORD_MSG(dalrekSetPositionMsg_t, 68, dalrekPosition_t, position, position);
DALREK_RECORD_MSG(dalrekSetTimeMsg_t, 69, dalrekTime_t, time, time);

using dalrekMeasUseEntry_t = measUseEntry_t;
using dalrekMeasUseMsg_t = measUseMsgOf<70, dalrekEnums_t>;

using dalrekGeofenceMsg_t = geofenceMsgOf<71, dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekSbasGeofenceMsg_t, 72, bool, enabled, = false);

using dalrekSbasPrnsMsg_t = sbasPrnsMsgOf<73, dalrekEnums_t>;

DEVICE_MSG(dalrekEthernetConfigMsg_t, 74) { v.f(m.useDhcp); v.f(m.config); }
bool useDhcp = false;
ethernetConfig_t config;
};

using dalrekEthernetVcomMsg_t = ethernetVcomMsgOf<75, dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekGreetingMsg_t, 76, bool, enabled, = false);
DALREK_RECORD_MSG(dalrekNtripConfigMsg_t, 77, dalrekNtripConfig_t, config, ntripConfig);

// command: 0 connect, 1 disconnect, 2 current source table, 3 new source
// table.
using dalrekNtripCommandMsg_t = ntripCommandMsgOf<78, dalrekEnums_t>;

DALREK_RECORD_MSG(dalrekNtripStateMsg_t, 79, dalrekNtripState_t, state, ntripState);
DEVICE_EMPTY_MSG(dalrekNtripTableStartMsg_t, 80);
DALREK_RECORD_MSG(dalrekNtripStreamMsg_t, 81, dalrekNtripStream_t, stream, ntripStream);
DALREK_RECORD_MSG(dalrekNtripActivityMsg_t, 82, dalrekNtripActivity_t, activity, ntripActivity);
DEVICE_ONE_FIELD_MSG(dalrekBluetoothAddressMsg_t, 83, std::string, address, );
// 0 reset the module, 1 disconnect, 2 disconnect and clear the PIN.
DEVICE_ONE_FIELD_MSG(dalrekBluetoothCommandMsg_t, 84, std::uint8_t, command, = 0);

using dalrekBluetoothPinMsg_t = bluetoothPinMsgOf<85, dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekBluetoothStateMsg_t, 86, bool, enabled, = false);
DEVICE_ONE_FIELD_MSG(dalrekTalkerIdMsg_t, 87, dalrekTalkerIdMode_t, mode, {});
DEVICE_ONE_FIELD_MSG(dalrekRtgUseModeMsg_t, 88, dalrekRtgUseMode_t, mode, {});
DEVICE_ONE_FIELD_MSG(dalrekRtcmVersionMsg_t, 89, dalrekRtcmVersion_t, version, {});
DEVICE_ONE_FIELD_MSG(dalrekFlashStatusMsg_t, 90, std::string, text, );

struct dalrekTrackingModeEntry_t {
    std::string signal;
    bool tracked = false;
};
DEVICE_MSG(dalrekTrackingModeMsg_t, 91) { v.list(m.modes, 1, [](auto& w, auto& r) { w.f(r.signal); w.f(r.tracked); }); }
QList<dalrekTrackingModeEntry_t> modes;
};

using dalrekWrappedCorrOutputMsg_t = wrappedCorrOutputMsgOf<92, dalrekEnums_t>;

using dalrekNtripAutoConnectMsg_t = ntripAutoConnectMsgOf<93, dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekNmeaStandardMsg_t, 94, dalrekNmeaStandard_t, standard, {});
DEVICE_ONE_FIELD_MSG(dalrekStarfireAlmStatusMsg_t, 95, bool, newAlmanacReady, = false);
DALREK_RECORD_MSG(dalrekStarfireAlmSwitchModeMsg_t, 96, dalrekStarfireAlmSwitchPolicy_t, policy, starfireAlmSwitchPolicy);
DEVICE_EMPTY_MSG(dalrekUseNewStarfireAlmMsg_t, 97);
DALREK_RECORD_MSG(dalrekRapidRecoveryMsg_t, 98, dalrekRapidRecoveryConfig_t, config, rapidRecoveryConfig);
DEVICE_ONE_FIELD_MSG(dalrekWebControlMsg_t, 99, bool, enabled, = false);

using dalrekWebUiUploadCmdMsg_t = webUiUploadCmdMsgOf<100, dalrekEnums_t>;

using dalrekWebUiUploadStateMsg_t = webUiUploadStateMsgOf<101, dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekWebUiUploadPercentMsg_t, 102, double, percent, = 0);
DEVICE_ONE_FIELD_MSG(dalrekAutoScheduleDtmMsg_t, 103, bool, enabled, = false);
DALREK_RECORD_MSG(dalrekExtendedNavInfoMsg_t, 104, dalrekExtendedNavInfo_t, info, extendedNavInfo);

// One record per port 0 to 10.
DEVICE_MSG(dalrekTxRxInfoMsg_t, 105) { v.array(m.infos, [](auto& w, auto& r) { dalrek_fields::txRx(w, r); }); }
std::array<dalrekPortTxRxInfo_t, dalrekPortCount> infos{};
};

DALREK_RECORD_MSG(dalrekWqlAlmanacInfoMsg_t, 106, dalrekWqlAlmanacInfo_t, info, wqlAlmanacInfo);
DEVICE_EMPTY_MSG(dalrekBadBaudMsg_t, 107);
DALREK_RECORD_MSG(dalrekDatumMsg_t, 108, dalrekDatumConfig_t, config, datum);

#undef DALREK_RECORD_MSG

// The library compiles every message's codec once (dalrekMessageCodecs.cpp),
// and so does the test support library; code built with DALREK_CODECS_LINKED
// links those instead of compiling its own.
#ifdef DALREK_CODECS_LINKED
DALREK_ALL_MESSAGES(VORN_PROXY_EXTERN_CODEC)
#endif

} // namespace vorn_common_qt

#endif
