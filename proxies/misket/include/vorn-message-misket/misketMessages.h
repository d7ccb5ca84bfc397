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

#include "misket_family/device_messages.h"

#include <QList>

#include <array>
#include <string>

namespace vorn_common_qt {

// Each message names its identifier by its name in the family's list.
#define MISKET_ID(id) ::misket_family::device_msg::id
#define MISKET_MSG(cls, id) DEVICE_MSG(cls, MISKET_ID(id))
#define MISKET_EMPTY_MSG(cls, id) DEVICE_EMPTY_MSG(cls, MISKET_ID(id))
#define MISKET_ONE_FIELD_MSG(cls, id, type, name, init) DEVICE_ONE_FIELD_MSG(cls, MISKET_ID(id), type, name, init)
#define MISKET_RECORD_MSG(cls, id, type, name, walk) DEVICE_RECORD_MSG(cls, MISKET_ID(id), type, name, misket_fields::walk)
#define MISKET_SHARED_MSG(cls, id, shape) using cls = shape<MISKET_ID(id), misketEnums_t>

MISKET_ONE_FIELD_MSG(misketQueryMsg_t, query, std::uint8_t, requestedType, = 0);
MISKET_ONE_FIELD_MSG(misketActivePortMsg_t, active_port, misketPort_t, port, {});

MISKET_SHARED_MSG(misketAntennaAlignmentMsg_t, ant_align, antennaAlignmentMsgOf);

MISKET_ONE_FIELD_MSG(misketAntennaDualModeMsg_t, ant_dual_mode, std::string, mode, );

MISKET_MSG(misketAntennaHeightMsg_t, ant_height) { v.array(m.heights, [](auto& w, auto& r) { misket_fields::antennaHeight(w, r); }); }
std::array<misketAntennaHeight_t, misketAntennaCount> heights{};
};

MISKET_MSG(misketAntennaInfoMsg_t, ant_info) { v.array(m.infos, [](auto& w, auto& r) { misket_fields::antennaInfo(w, r); }); }
std::array<misketAntennaInfo_t, misketAntennaCount> infos{};
};

MISKET_ONE_FIELD_MSG(misketAntennaListMsg_t, ant_list, std::string, name, );
MISKET_EMPTY_MSG(misketAntennaListStartMsg_t, ant_list_start);

MISKET_SHARED_MSG(misketAntennaRemoteMsg_t, ant_remote, antennaRemoteMsgOf);

MISKET_ONE_FIELD_MSG(misketAutoScheduleDtmMsg_t, auto_schedule_dtm, bool, enabled, = false);
MISKET_EMPTY_MSG(misketBadBaudMsg_t, bad_baud);
MISKET_ONE_FIELD_MSG(misketBaseNameMsg_t, base_name, std::string, name, );
MISKET_RECORD_MSG(misketBasePositionMsg_t, base_position, misketBasePosition_t, position, position);
MISKET_ONE_FIELD_MSG(misketBluetoothAddressMsg_t, bluetooth_address, std::string, address, );
// 0 reset the module, 1 disconnect, 2 disconnect and clear the PIN.
MISKET_ONE_FIELD_MSG(misketBluetoothCommandMsg_t, bluetooth_command, std::uint8_t, command, = 0);

MISKET_SHARED_MSG(misketBluetoothPinMsg_t, bluetooth_pin, bluetoothPinMsgOf);

MISKET_ONE_FIELD_MSG(misketBluetoothStateMsg_t, bluetooth_state, bool, enabled, = false);

MISKET_RECORD_MSG(misketWqlAlmanacInfoMsg_t, wql_almanac_info, misketWqlAlmanacInfo_t, info, wqlAlmanacInfo);

MISKET_SHARED_MSG(misketCorrectionEnableMsg_t, correction_enable, correctionEnableMsgOf);

MISKET_SHARED_MSG(misketCorrectionMaxAgeMsg_t, correction_max_age, correctionMaxAgeMsgOf);

MISKET_ONE_FIELD_MSG(misketCorrectionNetPriorityMsg_t, correction_net_priority, misketNetPriority_t, priority, {});

MISKET_SHARED_MSG(misketCorrectionSatListMsg_t, correction_sat_list, correctionSatListMsgOf);

MISKET_SHARED_MSG(misketCorrectionSatSelectMsg_t, correction_sat_select, correctionSatSelectMsgOf);

MISKET_SHARED_MSG(misketCorrectionSatStatsMsg_t, correction_sat_stats, correctionSatStatsMsgOf);

MISKET_ONE_FIELD_MSG(misketCorrectionSelectionMsg_t, correction_selection, misketCorrectionSelection_t, selection, {});
MISKET_RECORD_MSG(misketDatumMsg_t, datum, misketDatumConfig_t, config, datum);
MISKET_RECORD_MSG(misketDiffModeMsg_t, diff_mode, misketDiffConfig_t, config, diffConfig);
MISKET_RECORD_MSG(misketDynamicsMsg_t, dynamics, misketDynamicConfig_t, config, dynamicConfig);
MISKET_ONE_FIELD_MSG(misketElevationMaskMsg_t, elevation_mask, double, mask, = 0);

MISKET_MSG(misketEthernetConfigMsg_t, ethernet_config) { v.f(m.source); v.f(m.useDhcp); v.f(m.config); }
misketEthernetConfigSource_t source{};
bool useDhcp = false;
ethernetConfig_t config;
};

MISKET_SHARED_MSG(misketEthernetVcomMsg_t, ethernet_vcom, ethernetVcomMsgOf);

MISKET_RECORD_MSG(misketExtendedNavInfoMsg_t, extended_nav_info, misketExtendedNavInfo_t, info, extendedNavInfo);

MISKET_SHARED_MSG(misketFirmwareUpdateProgressMsg_t, firmware_progress, firmwareUpdateProgressMsgOf);

MISKET_SHARED_MSG(misketFirmwareUpdateMsg_t, firmware_update, firmwareUpdateMsgOf);

MISKET_SHARED_MSG(misketFirmwareVersionMsg_t, firmware_version, firmwareVersionMsgOf);

MISKET_ONE_FIELD_MSG(misketGeoidalModelMsg_t, geoidal_model, misketGeoidalModel_t, model, {});

MISKET_SHARED_MSG(misketGeofenceMsg_t, geofence, geofenceMsgOf);

MISKET_SHARED_MSG(misketGgaModeMsg_t, gga_mode, ggaModeMsgOf);

MISKET_ONE_FIELD_MSG(misketGreetingMsg_t, greeting, bool, enabled, = false);
MISKET_ONE_FIELD_MSG(misketMbrtkExtrapolateMsg_t, mbrtk_extrapolate, bool, enabled, = false);

MISKET_RECORD_MSG(misketMbrtkFixBaselineMsg_t, mbrtk_fix_baseline, misketMbrtkFixBaseline_t, config, mbrtkFixBaseline);

MISKET_RECORD_MSG(misketMbrtkInclineMsg_t, mbrtk_incline, misketMbrtkIncline_t, config, mbrtkIncline);

using misketMeasUseEntry_t = measUseEntry_t;
MISKET_SHARED_MSG(misketMeasUseMsg_t, meas_use, measUseMsgOf);

MISKET_ONE_FIELD_MSG(misketMonitorRateMsg_t, monitor_rate, std::uint8_t, rate, = 0);
MISKET_ONE_FIELD_MSG(misketNmeaStandardMsg_t, nmea_standard, misketNmeaStandard_t, standard, {});

MISKET_SHARED_MSG(misketNtripAutoConnectMsg_t, ntrip_auto_connect, ntripAutoConnectMsgOf);

MISKET_RECORD_MSG(misketNtripActivityMsg_t, ntrip_activity, misketNtripActivity_t, activity, ntripActivity);

// command: the family's NTRIP command (misketNtripCommand_t).
MISKET_SHARED_MSG(misketNtripCommandMsg_t, ntrip_cmd, ntripCommandMsgOf);

MISKET_RECORD_MSG(misketNtripConfigMsg_t, ntrip_config, misketNtripConfig_t, config, ntripConfig);

MISKET_RECORD_MSG(misketNtripStateMsg_t, ntrip_state, misketNtripState_t, state, ntripState);

MISKET_RECORD_MSG(misketNtripStreamMsg_t, ntrip_stream, misketNtripStream_t, stream, ntripStream);
MISKET_EMPTY_MSG(misketNtripTableStartMsg_t, ntrip_table);

using misketOutputEntry_t = outputEntryOf<misketEnums_t>;
MISKET_SHARED_MSG(misketOutputMsg_t, output, outputMsgOf);

MISKET_ONE_FIELD_MSG(misketOutputOffMsg_t, output_off, misketPort_t, port, {});
MISKET_ONE_FIELD_MSG(misketPdopLimitMsg_t, pdop_limit, double, limit, = 0);

MISKET_RECORD_MSG(misketPpsConfigMsg_t, pps_config, misketPpsConfig_t, config, ppsConfig);

MISKET_SHARED_MSG(misketProductInfoMsg_t, product_info, productInfoMsgOf);

// action: a profile command of the family data (devmsg::named_profile_cmds).
MISKET_SHARED_MSG(misketProfileMsg_t, profile, profileMsgOf);

MISKET_SHARED_MSG(misketProfileListMsg_t, profile_list, profileListMsgOf);

MISKET_SHARED_MSG(misketProfileDumpMsg_t, profile_dump, profileDumpMsgOf);

MISKET_RECORD_MSG(misketRapidRecoveryMsg_t, rapid_recovery, misketRapidRecoveryConfig_t, config, rapidRecoveryConfig);

MISKET_SHARED_MSG(misketRestartMsg_t, restart, restartMsgOf);

MISKET_ONE_FIELD_MSG(misketRtcmVersionMsg_t, rtcm_version, misketRtcmVersion_t, version, {});
MISKET_ONE_FIELD_MSG(misketRtgUseModeMsg_t, rtg_use_mode, misketRtgUseMode_t, mode, {});

MISKET_RECORD_MSG(misketRtkGlonassMsg_t, rtk_glonass, misketRtkGlonassConfig_t, config, rtkGlonassConfig);

MISKET_ONE_FIELD_MSG(misketRtkFixModeMsg_t, rtk_fix_mode, misketRtkFixMode_t, mode, {});
MISKET_ONE_FIELD_MSG(misketRtkFloatTimeoutMsg_t, rtk_float_timeout, std::uint32_t, timeout, = 0);
MISKET_ONE_FIELD_MSG(misketRtkL1Msg_t, rtk_l1, bool, enabled, = false);
MISKET_ONE_FIELD_MSG(misketRtkMaxAgeMsg_t, rtk_max_age, double, maxAge, = 0);
MISKET_ONE_FIELD_MSG(misketRtkMultipathMsg_t, rtk_multipath, misketMultipathMode_t, mode, {});
MISKET_ONE_FIELD_MSG(misketRtkXMsg_t, rtk_x, bool, enabled, = false);
MISKET_ONE_FIELD_MSG(misketSbasGeofenceMsg_t, sbas_geofence, bool, enabled, = false);

MISKET_SHARED_MSG(misketSbasPrnsMsg_t, sbas_prns, sbasPrnsMsgOf);

// 0 start, 1 stop.
MISKET_ONE_FIELD_MSG(misketSelfSurveyCommandMsg_t, self_survey_command, std::uint8_t, command, = 0);

// The driver sends the duration before the elapsed time.
MISKET_RECORD_MSG(misketSelfSurveyStatusMsg_t, self_survey_status, misketSelfSurveyStatus_t, status, selfSurveyStatus);

MISKET_MSG(misketSerialRs232ModeMsg_t, serial_rs232_mode) { v.f(m.port); v.f(m.rs232); }
misketPort_t port{};
bool rs232 = false;
};

MISKET_SHARED_MSG(misketSerialPortConfigMsg_t, serial_port_config, serialPortConfigMsgOf);

MISKET_ONE_FIELD_MSG(misketStarfireAlmStatusMsg_t, sf_alm_status, bool, newAlmanacReady, = false);

MISKET_RECORD_MSG(misketStarfireAlmSwitchModeMsg_t, sf_alm_switch_mode, misketStarfireAlmSwitchPolicy_t, policy, starfireAlmSwitchPolicy);

MISKET_SHARED_MSG(misketShutdownMsg_t, shutdown, shutdownMsgOf);

MISKET_ONE_FIELD_MSG(misketSolidEarthTideMsg_t, solid_earth_tide, bool, use, = false);
MISKET_ONE_FIELD_MSG(misketTalkerIdMsg_t, talker_id, misketTalkerIdMode_t, mode, {});

MISKET_MSG(misketTxRxInfoMsg_t, txrx_info) { v.array(m.infos, [](auto& w, auto& r) { misket_fields::txRx(w, r); }); }
std::array<misketPortTxRxInfo_t, misketPortCount> infos{};
};

MISKET_ONE_FIELD_MSG(misketUsbModeMsg_t, usb_mode, misketUsbMode_t, mode, {});
MISKET_EMPTY_MSG(misketUseNewStarfireAlmMsg_t, use_new_sf_alm);

MISKET_SHARED_MSG(misketUserDefinedSatMsg_t, user_defined_sat, userDefinedSatMsgOf);

MISKET_RECORD_MSG(misketVerticalModeMsg_t, vertical_mode, misketVerticalConfig_t, config, verticalConfig);

MISKET_ONE_FIELD_MSG(misketWebControlMsg_t, web_control, bool, enabled, = false);

MISKET_SHARED_MSG(misketWebUiUploadCmdMsg_t, webui_upload_cmd, webUiUploadCmdMsgOf);

MISKET_SHARED_MSG(misketWebUiUploadStateMsg_t, webui_upload_state, webUiUploadStateMsgOf);

MISKET_ONE_FIELD_MSG(misketWebUiUploadPercentMsg_t, webui_upload_percent, double, percent, = 0);

MISKET_SHARED_MSG(misketWiFiClientMsg_t, wifi_client, wiFiClientMsgOf);

MISKET_RECORD_MSG(misketWiFiClientApMsg_t, wifi_client_ap, misketWiFiClientAp_t, ap, wiFiClientAp);
MISKET_EMPTY_MSG(misketWiFiClientApStartMsg_t, wifi_client_ap_start);

MISKET_SHARED_MSG(misketWiFiClientStatusMsg_t, wifi_client_status, wiFiClientStatusMsgOf);

MISKET_SHARED_MSG(misketWiFiControlMsg_t, wifi_control, wiFiControlMsgOf);

MISKET_SHARED_MSG(misketWiFiPasskeyMsg_t, wifi_passkey, wiFiPasskeyMsgOf);

MISKET_ONE_FIELD_MSG(misketWiFiVersionMsg_t, wifi_version, std::string, version, );

MISKET_SHARED_MSG(misketWrappedCorrOutputMsg_t, wrapped_corr_output, wrappedCorrOutputMsgOf);

#undef MISKET_MSG
#undef MISKET_EMPTY_MSG
#undef MISKET_ONE_FIELD_MSG
#undef MISKET_RECORD_MSG
#undef MISKET_SHARED_MSG
#undef MISKET_ID

// The library compiles every message's codec once (misketMessageCodecs.cpp),
// and so does the test support library; code built with MISKET_CODECS_LINKED
// links those instead of compiling its own.
#ifdef MISKET_CODECS_LINKED
MISKET_ALL_MESSAGES(VORN_PROXY_EXTERN_CODEC)
#endif

} // namespace vorn_common_qt

#endif
