/*
 * Turns the values of the receiver's settings into the words a snapshot prints. The free functions
 * do the work, and texts_t gathers some of them under the names the engine's shared sections ask
 * for. A section receives texts_t as a template argument and calls its static members, so no
 * object is made; the misket sections call the free functions directly. Fixed words come back as
 * const char pointers, while texts put together at run time come back as std::string by value.
 */
#ifndef MISKET_SNAPSHOT_TEXTS_H
#define MISKET_SNAPSHOT_TEXTS_H

// The words a misket snapshot shows for the values of the receiver's
// settings. Enumeration texts give the core's unknown text for a value
// their table does not list.

#include "misket_msg/messages.h"

#include <string>

namespace misket_snapshot {

const char* antenna_align_string(vorn::misket_ant_align_t::mode_t v);
const char* correction_type_string(vorn::misket_corr_t v);
const char* dynamic_mode_string(vorn::misket_dynamics_t::mode_t v);
const char* ethernet_source_string(vorn::misket_ethernet_config_t::ethernet_config_source_t v);
const char* ethernet_vcom_mode_string(vorn::misket_ethernet_vcom_t::mode_t v);
const char* force_talker_string(vorn::misket_talker_id_t::mode_t v);
// The first word is the core's text for none and the last is the engine's default text; the named
// models stand between them.
const char* geoidal_model_string(vorn::misket_geoidal_model_t::model_t v);
const char* gga_mode_string(vorn::misket_gga_mode_t::mode_t v);
const char* gga_quality_string(vorn::misket_gga_mode_t::quality_t v);
const char* net_priority_string(vorn::misket_correction_net_priority_t::priority_t v);
const char* nmea_std_string(vorn::misket_nmea_standard_t::std_t v);
const char* ntrip_auto_conn_string(vorn::misket_ntrip_config_t::auto_conn_t v);
const char* ntrip_auth_string(vorn::misket_ntrip_config_t::authentication_t v);
const char* output_datum_string(vorn::misket_datum_t::output_datum_t v);
const char* rtg_use_mode_string(vorn::misket_rtg_use_mode_t::mode_t v);
const char* rtcm_version_string(vorn::misket_rtcm_version_t::mode_t v);
const char* rtk_fix_mode_string(vorn::misket_rtk_fix_mode_t::mode_t v);
const char* rtk_multipath_string(vorn::misket_rtk_multipath_t::mode_t v);
const char* rtk_glonass_state_string(vorn::misket_rtk_glonass_t::state_t v);
const char* rtk_glonass_type_string(vorn::misket_rtk_glonass_t::type_t v);
const char* sf_alm_switch_mode_string(vorn::misket_sf_alm_switch_mode_t::mode_t v);
const char* usb_mode_string(vorn::misket_usb_mode_t::mode_t v);
const char* vertical_mode_string(vorn::misket_vertical_mode_t::mode_t v);
const char* correction_selection_string(vorn::misket_correction_selection_t::selection_t v);
// The words follow the order of the values: five rover modes, then eleven base modes. A new mode
// must go in at the place of its value, or the words after it shift.
const char* diff_mode_string(vorn::misket_diff_mode_t::mode_t v);
// The tracking state of a correction-service satellite channel.
const char* correction_sat_stats_status_string(unsigned char v);

// "Antenna 1" for index 0.
std::string antenna_string(unsigned index);
// "COM1" .. "NTRIPS" for ports 0 .. 18.
std::string port_string(unsigned port);
// The receiver's refusal name "??" reads "NAK".
std::string convert_nak_string(const std::string& name);
unsigned interval_to_rate(double interval);
std::string output_block_string(const vorn::misket_output_t::block_t& block);
std::string sf_alm_switch_time_string(unsigned hours, unsigned minutes);

// The misket words of the engine's shared snapshot sections.
struct texts_t {
    // The parameter types here are the misket enumerations, so a section handing over another
    // family's value fails to compile.
    static const char* geoidal_model(vorn::misket_geoidal_model_t::model_t v) { return geoidal_model_string(v); }
    static const char* diff_mode(vorn::misket_diff_mode_t::mode_t v) { return diff_mode_string(v); }
    static const char* vcom_mode(vorn::misket_ethernet_vcom_t::mode_t v) { return ethernet_vcom_mode_string(v); }
    static std::string port(unsigned p) { return port_string(p); }
    // Message names pass through the refusal conversion, so a refused output is listed in readable
    // form.
    static std::string output_msg(const std::string& name) { return convert_nak_string(name); }
    static std::string output_block(const vorn::misket_output_t::block_t& b) { return output_block_string(b); }
    static const char* usb_mode(vorn::misket_usb_mode_t::mode_t v) { return usb_mode_string(v); }
    // Takes an unsigned number, unlike the other enumeration members, so the conversion to the
    // enumeration happens here.
    static const char* ethernet_source(unsigned v)
    {
        // A number beyond the two listed sources, such as 9, gives the unknown text.
        return ethernet_source_string(static_cast<vorn::misket_ethernet_config_t::ethernet_config_source_t>(v));
    }
};

} // namespace misket_snapshot

#endif
