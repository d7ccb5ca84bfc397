/*
 * Checks the simulated receiver through its public calls, with a controller that records what it
 * is given and a clock the tests move by hand. The fixture joins the two around one device; the
 * helpers send a message through the encoder and decoder, then hand over the reply list, from
 * which records are picked by type. No test waits for the timer: a data set is obtained by calling
 * init or generateData directly after setting t.
 */
#include "sim_device.h"

#include "vorn/data_records.h"
#include "vorn/feedback.h"
#include "vorn/geodesy.h"
#include "vorn/random.h"

#include <ZQConfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>
#include <map>

namespace {

constexpr double pi = 3.14159265358979323846;

class fakeController_t : public vorn::dev_controller_t {
public:
    void handle_dev_msgs(unsigned, vorn::msg_list_t& list) override { received.append(list); }
    bool get_net_port_cfg(unsigned, vorn::net_port_cfg_t&) override { return false; }
    bool get_port_cfg(unsigned, vorn::port_cfg_t&) override { return false; }
    unsigned port_id() const override { return 7; }
    void log(unsigned, const std::string& text) override { lines.push_back(text); }
    vorn::msg_list_t received;
    std::vector<std::string> lines;
};

struct SimFixture : ::testing::Test {
    // SetUp runs after the members are constructed, so the seed fixes the draws made during the
    // test bodies, not those the device made in its constructor.
    void SetUp() override { vorn::random_seed(42); }
    double t = 1700000000.0;
    fakeController_t ctl;
    // Declared last because it holds the address of ctl and its clock reads t through this; it is
    // built after both and destroyed before them. The clock reads t at each call, so assigning t
    // moves the device's time.
    sim_device_t dev{&ctl, [this] { return t; }};
};

std::map<std::uint32_t, int> countTypes(const vorn::msg_list_t& out)
{
    std::map<std::uint32_t, int> n;
    for (const auto* m : out)
        if (m->category() == vorn::msg_t::CATEGORY_DATA)
            ++n[m->type()];
    return n;
}

// Returns the earliest record whose category and type both match R, which is what the static_cast
// relies on, or null when there is none. The record stays in the list.
template <typename R>
const R* first(const vorn::msg_list_t& out)
{
    for (const auto* m : out)
        if (m->category() == vorn::msg_t::CATEGORY_DATA && m->type() == R::TYPE)
            return static_cast<const R*>(m);
    return nullptr;
}

void sendConfig(sim_device_t& dev, const vorn::sim_config_t& cfg, vorn::msg_list_t& out)
{
    vorn::msg_encoder_t enc;
    enc << static_cast<const vorn::msg_t&>(cfg);
    vorn::msg_decoder_t dec(enc.data(), enc.count());
    dev.handle_ui_msg(dec, out);
}

template <typename M>
void sendMsg(sim_device_t& dev, const M& msg, vorn::msg_list_t& out)
{
    vorn::msg_encoder_t enc;
    enc << static_cast<const vorn::msg_t&>(msg);
    vorn::msg_decoder_t dec(enc.data(), enc.count());
    dev.handle_ui_msg(dec, out);
}

} // namespace

TEST_F(SimFixture, InitSendsOneFullDataSetAndRaisesTheSimulatorAlarm)
{
    vorn::msg_list_t out;
    dev.init(out);
    EXPECT_TRUE(dev.connected);
    EXPECT_TRUE(dev.device_alarm(0));
    EXPECT_TRUE(dev.timerActive());
    auto n = countTypes(out);
    // Each of these must appear exactly once; an absent type counts as 0, because operator[]
    // inserts a zero.
    for (auto type : {vorn::DATA_TYPE_HEADING, vorn::DATA_TYPE_POS, vorn::DATA_TYPE_COG, vorn::DATA_TYPE_SOG,
                      vorn::DATA_TYPE_HEIGHT, vorn::DATA_TYPE_DIFF, vorn::DATA_TYPE_H_DOP, vorn::DATA_TYPE_PV_DOP,
                      vorn::DATA_TYPE_DUAL_FREQ, vorn::DATA_TYPE_DIFF_DETAIL, vorn::DATA_TYPE_FIX_MODE,
                      vorn::DATA_TYPE_FIX_TYPE, vorn::DATA_TYPE_SAT_USE, vorn::DATA_TYPE_SAT_COUNT,
                      vorn::DATA_TYPE_PR_STATS, vorn::DATA_TYPE_FOM, vorn::DATA_TYPE_QC, vorn::DATA_TYPE_QC_MDE,
                      vorn::DATA_TYPE_QC_GBS})
        EXPECT_EQ(n[type], 1) << vorn::data_type_name(type);
    EXPECT_EQ(n[vorn::DATA_TYPE_SAT_TRACK], 2);  // GPS and GLONASS
    EXPECT_EQ(n[vorn::DATA_TYPE_RANGE_BEARING], 0);

    const auto* count = first<vorn::data_sat_count_t>(out);
    const auto* use = first<vorn::data_sat_use_t>(out);
    ASSERT_TRUE(count && use);
    EXPECT_EQ(count->count, use->sats.size());
    EXPECT_EQ(first<vorn::data_fix_mode_t>(out)->mode, 8u);

    // statistics start inside their bounds
    const auto* pr = first<vorn::data_pr_stats_t>(out);
    EXPECT_GE(pr->range_rms, 0.1f);
    EXPECT_LE(pr->range_rms, 0.5f);
    // The bound is computed in double and stored as float, hence the small allowance for rounding.
    EXPECT_LE(pr->semi_minor, 0.9f * pr->semi_major + 1e-6f);
    // The static_cast needs init to put nothing but data records in the list. They share one time
    // because generateData reads the data clock once.
    for (const auto* m : out)
        EXPECT_EQ(static_cast<const vorn::data_msg_t*>(m)->timestamp, t);
}

TEST_F(SimFixture, DifferentialAgeCyclesOneToTwentyWithWholeSeconds)
{
    t = 100.0;  // 100 mod 20 = 0
    // Twenty-one steps reach one past the cycle: t = 119 gives age 20 and t = 120 gives 1 again.
    // Type 4 is due at 100, 110 and 120.
    for (int i = 0; i < 21; ++i, t += 1.0) {
        vorn::msg_list_t out;
        dev.generateData(out);
        EXPECT_EQ(first<vorn::data_diff_t>(out)->age, static_cast<float>(i % 20 + 1));
        EXPECT_EQ(first<vorn::data_diff_detail_t>(out)->diff_type, (static_cast<int>(t) % 10 == 0) ? 4 : 5);
    }
}

// Over a whole cycle the dilutions keep their geometry: PDOP is at least
// HDOP and VDOP (PDOP squared is their sum of squares), and none is below 0.5.
TEST_F(SimFixture, PdopIsNeverBelowHdopOrVdop)
{
    // The loop variable is the fixture's own t, so it drives the device's clock. Seventy seconds
    // cover the full period of sin(t / 10), which is 20 pi or about 62.8.
    for (t = 0.0; t < 70.0; t += 0.5) {
        vorn::msg_list_t out;
        dev.generateData(out);
        const auto* h = first<vorn::data_h_dop_t>(out);
        const auto* pv = first<vorn::data_pv_dop_t>(out);
        ASSERT_TRUE(h && pv);
        EXPECT_GE(pv->pdop, h->hdop) << t;
        EXPECT_GE(pv->pdop, pv->vdop) << t;
        EXPECT_NEAR(pv->pdop * pv->pdop, h->hdop * h->hdop + pv->vdop * pv->vdop, 1e-3) << t;
        EXPECT_GE(h->hdop, 0.5f) << t;
        EXPECT_GE(pv->vdop, 0.5f) << t;
        out.clear_and_delete();
    }
}

TEST_F(SimFixture, RandomWalkSpeedAndCourseFollowWholeSeconds)
{
    // Starting at half a second shows that fractions are dropped: 3.5 must give speed 3 and a
    // course of 3 degrees. The speed returns to 0 at step 10 while the course goes on to 10
    // degrees.
    t = 0.5;
    for (int s = 0; s < 12; ++s, t += 1.0) {
        vorn::msg_list_t out;
        dev.generateData(out);
        EXPECT_EQ(first<vorn::data_sog_t>(out)->speed, static_cast<float>(s % 10));
        EXPECT_NEAR(first<vorn::data_cog_t>(out)->course, s * pi / 180.0, 1e-6);
        const auto* pos = first<vorn::data_pos_t>(out);
        vorn::sim_config_t defaults;
        // Each position is compared with the start and not with the one before, so the walk may
        // not drift away: the latitude stays within 2e-6 degrees.
        EXPECT_NEAR(pos->lat, defaults.latitude, 2e-6 * pi / 180.0 + 1e-12);
    }
}

TEST_F(SimFixture, VesselStartsAtTheConfiguredPositionAndSailsNorth)
{
    vorn::sim_config_t cfg;
    cfg.mode = vorn::SIM_MODE_VESSEL;
    vorn::msg_list_t reply;
    sendConfig(dev, cfg, reply);
    ASSERT_EQ(reply.size(), 1u);  // exactly one configuration report
    EXPECT_EQ(reply.front()->reserved(), 7u);  // the port id, not 255

    std::vector<std::pair<double, double>> track;
    for (int s = 0; s < 5; ++s, t += 1.0) {
        vorn::msg_list_t out;
        dev.generateData(out);
        const auto* pos = first<vorn::data_pos_t>(out);
        track.emplace_back(pos->lat, pos->lon);
    }
    // Exact equality: the first data set reports the start position itself, before any movement is
    // added.
    EXPECT_EQ(track[0].first, cfg.latitude);
    EXPECT_EQ(track[0].second, cfg.longitude);
    for (std::size_t i = 1; i < track.size(); ++i) {
        const double d = vorn::calcRange(track[i - 1].first, track[i - 1].second, track[i].first, track[i].second);
        EXPECT_NEAR(d, 1.03, 1e-4);
        EXPECT_GT(track[i].first, track[i - 1].first);  // north
        EXPECT_NEAR(track[i].second, track[i - 1].second, 1e-12);
    }
}

TEST_F(SimFixture, ControlCommandsChangeHeadingAndSpeed)
{
    vorn::sim_config_t cfg;
    cfg.mode = vorn::SIM_MODE_VESSEL;
    vorn::msg_list_t reply;
    sendConfig(dev, cfg, reply);
    vorn::msg_list_t out;
    dev.generateData(out);

    vorn::sim_control_t turn;
    turn.param = vorn::sim_control_t::PARAM_HEADING;
    turn.value = 2 * pi + 0.5;  // wraps into [0, 2 pi)
    vorn::msg_list_t turned;
    sendMsg(dev, turn, turned);
    // A turn is answered at once with two records, heading and course, without waiting for the
    // next epoch; 2 pi + 0.5 must come back as 0.5.
    ASSERT_EQ(turned.size(), 2u);
    EXPECT_NEAR(first<vorn::data_heading_t>(turned)->heading, 0.5, 1e-5);
    EXPECT_NEAR(first<vorn::data_cog_t>(turned)->course, 0.5, 1e-5);

    vorn::sim_control_t stop;
    stop.param = vorn::sim_control_t::PARAM_SPEED;
    stop.value = -100;
    vorn::msg_list_t stopped;
    sendMsg(dev, stop, stopped);
    // One speed record comes back, and -100 must end at 0 rather than as a negative speed.
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(first<vorn::data_sog_t>(stopped)->speed, 0.0f);

    t += 1.0;
    vorn::msg_list_t a;
    dev.generateData(a);
    t += 1.0;
    vorn::msg_list_t b;
    dev.generateData(b);
    // With the vessel stopped, two epochs a second apart must report the same latitude.
    EXPECT_EQ(first<vorn::data_pos_t>(a)->lat, first<vorn::data_pos_t>(b)->lat);
    EXPECT_EQ(first<vorn::data_sog_t>(b)->speed, 0.0f);
}

TEST_F(SimFixture, QueriesAnswerOnlyForTheConfiguration)
{
    // 2 is the value of vorn::SIM_CONFIG, the one queried type that handle_ui_msg answers.
    for (std::uint8_t type : {0, 1, 3, 2}) {
        vorn::sim_query_t q;
        q.type = type;
        vorn::msg_list_t out;
        sendMsg(dev, q, out);
        // Converted to int because a std::uint8_t would be printed as a character.
        EXPECT_EQ(out.size(), type == 2 ? 1u : 0u) << int(type);
    }
}

TEST_F(SimFixture, InvalidConfigurationIsRefused)
{
    vorn::sim_config_t bad;
    // A valid change beside the invalid latitude: since the configuration is refused as a whole,
    // the mode must stay random as well.
    bad.mode = vorn::SIM_MODE_VESSEL;
    bad.latitude = std::nan("");
    vorn::msg_list_t out;
    sendConfig(dev, bad, out);
    // no configuration report: the refusal, for the application to show
    ASSERT_EQ(out.size(), 1u);
    auto* err = dynamic_cast<vorn::fb_error_t*>(out.front());
    ASSERT_TRUE(err);
    EXPECT_EQ(err->request, std::uint32_t(vorn::SIM_CONFIG));
    EXPECT_NE(err->text.find("latitude out of range"), std::string::npos) << err->text;
    vorn::sim_config_t now;
    dev.getConfig(now);
    EXPECT_EQ(now.mode, vorn::SIM_MODE_RANDOM);
    EXPECT_FALSE(std::isnan(now.latitude));
}

TEST_F(SimFixture, RangeAndBearingToTargets)
{
    vorn::sim_config_t cfg;
    cfg.mode = vorn::SIM_MODE_VESSEL;
    // Angles are in radians, so 0.0001 due north is about 0.0001 * 6.37e6 = 637 metres. Vessel
    // mode puts the first position exactly at the configured point, which makes the bearing 0.
    cfg.targets.push_back({12, cfg.latitude + 0.0001, cfg.longitude, "north"});
    vorn::msg_list_t reply;
    sendConfig(dev, cfg, reply);
    vorn::msg_list_t out;
    dev.generateData(out);
    const auto* rb = first<vorn::data_range_bearing_t>(out);
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->target_id, "12");
    EXPECT_NEAR(rb->range, 0.0001 * 6.37e6, 2e3);
    EXPECT_NEAR(rb->bearing, 0.0, 1e-6);
}

TEST_F(SimFixture, SettingsSaveClearsTheSaveFlagAndLoadRestores)
{
    vorn::sim_config_t cfg;
    cfg.mode = vorn::SIM_MODE_VESSEL;
    cfg.latitude = 0.5;
    vorn::msg_list_t reply;
    sendConfig(dev, cfg, reply);
    EXPECT_TRUE(dev.require_save());
    ZQConfig store;
    EXPECT_TRUE(dev.settings_save(store));
    EXPECT_FALSE(dev.require_save());
    EXPECT_EQ(*store.findText("mode"), "vessel");

    fakeController_t ctl2;
    sim_device_t other(&ctl2, [this] { return t; });
    vorn::msg_list_t out;
    EXPECT_TRUE(other.settings_load(store, out));
    ASSERT_EQ(out.size(), 1u);
    vorn::sim_config_t loaded;
    other.getConfig(loaded);
    EXPECT_EQ(loaded.mode, vorn::SIM_MODE_VESSEL);
    EXPECT_EQ(loaded.latitude, 0.5);

    EXPECT_TRUE(other.settings_save_general(store, "port_3_"));
    // The load raised the flag by applying the configuration; this save clears it.
    EXPECT_FALSE(other.require_save());
    EXPECT_TRUE(store.has("port_3_vessel_mode_initial_speed"));
}

// A stored value that does not read keeps the setting the simulator has and
// is logged, never loaded as a default (the start position, the random
// walk); a target that does not read is left out, the next one taken.
TEST_F(SimFixture, StoredValuesThatDoNotReadKeepTheSettingAndAreLogged)
{
    vorn::sim_config_t current;
    current.mode = vorn::SIM_MODE_VESSEL;
    current.latitude = 0.5;
    current.prStatsMax = 0.4;
    current.vesselMode.initialSpeed = 3.0f;
    current.vesselMode.headingChangeInterval = 9;
    vorn::simRangeBearingTargetConfig_t target;
    target.targetNumber = 12;
    // Two targets, so that a bad latitude in the first leaves the second to be found alone, as
    // number 13.
    current.targets = {target, target};
    current.targets[1].targetNumber = 13;
    const struct {
        const char* key;
        const char* value;
        std::function<bool(const vorn::sim_config_t&)> kept;
    } rows[] = {
        {"latitude", "north", [](const vorn::sim_config_t& c) { return c.latitude == 0.5; }},
        {"mode", "Vessel", [](const vorn::sim_config_t& c) { return c.mode == vorn::SIM_MODE_VESSEL; }},
        {"mode", "", [](const vorn::sim_config_t& c) { return c.mode == vorn::SIM_MODE_VESSEL; }},
        {"pr_stats_max", "high", [](const vorn::sim_config_t& c) { return c.prStatsMax == 0.4; }},
        {"vessel_mode_initial_speed", "fast", [](const vorn::sim_config_t& c) { return c.vesselMode.initialSpeed == 3.0f; }},
        // past 32 bits: refused, not wrapped
        {"vessel_mode_heading_change_interval", "4294967305",
         [](const vorn::sim_config_t& c) { return c.vesselMode.headingChangeInterval == 9; }},
        {"range_bearing_target_0_latitude", "far",
         [](const vorn::sim_config_t& c) { return c.targets.size() == 1 && c.targets[0].targetNumber == 13; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.key) + "=" + r.value);
        // A new controller for each row keeps its lines apart, so a message logged for an earlier
        // row cannot satisfy the check.
        fakeController_t ctl2;
        sim_device_t other(&ctl2, [this] { return t; });
        vorn::msg_list_t reply;
        sendConfig(other, current, reply);
        ZQConfig store;
        other.settings_save(store);
        store.setText(r.key, r.value);
        vorn::msg_list_t out;
        other.settings_load(store, out);
        vorn::sim_config_t loaded;
        other.getConfig(loaded);
        EXPECT_TRUE(r.kept(loaded));
        // The message must name the key and quote the rejected text. For the heading interval this
        // is the telling check: 4294967305 is 2^32 + 9, so a wrapped value would equal the 9
        // already set and look as if it had been kept.
        const std::string line = std::string("stored setting ") + r.key + " dropped: \"" + r.value + "\"";
        EXPECT_TRUE(std::any_of(ctl2.lines.begin(), ctl2.lines.end(),
                                [&](const std::string& l) { return l.find(line) != std::string::npos; }))
            << ::testing::PrintToString(ctl2.lines);
        reply.clear_and_delete();
        out.clear_and_delete();
    }
}
