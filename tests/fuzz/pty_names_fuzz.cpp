// Fuzz target: what a pseudo-terminal port's name holds (vorn-wire's
// pty_names.h), the link text a receiver emulator reads before it opens
// anything, and the socket path the server's names folder comes from. Only
// "/dev/pts/" and up to nine digits is a terminal to open; the folder is the
// socket path with ".sock" (when it ends so) turned into ".pty".

#include "fuzz_input.h"

#include "vorn-wire/pty_names.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string prefix = "/dev/pts/";
    const bool taken = vorn_wire::is_pty_slave_path(text);
    bool terminal = text.size() > prefix.size() && text.size() <= prefix.size() + 9 && text.rfind(prefix, 0) == 0;
    for (std::size_t i = prefix.size(); terminal && i < text.size(); ++i)
        terminal = text[i] >= '0' && text[i] <= '9';
    if (taken != terminal)
        fuzz::fail(taken ? "a link text that is no terminal's path is taken" : "a terminal's path is refused");

    const std::string dir = vorn_wire::pty_names_dir(text);
    const bool sock = text.size() > 5 && text.compare(text.size() - 5, 5, ".sock") == 0;
    if (dir != (sock ? text.substr(0, text.size() - 5) : text) + ".pty")
        fuzz::fail("the names folder is not the socket path with .sock turned into .pty");
    return 0;
}
