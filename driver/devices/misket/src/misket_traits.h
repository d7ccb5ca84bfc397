#ifndef MISKET_TRAITS_H
#define MISKET_TRAITS_H

// What the driver engine needs to know of the misket family: its message
// types and the data the engine's pieces walk.

#include "misket_msg/messages.h"
#include "vorn/files.h"

#include <string>

struct misket_traits_t {
    using profile_dump_reply_t = vorn::misket_profile_dump_t;
    static void dump_closed(const std::string& path) { vorn::sync_file_async(path); }
};

#endif
