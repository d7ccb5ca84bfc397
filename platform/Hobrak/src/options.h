#ifndef HOBRAK_OPTIONS_H
#define HOBRAK_OPTIONS_H

#include <string>
#include <vector>

namespace hobrak {

struct options_t {
    bool foreground = false;       // stay on the terminal (the server never forks anyway)
    std::string plugin_dir;        // default: the lib folder beside the binary's folder
    std::vector<std::string> more_plugin_dirs;   // --plugin-dir given again
    std::string data_dir;          // default: $VORN_DATA_PATH, else ~/.local/share/Hobrak
    std::string socket_path;       // default: see vorn-wire/socket_path.h
    unsigned pty_count = 1;        // pseudo-terminal ports (at least one)
    bool scan_serial = true;       // look for the PC's serial devices
    std::vector<std::string> serial_devices;   // extra serial devices
    bool exit_when_idle = false;   // started by the application
    unsigned idle_ms = 3000;       // how long to wait for a client before exiting
    unsigned started_by = 0;       // the starting program's process, waited for until it connects
    bool verbose = false;
};

// Parses the command line; false with a message in `error` (or "help").
bool parse_options(int argc, char** argv, options_t& opt, std::string& error);
const char* usage_text();
// Fills the defaults that depend on the environment and the binary's place.
void complete_options(options_t& opt, const std::string& argv0);

} // namespace hobrak

#endif
