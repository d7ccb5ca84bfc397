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
#define DALREK_RECORD_MSG(cls, id, type, name, walk) DEVICE_RECORD_MSG(cls, id, type, name, dalrek_fields::walk)

DEVICE_ONE_FIELD_MSG(dalrekQueryMsg_t, DALREK_ID(query), std::uint8_t, requestedType, = 0);
DEVICE_ONE_FIELD_MSG(dalrekActivePortMsg_t, DALREK_ID(active_port), dalrekPort_t, port, {});

using dalrekFirmwareVersionMsg_t = firmwareVersionMsgOf<DALREK_ID(fw_version), dalrekEnums_t>;

using dalrekRestartMsg_t = restartMsgOf<DALREK_ID(restart), dalrekEnums_t>;

using dalrekShutdownMsg_t = shutdownMsgOf<DALREK_ID(shutdown), dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekElevationMaskMsg_t, DALREK_ID(elev_mask), double, mask, = 0);
DEVICE_ONE_FIELD_MSG(dalrekPdopLimitMsg_t, DALREK_ID(pdop_limit), double, limit, = 0);
DEVICE_ONE_FIELD_MSG(dalrekSolidEarthTideMsg_t, DALREK_ID(set), bool, use, = false);
DEVICE_ONE_FIELD_MSG(dalrekL1FallbackMsg_t, DALREK_ID(l1_fallback), bool, enabled, = false);

using dalrekAntennaAlignmentMsg_t = antennaAlignmentMsgOf<DALREK_ID(ant_align), dalrekEnums_t>;

DALREK_RECORD_MSG(dalrekAntennaHeightMsg_t, DALREK_ID(ant_height), dalrekAntennaHeight_t, height, antennaHeight);
DALREK_RECORD_MSG(dalrekAntennaInfoMsg_t, DALREK_ID(ant_info), dalrekAntennaInfo_t, info, antennaInfo);
DEVICE_ONE_FIELD_MSG(dalrekAntennaListMsg_t, DALREK_ID(ant_list), std::string, name, );
DEVICE_EMPTY_MSG(dalrekAntennaListStartMsg_t, DALREK_ID(ant_list_start));

using dalrekAntennaRemoteMsg_t = antennaRemoteMsgOf<DALREK_ID(ant_remote), dalrekEnums_t>;

using dalrekCorrectionEnableMsg_t = correctionEnableMsgOf<DALREK_ID(corr_enable), dalrekEnums_t>;

using dalrekCorrectionMaxAgeMsg_t = correctionMaxAgeMsgOf<DALREK_ID(corr_age), dalrekEnums_t>;

DALREK_RECORD_MSG(dalrekVerticalModeMsg_t, DALREK_ID(vert_mode), dalrekVerticalConfig_t, config, verticalConfig);
DALREK_RECORD_MSG(dalrekDynamicsMsg_t, DALREK_ID(dynamics), dalrekDynamicConfig_t, config, dynamicConfig);
DEVICE_ONE_FIELD_MSG(dalrekRtkMaxAgeMsg_t, DALREK_ID(rtk_max_age), double, maxAge, = 0);
DEVICE_ONE_FIELD_MSG(dalrekRtkMultipathMsg_t, DALREK_ID(rtk_multipath), dalrekMultipathMode_t, mode, {});
DEVICE_ONE_FIELD_MSG(dalrekRtkFixModeMsg_t, DALREK_ID(rtk_fix_mode), dalrekRtkFixMode_t, mode, {});
DEVICE_ONE_FIELD_MSG(dalrekRtkFloatTimeoutMsg_t, DALREK_ID(rtk_float_timeout), std::uint32_t, timeout, = 0);
DEVICE_ONE_FIELD_MSG(dalrekRtkL1Msg_t, DALREK_ID(rtk_l1), bool, enabled, = false);
DALREK_RECORD_MSG(dalrekRtkGlonassMsg_t, DALREK_ID(rtk_glonass), dalrekRtkGlonassConfig_t, config, rtkGlonassConfig);
DEVICE_ONE_FIELD_MSG(dalrekRtkXMsg_t, DALREK_ID(rtk_x), bool, enabled, = false);
DEVICE_ONE_FIELD_MSG(dalrekMbrtkExtrapolateMsg_t, DALREK_ID(mbrtk_extrapolate), bool, enabled, = false);
DALREK_RECORD_MSG(dalrekMbrtkFixBaselineMsg_t, DALREK_ID(mbrtk_fix_baseline), dalrekMbrtkFixBaseline_t, config, mbrtkFixBaseline);
DALREK_RECORD_MSG(dalrekMbrtkInclineMsg_t, DALREK_ID(mbrtk_incline), dalrekMbrtkIncline_t, config, mbrtkIncline);

using dalrekSerialPortConfigMsg_t = serialPortConfigMsgOf<DALREK_ID(port_comms), dalrekEnums_t>;

DALREK_RECORD_MSG(dalrek1ppsConfigMsg_t, DALREK_ID(pps), dalrekPpsConfig_t, config, ppsConfig);

using dalrekOutputEntry_t = outputEntryOf<dalrekEnums_t>;
using dalrekOutputMsg_t = outputMsgOf<DALREK_ID(output), dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekOutputOffMsg_t, DALREK_ID(output_off), dalrekPort_t, port, {});
DALREK_RECORD_MSG(dalrekDiffModeMsg_t, DALREK_ID(diff_mode), dalrekDiffConfig_t, config, diffConfig);
DEVICE_ONE_FIELD_MSG(dalrekBaseNameMsg_t, DALREK_ID(base_name), std::string, name, );
DALREK_RECORD_MSG(dalrekBasePositionMsg_t, DALREK_ID(base_pos), dalrekBasePosition_t, position, position);
// 0 start, 1 stop.
DEVICE_ONE_FIELD_MSG(dalrekSelfSurveyCommandMsg_t, DALREK_ID(self_survey_cmd), std::uint8_t, command, = 0);
DALREK_RECORD_MSG(dalrekSelfSurveyStatusMsg_t, DALREK_ID(self_survey_status), dalrekSelfSurveyStatus_t, status, selfSurveyStatus);

using dalrekCorrSatListMsg_t = correctionSatListMsgOf<DALREK_ID(corr_sat_list), dalrekEnums_t>;

DALREK_RECORD_MSG(dalrekCorrSatStatsMsg_t, DALREK_ID(corr_sat_stats), dalrekCorrSatStats_t, stats, corrSatStats);

using dalrekCorrSatSelectMsg_t = correctionSatSelectMsgOf<DALREK_ID(corr_sat_select), dalrekEnums_t>;

using dalrekUserDefinedSatMsg_t = userDefinedSatMsgOf<DALREK_ID(user_def_sat), dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekCorrNetPriorityMsg_t, DALREK_ID(corr_net_priority), dalrekNetPriority_t, priority, {});

// command: the family's profile command (delete, save, use, which received
// is the active profile, and list); every command but the list names a
// profile.
DEVICE_MSG(dalrekProfileMsg_t, DALREK_ID(profile))
{
    v.f(m.command);
    using cmds = dalrek_family::setting_values::profile_cmds;
    if (cmds::carries_name(cmds::cmd_t(m.command)))
        v.f(m.name);
}
std::uint8_t command = 0;
std::string name;
};

using dalrekProfileListMsg_t = profileListMsgOf<DALREK_ID(profile_list), dalrekEnums_t>;

using dalrekProfileDumpMsg_t = profileDumpMsgOf<DALREK_ID(profile_dump), dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekGeoidalModelMsg_t, DALREK_ID(geoidal_model), dalrekGeoidalModel_t, model, {});

using dalrekGgaModeMsg_t = ggaModeMsgOf<DALREK_ID(gga_mode), dalrekEnums_t>;

using dalrekProductInfoMsg_t = productInfoMsgOf<DALREK_ID(product_info), dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekUsbModeMsg_t, DALREK_ID(usb_mode), dalrekUsbMode_t, mode, {});

// command: the family's logging command (dalrekLogCommand_t).
DEVICE_MSG(dalrekLogCommandMsg_t, DALREK_ID(log_cmd)) { v.f(m.device); v.f(m.command); }
dalrekLogDevice_t device{};
std::uint8_t command = 0;
};

DEVICE_MSG(dalrekLogStateMsg_t, DALREK_ID(log_state)) { v.f(m.device); v.f(m.state); v.f(m.text); }
dalrekLogDevice_t device{};
dalrekLogState_t state{};
std::string text;
};

DEVICE_MSG(dalrekLogDriveInfoMsg_t, DALREK_ID(log_drive_info)) { v.f(m.device); v.f(m.info); }
dalrekLogDevice_t device{};
std::string info;
};

DEVICE_MSG(dalrekLogDriveFormatMsg_t, DALREK_ID(log_drive_format)) { v.f(m.device); v.f(m.filesystem); }
dalrekLogDevice_t device{};
dalrekFilesystem_t filesystem{};
};

DEVICE_MSG(dalrekLogDriveFormatStateMsg_t, DALREK_ID(log_drive_format_state)) { v.f(m.device); v.f(m.text); }
dalrekLogDevice_t device{};
std::string text;
};

DEVICE_ONE_FIELD_MSG(dalrekLogAutoStartMsg_t, DALREK_ID(log_auto_start), bool, enabled, = false);
DEVICE_ONE_FIELD_MSG(dalrekSerialModeMsg_t, DALREK_ID(serial_mode), bool, rs232, = false);
DEVICE_ONE_FIELD_MSG(dalrekMonitorRateMsg_t, DALREK_ID(monitor_rate), std::uint8_t, rate, = 0);

using dalrekFirmwareUpdateMsg_t = firmwareUpdateMsgOf<DALREK_ID(fw_update), dalrekEnums_t>;

using dalrekFirmwareUpdateProgressMsg_t = firmwareUpdateProgressMsgOf<DALREK_ID(fw_progress), dalrekEnums_t>;

DALREK_RECORD_MSG(dalrekSetPositionMsg_t, DALREK_ID(set_position), dalrekPosition_t, position, position);
DALREK_RECORD_MSG(dalrekSetTimeMsg_t, DALREK_ID(set_time), dalrekTime_t, time, time);

using dalrekMeasUseEntry_t = measUseEntry_t;
using dalrekMeasUseMsg_t = measUseMsgOf<DALREK_ID(meas_use), dalrekEnums_t>;

using dalrekGeofenceMsg_t = geofenceMsgOf<DALREK_ID(geofence), dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekSbasGeofenceMsg_t, DALREK_ID(sbas_geofence), bool, enabled, = false);

using dalrekSbasPrnsMsg_t = sbasPrnsMsgOf<DALREK_ID(sbas_prns), dalrekEnums_t>;

DEVICE_MSG(dalrekEthernetConfigMsg_t, DALREK_ID(eth_config)) { v.f(m.useDhcp); v.f(m.config); }
bool useDhcp = false;
ethernetConfig_t config;
};

using dalrekEthernetVcomMsg_t = ethernetVcomMsgOf<DALREK_ID(eth_vcom), dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekGreetingMsg_t, DALREK_ID(greeting), bool, enabled, = false);
DALREK_RECORD_MSG(dalrekNtripConfigMsg_t, DALREK_ID(ntrip_config), dalrekNtripConfig_t, config, ntripConfig);

// command: the family's NTRIP command (dalrekNtripCommand_t).
using dalrekNtripCommandMsg_t = ntripCommandMsgOf<DALREK_ID(ntrip_cmd), dalrekEnums_t>;

DALREK_RECORD_MSG(dalrekNtripStateMsg_t, DALREK_ID(ntrip_state), dalrekNtripState_t, state, ntripState);
DEVICE_EMPTY_MSG(dalrekNtripTableStartMsg_t, DALREK_ID(ntrip_table));
DALREK_RECORD_MSG(dalrekNtripStreamMsg_t, DALREK_ID(ntrip_stream), dalrekNtripStream_t, stream, ntripStream);
DALREK_RECORD_MSG(dalrekNtripActivityMsg_t, DALREK_ID(ntrip_activity), dalrekNtripActivity_t, activity, ntripActivity);
DEVICE_ONE_FIELD_MSG(dalrekBluetoothAddressMsg_t, DALREK_ID(bluetooth_addr), std::string, address, );
// 0 reset the module, 1 disconnect, 2 disconnect and clear the PIN.
DEVICE_ONE_FIELD_MSG(dalrekBluetoothCommandMsg_t, DALREK_ID(bluetooth_cmd), std::uint8_t, command, = 0);

using dalrekBluetoothPinMsg_t = bluetoothPinMsgOf<DALREK_ID(bluetooth_pin), dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekBluetoothStateMsg_t, DALREK_ID(bluetooth_state), bool, enabled, = false);
DEVICE_ONE_FIELD_MSG(dalrekTalkerIdMsg_t, DALREK_ID(talker_id), dalrekTalkerIdMode_t, mode, {});
DEVICE_ONE_FIELD_MSG(dalrekRtgUseModeMsg_t, DALREK_ID(rtg_use), dalrekRtgUseMode_t, mode, {});
DEVICE_ONE_FIELD_MSG(dalrekRtcmVersionMsg_t, DALREK_ID(rtcm_version), dalrekRtcmVersion_t, version, {});
DEVICE_ONE_FIELD_MSG(dalrekFlashStatusMsg_t, DALREK_ID(flash_status), std::string, text, );

struct dalrekTrackingModeEntry_t {
    std::string signal;
    bool tracked = false;
};
DEVICE_MSG(dalrekTrackingModeMsg_t, DALREK_ID(tracking_mode)) { v.list(m.modes, 1, [](auto& w, auto& r) { w.f(r.signal); w.f(r.tracked); }); }
QList<dalrekTrackingModeEntry_t> modes;
};

using dalrekWrappedCorrOutputMsg_t = wrappedCorrOutputMsgOf<DALREK_ID(wrapped_corr_output), dalrekEnums_t>;

using dalrekNtripAutoConnectMsg_t = ntripAutoConnectMsgOf<DALREK_ID(mp_auto_connect), dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekNmeaStandardMsg_t, DALREK_ID(nmea_standard), dalrekNmeaStandard_t, standard, {});
DEVICE_ONE_FIELD_MSG(dalrekStarfireAlmStatusMsg_t, DALREK_ID(sf_alm_status), bool, newAlmanacReady, = false);
DALREK_RECORD_MSG(dalrekStarfireAlmSwitchModeMsg_t, DALREK_ID(sf_alm_switch_mode), dalrekStarfireAlmSwitchPolicy_t, policy, starfireAlmSwitchPolicy);
DEVICE_EMPTY_MSG(dalrekUseNewStarfireAlmMsg_t, DALREK_ID(use_new_sf_alm));
DALREK_RECORD_MSG(dalrekRapidRecoveryMsg_t, DALREK_ID(rapid_recovery), dalrekRapidRecoveryConfig_t, config, rapidRecoveryConfig);
DEVICE_ONE_FIELD_MSG(dalrekWebControlMsg_t, DALREK_ID(web_control), bool, enabled, = false);

using dalrekWebUiUploadCmdMsg_t = webUiUploadCmdMsgOf<DALREK_ID(webui_upload_cmd), dalrekEnums_t>;

using dalrekWebUiUploadStateMsg_t = webUiUploadStateMsgOf<DALREK_ID(webui_upload_state), dalrekEnums_t>;

DEVICE_ONE_FIELD_MSG(dalrekWebUiUploadPercentMsg_t, DALREK_ID(webui_upload_percent), double, percent, = 0);
DEVICE_ONE_FIELD_MSG(dalrekAutoScheduleDtmMsg_t, DALREK_ID(auto_schedule_dtm), bool, enabled, = false);
DALREK_RECORD_MSG(dalrekExtendedNavInfoMsg_t, DALREK_ID(ext_nav_info), dalrekExtendedNavInfo_t, info, extendedNavInfo);

// One record per port 0 to 10.
DEVICE_MSG(dalrekTxRxInfoMsg_t, DALREK_ID(txrx_info)) { v.array(m.infos, [](auto& w, auto& r) { dalrek_fields::txRx(w, r); }); }
std::array<dalrekPortTxRxInfo_t, dalrekPortCount> infos{};
};

DALREK_RECORD_MSG(dalrekWqlAlmanacInfoMsg_t, DALREK_ID(wql_almanac_info), dalrekWqlAlmanacInfo_t, info, wqlAlmanacInfo);
DEVICE_EMPTY_MSG(dalrekBadBaudMsg_t, DALREK_ID(bad_baud));
DALREK_RECORD_MSG(dalrekDatumMsg_t, DALREK_ID(datum), dalrekDatumConfig_t, config, datum);

#undef DALREK_ID
#undef DALREK_RECORD_MSG

// The library compiles every message's codec once (dalrekMessageCodecs.cpp),
// and so does the test support library; code built with DALREK_CODECS_LINKED
// links those instead of compiling its own.
#ifdef DALREK_CODECS_LINKED
DALREK_ALL_MESSAGES(VORN_PROXY_EXTERN_CODEC)
#endif

} // namespace vorn_common_qt

#endif
