// The snapshot of a connected receiver, end to end: the real server with
// the misket plug-in on a pseudo-terminal, the stateful emulator answering
// the driver's queries with settings that carry markup, the report saved by
// the server and compared with the golden file (the values that change from
// run to run masked). Set MISKET_SNAPSHOT_GOLDEN_UPDATE=1 to rewrite the
// golden file from a run.

#include "e2e_fixture.h"
#include "misket_stateful_receiver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace hobrak_test;
using namespace vorn_wire;

namespace {

using misket_snapshot_e2e = e2e_base<misket_stateful_receiver_t>;

// What the emulator holds, by its frame name and body, and the device
// message each setting reaches the application as.
struct setting_t {
    const char* frame;
    const char* body;
    unsigned type;
};
const setting_t settings[] = {
    {"PRODUCTINFO", "MODEL<script>alert(1)</script>,SN<b>42</b>", 63},
    {"VERSION", "NAV,1.2.3", 38},
    {"NTRIPCONFIG", "\"caster<script>x</script>\",2101,\"MP&1\",\"user\",\"s3cret-pw\",OFF,OFF,ETH,BASIC", 55},
    {"NAVELEVMASK", "10.5", 32},
    {"REFNAME", "<i>BASE</i>", 12},
    {"REFSTNPOS", "45,50,11.844998,-120,19,16.093119,123.456", 13},
    {"DYNAMICS", "USER,LOW,HIGH,ON", 31},
    {"1PPS", "NEGATIVE,100,1000,0,50", 62},
    {"SBASLIST", "USER,120,121,126,129", 79},
    {"RAPIDRECOVERY", "ENABLE,50", 67},
    {"ANTENNAINFO", "A1<x>,S1,3,A2,S2,4", 6},
    {"RTKMULTIPATH", "URBANCANYON", 76},
    {"WEBCONTROL", "ENABLE,OEM", 95},
    {"GGAMODE", "HP", 41},
    {"MSGSTANDARD", "IEC61162,4", 51},
    {"GREETING", "OFF", 42},
    {"NAVMEASUSE", "L1,ON,L2,OFF", 49},
    {"RTKMODE", "BASECMR,,12,2,STATIC", 30},
    {"DATUM", "WGS84", 29},
};

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream os;
    os << in.rdbuf();
    return os.str();
}

// The value cells of the "Current Values" table (the position of the
// moment) and the names of pseudo-terminals masked.
std::string masked(std::string html)
{
    html = std::regex_replace(html, std::regex("/dev/pts/[0-9]+"), "/dev/pts/N");
    const std::size_t from = html.find("Current Values</th>");
    const std::size_t to = html.find("</table>", from);
    if (from == std::string::npos || to == std::string::npos)
        return html;
    static const std::regex value_cell("(<tr><td>[^<]*</td><td>)[^<]*(</td></tr>)");
    return html.substr(0, from) + std::regex_replace(html.substr(from, to - from), value_cell, "$1#$2")
           + html.substr(to);
}

std::size_t pings(const std::string& received)
{
    std::size_t n = 0;
    for (std::size_t at = received.find("[PING]\r\n"); at != std::string::npos; at = received.find("[PING]\r\n", at + 1))
        ++n;
    return n;
}

TEST_F(misket_snapshot_e2e, TheReportOfAConnectedReceiverFollowsItsSettingsWithTheReceiversTextsEscaped)
{
    for (const auto& s : settings)
        emu.set(s.frame, s.body);
    // the driver's own periods: a loaded machine must not starve the input
    // watchdog into starting the link again while the report is taken
    start({});
    temp_dir_t dir;
    const std::string path = dir.path() + "/snapshot.html";
    std::string html;
    // should the link still start again in between, the next attempt waits
    // for the settings of the new link
    for (int attempt = 0; attempt < 3 && html.empty(); ++attempt) {
        const std::size_t since = attempt == 0 ? 0 : client.history().size();
        auto seen_since = [&](unsigned type) {
            for (std::size_t i = since; i < client.history().size(); ++i) {
                const auto& f = client.history()[i];
                if (f.key.category == cat_device && f.key.type == type && f.route == port)
                    return true;
            }
            return false;
        };
        // connected, then every setting answered and handed to the application
        ASSERT_TRUE(serve_until([&] { return seen_since(2); }, 6 * wait_ms)) << server.stderr_text();
        const std::size_t pings_before = pings(emu.received());
        for (const auto& s : settings)
            ASSERT_TRUE(serve_until([&] { return seen_since(s.type); }, 6 * wait_ms))
                << s.frame << "\n" << server.stderr_text();

        const std::size_t from = client.history().size();
        ASSERT_TRUE(client.request(port, req_snapshot, snapshot_req_t{path, "Snapshot", true}));
        std::size_t done = 0;
        ASSERT_TRUE(serve_until(
            [&] {
                for (std::size_t i = from; i < client.history().size() && !done; ++i)
                    if (is_event(client.history()[i], ev_snapshot_finished))
                        done = i;
                return done != 0;
            },
            3 * wait_ms));
        const auto fin = payload_from<snapshot_finished_ev_t>(client.history()[done].contents);
        ASSERT_TRUE(fin.ok) << fin.error;
        EXPECT_EQ(fin.path, path);
        if (pings(emu.received()) == pings_before)
            html = read_file(path);
    }
    ASSERT_FALSE(html.empty()) << "the link started again during every attempt";

    // the receiver's markup never reaches the page as markup, nor the password
    for (const char* raw : {"<script", "<b>42", "<i>BASE", "A1<x>", "s3cret"})
        EXPECT_EQ(html.find(raw), std::string::npos) << raw;
    EXPECT_NE(html.find("<td>Serial Number</td><td>SN&lt;b&gt;42&lt;/b&gt;</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>Host</td><td>caster&lt;script&gt;x&lt;/script&gt;</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>Password</td><td>********</td>"), std::string::npos);

    const std::string golden_path = std::string(MISKET_GOLDEN_DIR) + "/snapshot_connected.html";
    const std::string got = masked(html);
    if (std::getenv("MISKET_SNAPSHOT_GOLDEN_UPDATE")) {
        std::ofstream(golden_path, std::ios::binary) << got;
        GTEST_SKIP() << "golden file rewritten: " << golden_path;
    }
    const std::string want = read_file(golden_path);
    ASSERT_FALSE(want.empty()) << golden_path;
    // compared line by line, so that a difference names its line
    std::istringstream g(got), w(want);
    std::string gl, wl;
    for (unsigned line = 1; std::getline(w, wl); ++line) {
        ASSERT_TRUE(std::getline(g, gl)) << "the report ends before line " << line;
        ASSERT_EQ(gl, wl) << "line " << line;
    }
    EXPECT_FALSE(std::getline(g, gl)) << "the report goes on after the golden file: " << gl;
}

} // namespace
