// Fuzz target: the web-monitor server configuration file (vorn-wire's
// parse_webmon_server_config, which the application's controller and the
// site dialog read it with). A text that parses gives a port and writes out
// as a file that reads back the same; one that does not leaves the result
// as it was and says why.

#include "fuzz_input.h"

#include "vorn-wire/webmon_server_config.h"

#include <cstdint>
#include <string>

namespace {

std::string webmon_text(const vorn_wire::webmon_server_config_t& c)
{
    std::string address;
    for (int shift = 24; shift >= 0; shift -= 8)
        address += std::to_string((c.address >> shift) & 0xffu) + (shift ? "." : "");
    return "server_address=" + address + "\nserver_port=" + std::to_string(c.port) + "\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    vorn_wire::webmon_server_config_t config;
    config.address = 0x01020304u;
    config.port = 7;
    std::string error;
    if (!vorn_wire::parse_webmon_server_config(text, config, &error)) {
        if (config.address != 0x01020304u || config.port != 7)
            fuzz::fail("a file that does not parse changed the result");
        if (error.empty())
            fuzz::fail("a file that does not parse gives no reason");
        return 0;
    }
    if (config.port == 0)
        fuzz::fail("port 0 was taken");
    vorn_wire::webmon_server_config_t again;
    if (!vorn_wire::parse_webmon_server_config(webmon_text(config), again, &error))
        fuzz::fail("the configuration read does not write out readably: " + error);
    if (again.address != config.address || again.port != config.port)
        fuzz::fail("the configuration reads back different");
    return 0;
}
