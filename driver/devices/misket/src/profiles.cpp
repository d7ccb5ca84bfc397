// The receiver's settings profiles, the profile dump into a file on the PC
// and the port check of a firmware update.

#include "misket_device.h"

#include "devengine/profile_replies.h"
#include "vorn/feedback.h"
#include "vorn/port_cfg.h"

void misket_device_t::handle_dev_use_profile(const misket::msg_use_profile_t& v, list_t& out)
{
    std::string name;
    const bool named = devengine::profile_in_use<vorn::misket_profile_t>(
        *this, v, misket::msg_use_profile_t::name_none, requery_pending, name, out, [&] {
            misket::build_profile_t save(this);
            save.set_save_as("DEFAULT");
            push_cmd_dev(save, out);
            misket::build_use_profile_t use(this);
            use.set_name("DEFAULT");
            push_cmd_dev(use, out);
            add_query(row_profile);
            add_query(row_use_profile);
        });
    if (named)
        remove_query(row_use_profile);
}

// Delete, list, active name, save, save as, use (a switch: every row is
// asked again once the receiver reports the new profile); the listing and
// the profile in use are asked again after each.
void misket_device_t::handle_ui_profile(const vorn::misket_profile_t& m, list_t& out)
{
    if (!request_profile<misket::build_use_profile_t>(m, requery_pending, row_use_profile, out))
        return;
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
    return port_allows_update(update_port(), 5, 7, 14);
}

void misket_device_t::handle_ui_firmware_update(const vorn::misket_firmware_update_t& m, list_t& out)
{
    start_firmware_update(m, firmware_port_ok(), out);
}
