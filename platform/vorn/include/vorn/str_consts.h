#ifndef VORN_STR_CONSTS_H
#define VORN_STR_CONSTS_H

// Texts shared by the core and the drivers.

namespace vorn {

extern const char* const Unknown_str;  // "Unknown"
extern const char* const None_str;     // "None"
extern const char* const No_str;       // "No"
extern const char* const Yes_str;      // "Yes"
extern const char* const On_str;       // "On"
extern const char* const Off_str;      // "Off"

} // namespace vorn

#endif
