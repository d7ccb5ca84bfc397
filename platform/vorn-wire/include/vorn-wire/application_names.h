#ifndef VORN_WIRE_APPLICATION_NAMES_H
#define VORN_WIRE_APPLICATION_NAMES_H

// The names the suite's applications go by: each application sets its own
// as its name and says hello to the server with it, and the server keeps a
// place for such a client whatever idle clients hold.

#include <string>

namespace vorn_wire {

inline constexpr const char* app_name_tarsel = "Tarsel";
inline constexpr const char* app_name_brenvale = "Brenvale";
inline constexpr const char* app_name_felvane = "Felvane";

inline bool is_application_name(const std::string& client_name)
{
    return client_name == app_name_tarsel || client_name == app_name_brenvale || client_name == app_name_felvane;
}

} // namespace vorn_wire

#endif
