// The output of the driver's own port through the real device server and
// the vector plug-in, against the stateful receiver: a set-up whose bytes
// were lost while the other streams flow is asked again after the
// receiver's "$JSHOW" listing shows it missing, once a listing, and only
// what is missing; the listing is held once it is whole, however late its
// lines come.

#include "capture_file.h"
#include "heading_e2e_fixture.h"

#include "vorn/data_type.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace heading_e2e;

struct vector_output_e2e : fixture_t<vector_receiver_t> {
    // Where `cmd` begins in what the receiver heard, each time.
    std::vector<std::size_t> positions(const std::string& cmd) const
    {
        std::vector<std::size_t> at;
        const std::string& r = emu.received();
        for (std::size_t i = r.find(cmd); i != std::string::npos; i = r.find(cmd, i + cmd.size()))
            at.push_back(i);
        return at;
    }
    // The last of what the receiver heard, for a failure's message.
    std::string heard() const
    {
        const std::string& r = emu.received();
        return hobrak_test::escaped_commands({r.substr(r.size() > 3000 ? r.size() - 3000 : 0)});
    }
};

// Every "$JBIN" of the link's set-up is lost (the receiver hears none of
// them) while the sentences it asks for arrive and stream, so the
// watchdog never finds the link silent. The listing the driver asks for
// lacks blocks 1, 94 and 209: they are asked again after every listing that
// shows them missing (one a period, not spaced out further each time), each
// time after a listing of its own, and never the sentences the listing
// shows, however late its lines come on a loaded machine; the log says so
// once. Once the receiver hears again, block 209 streams and its records
// reach the application, and the log says all run again.
TEST_F(vector_output_e2e, ALostBinarySetUpIsAskedAgainAfterTheListingShowsItMissing)
{
    const std::string bin209 = "$JBIN,209,1\r\n", listing = "$JSHOW\r\n";
    emu.silence_word("JBIN");
    // A period of one second: six re-asks take six periods, where a pause
    // doubling each time would take 31.
    ASSERT_NO_FATAL_FAILURE(start({{"VORN_DRIVER_TIME_SCALE", "2"}, {"VORN_DRIVER_SILENCE_SCALE", "1"}}));
    ASSERT_TRUE(serve_until([&] { return received(bin209) && seen(device(vh::MSG_ACTIVE_PORT)); }, 2 * wait_ms))
        << server.stderr_text() << heard();
    ASSERT_EQ(emu.binary_rate(209), 0.0);
    // the sentences of the same set-up arrived and stream
    ASSERT_TRUE(serve_until([&] { return emu.ascii_rate("GNGGA") > 0; }, wait_ms)) << heard();
    const std::string said = "the receiver does not run 3 output(s) it was asked for (BIN,1 BIN,209 BIN,94): asked again";
    // Block 94 closes each burst (1, 209, 94): waiting for it as often as
    // 209 reads the record between bursts, never halfway through one.
    const auto bursts = [&](std::size_t n) {
        return serve_until(
            [&] { return positions(bin209).size() >= n && positions("$JBIN,94,1\r\n").size() == positions(bin209).size(); },
            4 * wait_ms);
    };
    ASSERT_TRUE(bursts(2)) << "blocks 209 and 94 were not asked again\n" << heard() << server.stderr_text();
    const auto first = std::chrono::steady_clock::now();
    ASSERT_TRUE(bursts(7)) << "not asked again after each listing\n" << heard() << server.stderr_text();
    EXPECT_LT(std::chrono::steady_clock::now() - first, std::chrono::seconds(15))
        << "five more re-asks spaced out beyond a period each";
    // each time asked again after a listing the receiver answered, and
    // with one: never twice on one listing
    const std::vector<std::size_t> asked = positions(bin209);
    for (std::size_t i = 1; i < asked.size(); ++i) {
        const std::size_t shown = emu.received().find(listing, asked[i - 1]);
        EXPECT_LT(shown, asked[i]) << "asked again twice without a listing between\n" << heard();
    }
    // the sentences the listing shows are never asked again
    EXPECT_EQ(positions("$JASC,GNGGA,1\r\n").size(), 1u) << heard();
    EXPECT_EQ(positions("$JASC,PTSS1,1\r\n").size(), 1u) << heard();
    EXPECT_EQ(logged(said), 1u) << server.stderr_text();
    EXPECT_EQ(logged("does not run"), 1u) << server.stderr_text();
    // the link was never set up again meanwhile
    EXPECT_EQ(positions("$JSHOW,THISPORT\r\n").size(), 1u) << heard();

    // no record of block 209 yet: the receiver never ran it
    EXPECT_FALSE(seen(data(vorn::DATA_TYPE_SAT_HEALTH)));

    emu.answer_word("JBIN");
    const std::size_t from = client.history().size();
    EXPECT_TRUE(serve_until([&] { return emu.binary_rate(209) == 1.0; }, 4 * wait_ms)) << heard();
    EXPECT_TRUE(serve_until([&] { return seen(data(vorn::DATA_TYPE_SAT_HEALTH), from); }, 2 * wait_ms))
        << server.stderr_text();
    EXPECT_TRUE(
        serve_until([&] { return logged("the receiver runs every output it was asked for again") == 1; }, 4 * wait_ms))
        << server.stderr_text();
    EXPECT_EQ(logged(said), 1u) << server.stderr_text();
}

} // namespace
