// The heading settings and the excluded satellites through the real device
// server, against the stateful Hemisphere receiver: a heading setting there
// and back on both plug-ins, and an exclusion list that shrinks surviving
// restarts of the server as the shorter list.

#include "heading_e2e_fixture.h"

#include "capture_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using namespace heading_e2e;
using receiver_t = hemisphere_stateful_receiver_t;

template <class Case>
struct heading_attitude : model_fixture_t<Case> {};
TYPED_TEST_SUITE(heading_attitude, model_cases);

TYPED_TEST(heading_attitude, AHeadingSettingGoesThereAndBack)
{
    ASSERT_NO_FATAL_FAILURE(this->connect());
    // the attitude handler asks for its settings and switches the heading sentences on
    for (const char* c : {"$JASC,PTSS1,1\r\n", "$JASC,HEHDT,1\r\n", "$JASC,HEROT,1\r\n", "$JATT,EXACT\r\n",
                          "$JATT,HBIAS\r\n", "$JATT,MSEP\r\n"})
        EXPECT_TRUE(this->serve_until([&] { return this->received(c); }, wait_ms))
            << c << hobrak_test::escaped_commands({this->emu.received()});
    EXPECT_EQ(this->emu.ascii_rate("PTSS1"), 1.0);
    // the start-up's own save is over before the change
    this->serve_for(3 * scaled_period_ms);

    const std::size_t from = this->client.history().size(), mark = this->emu.received().size();
    vh::headingBiasMsg_t bias;
    bias.value = 0.5;
    ASSERT_TRUE(this->send(bias));
    EXPECT_TRUE(this->serve_until([&] { return this->received_after("$JATT,HBIAS,28.647890\r\n", mark); }, wait_ms))
        << this->server.stderr_text() << hobrak_test::escaped_commands({this->emu.received().substr(mark)});
    EXPECT_TRUE(this->serve_until([&] { return setting_of(this->emu, "JATT,HBIAS") == "28.647890"; }, wait_ms));
    EXPECT_TRUE(this->serve_until(
        [&] {
            return this->reported(vh::MSG_HEADING_BIAS,
                                  [](const vorn::msg_t& m) {
                                      return std::fabs(static_cast<const vh::angleBiasMsg_t&>(m).value - 0.5) < 1e-6;
                                  },
                                  from);
        },
        2 * wait_ms))
        << this->reported_types(from);
    EXPECT_TRUE(this->serve_until([&] { return this->received_after("$JSAVE\r\n", mark); }, wait_ms));
    EXPECT_GT(this->emu.received().find("$JSAVE\r\n", mark), this->emu.received().find("$JATT,HBIAS,28", mark));

    // a forced heading search is one command, nothing saved for it
    const std::size_t mark2 = this->emu.received().size();
    this->serve_for(3 * scaled_period_ms);
    const std::size_t mark3 = this->emu.received().size();
    ASSERT_TRUE(this->send(vh::forceHeadingSearchMsg_t()));
    EXPECT_TRUE(this->serve_until([&] { return this->emu.forced("SEARCH") == 1; }, wait_ms));
    this->serve_for(3 * scaled_period_ms);
    EXPECT_EQ(this->times("$JATT,SEARCH\r\n", mark2), 1u);
    EXPECT_FALSE(this->received_after("$JSAVE\r\n", mark3));
}

// ---------------------------------------------------------------------------

struct vector_e2e : fixture_t<vector_receiver_t> {
    // The server stopped (storing the driver's settings) and started again;
    // the receiver named its port to the new device.
    void restart()
    {
        client.close();
        emu.close();
        server.stop();
        const std::size_t mark = emu.received().size(), from = client.history().size();
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_TRUE(serve_until([&] { return received_after("$JSHOW,THISPORT\r\n", mark); }, wait_ms))
            << server.stderr_text();
        ASSERT_TRUE(serve_until([&] { return active(from); }, 2 * wait_ms)) << server.stderr_text();
    }
};

std::vector<std::uint8_t> prns(std::initializer_list<unsigned> l)
{
    return std::vector<std::uint8_t>(l.begin(), l.end());
}

// The stored lists are replaced as a whole: after a longer list was stored
// at one stop and a shorter one at the next, a start sends the shorter.
TEST_F(vector_e2e, AnExclusionListThatShrankSurvivesRestartsAsTheShorterList)
{
    struct run_t {
        std::vector<std::uint8_t> gps, glonass;
        const char* receiver;  // what the receiver keeps afterwards
    };
    const run_t runs[] = {
        {prns({3, 7, 12}), prns({5, 9}), "GPS,3,7,12,GLO,5,9"},
        {prns({7}), prns({}), "GPS,7,GLO,NONE"},
    };
    ASSERT_NO_FATAL_FAILURE(connect());
    for (const run_t& r : runs) {
        SCOPED_TRACE(r.receiver);
        if (&r != runs) {
            ASSERT_NO_FATAL_FAILURE(restart());
        }
        serve_for(3 * scaled_period_ms);
        const std::size_t from = client.history().size();
        vh::prnsExcludedMsg_t m;
        m.flags = vh::prnsExcludedMsg_t::GPS | vh::prnsExcludedMsg_t::GLONASS;
        m.gpsPrns = r.gps;
        m.glonassPrns = r.glonass;
        ASSERT_TRUE(send(m));
        ASSERT_TRUE(serve_until([&] { return setting_of(emu, "JPRN,EXCLUDE") == r.receiver; }, wait_ms))
            << setting_of(emu, "JPRN,EXCLUDE") << hobrak_test::escaped_commands({emu.received()});
        // the driver stores what the receiver reported
        ASSERT_TRUE(serve_until(
            [&] {
                return reported(vh::MSG_PRNS_EXCLUDED,
                                [&](const vorn::msg_t& x) {
                                    const auto& p = static_cast<const vh::prnsExcludedMsg_t&>(x);
                                    return p.flags == m.flags && p.gpsPrns == r.gps && p.glonassPrns == r.glonass;
                                },
                                from);
            },
            2 * wait_ms))
            << reported_types(from);
    }

    client.close();
    emu.close();
    server.stop();
    // meanwhile the receiver forgot its exclusions
    emu.set("JPRN,EXCLUDE", "GPS,NONE,GLO,NONE");
    const std::size_t mark = emu.received().size();
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(serve_until([&] { return setting_of(emu, "JPRN,EXCLUDE") == "GPS,7,GLO,NONE"; }, 2 * wait_ms))
        << setting_of(emu, "JPRN,EXCLUDE") << server.stderr_text()
        << hobrak_test::escaped_commands({emu.received().substr(mark)});
    // and stays so: no older, longer list follows
    serve_for(3 * scaled_period_ms);
    EXPECT_EQ(setting_of(emu, "JPRN,EXCLUDE"), "GPS,7,GLO,NONE");
    EXPECT_TRUE(received_after("$JPRN,EXCLUDE,GPS,7,GLO,NONE\r\n", mark))
        << hobrak_test::escaped_commands({emu.received().substr(mark)});
    const std::string sent = emu.received().substr(mark);
    EXPECT_EQ(sent.find("$JPRN,EXCLUDE,GPS,7,12"), std::string::npos);
    EXPECT_EQ(sent.find("$JPRN,EXCLUDE,GPS,3"), std::string::npos);
}

} // namespace
