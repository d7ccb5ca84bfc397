#ifndef HOBRAK_TEST_USER_SETTING_RULES_H
#define HOBRAK_TEST_USER_SETTING_RULES_H

// What the store holds of the user's settings, against orders of faults on
// a real link, as a table of rows that every family's end-to-end test runs
// (the real server and plug-in on a pseudo-terminal, the family's stateful
// receiver on the far side). Once the faults stop and the link has been up
// for a while:
// - the receiver holds the last value the user set that it accepted, and
//   so does the store; a receiver that lost it to a power cycle is set
//   again, once;
// - a value the receiver refused is never the store's (watched all along);
// - an accepted value survives any kill, relink or power cycle;
// - an answer goes to its own command whatever is lost or reordered;
// - no value of the mask the user did not set is sent to the receiver
//   (the one stored before, the factory one).
//
// The rows use two settings: the elevation mask (whole degrees) and the
// baud rate of two other ports of the receiver, B and C. A family's
// fixture derives from user_setting_rule_t<itself, its e2e fixture> and
// gives, for the mask:
//   bool send_mask(double); double receiver_mask(); double stored_mask();
//   std::vector<double> masks_sent(std::size_t from);  // set commands' values
//   void hold_mask_answers(); std::size_t held_mask_answers();
//   void release_mask_answers(const std::vector<std::size_t>& order);
//   void mute_mask_queries(bool); void refuse_mask_above(double);
//   bool mask_asked_since(std::size_t from);          // the driver's read-back
//   void reset_mask();        // to the factory value, the streams going on
//   static constexpr double factory_mask;
// for the ports (port_b, port_c: the family's own numbers):
//   bool send_baud(unsigned port, unsigned baud); double receiver_baud(unsigned);
//   double stored_baud(unsigned); bool baud_sent(unsigned port, unsigned baud, std::size_t from);
//   void mute_baud_queries(bool);
//   void refuse_port_c();     // C refuses refused_baud, B accepts user_baud
//   bool refusal_seen(std::size_t log_from);          // the driver took C's refusal
//   static constexpr unsigned factory_baud, user_baud, refused_baud;
// and for the link:
//   void fall_silent(bool); std::size_t received_size(); std::string received_since(std::size_t);
//   bool pinged_since(std::size_t from);              // the driver set the link up
//   void start_again();                               // server started, link up

#include "e2e_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace hobrak_test {

// The server of every row: the driver's periods ten times faster, its
// silence limit the real link's 5 s. The rows' relinks wait that long;
// a shorter limit let a sanitizer run on a busy machine, which left the
// receiver unserved for a few seconds, make relinks of its own mid-row
// (the rows set values on a link that is up: one that is down keeps only
// the last request of a setting).
inline const std::map<std::string, std::string> user_setting_env = {{"VORN_DRIVER_TIME_SCALE", "10"},
                                                                     {"VORN_DRIVER_SILENCE_SCALE", "1"}};

inline std::string number_text(double v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

// The lines of what the receiver got that are about the rows' settings
// and the link (a failure names them, not every command of a set-up).
inline std::string rule_lines(const std::string& received)
{
    std::string out;
    std::size_t at = 0;
    while (at < received.size()) {
        std::size_t end = received.find('\n', at);
        end = end == std::string::npos ? received.size() : end + 1;
        const std::string line = received.substr(at, end - at);
        for (const char* word : {"MASK", "PORT", "BAUD", "PING"})
            if (line.find(word) != std::string::npos) {
                out += line;
                break;
            }
        at = end;
    }
    return out;
}

template <class Derived, class Base>
struct user_setting_rule_t : Base {
    Derived& self() { return static_cast<Derived&>(*this); }

    // The masks the user set in this row.
    std::set<double> user_masks;
    bool send_user_mask(double v)
    {
        user_masks.insert(v);
        return self().send_mask(v);
    }

    // ---- serving, with the store watched ----
    // Values the store must never hold for the mask, and those it held.
    std::set<double> refused_values, stored_refused;
    bool serve_until(const std::function<bool()>& pred, int ms)
    {
        return Base::serve_until(
            [&] {
                if (!refused_values.empty() && refused_values.count(self().stored_mask()))
                    stored_refused.insert(self().stored_mask());
                return pred();
            },
            ms);
    }
    // Serves for ms whatever happens (a fault that lasts that long).
    void serve_for(int ms)
    {
        serve_until([] { return false; }, ms);
    }
    void TearDown() override
    {
        for (double v : stored_refused)
            ADD_FAILURE() << "the store held the refused " << v;
        Base::TearDown();
    }
    bool logged_since(const std::string& text, std::size_t from) const
    {
        return this->server.stderr_text().find(text, from) != std::string::npos;
    }
    std::string state()
    {
        Derived& d = self();
        return "receiver mask " + number_text(d.receiver_mask()) + ", store " + number_text(d.stored_mask())
            + "; port B " + number_text(d.receiver_baud(Derived::port_b)) + ", store "
            + number_text(d.stored_baud(Derived::port_b)) + "; port C " + number_text(d.receiver_baud(Derived::port_c))
            + ", store " + number_text(d.stored_baud(Derived::port_c));
    }

    // ---- faults ----
    // The receiver falls silent until the driver noticed it, then answers
    // again: the driver sets the link up again. `meanwhile` runs while it
    // is silent. Where the receiver's bytes resume. The driver has seen
    // the silence when it logs it or, where a silence it logged before has
    // not ended yet (no stream since a link it set up again by itself on a
    // busy machine: the line is not written twice), when it sets the link
    // up again meanwhile.
    std::size_t relink(const std::function<void()>& meanwhile = [] {})
    {
        const std::size_t log_mark = this->server.stderr_text().size();
        const std::size_t silent_from = self().received_size();
        self().fall_silent(true);
        EXPECT_TRUE(serve_until(
            [&] { return logged_since("no input for", log_mark) || self().pinged_since(silent_from); }, 4 * wait_ms))
            << this->server.stderr_text();
        meanwhile();
        const std::size_t mark = self().received_size();
        self().fall_silent(false);
        EXPECT_TRUE(serve_until([&] { return self().pinged_since(mark); }, 4 * wait_ms)) << this->server.stderr_text();
        return mark;
    }
    // The server killed (or stopped) and started again on its files,
    // beside the same receiver. Where the receiver's bytes of the new
    // server begin.
    std::size_t restart_server(bool kill)
    {
        if (kill)
            EXPECT_TRUE(this->server.kill_now());
        else
            this->server.stop();
        this->client.close();
        this->emu.close();
        const std::size_t mark = self().received_size();
        self().start_again();
        return mark;
    }

    // ---- the end states ----
    // Serves until `holds` has held for 1.5 s on end (a replay under way
    // has run its course), at most 8 * wait_ms in all.
    bool settles(const std::function<bool()>& holds)
    {
        using clock = std::chrono::steady_clock;
        bool held = false;
        clock::time_point since{};
        return serve_until(
            [&] {
                if (!holds())
                    return held = false;
                if (!held)
                    held = true, since = clock::now();
                return clock::now() - since >= std::chrono::milliseconds(1500);
            },
            8 * wait_ms);
    }
    // The receiver and the store come to hold the mask `v` and keep it;
    // no mask the user did not set was sent since `from`.
    void expect_mask_settles(double v, std::size_t from)
    {
        Derived& d = self();
        EXPECT_TRUE(settles([&] { return d.receiver_mask() == v && d.stored_mask() == v; }))
            << state() << "\n" << rule_lines(d.received_since(from)) << this->server.stderr_text();
        std::string others;
        for (double m : d.masks_sent(from))
            if (!user_masks.count(m))
                others += number_text(m) + " ";
        EXPECT_EQ(others, "") << "masks the user did not set, sent since the faults:\n"
                              << rule_lines(d.received_since(from));
    }
    void expect_baud_settles(unsigned port, double v, std::size_t from)
    {
        Derived& d = self();
        EXPECT_TRUE(settles([&] { return d.receiver_baud(port) == v && d.stored_baud(port) == v; }))
            << "port " << port << ": " << state() << "\n"
            << rule_lines(d.received_since(from)) << this->server.stderr_text();
    }
    // The user's mask, accepted by the receiver and stored.
    void set_user_mask(double v)
    {
        Derived& d = self();
        ASSERT_TRUE(send_user_mask(v));
        ASSERT_TRUE(serve_until([&] { return d.receiver_mask() == v; }, 4 * wait_ms)) << state();
        ASSERT_TRUE(serve_until([&] { return d.stored_mask() == v; }, 6 * wait_ms))
            << state() << this->server.stderr_text();
    }
    // Sends each mask and waits until the receiver has taken them all and
    // holds `held` answers back.
    void send_masks(const std::vector<double>& masks, std::size_t held)
    {
        Derived& d = self();
        const std::size_t mark = d.received_size();
        for (double m : masks)
            ASSERT_TRUE(send_user_mask(m));
        ASSERT_TRUE(serve_until(
            [&] { return d.masks_sent(mark).size() == masks.size() && d.held_mask_answers() == held; }, 4 * wait_ms))
            << rule_lines(d.received_since(mark)) << this->server.stderr_text();
    }
    std::size_t masks_sent_of(double v, std::size_t from)
    {
        std::size_t n = 0;
        for (double m : self().masks_sent(from))
            n += m == v;
        return n;
    }

    // ---- the rows ----
    // The user sets port B and the receiver accepts it, then port C and
    // the receiver refuses it; the link is set up again before B's
    // read-back: the replay never sends the B stored before.
    void refusal_of_one_port_keeps_another_ports_request()
    {
        Derived& d = self();
        const unsigned b = Derived::port_b, c = Derived::port_c;
        ASSERT_TRUE(this->serve_round(
            [&] { return d.stored_baud(b) == Derived::factory_baud && d.stored_baud(c) == Derived::factory_baud; }))
            << state();
        d.mute_baud_queries(true);
        d.refuse_port_c();
        const std::size_t log_mark = this->server.stderr_text().size();
        ASSERT_TRUE(d.send_baud(b, Derived::user_baud));
        ASSERT_TRUE(serve_until([&] { return d.receiver_baud(b) == Derived::user_baud; }, 4 * wait_ms)) << state();
        ASSERT_TRUE(d.send_baud(c, Derived::refused_baud));
        ASSERT_TRUE(serve_until([&] { return d.refusal_seen(log_mark); }, 4 * wait_ms)) << this->server.stderr_text();
        const std::size_t mark = relink();
        d.mute_baud_queries(false);
        expect_baud_settles(b, Derived::user_baud, mark);
        expect_baud_settles(c, Derived::factory_baud, mark);
        EXPECT_FALSE(d.baud_sent(b, Derived::factory_baud, mark)) << rule_lines(d.received_since(mark));
    }
    // Seventy masks at once, their answers held for 3 s, then given in
    // order: the store ends with the last, as the receiver, and a restart
    // keeps it.
    void seventy_masks_with_answers_held()
    {
        Derived& d = self();
        std::vector<double> masks;
        for (int i = 1; i <= 70; ++i)
            masks.push_back(Derived::factory_mask + i);
        d.hold_mask_answers();
        d.mute_mask_queries(true);
        ASSERT_NO_FATAL_FAILURE(send_masks(masks, masks.size()));
        serve_for(3000);
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < masks.size(); ++i)
            order.push_back(i);
        d.release_mask_answers(order);
        d.mute_mask_queries(false);
        expect_mask_settles(masks.back(), d.received_size());
        expect_mask_settles(masks.back(), restart_server(false));
    }
    // The receiver refuses masks over 30; the user's masks go out at once,
    // their answers held and given in `order` (indexes of the masks; one
    // not named is lost): each answer goes to its own command, the store
    // never takes the refused value and ends with `last`, the receiver's.
    void answers_given_in(const std::vector<double>& masks, const std::vector<std::size_t>& order, double refused,
                          double last)
    {
        Derived& d = self();
        d.refuse_mask_above(30);
        refused_values = {refused};
        d.hold_mask_answers();
        d.mute_mask_queries(true);
        ASSERT_NO_FATAL_FAILURE(send_masks(masks, masks.size()));
        d.release_mask_answers(order);
        d.mute_mask_queries(false);
        expect_mask_settles(last, d.received_size());
    }
    // The receiver takes 33 and says so to the driver's query, but its
    // acknowledgement is held until a relink and then lost: the replay
    // does not set it back.
    void relink_overtakes_the_acknowledgement()
    {
        Derived& d = self();
        d.hold_mask_answers();
        ASSERT_NO_FATAL_FAILURE(send_masks({33}, 1));
        // the driver's read-back of the mask goes on, answered with 33
        const std::size_t asked = d.received_size();
        ASSERT_TRUE(serve_until([&] { return d.mask_asked_since(asked); }, 4 * wait_ms))
            << rule_lines(d.received_since(asked));
        const std::size_t mark = relink([&] { d.release_mask_answers({}); });
        expect_mask_settles(33, mark);
    }
    // Ten masks in flight, the answers of all but the first three lost,
    // then a relink: the receiver's last, 39, is the store's.
    void ten_in_flight_most_answers_lost()
    {
        Derived& d = self();
        d.hold_mask_answers();
        d.mute_mask_queries(true);
        ASSERT_NO_FATAL_FAILURE(send_masks({30, 31, 32, 33, 34, 35, 36, 37, 38, 39}, 10));
        d.release_mask_answers({0, 1, 2});
        const std::size_t mark = relink([&] { d.mute_mask_queries(false); });
        expect_mask_settles(39, mark);
    }
    // The user sets the mask and port B while the link is down (the
    // receiver silent, the driver setting the link up again): once the
    // receiver answers again it takes the user's values, and the store
    // keeps them; the stored B is not sent.
    void setting_while_the_link_is_down()
    {
        Derived& d = self();
        const unsigned b = Derived::port_b;
        ASSERT_TRUE(serve_until([&] { return d.stored_baud(b) == Derived::factory_baud; }, 4 * wait_ms)) << state();
        const std::size_t mark = relink([&] {
            EXPECT_TRUE(send_user_mask(30));
            EXPECT_TRUE(d.send_baud(b, Derived::user_baud));
        });
        expect_mask_settles(30, mark);
        expect_baud_settles(b, Derived::user_baud, mark);
        EXPECT_FALSE(d.baud_sent(b, Derived::factory_baud, mark)) << rule_lines(d.received_since(mark));
    }
    // The user's 30 is replayed to a receiver that restarted; 0.3 s after
    // it took the replayed value it loses it again (a power cycle its
    // streams outlive): it is set again, once.
    void power_cycle_during_the_replay()
    {
        Derived& d = self();
        ASSERT_NO_FATAL_FAILURE(set_user_mask(30));
        const std::size_t mark = relink([&] { d.reset_mask(); });
        ASSERT_TRUE(serve_until([&] { return masks_sent_of(30, mark) > 0 && d.receiver_mask() == 30; }, 6 * wait_ms))
            << rule_lines(d.received_since(mark)) << this->server.stderr_text();
        serve_for(300);
        d.reset_mask();
        const std::size_t lost = d.received_size();
        expect_mask_settles(30, lost);
        EXPECT_EQ(masks_sent_of(30, lost), 1u) << rule_lines(d.received_since(lost));
    }
    // The user's port B is accepted, its read-back never answered; the
    // link is set up again and the server killed right after the replay
    // sent B: the started server keeps the user's B.
    void relink_then_kill_before_the_read_back()
    {
        Derived& d = self();
        const unsigned b = Derived::port_b;
        ASSERT_TRUE(serve_until([&] { return d.stored_baud(b) == Derived::factory_baud; }, 4 * wait_ms)) << state();
        d.mute_baud_queries(true);
        ASSERT_TRUE(d.send_baud(b, Derived::user_baud));
        ASSERT_TRUE(serve_until([&] { return d.receiver_baud(b) == Derived::user_baud; }, 4 * wait_ms)) << state();
        const std::size_t mark = relink();
        ASSERT_TRUE(serve_until([&] { return d.baud_sent(b, Derived::user_baud, mark); }, 6 * wait_ms))
            << rule_lines(d.received_since(mark)) << this->server.stderr_text();
        const std::size_t restarted = restart_server(true);
        d.mute_baud_queries(false);
        expect_baud_settles(b, Derived::user_baud, restarted);
        EXPECT_FALSE(d.baud_sent(b, Derived::factory_baud, mark)) << rule_lines(d.received_since(mark));
    }
    // The server is killed `ms` after the receiver took the user's 25:
    // started again, it keeps 25.
    void kill_after_the_acknowledgement(int ms)
    {
        Derived& d = self();
        ASSERT_TRUE(send_user_mask(25));
        ASSERT_TRUE(serve_until([&] { return d.receiver_mask() == 25; }, 4 * wait_ms)) << state();
        const auto kill_at = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < kill_at)
            this->emu.serve(5);
        expect_mask_settles(25, restart_server(true));
    }
};

// The table: one row per order of faults, each family's fixture run on
// every row (the parameter is the row's index).
template <class Fixture>
struct user_setting_row_t {
    const char* name;
    void (*run)(Fixture&);
};
template <class Fixture>
const std::vector<user_setting_row_t<Fixture>>& user_setting_rows()
{
    static const std::vector<user_setting_row_t<Fixture>> rows = {
        {"ARefusalOfOnePortKeepsAnotherPortsRequest",
         [](Fixture& f) { f.refusal_of_one_port_keeps_another_ports_request(); }},
        {"SeventyMasksWithTheirAnswersHeld", [](Fixture& f) { f.seventy_masks_with_answers_held(); }},
        // of 25, 31 and 28 the answer to 25 is lost
        {"OneLostAnswer", [](Fixture& f) { f.answers_given_in({25, 31, 28}, {1, 2}, 31, 28); }},
        // 25 accepted and 35 refused, the refusal arriving first
        {"TwoAnswersInTheOtherOrder", [](Fixture& f) { f.answers_given_in({25, 35}, {1, 0}, 35, 25); }},
        {"ARelinkOvertakesTheAcknowledgement", [](Fixture& f) { f.relink_overtakes_the_acknowledgement(); }},
        {"TenInFlightMostAnswersLost", [](Fixture& f) { f.ten_in_flight_most_answers_lost(); }},
        {"ASettingWhileTheLinkIsDown", [](Fixture& f) { f.setting_while_the_link_is_down(); }},
        {"APowerCycleDuringTheReplay", [](Fixture& f) { f.power_cycle_during_the_replay(); }},
        {"ARelinkThenAKillBeforeTheReadBack", [](Fixture& f) { f.relink_then_kill_before_the_read_back(); }},
        {"AKillAtTheAcknowledgement", [](Fixture& f) { f.kill_after_the_acknowledgement(0); }},
        {"AKill50msAfterTheAcknowledgement", [](Fixture& f) { f.kill_after_the_acknowledgement(50); }},
        {"AKill200msAfterTheAcknowledgement", [](Fixture& f) { f.kill_after_the_acknowledgement(200); }},
    };
    return rows;
}
template <class Fixture>
auto all_user_setting_rows()
{
    return ::testing::Range<std::size_t>(0, user_setting_rows<Fixture>().size());
}
template <class Fixture>
std::string user_setting_row_name(const ::testing::TestParamInfo<std::size_t>& info)
{
    return user_setting_rows<Fixture>()[info.param].name;
}

} // namespace hobrak_test

#endif
