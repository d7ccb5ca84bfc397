// Requests about the receiver's ports: the Ethernet interface, its virtual
// serial ports, and the serial ports' settings and line mode. A serial
// request waits while the receiver has not named the port of the link, and
// one for that port itself is dropped: the driver never changes its own
// link.

#include "device.h"
#include "maker_commands.h"

#include "devengine/maker_requests.h"
#include "devengine/port_framing.h"
#include "devengine/settings_entries.h"

namespace {

using E = fam::msg_ethvcom_t;
// By the message set's mode values: restricted UDP, regular TCP.
const std::string* const vcom_modes[] = {&E::mode_udp2, &E::mode_tcp1};

} // namespace

// The cable interface only; a Wi-Fi configuration sends nothing, though a
// profile save follows all the same.
void FAM_DEVICE::handle_ui_ethernet_config(const FAM_MSG(ethernet_config)& m, list_t& out)
{
    if (m.source == FAM_MSG(ethernet_config)::ethernet)
        request<fam::build_ethconfig_t>(row_ethconfig_cable, true, out, [&](fam::build_ethconfig_t& b) {
            devengine::write_ip_config(m, b);
            return true;
        });
    profile_save_pending = true;
}

// Any named port; only ETH1 to ETH8 have a row to ask again.
void FAM_DEVICE::handle_ui_ethernet_vcom(const FAM_MSG(ethernet_vcom)& m, list_t& out)
{
    devengine::maker_requests_t<family_requests::commands_t>::ethvcom(*this, m, ethvcom_row(m.port), vcom_modes, out);
}

// COM1 to COM4: the receiver's PORT command names them 1 to 4.
void FAM_DEVICE::handle_ui_serial_port_config(const FAM_MSG(serial_port_config)& m, list_t& out)
{
    const unsigned port = static_cast<unsigned>(m.port);
    if (port > vorn::PNX_N(port_t)::com4 || !port_request(m, held_key(m)))
        return;
    request<fam::build_port_t>(row_port_com1 + port, true, out, [&](fam::build_port_t& b) {
        b.set_port(port + 1);
        devengine::set_port_framing<fam::msg_port_t>(b, m.baud, m.parity, m.stop_bits);
        return true;
    });
}

// Only COM2 and COM4 switch between RS-232 and RS-422; no row reports it.
void FAM_DEVICE::handle_ui_serial_rs232_mode(const FAM_MSG(serial_rs232_mode)& m, list_t& out)
{
    const unsigned port = static_cast<unsigned>(m.port);
    if ((port != vorn::PNX_N(port_t)::com2 && port != vorn::PNX_N(port_t)::com4) || !port_request(m, held_key(m)))
        return;
    request<fam::build_serial_mode_t>(query_rows, true, out, [&](fam::build_serial_mode_t& b) {
        using S = fam::msg_serial_mode_t;
        b.set_port(port + 1);
        b.set_mode(m.rs232 ? S::mode_rs232 : S::mode_rs422);
        return true;
    });
}
