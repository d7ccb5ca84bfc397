// A driver's device class driven directly, with a controller that keeps
// what the device hands it: the fixture every family's driver tests share
// (`device_fixture_t<Device>`; the family's own header adds its frames).

#ifndef HOBRAK_TEST_DRIVER_FIXTURE_H
#define HOBRAK_TEST_DRIVER_FIXTURE_H

#include "devengine/keyed_settings.h"
#include "devengine/test_access.h"

#include "capture_file.h"
#include "fixtures.h"

#include "vorn/commands.h"
#include "vorn/dev_controller.h"
#include "vorn/msg_codec.h"
#include "vorn/port_cfg.h"

#include <ZQConfig.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using acc = devengine::test_access_t;

namespace driver_test {

using fixtures::bytes;

inline std::vector<std::string> commands(const vorn::msg_list_t& l);

// Keeps the commands that the device's timers hand over.
struct controller_t : vorn::dev_controller_t {
    void handle_dev_msgs(unsigned, vorn::msg_list_t& l) override
    {
        for (auto& c : commands(l))
            sent.push_back(c);
        if (seen)
            seen(l);
        l.clear_and_delete();
    }
    std::vector<std::string> sent;
    // Shown every list the driver sends (a timer's replies), when set.
    std::function<void(const vorn::msg_list_t&)> seen;
    bool get_net_port_cfg(unsigned, vorn::net_port_cfg_t& c) override
    {
        c.protocol = net_protocol;
        return !serial;
    }
    bool get_port_cfg(unsigned, vorn::port_cfg_t& c) override
    {
        c.baud = baud;
        return serial;
    }
    std::int32_t net_protocol = 0;
    unsigned port_id() const override { return 0; }
    // the driver's log lines, level and text
    void log(unsigned level, const std::string& text) override { lines.emplace_back(level, text); }
    std::vector<std::pair<unsigned, std::string>> lines;
    bool serial = true;
    unsigned baud = 115200;
};

inline std::vector<std::string> commands(const vorn::msg_list_t& l)
{
    std::vector<std::string> out;
    for (auto* m : l)
        if (m->category() == vorn::msg_t::CATEGORY_COMMAND && m->type() == vorn::cmd_device_write_t::TYPE) {
            auto* w = static_cast<vorn::cmd_device_write_t*>(m);
            out.emplace_back(reinterpret_cast<const char*>(w->data()), w->size());
        }
    return out;
}

template <class T>
std::vector<const T*> of(const vorn::msg_list_t& l, std::uint32_t category, std::uint32_t type)
{
    std::vector<const T*> out;
    for (auto* m : l)
        if (m->category() == category && m->type() == type)
            out.push_back(static_cast<const T*>(m));
    return out;
}

inline bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// A PVT1B frame (the layout the maker's families share): navigation valid
// or not at latitude 1 degree, with a failure code and mode/source byte.
inline bytes pvt1b(bool valid, std::uint8_t failure = 0, std::uint8_t mode_source = 0)
{
    bytes p(60, 0);
    p[0] = valid ? 0x05 : 0x00;
    p[36] = mode_source;
    // latitude 1 degree: 3600 * 32768 / 16 in the 32-bit part
    const std::int32_t lat = 3600 * 32768 / 16;
    for (int i = 0; i < 4; ++i)
        p[1 + i] = static_cast<unsigned char>(lat >> (8 * i));
    p[42] = failure;
    return fixtures::bin_frame("PVT1B", p);
}

// A GPS almanac carrying its leap seconds (the GPS-to-UTC parameters).
inline bytes gps_alm1b(std::uint8_t leap)
{
    bytes p(854, 0);
    p[0] = 0;  // GPS
    p[1 + 805 + 18] = leap;
    return fixtures::bin_frame("ALM1B", p);
}

// A web loader's WEBLOADB reply: type, pass and an optional error text.
inline bytes web_reply(unsigned type, bool pass, const std::string& err = {})
{
    bytes body = {0, 0, static_cast<unsigned char>(type), static_cast<unsigned char>(pass ? 1 : 0), 0, 0, 0, 0, 0, 0, 0, 0};
    if (!err.empty()) {
        body.insert(body.end(), err.begin(), err.end());
        body.push_back(0);
    }
    body[0] = static_cast<unsigned char>(body.size() & 0xFF);
    body[1] = static_cast<unsigned char>(body.size() >> 8);
    return fixtures::raw_bin_frame("WEBLOADB", body);
}

// The device's answers to the serial-number and firmware-version questions
// (a connected fixture of device_fixture_t): none, the argument left alone,
// until the receiver reported them; the firmware version is the navigation
// component's, read into numbers and written dotted, never another
// component's and never a text that does not read.
template <class Fixture>
void expect_identity_answers(Fixture& f)
{
    std::string s = "untouched";
    EXPECT_FALSE(f.dev.get_firmware_version(s));
    EXPECT_FALSE(f.dev.get_serial_number(s));
    EXPECT_EQ(s, "untouched");
    f.feed(fixtures::ascii_frame("VERSION", "BOOT,1.1"));
    EXPECT_FALSE(f.dev.get_firmware_version(s));
    // the version is the second word of the text, its digit runs the numbers
    for (const char* unreadable : {"NAV,3.1.12", "NAV,NAV none"}) {
        f.feed(fixtures::ascii_frame("VERSION", unreadable));
        EXPECT_FALSE(f.dev.get_firmware_version(s)) << unreadable;
        EXPECT_EQ(s, "untouched");
    }
    f.feed(fixtures::ascii_frame("VERSION", "NAV,NAV 3.1.12b"));
    ASSERT_TRUE(f.dev.get_firmware_version(s));
    EXPECT_EQ(s, "3.1.12");
    f.feed(fixtures::ascii_frame("VERSION", "BOOT,BOOT 9.9"));
    ASSERT_TRUE(f.dev.get_firmware_version(s));
    EXPECT_EQ(s, "3.1.12");
    f.feed(fixtures::ascii_frame("PRODUCTINFO", "M1,SN4711"));
    ASSERT_TRUE(f.dev.get_serial_number(s));
    EXPECT_EQ(s, "SN4711");
}

// Runs the main loop (the device's timers, a job's worker results) until
// pred holds or `seconds` have passed.
template <class Pred>
bool main_loop_until(Pred pred, int seconds = 10)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!pred() && std::chrono::steady_clock::now() < end)
        g_main_context_iteration(nullptr, FALSE);
    return pred();
}

// One reply of a setting and what it should give: its device message (by
// type) with its query row cleared, or nothing with the row left pending.
struct reply_case_t {
    const char* frame;
    const char* body;
    unsigned type;
    unsigned row;
    bool accepted;
};

template <class Device>
struct device_fixture_t : ::testing::Test {
    controller_t ctl;
    Device dev{&ctl};
    vorn::msg_list_t out;

    void feed(const bytes& b, double t = 1000.0)
    {
        const unsigned used = dev.decode(t, static_cast<unsigned>(b.size()), b.data(), out);
        EXPECT_EQ(used, b.size());
    }
    void connect()
    {
        dev.init(out);
        feed(fixtures::ascii_frame("PING", "USB1"));
    }
    // An application request, through the wire encoding as the server hands it over.
    void request(const vorn::msg_t& m)
    {
        vorn::msg_encoder_t enc;
        enc.encodeMsg(m);
        const std::vector<std::uint8_t> buf = enc.take();
        vorn::msg_decoder_t dec(buf.data(), buf.size());
        dev.handle_ui_msg(dec, out);
    }
    // Feeds each reply with its row pending and checks the outcome.
    template <std::size_t N>
    void check_replies(const reply_case_t (&cases)[N])
    {
        for (const auto& c : cases) {
            out.clear_and_delete();
            dev.add_query(c.row);
            feed(fixtures::ascii_frame(c.frame, c.body));
            bool found = false;
            for (auto* m : out)
                found = found || (m->category() == vorn::msg_t::CATEGORY_DEVICE && m->type() == c.type);
            EXPECT_EQ(found, c.accepted) << c.frame << " " << c.body;
            EXPECT_EQ(acc::queries(dev).pending(c.row), !c.accepted) << c.frame << " " << c.body;
        }
    }
    // The query rows pending now, in row order.
    std::vector<unsigned> pending_rows() const
    {
        std::vector<unsigned> rows;
        for (unsigned r = 0; r < Device::query_rows; ++r)
            if (acc::queries(dev).pending(r))
                rows.push_back(r);
        return rows;
    }
    // No row pending and no profile save due, so that a test sees exactly
    // what one request or reply arms.
    void clear_rows()
    {
        for (unsigned r = 0; r < Device::query_rows; ++r)
            acc::queries(dev).drop(r);  // a changed row as well
        acc::profile_save_pending(dev) = false;
    }
    ~device_fixture_t() override { out.clear_and_delete(); }
};

// A device message as the server hands it over: encoded, then a decoder
// on the bytes (kept in buf).
inline vorn::msg_decoder_t* encode(const vorn::msg_t& m, std::vector<std::uint8_t>& buf)
{
    vorn::msg_encoder_t enc;
    enc.encodeMsg(m);
    buf = enc.take();
    return new vorn::msg_decoder_t(buf.data(), buf.size());
}

// The commands of one application request, through the server's decoding.
template <class Device>
std::vector<std::string> request_commands(Device& dev, const vorn::msg_t& m)
{
    std::vector<std::uint8_t> buf;
    std::unique_ptr<vorn::msg_decoder_t> dec(encode(m, buf));
    vorn::msg_list_t l;
    dev.handle_ui_msg(*dec, l);
    auto c = commands(l);
    l.clear_and_delete();
    return c;
}

// A second device after a server restart: connected on USB1 (or the port
// the receiver names in its PING answer), then loading the stored settings.
// `first` holds the commands that went out with the load itself, ctl.sent
// those of the replay timer.
template <class Device>
struct restarted_device_t {
    controller_t ctl;
    Device dev{&ctl};
    std::vector<std::string> first;
    bool loaded = false;

    explicit restarted_device_t(ZQConfig& cfg, const std::string& port = "USB1")
    {
        vorn::msg_list_t l;
        dev.init(l);
        const bytes ping = fixtures::ascii_frame("PING", port);
        dev.decode(1.0, static_cast<unsigned>(ping.size()), ping.data(), l);
        l.clear_and_delete();
        loaded = dev.settings_load(cfg, l);
        first = commands(l);
        l.clear_and_delete();
    }
    // Runs the main loop until the replay sent cmd; false after 5 s.
    bool replay_until(const std::string& cmd)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!has(ctl.sent, cmd))
            if (std::chrono::steady_clock::now() > deadline || !g_main_context_iteration(nullptr, TRUE))
                return false;
        return true;
    }
    // Runs the main loop until every stored setting had its turn; false
    // after 5 s.
    bool replay_all()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!acc::settings_load_msgs(dev).empty())
            if (std::chrono::steady_clock::now() > deadline || !g_main_context_iteration(nullptr, TRUE))
                return false;
        return true;
    }
    // Every command sent since the load.
    std::vector<std::string> sent() const
    {
        std::vector<std::string> all = first;
        all.insert(all.end(), ctl.sent.begin(), ctl.sent.end());
        return all;
    }
};

// A reply a family's own handler cannot read, and the query row it answers
// (none: -1).
struct unreadable_reply_case_t {
    const char* frame;
    const char* body;
    int row;
};

// The reply goes to the driver log once a minute however often it comes;
// its row stays asked for until the query table's bound of unreadable
// replies, then is given up with one more line.
template <class Device>
void expect_unreadable_reply_logged_and_bounded(const unreadable_reply_case_t& c)
{
    SCOPED_TRACE(std::string(c.frame) + " " + c.body);
    controller_t ctl;
    Device dev(&ctl);
    vorn::msg_list_t out;
    dev.init(out);
    const auto feed = [&](const bytes& b) { dev.decode(1.0, static_cast<unsigned>(b.size()), b.data(), out); };
    feed(fixtures::ascii_frame("PING", "USB1"));
    out.clear_and_delete();
    ctl.lines.clear();
    const auto lines_with = [&ctl](const std::string& text) {
        return std::count_if(ctl.lines.begin(), ctl.lines.end(),
                             [&text](const auto& l) { return l.second.find(text) != std::string::npos; });
    };
    const std::string reply_line = std::string("reply ") + c.frame;
    const unsigned bound = std::remove_reference_t<decltype(acc::queries(dev))>::max_unreadable;
    if (c.row >= 0)
        acc::queries(dev).add(static_cast<unsigned>(c.row));
    for (unsigned i = 0; i + 1 < bound; ++i)
        feed(fixtures::ascii_frame(c.frame, c.body));
    EXPECT_EQ(lines_with(reply_line), 1);
    EXPECT_EQ(lines_with("no longer asked"), 0);
    if (c.row >= 0) {
        EXPECT_TRUE(acc::queries(dev).pending(static_cast<unsigned>(c.row)));
    }
    feed(fixtures::ascii_frame(c.frame, c.body));
    if (c.row >= 0) {
        EXPECT_FALSE(acc::queries(dev).pending(static_cast<unsigned>(c.row)));
        EXPECT_EQ(lines_with("query row " + std::to_string(c.row) + " no longer asked"), 1);
    } else {
        EXPECT_EQ(lines_with("no longer asked"), 0);
    }
    out.clear_and_delete();
}

// A stored setting that changes a port or interface of the receiver, as a
// family's replay test lists it: the link it would cut (the receiver's
// name for the port the driver talks through), how it is stored, and the
// start of the command that sets it.
struct link_setting_case_t {
    const char* link;
    std::function<void(ZQConfig&)> store;
    const char* command;
};

// Replayed over another link (COM1), the setting goes out; over the link it
// changes, it never does.
template <class Device>
void expect_link_setting_kept_off_its_link(const link_setting_case_t& c)
{
    SCOPED_TRACE(std::string(c.link) + " " + c.command);
    const auto setting_sent = [&c](const std::vector<std::string>& sent) {
        return std::any_of(sent.begin(), sent.end(),
                           [&c](const std::string& s) { return s.rfind(c.command, 0) == 0; });
    };
    ZQConfig cfg;
    c.store(cfg);
    restarted_device_t<Device> other(cfg, "1");
    ASSERT_TRUE(other.loaded);
    ASSERT_TRUE(other.replay_all());
    EXPECT_TRUE(setting_sent(other.sent())) << hobrak_test::escaped_commands(other.sent());
    restarted_device_t<Device> own(cfg, c.link);
    ASSERT_TRUE(own.loaded);
    ASSERT_TRUE(own.replay_all());
    EXPECT_FALSE(setting_sent(own.sent())) << hobrak_test::escaped_commands(own.sent());
}

// A user's request of a port's outputs made while the stored settings are
// still being replayed takes the place of all the store held for that port,
// its off and its list: neither goes out after the user's command, so the
// port ends with the user's outputs. The port stored before it is replayed
// as stored. `Output` and `Off` are the family's output list and all-off
// messages, `first` and `second` two ports other than USB1 (the link).
template <class Device, class Output, class Off>
void expect_user_outputs_take_the_place_of_the_stored_ones(unsigned first, unsigned second)
{
    const auto outputs = [](unsigned port, const char* msg) {
        Output m;
        m.port = static_cast<decltype(m.port)>(port);
        typename Output::block_t b;
        b.method = static_cast<typename Output::method_t>(Output::family_t::output_interval_method);
        b.msg = msg;
        b.interval = 1;
        m.blocks.push_back(b);
        return m;
    };
    const Output stored_first = outputs(first, "NMEAGGA"), stored_second = outputs(second, "NMEAGSV");
    const Output user_second = outputs(second, "NMEAZDA");
    Off off_second;
    off_second.port = static_cast<decltype(off_second.port)>(second);

    // The commands each request gives on a link with nothing to replay.
    ZQConfig none;
    restarted_device_t<Device> plain(none);
    const auto only = [](std::vector<std::string> c, const std::string& word) {
        c.erase(std::remove_if(c.begin(), c.end(), [&](const std::string& s) { return s.find(word) == std::string::npos; }),
                c.end());
        return c;
    };
    const std::vector<std::string> stored_first_cmds = only(request_commands(plain.dev, stored_first), "NMEAGGA");
    const std::vector<std::string> stored_second_cmds = only(request_commands(plain.dev, stored_second), "NMEAGSV");
    const std::vector<std::string> user_cmds = only(request_commands(plain.dev, user_second), "NMEAZDA");
    const std::vector<std::string> off_cmds = request_commands(plain.dev, off_second);
    ASSERT_EQ(stored_second_cmds.size(), 1u);
    ASSERT_EQ(user_cmds.size(), 1u);
    ASSERT_FALSE(off_cmds.empty());
    const std::string& off_cmd = off_cmds.front();

    ZQConfig cfg;
    stored_first.set_cfg(cfg, devengine::numbered("output", 0));
    stored_second.set_cfg(cfg, devengine::numbered("output", 1));
    restarted_device_t<Device> r(cfg);
    ASSERT_TRUE(r.loaded);
    // the stored second port not reached yet: the user's request comes now
    ASSERT_FALSE(has(r.sent(), off_cmd)) << hobrak_test::escaped_commands(r.sent());
    const std::vector<std::string> now = request_commands(r.dev, user_second);
    ASSERT_TRUE(has(now, user_cmds.front())) << hobrak_test::escaped_commands(now);
    const std::size_t before = r.sent().size();
    ASSERT_TRUE(r.replay_all());
    const std::vector<std::string> all = r.sent();
    const std::vector<std::string> after(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    EXPECT_FALSE(has(after, off_cmd)) << hobrak_test::escaped_commands(all);
    EXPECT_FALSE(has(after, stored_second_cmds.front())) << hobrak_test::escaped_commands(all);
    EXPECT_TRUE(has(all, stored_first_cmds.front())) << hobrak_test::escaped_commands(all);
}

} // namespace driver_test

#endif
