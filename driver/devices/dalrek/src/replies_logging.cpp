// The receiver's replies about its logging and its drives: the log-file
// states, the automatic start of logging, the disk check, the drive
// information, the drive format, the flash card and the USB port's mode.

#include "dalrek_device.h"

#include "devengine/settings_entries.h"

#include <memory>

namespace {

using D = dalrek_device_t;
using L = dalrek::msg_logfile_t;
using log_state_t = vorn::dalrek_log_state_t;

// Whether a text begins with a keyword (a longer text with that beginning
// matches).
bool state_starts_with(const std::string& text, const std::string& keyword)
{
    return text.compare(0, keyword.size(), keyword) == 0;
}

// The state a log-file line describes.
log_state_t::state_t decode_log_state(const std::string& text)
{
    static const std::pair<const std::string*, log_state_t::state_t> states[] = {
        {&L::state_stopped, log_state_t::stopped},
        {&L::state_paused, log_state_t::paused},
        {&L::state_ready, log_state_t::ready},
        {&L::state_running, log_state_t::running}};
    for (const auto& [word, state] : states)
        if (state_starts_with(text, *word))
            return state;
    return log_state_t::unknown;
}

} // namespace

bool dalrek_device_t::handle_logging_reply(const dalrek::msg_t& m, list_t& out)
{
    using namespace dalrek;
    switch (m.msg_id()) {
    case msg_id_logfile:
        handle_dev_logfile(msg_logfile_t(m), out);
        return true;
    case msg_id_logfile_auto_start:
        settle<vorn::dalrek_log_auto_start_t, msg_logfile_auto_start_t>(
            m, row_logfile_auto_start, out,
            [](const msg_logfile_auto_start_t& v, vorn::dalrek_log_auto_start_t& d) { return v.get_enabled(d.enabled); });
        return true;
    case msg_id_chkdsk: {
        std::string drive, text;
        if (!msg_chkdsk_t(m).get_state(drive, text))
            return true;
        // an unknown drive is still reported, as drive "none"
        auto* msg = new log_state_t;
        msg->device = log_device_from_string(drive);
        msg->state = log_state_t::unknown;
        msg->text = text;
        out.push_back(msg);
        return true;
    }
    case msg_id_fs_drive: {
        auto msg = std::make_unique<vorn::dalrek_log_drive_info_t>();
        std::string drive;
        msg_fs_drive_t(m).parse(drive, msg->text);
        msg->device = log_device_from_string(drive);
        if (msg->device == vorn::dalrek_log_device_t::unknown_device)
            return true;
        remove_query(msg->device == vorn::dalrek_log_device_t::flash ? row_fs_drive_a : row_fs_drive_b);
        out.push_back(msg.release());
        return true;
    }
    case msg_id_fs_format: {
        const msg_fs_format_t v(m);
        auto msg = std::make_unique<vorn::dalrek_log_drive_format_state_t>();
        std::string drive;
        if (!v.get_drive(drive) || !v.get_desc(msg->text))
            return true;
        msg->device = log_device_from_string(drive);
        if (msg->device != vorn::dalrek_log_device_t::unknown_device)
            out.push_back(msg.release());
        return true;
    }
    case msg_id_sdcard: {
        auto msg = std::make_unique<vorn::dalrek_flash_status_t>();
        if (msg_sdcard_t(m).get_desc(msg->text))
            out.push_back(msg.release());
        return true;
    }
    case msg_id_usb_mode:
        handle_dev_usb_mode(m, out);
        return true;
    default:
        return false;
    }
}

// LOGFILE lists, line by line, a drive and a text; lines without a drive
// continue the drive before them. One state per drive: its lines' texts
// joined, its state from the first line that names one.
void dalrek_device_t::handle_dev_logfile(const dalrek::msg_logfile_t& v, list_t& out)
{
    L::iter_t it(v);
    std::unique_ptr<log_state_t> open;
    std::string drive, text;
    while (it.get_state(drive, text)) {
        if (!drive.empty() && open)
            out.push_back(open.release());
        if (!open) {
            open = std::make_unique<log_state_t>();
            open->device = log_device_from_string(drive);
            open->state = log_state_t::unknown;
        }
        if (!open->text.empty())
            open->text += ", ";
        open->text += text;
        if (open->device != vorn::dalrek_log_device_t::unknown_device && open->state == log_state_t::unknown)
            open->state = decode_log_state(text);
    }
    if (open)
        out.push_back(open.release());
}

// USBMODE: host, or a device that is a serial port or a drive. As a drive
// the USB port holds the receiver's drives, which are then not asked for.
void dalrek_device_t::handle_dev_usb_mode(const dalrek::msg_t& m, list_t& out)
{
    using U = dalrek::msg_usb_mode_t;
    using M = vorn::dalrek_usb_mode_t;
    const bool taken = settle<M, U>(m, row_usb_mode, out, [](const U& v, M& d) {
        std::string mode, sub;
        if (!v.get_mode(mode))
            return false;
        if (mode == U::mode_host) {
            d.mode = M::host;
            return true;
        }
        return mode == U::mode_device && v.get_submode(sub)
               && devengine::value_of(devengine::usb_words_t<M, U>::rows, sub, d.mode);
    });
    if (taken && cached<M>().mode == M::drive) {
        remove_query(row_fs_drive_a);
        remove_query(row_fs_drive_b);
    }
}
