#ifndef DEVMSG_PROFILE_COMMANDS_H
#define DEVMSG_PROFILE_COMMANDS_H

// The profile commands of the misket, pannix and torvel receivers, as the
// profile message carries them (one byte), and which of them carry the
// profile's name after the command: the driver's profile message and the
// application's read this one rule. Header-only, no dependencies.

namespace devmsg {

struct named_profile_cmds {
    enum cmd_t : unsigned char { delete_profile = 0, list = 1, active_name = 2, save = 3, save_as = 4, use = 5 };
    static constexpr bool carries_name(cmd_t c) { return c == delete_profile || c == save_as || c == use; }
};

} // namespace devmsg

#endif
