// Outside text through the real device server and the Vector plug-in,
// against the stateful Hemisphere receiver: names from a wire client that
// would carry a second command ("$JBOOT", "A$JRESET", "GP$JBOOT"), a control
// or non-ASCII byte, or more than the field holds never reach the receiver,
// and leave no question asked again and again; a fine name still goes
// there and back.

#include "heading_e2e_fixture.h"

#include "capture_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace heading_e2e;

struct command_text_e2e : fixture_t<vector_receiver_t> {};

std::unique_ptr<vorn::msg_t> antennaName(const std::string& text)
{
    auto m = std::make_unique<vh::antennaNameMsg_t>();
    m->value = text;
    return m;
}

std::unique_ptr<vorn::msg_t> fileName(const std::string& text)
{
    auto m = std::make_unique<vh::flashDriveOpenFileMsg_t>();
    m->fileName = text;
    return m;
}

std::unique_ptr<vorn::msg_t> outputName(const std::string& text)
{
    auto m = std::make_unique<vh::outputAsciiMsg_t>();
    m->port = vh::PORT_B;
    m->blocks = {{text, 1.0}};
    return m;
}

TEST_F(command_text_e2e, BreakingTextNeverReachesTheReceiver)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    serve_for(3 * scaled_period_ms);
    const std::size_t mark = emu.received().size();
    const std::string nameBefore = setting_of(emu, "JRTCM3,ANTNAME");
    const std::vector<std::unique_ptr<vorn::msg_t>> requests = [] {
        std::vector<std::unique_ptr<vorn::msg_t>> r;
        r.push_back(fileName("$JBOOT"));
        r.push_back(antennaName("A$JRESET"));
        r.push_back(outputName("GP$JBOOT"));
        for (const std::string& t : {std::string("A\tB"), std::string("A\xff"), std::string("A*7F"),
                                     std::string("A,B"), std::string("A\r\nB"), std::string(300, 'A')}) {
            r.push_back(antennaName(t));
            r.push_back(outputName(t));
            r.push_back(fileName(t));
        }
        return r;
    }();
    for (const auto& m : requests)
        ASSERT_TRUE(send(*m));
    // long enough for a pending question to be asked again several times
    serve_for(6 * scaled_period_ms);
    const std::string heard = emu.received().substr(mark);
    // (a slow machine may see the link set up again meanwhile: its own
    // output set-up and questions are no breaking text)
    for (const char* never : {"JBOOT", "JRESET", "$JRTCM3,ANTNAME,", "$JFLASH,FILE,NAME,", "$JASC,A", "$JASC,GP$", "\t",
                              "\xff", "AAAAAAAA"})
        EXPECT_EQ(heard.find(never), std::string::npos) << never << "\n" << hobrak_test::escaped_commands({heard});
    EXPECT_LE(times("$JRTCM3,ANTNAME\r\n", mark), times("$JGEO,ALL\r\n", mark))
        << hobrak_test::escaped_commands({heard});
    EXPECT_EQ(setting_of(emu, "JRTCM3,ANTNAME"), nameBefore);
    const std::string log = server.stderr_text();
    EXPECT_NE(log.find("refused antenna name"), std::string::npos) << log;

    // A fine name afterwards goes there and back, and its question is
    // answered: it is not asked again.
    const std::size_t from = client.history().size(), before = emu.received().size();
    ASSERT_TRUE(send(*antennaName("HEMA45")));
    EXPECT_TRUE(serve_until([&] { return setting_of(emu, "JRTCM3,ANTNAME") == "HEMA45"; }, wait_ms));
    EXPECT_TRUE(serve_until(
        [&] {
            return reported(vh::MSG_ANTENNA_NAME,
                            [](const vorn::msg_t& m) { return static_cast<const vh::antennaNameMsg_t&>(m).value == "HEMA45"; },
                            from);
        },
        2 * wait_ms));
    serve_for(2 * scaled_period_ms);
    const std::size_t asked = times("$JRTCM3,ANTNAME\r\n", before);
    serve_for(6 * scaled_period_ms);
    EXPECT_EQ(times("$JRTCM3,ANTNAME\r\n", before), asked) << hobrak_test::escaped_commands({emu.received().substr(before)});
}

} // namespace
