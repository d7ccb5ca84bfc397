// The snapshot of a connected dalrek receiver, end to end: the real server
// with the dalrek plug-in on a pseudo-terminal, the stateful emulator
// answering the driver's queries with settings that carry markup, the
// report saved by the server and compared with the golden file (the values
// that change from run to run masked). Set DALREK_SNAPSHOT_GOLDEN_UPDATE=1
// to rewrite the golden file from a run.

#include "dalrek_stateful_receiver.h"
#include "e2e_fixture.h"
#include "snapshot_golden.h"

#include <gtest/gtest.h>

#include <string>

using namespace hobrak_test;

namespace {

struct dalrek_snapshot_e2e : e2e_base<dalrek_stateful_receiver_t> {
    dalrek_snapshot_e2e() { device_type = "dalrek"; }
};

// The monitor rate, from the receiver's list of the driver's own port.
constexpr unsigned monitor_rate_type = 65;

// What the emulator holds, and the device message type each setting
// reaches the application as.
const held_setting_t settings[] = {
    {"PRODUCTINFO", "MODEL<script>alert(1)</script>,SN<b>42</b>", 49},
    {"NTRIPCONFIG", "\"caster<script>x</script>\",2101,\"MP&1\",\"user\",\"s3cret-pw\",OFF,OFF,ETH,BASIC", 77},
    {"NAVELEVMASK", "10.5", 6},
    {"REFNAME", "<i>BASE</i>", 35},
    {"DYNAMICS", "USER,LOW,HIGH,ON", 19},
    {"1PPS", "NEGATIVE,100,1000,0,50", 31},
    {"SBASLIST", "USER,120,121,126,129", 73},
    {"DATUM", "WGS84", 108},
};

TEST_F(dalrek_snapshot_e2e, TheReportOfAConnectedReceiverFollowsItsSettingsWithTheReceiversTextsEscaped)
{
    temp_dir_t dir;
    const std::string html = connected_snapshot(*this, settings, dir.path() + "/snapshot.html", {monitor_rate_type});
    ASSERT_FALSE(html.empty());

    // the receiver's markup never reaches the page as markup, nor the password
    for (const char* raw : {"<script", "<b>42", "<i>BASE", "s3cret"})
        EXPECT_EQ(html.find(raw), std::string::npos) << raw;
    EXPECT_NE(html.find("<td>Serial Number</td><td>SN&lt;b&gt;42&lt;/b&gt;</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>Password</td><td>********</td>"), std::string::npos);
    EXPECT_NE(html.find(" - Dalrek"), std::string::npos);
    EXPECT_NE(html.find("Hardware Settings"), std::string::npos);

    expect_golden(html, std::string(DALREK_GOLDEN_DIR) + "/snapshot_connected.html", "DALREK_SNAPSHOT_GOLDEN_UPDATE");
}

} // namespace
