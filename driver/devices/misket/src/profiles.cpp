// The receiver's settings profiles, the profile dump into a file on the PC
// and the port check of a firmware update.

#include "misket_device.h"

#include "vorn/feedback.h"
#include "vorn/port_cfg.h"

#include <ctime>

void misket_device_t::handle_dev_profile(const misket::msg_profile_t& v, list_t& out)
{
    std::string name;
    int year, month, day, hour, minute, second;
    if (!v.get_name(name) || !v.get_year(year) || !v.get_month(month) || !v.get_day(day) || !v.get_hour(hour)
        || !v.get_minute(minute) || !v.get_second(second))
        return;
    std::tm tm{};
    tm.tm_year = year - 1900, tm.tm_mon = month - 1, tm.tm_mday = day;
    tm.tm_hour = hour, tm.tm_min = minute, tm.tm_sec = second, tm.tm_isdst = 0;
    auto* msg = new vorn::misket_profile_list_t;
    msg->name = name;
    msg->time = static_cast<unsigned>(std::mktime(&tm));
    out.push_back(msg);
    remove_query(row_profile);
}

void misket_device_t::handle_dev_use_profile(const misket::msg_use_profile_t& v, list_t& out)
{
    auto msg = std::make_unique<vorn::misket_profile_t>();
    if (!v.get_name(msg->name))
        return;
    if (msg->name == misket::msg_use_profile_t::name_none) {
        msg->name.clear();
        misket::build_profile_t save(this);
        save.set_save_as("DEFAULT");
        push_cmd_dev(save, out);
        misket::build_use_profile_t use(this);
        use.set_name("DEFAULT");
        push_cmd_dev(use, out);
        add_query(row_profile);
        add_query(row_use_profile);
    }
    msg->cmd = vorn::misket_profile_t::use;
    const bool named = !msg->name.empty();
    out.push_back(msg.release());
    if (requery_pending) {
        requery_pending = false;
        query(out);
    }
    if (named)
        remove_query(row_use_profile);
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
    using P = vorn::misket_profile_t;
    switch (m.cmd) {
    case P::delete_profile: {
        misket::build_profile_t b(this);
        b.set_delete(m.name);
        push_cmd_dev(b, out);
        break;
    }
    case P::list:
        break;
    case P::active_name: {
        misket::build_profile_t b(this);
        b.set_list_name();
        push_cmd_dev(b, out);
        break;
    }
    case P::save: {
        misket::build_profile_t b(this);
        b.set_save();
        push_cmd_dev(b, out);
        break;
    }
    case P::save_as: {
        misket::build_profile_t b(this);
        b.set_save_as(m.name);
        push_cmd_dev(b, out);
        break;
    }
    case P::use: {
        misket::build_use_profile_t b(this);
        b.set_name(m.name);
        push_cmd_dev(b, out);
        requery_pending = true;
        break;
    }
    default:
        return;
    }
    add_query(row_profile);
    add_query(row_use_profile);
}

// The path comes from the application, which reaches the server only
// through its socket for the same user: the file is opened as that user.
void misket_device_t::handle_ui_profile_dump(const vorn::misket_profile_dump_t& m, list_t& out)
{
    if (!profile_dump.start(m.path, out))
        return;
    misket::build_profile_t b(this);
    b.set_output(std::string());
    push_cmd_dev(b, out);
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
