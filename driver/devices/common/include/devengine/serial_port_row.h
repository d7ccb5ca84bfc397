#ifndef DEVENGINE_SERIAL_PORT_ROW_H
#define DEVENGINE_SERIAL_PORT_ROW_H

// The query row a serial-port reply (PORT) answers, by the port number it
// names: COM1 to COM4 from `first_row`; -1 when it names none of them (a
// reply that could not be read is then logged under its frame name alone),
// and the reply settled: stored and passed on, or logged as unreadable.

#include "devengine/config_replies.h"

#include <map>

namespace devengine {

template <class View>
int serial_port_row(const View& v, unsigned first_row)
{
    unsigned number = 0;
    if (!v.get_port(number) || number < 1 || number > 4)
        return -1;
    return static_cast<int>(first_row + number - 1);
}

// A PORT reply once the driver knows its own port: the framing read answers
// its row, is kept in `configs` by port and passed on as the family's `Msg`;
// one that cannot be read is logged against its row.
template <class Dev, class View, class Msg, class List>
void settle_serial_port(Dev& d, const View& v, unsigned first_row, std::map<unsigned, Msg>& configs, List& out)
{
    Msg msg;
    if (!read_serial_port(v, msg)) {
        const int row = serial_port_row(v, first_row);
        row < 0 ? d.reply_unreadable(v.msg_name) : d.reply_unreadable(static_cast<unsigned>(row), v.msg_name);
        return;
    }
    d.remove_query(first_row + msg.port);
    configs[msg.port] = msg;
    out.push_back(new Msg(msg));
}

} // namespace devengine

#endif
