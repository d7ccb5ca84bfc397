// Requests for the receiver's settings profiles, its logging to the drives
// ("A:" the internal flash, "B:" the USB drive), and the position, time
// and tracked signals the application gives it.

#include "dalrek_device.h"

#include "devengine/settings_entries.h"

#include <iterator>

namespace {

using D = dalrek_device_t;

// A position given to the receiver has the base position's shape.
using set_position_s =
    devengine::base_position_entry_t<vorn::dalrek_set_position_t, dalrek::msg_set_position_t,
                                     dalrek::build_set_position_t, D::row_set_position, dalrek::msg_id_set_position, true>;

// One command about a drive ("A:" or "B:"): the drive's name and the
// command's keyword by value; no drive or no keyword sends nothing. No row
// and no save: the log-file poll reports what changed.
template <class B, std::size_t N, class Set>
void drive_command(D& d, unsigned drive, unsigned value, const std::string* const (&words)[N], D::list_t& out, Set set)
{
    const std::string* name = D::log_device_to_string(drive);
    if (!name || value >= N)
        return;
    B b(&d);
    set(b, *name, *words[value]);
    d.push_cmd_dev(b, out);
}

} // namespace

// Delete, save as (decided by the receiver's next report of its profiles),
// use (a switch: every row is asked again, and profile saves wait, until
// the receiver reports the new profile, which is asked first; that report
// decides the switch) or list. The name goes through the
// builder's check: a name that would change the command sends nothing.
// The listing and the profile in use are asked again after each.
void dalrek_device_t::handle_ui_profile(const vorn::dalrek_profile_t& m, list_t& out)
{
    using P = vorn::dalrek_profile_t;
    if (m.cmd > P::list)
        return;
    if (m.cmd == P::use) {
        dalrek::build_use_profile_t use(this);
        use.set_name(m.name);
        if (push_profile_switch(use, row_use_profile, out)) {
            profile_switch_pending = true;
            profile_switch_to = m.name;
            stale_use_profile_replies = queries.unanswered(row_use_profile);
            // A save now would write the new profile's settings into the
            // old one: saves wait until the receiver reports the new name.
            profile_name.clear();
        }
    } else if (m.cmd != P::list) {
        dalrek::build_profile_t profile(this);
        if (m.cmd == P::delete_profile)
            profile.set_delete(m.name);
        else
            profile.set_save(m.name);
        push_profile_change(profile, out);
    }
    for (unsigned row : {row_profile, row_use_profile})
        add_query(row);
}

// Logging on one drive: start, stop, pause, resume, forced start, or the
// drive's signature (CHKDSK ... CREATE).
void dalrek_device_t::handle_ui_log_cmd(const vorn::dalrek_log_cmd_t& m, list_t& out)
{
    using B = dalrek::build_logfile_t;
    if (m.cmd == vorn::dalrek_log_cmd_t::signature) {
        static const std::string* const create[] = {&dalrek::build_chkdsk_t::cmd_create};
        drive_command<dalrek::build_chkdsk_t>(*this, m.device, 0, create, out, [](auto& b, auto& drive, auto& word) {
            b.set_device(drive), b.set_cmd(word);
        });
        return;
    }
    static const std::string* const cmds[] = {&B::cmd_start, &B::cmd_stop, &B::cmd_pause, &B::cmd_resume,
                                              &B::cmd_force_start};
    static_assert(std::size(cmds) == vorn::dalrek_log_cmd_t::signature, "a receiver word per command up to the signature");
    drive_command<B>(*this, m.device, m.cmd, cmds, out, [](auto& b, auto& drive, auto& word) {
        b.set_device(drive), b.set_cmd(word);
    });
}

// A drive formatted with the receiver's default, FAT or FAT32.
void dalrek_device_t::handle_ui_log_drive_format(const vorn::dalrek_log_drive_format_t& m, list_t& out)
{
    using B = dalrek::build_fs_format_t;
    static const std::string* const formats[] = {&B::fs_default, &B::fs_fat, &B::fs_fat32};
    static_assert(std::size(formats) == vorn::dalrek_family_t::fs_types::count, "a receiver word per file system");
    drive_command<B>(*this, m.device, m.fs_type, formats, out, [](auto& b, auto& drive, auto& word) {
        b.set_drive(drive), b.set_format(word);
    });
}

void dalrek_device_t::handle_ui_set_time(const vorn::dalrek_set_time_t& m, list_t& out)
{
    request<dalrek::build_set_time_t>(row_set_time, true, out, [&m](dalrek::build_set_time_t& b) {
        b.set_year(m.year), b.set_month(m.month), b.set_day(m.day);
        b.set_hour(m.hour), b.set_minute(m.minute), b.set_second(m.second);
        b.set_offset_hr(m.offset_hours), b.set_offset_min(m.offset_minutes);
        return true;
    });
}

// The signals the receiver tracks, each on or off, in the message's order.
void dalrek_device_t::handle_ui_tracking_mode(const vorn::dalrek_tracking_mode_t& m, list_t& out)
{
    request<dalrek::build_tracking_mode_t>(row_tracking_mode, true, out, [&m](dalrek::build_tracking_mode_t& b) {
        for (const auto& s : m.signals)
            b.add_signal(s.name, s.tracked);
        return true;
    });
}

void dalrek_device_t::handle_ui_log_auto_start(const vorn::dalrek_log_auto_start_t& m, list_t& out)
{
    request<dalrek::build_logfile_auto_start_t>(row_logfile_auto_start, false, out,
                                                [&m](dalrek::build_logfile_auto_start_t& b) {
                                                    b.set_enabled(m.enabled);
                                                    return true;
                                                });
}

void dalrek_device_t::handle_ui_set_position(const vorn::dalrek_set_position_t& m, list_t& out)
{
    apply_setting<set_position_s>(m, out);
}
