#ifndef HOBRAK_TEST_JOBS_DEVICE_CHECKS_H
#define HOBRAK_TEST_JOBS_DEVICE_CHECKS_H

// The rules of the jobs' device side (devengine/device_jobs.h) that every
// family keeps, checked on a family's device (driver_fixture.h) with its
// messages `Msgs`:
//   using fw_update_t, web_cmd_t, web_state_t;  // the requests and the upload's report
//   static constexpr unsigned alarm;            // the device alarm of an update
//
// - a second update, or an upload while an update runs, or a second upload,
//   is refused in words and the running job goes on;
// - an update whose scan cannot start ends at once with its reason, its
//   alarm down and the port the driver's;
// - from the request on the query pump writes nothing, with every row
//   pending, until the update has ended;
// - an update asked while the watchdog sets the link up again runs over the
//   port the receiver last named, and the late answer to the relink's ping
//   does not bring the link up under it.

#include "devengine/detached_worker.h"
#include "driver_fixture.h"
#include "temp_web_package.h"

#include "vorn/feedback.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace hobrak_test::jobs_checks {

// The update reports and the upload reports in `out`, as "<state>:<text>".
template <class WebState>
std::vector<std::string> reports(const vorn::msg_list_t& out)
{
    std::vector<std::string> r;
    for (auto* m : out) {
        if (m->category() == vorn::msg_t::CATEGORY_EVENT && m->type() == vorn::fb_fwu_state_t::TYPE) {
            const auto* s = static_cast<const vorn::fb_fwu_state_t*>(m);
            r.push_back("fw " + std::to_string(s->state) + ":" + s->text);
        } else if (const auto* w = dynamic_cast<const WebState*>(m)) {
            r.push_back("web " + std::to_string(static_cast<int>(w->state)) + ":" + w->text);
        }
    }
    return r;
}

template <class Msgs>
typename Msgs::fw_update_t nav_update(const std::string& path)
{
    typename Msgs::fw_update_t m;
    typename Msgs::fw_update_t::rec_t nav;
    nav.component = static_cast<decltype(nav.component)>(2);
    m.recs.push_back(nav);
    m.filename = path;
    return m;
}

template <class Msgs>
typename Msgs::web_cmd_t web_start(const std::string& path)
{
    typename Msgs::web_cmd_t m;
    m.cmd = Msgs::web_cmd_t::start;
    m.path = path;
    return m;
}

template <class Msgs, class Fixture>
void second_jobs_are_refused_in_words(Fixture& f)
{
    using web_state_t = typename Msgs::web_state_t;
    f.connect();
    temp_web_package_t web{{{"index.html", "<html>1</html>"}}};
    f.out.clear_and_delete();
    // the update runs until the main loop hears from its scan
    f.request(nav_update<Msgs>(::testing::TempDir() + "first_fw.pkg"));
    ASSERT_TRUE(f.dev.update_active());
    f.out.clear_and_delete();

    f.request(nav_update<Msgs>(::testing::TempDir() + "second_fw.pkg"));
    f.request(web_start<Msgs>(web.path));
    const std::string web_name = web.path.substr(web.path.rfind('/') + 1);
    EXPECT_EQ(reports<web_state_t>(f.out),
              (std::vector<std::string>{"fw 1:Update already in progress; second_fw.pkg not started",
                                        "web 0:Firmware update in progress; " + web_name + " not started"}));
    EXPECT_TRUE(f.dev.update_active());
    EXPECT_TRUE(f.dev.device_alarm(Msgs::alarm));
    f.out.clear_and_delete();
    // the running update goes on to its end (its package is missing)
    EXPECT_TRUE(driver_test::main_loop_until([&] { return !f.dev.update_active(); }, 30));
    EXPECT_FALSE(f.dev.device_alarm(Msgs::alarm));
    f.out.clear_and_delete();

    // an upload, then a second one
    f.request(web_start<Msgs>(web.path));
    ASSERT_TRUE(f.dev.update_active());
    f.out.clear_and_delete();
    f.request(web_start<Msgs>(::testing::TempDir() + "second_web.pkg"));
    EXPECT_EQ(reports<web_state_t>(f.out),
              std::vector<std::string>{"web 1:Upload already in progress; second_web.pkg not started"});
    f.out.clear_and_delete();
}

// While it lives no job worker can start, as on a system out of threads.
struct no_new_workers_t {
    no_new_workers_t() { devengine::workers_refused() = true; }
    ~no_new_workers_t() { devengine::workers_refused() = false; }
};

template <class Msgs, class Fixture>
void an_update_whose_scan_cannot_start_gives_everything_back(Fixture& f)
{
    f.connect();
    f.out.clear_and_delete();
    {
        no_new_workers_t refused;
        f.request(nav_update<Msgs>(::testing::TempDir() + "no_thread_fw.pkg"));
    }
    EXPECT_EQ(reports<typename Msgs::web_state_t>(f.out).back(), "fw 0:Failed to start scan thread");
    EXPECT_FALSE(f.dev.update_active());
    EXPECT_FALSE(f.dev.device_alarm(Msgs::alarm));
    EXPECT_TRUE(driver_test::commands(f.out).empty());
    f.out.clear_and_delete();
}

template <class Msgs, class Fixture>
void nothing_is_queried_once_an_update_is_taken(Fixture& f)
{
    f.connect();
    f.dev.query(f.out);  // every row pending, the pump running
    f.out.clear_and_delete();
    f.ctl.sent.clear();
    f.request(nav_update<Msgs>(::testing::TempDir() + "no_such_fw.pkg"));
    ASSERT_TRUE(f.dev.update_active());
    EXPECT_TRUE(driver_test::commands(f.out).empty());
    // the scan of the missing package takes its first look half a second on
    EXPECT_TRUE(driver_test::main_loop_until([&] { return !f.dev.update_active(); }, 10));
    EXPECT_TRUE(f.ctl.sent.empty()) << f.ctl.sent.front();
    f.out.clear_and_delete();
}

template <class Msgs, class Fixture>
void an_update_runs_while_the_link_is_set_up_again(Fixture& f)
{
    f.connect();
    f.dev.init(f.out);  // the watchdog's relink: the active port is forgotten
    ASSERT_FALSE(f.dev.connected);
    f.out.clear_and_delete();
    f.request(nav_update<Msgs>(::testing::TempDir() + "relink_fw.pkg"));
    const auto r = reports<typename Msgs::web_state_t>(f.out);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.front(), "fw 1:Scanning firmware package");
    ASSERT_TRUE(f.dev.update_active());
    f.out.clear_and_delete();
    f.ctl.sent.clear();
    // the relink's ping is answered while the update owns the port
    f.feed(fixtures::ascii_frame("PING", "USB1"));
    EXPECT_FALSE(f.dev.connected);
    EXPECT_TRUE(driver_test::commands(f.out).empty()) << driver_test::commands(f.out).front();
    f.out.clear_and_delete();
    EXPECT_TRUE(driver_test::main_loop_until([&] { return !f.dev.update_active(); }, 10));
    f.out.clear_and_delete();
}

// A device that never named its port refuses an update in words.
template <class Msgs, class Fixture>
void an_update_waits_for_the_receiver_to_name_its_port(Fixture& f)
{
    f.dev.init(f.out);
    f.out.clear_and_delete();
    f.request(nav_update<Msgs>(::testing::TempDir() + "unnamed_fw.pkg"));
    EXPECT_EQ(reports<typename Msgs::web_state_t>(f.out),
              std::vector<std::string>{"fw 0:Invalid port for update"});
    EXPECT_FALSE(f.dev.update_active());
    f.out.clear_and_delete();
}

} // namespace hobrak_test::jobs_checks

#endif
