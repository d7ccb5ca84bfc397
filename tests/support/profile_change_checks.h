// A user's profile save-as or delete against a receiver that keeps its
// profiles as the emulator does (receiver_profiles.h), for every family
// with profiles: how often the command goes out over 30 s of the driver's
// clock with the receiver answering each command as it comes, and the
// profile listing the application is handed after it.

#ifndef HOBRAK_TEST_PROFILE_CHANGE_CHECKS_H
#define HOBRAK_TEST_PROFILE_CHANGE_CHECKS_H

#include "driver_fixture.h"
#include "receiver_profiles.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace driver_test {

// One order of a user's profile change: a save-as or a delete of the
// profile "FIELD", whether the receiver had that profile, whether the
// command reached it and whether its acknowledgement reached the driver.
struct profile_change_case_t {
    const char* what;
    bool save_as;   // else a delete
    bool existing;  // the receiver has a profile of that name before
    bool arrives;   // the command reaches the receiver (else it is lost on the way)
    bool answered;  // its acknowledgement reaches the driver
};

inline const profile_change_case_t profile_change_cases[] = {
    {"saved as a new profile", true, false, true, true},
    {"saved over a profile", true, true, true, true},
    {"deleted", false, true, true, true},
    {"saved as a new profile, its acknowledgement lost", true, false, true, false},
    {"saved over a profile, its acknowledgement lost", true, true, true, false},
    {"deleted, its acknowledgement lost", false, true, true, false},
    {"a save-as lost on its way", true, false, false, false},
};

// The family's profile request: a save-as (else a delete) of `name`.
using profile_change_request_t = std::function<std::shared_ptr<vorn::msg_t>(bool save_as, const std::string& name)>;

// The driver on a link whose receiver answers its profile commands and the
// query of the profile in use ("BASE") at once; every other command goes
// unanswered. Runs the driver's timers on its own clock.
template <class Device>
class profile_link_t {
public:
    profile_link_t()
    {
        profiles.use("BASE");
        ctl.seen = [this](const vorn::msg_list_t& l) { keep_listing(l); };
        acc::test_clock_(dev) = now_;
        dev.init(out_);
        feed(fixtures::ascii_frame("PING", "USB1"));
        drain();
    }
    ~profile_link_t() { out_.clear_and_delete(); }

    // An application request, through the wire encoding as the server hands it over.
    void request(const vorn::msg_t& m)
    {
        std::vector<std::uint8_t> buf;
        std::unique_ptr<vorn::msg_decoder_t> dec(encode(m, buf));
        dev.handle_ui_msg(*dec, out_);
        drain();
    }
    // `seconds` of the driver's clock in steps of its query timer, the store
    // check once a second and the profile save's timer every two.
    void run(double seconds)
    {
        for (unsigned step = 0; step < static_cast<unsigned>(seconds * 10); ++step) {
            now_ += 0.1;
            acc::test_clock_(dev) = now_;
            acc::handle_query_timer(dev);
            if (step % 10 == 0)
                acc::handle_store_timer(dev);
            if (step % 20 == 0)
                acc::handle_profile_timer(dev);
            drain();
        }
    }

    controller_t ctl;
    Device dev{&ctl};
    hobrak_test::receiver_profiles_t profiles;
    std::vector<std::string> wire;            // every command the driver sent, in order
    std::vector<std::string> listed;          // the profile names handed to the application, in order
    std::function<bool(const std::string&)> arrives = [](const std::string&) { return true; };
    std::function<bool(const std::string&)> answered = [](const std::string&) { return true; };

private:
    using list_msg_t = typename Device::traits_t::profile_list_msg_t;

    void feed(const bytes& b) { dev.decode(now_, static_cast<unsigned>(b.size()), b.data(), out_); }
    void keep_listing(const vorn::msg_list_t& l)
    {
        for (const auto* m : of<list_msg_t>(l, vorn::msg_t::CATEGORY_DEVICE, static_cast<unsigned>(list_msg_t::id)))
            listed.push_back(m->name);
    }
    // Answers every command the driver sent, and what the driver sends on
    // those answers, until it sends nothing more.
    void drain()
    {
        std::deque<std::string> queue;
        for (;;) {
            keep_listing(out_);
            for (const std::string& c : commands(out_))
                queue.push_back(c);
            out_.clear_and_delete();
            for (const std::string& c : ctl.sent)
                queue.push_back(c);
            ctl.sent.clear();
            if (queue.empty())
                return;
            const std::string c = queue.front();
            queue.pop_front();
            wire.push_back(c);
            if (arrives(c))
                answer(c);
        }
    }
    void answer(const std::string& c)
    {
        const std::size_t close = c.find(']');
        if (c.empty() || c[0] != '[' || close == std::string::npos)
            return;
        const std::string name = c.substr(1, close - 1);
        std::string body = c.substr(close + 1);
        while (!body.empty() && (body.back() == '\n' || body.back() == '\r'))
            body.pop_back();
        if (name == "USEPROFILE" && body.empty()) {
            feed(fixtures::ascii_frame("USEPROFILE", "BASE"));
        } else if (name == "USEPROFILE") {
            profiles.use(body);
            feed(fixtures::ascii_frame("OK", name));
        } else if (name == "PROFILE") {
            std::vector<std::string> listing;
            bool acknowledged = true;
            profiles.command(body, listing, acknowledged);
            for (const std::string& entry : listing)
                feed(fixtures::ascii_frame("PROFILE", entry));
            if (acknowledged && answered(c))
                feed(fixtures::ascii_frame("OK", name));
        }
    }

    double now_ = 1000.0;
    vorn::msg_list_t out_;
};

// The change goes out once per request whatever became of its answer; the
// request is decided on its link (a relink does not send it again); the
// listing the application is handed after it shows the receiver's profiles.
template <class Device>
void expect_profile_change_sent_once(const profile_change_case_t& c, const profile_change_request_t& make)
{
    SCOPED_TRACE(c.what);
    profile_link_t<Device> link;
    std::vector<std::string> unused;
    bool ack = true;
    if (c.existing)
        link.profiles.command("SAVEAS,\"FIELD\"", unused, ack);
    const std::string change = std::string("[PROFILE]") + (c.save_as ? "SAVEAS" : "DELETE") + ",\"FIELD\"\r\n";
    bool first = true;
    link.arrives = [&](const std::string& cmd) { return cmd != change || c.arrives; };
    link.answered = [&](const std::string& cmd) {
        if (cmd != change || !first)
            return true;
        first = false;
        return c.answered;
    };
    link.run(3.0);  // the link's first queries out
    const std::size_t before = link.listed.size();
    link.request(*make(c.save_as, "FIELD"));
    link.run(30.0);
    EXPECT_EQ(std::count(link.wire.begin(), link.wire.end(), change), 1) << hobrak_test::escaped_commands(link.wire);
    EXPECT_TRUE(acc::requests_(link.dev).open().empty()) << "decided on its link";
    const std::vector<std::string> after(link.listed.begin() + static_cast<std::ptrdiff_t>(before), link.listed.end());
    ASSERT_FALSE(after.empty()) << "the listing is asked again";
    const bool field_kept = c.save_as ? c.arrives || c.existing : !c.arrives;
    EXPECT_EQ(std::count(after.begin(), after.end(), "FIELD") != 0, field_kept);
    EXPECT_EQ(link.profiles.has("FIELD"), field_kept);
}

} // namespace driver_test

#endif
