#ifndef DEVENGINE_SERIAL_PORT_ROW_H
#define DEVENGINE_SERIAL_PORT_ROW_H

// The query row a serial-port reply (PORT) answers, by the port number it
// names: COM1 to COM4 from `first_row`; -1 when it names none of them (a
// reply that could not be read is then logged under its frame name alone).

namespace devengine {

template <class View>
int serial_port_row(const View& v, unsigned first_row)
{
    unsigned number = 0;
    if (!v.get_port(number) || number < 1 || number > 4)
        return -1;
    return static_cast<int>(first_row + number - 1);
}

} // namespace devengine

#endif
