#ifndef DEVENGINE_COMMAND_OUT_H
#define DEVENGINE_COMMAND_OUT_H

// One receiver command built into a new write command on the out-list;
// the commands taken out of one again.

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

// Takes the commands to the receiver out of `out` and deletes them (what
// goes to the application stays).
template <class List>
void drop_receiver_writes(List& out)
{
    for (auto it = out.begin(); it != out.end();) {
        auto* m = *it;
        if (dynamic_cast<const vorn::cmd_device_write_t*>(m)) {
            it = out.erase(it);
            delete m;
        } else {
            ++it;
        }
    }
}

} // namespace devengine

#endif
