// Regression capture of a driver plug-in of the maker's families: a
// checked-in receiver byte log (session.bin in REPLAY_DIR, made with the
// test receiver emulator's frame builders, which the families share) is fed
// through the real plug-in module REPLAY_PLUGIN, loaded as the device server
// loads it, at several chunk sizes; every device message and record it
// hands over, as text, must match session.expected, whatever the chunking.
// Built once per family (misket_replay_test, dalrek_replay_test).
//
// Regenerate both files after an intended change with the variable
// REPLAY_WRITE_VAR set, e.g. MISKET_WRITE_REPLAY=1 ./misket_replay_test

#include "misket_receiver.h"
#include "plugin_replay.h"

#include "vorn/dev_controller.h"
#include "vorn/device.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using hobrak_test::misket_receiver_t;
using hobrak_test::replay_plugin_t;
using hobrak_test::replay_text;

// The session: link up, time parameters, three epochs, replies with a
// refusal and a broken frame in between.
std::string session_bytes()
{
    using R = misket_receiver_t;
    std::string s = R::ascii("PING", "USB1") + R::gps_alm1b() + R::glonass_alm1b();
    for (unsigned ms = 345000; ms < 345300; ms += 100)
        s += R::pvt1b(ms) + R::mbrtk1b(ms) + R::chnlstatus1b(ms);
    s += R::ascii("DATUM", "WGS84") + R::ascii("??", "BTSET") + R::ascii("RTKFIXMODE", "FLOAT");
    std::string broken = R::pvt1b(345300);
    broken[broken.size() - 4] ^= 0x01;  // checksum no longer matches
    s += broken + R::ascii("OK", "DATUM") + R::ascii("PDOPLIMIT", "7.5");
    return s;
}

// Keeps what the device hands over on its own (timers do not run here).
struct controller_t : vorn::dev_controller_t {
    void handle_dev_msgs(unsigned, vorn::msg_list_t& l) override { l.clear_and_delete(); }
    bool get_net_port_cfg(unsigned, vorn::net_port_cfg_t&) override { return false; }
    bool get_port_cfg(unsigned, vorn::port_cfg_t& c) override
    {
        c.baud = 115200;
        return true;
    }
    unsigned port_id() const override { return 0; }
};

// The plug-in's messages for the whole log fed in chunks of `chunk` bytes
// (unconsumed bytes carried over, as the server does).
std::string replay(replay_plugin_t& p, const std::string& log, std::size_t chunk)
{
    controller_t ctl;
    std::unique_ptr<vorn::device_t> dev = p.create(&ctl);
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

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(PluginReplay, OutputMatchesTheCaptureAtEveryChunkSize)
{
    replay_plugin_t p(REPLAY_PLUGIN);
    ASSERT_NE(p.handle, nullptr) << dlerror();
    const std::string dir = REPLAY_DIR;
    if (std::getenv(REPLAY_WRITE_VAR)) {
        const std::string log = session_bytes();
        std::ofstream(dir + "/session.bin", std::ios::binary) << log;
        std::ofstream(dir + "/session.expected", std::ios::binary) << replay(p, log, log.size());
        GTEST_SKIP() << "written " << dir;
    }
    const std::string log = read_file(dir + "/session.bin");
    const std::string want = read_file(dir + "/session.expected");
    ASSERT_FALSE(log.empty());
    ASSERT_FALSE(want.empty());
    for (std::size_t chunk : {log.size(), std::size_t(1), std::size_t(7), std::size_t(64), std::size_t(1000)})
        EXPECT_EQ(replay(p, log, chunk), want) << "chunk " << chunk;
}

} // namespace
