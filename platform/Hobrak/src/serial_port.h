#ifndef HOBRAK_SERIAL_PORT_H
#define HOBRAK_SERIAL_PORT_H

// A serial device of the PC (/dev/ttyUSB0 and the like): opened without
// becoming the controlling terminal, non-blocking, with an exclusive lock so
// that two programs cannot share a receiver, in raw mode with the settings
// from the client.

#include "port.h"

#include "vorn-wire/server_protocol.h"

#include <termios.h>

namespace hobrak {

// termios speed constant for a baud rate; B0 when the rate is not one of
// the standard rates.
speed_t baud_constant(std::uint32_t baud);
// Fills tio as a raw line with the given settings. False for an unknown
// speed, character size, parity or stop-bit value.
bool fill_termios(struct termios& tio, const vorn_wire::serial_cfg_t& cfg);

class serial_port_t : public port_t {
public:
    explicit serial_port_t(std::string device_path);
    ~serial_port_t() override;

    // Opens and configures; an empty string or the reason.
    std::string open(const vorn_wire::serial_cfg_t& cfg);
    // Applies new line settings at once (the caller drains first).
    std::string apply(const vorn_wire::serial_cfg_t& cfg);
    void close();
    bool is_open() const { return fd_ >= 0; }
    const vorn_wire::serial_cfg_t& config() const { return cfg_; }

protected:
    std::size_t line_pending() const override;
    void on_peer_gone(const std::string& why) override;

private:
    std::string path_;
    vorn_wire::serial_cfg_t cfg_;
};

} // namespace hobrak

#endif
