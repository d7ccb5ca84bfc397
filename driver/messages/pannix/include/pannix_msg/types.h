#ifndef PANNIX_MSG_TYPES_H
#define PANNIX_MSG_TYPES_H

// Identifiers, ports and shared enumerations of the pannix device message set
// (vorn::pannix_*, or vorn::torvel_* in the torvel build), and the family
// traits the message templates are instantiated with.

#include "pannix_family/device_messages.h"
#include "pannix_family/family_data.h"
#include "pannix_family/ports.h"
#include "pannix_family/setting_values.h"
#include "pannix_msg/variant.h"

#include <devmsg/shared_setting_values.h>
#include <devmsg/profile_commands.h>
#include <devmsg/msg_base.h>

#include <cstddef>
#include <string>

namespace vorn {

// Message identifiers, from the family's list; type_all (0) only in the query.
enum class PNX_N(type_t) : unsigned char {
    type_all = pannix_family::device_msg::query_all,
#define PNX_TYPE_ROW(name, id) name = id,
    PANNIX_DEVICE_MESSAGES(PNX_TYPE_ROW)
#undef PNX_TYPE_ROW
};

// The highest identifier of the set; the driver ignores types above it.
constexpr unsigned PNX_N(last_type) = 103;

// The receiver's ports, from the family data, as a type of this build's own
// (the family traits below name it); no_port (14) stands for none.
struct PNX_N(family_t);
using PNX_N(port_t) = pannix_family::port_values<PNX_N(family_t)>::port_t;

// A correction source, Wi-Fi security and the firmware components (the
// maker's families' values as this build's own types).
using PNX_N(corr_t) = devmsg::correction_types<PNX_N(family_t)>::corr_t;
using PNX_N(fw_component_t) = devmsg::quintar_firmware_components<PNX_N(family_t)>::component_t;
using PNX_N(security_type_t) = devmsg::wifi_securities<PNX_N(family_t)>::security_t;

// The family's values for the message templates.
struct PNX_N(family_t) : pannix_family::setting_values {
    using type_t = PNX_N(type_t);
    using port_t = PNX_N(port_t);
    using corr_t = PNX_N(corr_t);
    using security_type_t = PNX_N(security_type_t);

    static constexpr port_t no_port = port_t::no_port;
    static constexpr unsigned port_count = pannix_family::port_values<PNX_N(family_t)>::count;

    static inline const char* const default_base_name = "DAZIDIDAV1";
    // extended_nav_info has no rapid-recovery flag; GGAMODE has the
    // corrections-age scaling.
    static constexpr bool ext_nav_has_rapid_recovery = false;
    static constexpr bool gga_has_scaling = true;
    // The misket values of the remaining template settings.
    using key_names = devmsg::keys::default_key_names;
    using fw_component_t = PNX_N(fw_component_t);
    static constexpr bool eth_config_has_source = true, survey_reports_remaining = false;
    static constexpr std::size_t max_sbas_prns = 4;
    static constexpr unsigned serial_default_baud = pannix_family::default_baud;
    // Profile commands (the misket ones); the name travels with delete, save
    // as and use.
    using profile_cmds = devmsg::named_profile_cmds;

    DEVMSG_DECLARE_SETTINGS_BINDING
    DEVMSG_DECLARE_WIRE_BINDING
};

} // namespace vorn

#endif
