// Regression capture of the Vector plug-in: a recorded run of the stateful
// Hemisphere receiver (the bytes it sent to the driver, one frame a line in
// the capture format) fed through the real plug-in module, loaded as the
// device server loads it, at several chunk sizes: every device message and
// record it hands over, as text, must match session.expected whatever the
// chunking.
//
// After an intended change, HEADING_WRITE_CAPTURE=1 ./heading_replay_test
// records a new run (the plug-in talking to the receiver on a
// pseudo-terminal) and writes both files.

#include "capture_file.h"
#include "plugin_replay.h"
#include "hemisphere_stateful_receiver.h"

#include "hemisphere/device_msg.h"

#include "vorn/commands.h"
#include "vorn/dev_controller.h"
#include "vorn/device.h"

#include <glib.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using hobrak_test::hemisphere_stateful_receiver_t;
using hobrak_test::receiver_emulator_t;
using hobrak_test::replay_plugin_t;
using hobrak_test::replay_text;

// The port writes of a list: the commands the driver sends.
std::vector<std::string> replay_port_writes(const vorn::msg_list_t& l)
{
    std::vector<std::string> out;
    for (auto* m : l)
        if (m->category() == vorn::msg_t::CATEGORY_COMMAND && m->type() == vorn::cmd_device_write_t::TYPE) {
            auto* w = static_cast<vorn::cmd_device_write_t*>(m);
            out.emplace_back(reinterpret_cast<const char*>(w->data()), w->size());
        }
    return out;
}

// Keeps what the device hands over by its timers (only while recording).
struct replay_controller_t : vorn::dev_controller_t {
    void handle_dev_msgs(unsigned, vorn::msg_list_t& l) override
    {
        for (auto& c : replay_port_writes(l))
            sent.push_back(c);
        l.clear_and_delete();
    }
    bool get_net_port_cfg(unsigned, vorn::net_port_cfg_t&) override { return false; }
    bool get_port_cfg(unsigned, vorn::port_cfg_t& c) override
    {
        c.baud = 19200;
        return true;
    }
    unsigned port_id() const override { return 0; }
    std::vector<std::string> sent;
};

// The receiver's bytes split into its frames (an incomplete tail last), so
// the capture reads a frame a line.
std::vector<std::string> replay_frames(const std::string& bytes)
{
    std::vector<std::string> out;
    hemisphere::deviceMsgScanner_t scanner(reinterpret_cast<const hemisphere::uint8*>(bytes.data()),
                                           static_cast<unsigned>(bytes.size()));
    std::size_t at = 0;
    while (const hemisphere::deviceMsg_t* msg = scanner.nextMessage()) {
        out.push_back(bytes.substr(at, msg->size()));
        at += msg->size();
    }
    if (at < bytes.size())
        out.push_back(bytes.substr(at));
    return out;
}

// A run of the plug-in against the Vector receiver on a pseudo-terminal:
// the start-up, the output it sets up, a setting and the receiver's faults
// (a frame cut across writes, trash between frames, a bad "$BIN" checksum,
// an unknown reply word). What the receiver sent.
std::string record_session(replay_plugin_t& p)
{
    hemisphere_stateful_receiver_t rx(hemisphere_stateful_receiver_t::model_vector);
    receiver_emulator_t line;
    EXPECT_EQ(rx.create_pty(), "");
    EXPECT_EQ(line.open_pty(rx.slave_path()), "");
    // the driver's periods as fast as the receiver's clock; the decode
    // below stamps every input alike, so the silence limit stays unscaled
    setenv("VORN_DRIVER_TIME_SCALE", "10", 1);
    setenv("VORN_DRIVER_SILENCE_SCALE", "1", 1);
    replay_controller_t ctl;
    auto dev = p.create(&ctl);
    if (!dev)
        return {};
    vorn::msg_list_t out;
    dev->init(out);
    std::string heard, pending;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed_ms = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    };
    bool faults = false, calm = false;
    while (elapsed_ms() < 2500) {
        for (auto& c : replay_port_writes(out))
            line.write(c);
        out.clear_and_delete();
        for (auto& c : ctl.sent)
            line.write(c);
        ctl.sent.clear();
        if (!faults && elapsed_ms() > 1000) {
            faults = true;
            rx.cut_next_frame();
            rx.trash_between_frames(true);
            rx.bad_checksum_next_bin();
            rx.unknown_word_next_reply();
            line.write("$JMASK,12\r\n");
        }
        if (!calm && elapsed_ms() > 1500) {
            calm = true;
            rx.trash_between_frames(false);
        }
        rx.serve(5);
        const std::size_t before = line.received().size();
        line.pump(5);
        const std::string got = line.received().substr(before);
        heard += got;
        pending += got;
        const unsigned used = dev->decode(1000.0, static_cast<unsigned>(pending.size()),
                                          reinterpret_cast<const unsigned char*>(pending.data()), out);
        pending.erase(0, used);
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
    }
    out.clear_and_delete();
    return heard;
}

// The plug-in's messages for the whole log fed in chunks of `chunk` bytes
// (unconsumed bytes carried over, as the server does).
std::string replay(replay_plugin_t& p, const std::string& log, std::size_t chunk)
{
    replay_controller_t ctl;
    auto dev = p.create(&ctl);
    if (!dev)
        return "no factory";
    vorn::msg_list_t out;
    dev->init(out);
    std::string text = replay_text(out);
    out.clear_and_delete();
    std::string pending;
    for (std::size_t at = 0; at < log.size(); at += chunk) {
        pending += log.substr(at, chunk);
        const unsigned used = dev->decode(1000.0, static_cast<unsigned>(pending.size()),
                                          reinterpret_cast<const unsigned char*>(pending.data()), out);
        pending.erase(0, used);
        text += replay_text(out);
        out.clear_and_delete();
    }
    return text;
}

std::string replay_read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The capture's lines unescaped and joined: the receiver's bytes.
std::string replay_log(const std::string& capture)
{
    std::string log;
    std::istringstream in(capture);
    for (std::string line; std::getline(in, line);)
        log += receiver_emulator_t::unescape(line);
    return log;
}

TEST(HeadingReplay, OutputMatchesTheCaptureAtEveryChunkSize)
{
    replay_plugin_t p(HEADING_PLUGIN);
    ASSERT_NE(p.handle, nullptr) << dlerror();
    const std::string dir = HEADING_REPLAY_DIR;
    if (std::getenv("HEADING_WRITE_CAPTURE")) {
        const std::string heard = record_session(p);
        ASSERT_FALSE(heard.empty());
        std::ofstream(dir + "/session.capture", std::ios::binary)
            << hobrak_test::escaped_commands(replay_frames(heard));
        const std::string log = replay_log(replay_read(dir + "/session.capture"));
        ASSERT_EQ(log, heard) << "the capture format keeps every byte";
        std::ofstream(dir + "/session.expected", std::ios::binary) << replay(p, log, log.size());
        GTEST_SKIP() << "written " << dir;
    }
    const std::string log = replay_log(replay_read(dir + "/session.capture"));
    const std::string want = replay_read(dir + "/session.expected");
    ASSERT_FALSE(log.empty());
    ASSERT_FALSE(want.empty());
    for (std::size_t chunk : {log.size(), std::size_t(1), std::size_t(7), std::size_t(64)})
        EXPECT_EQ(replay(p, log, chunk), want) << "chunk " << chunk;
}

} // namespace
