#ifndef VORN_SERIAL_CYCLER_H
#define VORN_SERIAL_CYCLER_H

// Finds the serial settings a receiver answers on. Each trySettings after
// the first moves the device's serial port to the next baud rate of the
// device type's list (with the type's default framing) by appending a
// cmd_port_cfg_t, which the server applies to the PC side of the port.
// succeed keeps the working settings; the next search starts with them.

#include "vorn/msg.h"

#include <cstddef>
#include <cstdint>

namespace vorn {

class device_t;

class serialConfigCycler_t {
public:
    explicit serialConfigCycler_t(device_t* device);

    // Appends the next setting to try (nothing while disabled, for a port
    // without serial settings, or on the first try after a success, which
    // keeps the current setting).
    void trySettings(msg_list_t& out);
    // The current setting works.
    void succeed(msg_list_t& out);
    void setEnabled(bool on) { enabled_ = on; }
    // Seconds a setting is given before trySettings moves on (0: at once).
    void setTimeout(double seconds) { timeout_ = seconds; }
    bool enabled() const { return enabled_; }
    // Settings tried since the last success.
    unsigned attempts() const { return attempts_; }

private:
    device_t* device_;
    bool enabled_ = true;
    unsigned attempts_ = 0;
    double timeout_ = 0.0;
    double last_change_ = 0.0;
};

} // namespace vorn

#endif
