// The README's way of trying a driver without a receiver: the command-line
// emulator of a family makes its pseudo-terminal, the real device server
// opens it as a serial device (--serial PATH), the family's plug-in talks to
// it at its own (unscaled) periods, and its positions carry the present time.

#include "emulator_process.h"
#include "wire_client.h"

#include "vorn/data_nav.h"
#include "vorn/data_type.h"
#include "vorn/msg_codec.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <string>

using namespace hobrak_test;
using namespace vorn_wire;

namespace {

constexpr int start_ms = 20000;
// The driver's greeting, query table and stream set-up at their real
// periods, on a loaded machine.
constexpr int first_position_ms = 60000;

// The time stamp of a position record, or 0 when f is none.
double position_time(const frame_t& f, std::uint32_t route)
{
    if (f.route != route || f.key.category != cat_data || f.key.type != vorn::DATA_TYPE_POS)
        return 0;
    vorn::data_pos_t pos;
    try {
        vorn::msg_decoder_t dec(f.key, f.contents.data(), f.contents.size());
        pos.decodeContents(dec);
    } catch (const std::exception&) {
        return 0;
    }
    return pos.timestamp;
}

} // namespace

TEST(EmulatorWithServer, EveryFamilyGivesPresentPositionsThroughItsDriver)
{
    for (const char* family : {"misket", "dalrek", "pannix", "torvel"}) {
        SCOPED_TRACE(family);
        emulator_process_t emu;
        ASSERT_TRUE(emu.start({"--family", family}));
        const std::string path = emu.line_after("pty ", 10000);
        ASSERT_FALSE(path.empty()) << emu.stderr_text();

        server_process_t server;
        ASSERT_TRUE(server.start({"--no-serial", "--serial", path}));
        wire_client_t client;
        ASSERT_EQ(client.connect(server.socket_path(), start_ms), "");
        ASSERT_TRUE(client.handshake(start_ms)) << server.stderr_text();
        std::uint32_t port = 0xffffffffu;
        for (const auto& f : client.history())
            if (is_event(f, ev_port_added) && payload_from<port_added_ev_t>(f.contents).path == path)
                port = f.route;
        ASSERT_NE(port, 0xffffffffu) << server.stderr_text();

        ASSERT_TRUE(client.request(port, req_load_device, load_device_req_t{family, std::string(family) + " one"}));
        ASSERT_TRUE(client.request(port, req_configure_serial, configure_serial_req_t{}));
        const auto pos = client.wait_for([&](const frame_t& f) { return position_time(f, port) > 0; },
                                          first_position_ms);
        ASSERT_TRUE(pos) << server.stderr_text() << emu.stderr_text();
        const double now =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        // a position of the present, not of a fixed week long past
        EXPECT_NEAR(position_time(*pos, port), now, 60.0);

        client.close();
        server.stop();
        EXPECT_EQ(emu.finish(5000, true), 0) << emu.stderr_text();
    }
}

// The emulator on a pseudo-terminal of the server (--pty PATH), as with the
// application's own server: it ends when the server goes away.
TEST(EmulatorWithServer, OnTheServersPseudoTerminal)
{
    server_process_t server;
    ASSERT_TRUE(server.start({"--no-serial", "--pty", "2"}));
    wire_client_t client;
    ASSERT_EQ(client.connect(server.socket_path(), start_ms), "");
    ASSERT_TRUE(client.handshake(start_ms)) << server.stderr_text();
    std::uint32_t port = 0xffffffffu;
    std::string path;
    for (const auto& f : client.history())
        if (is_event(f, ev_port_added) && payload_from<port_added_ev_t>(f.contents).name == "PTY2") {
            port = f.route;
            path = payload_from<port_added_ev_t>(f.contents).path;
        }
    ASSERT_FALSE(path.empty()) << server.stderr_text();
    ASSERT_TRUE(client.request(port, req_load_device, load_device_req_t{"misket", "misket one"}));
    emulator_process_t emu;
    ASSERT_TRUE(emu.start({"--family", "misket", "--pty", path}));
    const auto pos = client.wait_for([&](const frame_t& f) { return position_time(f, port) > 0; }, first_position_ms);
    ASSERT_TRUE(pos) << server.stderr_text() << emu.stderr_text();
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(position_time(*pos, port), now, 60.0);
    client.close();
    server.stop();
    EXPECT_EQ(emu.finish(10000, false), 0) << emu.stderr_text();
}
