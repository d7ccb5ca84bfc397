// The correction service's IP-server configuration file: accepted files give
// the identifier and the servers in file order; every malformed file is
// refused whole, with the line that broke it, and leaves the output alone.

#include "vorn-wire/wql_ip_config.h"

#include <gtest/gtest.h>

#include <random>

using namespace vorn_wire;

namespace {

struct good_case_t {
    const char* name;
    std::string text;
    std::string id;
    std::vector<wql_ip_server_t> servers;
};

struct bad_case_t {
    const char* name;
    std::string text;
    std::string error;  // expected start of the error text
};

const wql_ip_config_t untouched{"kept", {{"kept.example", 1}}};

} // namespace

TEST(WqlIpConfig, AcceptedFiles)
{
    const good_case_t cases[] = {
        {"one server", "config_id=OTI-7\nserver=ip1.example.net:2101\n", "OTI-7", {{"ip1.example.net", 2101}}},
        {"comments, blanks, CRLF, no final newline",
         "# servers\r\n\r\nserver=10.0.0.1:1\r\nconfig_id=East 2024\r\nserver=[2001:db8::1]:65535",
         "East 2024",
         {{"10.0.0.1", 1}, {"[2001:db8::1]", 65535}}},
        {"identifier may hold '=' and ':'", "config_id=a=b:c\nserver=h:80\n", "a=b:c", {{"h", 80}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wql_ip_config_t out = untouched;
        std::string error;
        ASSERT_TRUE(parse_wql_ip_config(c.text, out, &error)) << error;
        EXPECT_EQ(out.config_id, c.id);
        EXPECT_EQ(out.servers, c.servers);
    }
}

TEST(WqlIpConfig, RefusedFiles)
{
    std::string many = "config_id=x\n";
    for (std::size_t i = 0; i <= max_wql_ip_servers; ++i)
        many += "server=h" + std::to_string(i) + ":1\n";
    const bad_case_t cases[] = {
        {"empty", "", "no config_id"},
        {"only comments", "# nothing\n\n", "no config_id"},
        {"missing id", "server=h:1\n", "no config_id"},
        {"empty id", "config_id=\nserver=h:1\n", "line 1: bad config_id"},
        {"second id", "config_id=a\nconfig_id=b\nserver=h:1\n", "line 2: second config_id"},
        {"control character in id", std::string("config_id=a\x01\nserver=h:1\n"), "line 1: bad config_id"},
        {"DEL in id", std::string("config_id=a\x7f\nserver=h:1\n"), "line 1: bad config_id"},
        {"byte over 0x7f in id", std::string("config_id=caf\xc3\xa9\nserver=h:1\n"), "line 1: bad config_id"},
        {"no server", "config_id=a\n", "no server"},
        {"port zero", "config_id=a\nserver=h:0\n", "line 2: bad server port"},
        {"port too big", "config_id=a\nserver=h:65536\n", "line 2: bad server port"},
        {"port not a number", "config_id=a\nserver=h:21o1\n", "line 2: bad server port"},
        {"negative port", "config_id=a\nserver=h:-1\n", "line 2: bad server port"},
        {"no port", "config_id=a\nserver=h\n", "line 2: server without"},
        {"empty host", "config_id=a\nserver=:2101\n", "line 2: bad server host"},
        {"space in host", "config_id=a\nserver=a b:2101\n", "line 2: bad server host"},
        {"bare IPv6", "config_id=a\nserver=2001:db8::1:2101\n", "line 2: bad server host"},
        {"unknown key", "config_id=a\nserver=h:1\nmirror=h:2\n", "line 3: unknown key"},
        {"no '='", "config_id=a\nserver h:1\n", "line 2: no '='"},
        {"too many servers", many, "line " + std::to_string(max_wql_ip_servers + 2) + ": more than"},
        {"oversize", "config_id=a\nserver=h:1\n" + std::string(max_wql_ip_config_size, '#'), "file larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wql_ip_config_t out = untouched;
        std::string error;
        EXPECT_FALSE(parse_wql_ip_config(c.text, out, &error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(out.config_id, untouched.config_id);
        EXPECT_EQ(out.servers, untouched.servers);
    }
}

// Random bytes and mutated valid files: never a crash or a read past the
// text, and an accepted result always keeps the file's limits.
TEST(WqlIpConfig, RandomInput)
{
    std::mt19937 rng(7);
    const std::string base = "config_id=OTI\nserver=ip.example:2101\nserver=[::1]:80\n";
    const std::string alphabet = "config_id=server:[]#\r\n0123456789.-abc \x01\xff";
    for (int i = 0; i < 20000; ++i) {
        std::string text = base;
        const int edits = 1 + int(rng() % 6);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = text.empty() ? 0 : rng() % text.size();
            const char c = alphabet[rng() % alphabet.size()];
            switch (rng() % 3) {
            case 0: if (!text.empty()) text[at] = c; break;
            case 1: text.insert(text.begin() + std::ptrdiff_t(at), c); break;
            default: if (!text.empty()) text.erase(at, 1); break;
            }
        }
        wql_ip_config_t out;
        if (parse_wql_ip_config(text, out)) {
            EXPECT_FALSE(out.config_id.empty());
            EXPECT_FALSE(out.servers.empty());
            for (const auto& s : out.servers)
                EXPECT_NE(s.port, 0);
        }
    }
}
