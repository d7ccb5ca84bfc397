#ifndef VORN_MESSAGE_DALREK_MESSAGES_H
#define VORN_MESSAGE_DALREK_MESSAGES_H

// The application end of the dalrek device messages (ids 1 to 108; 50 to
// 56 are not used here). Each class holds its fields as public members and
// describes them once, in wire order; the driver end's byte files are the
// reference for every layout.

#include "vorn-message-dalrek/dalrekNames.h"
#include "vorn-message-dalrek/dalrekRecords.h"

#include "vorn-proxy-common/deviceMessage.h"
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

DEVICE_MSG(dalrekFirmwareVersionMsg_t, 3) { v.f(m.component); v.f(m.version); }
std::string component;
std::string version;
};

DEVICE_MSG(dalrekRestartMsg_t, 4)
{
    v.f(m.cold);
    if (m.cold)
        v.f(m.useBuiltinAlmanac);
}
bool cold = false;
bool useBuiltinAlmanac = false;
};

// action: 0 halt, 1 reboot; delay in seconds.
DEVICE_MSG(dalrekShutdownMsg_t, 5) { v.f(m.action); v.f(m.delay); }
std::uint8_t action = 0;
std::uint32_t delay = 0;
};

DEVICE_ONE_FIELD_MSG(dalrekElevationMaskMsg_t, 6, double, mask, = 0);
DEVICE_ONE_FIELD_MSG(dalrekPdopLimitMsg_t, 7, double, limit, = 0);
DEVICE_ONE_FIELD_MSG(dalrekSolidEarthTideMsg_t, 8, bool, use, = false);
DEVICE_ONE_FIELD_MSG(dalrekL1FallbackMsg_t, 9, bool, enabled, = false);

DEVICE_MSG(dalrekAntennaAlignmentMsg_t, 10)
{
    v.f(m.mode);
    if (m.mode == dalrekAlignmentUser)
        v.f(m.userAngle);
}
dalrekAntennaAlignmentMode_t mode{};
float userAngle = 0;
};

DALREK_RECORD_MSG(dalrekAntennaHeightMsg_t, 11, dalrekAntennaHeight_t, height, antennaHeight);
DALREK_RECORD_MSG(dalrekAntennaInfoMsg_t, 12, dalrekAntennaInfo_t, info, antennaInfo);
DEVICE_ONE_FIELD_MSG(dalrekAntennaListMsg_t, 13, std::string, name, );
DEVICE_EMPTY_MSG(dalrekAntennaListStartMsg_t, 14);

DEVICE_MSG(dalrekAntennaRemoteMsg_t, 15) { v.f(m.remote.useAuto); v.f(m.remote.name); }
dalrekAntennaRemote_t remote;
};

DEVICE_MSG(dalrekCorrectionEnableMsg_t, 16)
{
    v.f(m.type);
    v.f(m.enabled);
    if (m.type == dalrekCorrectionStarfire)
        v.f(m.starfireSource);
}
dalrekCorrectionType_t type{};
bool enabled = false;
dalrekStarfireSource_t starfireSource{};
};

DEVICE_MSG(dalrekCorrectionMaxAgeMsg_t, 17) { v.f(m.type); v.f(m.maxAge); }
dalrekCorrectionType_t type{};
std::uint32_t maxAge = 0;
};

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

DEVICE_MSG(dalrekSerialPortConfigMsg_t, 30) { v.f(m.port); dalrek_fields::serialPortConfig(v, m.config); }
dalrekPort_t port{};
dalrekSerialPortConfig_t config;
};

DALREK_RECORD_MSG(dalrek1ppsConfigMsg_t, 31, dalrekPpsConfig_t, config, ppsConfig);

// One output of a port; the interval travels with the interval method only,
// and a decoded output of another method has interval 0.
struct dalrekOutputEntry_t {
    std::string message;
    dalrekMessageOutput_t output;
};
DEVICE_MSG(dalrekOutputMsg_t, 32)
{
    v.f(m.port);
    v.list(m.outputs, 2, [](auto& w, auto& r) {
        w.f(r.output.method);
        w.f(r.message);
        if (r.output.method == dalrekOutputInterval)
            w.f(r.output.interval);
    });
}
dalrekPort_t port{};
QList<dalrekOutputEntry_t> outputs;
};

DEVICE_ONE_FIELD_MSG(dalrekOutputOffMsg_t, 33, dalrekPort_t, port, {});
DALREK_RECORD_MSG(dalrekDiffModeMsg_t, 34, dalrekDiffConfig_t, config, diffConfig);
DEVICE_ONE_FIELD_MSG(dalrekBaseNameMsg_t, 35, std::string, name, );
DALREK_RECORD_MSG(dalrekBasePositionMsg_t, 36, dalrekBasePosition_t, position, position);
// 0 start, 1 stop.
DEVICE_ONE_FIELD_MSG(dalrekSelfSurveyCommandMsg_t, 37, std::uint8_t, command, = 0);
DALREK_RECORD_MSG(dalrekSelfSurveyStatusMsg_t, 38, dalrekSelfSurveyStatus_t, status, selfSurveyStatus);

DEVICE_MSG(dalrekCorrSatListMsg_t, 39) { v.list(m.sats, 1, [](auto& w, auto& r) { dalrek_fields::correctionSat(w, r); }); }
QList<dalrekCorrSat_t> sats;
};

DALREK_RECORD_MSG(dalrekCorrSatStatsMsg_t, 40, dalrekCorrSatStats_t, stats, corrSatStats);

DEVICE_MSG(dalrekCorrSatSelectMsg_t, 41)
{
    v.f(m.manual);
    if (m.manual)
        v.f(m.satId);
}
bool manual = false;
int satId = 0;
};

// action: 0 define, 1 delete.
DEVICE_MSG(dalrekUserDefinedSatMsg_t, 42)
{
    v.f(m.action);
    if (m.action == 0) {
        v.f(m.satId);
        v.f(m.frequency);
    }
}
std::uint8_t action = 0;
int satId = 0;
float frequency = 0;
};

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

DEVICE_MSG(dalrekProfileListMsg_t, 45) { v.f(m.name); v.f(m.timestamp); }
std::string name;
std::uint32_t timestamp = 0;
};

DEVICE_MSG(dalrekProfileDumpMsg_t, 46) { v.f(m.path); v.f(m.success); v.f(m.description); }
std::string path;
bool success = false;
std::string description;
};

DEVICE_ONE_FIELD_MSG(dalrekGeoidalModelMsg_t, 47, dalrekGeoidalModel_t, model, {});

DEVICE_MSG(dalrekGgaModeMsg_t, 48) { v.f(m.mode); v.f(m.quality); }
dalrekGgaMode_t mode{};
ggaQuality_t quality{};
};

DEVICE_MSG(dalrekProductInfoMsg_t, 49) { v.f(m.model); v.f(m.serial); }
std::string model;
std::string serial;
};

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

DEVICE_MSG(dalrekFirmwareUpdateMsg_t, 66)
{
    v.list(m.components, 1, [](auto& w, auto& r) { w.f(r.index); w.f(r.component); w.f(r.file); });
    v.f(m.path);
}
QList<dalrekFirmwareUpdateComponent_t> components;
std::string path;
};

DEVICE_MSG(dalrekFirmwareUpdateProgressMsg_t, 67)
{
    v.list(m.components, 1, [](auto& w, auto& r) { w.f(r.component); w.f(r.status); });
}
QList<dalrekFirmwareUpdateProgress_t> components;
};

DALREK_RECORD_MSG(dalrekSetPositionMsg_t, 68, dalrekPosition_t, position, position);
DALREK_RECORD_MSG(dalrekSetTimeMsg_t, 69, dalrekTime_t, time, time);

// Entries keep their wire order.
struct dalrekMeasUseEntry_t {
    std::string name;
    bool use = false;
};
DEVICE_MSG(dalrekMeasUseMsg_t, 70) { v.list(m.measUse, 1, [](auto& w, auto& r) { w.f(r.name); w.f(r.use); }); }
QList<dalrekMeasUseEntry_t> measUse;
};

DEVICE_MSG(dalrekGeofenceMsg_t, 71)
{
    v.list(m.entries, 1, [](auto& w, auto& r) { w.f(r.latitude); w.f(r.longitude); w.f(r.radius); });
}
QList<dalrekGeofence_t> entries;
};

DEVICE_ONE_FIELD_MSG(dalrekSbasGeofenceMsg_t, 72, bool, enabled, = false);

DEVICE_MSG(dalrekSbasPrnsMsg_t, 73)
{
    if constexpr (!std::is_const_v<M>)
        m.prns.clear();
    v.f(m.automatic);
    if (!m.automatic)
        v.list(m.prns, 1, [](auto& w, auto& p) { w.f(p); });
}
bool automatic = false;
QList<unsigned char> prns;
};

DEVICE_MSG(dalrekEthernetConfigMsg_t, 74) { v.f(m.useDhcp); v.f(m.config); }
bool useDhcp = false;
ethernetConfig_t config;
};

DEVICE_MSG(dalrekEthernetVcomMsg_t, 75) { v.f(m.port); dalrek_fields::vcom(v, m.config); }
dalrekPort_t port{};
dalrekVcomConfig_t config;
};

DEVICE_ONE_FIELD_MSG(dalrekGreetingMsg_t, 76, bool, enabled, = false);
DALREK_RECORD_MSG(dalrekNtripConfigMsg_t, 77, dalrekNtripConfig_t, config, ntripConfig);

// command: 0 connect, 1 disconnect, 2 current source table, 3 new source
// table.
DEVICE_MSG(dalrekNtripCommandMsg_t, 78) { v.f(m.server); v.f(m.command); }
bool server = false;
std::uint8_t command = 0;
};

DALREK_RECORD_MSG(dalrekNtripStateMsg_t, 79, dalrekNtripState_t, state, ntripState);
DEVICE_EMPTY_MSG(dalrekNtripTableStartMsg_t, 80);
DALREK_RECORD_MSG(dalrekNtripStreamMsg_t, 81, dalrekNtripStream_t, stream, ntripStream);
DALREK_RECORD_MSG(dalrekNtripActivityMsg_t, 82, dalrekNtripActivity_t, activity, ntripActivity);
DEVICE_ONE_FIELD_MSG(dalrekBluetoothAddressMsg_t, 83, std::string, address, );
// 0 reset the module, 1 disconnect, 2 disconnect and clear the PIN.
DEVICE_ONE_FIELD_MSG(dalrekBluetoothCommandMsg_t, 84, std::uint8_t, command, = 0);

DEVICE_MSG(dalrekBluetoothPinMsg_t, 85) { v.secret(m.pin); }
std::string pin;
};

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

DEVICE_MSG(dalrekWrappedCorrOutputMsg_t, 92) { v.f(m.enabled); v.f(m.port); }
bool enabled = false;
dalrekPort_t port{};
};

DEVICE_MSG(dalrekNtripAutoConnectMsg_t, 93)
{
    if constexpr (!std::is_const_v<M>)
        m.points.clear();
    v.f(m.enabled);
    if (m.enabled)
        v.list(m.points, 1, [](auto& w, auto& s) { w.f(s); });
}
bool enabled = false;
QList<std::string> points;
};

DEVICE_ONE_FIELD_MSG(dalrekNmeaStandardMsg_t, 94, dalrekNmeaStandard_t, standard, {});
DEVICE_ONE_FIELD_MSG(dalrekStarfireAlmStatusMsg_t, 95, bool, newAlmanacReady, = false);
DALREK_RECORD_MSG(dalrekStarfireAlmSwitchModeMsg_t, 96, dalrekStarfireAlmSwitchPolicy_t, policy, starfireAlmSwitchPolicy);
DEVICE_EMPTY_MSG(dalrekUseNewStarfireAlmMsg_t, 97);
DALREK_RECORD_MSG(dalrekRapidRecoveryMsg_t, 98, dalrekRapidRecoveryConfig_t, config, rapidRecoveryConfig);
DEVICE_ONE_FIELD_MSG(dalrekWebControlMsg_t, 99, bool, enabled, = false);

// 0 start (with the package path), 1 cancel.
DEVICE_MSG(dalrekWebUiUploadCmdMsg_t, 100)
{
    v.f(m.command);
    if (m.command == 0)
        v.f(m.path);
}
std::uint8_t command = 0;
std::string path;
};

DEVICE_MSG(dalrekWebUiUploadStateMsg_t, 101) { v.f(m.state); v.f(m.description); }
dalrekWebUiUploadState_t state{};
std::string description;
};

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

} // namespace vorn_common_qt

#endif
