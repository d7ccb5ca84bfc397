// Requests about the receiver's serial ports (serial settings, RS-232 or
// RS-422 mode), the server's change of the PC-side serial settings, and the
// switch of automatic serial-settings search.

#include "misket_device.h"

#include "devengine/port_framing.h"
#include "vorn/commands.h"

#include <memory>

namespace {

// The framing of a PORT command: always 8 data bits.
void set_framing(misket::build_port_t& b, std::uint32_t baud, vorn::parity_t parity, vorn::stop_bits_t stop_bits)
{
    devengine::set_port_framing<misket::msg_port_t>(b, baud, parity, stop_bits);
}

} // namespace

bool misket_device_t::handle_ports_request(vorn::msg_t& m, list_t& out)
{
    using T = vorn::misket_type_t;
    switch (static_cast<T>(m.type())) {
    case T::serial_port_config:
        handle_ui_serial_port_config(static_cast<vorn::misket_serial_port_config_t&>(m), out);
        return true;
    case T::serial_rs232_mode:
        handle_ui_serial_rs232_mode(static_cast<vorn::misket_serial_rs232_mode_t&>(m), out);
        return true;
    default:
        return false;
    }
}

void misket_device_t::handle_ui_serial_port_config(const vorn::misket_serial_port_config_t& m, list_t& out)
{
    const unsigned port = static_cast<unsigned>(m.port);
    if (port > vorn::misket_com4)
        return;
    if (active_port == port_unknown) {
        // applied once the PING reply names the active port
        hold(port * 100 + m.type(), std::make_unique<vorn::misket_serial_port_config_t>(m));
        return;
    }
    if (port == active_port)
        return;  // the driver keeps its own port's settings
    misket::build_port_t b(this);
    b.set_port(port + 1);
    set_framing(b, m.baud, m.parity, m.stop_bits);
    push_cmd_dev(b, out);
    add_query(row_port_com1 + port);
    profile_save_pending = true;
}

void misket_device_t::handle_ui_serial_rs232_mode(const vorn::misket_serial_rs232_mode_t& m, list_t& out)
{
    const unsigned port = static_cast<unsigned>(m.port);
    if (port != vorn::misket_com2 && port != vorn::misket_com4)
        return;
    if (active_port == port_unknown) {
        hold(port * 100 + m.type(), std::make_unique<vorn::misket_serial_rs232_mode_t>(m));
        return;
    }
    if (port == active_port)
        return;
    misket::build_serial_mode_t b(this);
    b.set_port(port + 1);
    b.set_mode(m.rs232 ? misket::msg_serial_mode_t::mode_rs232 : misket::msg_serial_mode_t::mode_rs422);
    push_cmd_dev(b, out);
    add_query(port == vorn::misket_com2 ? row_serial_mode_com2 : row_serial_mode_com4);
    profile_save_pending = true;
}

// The server changed the PC side of a serial link: the receiver's port at
// the other end follows. The command carries no port number, so the
// receiver applies it to the port it arrives on.
void misket_device_t::handle_port_cfg(vorn::cmd_port_cfg_t& cmd, list_t& out)
{
    if (serial_link_port() > vorn::misket_com4)
        return;
    misket::build_port_t b(this);
    set_framing(b, cmd.cfg.baud, cmd.cfg.parity, cmd.cfg.stop_bits);
    push_cmd_dev(b, out);
}
