// The write queue of a port: bounded, done callbacks, drain waiters.

#include "port.h"
#include "main_loop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/socket.h>
#include <unistd.h>

using namespace hobrak;

namespace {

// A port on one end of a socket pair; the test holds the other end.
class pair_port_t : public port_t {
public:
    pair_port_t() : port_t("pair")
    {
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, sv);
        int small = 4096;
        setsockopt(sv[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
        setsockopt(sv[1], SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        start_io(sv[0]);
    }
    ~pair_port_t() override
    {
        stop_io();
        close(sv[0]);
        close(sv[1]);
    }
    void stop() { stop_io(); }
    int sv[2];
    bool gone = false;

protected:
    void on_peer_gone(const std::string&) override { gone = true; }
};

using hobrak_test::spin;

std::size_t drain_peer(int fd)
{
    std::size_t total = 0;
    char buf[65536];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            return total;
        total += static_cast<std::size_t>(n);
    }
}

} // namespace

TEST(PortQueue, BoundedAndEveryChunkAccountedFor)
{
    pair_port_t port;
    port.set_queue_limit(16 * 1024);
    std::size_t overflows = 0;
    port_t::events_t ev;
    ev.on_overflow = [&](std::size_t) { ++overflows; };
    port.set_events(ev);

    int written = 0, dropped = 0;
    std::vector<std::uint8_t> chunk(1000, 'q');
    int accepted = 0, refused = 0;
    for (int i = 0; i < 200; ++i) {
        auto rc = port.write(chunk.data(), chunk.size(), [&](bool ok) { ok ? ++written : ++dropped; });
        rc == port_t::write_queued ? ++accepted : ++refused;
        EXPECT_LE(port.queued(), port.queue_limit());
    }
    EXPECT_GT(refused, 0);
    EXPECT_EQ(static_cast<std::size_t>(refused), overflows);
    // the peer reads: what was accepted arrives, nothing more
    std::size_t got = 0;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (written < accepted && std::chrono::steady_clock::now() < until) {
        got += drain_peer(port.sv[1]);
        spin(5);
    }
    got += drain_peer(port.sv[1]);
    EXPECT_EQ(written, accepted);
    EXPECT_EQ(got, static_cast<std::size_t>(accepted) * chunk.size());
    EXPECT_EQ(port.queued(), 0u);

    // a port that stops drops what is queued, and says so
    for (int i = 0; i < 40; ++i)
        port.write(chunk.data(), chunk.size(), [&](bool ok) { ok ? ++written : ++dropped; });
    port.stop();
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(port.write(chunk.data(), chunk.size()), port_t::write_not_open);
}

TEST(PortQueue, DrainWaitersRunWhenEmptyOrAtTheTimeout)
{
    pair_port_t port;
    bool drained = false;
    port.when_drained([&] { drained = true; });
    EXPECT_TRUE(drained);   // nothing queued: at once

    std::vector<std::uint8_t> big(12000, 'z');
    port.write(big.data(), big.size());
    drained = false;
    const auto start = std::chrono::steady_clock::now();
    port.when_drained([&] { drained = true; }, 1000);
    spin(20);
    EXPECT_FALSE(drained);   // the peer reads nothing yet
    while (!drained && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        spin(20);
    EXPECT_TRUE(drained);    // the time-out ends the wait
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
}
