// A client that goes leaves one line in the server's log, the same line
// however the kernel reports its going: an end of stream, or a reset or a
// broken pipe when the server's messages were still unread on its side.

#include "server_fixture.h"

#include <poll.h>

#include <regex>

using namespace hobrak_test;
using namespace vorn_wire;

namespace {

// How the client ends its link.
enum class going_t { after_reading_all, with_messages_unread, while_a_stream_runs };

struct leave_case_t {
    const char* what;
    going_t going;
};

const leave_case_t leave_cases[] = {
    {"after reading all it was sent", going_t::after_reading_all},
    {"with the server's messages unread", going_t::with_messages_unread},
    {"while a device streams to it", going_t::while_a_stream_runs},
};

bool readable(int fd, int timeout_ms)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, timeout_ms) == 1 && (p.revents & POLLIN);
}

} // namespace

TEST_F(server_fixture_t, AClientThatGoesIsLoggedOnceTheSameWayHoweverItClosed)
{
    start_server();
    load_echo(pty_id);
    receiver_emulator_t rx;
    ASSERT_EQ(rx.open_pty(pty_path), "");
    unsigned id = 1;   // the fixture's client
    for (const auto& c : leave_cases) {
        SCOPED_TRACE(c.what);
        ++id;
        wire_client_t one;
        ASSERT_EQ(one.connect(server.socket_path(), wait_ms), "");
        ASSERT_TRUE(one.handshake(wait_ms)) << server.stderr_text();
        switch (c.going) {
        case going_t::after_reading_all:
            one.drain(100);
            break;
        case going_t::with_messages_unread:
            // the server answers; the answer stays unread in the socket
            ASSERT_TRUE(one.request_empty(route_server, req_report_init_ui));
            ASSERT_TRUE(readable(one.fd(), wait_ms));
            break;
        case going_t::while_a_stream_runs:
            // the receiver's lines reach the client as device messages,
            // which it no longer reads
            for (int i = 0; i < 50; ++i)
                rx.write("line " + std::to_string(i) + "\n");
            ASSERT_TRUE(readable(one.fd(), wait_ms));
            break;
        }
        one.close();
        if (c.going == going_t::while_a_stream_runs)
            for (int i = 0; i < 50; ++i)
                rx.write("more " + std::to_string(i) + "\n");
        const std::string left = "client " + std::to_string(id) + " left";
        ASSERT_TRUE(wait_log(left, wait_ms)) << server.stderr_text();
        const std::string log = server.stderr_text();
        const std::regex mine("client " + std::to_string(id) + " left: ([^\\n]*)");
        std::vector<std::string> lines;
        for (auto it = std::sregex_iterator(log.begin(), log.end(), mine); it != std::sregex_iterator(); ++it)
            lines.push_back((*it)[1]);
        EXPECT_EQ(lines, std::vector<std::string>{"disconnected"}) << log;
    }
    EXPECT_EQ(server.stderr_text().find("read error"), std::string::npos);
    EXPECT_EQ(server.stderr_text().find("write error"), std::string::npos);
    EXPECT_TRUE(server_alive(client));
}
