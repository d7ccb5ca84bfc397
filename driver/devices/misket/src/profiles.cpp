// The receiver's settings profiles, the profile dump into a file on the PC
// and the port check of a firmware update.

#include "misket_device.h"

#include "devengine/profile_replies.h"
#include "vorn/feedback.h"
#include "vorn/port_cfg.h"


void misket_device_t::handle_dev_profile(const misket::msg_profile_t& v, list_t& out)
{
    auto msg = devengine::profile_list_entry<vorn::misket_profile_list_t>(v);
    if (!msg)
        return;
    out.push_back(msg.release());
    remove_query(row_profile);
}

void misket_device_t::handle_dev_use_profile(const misket::msg_use_profile_t& v, list_t& out)
{
    settle_profile_in_use<vorn::misket_profile_t, misket::build_use_profile_t>(v, requery_pending, row_profile,
                                                                             row_use_profile, out);
}

void misket_device_t::handle_dev_profile_begin(const misket::msg_profile_begin_t& v)
{
    std::string name;
    v.get_name(name);
    profile_dump.begin_listing(name);
}

void misket_device_t::handle_dev_profile_end(list_t& out) { profile_dump.end_listing(out); }

void misket_device_t::handle_ui_profile(const vorn::misket_profile_t& m, list_t& out)
{
    if (!request_profile<misket::build_use_profile_t>(m, requery_pending, out))
        return;
    add_query(row_profile);
    add_query(row_use_profile);
}

void misket_device_t::handle_ui_profile_dump(const vorn::misket_profile_dump_t& m, list_t& out)
{
    request_profile_dump(m.path, out);
}

// An update can run over the receiver's serial and USB ports, and over an
// Ethernet port when the PC's port is a TCP Connect link.
bool misket_device_t::firmware_port_ok()
{
    if (active_port <= 5)
        return true;
    if (active_port < 7 || active_port > 14)
        return false;
    vorn::net_port_cfg_t cfg;
    return get_parent() && get_parent()->get_net_port_cfg(get_port_id(), cfg)
           && cfg.protocol == vorn::NET_PROTOCOL_TCP_CONNECT;
}

void misket_device_t::handle_ui_firmware_update(const vorn::misket_firmware_update_t& m, list_t& out)
{
    start_firmware_update(m, firmware_port_ok(), out);
}
