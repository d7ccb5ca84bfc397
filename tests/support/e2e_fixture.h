#ifndef HOBRAK_TEST_E2E_FIXTURE_H
#define HOBRAK_TEST_E2E_FIXTURE_H

// A driver plug-in (misket by default; `device_type` names another)
// through the real device server on a pseudo-terminal, with a receiver
// emulator on the far side; the driver's periods run ten times faster
// (VORN_DRIVER_TIME_SCALE).

#include "server_process.h"
#include "wire_client.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>

using namespace hobrak_test;
using namespace vorn_wire;

namespace misket_e2e_support {

constexpr int wait_ms = 5000;
// The handshake of a server that has just started listening (its ports
// and devices reported first, under the sanitizers on a busy machine) may
// take longer than a reply.
constexpr int start_ms = 12 * wait_ms;
// A round of the driver's questions (its whole table) fails once no new
// reply was read for round_stall_ms (a row never asked, or a reply the
// driver cannot read); a whole round on a loaded machine under the
// sanitizers has round_ms.
constexpr int round_stall_ms = 3 * wait_ms;
constexpr int round_ms = 24 * wait_ms;
// The driver's periods ten times faster, its input silence limit at the
// real link's 5 s: the test serves the receiver between its own steps only,
// and a sanitizer run on a busy machine may leave it unserved for longer
// than a scaled limit (the link then set up again mid-case, its stream
// and the state the driver had read lost).
const std::map<std::string, std::string> fast = {{"VORN_DRIVER_TIME_SCALE", "10"}, {"VORN_DRIVER_SILENCE_SCALE", "1"}};
// The silence limit scaled too, for the cases about silence itself.
const std::map<std::string, std::string> fast_silence = {{"VORN_DRIVER_TIME_SCALE", "10"}};

template <class Emu>
struct e2e_base : ::testing::Test {
    // Starts the server (with the driver's periods scaled by env) and
    // assigns the device to the first pseudo-terminal.
    void start(const std::map<std::string, std::string>& env = fast)
    {
        ASSERT_TRUE(server.start({}, env));
        client.close();
        pty.clear();
        // the history keeps the frames of an earlier start: look at the new ones
        const std::size_t from = client.history().size();
        started_at = from;
        ASSERT_EQ(server.connect_client(client), "");
        ASSERT_TRUE(client.handshake(start_ms)) << server.stderr_text();
        for (std::size_t i = from; i < client.history().size(); ++i) {
            const auto& f = client.history()[i];
            if (is_event(f, ev_port_added) && payload_from<port_added_ev_t>(f.contents).pseudo_terminal && pty.empty())
                pty = payload_from<port_added_ev_t>(f.contents).path, port = f.route;
        }
        ASSERT_FALSE(pty.empty());
        ASSERT_TRUE(client.request(port, req_load_device, load_device_req_t{device_type, device_type + " one"}));
        auto ev = client.wait_for(
            [&](const frame_t& f) {
                return is_event(f, ev_device_changed) && f.route == port
                    && payload_from<device_changed_ev_t>(f.contents).device_type == device_type;
            },
            wait_ms);
        ASSERT_TRUE(ev) << server.stderr_text();
        ASSERT_EQ(payload_from<device_changed_ev_t>(ev->contents).error, "");
        ASSERT_EQ(emu.open_pty(pty), "") << pty;
    }
    // Streams epochs (20 Hz) until pred holds or the time is up.
    bool stream_until(const std::function<bool()>& pred, int ms, unsigned& t)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            emu.epoch(t += 50);
            emu.pump(10);
            client.drain(20);
            if (pred())
                return true;
        }
        return false;
    }
    // The stateful receiver answers and streams by itself.
    bool serve_until(const std::function<bool()>& pred, int ms)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            emu.serve(10);
            client.drain(20);
            if (pred())
                return true;
        }
        return false;
    }
    // Serves until pred holds, as long as the driver keeps going: `done`
    // counts what it has got through (rows read, queries answered), and the
    // wait fails once that count stood still for stall_ms, or at cap_ms in
    // all. A round of many questions then takes what a loaded machine
    // needs, while a driver that stopped asking fails in stall_ms.
    bool serve_while_going(const std::function<bool()>& pred, const std::function<std::size_t()>& done, int stall_ms,
                           int cap_ms)
    {
        using clock = std::chrono::steady_clock;
        const auto cap = clock::now() + std::chrono::milliseconds(cap_ms);
        std::size_t last = done();
        auto moved = clock::now();
        while (clock::now() < cap) {
            emu.serve(10);
            client.drain(20);
            if (pred())
                return true;
            const std::size_t now = done();
            if (now != last)
                last = now, moved = clock::now();
            else if (clock::now() - moved > std::chrono::milliseconds(stall_ms))
                return false;
        }
        return false;
    }
    // The device message types reported on the port since history entry from.
    std::set<unsigned> reported_types(std::size_t from = 0) const
    {
        std::set<unsigned> out;
        const auto& h = client.history();
        for (std::size_t i = from; i < h.size(); ++i)
            if (h[i].route == port && h[i].key.category == cat_device && !h[i].contents.empty())
                out.insert(h[i].key.type);
        return out;
    }
    // Serves a round of the driver's questions until pred holds: the round
    // goes on as long as new kinds of reply are read since the last start,
    // and fails once none came for round_stall_ms.
    bool serve_round(const std::function<bool()>& pred)
    {
        return serve_while_going(pred, [&] { return reported_types(started_at).size(); }, round_stall_ms, round_ms);
    }
    bool seen(const std::function<bool(const frame_t&)>& p, std::size_t from = 0)
    {
        for (std::size_t i = from; i < client.history().size(); ++i)
            if (p(client.history()[i]))
                return true;
        return false;
    }
    bool received(const std::string& cmd) { return emu.received().find(cmd) != std::string::npos; }
    // The active port reported (the link is up), after history entry `from`.
    bool active(std::size_t from = 0)
    {
        return seen([&](const frame_t& f) { return f.key.category == cat_device && f.key.type == 2 && f.route == port; },
                    from);
    }
    // The server stopped and started again on the same data, the
    // receiver's setting `name` changed to `other` meanwhile: the stored
    // value goes back to the receiver once it answered the ping.
    void expect_replayed_after_restart(const std::string& name, const std::string& other)
    {
        ASSERT_NE(emu.setting(name), nullptr) << name;
        const std::string stored = *emu.setting(name);
        client.close();
        emu.close();
        server.stop();
        emu.set(name, other);
        emu.clear_received();
        start();
        ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms)) << server.stderr_text();
        const std::string cmd = "[" + name + "]" + stored + "\r\n";
        EXPECT_TRUE(serve_until([&] { return received(cmd); }, 2 * wait_ms)) << server.stderr_text();
        EXPECT_LT(emu.received().find("[PING]\r\n"), emu.received().find(cmd));
        EXPECT_EQ(*emu.setting(name), stored);
    }
    // A setting that changes the link the driver talks through: the
    // receiver reports `name` as `body` (a device message of `type`) on a
    // first start over COM1, and the server stores it; restarted over
    // `link`, the replay passes it over (the driver says so) and the
    // receiver never gets `command`. With `query`, the driver asks for the
    // setting with that word ("[SERIALMODE],2") and the receiver answers it.
    void expect_not_replayed_over(const std::string& link, const std::string& name, const std::string& body,
                                  unsigned type, const std::string& command, const std::string& query = "")
    {
        if (query.empty())
            emu.set(name, body);
        else
            emu.answer_to(name, query, Emu::R::ascii(name, body));
        expect_stored_setting_not_replayed_over(link, command, [&] {
            auto reported = [&](const frame_t& f) {
                return f.key.category == cat_device && f.key.type == type && f.route == port;
            };
            return serve_until([&] { return seen(reported); }, 6 * wait_ms);
        });
    }
    // The same for a setting the server stores when `store` (on a first
    // start over COM1, true once the setting is stored) has it sent.
    void expect_stored_setting_not_replayed_over(const std::string& link, const std::string& command,
                                                 const std::function<bool()>& store)
    {
        SCOPED_TRACE(link + " " + command);
        emu.set_port_name("1");
        start();
        ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms)) << server.stderr_text();
        ASSERT_TRUE(store()) << server.stderr_text() << emu.received();
        client.close();
        emu.close();
        server.stop();

        emu.set_port_name(link);
        emu.clear_received();
        start();
        ASSERT_TRUE(emu.wait_received("[PING]\r\n", wait_ms)) << server.stderr_text();
        EXPECT_TRUE(serve_until(
            [&] { return server.stderr_text().find("not replayed: it changes the link") != std::string::npos; },
            4 * wait_ms))
            << server.stderr_text();
        EXPECT_FALSE(received(command)) << emu.received();
    }
    std::string device_type = "misket";
    std::size_t started_at = 0;   // the client's history when the server last started
    server_process_t server;
    wire_client_t client;
    Emu emu;
    std::string pty;
    std::uint32_t port = 0;
};
// A setting that changes one of the receiver's ports or interfaces, as a
// family's table of links lists it (see expect_not_replayed_over).
struct own_link_case_t {
    const char* link;
    const char* name;
    const char* body;
    unsigned type;
    const char* command;
    const char* query;
};

inline void PrintTo(const own_link_case_t& c, std::ostream* os)
{
    *os << c.link << " " << c.command;
}

inline std::string own_link_case_name(const ::testing::TestParamInfo<own_link_case_t>& info)
{
    std::string out = std::string(info.param.link) + "_" + info.param.name;
    for (char& ch : out)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return out;
}

// A family's e2e fixture run once for each row of its table of links.
template <class Fixture>
struct own_link_e2e : Fixture, ::testing::WithParamInterface<own_link_case_t> {
    void expect_row_not_replayed()
    {
        const own_link_case_t& c = this->GetParam();
        this->expect_not_replayed_over(c.link, c.name, c.body, c.type, c.command, c.query);
    }
};

} // namespace misket_e2e_support

using misket_e2e_support::e2e_base;
using misket_e2e_support::fast;
using misket_e2e_support::fast_silence;
using misket_e2e_support::own_link_case_name;
using misket_e2e_support::own_link_case_t;
using misket_e2e_support::own_link_e2e;
using misket_e2e_support::round_ms;
using misket_e2e_support::round_stall_ms;
using misket_e2e_support::wait_ms;

#endif
