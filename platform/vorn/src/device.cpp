#include "vorn/device.h"

#include <algorithm>

namespace vorn {

device_t::device_t(dev_controller_t* parent) : parent_(parent) {}

device_t::~device_t() = default;

bool device_t::get_serial_number(std::string&) { return false; }
bool device_t::get_firmware_version(std::string&) { return false; }
bool device_t::want_open_port() { return true; }
void device_t::shutdown(msg_list_t&) {}
void device_t::handle_port_cfg(cmd_port_cfg_t&, msg_list_t&) {}
void device_t::handle_dev_type(device_t*, msg_list_t&) {}
void device_t::handle_port_delete(unsigned, msg_list_t&) {}
void device_t::handle_auto_comms(bool, msg_list_t&) {}
void device_t::query(msg_list_t&) {}
void device_t::handle_ui_msg(msg_decoder_t&, msg_list_t&) {}
void device_t::handle_logging_cfg(const log_cfg_t&, msg_list_t&) {}
void device_t::handle_csv_output_cfg(const csv_output_cfg_t&, msg_list_t&) {}
void device_t::usb_dev_new(const std::string&, msg_list_t&) {}
void device_t::usb_dev_changed(const std::string&, msg_list_t&) {}
void device_t::usb_dev_gone(const std::string&, msg_list_t&) {}
unsigned device_t::decode(double, unsigned len, const unsigned char*, msg_list_t&) { return len; }
void device_t::handle_data_msg(const data_msg_t*, msg_list_t&) {}
unsigned device_t::output_buffer_size() { return 10240; }
double device_t::output_timeout() { return 1.0; }
void device_t::settings_reset() {}
bool device_t::settings_save(ZQConfig&) { return true; }
bool device_t::settings_load(ZQConfig&, msg_list_t&) { return true; }
bool device_t::require_save() { return false; }
bool device_t::require_save_now() { return false; }
bool device_t::settings_save_general(ZQConfig&, const std::string&) { return true; }
bool device_t::settings_load_general(ZQConfig&, const std::string&) { return false; }
void device_t::save_snapshot(const std::string&, const std::string&, std::ostream&, bool) {}
void device_t::setRawFbSet(const rawMsgSet_t&) {}
void device_t::setRotSampleSize(unsigned) {}
void device_t::on_new_log_files(bool, msg_list_t&) {}
void device_t::on_diag_mode_off(msg_list_t&) {}
bool device_t::log_state(log_cfg_t&, std::string&) const { return false; }
bool device_t::csv_output_state(csv_output_cfg_t&, std::string&) const { return false; }

unsigned device_t::get_port_id() const { return parent_ ? parent_->port_id() : 0; }

bool device_t::get_port_cfg(port_cfg_t& cfg) const
{
    return parent_ && parent_->get_port_cfg(parent_->port_id(), cfg);
}

void device_t::handle_dev_msgs(msg_list_t& list)
{
    if (parent_)
        parent_->handle_dev_msgs(parent_->port_id(), list);
    else
        list.clear_and_delete();
}

void device_t::set_flag(std::vector<bool>& v, unsigned i, bool on, bool& changed)
{
    // a sanity bound: alarm indexes are small table positions
    if (i >= 1024)
        return;
    if (v.size() <= i) {
        if (!on)
            return;
        v.resize(i + 1, false);
    }
    if (v[i] != on) {
        v[i] = on;
        changed = true;
    }
}

void device_t::general_alarm_flag(unsigned index, bool on) { set_flag(general_alarms_, index, on, alarms_changed_); }
void device_t::device_alarm_flag(unsigned index, bool on) { set_flag(device_alarms_, index, on, alarms_changed_); }

void device_t::device_alarms_off(unsigned first, unsigned last)
{
    const std::size_t end = std::min<std::size_t>(std::size_t(last) + 1, device_alarms_.size());
    for (std::size_t i = first; i < end; ++i)
        if (device_alarms_[i]) {
            device_alarms_[i] = false;
            alarms_changed_ = true;
        }
}
bool device_t::general_alarm(unsigned i) const { return i < general_alarms_.size() && general_alarms_[i]; }
bool device_t::device_alarm(unsigned i) const { return i < device_alarms_.size() && device_alarms_[i]; }

bool device_t::take_alarms_changed()
{
    bool c = alarms_changed_;
    alarms_changed_ = false;
    return c;
}

} // namespace vorn
