/*
 * Turns the command line into an options_t in two steps. parse_options stores what the arguments
 * say and stops at the first bad one with a message; complete_options then works out the folders
 * and the socket path that are still empty. It has to run second, because it fills empty fields
 * only, which is how an argument wins over the environment.
 */
#include "options.h"

#include "vorn-wire/socket_path.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace hobrak {

const char* usage_text()
{
    return "usage: Hobrak [options]\n"
           "  --foreground          stay attached to the terminal (the default; for make run)\n"
           "  --plugin-dir DIR      folder of the device_*.so plug-ins (default: ../lib beside the binary;\n"
           "                        repeatable)\n"
           "  --data-dir DIR        data folder (default: $VORN_DATA_PATH, else ~/.local/share/Hobrak)\n"
           "  --socket PATH         local socket (default: $HOBRAK_SOCKET, else $XDG_RUNTIME_DIR/hobrak-<hash>.sock,\n"
           "                        hash of $VORN_DATA_PATH; the application looks there too)\n"
           "  --pty N               number of pseudo-terminal ports (default 1, at least 1)\n"
           "  --serial DEV          add a serial device (repeatable)\n"
           "  --no-serial           do not look for the PC's serial devices\n"
           "  --exit-when-idle      exit a while after the last client has left\n"
           "  --idle-ms MS          that while, in milliseconds (default 3000)\n"
           "  --started-by PID      with --exit-when-idle: the program that started the server; no\n"
           "                        while counts until it has connected or is gone\n"
           "  --verbose             debug diagnostics\n";
}

// Accepts one to nine decimal digits, so the largest value is 999999999 and fits a 32-bit
// unsigned. The digit check comes first because strtoul alone would also take "-1", "+5" or
// leading blanks. On failure `out` keeps its old value.
static bool parse_unsigned(const std::string& s, unsigned& out)
{
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 9)
        return false;
    out = static_cast<unsigned>(std::strtoul(s.c_str(), nullptr, 10));
    return true;
}

bool parse_options(int argc, char** argv, options_t& opt, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves `i` on to the argument it takes, so the loop does not read the value as an option.
        // The value is taken as it stands: "--socket --verbose" sets the path to "--verbose". As
        // the last argument, an option that needs a value fails here.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--foreground") {
            opt.foreground = true;
        } else if (a == "--plugin-dir") {
            if (!value(v))
                return false;
            if (opt.plugin_dir.empty())
                opt.plugin_dir = v;
            else
                opt.more_plugin_dirs.push_back(v);
        } else if (a == "--data-dir") {
            if (!value(opt.data_dir))
                return false;
        } else if (a == "--socket") {
            if (!value(opt.socket_path))
                return false;
        } else if (a == "--pty") {
            // The count is written to the field before its range is checked, so "--pty 65" returns
            // false with 65 stored; `opt` is not fit for use after a failure. The message set
            // below replaces the one from value().
            if (!value(v) || !parse_unsigned(v, opt.pty_count) || opt.pty_count < 1 || opt.pty_count > 64) {
                error = "--pty takes a count from 1 to 64";
                return false;
            }
        } else if (a == "--serial") {
            if (!value(v))
                return false;
            opt.serial_devices.push_back(v);
        } else if (a == "--no-serial") {
            opt.scan_serial = false;
        } else if (a == "--exit-when-idle") {
            opt.exit_when_idle = true;
        } else if (a == "--idle-ms") {
            if (!value(v) || !parse_unsigned(v, opt.idle_ms)) {
                error = "--idle-ms takes milliseconds";
                return false;
            }
        } else if (a == "--started-by") {
            // Zero is refused because it is what the field holds when the option was not given.
            if (!value(v) || !parse_unsigned(v, opt.started_by) || opt.started_by == 0) {
                error = "--started-by takes a process id";
                return false;
            }
        } else if (a == "--verbose") {
            opt.verbose = true;
        } else if (a == "--help" || a == "-h") {
            // Help also returns false; the caller tells it from a real error by this exact word.
            error = "help";
            return false;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

void complete_options(options_t& opt, const std::string& argv0)
{
    if (opt.plugin_dir.empty()) {
        char exe[PATH_MAX];
        // readlink writes no terminating zero, so the string is built from the returned length. If
        // the link cannot be read, argv0 stands in for the path.
        ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        std::string path = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : argv0;
        // For example "/opt/x/bin/Hobrak" gives "/opt/x/bin" and so the folder
        // "/opt/x/bin/../lib". A bare "Hobrak" has no slash, leaves this empty and gives
        // "./../lib".
        std::string bin = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
        opt.plugin_dir = (bin.empty() ? std::string(".") : bin) + "/../lib";
    }
    if (opt.data_dir.empty()) {
        // $VORN_DATA_PATH is used as it is, while $XDG_DATA_HOME, tried next, gets "/Hobrak"
        // appended. Without either, the folder lies under $HOME, or under /tmp when that is empty
        // too.
        std::string data = vorn_wire::env_or_empty("VORN_DATA_PATH");
        if (data.empty()) {
            std::string xdg = vorn_wire::env_or_empty("XDG_DATA_HOME");
            std::string home = vorn_wire::env_or_empty("HOME");
            data = !xdg.empty() ? xdg + "/Hobrak" : (home.empty() ? std::string("/tmp") : home) + "/.local/share/Hobrak";
        }
        opt.data_dir = data;
    }
    // "/data//" becomes "/data", so paths built by appending "/..." have no double slash; a lone
    // "/" is kept.
    while (opt.data_dir.size() > 1 && opt.data_dir.back() == '/')
        opt.data_dir.pop_back();
    if (opt.socket_path.empty())
        opt.socket_path = vorn_wire::server_socket_path();
}

} // namespace hobrak
