#ifndef VORN_MESSAGE_PANNIX_TYPES_H
#define VORN_MESSAGE_PANNIX_TYPES_H

// Value enumerations of the pannix (torvel) receiver. Every one travels as
// one byte (the codec's generic enumeration operator); values are the
// receiver's and the driver's and pass unchanged between driver and proxy,
// so values without a name here are still carried as read. The setting
// values the driver names too are the family's
// (pannix_family/setting_values.h, the same for pannix and torvel;
// pannix_family/ports.h) or the maker's families'
// (devmsg/shared_setting_values.h), the last two as types of this build's
// own.

#include "vorn-message-pannix/pannixVariant.h"

#include "devmsg/shared_setting_values.h"
#include "pannix_family/ports.h"
#include "pannix_family/setting_values.h"

#include <cstdint>

namespace vorn_common_qt {

// The ports are the family's (Port_t::com1 .. Port_t::no_port, which stands
// for none or a name not known), as a type of this build's own: its proxy
// class names it.
class PXQ_PROXY;
using PXQ_N(Port_t) = pannix_family::port_values<PXQ_PROXY>::port_t;
constexpr int PXQ_N(PortCount) = pannix_family::port_values<PXQ_PROXY>::count;

using PXQ_N(Antenna_t) = devmsg::antennas<PXQ_PROXY>::antenna_t;
constexpr int PXQ_N(AntennaCount) = devmsg::antennas<PXQ_PROXY>::count;
using PXQ_N(AntennaAlignmentMode_t) = devmsg::antenna_alignments<PXQ_PROXY>::mode_t;
using PXQ_N(CorrectionType_t) = devmsg::correction_types<PXQ_PROXY>::corr_t;
using PXQ_N(CorrectionSelection_t) = devmsg::correction_selections<PXQ_PROXY>::selection_t;
using PXQ_N(StarfireSource_t) = devmsg::starfire_sources<PXQ_PROXY>::sf_source_t;
using PXQ_N(BluetoothCommand_t) = devmsg::bluetooth_commands<PXQ_PROXY>::cmd_t;
using PXQ_N(VerticalMode_t) = devmsg::vertical_modes<PXQ_PROXY>::mode_t;
using PXQ_N(DynamicMode_t) = devmsg::dynamic_modes<PXQ_PROXY>::mode_t;
using PXQ_N(MultipathMode_t) = devmsg::rtk_multipaths<PXQ_PROXY>::mode_t;
using PXQ_N(RtkFixMode_t) = devmsg::rtk_fix_modes<PXQ_PROXY>::mode_t;
using PXQ_N(RtkGlonassState_t) = devmsg::rtk_glonass_values<PXQ_PROXY>::state_t;
// Any other value is an unknown receiver type.
using PXQ_N(RtkGlonassType_t) = devmsg::rtk_glonass_values<PXQ_PROXY>::type_t;
using PXQ_N(OutputMethod_t) = pannix_family::setting_values::output_method_t;
using PXQ_N(DiffMode_t) = pannix_family::setting_values::diff_mode_t;
using PXQ_N(NetPriority_t) = devmsg::net_priorities<PXQ_PROXY>::priority_t;
using PXQ_N(GeoidalModel_t) = pannix_family::setting_values::geoidal_model_t;
using PXQ_N(GgaMode_t) = devmsg::gga_values<PXQ_PROXY>::mode_t;
// Scaled: the receiver writes the GGA correction age divided by ten.
using PXQ_N(GgaCorrectionsScaling_t) = devmsg::gga_values<PXQ_PROXY>::corrections_scaling_t;
using PXQ_N(UsbMode_t) = devmsg::usb_modes<PXQ_PROXY>::mode_t;
using PXQ_N(VcomMode_t) = pannix_family::setting_values::vcom_mode_t;
using PXQ_N(TalkerIdMode_t) = devmsg::talker_ids<PXQ_PROXY>::mode_t;
using PXQ_N(RtgUseMode_t) = devmsg::rtg_use_modes<PXQ_PROXY>::mode_t;
using PXQ_N(NmeaStandard_t) = devmsg::nmea_standards<PXQ_PROXY>::std_t;
// The automatic switch carries hours and minutes.
using PXQ_N(StarfireAlmSwitchMode_t) = devmsg::sf_alm_switch_modes<PXQ_PROXY>::mode_t;
using PXQ_N(OutputDatum_t) = devmsg::output_datums<PXQ_PROXY>::output_datum_t;
// Mode 0 (off) carries no protocol.
using PXQ_N(NtripPPPMode_t) = pannix_family::setting_values::ntrip_ppp_values::mode_t;
using PXQ_N(NtripPPPProtocol_t) = pannix_family::setting_values::ntrip_ppp_values::protocol_t;
using PXQ_N(EthernetConfigSource_t) = devmsg::ethernet_sources<PXQ_PROXY>::ethernet_config_source_t;
using PXQ_N(WiFiClientAction_t) = devmsg::wifi_client_actions<PXQ_PROXY>::action_t;
using PXQ_N(WiFiRole_t) = devmsg::wifi_controls<PXQ_PROXY>::role_t;
using PXQ_N(WiFiSecurity_t) = devmsg::wifi_securities<PXQ_PROXY>::security_t;
using PXQ_N(WiFiState_t) = devmsg::wifi_controls<PXQ_PROXY>::state_t;
using PXQ_N(FirmwareComponent_t) = devmsg::quintar_firmware_components<PXQ_PROXY>::component_t;
constexpr int PXQ_N(FirmwareComponentCount) = devmsg::quintar_firmware_components<PXQ_PROXY>::count;
using PXQ_N(FirmwareUpdateStatus_t) = devmsg::firmware_statuses<PXQ_PROXY>::status_t;
using PXQ_N(RtcmVersion_t) = devmsg::rtcm_versions<PXQ_PROXY>::mode_t;
using PXQ_N(WebUiUploadState_t) = devmsg::webui_upload_states<PXQ_PROXY>::state_t;
using PXQ_N(WebUiUploadCommand_t) = devmsg::webui_upload_commands<PXQ_PROXY>::cmd_t;
using PXQ_N(SelfSurveyCommand_t) = devmsg::self_survey_commands<PXQ_PROXY>::cmd_t;
using PXQ_N(UserSatOperation_t) = devmsg::user_sat_operations<PXQ_PROXY>::op_t;
using PXQ_N(ShutdownCommand_t) = devmsg::shutdown_commands<PXQ_PROXY>::cmd_t;
using PXQ_N(MonitorRate_t) = devmsg::monitor_rates<PXQ_PROXY>::rate_t;
using PXQ_N(NavMode_t) = devmsg::nav_datums<PXQ_PROXY>::nav_mode_t;
using PXQ_N(NavSource_t) = devmsg::nav_datums<PXQ_PROXY>::nav_source_t;
using PXQ_N(Datum_t) = devmsg::nav_datums<PXQ_PROXY>::datum_t;
using PXQ_N(Geoid_t) = devmsg::nav_datums<PXQ_PROXY>::geoid_t;

} // namespace vorn_common_qt

#endif
