#ifndef VORN_DRIVER_STATE_KEYS_H
#define VORN_DRIVER_STATE_KEYS_H

// The keys a driver keeps in its own store about the link rather than the
// receiver's settings: the user's requests the receiver has not yet
// decided, the commands whose answers a restarted driver holds in doubt,
// the rows and queries that read the user's values back, the frames whose
// lines read as the user's commands. A driver started
// on its store needs them; an export of the device's settings does not,
// and a file loaded into another device must not bring them.

#include <string>

namespace vorn::driver_state_keys {

inline constexpr const char* open_request_prefix = "user_request.";
inline constexpr const char* words_in_doubt = "user_request_words";
inline constexpr const char* readback_rows = "user_rows";
inline constexpr const char* readback_queries = "user_queries";
inline constexpr const char* echoing_frames = "user_echo_frames";

inline bool is_driver_state_key(const std::string& key)
{
    return key.rfind(open_request_prefix, 0) == 0 || key == words_in_doubt || key == readback_rows
        || key == readback_queries || key == echoing_frames;
}

} // namespace vorn::driver_state_keys

#endif
