#include "tracker_device.h"

#include "vorn/commands.h"
#include "vorn/data_records.h"
#include "vorn/feedback.h"

#include <ZQConfig.h>
#include <gtest/gtest.h>

#include <string>

using namespace vorn;

namespace {

class fakeController_t : public dev_controller_t {
public:
    void handle_dev_msgs(unsigned, msg_list_t& list) override { list.clear_and_delete(); }
    bool get_net_port_cfg(unsigned, net_port_cfg_t&) override { return false; }
    bool get_port_cfg(unsigned, port_cfg_t&) override { return false; }
    unsigned port_id() const override { return 9; }
};

data_pos_t* position(unsigned source)
{
    auto* p = new data_pos_t;
    p->lat_valid = p->lon_valid = true;
    p->lat = 0.9;
    p->lon = 0.1;
    p->set_time(1700000000.0);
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
    std::unique_ptr<msg_t> owned(rec);
    dev.handle_data_msg(static_cast<const data_msg_t*>(rec), out);
}

struct TrackerFixture : ::testing::Test {
    fakeController_t ctl;
    tracker_device_t dev{&ctl};
    void configure(std::uint16_t interval)
    {
        tracker_config_t cfg;
        cfg.devices.push_back({3, true, false});
        cfg.devices.push_back({5, true, true});
        cfg.interval = interval;
        dev.setConfig(cfg);
    }
};

} // namespace

TEST_F(TrackerFixture, IntervalZeroCachesButWritesNothing)
{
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
    feed(dev, position(3), out);
    feed(dev, position(5), out);
    feed(dev, heading(5), out);
    auto s = sentences(out);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].substr(3, 4), "GGA,");
    EXPECT_EQ(s[1].substr(3, 4), "GGA,");
    EXPECT_EQ(s[2].substr(3, 4), "HDT,");
    EXPECT_EQ(s[2].substr(s[2].size() - 2), "\r\n");

    // further updates before the next tick write nothing
    msg_list_t more;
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
    EXPECT_EQ(echoes, 1);
    EXPECT_EQ(sentences(out).size(), 2u);
}

TEST_F(TrackerFixture, DeletingAFeedingPortRemovesItAndAsksForASave)
{
    configure(1);
    msg_list_t out;
    dev.handle_port_delete(3, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(dev.currentConfig().devices.size(), 1u);
    EXPECT_TRUE(dev.require_save());
    msg_list_t none;
    dev.handle_port_delete(42, none);
    EXPECT_TRUE(none.empty());

    ZQConfig store;
    dev.settings_save_general(store, "port_9_");
    EXPECT_FALSE(dev.require_save());
    tracker_device_t other(&ctl);
    other.settings_load_general(store, "port_9_");
    EXPECT_EQ(other.currentConfig().devices, dev.currentConfig().devices);
}
