// Network ports made by a client: TCP Connect, TCP Listen and UDP, with the
// echo device on them, and the status texts the application knows.

#include "server_fixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace hobrak_test;
using namespace vorn_wire;

namespace {

// A loopback port that was free a moment ago.
std::uint16_t free_port(int type)
{
    // Since the address is zeroed, sin_port is 0 and bind lets the kernel choose an unused port.
    // getsockname reads the choice back in network byte order, which is why the result goes
    // through ntohs.
    int fd = socket(AF_INET, type, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

// Both "given" flags have to go with the values: the same protocol with the flags false ends in
// the status "No remote info given", as a later test checks. Whether the port is enabled is left
// to echo_on.
net_cfg_t tcp_connect_to(unsigned port)
{
    net_cfg_t cfg;
    cfg.protocol = net_tcp_connect;
    cfg.remote_host_given = cfg.remote_port_given = true;
    cfg.remote_host = "127.0.0.1";
    cfg.remote_port = static_cast<std::uint16_t>(port);
    return cfg;
}

// Works on its own copy of cfg, so the caller's stays as it was. It forces enabled to true, so a
// test that wants a disabled port must clear the flag in the returned request. The name "net echo"
// is the one the port-in-use error quotes.
configure_net_req_t echo_on(net_cfg_t cfg)
{
    cfg.enabled = true;
    return configure_net_req_t{"echo", "net echo", "test port", cfg};
}

} // namespace

TEST_F(server_fixture_t, TcpConnectCarriesTheDeviceAndIsDestroyed)
{
    start_server();
    receiver_emulator_t emu;
    // The emulator listens before the port is created, because the server is the side that
    // connects and the configuration needs the port number the emulator got.
    ASSERT_EQ(emu.listen_tcp(0), "");
    net_cfg_t cfg = tcp_connect_to(emu.bound_port());
    const std::uint32_t id = 10;
    ASSERT_TRUE(client.request(id, req_create_net_port, echo_on(cfg)));
    auto added = client.wait_event(ev_port_added, wait_ms, id, false);
    ASSERT_TRUE(added);
    EXPECT_EQ(payload_from<port_added_ev_t>(added->contents).kind, port_kind_net);
    // The port was announced without waiting for its link. The link is a step of its own: the
    // emulator accepts it, and the status then turns to "Connected".
    ASSERT_EQ(emu.accept_tcp(wait_ms), "");
    ASSERT_TRUE(wait_status(id, "Connected"));
    ASSERT_TRUE(emu.write("over tcp\r\n"));
    auto act = client.wait_event(ev_activity, wait_ms, id, false);
    ASSERT_TRUE(act);
    EXPECT_TRUE(payload_from<activity_ev_t>(act->contents).received);
    EXPECT_TRUE(wait_line(client, id, "over tcp"));
    // The other direction: the client's line goes through the echo device to the receiver, and the
    // device ends it with CR LF, so "back" arrives as "back\r\n".
    ASSERT_TRUE(client.send_frame(id, msg_key_t{cat_device, 2, reserved_default}, line_msg("back")));
    EXPECT_TRUE(emu.wait_received("back\r\n", wait_ms));

    // the same id cannot be made twice
    ASSERT_TRUE(client.request(id, req_create_net_port, echo_on(cfg)));
    // The refusal comes as an error on the port's own id, and the first port must survive it,
    // since the destroy request that follows still has to find it.
    EXPECT_TRUE(client.wait_event(ev_error, wait_ms, id, false));

    ASSERT_TRUE(client.request_empty(id, req_destroy_net_port));
    EXPECT_TRUE(client.wait_event(ev_port_deleted, wait_ms, id, false));
    // the receiver sees the connection end
    EXPECT_TRUE(emu.wait_peer_closed(wait_ms));
    EXPECT_TRUE(server_alive(client));
}

TEST_F(server_fixture_t, TcpListenAcceptsTheReceiver)
{
    start_server();
    net_cfg_t cfg;
    cfg.protocol = net_tcp_listen;
    cfg.local_port_given = true;
    // The number is picked here rather than by the server, because the test needs it twice: in the
    // expected status text and as the address the emulator connects to.
    cfg.local_port = free_port(SOCK_STREAM);
    const std::uint32_t id = 11;
    ASSERT_TRUE(client.request(id, req_create_net_port, echo_on(cfg)));
    // The status is awaited before connecting; a connection tried before the server listens would
    // be refused.
    ASSERT_TRUE(wait_status(id, "Listening on port " + std::to_string(cfg.local_port)));
    receiver_emulator_t emu;
    ASSERT_EQ(emu.connect_tcp("127.0.0.1", cfg.local_port), "");
    ASSERT_TRUE(wait_status(id, "Connected"));
    ASSERT_TRUE(emu.write("listen line\n"));
    EXPECT_TRUE(wait_line(client, id, "listen line"));
}

TEST_F(server_fixture_t, UdpAnswersItsRemote)
{
    start_server();
    // A plain socket plays the receiver. It is bound first, so that its port is known when the
    // server's remote is filled in below.
    int peer = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in pa{};
    pa.sin_family = AF_INET;
    pa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(peer, reinterpret_cast<sockaddr*>(&pa), sizeof pa), 0);
    socklen_t len = sizeof pa;
    getsockname(peer, reinterpret_cast<sockaddr*>(&pa), &len);

    net_cfg_t cfg;
    cfg.protocol = net_udp;
    cfg.local_port_given = cfg.remote_host_given = cfg.remote_port_given = true;
    cfg.local_port = free_port(SOCK_DGRAM);
    cfg.remote_host = "127.0.0.1";
    cfg.remote_port = ntohs(pa.sin_port);
    const std::uint32_t id = 12;
    ASSERT_TRUE(client.request(id, req_create_net_port, echo_on(cfg)));
    // UDP makes no connection, so the working state is "Ready" and not "Connected". Waiting for it
    // matters: a datagram sent before the server has its socket would be lost, and nothing here
    // sends it again.
    ASSERT_TRUE(wait_status(id, "Ready"));

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(cfg.local_port);
    const char line[] = "udp line\n";
    // sizeof counts the closing NUL, so one is taken off: the array has 10 bytes and 9 are sent,
    // ending with the newline.
    ASSERT_GT(sendto(peer, line, sizeof line - 1, 0, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    EXPECT_TRUE(wait_line(client, id, "udp line"));
    ASSERT_TRUE(client.send_frame(id, msg_key_t{cat_device, 2, reserved_default}, line_msg("dgram")));
    // poll puts a limit on the wait, as recv alone would block for good if the device's answer
    // never came.
    struct pollfd p{peer, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, wait_ms), 1);
    char buf[64] = {};
    ssize_t n = recv(peer, buf, sizeof buf, 0);
    // A failed recv returns -1, which as an unsigned length would be enormous; it is turned into
    // an empty string so that the comparison fails cleanly.
    EXPECT_EQ(std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0), "dgram\r\n");
    close(peer);
}

TEST_F(server_fixture_t, ConfigurationsThatCannotWorkAreNamed)
{
    start_server();
    // Each configuration lacks what its protocol needs, and the last one has a protocol number the
    // server does not know. With nothing given at all, UDP names the missing remote and not the
    // missing local port.
    struct case_t {
        net_cfg_t cfg;
        const char* text;
    } cases[] = {
        {net_cfg_t{true, false, false, false, net_tcp_connect, 0, 0, ""}, "No remote info given"},
        {net_cfg_t{true, false, false, false, net_tcp_listen, 0, 0, ""}, "No local port given"},
        {net_cfg_t{true, false, false, false, net_udp, 0, 0, ""}, "No remote info given"},
        {net_cfg_t{true, false, false, false, 7, 0, 0, ""}, "Invalid config"},
    };
    // Each case gets an id of its own, 20 to 23. The port is made even though its configuration
    // cannot work, as the status arrives on its id, and a second create on the same id would be
    // refused.
    std::uint32_t id = 20;
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(client.request(id, req_create_net_port, echo_on(c.cfg)));
        EXPECT_TRUE(wait_status(id, c.text));
        ++id;
    }
    EXPECT_TRUE(server_alive(client));
}

TEST_F(server_fixture_t, DisablingANetPortKeepsItsDevice)
{
    start_server();
    receiver_emulator_t emu;
    ASSERT_EQ(emu.listen_tcp(0), "");
    net_cfg_t cfg = tcp_connect_to(emu.bound_port());
    const std::uint32_t id = 13;
    ASSERT_TRUE(client.request(id, req_create_net_port, echo_on(cfg)));
    // The link must really be up before the port is disabled, or there would be no connection for
    // the emulator to see closed.
    ASSERT_EQ(emu.accept_tcp(wait_ms), "");
    ASSERT_TRUE(wait_status(id, "Connected"));
    // the application closes the port the way it does: same type, disabled
    auto req = echo_on(cfg);
    // Cleared after echo_on, which sets it to true. Type and name stay the same, so the server
    // sees the same device with its port closed and not another device asking for the port.
    req.cfg.enabled = false;
    ASSERT_TRUE(client.request(id, req_configure_net, req));
    ASSERT_TRUE(wait_status(id, "Closed"));
    EXPECT_TRUE(emu.wait_peer_closed(wait_ms));
    EXPECT_TRUE(server_alive(client));
    // The count covers the client's whole history and is taken after "Closed" has come, so it
    // takes in both the creation and the disabling.
    std::size_t changes = 0;
    for (auto& f : client.history())
        changes += is_event(f, ev_device_changed) && f.route == id;
    EXPECT_EQ(changes, 2u);   // the port's report and the load, no reload
}

// Another device on a network port a device holds is refused as a load on
// a serial port is: the holder keeps the port, its device and its link,
// whether its own client or another one asks.
TEST_F(server_fixture_t, ANetPortInUseIsNotReconfiguredToAnotherDevice)
{
    start_server();
    receiver_emulator_t emu;
    ASSERT_EQ(emu.listen_tcp(0), "");
    const net_cfg_t cfg = tcp_connect_to(emu.bound_port());
    const std::uint32_t id = 14;
    ASSERT_TRUE(client.request(id, req_create_net_port, echo_on(cfg)));
    ASSERT_EQ(emu.accept_tcp(wait_ms), "");
    ASSERT_TRUE(wait_status(id, "Connected"));

    struct attempt_t {
        const char* what;
        bool other_client;
    };
    const attempt_t attempts[] = {{"the same client", false}, {"another client", true}};
    for (const auto& a : attempts) {
        SCOPED_TRACE(a.what);
        wire_client_t other;
        wire_client_t* c = &client;
        // The second round asks through a client of its own, which has to finish its handshake
        // first. The checks on the holder further down use the fixture's client in both rounds.
        if (a.other_client) {
            ASSERT_EQ(other.connect(server.socket_path(), wait_ms), "");
            ASSERT_TRUE(other.handshake(wait_ms));
            c = &other;
        }
        // The request also names a different remote port. Had the server applied any of it, the
        // change would show in a configuration event or as a broken link to the emulator.
        auto req = echo_on(tcp_connect_to(free_port(SOCK_STREAM)));
        // The type is still "echo"; the different name alone makes this another device.
        req.device_name = "second";
        ASSERT_TRUE(c->request(id, req_configure_net, req));
        // The error must carry the configure request's number as well as the port's id, so an
        // error about something else does not pass for the refusal.
        auto refused = c->wait_for(
            [&](const frame_t& f) {
                return is_event(f, ev_error) && f.route == id
                    && payload_from<error_ev_t>(f.contents).request == req_configure_net;
            },
            wait_ms);
        ASSERT_TRUE(refused) << server.stderr_text();
        // The text names the port by its kind and id, NET and 14, and the holder by the name
        // echo_on gave it.
        EXPECT_EQ(payload_from<error_ev_t>(refused->contents).text, "port NET14 is in use by device \"net echo\"");
        ASSERT_TRUE(server_alive(*c));

        // the holder still talks over its link, and nobody saw it replaced
        ASSERT_TRUE(emu.write(std::string("still ") + a.what + "\n"));
        EXPECT_TRUE(wait_line(client, id, std::string("still ") + a.what));
        // The history also holds the events from the port's creation. They pass because they carry
        // the first device's name and remote port.
        for (auto& f : client.history()) {
            if (is_event(f, ev_device_changed) && f.route == id) {
                EXPECT_NE(payload_from<device_changed_ev_t>(f.contents).device_name, "second");
            }
            if (is_event(f, ev_net_config) && f.route == id) {
                EXPECT_EQ(payload_from<net_config_ev_t>(f.contents).cfg.remote_port, cfg.remote_port);
            }
        }
    }
}
