// receiver_emulator: plays a receiver on a pseudo-terminal or a loopback TCP
// port, either the stateful receiver of a family (--family) or a script (see
// receiver_emulator.h for the steps).
//
//   receiver_emulator --family NAME [--pty PATH | --connect HOST:PORT | --listen PORT [--wait MS]]
//                     [--record FILE]
//   receiver_emulator (--pty PATH | --connect HOST:PORT | --listen PORT [--wait MS])
//                     [--script FILE] [--linger MS] [--record FILE]
//
// A family receiver makes a pseudo-terminal of its own unless a port is
// given, prints "pty PATH" and answers the driver on the real clock until
// SIGINT / SIGTERM. When its peer closes the link it prints "link closed",
// keeps what it was set to and waits for the next link on the same port
// (the next connection to --listen, --connect's port again, the terminal a
// server's name given to --pty points at next), then prints "link up". A
// pseudo-terminal given by its path (/dev/pts/N) is the server's only while
// that server runs: when it closes, the emulator prints "link gone", says
// how to go on and ends, and never opens the path again (the kernel gives
// the number to the next terminal made, another program's as well). A
// script run
// keeps answering reply rules for --linger ms after the script; a peer that
// closes ends it early. --listen waits for its first connection until
// SIGINT / SIGTERM, or --wait ms. What was received is written to --record
// at the end (or, for a script run, standard output).

#include "family_emulator.h"
#include "pty_name.h"
#include "receiver_emulator.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

using hobrak_test::receiver_emulator_t;

namespace {

const char* usage_text =
    "usage: receiver_emulator --family NAME [--pty PATH | --connect HOST:PORT | --listen PORT [--wait MS]]\n"
    "                         [--record FILE]\n"
    "       receiver_emulator (--pty PATH | --connect HOST:PORT | --listen PORT [--wait MS])\n"
    "                         [--script FILE] [--linger MS] [--record FILE]\n"
    "  --family NAME       a receiver of the family NAME (misket, dalrek, pannix, torvel; hemisphere,\n"
    "                      or its heading models vector and v500) that answers the driver and\n"
    "                      streams on the real clock until Ctrl-C; without a port it makes a\n"
    "                      pseudo-terminal of its own and prints its path. A Hemisphere receiver\n"
    "                      talks \"$J\" commands on its PORTA at the speed its model ships with\n"
    "                      (vector 115200 baud, v500 and hemisphere 19200); try \"$JSHOW\" or\n"
    "                      \"$JASC,GPGGA,1\" by hand\n"
    "  --pty PATH          a pseudo-terminal: /dev/pts/N (used while the server that made it\n"
    "                      runs), or the name a server gives its port (its \"pty\" line:\n"
    "                      pty ID /dev/pts/N NAME), followed across the server's restarts\n"
    "  --connect HOST:PORT connect to a TCP port (a server's TCP Listen port)\n"
    "  --listen PORT       listen on 127.0.0.1:PORT (0: any) for one connection; waits for it\n"
    "                      until Ctrl-C\n"
    "  --wait MS           with --listen: give up (\"no connection\") after MS milliseconds\n"
    "  --script FILE       the steps to play (see tests/support/receiver_emulator.h)\n"
    "  --linger MS         keep answering reply rules this long after the script\n"
    "  --record FILE       where the received bytes go (default: standard output after a script)\n"
    "  --help              this text\n"
    "  A family receiver keeps running when its link closes (a server that quits, a port\n"
    "  closed): it keeps its settings and takes the next link on the same port (the next\n"
    "  connection, the TCP port connected again, the terminal the server's name points at\n"
    "  once a server runs again). A /dev/pts/N path is never opened again once it closes:\n"
    "  the emulator prints \"link gone\" and ends.\n";

int usage_error(const std::string& message)
{
    std::fprintf(stderr, "receiver_emulator: %s\n%s", message.c_str(), usage_text);
    return 2;
}

volatile std::sig_atomic_t stop_requested = 0;
// open_port's answer when the run was stopped before its connection came
const char* const stopped_text = "stopped before a connection came";

extern "C" void on_stop_signal(int) { stop_requested = 1; }

// Says on standard error why a name is not followed (yet), each time the
// reason changes.
struct waiting_note_t {
    std::string last;
    void say(const std::string& why)
    {
        if (why != last)
            std::fprintf(stderr, "receiver_emulator: waiting: %s\n", why.c_str());
        last = why;
    }
};

struct emulator_options_t {
    std::string family, pty, connect, listen, script_file, record;
    int linger = 0;
    int wait = 0;  // --listen's time limit; 0: until stopped
};

bool is_number(const std::string& text)
{
    return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
}

// Fills opt from the arguments; an error text (empty when they are sound).
// "help" asks for the usage text.
std::string parse_arguments(int argc, char** argv, emulator_options_t& opt)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h")
            return "help";
        std::string* into = a == "--family" ? &opt.family
            : a == "--pty"                  ? &opt.pty
            : a == "--connect"              ? &opt.connect
            : a == "--listen"               ? &opt.listen
            : a == "--script"               ? &opt.script_file
            : a == "--record"               ? &opt.record
                                            : nullptr;
        std::string linger, wait;
        if (a == "--linger")
            into = &linger;
        if (a == "--wait")
            into = &wait;
        if (!into)
            return "unknown option '" + a + "'";
        if (i + 1 >= argc || argv[i + 1][0] == '\0')
            return a + " needs a value";
        *into = argv[++i];
        if (into == &linger) {
            if (!is_number(linger))
                return "--linger takes milliseconds";
            opt.linger = std::atoi(linger.c_str());
        }
        if (into == &wait) {
            if (!is_number(wait) || std::atoi(wait.c_str()) == 0)
                return "--wait takes milliseconds (more than 0)";
            opt.wait = std::atoi(wait.c_str());
        }
    }
    const int ports = !opt.pty.empty() + !opt.connect.empty() + !opt.listen.empty();
    if (ports > 1)
        return "give one of --pty, --connect and --listen";
    if (!opt.listen.empty() && !is_number(opt.listen))
        return "--listen takes a port number";
    if (opt.wait != 0 && opt.listen.empty())
        return "--wait goes with --listen";
    if (!opt.connect.empty()) {
        const auto colon = opt.connect.rfind(':');
        if (colon == std::string::npos || !is_number(opt.connect.substr(colon + 1)))
            return "--connect takes HOST:PORT";
    }
    if (opt.family.empty()) {
        if (ports == 0)
            return "give --family NAME, or a port (--pty, --connect or --listen) for a script";
        return {};
    }
    if (!opt.script_file.empty() || opt.linger != 0)
        return "--family plays the receiver itself: no --script or --linger";
    return {};
}

// Opens the port of the options; an error text.
std::string open_port(receiver_emulator_t& emu, const emulator_options_t& opt)
{
    if (!opt.pty.empty() && !hobrak_test::is_symbolic_link(opt.pty))
        return emu.open_pty(opt.pty);
    if (!opt.pty.empty()) {
        std::string err = emu.follow_pty_name(opt.pty);
        if (!err.empty())
            return err;
        waiting_note_t note;
        while (!stop_requested) {
            err = emu.await_next_link(200);
            if (err.empty())
                return {};
            note.say(err);
        }
        return stopped_text;
    }
    if (!opt.connect.empty()) {
        const auto colon = opt.connect.rfind(':');
        return emu.connect_tcp(opt.connect.substr(0, colon),
                               static_cast<unsigned>(std::atoi(opt.connect.c_str() + colon + 1)));
    }
    if (!opt.listen.empty()) {
        std::string err = emu.listen_tcp(static_cast<unsigned>(std::atoi(opt.listen.c_str())));
        if (!err.empty())
            return err;
        std::fprintf(stderr, "listening on 127.0.0.1:%u\n", emu.bound_port());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(opt.wait);
        while (!stop_requested) {
            if (emu.accept_tcp(200).empty())
                return {};
            if (opt.wait != 0 && std::chrono::steady_clock::now() >= deadline)
                return "no connection within " + std::to_string(opt.wait) + " ms";
        }
        return stopped_text;
    }
    std::string err = emu.create_pty();
    if (err.empty()) {
        std::printf("pty %s\n", emu.slave_path().c_str());
        std::fflush(stdout);
    }
    return err;
}

// Writes what was received to `record`, or to standard output when
// to_stdout; false when the file cannot be written.
bool write_record(const receiver_emulator_t& emu, const std::string& record, bool to_stdout)
{
    if (record.empty()) {
        if (to_stdout)
            std::cout << emu.received() << std::flush;
        return true;
    }
    std::ofstream out(record, std::ios::binary | std::ios::trunc);
    out << emu.received();
    out.close();
    if (!out)
        std::fprintf(stderr, "receiver_emulator: %s: cannot write the record\n", record.c_str());
    return static_cast<bool>(out);
}

// The end of a link on a pseudo-terminal given by its path.
void report_link_gone(const std::string& path)
{
    std::printf("link gone\n");
    std::fflush(stdout);
    std::fprintf(stderr,
                 "receiver_emulator: %s was the server's pseudo-terminal and is gone; the kernel gives its number\n"
                 "  to the next terminal made, another program's as well, so the emulator does not open it again.\n"
                 "  Start the emulator again with the path the new server prints (\"pty ID /dev/pts/N NAME\"), or\n"
                 "  with that line's NAME, which the emulator follows across the server's restarts.\n",
                 path.c_str());
}

int run_family(const emulator_options_t& opt)
{
    auto receiver = hobrak_test::make_family_emulator(opt.family, true);
    if (!receiver)
        return usage_error("unknown family '" + opt.family + "' (" + hobrak_test::family_names + ")");
    receiver_emulator_t& port = receiver->port();
    const std::string err = open_port(port, opt);
    if (!err.empty()) {
        std::fprintf(stderr, "receiver_emulator: %s\n", err.c_str());
        return err == stopped_text ? 0 : 1;
    }
    if (!port.slave_path().empty())
        std::fprintf(stderr, "a %s receiver is ready on %s (for the server: --serial %s); Ctrl-C stops it\n",
                     opt.family.c_str(), port.slave_path().c_str(), port.slave_path().c_str());
    else
        std::fprintf(stderr, "a %s receiver is ready; Ctrl-C stops it\n", opt.family.c_str());
    // A receiver outlives its links, as one on a cable does: when the peer
    // closes (a server that quits, a port closed), it waits for the next
    // one on the same port, with the settings it was given.
    bool up = true;
    waiting_note_t note;
    while (!stop_requested) {
        if (!port.peer_closed() && port.is_open()) {
            receiver->serve(50);
            continue;
        }
        if (up) {
            std::printf("link closed\n");
            std::fflush(stdout);
            up = false;
        }
        if (!port.link_can_come_back()) {
            report_link_gone(opt.pty);
            break;
        }
        const std::string why = port.await_next_link(200);
        if (why.empty()) {
            std::printf("link up\n");
            std::fflush(stdout);
            up = true;
            note = {};
        } else if (!opt.pty.empty()) {
            note.say(why);
        }
    }
    return write_record(port, opt.record, false) ? 0 : 1;
}

int run_script(const emulator_options_t& opt)
{
    receiver_emulator_t emu;
    std::string err = open_port(emu, opt);
    if (!err.empty()) {
        std::fprintf(stderr, "receiver_emulator: %s\n", err.c_str());
        return err == stopped_text ? 0 : 1;
    }
    int rc = 0;
    if (!opt.script_file.empty()) {
        std::ifstream in(opt.script_file);
        std::stringstream text;
        text << in.rdbuf();
        auto steps = receiver_emulator_t::parse_script(text.str(), err);
        if (!err.empty() || !in) {
            std::fprintf(stderr, "receiver_emulator: %s: %s\n", opt.script_file.c_str(),
                         err.empty() ? "cannot read" : err.c_str());
            return 1;
        }
        if (!emu.run(steps, err)) {
            std::fprintf(stderr, "receiver_emulator: %s\n", err.c_str());
            rc = 1;
        }
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(opt.linger);
    while (!stop_requested && !emu.peer_closed() && std::chrono::steady_clock::now() < deadline)
        emu.pump(50);
    return write_record(emu, opt.record, true) ? rc : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // a peer that goes away is an error of the write, not the end of the
    // process: the record is still written
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, on_stop_signal);
    std::signal(SIGTERM, on_stop_signal);
    emulator_options_t opt;
    const std::string error = parse_arguments(argc, argv, opt);
    if (error == "help") {
        std::fputs(usage_text, stdout);
        return 0;
    }
    if (!error.empty())
        return usage_error(error);
    return opt.family.empty() ? run_script(opt) : run_family(opt);
}
