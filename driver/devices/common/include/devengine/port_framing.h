#ifndef DEVENGINE_PORT_FRAMING_H
#define DEVENGINE_PORT_FRAMING_H

// The framing of a receiver's PORT command from the core's serial
// settings: 8 data bits (or as the settings' character size says, for a
// family whose ports take 7); parity and stop bits as the receiver words
// them (the family's PORT view names the parity words).

#include "vorn/serial_types.h"

#include <cstdint>

namespace devengine {

template <class PortView, class Builder>
void set_port_framing(Builder& b, std::uint32_t baud, vorn::parity_t parity, vorn::stop_bits_t stop_bits)
{
    b.set_baud(baud);
    b.set_data_bits(8);
    b.set_stop_bits(stop_bits == vorn::STOP_BITS_2 ? 2 : 1);
    b.set_parity(parity == vorn::PARITY_ODD    ? PortView::parity_odd
                 : parity == vorn::PARITY_EVEN ? PortView::parity_even
                                               : PortView::parity_none);
}

template <class PortView, class Builder>
void set_port_framing(Builder& b, std::uint32_t baud, vorn::char_size_t char_size, vorn::parity_t parity,
                      vorn::stop_bits_t stop_bits)
{
    set_port_framing<PortView>(b, baud, parity, stop_bits);
    b.set_data_bits(char_size == vorn::CHAR_SIZE_7 ? 7 : 8);
}

} // namespace devengine

#endif
