// The correction handlers of the heading-receiver plug-ins through the real
// device server, against the stateful Hemisphere receiver: a setting of
// each handler there and back on both models, the RTK status streams
// reaching the application, and a shrinking SBAS list kept shrunk across a
// restart.

#include "heading_e2e_fixture.h"

#include "capture_file.h"

#include "vorn/data_type.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace heading_e2e;
using receiver_t = hemisphere_stateful_receiver_t;

// Each test below runs once for every entry of model_cases. The base class depends on the template
// parameter, so its members are reached through this->.
template <class Case>
struct corrections_e2e : model_fixture_t<Case> {};
// Has to come before the first TYPED_TEST of the suite, which is built on this list of types.
TYPED_TEST_SUITE(corrections_e2e, model_cases);

// One setting of a handler: the application's message, the command the
// receiver gets, its state afterwards and the device message the driver
// reports from the receiver's answer.
struct round_trip_t {
    // A label for the failure trace; nothing is looked up by it.
    const char* handler;
    // Builds a new message at every call, so the rows can be used again for each model.
    std::function<std::unique_ptr<vorn::msg_t>()> make;
    const char* command;
    // Polled until it holds, because the receiver takes the command some time after it was sent.
    std::function<bool(receiver_t&)> applied;
    unsigned reply;
    // Gets messages of the type in reply and casts them without a check, so the two fields have to
    // be changed together.
    std::function<bool(const vorn::msg_t&)> reply_ok;
};

// The rows run in this order over one connection. What a row leaves in the receiver is still there
// for the rows after it, so a new row must not count on a setting that an earlier one changed.
const round_trip_t round_trips[] = {
    {"differential",
     [] {
         // One command changes two settings in the receiver, the source under JDIFF and the type
         // under JDIFF,TYPE. Both are checked, and the report has to bring them back in one
         // message.
         auto m = std::make_unique<vh::diffSourceTypeMsg_t>();
         m->mask = 3;
         m->source = vh::DIFF_SRC_BEACON;
         m->diffType = vh::DIFF_TYPE_RTCM2;
         return m;
     },
     "$JDIFF,BEACON,RTCM2,SAVE\r\n",
     [](receiver_t& rx) { return setting_of(rx, "JDIFF") == "BEACON" && setting_of(rx, "JDIFF,TYPE") == "RTCM2"; },
     vh::MSG_DIFF_SOURCE_TYPE,
     [](const vorn::msg_t& m) {
         const auto& d = static_cast<const vh::diffSourceTypeMsg_t&>(m);
         return d.mask == 3 && d.source == vh::DIFF_SRC_BEACON && d.diffType == vh::DIFF_TYPE_RTCM2;
     }},
    {"differential output",
     [] {
         auto m = std::make_unique<vh::diffConstellationsMsg_t>();
         // The request names a single system, yet the receiver ends with GPS,GLONASS,BEIDOU: the
         // entry is added to the two already on, and the report lists all three.
         m->entries = {{vh::DIFF_CONST_BEIDOU, true}};
         return m;
     },
     "$JDIFFX,GNSSOUT,BEIDOU,YES\r\n",
     [](receiver_t& rx) { return setting_of(rx, "JDIFFX,GNSSOUT") == "GPS,GLONASS,BEIDOU"; },
     vh::MSG_DIFF_CONSTELLATIONS,
     [](const vorn::msg_t& m) {
         const auto& e = static_cast<const vh::diffConstellationsMsg_t&>(m).entries;
         return e.size() == 3 && e[0].enabled && e[1].enabled && e[2].enabled;
     }},
    {"RTK base",
     [] {
         auto m = std::make_unique<vh::rtkBaseStationIdMsg_t>();
         m->value = 617;
         return m;
     },
     "$JRTK,28,617\r\n", [](receiver_t& rx) { return setting_of(rx, "JRTK,28") == "617"; },
     vh::MSG_RTK_BASE_STATION_ID,
     [](const vorn::msg_t& m) { return static_cast<const vh::rtkBaseStationIdMsg_t&>(m).value == 617; }},
    {"RTK reference position",
     [] {
         auto m = std::make_unique<vh::rtkRefPositionMsg_t>();
         // The message holds radians and the command degrees with eight decimals: 0.5 becomes
         // 28.64788976 and -1.0 becomes -57.29577951. The height is sent as it is with three
         // decimals, 12.250.
         m->record.latitude = 0.5;
         m->record.longitude = -1.0;
         m->record.height = 12.25;
         return m;
     },
     "$JRTK,1,28.64788976,-57.29577951,12.250\r\n",
     [](receiver_t& rx) { return setting_of(rx, "JRTK,1") == "28.64788976,-57.29577951,12.250"; },
     vh::MSG_RTK_REF_POSITION,
     [](const vorn::msg_t& m) {
         // Eight decimals of a degree round by at most 5e-9 degrees, about 9e-11 radians, so 1e-8
         // leaves ample room. The height is checked in the receiver's state but not in the report.
         const auto& r = static_cast<const vh::rtkRefPositionMsg_t&>(m).record;
         return std::fabs(r.latitude - 0.5) < 1e-8 && std::fabs(r.longitude + 1.0) < 1e-8;
     }},
    {"SmartLink",
     [] {
         auto m = std::make_unique<vh::smartLinkConfigMsg_t>();
         // 0.25 has an exact binary form and survives the text 0.250000 unchanged, which is why
         // the report can be compared with ==.
         m->record.fom = 0.25;
         return m;
     },
     "$JPHOENIX,MODE,SMARTLINK,0.250000\r\n",
     [](receiver_t& rx) { return setting_of(rx, "JPHOENIX") == "SMARTLINK,0.250000"; }, vh::MSG_SMART_LINK_CONFIG,
     [](const vorn::msg_t& m) { return static_cast<const vh::smartLinkConfigMsg_t&>(m).record.fom == 0.25; }},
    {"SBAS",
     [] {
         auto m = std::make_unique<vh::sbasPrnsMsg_t>();
         // With automatic off the list counts as a fixed one. The report must say so as well,
         // since the same message also describes the automatic mode.
         m->automatic = false;
         m->prns = {133, 138};
         return m;
     },
     "$JWAASPRN,133,138\r\n", [](receiver_t& rx) { return setting_of(rx, "JWAASPRN") == "133,138"; },
     vh::MSG_SBAS_PRNS,
     [](const vorn::msg_t& m) {
         const auto& s = static_cast<const vh::sbasPrnsMsg_t&>(m);
         return !s.automatic && s.prns == std::vector<std::uint32_t>{133, 138};
     }},
    {"RTCM 3",
     [] {
         auto m = std::make_unique<vh::antennaNameMsg_t>();
         m->value = "HEMA45";
         return m;
     },
     "$JRTCM3,ANTNAME,HEMA45\r\n", [](receiver_t& rx) { return setting_of(rx, "JRTCM3,ANTNAME") == "HEMA45"; },
     vh::MSG_ANTENNA_NAME,
     [](const vorn::msg_t& m) { return static_cast<const vh::antennaNameMsg_t&>(m).value == "HEMA45"; }},
    {"RTCM 3 types",
     [] {
         auto m = std::make_unique<vh::rtcm3MsgsEnabledMsg_t>();
         // One entry is switched on and one off. The row waits for the INCLUDE command alone; that
         // 1005 was switched off shows in the receiver's EXCLUDE list afterwards.
         m->entries = {{vh::RTCM3_MSM4, true}, {vh::RTCM3_1005, false}};
         return m;
     },
     "$JRTCM3,INCLUDE,MSM4\r\n",
     [](receiver_t& rx) {
         return setting_of(rx, "JRTCM3,INCLUDE") == "1004,1033,MSM4" && setting_of(rx, "JRTCM3,EXCLUDE") == "1005";
     },
     vh::MSG_RTCM3_MSGS_ENABLED,
     [](const vorn::msg_t& m) {
         // The report carries just the excluded 1005, although the receiver's INCLUDE list has
         // three names at that point.
         const auto& e = static_cast<const vh::rtcm3MsgsEnabledMsg_t&>(m).entries;
         return e.size() == 1 && e[0].item == vh::RTCM3_1005 && !e[0].enabled;
     }},
};

TYPED_TEST(corrections_e2e, ASettingOfEachHandlerGoesThereAndBack)
{
    ASSERT_NO_FATAL_FAILURE(this->connect());
    // Lets the traffic of the start-up run out, so that a command or save of its own is not taken
    // for the effect of the first row.
    this->serve_for(3 * scaled_period_ms);
    for (const auto& c : round_trips) {
        SCOPED_TRACE(c.handler);
        // Taken before the message is sent. Every search below begins at these two positions, so
        // neither an older report nor the commands of an earlier row can satisfy this one.
        const std::size_t from = this->client.history().size(), mark = this->emu.received().size();
        ASSERT_TRUE(this->send(*c.make()));
        // The way is checked in stages: the command arrives, the receiver's state changes, the
        // driver reports the new value. A failure therefore shows how far the setting came.
        EXPECT_TRUE(this->serve_until([&] { return this->received_after(c.command, mark); }, wait_ms))
            << this->server.stderr_text() << hobrak_test::escaped_commands({this->emu.received().substr(mark)});
        EXPECT_TRUE(this->serve_until([&] { return c.applied(this->emu); }, wait_ms));
        EXPECT_TRUE(this->serve_until([&] { return this->reported(c.reply, c.reply_ok, from); }, 2 * wait_ms))
            << this->server.stderr_text() << hobrak_test::escaped_commands({this->emu.received().substr(mark, 600)})
            << this->reported_types(from);
        // Counted from this row's mark, so each change has to be followed by a save of its own.
        EXPECT_TRUE(this->serve_until([&] { return this->received_after("$JSAVE\r\n", mark); }, wait_ms));
    }
}

// The receiver refuses a reference position: the application hears the
// receiver's text and the driver keeps asking for the position.
TYPED_TEST(corrections_e2e, ARefusedReferencePositionReportsTheReceiversText)
{
    ASSERT_NO_FATAL_FAILURE(this->connect());
    this->serve_for(3 * scaled_period_ms);
    // Set after the start-up is over, so the refusal meets the request below and not the first
    // connection.
    this->emu.refuse("JRTK");
    const std::size_t from = this->client.history().size(), mark = this->emu.received().size();
    vh::rtkRefPositionMsg_t m;
    // With this flag the command carries P in place of coordinates: $JRTK,1,P.
    m.useCurrentPosition = true;
    ASSERT_TRUE(this->send(m));
    EXPECT_TRUE(this->serve_until(
        [&] {
            return this->reported(vh::MSG_ERROR_TEXT,
                                  [](const vorn::msg_t& e) {
                                      const auto& t = static_cast<const vh::errorTextMsg_t&>(e);
                                      // The error code tells which request failed, and the text is
                                      // the receiver's own wording passed on.
                                      return t.error == vh::ERROR_RTK_REF_POSITION && t.text == "NOT ALLOWED";
                                  },
                                  from);
        },
        2 * wait_ms))
        << this->reported_types(from) << hobrak_test::escaped_commands({this->emu.received().substr(mark, 600)});
    // Exactly one: up to the report of the refusal, the refused command was not sent again.
    EXPECT_EQ(this->times("$JRTK,1,P\r\n", mark), 1u);
}

// The status streams the driver subscribes to reach the application as
// fix progress, statistics and records.
TYPED_TEST(corrections_e2e, RtkStatusReachesTheApplication)
{
    ASSERT_NO_FATAL_FAILURE(this->connect());
    // Waits for the subscription first. If this fails, the waits for progress and statistics below
    // are likely to fail for the same reason.
    EXPECT_TRUE(this->serve_until([&] { return this->emu.ascii_rate("PSAT,RTKSTAT") == 1.0; }, wait_ms));
    EXPECT_TRUE(this->serve_until(
        [&] {
            // The search starts at 0, the beginning of the history, because the streams may have
            // delivered before this point.
            return this->reported(vh::MSG_RTK_FIX_PROGRESS,
                                  [](const vorn::msg_t& m) {
                                      const auto& r = static_cast<const vh::rtkFixProgressMsg_t&>(m).record;
                                      return r.mask == 0x7f && r.satCount == 12;
                                  },
                                  0);
        },
        2 * wait_ms))
        << this->reported_types(0);
    EXPECT_TRUE(this->serve_until(
        [&] {
            return this->reported(vh::MSG_RTK_STATS,
                                  [](const vorn::msg_t& m) {
                                      const auto& r = static_cast<const vh::rtkStatsMsg_t&>(m).record;
                                      // The fixed mode, the three signals and the distance have to
                                      // stand in the same message; values spread over several
                                      // reports do not count.
                                      return r.fixMode == vh::RTK_FIX_FIXED && r.signals.size() == 3
                                          && r.baseDistance == 1500.0;
                                  },
                                  0);
        },
        2 * wait_ms))
        << this->reported_types(0);
    // These last three waits ask for a message of the given type and do not look at its values.
    EXPECT_TRUE(this->serve_until([&] { return this->seen(this->data(vorn::DATA_TYPE_DUAL_FREQ)); }, wait_ms));
    EXPECT_TRUE(this->serve_until([&] { return this->seen(this->data(vorn::DATA_TYPE_QC_GBS)); }, 2 * wait_ms));
    EXPECT_TRUE(this->serve_until([&] { return this->seen(this->device(vh::MSG_SBAS_SAT_INFO)); }, 2 * wait_ms));
}

// A fixed SBAS list that shrank is stored shrunk: the server stores the
// settings when it stops, so the longer list is stored in one run and the
// shorter in the next; after a further restart the receiver gets the
// shorter list, not the tail of the longer one.
TYPED_TEST(corrections_e2e, AShrunkSbasListSurvivesARestartShrunk)
{
    ASSERT_NO_FATAL_FAILURE(this->connect());
    this->serve_for(3 * scaled_period_ms);
    // The returned check keeps its own copy of the list and so stays valid after this call has
    // ended.
    const auto list_is = [](std::vector<std::uint32_t> want) {
        return [want](const vorn::msg_t& m) {
            const auto& s = static_cast<const vh::sbasPrnsMsg_t&>(m);
            return !s.automatic && s.prns == want;
        };
    };
    // Takes the command that the new run has to send from its store. A failed ASSERT leaves just
    // this lambda, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto restart = [this](const char* replayed) {
        this->client.close();
        this->emu.close();
        this->server.stop();
        // Keeps the log of the run that just ended, because a failure after the start may have its
        // cause in what that run stored.
        const std::string before = this->server.stderr_text();
        // The receiver forgets its list while the server is down. A fixed list seen afterwards can
        // come from nowhere but the server's stored settings.
        this->emu.set("JWAASPRN", "AUTO");
        // Taken before the start, so that a command sent early in the new run is still found.
        const std::size_t mark = this->emu.received().size();
        ASSERT_NO_FATAL_FAILURE(this->start());
        ASSERT_TRUE(this->serve_until([&] { return this->received_after(replayed, mark); }, 2 * wait_ms))
            << "the run before:\n"
            << before << "this run:\n"
            << this->server.stderr_text() << hobrak_test::escaped_commands({this->emu.received().substr(mark)});
        this->serve_for(3 * scaled_period_ms);
    };
    // The second list has to be the shorter one: three stored entries followed by one is the case
    // in which old entries could be left over.
    const std::vector<std::uint32_t> longer = {131, 133, 138}, shorter = {135};
    for (const auto* list : {&longer, &shorter}) {
        const std::size_t from = this->client.history().size();
        vh::sbasPrnsMsg_t m;
        m.automatic = false;
        m.prns = *list;
        ASSERT_TRUE(this->send(m));
        // Waits for the report and not just for the command, so that the receiver has confirmed
        // the list before the server is stopped.
        ASSERT_TRUE(this->serve_until([&] { return this->reported(vh::MSG_SBAS_PRNS, list_is(*list), from); },
                                      2 * wait_ms))
            << this->reported_types(from);
        // Each list is stored by the stop inside restart and has to be replayed by the start that
        // follows, first the three entries and then the single one.
        ASSERT_NO_FATAL_FAILURE(restart(list == &longer ? "$JWAASPRN,131,133,138\r\n" : "$JWAASPRN,135\r\n"));
    }
    const std::size_t mark = this->emu.received().size();
    // One more restart with no change before it: the run that merely replayed the short list must
    // store it again in its short form.
    ASSERT_NO_FATAL_FAILURE(restart("$JWAASPRN,135\r\n"));
    EXPECT_TRUE(this->serve_until([&] { return setting_of(this->emu, "JWAASPRN") == "135"; }, wait_ms));
    // The comma after 135 would mean that more entries follow. Had just the first of 131,133,138
    // been replaced in the store, the command would read 135,133,138 and be caught here.
    EXPECT_FALSE(this->received_after("$JWAASPRN,135,", mark));
}

} // namespace
