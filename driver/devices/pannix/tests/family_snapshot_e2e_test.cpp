// The report of a connected pannix receiver (and, from the same source, of
// a torvel receiver), end to end: the real server with the family's plug-in
// on a pseudo-terminal, the stateful emulator answering the driver's
// queries with settings that carry markup and a differential mode the
// driver cannot set, the report saved by the server and compared with the
// family's golden file (the values that change from run to run masked).
// Set PANNIX_SNAPSHOT_GOLDEN_UPDATE=1 to rewrite the golden file from a run.

#include "e2e_fixture.h"
#include "pannix_stateful_receiver.h"
#include "snapshot_golden.h"

#include "pannix_msg/messages.h"

#include <gtest/gtest.h>

#include <string>

using namespace hobrak_test;

namespace {

#ifdef PNX_TORVEL
using emulator_t = torvel_stateful_receiver_t;
const char* const family_word = "torvel";
const char* const title = " - Torvel";
#else
using emulator_t = pannix_stateful_receiver_t;
const char* const family_word = "pannix";
const char* const title = " - Pannix";
#endif

struct snapshot_e2e : e2e_base<emulator_t> {
    snapshot_e2e() { device_type = family_word; }
};

// The monitor rate, from the receiver's list of the driver's own port.
constexpr unsigned monitor_rate_type = 53;

// What the emulator holds, and the device message type each setting
// reaches the application as.
const held_setting_t settings[] = {
    {"PRODUCTINFO", "MODEL<script>alert(1)</script>,SN<b>42</b>", 60},
    {"IRDMSTAT", "3002340107<i>53370</i>,ACTIVE", 45},
    {"NAVELEVMASK", "10.5", 32},
    {"DYNAMICS", "USER,LOW,HIGH,ON", 31},
    {"SBASLIST", "USER,120,121", 76},
    {"2DNAVMODE", "ALWAYS,12.5", 91},
    {"RTKMODE", "BASERTCM1003,,7,2,DYNAMIC", 30},
    {"FORCETALKERID", "GL", 86},
};

TEST_F(snapshot_e2e, TheReportOfAConnectedReceiverFollowsItsSettingsWithTheReceiversTextsEscaped)
{
    temp_dir_t dir;
    const std::string html = connected_snapshot(*this, settings, dir.path() + "/snapshot.html", {monitor_rate_type});
    ASSERT_FALSE(html.empty());

    // the receiver's markup never reaches the page as markup
    for (const char* raw : {"<script", "<b>42", "<i>53370"})
        EXPECT_EQ(html.find(raw), std::string::npos) << raw;
    EXPECT_NE(html.find("<td>Serial Number</td><td>SN&lt;b&gt;42&lt;/b&gt;</td>"), std::string::npos);
    EXPECT_NE(html.find(title), std::string::npos);
    // a receiver-set mode the driver cannot set shows as unknown
    EXPECT_NE(html.find(std::string("<td>Mode</td><td>") + vorn::Unknown_str + "</td>"), std::string::npos);

    expect_golden(html, std::string(FAMILY_GOLDEN), "PANNIX_SNAPSHOT_GOLDEN_UPDATE");
}

} // namespace
