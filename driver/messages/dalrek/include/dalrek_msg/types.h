#ifndef DALREK_MSG_TYPES_H
#define DALREK_MSG_TYPES_H

// The dalrek message identifiers, the receiver's ports, the family's shared
// enumerations and its traits for the message templates.

#include "dalrek_family/device_messages.h"
#include "dalrek_family/family_data.h"
#include "dalrek_family/setting_values.h"

#include <devmsg/msg_base.h>
#include <devmsg/shared_setting_values.h>

#include <cstddef>
#include <string>

namespace vorn {

// Message identifiers from the family's list (type_all, 0, only in a
// query), then the names the shared message templates know some of them by.
enum class dalrek_type_t : unsigned char {
    type_all = dalrek_family::device_msg::query_all,
#define DALREK_TYPE_ROW(name, id) name = id,
    DALREK_DEVICE_MESSAGES(DALREK_TYPE_ROW)
#undef DALREK_TYPE_ROW

    firmware_version = fw_version, elevation_mask = elev_mask, solid_earth_tide = set,
    correction_enable = corr_enable, correction_max_age = corr_age, vertical_mode = vert_mode,
    serial_port_config = port_comms, pps_config = pps, base_position = base_pos,
    self_survey_command = self_survey_cmd, correction_sat_list = corr_sat_list,
    correction_sat_select = corr_sat_select, user_defined_sat = user_def_sat,
    correction_net_priority = corr_net_priority, firmware_update = fw_update, firmware_progress = fw_progress,
    ethernet_config = eth_config, ethernet_vcom = eth_vcom, bluetooth_address = bluetooth_addr,
    bluetooth_command = bluetooth_cmd, rtg_use_mode = rtg_use, extended_nav_info = ext_nav_info,
};

// The highest identifier of the set.
constexpr unsigned dalrek_last_type = 108;

// The receiver's ports, from the family data (codes and texts there);
// dalrek_no_port (11) stands for none.
using dalrek_family::dalrek_port_t;
using namespace dalrek_family::ports;

// A correction source, the maker's families' values as the dalrek set's own
// type.
struct dalrek_family_t;
using dalrek_corr_t = devmsg::correction_types<dalrek_family_t>::corr_t;

// A firmware component, from the family data.
using dalrek_fw_component_t = dalrek_family::setting_values::fw_components::component_t;

// A logging device, from the family data.
using dalrek_log_device_t = dalrek_family::setting_values::log_devices::device_t;

// The keys the dalrek settings name their own way.
struct dalrek_key_names {
    static inline const std::string corr_net_priority{"corr_net_priority"};
    static inline const std::string corr_sat_manual{"corr_sat_manual"};
    static inline const std::string corr_sat_id{"corr_sat_id"};
    static inline const std::string serial_port_baud{"aux_port_baud"};
    static inline const std::string serial_port_data_bits{"aux_port_data_bits"};
    static inline const std::string serial_port_parity{"aux_port_parity"};
    static inline const std::string serial_port_stop_bits{"aux_port_stop_bits"};
    static inline const std::string output_method{"type"};
};

// The traits the shared message templates take: the dalrek identifiers,
// ports (a port usage record for each of the 11) and enumerations (the
// setting values from the family data).
struct dalrek_family_t : dalrek_family::setting_values {
    using type_t = dalrek_type_t;
    using port_t = dalrek_port_t;
    static constexpr port_t no_port = dalrek_no_port;
    static constexpr unsigned port_count = dalrek_no_port;
    using corr_t = dalrek_corr_t;
    using log_device_t = dalrek_log_device_t;
    using fw_component_t = dalrek_fw_component_t;
    using key_names = dalrek_key_names;

    // What the shared templates differ in: the dalrek Ethernet set-up has no
    // source byte, the self-survey reports the time remaining, at most two
    // SBAS PRNs travel, the auxiliary port defaults to 57600 baud.
    static constexpr bool eth_config_has_source = false;
    static constexpr bool survey_reports_remaining = true;
    static constexpr std::size_t max_sbas_prns = 2;
    static constexpr unsigned serial_default_baud = dalrek_family::default_baud;
    static constexpr bool ext_nav_has_rapid_recovery = true;
    static inline const char* const default_base_name = "QUELORREF1";

    DEVMSG_DECLARE_SETTINGS_BINDING
    DEVMSG_DECLARE_WIRE_BINDING
};

} // namespace vorn

#endif
