#ifndef DEVENGINE_COMMAND_OUT_H
#define DEVENGINE_COMMAND_OUT_H

// One receiver command built into a new write command on the out-list.

#include "vorn/commands.h"

#include <memory>

namespace devengine {

// False (nothing appended) when the builder refuses or the command does not
// fit `capacity` bytes.
template <class Builder, class List>
bool push_built(Builder& b, List& out, unsigned capacity = vorn::cmd_device_write_t::BUF_SIZE)
{
    auto cmd = std::make_unique<vorn::cmd_device_write_t>();
    const unsigned n = b.build(cmd->buf, capacity);
    if (n == 0)
        return false;
    cmd->len = static_cast<std::uint16_t>(n);
    out.push_back(cmd.release());
    return true;
}

} // namespace devengine

#endif
