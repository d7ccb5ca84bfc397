#ifndef DEVENGINE_PORT_LOAD_H
#define DEVENGINE_PORT_LOAD_H

// The transmit and receive load of the receiver's ports (its TXRXINFOA
// reply) as the family's port-load message: one record per listed port,
// the high-load alarm of each serial port, the message cached for the
// snapshot.

#include <memory>

namespace devengine {

// The transmit and receive fields of one port of the reply.
struct load_fields_t {
    unsigned port, tx, rx;
};

// The reply's shortest form; the load above which a serial port's alarm
// is raised.
constexpr unsigned txrx_min_fields = 52;
constexpr float high_load_percent = 80.0f;

// The family's message `Msg` from a reply with at least the minimum number
// of fields; serial ports 0 .. serial_ports - 1 raise or clear alarms
// alarm_first + port. Null for a short reply.
template <class Msg, class View, class Dev, class Table>
std::unique_ptr<Msg> port_load(Dev& d, const View& v, const Table& fields, unsigned serial_ports, unsigned alarm_first)
{
    if (v.field_count() < txrx_min_fields)
        return nullptr;
    auto msg = std::make_unique<Msg>();
    for (const load_fields_t& f : fields) {
        auto& info = msg->info[f.port];
        info.tx_valid = v.get_percent(f.tx, info.tx_percent);
        info.rx_valid = v.get_percent(f.rx, info.rx_percent);
        if (!info.tx_valid)
            info.tx_percent = 0;
        if (!info.rx_valid)
            info.rx_percent = 0;
    }
    for (unsigned port = 0; port < serial_ports; ++port) {
        const auto& info = msg->info[port];
        d.device_alarm_flag(alarm_first + port, info.tx_valid && info.tx_percent > high_load_percent);
    }
    return msg;
}

} // namespace devengine

#endif
