// The jobs' time limits: a package scan stuck in a read (a file on a stuck
// disk or share) fails with the file's name and is never waited for - not
// by a cancel, a new start or the device going away - and a web upload to a
// receiver that stops answering ends with the text of the step it was in.
// Through the fake jobs family (fake_jobs.h), periods divided by 50.

#include "fake_jobs.h"
#include "firmware_package_maker.h"

#include <gtest/gtest.h>

#include <glib.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace jobs_limits {

using namespace fake_jobs;

const devengine::timing_t fast = devengine::timing_t{}.scaled(50);

template <class Pred>
bool loop_until(Pred pred, int seconds = 30)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!pred() && std::chrono::steady_clock::now() < end)
        g_main_context_iteration(nullptr, FALSE);
    return pred();
}

// A read that returns only once the test opens the gate, whatever the
// worker is told meanwhile. Counts the reads that came and those that
// returned.
struct gate_t {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    unsigned inside = 0, gone = 0;

    void pass()
    {
        std::unique_lock<std::mutex> l(m);
        ++inside;
        cv.notify_all();
        cv.wait(l, [this] { return open; });
        ++gone;
        cv.notify_all();
    }
    void reset()
    {
        std::lock_guard<std::mutex> l(m);
        open = false, inside = gone = 0;
    }
    void release()
    {
        std::lock_guard<std::mutex> l(m);
        open = true;
        cv.notify_all();
    }
    // Waits (at most 10 s) for every read that came to have returned.
    bool wait_all_gone()
    {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(10), [&] { return gone >= inside; });
    }
    bool wait_inside(unsigned n)
    {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(10), [&] { return inside >= n; });
    }
};
// Lives until exit: a worker left behind may still reach it.
gate_t& gate()
{
    static gate_t* g = new gate_t;
    return *g;
}

// The firmware package scan and the web package reader, stuck in their read.
struct stuck_scan_t {
    bool open(const std::string&, std::vector<ombrel_fw_comp_info_t>*) { return true; }
    std::uint32_t total_size() const { return 100; }
    int scan_iter()
    {
        gate().pass();
        return -1;
    }
    const std::string& error() const { return error_; }
    void close() {}
    std::string error_ = "stuck";
};
struct stuck_package_t : devengine::fwu::ombrel_package_t {
    using scan_t = stuck_scan_t;
};
struct stuck_fwu_traits_t : fwu_traits_t {
    using package_t = stuck_package_t;
};
struct stuck_reader_t : vorn::webui_pkg_reader_t {
    bool open(const std::string&) { return true; }
    int get_item()
    {
        gate().pass();
        return ITEM_ERROR;
    }
};
struct stuck_webui_traits_t : webui_traits_t {
    using reader_t = stuck_reader_t;
};

using stuck_update_t = devengine::fwu::update_t<stuck_fwu_traits_t>;
using stuck_upload_t = devengine::webui::upload_t<stuck_webui_traits_t>;

// Runs `f` on a helper thread; false when it has not returned within 3 s
// (the gate is then opened so that it can, and the helper is joined).
template <class F>
bool returns_promptly(F f)
{
    auto done = std::async(std::launch::async, f);
    const bool prompt = done.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
    if (!prompt)
        gate().release();
    done.wait();
    return prompt;
}

struct stuck_scan_test : ::testing::Test {
    recorder_t rec;
    device_t dev{rec};
    void SetUp() override { gate().reset(); }
    void TearDown() override
    {
        // the workers left behind end once their read returns
        gate().release();
        EXPECT_TRUE(gate().wait_all_gone());
    }
    static update_msg_t request()
    {
        update_msg_t m;
        m.filename = ::testing::TempDir() + "stuck_fw.pkg";
        m.recs.push_back({2, 0, {}});
        return m;
    }
};

TEST_F(stuck_scan_test, AStuckFirmwareScanFailsAfterItsLimitNamingTheFile)
{
    stuck_update_t u{dev, fast};
    vorn::msg_list_t out;
    ASSERT_TRUE(u.start(request(), out));
    rec.take(out);
    ASSERT_TRUE(loop_until([&] { return dev.done == 1; })) << "the scan has no time limit";
    EXPECT_EQ(rec.states.back(), "0:Timeout scanning firmware package stuck_fw.pkg");
    EXPECT_TRUE(rec.commands.empty());
    EXPECT_FALSE(u.is_active());
    // a new update starts at once, with its own worker
    ASSERT_TRUE(returns_promptly([&] {
        vorn::msg_list_t o;
        u.start(request(), o);
        o.clear_and_delete();
    }));
    EXPECT_TRUE(u.is_active());
}

TEST_F(stuck_scan_test, AStuckWebPackageScanFailsAfterItsLimitNamingTheFile)
{
    stuck_upload_t up{dev, fast};
    vorn::msg_list_t out;
    up.start(::testing::TempDir() + "stuck_web.pkg", out);
    rec.take(out);
    ASSERT_TRUE(up.is_active());
    ASSERT_TRUE(loop_until([&] { return !up.is_active(); })) << "the scan has no time limit";
    EXPECT_EQ(rec.states.back(), "0:Timeout scanning package stuck_web.pkg");
    EXPECT_TRUE(rec.commands.empty());
}

// Unloading the device (the jobs go with it) and cancelling return at once
// while the worker is stuck.
TEST_F(stuck_scan_test, UnloadAndCancelNeverWaitForAStuckWorker)
{
    {
        auto u = std::make_unique<stuck_update_t>(dev, fast);
        vorn::msg_list_t out;
        ASSERT_TRUE(u->start(request(), out));
        out.clear_and_delete();
        ASSERT_TRUE(gate().wait_inside(1));
        EXPECT_TRUE(returns_promptly([&] { u.reset(); })) << "the updater waited for its scan";
    }
    {
        auto up = std::make_unique<stuck_upload_t>(dev, fast);
        vorn::msg_list_t out;
        up->start(::testing::TempDir() + "stuck_web.pkg", out);
        ASSERT_TRUE(gate().wait_inside(2));
        up->cancel(out);
        EXPECT_FALSE(up->is_active());
        EXPECT_TRUE(returns_promptly([&] {
            vorn::msg_list_t o;
            up->start(::testing::TempDir() + "stuck_web.pkg", o);
            o.clear_and_delete();
        })) << "a new upload waited for the old scan";
        EXPECT_TRUE(returns_promptly([&] { up.reset(); })) << "the uploader waited for its scan";
        out.clear_and_delete();
    }
}

// ---- a receiver that stops answering during a web upload ---------------------------

using upload_t = devengine::webui::upload_t<webui_traits_t>;

struct silent_receiver_test : ::testing::Test {
    recorder_t rec;
    device_t dev{rec};
    std::string path;
    unsigned ended = 0;
    void SetUp() override
    {
        std::string tmpl = ::testing::TempDir() + "silent_web_XXXXXX";
        ::close(mkstemp(tmpl.data()));
        path = tmpl;
        vorn::webui_pkg_writer_t w;
        w.open(path);
        w.add_file("index.html", "<html>1</html>", 14);
        w.finish();
    }
    void TearDown() override { std::remove(path.c_str()); }
};

// Each step answered up to the one the receiver leaves unanswered: the
// upload ends with that step's text, having sent the step a bounded number
// of times, and the link is given back.
TEST_F(silent_receiver_test, EveryStepHasATimeLimitAndEndsWithItsText)
{
    struct {
        std::vector<unsigned> answered;  // reply types given before the silence
        std::string text;
        std::string repeated;  // the command sent again until the limit
        unsigned sends;
    } cases[] = {
        {{}, "0:Ping timeout", "WEB ping", 40},
        {{2}, "0:Setup timeout for file A:/WEB/ZOD/index.html", "WEB setup", 6},
        {{2, 4}, "0:Load data timeout for file A:/WEB/ZOD/index.html", "WEB load", 6},
        {{2, 4, 6}, "0:Check CRC timeout for file A:/WEB/ZOD/index.html", "WEB crc", 6},
        {{2, 4, 6, 8}, "0:Timeout writing uploaded files", "WEB write", 1},
    };
    for (const auto& c : cases) {
        rec.clear();
        ended = 0;
        upload_t up{dev, fast};
        up.on_end([this] { ++ended; });
        vorn::msg_list_t out;
        up.start(path, out);
        rec.take(out);
        ASSERT_TRUE(loop_until([&] { return up.state() == upload_t::pinging; })) << c.text;
        for (unsigned type : c.answered) {
            up.handle(reply_t{type, true, 0, {}}, out);
            rec.take(out);
        }
        ASSERT_TRUE(loop_until([&] { return !up.is_active(); }, 20)) << "never ended: " << c.text;
        EXPECT_EQ(rec.states.back(), c.text);
        EXPECT_EQ(ended, 1u) << c.text;
        unsigned sends = 0;
        for (const auto& cmd : rec.commands)
            sends += cmd.rfind(c.repeated, 0) == 0 ? 1 : 0;
        EXPECT_EQ(sends, c.sends) << c.text;
        // nothing more goes out once it has ended
        const std::size_t sent = rec.commands.size();
        loop_until([] { return false; }, 1);
        EXPECT_EQ(rec.commands.size(), sent) << c.text;
    }
}

} // namespace jobs_limits
