#ifndef HOBRAK_TEST_SERVER_FIXTURE_H
#define HOBRAK_TEST_SERVER_FIXTURE_H

// A running device server with the echo plug-in, a handshaken client and
// helpers to reach the pseudo-terminal port.

#include "receiver_emulator.h"
#include "server_process.h"
#include "wire_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

namespace hobrak_test {

constexpr int wait_ms = 5000;
// A handshake with a server that has just started listening (its
// devices reported first): slow under the sanitizers on a loaded machine.
constexpr int start_ms = 4 * wait_ms;

inline std::vector<std::uint8_t> line_msg(const std::string& line)
{
    std::vector<std::uint8_t> out;
    vorn_wire::writer_t w(out);
    w.put_string(line);
    return out;
}

inline bool file_exists(const std::string& path)
{
    std::ifstream in(path);
    return in.good();
}

inline std::string file_text(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class server_fixture_t : public ::testing::Test {
protected:
    void start_server(const std::vector<std::string>& args = {}, const std::map<std::string, std::string>& env = {})
    {
        ASSERT_TRUE(server.start(args, env));
        ASSERT_EQ(server.connect_client(client), "") << server.stderr_text();
        ASSERT_TRUE(client.handshake(start_ms)) << server.stderr_text();
        // the first pseudo-terminal
        for (auto& f : client.history()) {
            if (vorn_wire::is_event(f, vorn_wire::ev_port_added)) {
                auto ev = vorn_wire::payload_from<vorn_wire::port_added_ev_t>(f.contents);
                if (ev.pseudo_terminal && pty_path.empty()) {
                    pty_path = ev.path;
                    pty_id = f.route;
                }
            }
        }
        ASSERT_FALSE(pty_path.empty());
    }

    void load_echo(std::uint32_t port, const std::string& name = "echo one")
    {
        ASSERT_TRUE(client.request(port, vorn_wire::req_load_device, vorn_wire::load_device_req_t{"echo", name}));
        auto ev = client.wait_for(
            [&](const vorn_wire::frame_t& f) {
                return vorn_wire::is_event(f, vorn_wire::ev_device_changed) && f.route == port
                    && vorn_wire::payload_from<vorn_wire::device_changed_ev_t>(f.contents).device_type == "echo";
            },
            wait_ms);
        ASSERT_TRUE(ev) << server.stderr_text();
        EXPECT_EQ(vorn_wire::payload_from<vorn_wire::device_changed_ev_t>(ev->contents).error, "");
    }

    // Waits for the echo device's message carrying `line` on `port`.
    bool wait_line(wire_client_t& c, std::uint32_t port, const std::string& line)
    {
        auto expected = line_msg(line);
        return c
            .wait_for(
                [&](const vorn_wire::frame_t& f) {
                    return f.key.category == vorn_wire::cat_device && f.key.type == 2 && f.route == port
                        && f.contents == expected;
                },
                wait_ms)
            .has_value();
    }

    // Waits for the port status text on `port`.
    bool wait_status(std::uint32_t port, const std::string& text)
    {
        return client
            .wait_for(
                [&](const vorn_wire::frame_t& f) {
                    return vorn_wire::is_event(f, vorn_wire::ev_port_status) && f.route == port
                        && vorn_wire::payload_from<vorn_wire::port_status_ev_t>(f.contents).text == text;
                },
                wait_ms)
            .has_value();
    }

    // Waits (serving the client) until the server's log holds `text`; false
    // when it did not come, or the server ended.
    bool wait_log(const std::string& text, int ms = 10000)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (server.stderr_text().find(text) == std::string::npos) {
            if (!server.running() || std::chrono::steady_clock::now() > deadline)
                return false;
            client.drain(20);
        }
        return true;
    }

    bool server_alive(wire_client_t& c)
    {
        if (!c.request(vorn_wire::route_server, vorn_wire::req_hello, vorn_wire::hello_req_t{}))
            return false;
        return c.wait_event(vorn_wire::ev_hello, wait_ms).has_value();
    }

    server_process_t server;
    wire_client_t client;
    std::string pty_path;
    std::uint32_t pty_id = 0;
};

} // namespace hobrak_test

#endif
