// Replies about the receiver's ports: serial settings and RS-232/RS-422
// modes of the serial ports, the transmit and receive load of every port,
// and the standard-deviation mode of the GST output, which the driver keeps
// at "SMOOTH".

#include "misket_device.h"
#include "patterns.h"

#include "devengine/config_replies.h"
#include "devengine/port_load.h"
#include "devengine/serial_port_row.h"
#include "devengine/settings_entries.h"

namespace {

// Transmit and receive fields of the ports that TXRXINFOA reports.
constexpr devengine::load_fields_t load_fields[] = {
    {vorn::misket_com1, 0, 2},   {vorn::misket_com2, 20, 22}, {vorn::misket_com3, 4, 6},
    {vorn::misket_com4, 24, 26}, {vorn::misket_usb1, 32, 34}, {vorn::misket_bluetooth, 28, 30},
    {vorn::misket_eth1, 36, 38}, {vorn::misket_eth2, 40, 42}, {vorn::misket_eth3, 44, 46},
    {vorn::misket_eth4, 48, 50}, {vorn::misket_eth5, 52, 54}, {vorn::misket_eth6, 56, 58},
    {vorn::misket_eth7, 60, 62}, {vorn::misket_eth8, 64, 66},
};

} // namespace

bool misket_device_t::handle_ports_reply(const misket::msg_t& m, list_t& out)
{
    switch (m.msg_id()) {
    case misket::msg_id_port:
        handle_dev_port(misket::msg_port_t(m), out);
        return true;
    case misket::msg_id_serial_mode:
        handle_dev_serial_mode(misket::msg_serial_mode_t(m), out);
        return true;
    case misket::msg_id_txrx_info_a:
        handle_dev_txrx_info_a(misket::msg_txrx_info_a_t(m), out);
        return true;
    case misket::msg_id_std_dev_mode:
        handle_dev_std_dev_mode(misket::msg_std_dev_mode_t(m), out);
        return true;
    default:
        return false;
    }
}

void misket_device_t::handle_dev_port(const misket::msg_port_t& v, list_t& out)
{
    if (active_port != port_unknown)
        devengine::settle_serial_port(*this, v, row_port_com1, serial_port_configs, out);
}

void misket_device_t::handle_dev_serial_mode(const misket::msg_serial_mode_t& v, list_t& out)
{
    vorn::misket_serial_rs232_mode_t msg;
    if (active_port == port_unknown)
        return;
    if (!devengine::read_serial_mode(v, msg)) {
        unsigned number = 0;
        if (v.get_port(number) && (number == 2 || number == 4))
            reply_unreadable(number == 2 ? row_serial_mode_com2 : row_serial_mode_com4,
                             misket::msg_serial_mode_t::msg_name);
        else
            reply_unreadable(misket::msg_serial_mode_t::msg_name);
        return;
    }
    remove_query(msg.port == vorn::misket_com2 ? row_serial_mode_com2 : row_serial_mode_com4);
    serial_rs232_modes[msg.port] = msg;
    out.push_back(new vorn::misket_serial_rs232_mode_t(msg));
}

// COM1 to COM4 above 80 % transmit raise their high-usage alarms.
void misket_device_t::handle_dev_txrx_info_a(const misket::msg_txrx_info_a_t& v, list_t& out)
{
    auto msg = devengine::port_load<vorn::misket_txrx_info_t>(*this, v, load_fields, 4, alarm_port_load);
    if (!msg)
        return;
    cache.store(*msg, false);
    set_cache_valid(vorn::misket_type_t::txrx_info, true);
    out.push_back(msg.release());
}

void misket_device_t::handle_dev_std_dev_mode(const misket::msg_std_dev_mode_t& v, list_t& out)
{
    if (devengine::keep_std_dev_smooth<misket::build_std_dev_mode_t>(*this, v, row_std_dev_mode, out))
        profile_save_pending = true;
}
