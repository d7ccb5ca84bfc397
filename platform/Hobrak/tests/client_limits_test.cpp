// What one client may make the server hold: queued output within the
// shared budget, a frame left incomplete, a stream of bad requests.

#include "client_session.h"
#include "main_loop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace hobrak;

namespace {

// A session on one end of a socket pair; the test holds the other end and
// never reads it unless asked.
struct peer_t {
    int fd = -1;
    std::unique_ptr<client_session_t> session;
    std::string closed_why;
    unsigned frames = 0;

    peer_t(unsigned id, client_budget_t* budget, unsigned partial_ms = client_session_t::default_partial_ms)
    {
        int sv[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, sv), 0);
        int small = 4096;
        setsockopt(sv[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
        setsockopt(sv[1], SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        fd = sv[1];
        session = std::make_unique<client_session_t>(
            id, sv[0], [this](client_session_t&, vorn_wire::frame_t&) { ++frames; },
            [this](client_session_t&, const std::string& why) { closed_why = why; }, budget, partial_ms);
    }
    ~peer_t()
    {
        session.reset();
        ::close(fd);
    }
};

using hobrak_test::spin;

bool spin_until(const std::function<bool()>& done, int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done() && std::chrono::steady_clock::now() < end)
        g_main_context_iteration(nullptr, FALSE);
    return done();
}

} // namespace

TEST(ClientLimits, OutputOfClientsThatDoNotReadStaysWithinTheBudget)
{
    client_budget_t budget(1u << 20, 1u << 20);
    std::vector<std::unique_ptr<peer_t>> peers;
    for (unsigned i = 0; i < 4; ++i)
        peers.push_back(std::make_unique<peer_t>(i + 1, &budget));
    // peer 0 reads everything, the others nothing
    const std::vector<std::uint8_t> frame(32 * 1024, 0x55);
    std::vector<char> sink(1 << 16);
    for (int round = 0; round < 200; ++round) {
        for (auto& p : peers)
            if (p->session->open())
                p->session->send(frame);
        // the reader takes all that was queued for it
        for (int k = 0; k < 1000 && peers[0]->session->queued() > 0; ++k) {
            while (::read(peers[0]->fd, sink.data(), sink.size()) > 0) {
            }
            g_main_context_iteration(nullptr, FALSE);
        }
        EXPECT_LE(budget.out_used, budget.out_limit);
        std::size_t sum = 0;
        for (auto& p : peers)
            sum += p->session->queued();
        EXPECT_EQ(sum, budget.out_used);
    }
    // the reader stays, the others were dropped and hold nothing any more
    EXPECT_TRUE(peers[0]->session->open()) << peers[0]->closed_why;
    for (unsigned i = 1; i < peers.size(); ++i) {
        EXPECT_FALSE(peers[i]->session->open());
        EXPECT_NE(peers[i]->closed_why.find("does not read"), std::string::npos) << peers[i]->closed_why;
        EXPECT_EQ(peers[i]->session->queued(), 0u);
    }
    peers.clear();
    EXPECT_EQ(budget.out_used, 0u);
    EXPECT_TRUE(budget.sessions.empty());
}

TEST(ClientLimits, IncompleteFrameIsGivenATimeLimitAndAnInputBudget)
{
    struct case_t {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::size_t in_budget;
        const char* why;   // empty: stays open
    };
    // a header announcing a 1 MiB frame, and 16 bytes of it
    std::vector<std::uint8_t> partial = {0x00, 0x00, 0x10, 0x00};
    partial.resize(20, 0xAB);
    std::vector<std::uint8_t> whole = {16, 0, 0, 0};
    whole.resize(20, 0);
    const case_t cases[] = {
        {"partial frame left hanging", partial, 1u << 20, "left incomplete"},
        {"partial frame over the input budget", partial, 8, "input budget"},
        {"whole frame", whole, 1u << 20, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        client_budget_t budget(1u << 20, c.in_budget);
        peer_t p(1, &budget, 200);
        ASSERT_EQ(::write(p.fd, c.bytes.data(), c.bytes.size()), static_cast<ssize_t>(c.bytes.size()));
        if (*c.why) {
            EXPECT_TRUE(spin_until([&] { return !p.session->open(); }, 10000));
            EXPECT_NE(p.closed_why.find(c.why), std::string::npos) << p.closed_why;
            EXPECT_EQ(budget.in_used, 0u);
        } else {
            spin(600);
            EXPECT_TRUE(p.session->open()) << p.closed_why;
            EXPECT_EQ(p.frames, 1u);
            EXPECT_EQ(budget.in_used, 0u);
        }
    }
}

TEST(ClientLimits, ClientThatKeepsSendingBadRequestsIsDropped)
{
    peer_t p(1, nullptr);
    for (unsigned i = 0; i < client_session_t::max_bad_requests; ++i)
        ASSERT_TRUE(p.session->note_bad_request()) << i;
    EXPECT_TRUE(p.session->open());
    EXPECT_FALSE(p.session->note_bad_request());
    EXPECT_FALSE(p.session->open());
    EXPECT_EQ(p.closed_why, "too many bad requests");
}
