#ifndef MISKET_MSG_TYPES_H
#define MISKET_MSG_TYPES_H

// Identifiers, ports and shared enumerations of the misket device message set,
// and the family traits the message templates are instantiated with.

#include "misket_family/device_messages.h"
#include "misket_family/family_data.h"
#include "misket_family/ports.h"
#include "misket_family/setting_values.h"

#include <devmsg/shared_setting_values.h>
#include <devmsg/profile_commands.h>
#include <devmsg/msg_base.h>

#include <cstddef>

#include <string>

namespace vorn {

// Message identifiers, from the family's list; type_all (0) only in the query.
enum class misket_type_t : unsigned char {
    type_all = misket_family::device_msg::query_all,
#define MISKET_TYPE_ROW(name, id) name = id,
    MISKET_DEVICE_MESSAGES(MISKET_TYPE_ROW)
#undef MISKET_TYPE_ROW
};

// The highest identifier of the set; the driver ignores types above it.
constexpr unsigned misket_last_type = 106;

// The receiver's ports, from the family data.
using misket_family::misket_port_t;
using namespace misket_family::ports;

// A correction source, Wi-Fi security and the firmware components: the
// maker's families' values as the misket set's own types.
struct misket_family_t;
using misket_corr_t = devmsg::correction_types<misket_family_t>::corr_t;
using misket_fw_component_t = devmsg::quintar_firmware_components<misket_family_t>::component_t;
using misket_security_type_t = devmsg::wifi_securities<misket_family_t>::security_t;

// The family's values for the message templates.
struct misket_family_t : misket_family::setting_values {
    using type_t = misket_type_t;
    using port_t = misket_port_t;
    using corr_t = misket_corr_t;
    using security_type_t = misket_security_type_t;

    static constexpr port_t no_port = misket_no_port;
    static constexpr unsigned port_count = misket_family::port_count;

    static constexpr bool ext_nav_has_rapid_recovery = true;
    static inline const char* const default_base_name = "DAZIDIDAV1";
    static constexpr unsigned serial_default_baud = misket_family::default_baud;
    static constexpr std::size_t max_sbas_prns = 4;
    static constexpr bool survey_reports_remaining = false;
    static constexpr bool eth_config_has_source = true;
    using fw_component_t = misket_fw_component_t;
    using key_names = devmsg::keys::default_key_names;

    // Profile commands; the name travels with delete, save as and use.
    using profile_cmds = devmsg::named_profile_cmds;

    DEVMSG_DECLARE_SETTINGS_BINDING
    DEVMSG_DECLARE_WIRE_BINDING
};

} // namespace vorn

#endif
