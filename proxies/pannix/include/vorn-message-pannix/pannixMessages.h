#ifndef VORN_MESSAGE_PANNIX_MESSAGES_H
#define VORN_MESSAGE_PANNIX_MESSAGES_H

// The application end of the pannix (torvel) device messages, by the ids of
// the family's list (pannix_family/device_messages.h). Each class holds its
// fields as public members and describes them once, in wire order (see
// wireWalk.h of vorn-proxy-common); messages that several families carry
// alike are the templates of familyMessages.h. The driver end's golden
// byte files are the reference for every layout.

#include "vorn-message-pannix/pannixMessageList.h"
#include "vorn-message-pannix/pannixRecordFields.h"

#include "vorn-proxy-common/deviceMessage.h"
#include "vorn-proxy-common/familyMessages.h"

#include "pannix_family/device_messages.h"

#include <QList>

#include <array>
#include <string>

namespace vorn_common_qt {

// Each message names its identifier by its name in the family's list.
#define PXQ_ID(id) ::pannix_family::device_msg::id
#define PXQ_MSG(stem, id) DEVICE_MSG(PXQ_N(stem), PXQ_ID(id))
#define PXQ_EMPTY_MSG(stem, id) DEVICE_EMPTY_MSG(PXQ_N(stem), PXQ_ID(id))
#define PXQ_ONE_FIELD_MSG(stem, id, type, name, init) DEVICE_ONE_FIELD_MSG(PXQ_N(stem), PXQ_ID(id), type, name, init)
#define PXQ_RECORD_MSG(stem, id, type, name, walk) DEVICE_RECORD_MSG(PXQ_N(stem), PXQ_ID(id), type, name, pannix_fields::walk)
#define PXQ_SHARED_MSG(stem, id, shape) using PXQ_N(stem) = shape<PXQ_ID(id), PXQ_N(Enums_t)>

// The query asks for the message of its id, 0 for all.
PXQ_ONE_FIELD_MSG(QueryMsg_t, query, std::uint8_t, requestedType, = 0);
PXQ_ONE_FIELD_MSG(ActivePortMsg_t, active_port, PXQ_N(Port_t), port, {});
PXQ_SHARED_MSG(AntennaAlignmentMsg_t, ant_align, antennaAlignmentMsgOf);
PXQ_ONE_FIELD_MSG(AntennaDualModeMsg_t, ant_dual_mode, std::string, mode, );

PXQ_MSG(AntennaHeightMsg_t, ant_height) { v.array(m.heights, [](auto& w, auto& r) { pannix_fields::antennaHeight(w, r); }); }
std::array<PXQ_N(AntennaHeight_t), PXQ_N(AntennaCount)> heights{};
};

PXQ_MSG(AntennaInfoMsg_t, ant_info) { v.array(m.infos, [](auto& w, auto& r) { pannix_fields::antennaInfo(w, r); }); }
std::array<PXQ_N(AntennaInfo_t), PXQ_N(AntennaCount)> infos{};
};

PXQ_ONE_FIELD_MSG(AntennaListMsg_t, ant_list, std::string, name, );
PXQ_EMPTY_MSG(AntennaListStartMsg_t, ant_list_start);
PXQ_SHARED_MSG(AntennaRemoteMsg_t, ant_remote, antennaRemoteMsgOf);
PXQ_ONE_FIELD_MSG(AutoScheduleDtmMsg_t, auto_schedule_dtm, bool, enabled, = false);
// Never constructed by the proxy, which acts on the id alone.
PXQ_EMPTY_MSG(BadBaudMsg_t, bad_baud);
PXQ_ONE_FIELD_MSG(BaseNameMsg_t, base_name, std::string, name, );
PXQ_RECORD_MSG(BasePositionMsg_t, base_position, PXQ_N(BasePosition_t), position, position);
PXQ_ONE_FIELD_MSG(BluetoothAddressMsg_t, bluetooth_address, std::string, address, );
// 0 reset the module, 1 disconnect, 2 disconnect and clear the PIN.
PXQ_ONE_FIELD_MSG(BluetoothCommandMsg_t, bluetooth_command, std::uint8_t, command, = 0);
PXQ_SHARED_MSG(BluetoothPinMsg_t, bluetooth_pin, bluetoothPinMsgOf);
PXQ_ONE_FIELD_MSG(BluetoothStateMsg_t, bluetooth_state, bool, enabled, = false);
PXQ_RECORD_MSG(WqlAlmanacInfoMsg_t, wql_almanac_info, PXQ_N(WqlAlmanacInfo_t), info, wqlAlmanacInfo);
PXQ_SHARED_MSG(CorrectionEnableMsg_t, correction_enable, correctionEnableMsgOf);
PXQ_SHARED_MSG(CorrectionMaxAgeMsg_t, correction_max_age, correctionMaxAgeMsgOf);
PXQ_ONE_FIELD_MSG(CorrectionNetPriorityMsg_t, correction_net_priority, PXQ_N(NetPriority_t), priority, {});
PXQ_SHARED_MSG(CorrectionSatListMsg_t, correction_sat_list, correctionSatListMsgOf);
PXQ_SHARED_MSG(CorrectionSatSelectMsg_t, correction_sat_select, correctionSatSelectMsgOf);

PXQ_SHARED_MSG(CorrectionSatStatsMsg_t, correction_sat_stats, correctionSatStatsMsgOf);

PXQ_ONE_FIELD_MSG(CorrectionSelectionMsg_t, correction_selection, PXQ_N(CorrectionSelection_t), selection, {});
PXQ_RECORD_MSG(DatumMsg_t, datum, PXQ_N(DatumConfig_t), config, datum);
PXQ_RECORD_MSG(DiffModeMsg_t, diff_mode, PXQ_N(DiffConfig_t), config, diffConfig);
PXQ_RECORD_MSG(DynamicsMsg_t, dynamics, PXQ_N(DynamicConfig_t), config, dynamicConfig);
PXQ_ONE_FIELD_MSG(ElevationMaskMsg_t, elevation_mask, double, mask, = 0);

PXQ_MSG(EthernetConfigMsg_t, ethernet_config) { v.f(m.source); v.f(m.useDhcp); v.f(m.config); }
PXQ_N(EthernetConfigSource_t) source{};
bool useDhcp = false;
ethernetConfig_t config;
};

PXQ_SHARED_MSG(EthernetVcomMsg_t, ethernet_vcom, ethernetVcomMsgOf);
PXQ_RECORD_MSG(ExtendedNavInfoMsg_t, extended_nav_info, PXQ_N(ExtendedNavInfo_t), info, extendedNavInfo);
PXQ_SHARED_MSG(FirmwareUpdateProgressMsg_t, firmware_progress, firmwareUpdateProgressMsgOf);
PXQ_SHARED_MSG(FirmwareUpdateMsg_t, firmware_update, firmwareUpdateMsgOf);
PXQ_SHARED_MSG(FirmwareVersionMsg_t, firmware_version, firmwareVersionMsgOf);
PXQ_ONE_FIELD_MSG(GeoidalModelMsg_t, geoidal_model, PXQ_N(GeoidalModel_t), model, {});
PXQ_SHARED_MSG(GeofenceMsg_t, geofence, geofenceMsgOf);

// The shared mode and quality, then the corrections-age scaling.
PXQ_MSG(GgaModeMsg_t, gga_mode) { v.f(m.mode); v.f(m.quality); v.f(m.scaling); }
PXQ_N(GgaMode_t) mode{};
ggaQuality_t quality{};
PXQ_N(GgaCorrectionsScaling_t) scaling{};
};

PXQ_ONE_FIELD_MSG(GreetingMsg_t, greeting, bool, enabled, = false);

// Iridium modem status, three texts in the receiver's order.
PXQ_MSG(IrdmStatMsg_t, irdmstat) { v.array(m.texts, [](auto& w, auto& s) { w.f(s); }); }
std::array<std::string, 3> texts;
};

// Leap-second information, four texts in the receiver's order.
PXQ_MSG(LeapSecondMsg_t, leapsecond) { v.array(m.texts, [](auto& w, auto& s) { w.f(s); }); }
std::array<std::string, 4> texts;
};

// The modem switch, then three status texts (empty when the application
// sends it).
PXQ_MSG(LteModemStatMsg_t, lte_modem)
{
    v.f(m.enabled);
    v.array(m.texts, [](auto& w, auto& s) { w.f(s); });
}
bool enabled = false;
std::array<std::string, 3> texts;
};

PXQ_ONE_FIELD_MSG(MbrtkExtrapolateMsg_t, mbrtk_extrapolate, bool, enabled, = false);
PXQ_RECORD_MSG(MbrtkFixBaselineMsg_t, mbrtk_fix_baseline, PXQ_N(MbrtkFixBaseline_t), config, mbrtkFixBaseline);
PXQ_RECORD_MSG(MbrtkInclineMsg_t, mbrtk_incline, PXQ_N(MbrtkIncline_t), config, mbrtkIncline);
using PXQ_N(MeasUseEntry_t) = measUseEntry_t;
PXQ_SHARED_MSG(MeasUseMsg_t, meas_use, measUseMsgOf);
// One byte here: a rate above 255 cannot be sent.
PXQ_ONE_FIELD_MSG(MonitorRateMsg_t, monitor_rate, std::uint8_t, rate, = 0);
PXQ_ONE_FIELD_MSG(NmeaStandardMsg_t, nmea_standard, PXQ_N(NmeaStandard_t), standard, {});
PXQ_RECORD_MSG(NtripPPPMsg_t, ntrip_ppp, PXQ_N(NtripPPP_t), ppp, ntripPPP);
using PXQ_N(OutputEntry_t) = outputEntryOf<PXQ_N(Enums_t)>;
PXQ_SHARED_MSG(OutputMsg_t, output, outputMsgOf);
PXQ_ONE_FIELD_MSG(OutputOffMsg_t, output_off, PXQ_N(Port_t), port, {});
PXQ_ONE_FIELD_MSG(PdopLimitMsg_t, pdop_limit, double, limit, = 0);
PXQ_RECORD_MSG(PpsConfigMsg_t, pps_config, PXQ_N(PpsConfig_t), config, ppsConfig);
PXQ_SHARED_MSG(ProductInfoMsg_t, product_info, productInfoMsgOf);

// action: a profile command of the family data (devmsg::named_profile_cmds),
// which says which commands carry the name.
PXQ_SHARED_MSG(ProfileMsg_t, profile, profileMsgOf);

PXQ_SHARED_MSG(ProfileListMsg_t, profile_list, profileListMsgOf);
PXQ_SHARED_MSG(ProfileDumpMsg_t, profile_dump, profileDumpMsgOf);
PXQ_RECORD_MSG(RapidRecoveryMsg_t, rapid_recovery, PXQ_N(RapidRecoveryConfig_t), config, rapidRecoveryConfig);
PXQ_SHARED_MSG(RestartMsg_t, restart, restartMsgOf);
PXQ_ONE_FIELD_MSG(RtcmVersionMsg_t, rtcm_version, PXQ_N(RtcmVersion_t), version, {});
PXQ_ONE_FIELD_MSG(RtgUseModeMsg_t, rtg_use_mode, PXQ_N(RtgUseMode_t), mode, {});
PXQ_RECORD_MSG(RtkGlonassMsg_t, rtk_glonass, PXQ_N(RtkGlonassConfig_t), config, rtkGlonassConfig);
PXQ_ONE_FIELD_MSG(RtkFixModeMsg_t, rtk_fix_mode, PXQ_N(RtkFixMode_t), mode, {});
PXQ_ONE_FIELD_MSG(RtkFloatTimeoutMsg_t, rtk_float_timeout, std::uint32_t, timeout, = 0);
PXQ_ONE_FIELD_MSG(RtkL1Msg_t, rtk_l1, bool, enabled, = false);
PXQ_ONE_FIELD_MSG(RtkMaxAgeMsg_t, rtk_max_age, double, maxAge, = 0);
PXQ_ONE_FIELD_MSG(RtkMultipathMsg_t, rtk_multipath, PXQ_N(MultipathMode_t), mode, {});
PXQ_ONE_FIELD_MSG(RtkXMsg_t, rtk_x, bool, enabled, = false);
PXQ_ONE_FIELD_MSG(SbasGeofenceMsg_t, sbas_geofence, bool, enabled, = false);
PXQ_SHARED_MSG(SbasPrnsMsg_t, sbas_prns, sbasPrnsMsgOf);
// 0 start, 1 stop.
PXQ_ONE_FIELD_MSG(SelfSurveyCommandMsg_t, self_survey_command, std::uint8_t, command, = 0);
PXQ_RECORD_MSG(SelfSurveyStatusMsg_t, self_survey_status, PXQ_N(SelfSurveyStatus_t), status, selfSurveyStatus);

PXQ_MSG(SerialRs232ModeMsg_t, serial_rs232_mode) { v.f(m.port); v.f(m.rs232); }
PXQ_N(Port_t) port{};
bool rs232 = false;
};

PXQ_SHARED_MSG(SerialPortConfigMsg_t, serial_port_config, serialPortConfigMsgOf);
PXQ_ONE_FIELD_MSG(StarfireAlmStatusMsg_t, sf_alm_status, bool, newAlmanacReady, = false);
PXQ_RECORD_MSG(StarfireAlmSwitchModeMsg_t, sf_alm_switch_mode, PXQ_N(StarfireAlmSwitchPolicy_t), policy, starfireAlmSwitchPolicy);
PXQ_SHARED_MSG(ShutdownMsg_t, shutdown, shutdownMsgOf);
PXQ_ONE_FIELD_MSG(SolidEarthTideMsg_t, solid_earth_tide, bool, use, = false);
PXQ_ONE_FIELD_MSG(TalkerIdMsg_t, talker_id, PXQ_N(TalkerIdMode_t), mode, {});

// One record per port value 0 to 13, whatever the ports in use.
PXQ_MSG(TxRxInfoMsg_t, txrx_info) { v.array(m.infos, [](auto& w, auto& r) { pannix_fields::txRx(w, r); }); }
std::array<PXQ_N(PortTxRxInfo_t), PXQ_N(PortCount)> infos{};
};

PXQ_ONE_FIELD_MSG(UsbModeMsg_t, usb_mode, PXQ_N(UsbMode_t), mode, {});
PXQ_EMPTY_MSG(UseNewStarfireAlmMsg_t, use_new_sf_alm);
PXQ_SHARED_MSG(UserDefinedSatMsg_t, user_defined_sat, userDefinedSatMsgOf);
PXQ_RECORD_MSG(VerticalModeMsg_t, vertical_mode, PXQ_N(VerticalConfig_t), config, verticalConfig);
PXQ_ONE_FIELD_MSG(WebControlMsg_t, web_control, bool, enabled, = false);
PXQ_SHARED_MSG(WebUiUploadCmdMsg_t, webui_upload_cmd, webUiUploadCmdMsgOf);
PXQ_SHARED_MSG(WebUiUploadStateMsg_t, webui_upload_state, webUiUploadStateMsgOf);
PXQ_ONE_FIELD_MSG(WebUiUploadPercentMsg_t, webui_upload_percent, double, percent, = 0);

PXQ_SHARED_MSG(WiFiClientMsg_t, wifi_client, wiFiClientMsgOf);

PXQ_RECORD_MSG(WiFiClientApMsg_t, wifi_client_ap, PXQ_N(WiFiClientAp_t), ap, wiFiClientAp);
PXQ_EMPTY_MSG(WiFiClientApStartMsg_t, wifi_client_ap_start);

PXQ_SHARED_MSG(WiFiClientStatusMsg_t, wifi_client_status, wiFiClientStatusMsgOf);

PXQ_SHARED_MSG(WiFiControlMsg_t, wifi_control, wiFiControlMsgOf);

PXQ_SHARED_MSG(WiFiPasskeyMsg_t, wifi_passkey, wiFiPasskeyMsgOf);

PXQ_ONE_FIELD_MSG(WiFiVersionMsg_t, wifi_version, std::string, version, );
PXQ_SHARED_MSG(WrappedCorrOutputMsg_t, wrapped_corr_output, wrappedCorrOutputMsgOf);

#undef PXQ_MSG
#undef PXQ_EMPTY_MSG
#undef PXQ_ONE_FIELD_MSG
#undef PXQ_RECORD_MSG
#undef PXQ_SHARED_MSG
#undef PXQ_ID

// The library compiles every message's codec once (pannixMessageCodecs.cpp),
// and so does the test support library; code built with PXQ_CODECS_LINKED
// links those instead of compiling its own.
#ifdef PXQ_CODECS_LINKED
#define PXQ_EXTERN_CODEC(stem) VORN_PROXY_EXTERN_CODEC(PXQ_N(stem))
PANNIX_ALL_MESSAGES(PXQ_EXTERN_CODEC)
#undef PXQ_EXTERN_CODEC
#endif

} // namespace vorn_common_qt

#endif
