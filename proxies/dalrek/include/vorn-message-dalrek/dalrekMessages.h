#ifndef VORN_MESSAGE_DALREK_MESSAGES_H
#define VORN_MESSAGE_DALREK_MESSAGES_H

// The application end of the dalrek device messages, by the ids of the
// family's list (dalrek_family/device_messages.h). Each class holds its
// fields as public members and describes them once, in wire order; the
// driver end's byte files are the reference for every layout.

#include "vorn-message-dalrek/dalrekMessageList.h"
#include "vorn-message-dalrek/dalrekNames.h"
#include "vorn-message-dalrek/dalrekRecords.h"

#include "vorn-proxy-common/deviceMessage.h"
#include "vorn-proxy-common/familyMessages.h"
#include "vorn-proxy-common/familyRecordFields.h"

#include "dalrek_family/device_messages.h"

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

// Each message names its identifier by its name in the family's list.
#define DALREK_ID(id) ::dalrek_family::device_msg::id
#define DALREK_MSG(cls, id) DEVICE_MSG(cls, DALREK_ID(id))
#define DALREK_EMPTY_MSG(cls, id) DEVICE_EMPTY_MSG(cls, DALREK_ID(id))
#define DALREK_ONE_FIELD_MSG(cls, id, type, name, init) DEVICE_ONE_FIELD_MSG(cls, DALREK_ID(id), type, name, init)
#define DALREK_RECORD_MSG(cls, id, type, name, walk) DEVICE_RECORD_MSG(cls, DALREK_ID(id), type, name, dalrek_fields::walk)
#define DALREK_SHARED_MSG(cls, id, shape) using cls = shape<DALREK_ID(id), dalrekEnums_t>

DALREK_ONE_FIELD_MSG(dalrekQueryMsg_t, query, std::uint8_t, requestedType, = 0);
DALREK_ONE_FIELD_MSG(dalrekActivePortMsg_t, active_port, dalrekPort_t, port, {});

DALREK_SHARED_MSG(dalrekFirmwareVersionMsg_t, fw_version, firmwareVersionMsgOf);

DALREK_SHARED_MSG(dalrekRestartMsg_t, restart, restartMsgOf);

DALREK_SHARED_MSG(dalrekShutdownMsg_t, shutdown, shutdownMsgOf);

DALREK_ONE_FIELD_MSG(dalrekElevationMaskMsg_t, elev_mask, double, mask, = 0);
DALREK_ONE_FIELD_MSG(dalrekPdopLimitMsg_t, pdop_limit, double, limit, = 0);
DALREK_ONE_FIELD_MSG(dalrekSolidEarthTideMsg_t, set, bool, use, = false);
DALREK_ONE_FIELD_MSG(dalrekL1FallbackMsg_t, l1_fallback, bool, enabled, = false);

DALREK_SHARED_MSG(dalrekAntennaAlignmentMsg_t, ant_align, antennaAlignmentMsgOf);

DALREK_RECORD_MSG(dalrekAntennaHeightMsg_t, ant_height, dalrekAntennaHeight_t, height, antennaHeight);
DALREK_RECORD_MSG(dalrekAntennaInfoMsg_t, ant_info, dalrekAntennaInfo_t, info, antennaInfo);
DALREK_ONE_FIELD_MSG(dalrekAntennaListMsg_t, ant_list, std::string, name, );
DALREK_EMPTY_MSG(dalrekAntennaListStartMsg_t, ant_list_start);

DALREK_SHARED_MSG(dalrekAntennaRemoteMsg_t, ant_remote, antennaRemoteMsgOf);

DALREK_SHARED_MSG(dalrekCorrectionEnableMsg_t, corr_enable, correctionEnableMsgOf);

DALREK_SHARED_MSG(dalrekCorrectionMaxAgeMsg_t, corr_age, correctionMaxAgeMsgOf);

DALREK_RECORD_MSG(dalrekVerticalModeMsg_t, vert_mode, dalrekVerticalConfig_t, config, verticalConfig);
DALREK_RECORD_MSG(dalrekDynamicsMsg_t, dynamics, dalrekDynamicConfig_t, config, dynamicConfig);
DALREK_ONE_FIELD_MSG(dalrekRtkMaxAgeMsg_t, rtk_max_age, double, maxAge, = 0);
DALREK_ONE_FIELD_MSG(dalrekRtkMultipathMsg_t, rtk_multipath, dalrekMultipathMode_t, mode, {});
DALREK_ONE_FIELD_MSG(dalrekRtkFixModeMsg_t, rtk_fix_mode, dalrekRtkFixMode_t, mode, {});
DALREK_ONE_FIELD_MSG(dalrekRtkFloatTimeoutMsg_t, rtk_float_timeout, std::uint32_t, timeout, = 0);
DALREK_ONE_FIELD_MSG(dalrekRtkL1Msg_t, rtk_l1, bool, enabled, = false);
DALREK_RECORD_MSG(dalrekRtkGlonassMsg_t, rtk_glonass, dalrekRtkGlonassConfig_t, config, rtkGlonassConfig);
DALREK_ONE_FIELD_MSG(dalrekRtkXMsg_t, rtk_x, bool, enabled, = false);
DALREK_ONE_FIELD_MSG(dalrekMbrtkExtrapolateMsg_t, mbrtk_extrapolate, bool, enabled, = false);
DALREK_RECORD_MSG(dalrekMbrtkFixBaselineMsg_t, mbrtk_fix_baseline, dalrekMbrtkFixBaseline_t, config, mbrtkFixBaseline);
DALREK_RECORD_MSG(dalrekMbrtkInclineMsg_t, mbrtk_incline, dalrekMbrtkIncline_t, config, mbrtkIncline);

DALREK_SHARED_MSG(dalrekSerialPortConfigMsg_t, port_comms, serialPortConfigMsgOf);

DALREK_RECORD_MSG(dalrek1ppsConfigMsg_t, pps, dalrekPpsConfig_t, config, ppsConfig);

using dalrekOutputEntry_t = outputEntryOf<dalrekEnums_t>;
DALREK_SHARED_MSG(dalrekOutputMsg_t, output, outputMsgOf);

DALREK_ONE_FIELD_MSG(dalrekOutputOffMsg_t, output_off, dalrekPort_t, port, {});
DALREK_RECORD_MSG(dalrekDiffModeMsg_t, diff_mode, dalrekDiffConfig_t, config, diffConfig);
DALREK_ONE_FIELD_MSG(dalrekBaseNameMsg_t, base_name, std::string, name, );
DALREK_RECORD_MSG(dalrekBasePositionMsg_t, base_pos, dalrekBasePosition_t, position, position);
// 0 start, 1 stop.
DALREK_ONE_FIELD_MSG(dalrekSelfSurveyCommandMsg_t, self_survey_cmd, std::uint8_t, command, = 0);
DALREK_RECORD_MSG(dalrekSelfSurveyStatusMsg_t, self_survey_status, dalrekSelfSurveyStatus_t, status, selfSurveyStatus);

DALREK_SHARED_MSG(dalrekCorrSatListMsg_t, corr_sat_list, correctionSatListMsgOf);

DALREK_RECORD_MSG(dalrekCorrSatStatsMsg_t, corr_sat_stats, dalrekCorrSatStats_t, stats, corrSatStats);

DALREK_SHARED_MSG(dalrekCorrSatSelectMsg_t, corr_sat_select, correctionSatSelectMsgOf);

DALREK_SHARED_MSG(dalrekUserDefinedSatMsg_t, user_def_sat, userDefinedSatMsgOf);

DALREK_ONE_FIELD_MSG(dalrekCorrNetPriorityMsg_t, corr_net_priority, dalrekNetPriority_t, priority, {});

// command: 0 delete, 1 save as, 2 use (received: the active profile),
// 3 list; every command but the list names a profile.
DALREK_MSG(dalrekProfileMsg_t, profile)
{
    v.f(m.command);
    if (m.command != 3)
        v.f(m.name);
}
std::uint8_t command = 0;
std::string name;
};

DALREK_SHARED_MSG(dalrekProfileListMsg_t, profile_list, profileListMsgOf);

DALREK_SHARED_MSG(dalrekProfileDumpMsg_t, profile_dump, profileDumpMsgOf);

DALREK_ONE_FIELD_MSG(dalrekGeoidalModelMsg_t, geoidal_model, dalrekGeoidalModel_t, model, {});

DALREK_SHARED_MSG(dalrekGgaModeMsg_t, gga_mode, ggaModeMsgOf);

DALREK_SHARED_MSG(dalrekProductInfoMsg_t, product_info, productInfoMsgOf);

DALREK_ONE_FIELD_MSG(dalrekUsbModeMsg_t, usb_mode, dalrekUsbMode_t, mode, {});

// command: 0 start a new log file, 1 close it, 2 pause, 3 resume, 4 force
// start, 5 create the logging signature.
DALREK_MSG(dalrekLogCommandMsg_t, log_cmd) { v.f(m.device); v.f(m.command); }
dalrekLogDevice_t device{};
std::uint8_t command = 0;
};

DALREK_MSG(dalrekLogStateMsg_t, log_state) { v.f(m.device); v.f(m.state); v.f(m.text); }
dalrekLogDevice_t device{};
dalrekLogState_t state{};
std::string text;
};

DALREK_MSG(dalrekLogDriveInfoMsg_t, log_drive_info) { v.f(m.device); v.f(m.info); }
dalrekLogDevice_t device{};
std::string info;
};

DALREK_MSG(dalrekLogDriveFormatMsg_t, log_drive_format) { v.f(m.device); v.f(m.filesystem); }
dalrekLogDevice_t device{};
dalrekFilesystem_t filesystem{};
};

DALREK_MSG(dalrekLogDriveFormatStateMsg_t, log_drive_format_state) { v.f(m.device); v.f(m.text); }
dalrekLogDevice_t device{};
std::string text;
};

DALREK_ONE_FIELD_MSG(dalrekLogAutoStartMsg_t, log_auto_start, bool, enabled, = false);
DALREK_ONE_FIELD_MSG(dalrekSerialModeMsg_t, serial_mode, bool, rs232, = false);
DALREK_ONE_FIELD_MSG(dalrekMonitorRateMsg_t, monitor_rate, std::uint8_t, rate, = 0);

DALREK_SHARED_MSG(dalrekFirmwareUpdateMsg_t, fw_update, firmwareUpdateMsgOf);

DALREK_SHARED_MSG(dalrekFirmwareUpdateProgressMsg_t, fw_progress, firmwareUpdateProgressMsgOf);

DALREK_RECORD_MSG(dalrekSetPositionMsg_t, set_position, dalrekPosition_t, position, position);
DALREK_RECORD_MSG(dalrekSetTimeMsg_t, set_time, dalrekTime_t, time, time);

using dalrekMeasUseEntry_t = measUseEntry_t;
DALREK_SHARED_MSG(dalrekMeasUseMsg_t, meas_use, measUseMsgOf);

DALREK_SHARED_MSG(dalrekGeofenceMsg_t, geofence, geofenceMsgOf);

DALREK_ONE_FIELD_MSG(dalrekSbasGeofenceMsg_t, sbas_geofence, bool, enabled, = false);

DALREK_SHARED_MSG(dalrekSbasPrnsMsg_t, sbas_prns, sbasPrnsMsgOf);

DALREK_MSG(dalrekEthernetConfigMsg_t, eth_config) { v.f(m.useDhcp); v.f(m.config); }
bool useDhcp = false;
ethernetConfig_t config;
};

DALREK_SHARED_MSG(dalrekEthernetVcomMsg_t, eth_vcom, ethernetVcomMsgOf);

DALREK_ONE_FIELD_MSG(dalrekGreetingMsg_t, greeting, bool, enabled, = false);
DALREK_RECORD_MSG(dalrekNtripConfigMsg_t, ntrip_config, dalrekNtripConfig_t, config, ntripConfig);

// command: 0 connect, 1 disconnect, 2 current source table, 3 new source
// table.
DALREK_SHARED_MSG(dalrekNtripCommandMsg_t, ntrip_cmd, ntripCommandMsgOf);

DALREK_RECORD_MSG(dalrekNtripStateMsg_t, ntrip_state, dalrekNtripState_t, state, ntripState);
DALREK_EMPTY_MSG(dalrekNtripTableStartMsg_t, ntrip_table);
DALREK_RECORD_MSG(dalrekNtripStreamMsg_t, ntrip_stream, dalrekNtripStream_t, stream, ntripStream);
DALREK_RECORD_MSG(dalrekNtripActivityMsg_t, ntrip_activity, dalrekNtripActivity_t, activity, ntripActivity);
DALREK_ONE_FIELD_MSG(dalrekBluetoothAddressMsg_t, bluetooth_addr, std::string, address, );
// 0 reset the module, 1 disconnect, 2 disconnect and clear the PIN.
DALREK_ONE_FIELD_MSG(dalrekBluetoothCommandMsg_t, bluetooth_cmd, std::uint8_t, command, = 0);

DALREK_SHARED_MSG(dalrekBluetoothPinMsg_t, bluetooth_pin, bluetoothPinMsgOf);

DALREK_ONE_FIELD_MSG(dalrekBluetoothStateMsg_t, bluetooth_state, bool, enabled, = false);
DALREK_ONE_FIELD_MSG(dalrekTalkerIdMsg_t, talker_id, dalrekTalkerIdMode_t, mode, {});
DALREK_ONE_FIELD_MSG(dalrekRtgUseModeMsg_t, rtg_use, dalrekRtgUseMode_t, mode, {});
DALREK_ONE_FIELD_MSG(dalrekRtcmVersionMsg_t, rtcm_version, dalrekRtcmVersion_t, version, {});
DALREK_ONE_FIELD_MSG(dalrekFlashStatusMsg_t, flash_status, std::string, text, );

struct dalrekTrackingModeEntry_t {
    std::string signal;
    bool tracked = false;
};
DALREK_MSG(dalrekTrackingModeMsg_t, tracking_mode) { v.list(m.modes, 1, [](auto& w, auto& r) { w.f(r.signal); w.f(r.tracked); }); }
QList<dalrekTrackingModeEntry_t> modes;
};

DALREK_SHARED_MSG(dalrekWrappedCorrOutputMsg_t, wrapped_corr_output, wrappedCorrOutputMsgOf);

DALREK_SHARED_MSG(dalrekNtripAutoConnectMsg_t, mp_auto_connect, ntripAutoConnectMsgOf);

DALREK_ONE_FIELD_MSG(dalrekNmeaStandardMsg_t, nmea_standard, dalrekNmeaStandard_t, standard, {});
DALREK_ONE_FIELD_MSG(dalrekStarfireAlmStatusMsg_t, sf_alm_status, bool, newAlmanacReady, = false);
DALREK_RECORD_MSG(dalrekStarfireAlmSwitchModeMsg_t, sf_alm_switch_mode, dalrekStarfireAlmSwitchPolicy_t, policy, starfireAlmSwitchPolicy);
DALREK_EMPTY_MSG(dalrekUseNewStarfireAlmMsg_t, use_new_sf_alm);
DALREK_RECORD_MSG(dalrekRapidRecoveryMsg_t, rapid_recovery, dalrekRapidRecoveryConfig_t, config, rapidRecoveryConfig);
DALREK_ONE_FIELD_MSG(dalrekWebControlMsg_t, web_control, bool, enabled, = false);

DALREK_SHARED_MSG(dalrekWebUiUploadCmdMsg_t, webui_upload_cmd, webUiUploadCmdMsgOf);

DALREK_SHARED_MSG(dalrekWebUiUploadStateMsg_t, webui_upload_state, webUiUploadStateMsgOf);

DALREK_ONE_FIELD_MSG(dalrekWebUiUploadPercentMsg_t, webui_upload_percent, double, percent, = 0);
DALREK_ONE_FIELD_MSG(dalrekAutoScheduleDtmMsg_t, auto_schedule_dtm, bool, enabled, = false);
DALREK_RECORD_MSG(dalrekExtendedNavInfoMsg_t, ext_nav_info, dalrekExtendedNavInfo_t, info, extendedNavInfo);

// One record per port 0 to 10.
DALREK_MSG(dalrekTxRxInfoMsg_t, txrx_info) { v.array(m.infos, [](auto& w, auto& r) { dalrek_fields::txRx(w, r); }); }
std::array<dalrekPortTxRxInfo_t, dalrekPortCount> infos{};
};

DALREK_RECORD_MSG(dalrekWqlAlmanacInfoMsg_t, wql_almanac_info, dalrekWqlAlmanacInfo_t, info, wqlAlmanacInfo);
DALREK_EMPTY_MSG(dalrekBadBaudMsg_t, bad_baud);
DALREK_RECORD_MSG(dalrekDatumMsg_t, datum, dalrekDatumConfig_t, config, datum);

#undef DALREK_ID
#undef DALREK_MSG
#undef DALREK_EMPTY_MSG
#undef DALREK_ONE_FIELD_MSG
#undef DALREK_RECORD_MSG
#undef DALREK_SHARED_MSG

// The library compiles every message's codec once (dalrekMessageCodecs.cpp),
// and so does the test support library; code built with DALREK_CODECS_LINKED
// links those instead of compiling its own.
#ifdef DALREK_CODECS_LINKED
DALREK_ALL_MESSAGES(VORN_PROXY_EXTERN_CODEC)
#endif

} // namespace vorn_common_qt

#endif
