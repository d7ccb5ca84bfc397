// Fuzz target: the correction service's IP-server configuration file
// (vorn-wire's parse_wql_ip_config, which the device server and the
// application read it with). A text that parses keeps the file's limits and
// writes out as a file that reads back the same; one that does not leaves
// the result as it was and says why.

#include "fuzz_input.h"

#include "vorn-wire/wql_ip_config.h"

#include <cstdint>
#include <string>

namespace {

std::string wql_ip_text(const vorn_wire::wql_ip_config_t& c)
{
    std::string out = "config_id=" + c.config_id + "\n";
    for (const auto& s : c.servers)
        out += "server=" + s.host + ":" + std::to_string(s.port) + "\n";
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    vorn_wire::wql_ip_config_t config;
    config.config_id = "kept";
    std::string error;
    if (!vorn_wire::parse_wql_ip_config(text, config, &error)) {
        if (config.config_id != "kept" || !config.servers.empty())
            fuzz::fail("a file that does not parse changed the result");
        if (error.empty())
            fuzz::fail("a file that does not parse gives no reason");
        return 0;
    }
    if (config.config_id.empty() || config.config_id.size() > vorn_wire::max_wql_ip_id_length)
        fuzz::fail("a config_id outside its limits was taken");
    if (config.servers.empty() || config.servers.size() > vorn_wire::max_wql_ip_servers)
        fuzz::fail("a server count outside its limits was taken");
    for (const auto& s : config.servers)
        if (s.port == 0 || s.host.empty())
            fuzz::fail("a server without host or port was taken");
    vorn_wire::wql_ip_config_t again;
    if (!vorn_wire::parse_wql_ip_config(wql_ip_text(config), again, &error))
        fuzz::fail("the configuration read does not write out readably: " + error);
    if (again.config_id != config.config_id || again.servers != config.servers)
        fuzz::fail("the configuration reads back different");
    return 0;
}
