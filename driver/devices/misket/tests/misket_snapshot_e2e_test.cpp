// The snapshot of a connected receiver, end to end: the real server with
// the misket plug-in on a pseudo-terminal, the stateful emulator answering
// the driver's queries with settings that carry markup, the report saved by
// the server and compared with the golden file (the values that change from
// run to run masked). Set MISKET_SNAPSHOT_GOLDEN_UPDATE=1 to rewrite the
// golden file from a run.

#include "e2e_fixture.h"
#include "misket_stateful_receiver.h"
#include "snapshot_golden.h"

#include <gtest/gtest.h>

#include <string>

using namespace hobrak_test;
using namespace vorn_wire;

namespace {

using misket_snapshot_e2e = e2e_base<misket_stateful_receiver_t>;

// The monitor rate, from the receiver's list of the driver's own port.
constexpr unsigned monitor_rate_type = 50;

// What the emulator holds, and the device message type each setting
// reaches the application as.
const held_setting_t settings[] = {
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

TEST_F(misket_snapshot_e2e, TheReportOfAConnectedReceiverFollowsItsSettingsWithTheReceiversTextsEscaped)
{
    temp_dir_t dir;
    const std::string html = connected_snapshot(*this, settings, dir.path() + "/snapshot.html", {monitor_rate_type});
    ASSERT_FALSE(html.empty());

    // the receiver's markup never reaches the page as markup, nor the password
    for (const char* raw : {"<script", "<b>42", "<i>BASE", "A1<x>", "s3cret"})
        EXPECT_EQ(html.find(raw), std::string::npos) << raw;
    EXPECT_NE(html.find("<td>Serial Number</td><td>SN&lt;b&gt;42&lt;/b&gt;</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>Host</td><td>caster&lt;script&gt;x&lt;/script&gt;</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>Password</td><td>********</td>"), std::string::npos);

    expect_golden(html, std::string(MISKET_GOLDEN_DIR) + "/snapshot_connected.html", "MISKET_SNAPSHOT_GOLDEN_UPDATE");
}

} // namespace

// A receiver that has sent nothing yet: the device's report is written
// (every row without a value), and the server's result names the device, so
// that the report does not pass for one of the receiver.
TEST_F(misket_snapshot_e2e, AReportWithoutDataFromTheReceiverIsNamedInTheResult)
{
    start({});
    temp_dir_t dir;
    const std::string path = dir.path() + "/silent.html";
    // the emulator is never served: it sends nothing
    ASSERT_TRUE(client.request(port, req_snapshot, snapshot_req_t{path, "Snapshot", true}));
    const auto done = client.wait_event(ev_snapshot_finished, 3 * wait_ms);
    ASSERT_TRUE(done) << server.stderr_text();
    const auto fin = payload_from<snapshot_finished_ev_t>(done->contents);
    EXPECT_TRUE(fin.ok);
    EXPECT_NE(fin.error.find("no data yet from the receiver of " + device_type + " one"), std::string::npos)
        << fin.error;
    EXPECT_NE(read_file(path).find("Current Values"), std::string::npos);
}
