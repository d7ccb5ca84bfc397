// Requests for the receiver's ports: the serial settings of COM1 and COM2
// and the mode of the USB port. (Output lists are in requests.cpp, the
// server's change of the driver's own link in dalrek_device.cpp.)

#include "dalrek_device.h"

#include "devengine/port_framing.h"

// COM1 or COM2 (the receiver's ports 1 and 2), any other port ends the
// request. Before the receiver named its own port the request waits (the
// last one per port); the driver's own link is never changed this way.
void dalrek_device_t::handle_ui_port_comms(const vorn::dalrek_port_comms_t& m, list_t& out)
{
    const unsigned port = static_cast<unsigned>(m.port);
    if (port != vorn::dalrek_com1 && port != vorn::dalrek_com2)
        return;
    if (!port_request(m, held_key(m)))
        return;
    request<dalrek::build_port_t>(row_port_com1 + port, true, out, [&](dalrek::build_port_t& b) {
        b.set_port(port + 1);
        devengine::set_port_framing<dalrek::msg_port_t>(b, m.baud, m.char_size, m.parity, m.stop_bits);
        return true;
    });
}

// The USB port as a host, or as a device: a serial port or a drive.
void dalrek_device_t::handle_ui_usb_mode(const vorn::dalrek_usb_mode_t& m, list_t& out)
{
    using W = dalrek::msg_usb_mode_t;
    using M = vorn::dalrek_usb_mode_t;
    const std::string* const submodes[] = {nullptr, &W::submode_com_port, &W::submode_mass_storage};
    const unsigned mode = m.mode;
    if (mode > M::drive)
        return;
    request<dalrek::build_usb_mode_t>(row_usb_mode, true, out, [&](dalrek::build_usb_mode_t& b) {
        if (mode == M::host) {
            b.set_mode(W::mode_host);
        } else {
            b.set_mode(W::mode_device);
            b.set_submode(*submodes[mode]);
        }
        return true;
    });
}
