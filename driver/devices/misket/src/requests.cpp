// Requests of the application: one handler per device message.

#include "misket_device.h"

#include "devengine/request_slot.h"

#include <algorithm>
#include <array>

namespace {

const std::array<const std::string*, 19> port_names = {
    &misket::msg_constants_t::port_name_com1, &misket::msg_constants_t::port_name_com2,
    &misket::msg_constants_t::port_name_com3, &misket::msg_constants_t::port_name_com4,
    &misket::msg_constants_t::port_name_usb1, &misket::msg_constants_t::port_name_usb2,
    &misket::msg_constants_t::port_name_bt,   &misket::msg_constants_t::port_name_eth1,
    &misket::msg_constants_t::port_name_eth2, &misket::msg_constants_t::port_name_eth3,
    &misket::msg_constants_t::port_name_eth4, &misket::msg_constants_t::port_name_eth5,
    &misket::msg_constants_t::port_name_eth6, &misket::msg_constants_t::port_name_eth7,
    &misket::msg_constants_t::port_name_eth8, &misket::msg_constants_t::port_name_user_log,
    &misket::msg_constants_t::port_name_data_log, &misket::msg_constants_t::port_name_ntripc,
    &misket::msg_constants_t::port_name_ntrips,
};

const std::array<const std::string*, 4> datum_names = {
    &misket::msg_datum_t::datum_default, &misket::msg_datum_t::datum_wgs84, &misket::msg_datum_t::datum_gda94,
    &misket::msg_datum_t::datum_user};

} // namespace

unsigned misket_device_t::port_from_string(const std::string& name)
{
    for (unsigned i = 0; i < port_names.size(); ++i)
        if (*port_names[i] == name)
            return i;
    return port_unknown;
}

const std::string* misket_device_t::port_to_string(unsigned port)
{
    return port < port_names.size() ? port_names[port] : nullptr;
}

bool misket_device_t::output_datum_from_string(const std::string& s, vorn::misket_datum_t::output_datum_t& v)
{
    for (unsigned i = 0; i < datum_names.size(); ++i)
        if (*datum_names[i] == s) {
            v = static_cast<vorn::misket_datum_t::output_datum_t>(i);
            return true;
        }
    return false;
}

const std::string* misket_device_t::output_datum_to_string(unsigned v)
{
    return v < datum_names.size() ? datum_names[v] : nullptr;
}

// While an update owns the port: the query and the requests that start,
// cancel or follow a job are taken at once, one-off receiver commands are
// refused, and settings wait for the job's end.
devengine::busy_rule_t misket_device_t::while_busy(unsigned type)
{
    using T = vorn::misket_type_t;
    static constexpr unsigned taken[] = {unsigned(T::query), unsigned(T::firmware_update), unsigned(T::webui_upload_cmd)};
    static constexpr unsigned refused[] = {unsigned(T::profile_dump), unsigned(T::restart), unsigned(T::shutdown),
                                           unsigned(T::self_survey_command), unsigned(T::profile)};
    return devengine::busy_rule_of(type, taken, refused);
}

// The key a request waits under while an update runs: the last request of
// each type is kept, and of each port, correction source or interface for
// the types that name one.
unsigned misket_device_t::held_key(const vorn::msg_t& m)
{
    return devengine::named_slot<vorn::misket_correction_enable_t, vorn::misket_correction_max_age_t,
                                 vorn::misket_serial_port_config_t, vorn::misket_serial_rs232_mode_t,
                                 vorn::misket_output_t, vorn::misket_output_off_t, vorn::misket_ethernet_config_t,
                                 vorn::misket_ethernet_vcom_t>(m, 0);
}

// The query request is taken as it stands; every other type of the set is
// decoded by the message set.
bool misket_device_t::handle_ui_direct(vorn::msg_decoder_t& dec, list_t& out)
{
    if (static_cast<vorn::misket_type_t>(dec.type()) != vorn::misket_type_t::query)
        return false;
    vorn::misket_query_t q(dec);
    handle_ui_query(q, out);
    return true;
}

void misket_device_t::apply_settings_msg(vorn::msg_t& m, list_t& out)
{
    using T = vorn::misket_type_t;
    if (m.category() != vorn::msg_t::CATEGORY_DEVICE)
        return;
    switch (static_cast<T>(m.type())) {
    case T::datum:
        handle_ui_datum(static_cast<vorn::misket_datum_t&>(m), out);
        break;
    case T::monitor_rate:
        handle_ui_monitor_rate(static_cast<vorn::misket_monitor_rate_t&>(m), out);
        break;
    case T::output:
        handle_ui_output(static_cast<vorn::misket_output_t&>(m), out);
        break;
    case T::output_off:
        handle_ui_output_off(static_cast<vorn::misket_output_off_t&>(m), out);
        break;
    case T::ethernet_config:
        handle_ui_ethernet_config(static_cast<vorn::misket_ethernet_config_t&>(m), out);
        break;
    case T::profile:
        handle_ui_profile(static_cast<vorn::misket_profile_t&>(m), out);
        break;
    case T::profile_dump:
        handle_ui_profile_dump(static_cast<vorn::misket_profile_dump_t&>(m), out);
        break;
    case T::firmware_update:
        handle_ui_firmware_update(static_cast<vorn::misket_firmware_update_t&>(m), out);
        break;
    case T::webui_upload_cmd:
        webui_upload_cmd(static_cast<vorn::misket_webui_upload_cmd_t&>(m), out);
        break;
    default:
        handle_area_request(m, out);
        break;
    }
}

void misket_device_t::handle_ui_datum(const vorn::misket_datum_t& m, list_t& out)
{
    requests::datum(*this, m, row_datum, out);
}

void misket_device_t::handle_ui_monitor_rate(const vorn::misket_monitor_rate_t& m, list_t& out)
{
    apply_monitor_rate(static_cast<unsigned>(m.rate), row_monitor_rate, out);
}

void misket_device_t::handle_ui_output(const vorn::misket_output_t& m, list_t& out)
{
    request_port_outputs<vorn::misket_output_off_t>(m, static_cast<unsigned>(m.port) * 100 + 59, out);
}

// kept in key order before the output list of the same port
void misket_device_t::handle_ui_output_off(const vorn::misket_output_off_t& m, list_t& out)
{
    request_port_off<vorn::misket_output_t>(m, static_cast<unsigned>(m.port) * 100 + 58, out);
}
