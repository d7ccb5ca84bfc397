// A link of each of the maker's families through the real device server,
// its driver plug-in and a seeded receiver emulator:
// - a setting the receiver acknowledged is in the store before the
//   receiver answers its query again (a server killed then keeps it);
// - two commands of one setting, the first accepted and the second
//   refused: the store holds the accepted value;
// - a receiver that comes back with its factory settings (power cycled,
//   reset behind an open port, or beside a restarted server) gets the
//   user's setting again, and the store keeps it;
// - a receiver that answers the driver but streams nothing is set up
//   again less and less often, and the log says so once;
// - a silence just over the limit is seen;
// - a receiver whose streams flow but which never hears the driver is
//   pinged at most once a watchdog period;
// - the value the user set and the receiver accepted survives a kill of
//   the server, a power cycle with a query in flight, a loss during the
//   replay and a receiver changed while the server was down, while a
//   value the user never set goes back only where the family's replay
//   sends every stored setting.

#include "dalrek_stateful_receiver.h"
#include "e2e_fixture.h"
#include "misket_stateful_receiver.h"
#include "misket_msg/messages.h"
#include "pannix_stateful_receiver.h"
#include "renewable_receiver.h"
#include "user_value_orders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using hobrak_test::renewable_receiver_t;

// One family: its device type, and the wire types of its elevation mask
// (the message is the mask in degrees, a double in little-endian order)
// and of its RTK float time-out (seconds, 32 bits little-endian).
struct family_case_t {
    const char* type;
    unsigned mask_type;
    unsigned float_timeout_type;
    // The family's replay sends every stored setting back; otherwise it
    // sends those of its load table and those the user set, and ends with
    // the setting `replay_end` names.
    bool replays_every_stored = true;
    const char* replay_end = "";
};

// A setting the user changes: its message type and contents, its store
// key, the receiver's word for it, the user's value and the receiver's
// factory value (as the store and the receiver write both).
struct user_setting_t {
    unsigned type;
    std::vector<std::uint8_t> contents;
    const char* key;
    const char* word;
    double user;
    double factory;
};

std::vector<std::uint8_t> little_endian(std::uint64_t bits, int bytes)
{
    std::vector<std::uint8_t> out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return out;
}
// The elevation mask of `degrees` (the user's 25 by default) over the
// factory 10.
user_setting_t mask_of(const family_case_t& c, double degrees = 25)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &degrees, sizeof bits);
    return {c.mask_type, little_endian(bits, 8), "elev_mask", "NAVELEVMASK", degrees, 10};
}
// The RTK float time-out: 600 s over the factory 900.
user_setting_t float_timeout_of(const family_case_t& c)
{
    return {c.float_timeout_type, little_endian(600, 4), "rtk_float_timeout", "RTKFLOATTIMEOUT", 600, 900};
}

template <class Receiver>
struct link_e2e : e2e_base<renewable_receiver_t<Receiver>> {
    // Started with a fresh receiver of the family; the link is up. The
    // silence limit is the real link's 5 s unless a case is about the
    // pace of silences itself: a scaled limit lets a loaded machine set
    // the link up again in the middle of a case, which then never sees
    // the round it waits for.
    void connect(const family_case_t& c, const std::map<std::string, std::string>& env = fast)
    {
        this->device_type = c.type;
        this->emu.family = c.type;
        this->emu.renew();
        ASSERT_NO_FATAL_FAILURE(this->start(env));
        ASSERT_TRUE(this->emu.wait_received("[PING]\r\n", wait_ms)) << this->server.stderr_text();
        ASSERT_TRUE(this->serve_until([&] { return this->active(); }, 2 * wait_ms)) << this->server.stderr_text();
    }
    std::string store() const { return this->server.settings_store(this->port, this->device_type); }
    // A stored value (NaN when there is none).
    double stored(const char* name) const
    {
        const std::string text = store(), key = std::string("\n") + name + "=";
        const std::size_t at = ("\n" + text).find(key);
        return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + key.size() - 1, nullptr);
    }
    double stored_mask() const { return stored("elev_mask"); }
    bool send(const user_setting_t& s)
    {
        return this->client.send_frame(this->port, msg_key_t{cat_device, s.type, reserved_default}, s.contents);
    }
    // The receiver's value of a setting (NaN when it has none).
    double receiver_value(const char* word)
    {
        const std::string* v = this->emu->setting(word);
        return v ? std::strtod(v->c_str(), nullptr) : std::nan("");
    }
    double receiver_mask() { return receiver_value("NAVELEVMASK"); }
    std::size_t times(const std::string& cmd, std::size_t from = 0)
    {
        std::size_t n = 0;
        const std::string& r = this->emu.received();
        for (std::size_t at = r.find(cmd, from); at != std::string::npos; at = r.find(cmd, at + cmd.size()))
            ++n;
        return n;
    }
    std::size_t logged(const std::string& text, std::size_t from = 0) const
    {
        const std::string log = this->server.stderr_text();
        std::size_t n = 0;
        for (std::size_t at = log.find(text, from); at != std::string::npos; at = log.find(text, at + text.size()))
            ++n;
        return n;
    }

    // The user sets the elevation mask to 25 and the receiver accepts it,
    // but does not answer the query that follows: the store has 25 all the
    // same, and a server killed at once keeps it.
    void expect_stored_on_acknowledgement(const family_case_t& c)
    {
        ASSERT_NO_FATAL_FAILURE(connect(c));
        ASSERT_TRUE(this->serve_until([&] { return stored_mask() == 10; }, 6 * wait_ms))
            << store() << this->server.stderr_text();
        this->emu->mute_query("NAVELEVMASK", true);
        ASSERT_TRUE(send(mask_of(c)));
        ASSERT_TRUE(this->serve_until([&] { return receiver_mask() == 25; }, wait_ms)) << this->emu.received();
        // acknowledged ("[OK]NAVELEVMASK" went out with the change): the
        // store follows that, not the query the receiver leaves unanswered
        EXPECT_TRUE(this->serve_until([&] { return stored_mask() == 25; }, 4 * wait_ms))
            << store() << this->server.stderr_text();
        ASSERT_TRUE(this->server.kill_now());
        EXPECT_EQ(stored_mask(), 25) << store();
    }

    // The user's value (25 for the elevation mask) is stored; the receiver
    // restarts (`restart`) with its factory value (10): once the link is up
    // again the driver sends the user's value back, asks for it again, and
    // the store ends with it.
    void expect_user_setting_back_after(const family_case_t& c, const std::function<void()>& restart)
    {
        expect_user_setting_back_after(c, mask_of(c), restart);
    }
    void expect_user_setting_back_after(const family_case_t& c, const user_setting_t& s,
                                        const std::function<void()>& restart)
    {
        ASSERT_NO_FATAL_FAILURE(connect(c));
        ASSERT_TRUE(send(s));
        ASSERT_TRUE(this->serve_until([&] { return receiver_value(s.word) == s.user; }, 4 * wait_ms))
            << this->emu.received();
        ASSERT_TRUE(this->serve_until([&] { return stored(s.key) == s.user; }, 6 * wait_ms))
            << store() << this->server.stderr_text();
        restart();
        ASSERT_EQ(receiver_value(s.word), s.factory);
        const std::size_t mark = this->emu.received().size();
        ASSERT_TRUE(this->serve_until([&] { return times("[PING]\r\n", mark) > 0; }, 4 * wait_ms))
            << this->server.stderr_text();
        EXPECT_TRUE(this->serve_until([&] { return receiver_value(s.word) == s.user; }, 6 * wait_ms))
            << this->server.stderr_text() << this->emu.received().substr(mark);
        const std::string sent = std::string("[") + s.word + "]" + value_text(s.user);
        const std::size_t replayed = this->emu.received().find(sent, mark);
        ASSERT_NE(replayed, std::string::npos)
            << "stored: " << stored(s.key) << "\n" << this->emu.received().substr(mark);
        // asked since the link came back (after the replay, or just before
        // it when the start-up queries were still going: that answer, the old
        // value, comes before the acknowledgement), and the store ends with
        // the user's value
        const std::string query = std::string("[") + s.word + "]\r\n";
        ASSERT_TRUE(this->serve_until([&] { return times(query, mark) > 0; }, 4 * wait_ms))
            << this->emu.received().substr(mark);
        EXPECT_TRUE(this->serve_until([&] { return stored(s.key) == s.user; }, 4 * wait_ms)) << store();
        EXPECT_EQ(receiver_value(s.word), s.user);
    }
    static std::string value_text(double v)
    {
        const std::string t = std::to_string(v);
        return t.substr(0, t.find('.'));
    }
    // The receiver is switched off and on: its port closes, and it comes
    // back on the same pseudo-terminal with its factory settings.
    void power_cycle()
    {
        this->emu.close();
        this->emu.renew();
        ASSERT_EQ(this->emu.open_pty(this->pty), "") << this->pty;
    }
    // The server stops and starts again on the same data, beside a
    // receiver that restarted with its factory settings meanwhile.
    void restart_server()
    {
        this->client.close();
        this->emu.close();
        this->server.stop();
        this->emu.renew();
        ASSERT_NO_FATAL_FAILURE(this->start());
    }
    // The receiver resets without its port closing: silent for longer than
    // the limit (the driver sees the silence), then back with its factory
    // settings.
    void reset_in_place(const std::string& word = "NAVELEVMASK", const std::string& factory = "10")
    {
        const std::size_t mark = this->server.stderr_text().size();
        this->emu->fall_silent(true);
        ASSERT_TRUE(this->serve_until([&] { return logged("no input for", mark) > 0; }, 4 * wait_ms))
            << this->server.stderr_text();
        this->emu->set(word, factory);
        this->emu->fall_silent(false);
    }

    // The user sets the elevation mask to 25 and at once to 35, over the
    // receiver's own limit of 30: both commands are in before the receiver
    // answers either, and it accepts the first and refuses the second (it
    // names only the word in both answers). Its query of the mask goes
    // unanswered, so the store can only follow the answers: it holds the
    // accepted 25, never the refused 35. A further setting accepted after
    // them (the RTK float time-out) shows that the driver has read the
    // refusal by then. The silence limit is a real link's: the receiver is
    // not served while the two commands come in.
    void expect_each_answer_matched(const family_case_t& c)
    {
        ASSERT_NO_FATAL_FAILURE(connect(c));
        ASSERT_TRUE(this->serve_until([&] { return stored_mask() == 10; }, 6 * wait_ms))
            << store() << this->server.stderr_text();
        this->emu->mute_query("NAVELEVMASK", true);
        this->emu->refuse_above("NAVELEVMASK", 30);
        const std::size_t mark = this->emu.received().size();
        ASSERT_TRUE(send(mask_of(c, 25)));
        ASSERT_TRUE(send(mask_of(c, 35)));
        // read, not answered, until both are in
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
        while (set_commands("NAVELEVMASK", mark) < 2 && std::chrono::steady_clock::now() < until)
            this->emu->pump(10);
        ASSERT_EQ(set_commands("NAVELEVMASK", mark), 2u) << this->emu.received().substr(mark);
        ASSERT_TRUE(this->serve_until([&] { return stored_mask() != 10; }, 4 * wait_ms))
            << store() << this->server.stderr_text();
        EXPECT_EQ(stored_mask(), 25) << store();
        const user_setting_t later = float_timeout_of(c);
        ASSERT_TRUE(send(later));
        ASSERT_TRUE(this->serve_until([&] { return stored(later.key) == later.user; }, 6 * wait_ms))
            << store() << this->server.stderr_text();
        EXPECT_EQ(stored_mask(), 25) << store();
        EXPECT_EQ(receiver_mask(), 25);
    }

    // The user sets the elevation mask to 25; the receiver accepts it and
    // the store holds it.
    void set_user_mask(const family_case_t& c)
    {
        ASSERT_TRUE(send(mask_of(c)));
        ASSERT_TRUE(this->serve_until([&] { return receiver_mask() == 25; }, 4 * wait_ms)) << this->emu.received();
        ASSERT_TRUE(this->serve_until([&] { return stored_mask() == 25; }, 6 * wait_ms))
            << store() << this->server.stderr_text();
    }
    // The driver reported the elevation mask as `degrees` to the
    // application since history entry `from`.
    bool reported_mask(const family_case_t& c, double degrees, std::size_t from)
    {
        const user_setting_t s = mask_of(c, degrees);
        return this->seen(
            [&](const frame_t& f) {
                return f.key.category == cat_device && f.key.type == s.type && f.route == this->port
                    && f.contents == s.contents;
            },
            from);
    }
    // Commands that set `word` (a body follows the name) since `from`.
    std::size_t set_commands(const std::string& word, std::size_t from = 0)
    {
        const std::string name = "[" + word + "]";
        std::size_t n = 0;
        const std::string& r = this->emu.received();
        for (std::size_t at = r.find(name, from); at != std::string::npos; at = r.find(name, at + name.size()))
            if (at + name.size() < r.size() && r[at + name.size()] != '\r')
                ++n;
        return n;
    }
    // The driver's periods ten times faster, its silence limit only twice
    // (2.5 s): a receiver's answer taken just before a silence has the
    // whole save delay of the server before the link is set up again.
    static std::map<std::string, std::string> slow_silence()
    {
        return {{"VORN_DRIVER_TIME_SCALE", "10"}, {"VORN_DRIVER_SILENCE_SCALE", "2"}};
    }
    // The link is down for long enough that a store the server would
    // write a second after the driver took a receiver's answer (its save
    // delay) is written: the store must still hold the user's 25.
    void expect_store_keeps_user_mask()
    {
        this->serve_until([&] { return stored_mask() != 25; }, 2500);
        EXPECT_EQ(stored_mask(), 25) << store();
    }
    // Once the link is up again and the replay ran, the receiver and the
    // store end with the user's 25.
    void expect_user_mask_back(std::size_t mark)
    {
        EXPECT_TRUE(this->serve_until(
            [&] { return set_commands("NAVELEVMASK", mark) > 0 && receiver_mask() == 25 && stored_mask() == 25; },
            8 * wait_ms))
            << "receiver " << receiver_mask() << ", store " << stored_mask() << "\n"
            << this->emu.received().substr(mark) << this->server.stderr_text();
        EXPECT_EQ(receiver_mask(), 25);
        EXPECT_EQ(stored_mask(), 25) << store();
    }

    // The server is killed 0.2 s after the receiver acknowledged the
    // user's value (and the driver took the acknowledgement), then started
    // again on the same folder beside the same receiver: the replay sends
    // the user's value, not the one stored before it.
    // The case is about a kill, not a silence: the silence limit is a real
    // link's, so that a busy machine that leaves the receiver unserved for
    // a moment does not set the link up again and again meanwhile.
    void kill_after_acknowledgement(const family_case_t& c)
    {
        ASSERT_NO_FATAL_FAILURE(connect(c));
        ASSERT_TRUE(this->serve_until([&] { return stored_mask() == 10; }, 6 * wait_ms))
            << store() << this->server.stderr_text();
        const std::size_t from = this->client.history().size(), sent_at = this->emu.received().size();
        ASSERT_TRUE(send(mask_of(c)));
        ASSERT_TRUE(this->serve_until([&] { return receiver_mask() == 25; }, 4 * wait_ms)) << this->emu.received();
        const auto acknowledged = std::chrono::steady_clock::now();
        // the query that follows the command is answered after the
        // acknowledgement: its report says the driver has read both
        ASSERT_TRUE(this->serve_until([&] { return reported_mask(c, 25, from); }, 4 * wait_ms))
            << this->server.stderr_text() << this->emu.received().substr(sent_at);
        const auto kill_at = acknowledged + std::chrono::milliseconds(200);
        while (std::chrono::steady_clock::now() < kill_at)
            this->emu.serve(5);
        ASSERT_TRUE(this->server.kill_now());
        this->client.close();
        this->emu.close();
        this->emu->clear_received();
        ASSERT_NO_FATAL_FAILURE(this->start());
        expect_user_mask_back(0);
    }
    // The user sets COM2 to 57600 (the receiver had 115200): a request the
    // store takes from the receiver's read-back of the port, not from the
    // acknowledgement.
    static constexpr const char* port2_key = "com2_serial_port_baud";
    static vorn::misket_serial_port_config_t user_port2()
    {
        vorn::misket_serial_port_config_t m;
        m.port = vorn::misket_com2;
        m.baud = 57600;
        return m;
    }
    bool send_port(const vorn::misket_serial_port_config_t& m)
    {
        vorn::msg_encoder_t e;
        m.encodeContents(e);
        return this->client.send_frame(this->port, msg_key_t{cat_device, m.type(), reserved_default}, e.take());
    }
    // The receiver's COM2 baud rate (0 when it has none).
    double port2()
    {
        const std::string* f = this->emu->port_framing(2);
        return f ? std::strtod(f->c_str(), nullptr) : 0.0;
    }
    // The server is killed 0.2 s after the receiver acknowledged the port
    // (the read-back answered by then; 0.1 s after the driver reported the
    // read-back at the earliest): the store holds the user's port, and the
    // server started again leaves the port as the user set it. A link set
    // up again between the acknowledgement and the read-back (a slow run)
    // replays the user's port too.
    void kill_after_port_acknowledgement(const family_case_t& c)
    {
        ASSERT_NO_FATAL_FAILURE(connect(c));
        ASSERT_TRUE(this->serve_until([&] { return stored(port2_key) == 115200; }, 6 * wait_ms))
            << store() << this->server.stderr_text();
        const vorn::misket_serial_port_config_t m = user_port2();
        const std::size_t from = this->client.history().size();
        const std::size_t mark = this->emu.received().size();
        ASSERT_TRUE(send_port(m));
        ASSERT_TRUE(this->serve_until([&] { return port2() == 57600; }, 4 * wait_ms)) << this->emu.received();
        const auto acknowledged = std::chrono::steady_clock::now();
        // the port's query after the command, answered: the driver reports
        // the read-back to the application (after a link set up again
        // meanwhile, its ping before, the report of the set-up's query may
        // come first: the store then takes the port from the replay's
        // read-back)
        ASSERT_TRUE(this->serve_until(
            [&] {
                return times("[PORT]2", mark) > 1 && reported_port(m, from)
                    && (times("[PING]\r\n", mark) == 0 || stored(port2_key) == 57600);
            },
            4 * wait_ms))
            << this->emu.received().substr(mark) << this->server.stderr_text();
        // the store is written in the server's step that reports the
        // read-back (on a loaded machine later than 0.2 s after the
        // acknowledgement), the server's save timer a second after it
        const auto kill_at = std::max(acknowledged + std::chrono::milliseconds(200),
                                      std::chrono::steady_clock::now() + std::chrono::milliseconds(100));
        while (std::chrono::steady_clock::now() < kill_at)
            this->emu.serve(5);
        ASSERT_TRUE(this->server.kill_now());
        EXPECT_EQ(stored(port2_key), 57600) << store() << this->server.stderr_text() << this->emu.received().substr(mark);
        this->client.close();
        this->emu.close();
        this->emu->clear_received();
        ASSERT_NO_FATAL_FAILURE(this->start());
        // the replay has sent COM2, and the receiver's COM2 stays the user's
        const auto port2_set = [&] {
            const std::string& r = this->emu.received();
            const std::string cmd = "[PORT]2,";
            for (std::size_t at = r.find(cmd); at != std::string::npos; at = r.find(cmd, at + 1))
                if (at + cmd.size() < r.size() && r[at + cmd.size()] != ',')
                    return true;
            return false;
        };
        ASSERT_TRUE(this->serve_until(port2_set, 8 * wait_ms))
            << this->emu.received() << this->server.stderr_text();
        EXPECT_TRUE(this->serve_until([&] { return stored(port2_key) == 57600 && port2() == 57600; }, 4 * wait_ms))
            << "receiver " << port2() << ", store " << stored(port2_key) << "\n" << this->emu.received();
    }
    // The link is set up again between the receiver's acknowledgement of
    // the user's port and its read-back: the receiver falls silent right
    // after the acknowledgement (the query's answer never gets out) until
    // the driver sets the link up again (its ping). The relink's replay
    // sends the user's port, never the one stored before, and the store
    // ends with the user's port.
    void relink_between_port_acknowledgement_and_read_back(const family_case_t& c)
    {
        ASSERT_NO_FATAL_FAILURE(connect(c));
        ASSERT_TRUE(this->serve_until([&] { return stored(port2_key) == 115200; }, 6 * wait_ms))
            << store() << this->server.stderr_text();
        this->emu->fall_silent_after_acknowledging("PORT");
        ASSERT_TRUE(send_port(user_port2()));
        ASSERT_TRUE(this->serve_until([&] { return port2() == 57600; }, 4 * wait_ms)) << this->emu.received();
        const std::size_t mark = this->emu.received().size();  // silent from here
        ASSERT_TRUE(this->serve_until([&] { return times("[PING]\r\n", mark) > 0; }, 4 * wait_ms))
            << this->server.stderr_text();
        this->emu->fall_silent(false);
        ASSERT_TRUE(this->serve_until([&] { return times("[PORT]2,57600", mark) > 0; }, 8 * wait_ms))
            << this->emu.received().substr(mark) << this->server.stderr_text();
        EXPECT_TRUE(this->serve_until([&] { return stored(port2_key) == 57600; }, 4 * wait_ms))
            << "store " << stored(port2_key) << "\n" << store();
        EXPECT_EQ(times("[PORT]2,115200", mark), 0u) << this->emu.received().substr(mark);
        EXPECT_EQ(port2(), 57600);
    }
    // The driver reported port `m.port` at `m.baud` since history entry `from`
    // (the report begins with the port and its baud rate).
    bool reported_port(const vorn::misket_serial_port_config_t& m, std::size_t from)
    {
        const std::vector<std::uint8_t> head = {static_cast<std::uint8_t>(m.port), 0x00, 0xe1, 0x00, 0x00};
        return this->seen(
            [&](const frame_t& f) {
                return f.key.category == cat_device && f.key.type == m.type() && f.route == this->port
                    && f.contents.size() >= head.size() && std::equal(head.begin(), head.end(), f.contents.begin());
            },
            from);
    }
    // The receiver is silent until the driver noticed it (the link is
    // then set up again once it answers).
    void silent_until_noticed(std::size_t log_mark)
    {
        this->emu->fall_silent(true);
        ASSERT_TRUE(this->serve_until([&] { return logged("no input for", log_mark) > 0; }, 4 * wait_ms))
            << this->server.stderr_text();
    }
    // The receiver restarts with its factory settings (its port stays
    // open) while the driver's query of the mask, left unanswered before,
    // is still asked: the restarted receiver answers it with its 10 before
    // the driver notices the restart, then stays silent for a while.
    void power_cycle_with_query_in_flight(const family_case_t& c)
    {
        ASSERT_NO_FATAL_FAILURE(connect(c, slow_silence()));
        this->emu->mute_query("NAVELEVMASK", true);
        ASSERT_NO_FATAL_FAILURE(set_user_mask(c));
        const std::size_t from = this->client.history().size();
        const std::size_t log_mark = this->server.stderr_text().size();
        this->emu->set("NAVELEVMASK", "10");
        this->emu->mute_query("NAVELEVMASK", false);
        ASSERT_TRUE(this->serve_until([&] { return reported_mask(c, 10, from); }, 4 * wait_ms))
            << this->server.stderr_text() << this->emu.received();
        ASSERT_NO_FATAL_FAILURE(silent_until_noticed(log_mark));
        expect_store_keeps_user_mask();
        const std::size_t mark = this->emu.received().size();
        this->emu->fall_silent(false);
        expect_user_mask_back(mark);
    }
    // The receiver restarts with its factory settings; as the replay that
    // follows brings the mask back, the receiver loses its power again
    // (the command lost with it), and comes back once more.
    void loss_during_replay(const family_case_t& c)
    {
        ASSERT_NO_FATAL_FAILURE(connect(c, slow_silence()));
        ASSERT_NO_FATAL_FAILURE(set_user_mask(c));
        std::size_t log_mark = this->server.stderr_text().size();
        ASSERT_NO_FATAL_FAILURE(silent_until_noticed(log_mark));
        this->emu->set("NAVELEVMASK", "10");
        this->emu->power().off_at("NAVELEVMASK");
        this->emu->fall_silent(false);
        ASSERT_TRUE(this->serve_until([&] { return this->emu->power().off(); }, 6 * wait_ms))
            << this->server.stderr_text();
        log_mark = this->server.stderr_text().size();
        expect_store_keeps_user_mask();
        ASSERT_TRUE(this->serve_until([&] { return logged("no input for", log_mark) > 0; }, 4 * wait_ms))
            << this->server.stderr_text();
        const std::size_t mark = this->emu.received().size();
        this->emu->power().on();
        expect_user_mask_back(mark);
    }
    // While the server is down, the receiver's mask (set by the user) and
    // its RTK float time-out (never set by the user) change: the mask
    // goes back to the user's value; the time-out goes back to the stored
    // one only in a family whose replay sends every stored setting, and
    // stays as the receiver has it otherwise.
    void receiver_changed_while_down(const family_case_t& c)
    {
        ASSERT_NO_FATAL_FAILURE(connect(c));
        ASSERT_NO_FATAL_FAILURE(set_user_mask(c));
        ASSERT_TRUE(this->serve_until([&] { return stored("rtk_float_timeout") == 900; }, 6 * wait_ms)) << store();
        this->client.close();
        this->emu.close();
        this->server.stop();
        this->emu->set("NAVELEVMASK", "33");
        this->emu->set("RTKFLOATTIMEOUT", "450");
        this->emu->clear_received();
        ASSERT_NO_FATAL_FAILURE(this->start());
        expect_user_mask_back(0);
        if (c.replays_every_stored) {
            EXPECT_TRUE(this->serve_until([&] { return receiver_value("RTKFLOATTIMEOUT") == 900; }, 4 * wait_ms))
                << this->emu.received();
            return;
        }
        // the replay has run its course: the receiver's time-out is left
        ASSERT_TRUE(this->serve_until([&] { return set_commands(c.replay_end) > 0; }, 6 * wait_ms))
            << this->emu.received();
        EXPECT_EQ(set_commands("RTKFLOATTIMEOUT"), 0u) << this->emu.received();
        EXPECT_EQ(receiver_value("RTKFLOATTIMEOUT"), 450);
        EXPECT_TRUE(this->serve_until([&] { return stored("rtk_float_timeout") == 450; }, 4 * wait_ms)) << store();
    }

    // A receiver that answers every command but streams nothing: after a
    // few set-ups the driver says once that it asks less often, and the
    // set-ups that follow are spaced out (4, 8, 16 ... of its periods,
    // here ten times faster: the next three take at least 0.4 + 0.8 + 1.6
    // s beside the silence limits; without the pause they come every
    // limit). A load only stretches the spacing.
    void expect_set_ups_paced(const family_case_t& c)
    {
        ASSERT_NO_FATAL_FAILURE(connect(c, fast_silence));
        this->emu->hold_streams(true);
        const std::string said = "the set-up is asked less often";
        ASSERT_TRUE(this->serve_until([&] { return logged(said) > 0; }, 8 * wait_ms)) << this->server.stderr_text();
        const auto t0 = std::chrono::steady_clock::now();
        const std::size_t mark = this->emu.received().size();
        ASSERT_TRUE(this->serve_until([&] { return times("[PING]\r\n", mark) >= 3; }, 8 * wait_ms))
            << this->server.stderr_text();
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        EXPECT_GE(secs, 2.8) << this->server.stderr_text();
        EXPECT_EQ(logged(said), 1u) << this->server.stderr_text();
    }

    // A receiver wired one way (its transmit line only): its streams reach
    // the driver, the driver's commands never reach it. Its link went down
    // (the streams held past the limit) and the streams flow again: the
    // ping is never answered, and over `window_ms` the driver sends it at
    // most once a watchdog period (2 s, here ten times faster) plus the
    // one under way, less often after a few, and says so once. A load only
    // spaces the pings further apart.
    void expect_unanswered_pings_paced(const family_case_t& c)
    {
        ASSERT_NO_FATAL_FAILURE(connect(c, fast_silence));
        ASSERT_TRUE(this->serve_until([&] { return this->emu->position_interval() > 0; }, 2 * wait_ms))
            << this->emu.received();
        // a ping it never hears: the link is down for good
        const std::size_t deaf = this->emu.received().size();
        this->emu->hear_nothing(true);
        this->emu->hold_streams(true);
        ASSERT_TRUE(this->serve_until([&] { return times("[PING]\r\n", deaf) > 0; }, 4 * wait_ms))
            << this->server.stderr_text();
        this->emu->hold_streams(false);
        const std::size_t mark = this->emu.received().size();
        const auto t0 = std::chrono::steady_clock::now();
        constexpr int window_ms = 10000;
        constexpr double period_s = 0.2;
        this->serve_until([] { return false; }, window_ms);
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const std::size_t pings = times("[PING]\r\n", mark);
        EXPECT_GE(pings, 1u) << "the driver stopped asking";
        EXPECT_LE(pings, static_cast<std::size_t>(secs / period_s) + 1) << "in " << secs << " s";
        EXPECT_EQ(logged("the ping is sent less often"), 1u) << this->server.stderr_text();
        std::cerr << c.type << ": " << pings << " pings in " << secs << " s\n";
    }
};

using misket_link = link_e2e<misket_stateful_receiver_t>;
using dalrek_link = link_e2e<dalrek_stateful_receiver_t>;
using pannix_link = link_e2e<pannix_stateful_receiver_t>;
using torvel_link = link_e2e<torvel_stateful_receiver_t>;

const family_case_t misket{"misket", 32, 73}, dalrek{"dalrek", 6, 23}, pannix{"pannix", 32, 70, false, "ETHCONFIG"},
    torvel{"torvel", 32, 70, false, "ETHCONFIG"};

TEST_F(misket_link, AnAcknowledgedSettingIsStoredBeforeItsQueryIsAnswered) { expect_stored_on_acknowledgement(misket); }
TEST_F(dalrek_link, AnAcknowledgedSettingIsStoredBeforeItsQueryIsAnswered) { expect_stored_on_acknowledgement(dalrek); }
TEST_F(pannix_link, AnAcknowledgedSettingIsStoredBeforeItsQueryIsAnswered) { expect_stored_on_acknowledgement(pannix); }
TEST_F(torvel_link, AnAcknowledgedSettingIsStoredBeforeItsQueryIsAnswered) { expect_stored_on_acknowledgement(torvel); }

TEST_F(misket_link, EachAcknowledgementGoesToItsOwnCommand) { expect_each_answer_matched(misket); }
TEST_F(dalrek_link, EachAcknowledgementGoesToItsOwnCommand) { expect_each_answer_matched(dalrek); }
TEST_F(pannix_link, EachAcknowledgementGoesToItsOwnCommand) { expect_each_answer_matched(pannix); }
TEST_F(torvel_link, EachAcknowledgementGoesToItsOwnCommand) { expect_each_answer_matched(torvel); }

TEST_F(misket_link, AUserPortOutlivesAKillAfterItsAcknowledgement) { kill_after_port_acknowledgement(misket); }
TEST_F(misket_link, AUserPortOutlivesARelinkBeforeItsReadBack)
{
    relink_between_port_acknowledgement_and_read_back(misket);
}

TEST_F(misket_link, APowerCycledReceiverGetsTheUserSettingBack)
{
    expect_user_setting_back_after(misket, [this] { power_cycle(); });
}
TEST_F(dalrek_link, APowerCycledReceiverGetsTheUserSettingBack)
{
    expect_user_setting_back_after(dalrek, [this] { power_cycle(); });
}
TEST_F(pannix_link, APowerCycledReceiverGetsTheUserSettingBack)
{
    expect_user_setting_back_after(pannix, [this] { power_cycle(); });
}
TEST_F(torvel_link, APowerCycledReceiverGetsTheUserSettingBack)
{
    expect_user_setting_back_after(torvel, [this] { power_cycle(); });
}
// The same through the watchdog: the port stays open, the receiver falls
// silent and comes back reset.
TEST_F(pannix_link, AReceiverResetBehindAnOpenPortGetsTheUserSettingBack)
{
    expect_user_setting_back_after(pannix, [this] { reset_in_place(); });
}
TEST_F(misket_link, AReceiverResetBehindAnOpenPortGetsTheUserSettingBack)
{
    expect_user_setting_back_after(misket, [this] { reset_in_place(); });
}
TEST_F(dalrek_link, AReceiverResetBehindAnOpenPortGetsTheUserSettingBack)
{
    expect_user_setting_back_after(dalrek, [this] { reset_in_place(); });
}
TEST_F(torvel_link, AReceiverResetBehindAnOpenPortGetsTheUserSettingBack)
{
    expect_user_setting_back_after(torvel, [this] { reset_in_place(); });
}

// The RTK float time-out, set on the RTK page, comes back to a receiver
// that lost it, in each family and after each way of losing it: the
// pannix and torvel drivers once stored it without sending it back, so
// the returning receiver's 900 went into the store over the user's 600.
enum class loss_t { power_cycle, reset_in_place, server_restart };
const char* loss_name(loss_t l)
{
    return l == loss_t::power_cycle ? "power cycle" : l == loss_t::reset_in_place ? "reset in place" : "server restart";
}
template <class Fixture>
void expect_float_timeout_back(Fixture& f, const family_case_t& c, loss_t loss)
{
    SCOPED_TRACE(std::string(c.type) + ", " + loss_name(loss));
    f.expect_user_setting_back_after(c, float_timeout_of(c), [&] {
        switch (loss) {
        case loss_t::power_cycle:
            f.power_cycle();
            break;
        case loss_t::reset_in_place:
            f.reset_in_place("RTKFLOATTIMEOUT", "900");
            break;
        case loss_t::server_restart:
            f.restart_server();
            break;
        }
    });
}
// One family and loss per test, so a failure names them and each runs its
// own server.
#define FLOAT_TIMEOUT_TEST(family, loss, name)                                                                         \
    TEST_F(family##_link, TheFloatTimeOutComesBackAfter##name) { expect_float_timeout_back(*this, family, loss); }
#define FLOAT_TIMEOUT_TESTS(family)                                                                                    \
    FLOAT_TIMEOUT_TEST(family, loss_t::power_cycle, APowerCycle)                                                       \
    FLOAT_TIMEOUT_TEST(family, loss_t::reset_in_place, AResetBehindAnOpenPort)                                         \
    FLOAT_TIMEOUT_TEST(family, loss_t::server_restart, AServerRestart)
FLOAT_TIMEOUT_TESTS(misket)
FLOAT_TIMEOUT_TESTS(dalrek)
FLOAT_TIMEOUT_TESTS(pannix)
FLOAT_TIMEOUT_TESTS(torvel)
#undef FLOAT_TIMEOUT_TESTS
#undef FLOAT_TIMEOUT_TEST

// The user's value against each order of losses, per family.
template <class Receiver>
struct user_value_e2e : link_e2e<Receiver>, ::testing::WithParamInterface<order_t> {
    void run(const family_case_t& c) { run_order(*this, this->GetParam(), c); }
};
using misket_user_value = user_value_e2e<misket_stateful_receiver_t>;
using dalrek_user_value = user_value_e2e<dalrek_stateful_receiver_t>;
using pannix_user_value = user_value_e2e<pannix_stateful_receiver_t>;
using torvel_user_value = user_value_e2e<torvel_stateful_receiver_t>;
TEST_P(misket_user_value, TheUserValueSurvives) { run(misket); }
TEST_P(dalrek_user_value, TheUserValueSurvives) { run(dalrek); }
TEST_P(pannix_user_value, TheUserValueSurvives) { run(pannix); }
TEST_P(torvel_user_value, TheUserValueSurvives) { run(torvel); }
INSTANTIATE_TEST_SUITE_P(Orders, misket_user_value, all_orders(), order_case_name);
INSTANTIATE_TEST_SUITE_P(Orders, dalrek_user_value, all_orders(), order_case_name);
INSTANTIATE_TEST_SUITE_P(Orders, pannix_user_value, all_orders(), order_case_name);
INSTANTIATE_TEST_SUITE_P(Orders, torvel_user_value, all_orders(), order_case_name);

TEST_F(misket_link, ASetUpThatNeverStreamsIsAskedLessOften) { expect_set_ups_paced(misket); }
TEST_F(pannix_link, ASetUpThatNeverStreamsIsAskedLessOften) { expect_set_ups_paced(pannix); }

TEST_F(misket_link, AReceiverThatNeverHearsThePingIsPingedOnceAPeriod) { expect_unanswered_pings_paced(misket); }
TEST_F(dalrek_link, AReceiverThatNeverHearsThePingIsPingedOnceAPeriod) { expect_unanswered_pings_paced(dalrek); }

// The watchdog's period (2 s, the driver's periods at their real length)
// is longer than the silence limit (a twentieth of its 5 s): a gap of the
// streams just over the limit is seen all the same, while the gap lasts.
TEST_F(misket_link, AGapJustOverTheLimitIsSeen)
{
    ASSERT_NO_FATAL_FAILURE(connect(misket, {{"VORN_DRIVER_TIME_SCALE", "1"}, {"VORN_DRIVER_SILENCE_SCALE", "20"}}));
    // the streams flow (the set-up reached the receiver)
    ASSERT_TRUE(serve_until([&] { return emu->position_interval() > 0; }, 4 * wait_ms)) << server.stderr_text();
    const std::size_t mark = server.stderr_text().size();
    // a gap of 0.4 s against the limit of 0.25 s
    emu->fall_silent(true);
    serve_until([] { return false; }, 400);
    emu->fall_silent(false);
    EXPECT_TRUE(serve_until([&] { return logged("no input for 250 ms", mark) > 0; }, wait_ms))
        << server.stderr_text().substr(mark);
}

} // namespace
