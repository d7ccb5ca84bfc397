#ifndef VORN_WIRE_WQL_IP_CONFIG_H
#define VORN_WIRE_WQL_IP_CONFIG_H

// The correction service's IP-server configuration file, read the same way by
// the device server and the application. Text, one entry a line:
//   config_id=<identifier>
//   server=<host>:<port>
// config_id comes exactly once (1 to 64 printable ASCII characters); one to 64
// server lines follow in any order with the identifier. host is a name or an
// IPv4 address (letters, digits, '.', '-', at most 253 characters) or an IPv6
// address in brackets; port is decimal, 1 to 65535. Blank lines and lines
// starting with '#' are skipped; a trailing CR is ignored. A line of any other
// form, or a file above 16 KiB, makes the whole file invalid.

#include "vorn-wire/config_lines.h"
#include "vorn-wire/text_check.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorn_wire {

constexpr std::size_t max_wql_ip_config_size = 16u * 1024u;
constexpr std::size_t max_wql_ip_servers = 64;
constexpr std::size_t max_wql_ip_id_length = 64;

struct wql_ip_server_t {
    std::string host;
    std::uint16_t port = 0;
    bool operator==(const wql_ip_server_t& o) const { return host == o.host && port == o.port; }
};

struct wql_ip_config_t {
    std::string config_id;
    std::vector<wql_ip_server_t> servers;
};

namespace wql_ip_detail {

inline bool host_name(const std::string& s)
{
    if (s.empty() || s.size() > 253 || s.front() == '-' || s.front() == '.')
        return false;
    return s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.-")
           == std::string::npos;
}

inline bool host_v6(const std::string& s)
{
    // "[...]" with hex digits, ':' and '.' (an embedded IPv4 tail) inside
    return s.size() > 3 && s.size() <= 47 && s.front() == '[' && s.back() == ']'
           && s.find(':') != std::string::npos
           && s.find_first_not_of("0123456789abcdefABCDEF:.", 1) == s.size() - 1;
}

inline bool port_number(const std::string& s, std::uint16_t& v)
{
    if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long n = std::stoul(s);
    if (n == 0 || n > 65535)
        return false;
    v = static_cast<std::uint16_t>(n);
    return true;
}


} // namespace wql_ip_detail

// Parses the whole text; on failure out is untouched and error (when given)
// says why, with the line number.
inline bool parse_wql_ip_config(const std::string& text, wql_ip_config_t& out, std::string* error = nullptr)
{
    using namespace wql_ip_detail;
    unsigned line_no = 0;
    auto fail = [&](const std::string& why) {
        if (error)
            *error = line_no ? "line " + std::to_string(line_no) + ": " + why : why;
        return false;
    };
    if (text.size() > max_wql_ip_config_size)
        return fail("file larger than " + std::to_string(max_wql_ip_config_size) + " bytes");
    wql_ip_config_t result;
    bool have_id = false;
    std::string why;
    const bool ok = for_each_config_entry(text, "#", line_no, why, [&](const std::string& key, const std::string& value) {
        if (key == "config_id") {
            if (have_id)
                return why = "second config_id", false;
            if (value.empty() || value.size() > max_wql_ip_id_length || !printable_ascii(value))
                return why = "bad config_id", false;
            result.config_id = value;
            have_id = true;
        } else if (key == "server") {
            const std::size_t colon = value.rfind(':');
            wql_ip_server_t server;
            if (colon == std::string::npos)
                return why = "server without ':<port>'", false;
            server.host = value.substr(0, colon);
            if (!host_name(server.host) && !host_v6(server.host))
                return why = "bad server host \"" + server.host + "\"", false;
            if (!port_number(value.substr(colon + 1), server.port))
                return why = "bad server port \"" + value.substr(colon + 1) + "\"", false;
            if (result.servers.size() == max_wql_ip_servers)
                return why = "more than " + std::to_string(max_wql_ip_servers) + " servers", false;
            result.servers.push_back(server);
        } else {
            return why = "unknown key \"" + key + "\"", false;
        }
        return true;
    });
    if (!ok)
        return fail(why);
    if (!have_id)
        return fail("no config_id");
    if (result.servers.empty())
        return fail("no server");
    out = std::move(result);
    return true;
}

} // namespace vorn_wire

#endif
