// A serial device of the PC, played by the slave of a pseudo-terminal that
// the test owns (termios and locks work on it as on a real tty).

#include "server_fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

using namespace hobrak_test;
using namespace vorn_wire;

namespace {

// Two tests drive a running server through its client connection and check how it handles a serial
// device given by path. In the first, the test holds the master end of a pseudo-terminal and the
// server opens the slave end, so bytes written to the master arrive as receiver output and the
// server's own output is read back there. Both tests find the port's route among the port-added
// events gathered during start_server, then send requests to that route and wait for the events
// that answer them.
struct fake_tty_t {
    fake_tty_t()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        // The slave cannot be opened until grantpt and unlockpt have run, so both come before the
        // path is handed out.
        grantpt(master);
        unlockpt(master);
        path = ptsname(master);
    }
    ~fake_tty_t() { close(master); }
    // Collects for the whole time given, even when bytes come early; the 20 ms poll slices keep
    // the overrun small.
    std::string read_for(int ms)
    {
        std::string got;
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            struct pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, 20) > 0) {
                char buf[512];
                ssize_t n = read(master, buf, sizeof buf);
                if (n > 0)
                    got.append(buf, static_cast<std::size_t>(n));
            }
        }
        return got;
    }
    int master = -1;
    std::string path;
};

} // namespace

TEST_F(server_fixture_t, SerialDeviceOpensLockedAndSwitchesAfterThePortCommand)
{
    fake_tty_t tty;
    start_server({"--serial", tty.path});
    // This value stands for "not found", so a port that was never announced stops the test before
    // any request goes out.
    std::uint32_t id = 0xffffffffu;
    for (auto& f : client.history())
        if (is_event(f, ev_port_added) && payload_from<port_added_ev_t>(f.contents).path == tty.path)
            id = f.route;
    ASSERT_NE(id, 0xffffffffu);
    EXPECT_NE(id, pty_id);

    load_echo(id);
    configure_serial_req_t req;
    req.cfg.speed = 115200;
    ASSERT_TRUE(client.request(id, req_configure_serial, req));
    ASSERT_TRUE(client.wait_for(
        [&](const frame_t& f) { return is_event(f, ev_port_status) && f.route == id && payload_from<port_status_ev_t>(f.contents).open; },
        wait_ms));

    // the server holds the device exclusively
    int other = open(tty.path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(other, 0);
    // flock locks belong to the open file description, so this separate open conflicts with the
    // server's; LOCK_NB makes it fail at once instead of waiting.
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
    close(other);

    // receiver bytes reach the driver
    ASSERT_EQ(write(tty.master, "serial line\n", 12), 12);
    EXPECT_TRUE(wait_line(client, id, "serial line"));

    // a new speed: the driver's port command first, then the PC side
    req.cfg.speed = 38400;
    ASSERT_TRUE(client.request(id, req_configure_serial, req));
    ASSERT_TRUE(client.wait_for(
        [&](const frame_t& f) { return is_event(f, ev_serial_config) && f.route == id && payload_from<serial_cfg_t>(f.contents).speed == 38400; },
        wait_ms));
    EXPECT_NE(tty.read_for(200).find("BAUD 38400\r\n"), std::string::npos);
    struct termios tio;
    // On Linux the master reports the slave's settings, so the speed can be read without opening
    // the device again.
    ASSERT_EQ(tcgetattr(tty.master, &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), B38400);

    // unloading the device closes the device file: another program may use it
    ASSERT_TRUE(client.request(id, req_load_device, load_device_req_t{"none", ""}));
    // The lock is tried only after the closed status arrives; sooner, the server could still hold
    // it.
    ASSERT_TRUE(client.wait_for(
        [&](const frame_t& f) { return is_event(f, ev_port_status) && f.route == id && !payload_from<port_status_ev_t>(f.contents).open; },
        wait_ms));
    other = open(tty.path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(other, 0);
    EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    close(other);
}

TEST_F(server_fixture_t, SerialDeviceThatCannotOpenIsReported)
{
    start_server({"--serial", "/dev/hobrak-no-such-tty"});
    std::uint32_t id = 0xffffffffu;
    for (auto& f : client.history())
        if (is_event(f, ev_port_added) && payload_from<port_added_ev_t>(f.contents).name == "/dev/hobrak-no-such-tty")
            id = f.route;
    ASSERT_NE(id, 0xffffffffu);
    ASSERT_TRUE(client.request(id, req_configure_serial, configure_serial_req_t{}));
    auto st = client.wait_event(ev_port_status, wait_ms, id, false);
    ASSERT_TRUE(st);
    EXPECT_FALSE(payload_from<port_status_ev_t>(st->contents).open);
    EXPECT_TRUE(client.wait_event(ev_error, wait_ms, id, false));
    // A fresh hello must be answered, so the failed open has not ended the server.
    EXPECT_TRUE(server_alive(client));
}
