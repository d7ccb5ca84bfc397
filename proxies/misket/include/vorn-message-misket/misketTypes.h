#ifndef VORN_MESSAGE_MISKET_TYPES_H
#define VORN_MESSAGE_MISKET_TYPES_H

// Value enumerations of the misket receiver. Every one travels as one byte
// (the codec's generic enumeration operator); values are the receiver's and
// pass unchanged between driver and proxy, so values without a name here
// are still carried as read. The setting values the driver names too are
// the family's (misket_family/setting_values.h, misket_family/ports.h) or
// the maker's families' (devmsg/shared_setting_values.h).

#include "devmsg/shared_setting_values.h"
#include "misket_family/ports.h"
#include "misket_family/setting_values.h"

#include <QMetaType>

#include <cstdint>

namespace vorn_common_qt {

// The values the maker's families share are named as this family's own
// types: its proxy class stands for the family.
class remoteMisketDevice_t;

// The ports are the family's (misket_com1 .. misket_no_port, which stands
// for none).
using misketPort_t = misket_family::misket_port_t;
using namespace misket_family::ports;
constexpr int misketPortCount = misket_family::port_count;

using misketAntenna_t = devmsg::antennas<remoteMisketDevice_t>::antenna_t;
constexpr int misketAntennaCount = devmsg::antennas<remoteMisketDevice_t>::count;
using misketAntennaAlignmentMode_t = devmsg::antenna_alignments<remoteMisketDevice_t>::mode_t;
using misketBluetoothCommand_t = devmsg::bluetooth_commands<remoteMisketDevice_t>::cmd_t;
using misketCorrectionSelection_t = devmsg::correction_selections<remoteMisketDevice_t>::selection_t;
using misketCorrectionType_t = devmsg::correction_types<remoteMisketDevice_t>::corr_t;
using misketDatum_t = devmsg::nav_datums<remoteMisketDevice_t>::datum_t;
using misketDiffMode_t = misket_family::setting_values::diff_mode_t;
using misketDynamicMode_t = devmsg::dynamic_modes<remoteMisketDevice_t>::mode_t;
using misketEthernetConfigSource_t = devmsg::ethernet_sources<remoteMisketDevice_t>::ethernet_config_source_t;
using misketFirmwareComponent_t = devmsg::quintar_firmware_components<remoteMisketDevice_t>::component_t;
constexpr int misketFirmwareComponentCount = devmsg::quintar_firmware_components<remoteMisketDevice_t>::count;
using misketFirmwareUpdateStatus_t = devmsg::firmware_statuses<remoteMisketDevice_t>::status_t;
using misketGeoid_t = devmsg::nav_datums<remoteMisketDevice_t>::geoid_t;
using misketGeoidalModel_t = misket_family::setting_values::geoidal_model_t;
using misketGgaMode_t = devmsg::gga_values<remoteMisketDevice_t>::mode_t;
using misketMultipathMode_t = devmsg::rtk_multipaths<remoteMisketDevice_t>::mode_t;
using misketNavMode_t = devmsg::nav_datums<remoteMisketDevice_t>::nav_mode_t;
using misketNavSource_t = devmsg::nav_datums<remoteMisketDevice_t>::nav_source_t;
using misketNetPriority_t = devmsg::net_priorities<remoteMisketDevice_t>::priority_t;
using misketNmeaStandard_t = devmsg::nmea_standards<remoteMisketDevice_t>::std_t;
using misketNtripAuth_t = devmsg::ntrip_settings<remoteMisketDevice_t>::authentication_t;
using misketNtripAutoConnect_t = devmsg::ntrip_settings<remoteMisketDevice_t>::auto_conn_t;
using misketNtripDevice_t = misket_family::setting_values::ntrip_devices::device_t;
using misketNtripCommand_t = misket_family::setting_values::ntrip_cmds::cmd_t;
using misketNtripMode_t = devmsg::ntrip_state_modes<remoteMisketDevice_t>::mode_t;
using misketOutputDatum_t = devmsg::output_datums<remoteMisketDevice_t>::output_datum_t;
using misketOutputMethod_t = misket_family::setting_values::output_method_t;
using misketRtcmVersion_t = devmsg::rtcm_versions<remoteMisketDevice_t>::mode_t;
using misketRtgUseMode_t = devmsg::rtg_use_modes<remoteMisketDevice_t>::mode_t;
using misketRtkFixMode_t = devmsg::rtk_fix_modes<remoteMisketDevice_t>::mode_t;
using misketRtkGlonassState_t = devmsg::rtk_glonass_values<remoteMisketDevice_t>::state_t;
using misketRtkGlonassType_t = devmsg::rtk_glonass_values<remoteMisketDevice_t>::type_t;
using misketStarfireAlmSwitchMode_t = devmsg::sf_alm_switch_modes<remoteMisketDevice_t>::mode_t;
using misketStarfireSource_t = devmsg::starfire_sources<remoteMisketDevice_t>::sf_source_t;
using misketTalkerIdMode_t = devmsg::talker_ids<remoteMisketDevice_t>::mode_t;
using misketUsbMode_t = devmsg::usb_modes<remoteMisketDevice_t>::mode_t;
using misketVcomMode_t = misket_family::setting_values::vcom_mode_t;
using misketVerticalMode_t = devmsg::vertical_modes<remoteMisketDevice_t>::mode_t;
using misketWebUiUploadState_t = devmsg::webui_upload_states<remoteMisketDevice_t>::state_t;
using misketWebUiUploadCommand_t = devmsg::webui_upload_commands<remoteMisketDevice_t>::cmd_t;
using misketSelfSurveyCommand_t = devmsg::self_survey_commands<remoteMisketDevice_t>::cmd_t;
using misketUserSatOperation_t = devmsg::user_sat_operations<remoteMisketDevice_t>::op_t;
using misketShutdownCommand_t = devmsg::shutdown_commands<remoteMisketDevice_t>::cmd_t;
using misketMonitorRate_t = devmsg::monitor_rates<remoteMisketDevice_t>::rate_t;
using misketWiFiClientAction_t = devmsg::wifi_client_actions<remoteMisketDevice_t>::action_t;
using misketWiFiRole_t = devmsg::wifi_controls<remoteMisketDevice_t>::role_t;
using misketWiFiSecurity_t = devmsg::wifi_securities<remoteMisketDevice_t>::security_t;
using misketWiFiState_t = devmsg::wifi_controls<remoteMisketDevice_t>::state_t;

} // namespace vorn_common_qt

#endif
