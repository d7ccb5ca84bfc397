/*
 * Exercises the tracker through its public calls, with a fake controller that collects log lines.
 * Ticks are raised by calling handleTimerEvent directly, so no test waits for real time. Helpers
 * build records tagged with a source id, feed them in and pick the written sentences out of the
 * resulting messages. The cases cover rate limiting, raw echo, port deletion, stored settings and
 * the messages about an idle tracker.
 */
#include "tracker_device.h"

#include "vorn/commands.h"
#include "vorn/data_records.h"
#include "vorn/feedback.h"

#include <ZQConfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace vorn;

namespace {

// Stands in for the server: messages handed to it are deleted, and log text is kept in lines for
// the tests to search.
class fakeController_t : public dev_controller_t {
public:
    void handle_dev_msgs(unsigned, msg_list_t& list) override { list.clear_and_delete(); }
    bool get_net_port_cfg(unsigned, net_port_cfg_t&) override { return false; }
    bool get_port_cfg(unsigned, port_cfg_t&) override { return false; }
    unsigned port_id() const override { return 9; }
    void log(unsigned, const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;
};

data_pos_t* position(unsigned source)
{
    auto* p = new data_pos_t;
    p->lat_valid = p->lon_valid = true;
    p->lat = 0.9;
    p->lon = 0.1;
    p->set_time(1700000000.0);
    // The reserved word carries the source id that handle_data_msg reads back to find the
    // configured device.
    p->set_reserved(source);
    return p;
}

data_heading_t* heading(unsigned source)
{
    auto* h = new data_heading_t;
    h->heading = 0.5f;
    h->set_reserved(source);
    return h;
}

// Keeps only write commands, in order; configuration feedback and raw echoes are skipped. The size
// is passed along because the bytes are not treated as a terminated string.
std::vector<std::string> sentences(const msg_list_t& out)
{
    std::vector<std::string> s;
    for (const auto* m : out)
        if (const auto* w = dynamic_cast<const cmd_device_write_t*>(m))
            s.emplace_back(reinterpret_cast<const char*>(w->data()), w->size());
    return s;
}

void feed(tracker_device_t& dev, msg_t* rec, msg_list_t& out)
{
    // Takes ownership, so the record is deleted when feed returns. The static_cast below has no
    // run-time check, so rec must really be a data_msg_t.
    std::unique_ptr<msg_t> owned(rec);
    dev.handle_data_msg(static_cast<const data_msg_t*>(rec), out);
}

struct TrackerFixture : ::testing::Test {
    // Declared before dev, because dev receives its address; members are destroyed in reverse
    // order, so the controller also outlives the device.
    fakeController_t ctl;
    tracker_device_t dev{&ctl};
    void configure(std::uint16_t interval)
    {
        tracker_config_t cfg;
        // The values are source id, GGA, HDT: source 3 gives GGA only, source 5 gives both.
        cfg.devices.push_back({3, true, false});
        cfg.devices.push_back({5, true, true});
        cfg.interval = interval;
        dev.setConfig(cfg);
    }
};

} // namespace

TEST_F(TrackerFixture, IntervalZeroCachesButWritesNothing)
{
    // With interval 0 no tick enables a block, so records mark the blocks as updated but ready()
    // stays false.
    configure(0);
    EXPECT_FALSE(dev.timerActive());
    msg_list_t out;
    for (int i = 0; i < 3; ++i)
        feed(dev, position(3), out);
    EXPECT_TRUE(out.empty());
}

TEST_F(TrackerFixture, OneSentenceOfEachKindPerTickAndSource)
{
    configure(1);
    EXPECT_TRUE(dev.timerActive());
    msg_list_t out;
    feed(dev, position(3), out);
    EXPECT_TRUE(sentences(out).empty());  // no tick yet

    dev.handleTimerEvent();
    // One tick enables all three blocks: GGA of 3, GGA of 5 and HDT of 5. Each writes on its first
    // matching record, hence three sentences in feeding order.
    feed(dev, position(3), out);
    feed(dev, position(5), out);
    feed(dev, heading(5), out);
    auto s = sentences(out);
    ASSERT_EQ(s.size(), 3u);
    // An NMEA sentence starts with "$" and a two-letter talker id, so the sentence type begins at
    // index 3.
    EXPECT_EQ(s[0].substr(3, 4), "GGA,");
    EXPECT_EQ(s[1].substr(3, 4), "GGA,");
    EXPECT_EQ(s[2].substr(3, 4), "HDT,");
    EXPECT_EQ(s[2].substr(s[2].size() - 2), "\r\n");

    // further updates before the next tick write nothing
    msg_list_t more;
    // Each block disabled itself when it wrote, so these records only refresh the caches.
    feed(dev, position(3), more);
    feed(dev, position(5), more);
    feed(dev, heading(5), more);
    EXPECT_TRUE(sentences(more).empty());

    // records of an unconfigured source are ignored
    dev.handleTimerEvent();
    msg_list_t other;
    feed(dev, position(4), other);
    EXPECT_TRUE(other.empty());
}

TEST_F(TrackerFixture, RawEchoOnlyForRequestedKinds)
{
    configure(1);
    rawMsgSet_t set(false);
    // The raw type is taken from a temporary builder, so the test uses the same value that the
    // device passes to output.
    set.set(ggaBuilder_t().rawType(), true);
    dev.setRawFbSet(set);
    dev.handleTimerEvent();
    msg_list_t out;
    feed(dev, position(5), out);
    feed(dev, heading(5), out);
    int echoes = 0;
    for (const auto* m : out)
        if (const auto* f = dynamic_cast<const fb_raw_ascii_t*>(m)) {
            ++echoes;
            EXPECT_EQ(f->text.substr(3, 3), "GGA");
        }
    // Source 5 writes both a GGA and an HDT sentence, but only GGA is in the set: two writes, one
    // echo.
    EXPECT_EQ(echoes, 1);
    EXPECT_EQ(sentences(out).size(), 2u);
}

TEST_F(TrackerFixture, DeletingAFeedingPortRemovesItAndAsksForASave)
{
    configure(1);
    msg_list_t out;
    dev.handle_port_delete(3, out);
    // The single message is the configuration feedback. No idle message joins it, because source 5
    // still has sentences and the interval is 1.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(dev.currentConfig().devices.size(), 1u);
    EXPECT_TRUE(dev.require_save());
    msg_list_t none;
    // Port 42 is not a source, so the configuration stays as it is and nothing is reported.
    dev.handle_port_delete(42, none);
    EXPECT_TRUE(none.empty());

    ZQConfig store;
    dev.settings_save_general(store, "port_9_");
    EXPECT_FALSE(dev.require_save());
    // A second device loads what the first saved, which shows that the device list survives the
    // round trip.
    tracker_device_t other(&ctl);
    other.settings_load_general(store, "port_9_");
    EXPECT_EQ(other.currentConfig().devices, dev.currentConfig().devices);
}

// A stored value that does not read keeps what the tracker has and is
// logged: a field keeps its value, a device list with one value that does
// not read keeps the whole list. Numbers that do not fit are refused, not
// wrapped (70000 seconds, a port 300).
TEST_F(TrackerFixture, StoredValuesThatDoNotReadKeepTheSettingAndAreLogged)
{
    configure(2);
    ZQConfig saved;
    dev.settings_save_general(saved, "p_");
    const tracker_config_t before = dev.currentConfig();
    const struct {
        const char* key;
        const char* value;
    } rows[] = {
        {"p_interval", "70000"},       {"p_nmea_version", "5.0"},       {"p_strict_nmea", "garbage"},
        {"p_number_devices", "many"},  {"p_device_1_", "300"},           {"p_device_0_output_gga", "garbage"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.key) + "=" + r.value);
        fakeController_t ctl2;
        tracker_device_t other(&ctl2);
        // Set to values other than the defaults, so a setting that fell back to its default would
        // show up as a difference.
        other.setConfig(before);
        // A fresh copy for each row, so exactly one stored value is bad at a time.
        ZQConfig store = saved;
        store.setText(r.key, r.value);
        other.settings_load_general(store, "p_");
        const tracker_config_t& c = other.currentConfig();
        EXPECT_EQ(c.interval, before.interval);
        EXPECT_EQ(c.nmeaVersion, before.nmeaVersion);
        EXPECT_EQ(c.strictNmea, before.strictNmea);
        EXPECT_EQ(c.devices, before.devices);
        const std::string line = std::string("stored setting ") + r.key + " dropped: \"" + r.value + "\"";
        // Searched as a substring, so other text may surround the expected message in the log
        // line.
        EXPECT_TRUE(std::any_of(ctl2.lines.begin(), ctl2.lines.end(),
                                [&](const std::string& l) { return l.find(line) != std::string::npos; }))
            << ::testing::PrintToString(ctl2.lines);
    }
}

// A tracker that cannot write says why, to the application and the log, at
// its start and when a change leaves it so; one that can write says nothing.
TEST(TrackerIdle, SaysWhatKeepsItFromWriting)
{
    struct case_t {
        const char* what;
        std::vector<tracker_config_t::device_info_t> devices;
        std::uint16_t interval;
        std::vector<std::string> reasons;  // none: it can write
    };
    const std::vector<case_t> cases = {
        {"factory configuration", {}, 0, {"no source device", "interval is 0"}},
        {"interval but no source", {}, 1, {"no source device"}},
        {"source without a sentence", {{3, false, false}}, 1, {"no sentence"}},
        {"source but interval 0", {{3, true, false}}, 0, {"interval is 0"}},
        {"GGA from one source", {{3, true, false}}, 1, {}},
        {"HDT from a second source", {{3, false, false}, {4, false, true}}, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fakeController_t ctl;
        tracker_device_t dev(&ctl);
        tracker_config_t cfg;
        cfg.devices = c.devices;
        cfg.interval = c.interval;
        // setConfig reports nothing by itself; the idle message comes from init below.
        dev.setConfig(cfg);
        msg_list_t out;
        dev.init(out);
        const fb_error_t* error = nullptr;
        for (const auto* m : out)
            if (const auto* e = dynamic_cast<const fb_error_t*>(m))
                error = e;
        if (c.reasons.empty()) {
            // The streamed text is evaluated only if the check fails, and then error is not null.
            EXPECT_EQ(error, nullptr) << error->text;
        } else {
            // ASSERT ends the test here on null, which protects the dereferences that follow.
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->request, tracker_config_t::TYPE);
            for (const auto& r : c.reasons)
                EXPECT_NE(error->text.find(r), std::string::npos) << error->text;
        }
        out.clear_and_delete();
    }

    // the last source's port goes: it says so
    fakeController_t ctl;
    tracker_device_t dev(&ctl);
    tracker_config_t cfg;
    cfg.devices.push_back({3, true, true});
    cfg.interval = 1;
    dev.setConfig(cfg);
    msg_list_t out;
    // Removing the only source empties the list while the interval stays 1, so the missing source
    // is the one reason given.
    dev.handle_port_delete(3, out);
    std::string said;
    for (const auto* m : out)
        if (const auto* e = dynamic_cast<const fb_error_t*>(m))
            said = e->text;
    EXPECT_NE(said.find("no source device"), std::string::npos) << said;
    out.clear_and_delete();
}
