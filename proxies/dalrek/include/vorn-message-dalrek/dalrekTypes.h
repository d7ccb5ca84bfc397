#ifndef VORN_MESSAGE_DALREK_TYPES_H
#define VORN_MESSAGE_DALREK_TYPES_H

// Value enumerations of the dalrek receiver. Every one travels as one byte;
// values are the receiver's and pass unchanged between driver and proxy, so
// values without a name here are still carried as read. The setting values
// the driver names too are the family's (dalrek_family/setting_values.h,
// the ports in dalrek_family/family_data.h) or the maker's families'
// (devmsg/shared_setting_values.h).

#include "dalrek_family/family_data.h"
#include "devmsg/shared_setting_values.h"
#include "dalrek_family/setting_values.h"

#include <cstdint>

namespace vorn_common_qt {

// The values the maker's families share are named as this family's own
// types: its proxy class stands for the family.
class remoteDalrekDevice_t;

// The ports are the family's (dalrek_com1 .. dalrek_no_port, which stands
// for none).
using dalrekPort_t = dalrek_family::dalrek_port_t;
using namespace dalrek_family::ports;
constexpr int dalrekPortCount = dalrek_family::no_port;

using dalrekDiffMode_t = dalrek_family::setting_values::diff_mode_t;
using dalrekOutputMethod_t = dalrek_family::setting_values::output_method_t;
using dalrekGeoidalModel_t = dalrek_family::setting_values::geoidal_model_t;
using dalrekVcomMode_t = dalrek_family::setting_values::vcom_mode_t;
using dalrekNtripDevice_t = dalrek_family::setting_values::ntrip_devices::device_t;
using dalrekNtripCommand_t = dalrek_family::setting_values::ntrip_cmds::cmd_t;

using dalrekAntennaAlignmentMode_t = devmsg::antenna_alignments<remoteDalrekDevice_t>::mode_t;
using dalrekCorrectionType_t = devmsg::correction_types<remoteDalrekDevice_t>::corr_t;
using dalrekStarfireSource_t = devmsg::starfire_sources<remoteDalrekDevice_t>::sf_source_t;
using dalrekVerticalMode_t = devmsg::vertical_modes<remoteDalrekDevice_t>::mode_t;
using dalrekDynamicMode_t = devmsg::dynamic_modes<remoteDalrekDevice_t>::mode_t;
using dalrekMultipathMode_t = devmsg::rtk_multipaths<remoteDalrekDevice_t>::mode_t;
using dalrekRtkFixMode_t = devmsg::rtk_fix_modes<remoteDalrekDevice_t>::mode_t;
using dalrekRtkGlonassState_t = devmsg::rtk_glonass_values<remoteDalrekDevice_t>::state_t;
using dalrekRtkGlonassType_t = devmsg::rtk_glonass_values<remoteDalrekDevice_t>::type_t;
using dalrekNetPriority_t = devmsg::net_priorities<remoteDalrekDevice_t>::priority_t;
using dalrekGgaMode_t = devmsg::gga_values<remoteDalrekDevice_t>::mode_t;
using dalrekUsbMode_t = dalrek_family::setting_values::usb_modes::mode_t;
using dalrekNtripAutoConnect_t = devmsg::ntrip_settings<remoteDalrekDevice_t>::auto_conn_t;
using dalrekNtripAuth_t = devmsg::ntrip_settings<remoteDalrekDevice_t>::authentication_t;
using dalrekTalkerIdMode_t = devmsg::talker_ids<remoteDalrekDevice_t>::mode_t;
using dalrekRtgUseMode_t = devmsg::rtg_use_modes<remoteDalrekDevice_t>::mode_t;
using dalrekNmeaStandard_t = devmsg::nmea_standards<remoteDalrekDevice_t>::std_t;
using dalrekStarfireAlmSwitchMode_t = devmsg::sf_alm_switch_modes<remoteDalrekDevice_t>::mode_t;
using dalrekBluetoothCommand_t = devmsg::bluetooth_commands<remoteDalrekDevice_t>::cmd_t;
using dalrekOutputDatum_t = devmsg::output_datums<remoteDalrekDevice_t>::output_datum_t;
using dalrekFirmwareComponent_t = dalrek_family::setting_values::fw_components::component_t;
constexpr int dalrekFirmwareComponentCount = dalrek_family::setting_values::fw_components::count;
using dalrekFirmwareUpdateStatus_t = devmsg::firmware_statuses<remoteDalrekDevice_t>::status_t;
using dalrekRtcmVersion_t = devmsg::rtcm_versions<remoteDalrekDevice_t>::mode_t;
using dalrekLogDevice_t = dalrek_family::setting_values::log_devices::device_t;
constexpr int dalrekLogDeviceCount = dalrek_family::setting_values::log_devices::count;
using dalrekLogCommand_t = dalrek_family::setting_values::log_cmds::cmd_t;
using dalrekLogState_t = dalrek_family::setting_values::log_states::state_t;
using dalrekFilesystem_t = dalrek_family::setting_values::fs_types::fs_type_t;
using dalrekNtripMode_t = devmsg::ntrip_state_modes<remoteDalrekDevice_t>::mode_t;
using dalrekWebUiUploadState_t = devmsg::webui_upload_states<remoteDalrekDevice_t>::state_t;
using dalrekWebUiUploadCommand_t = devmsg::webui_upload_commands<remoteDalrekDevice_t>::cmd_t;
using dalrekSelfSurveyCommand_t = devmsg::self_survey_commands<remoteDalrekDevice_t>::cmd_t;
using dalrekUserSatOperation_t = devmsg::user_sat_operations<remoteDalrekDevice_t>::op_t;
using dalrekShutdownCommand_t = devmsg::shutdown_commands<remoteDalrekDevice_t>::cmd_t;
using dalrekMonitorRate_t = devmsg::monitor_rates<remoteDalrekDevice_t>::rate_t;
using dalrekDatum_t = devmsg::nav_datums<remoteDalrekDevice_t>::datum_t;
using dalrekGeoid_t = devmsg::nav_datums<remoteDalrekDevice_t>::geoid_t;
using dalrekNavMode_t = devmsg::nav_datums<remoteDalrekDevice_t>::nav_mode_t;
using dalrekNavSource_t = devmsg::nav_datums<remoteDalrekDevice_t>::nav_source_t;

} // namespace vorn_common_qt

#endif
