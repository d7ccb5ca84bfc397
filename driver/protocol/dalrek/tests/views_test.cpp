// Views of the dalrek messages that differ from the misket ones, from the
// worked examples: file system and logging, position and time, NTRIP status,
// StarFire almanac and status, the web loader's reply.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "dalrek/messages.h"
#include "fixtures.h"

using namespace dalrek;
using fixtures::bytes;

namespace {

// Decodes one frame; the bytes must outlive the view.
struct frame_t {
    bytes data;
    msg_t msg;
    explicit frame_t(bytes b) : data(std::move(b))
    {
        msg.decode(data.data(), static_cast<unsigned>(data.size()), 0, nullptr);
        EXPECT_TRUE(msg.valid());
    }
};
frame_t ascii(const std::string& name, const std::string& body) { return frame_t(fixtures::ascii_frame(name, body)); }

TEST(DalrekViews, DriveAndStateTexts)
{
    struct case_t {
        const char* body;
        const char* drive;
        const char* state;
        bool result;
    } cases[] = {
        {"A:   CHECK OK", "A:", "CHECK OK", true},
        {"", "", "", false},
        {"a: CHECK OK", "", "a: CHECK OK", true},
        {"  B:DONE", "B:", "DONE", true},
    };
    for (const auto& c : cases) {
        frame_t f = ascii("CHKDSK", c.body);
        msg_chkdsk_t v(f.msg);
        std::string drive = "x", state = "x";
        EXPECT_EQ(v.get_state(drive, state), c.result) << c.body;
        EXPECT_EQ(drive, c.drive) << c.body;
        EXPECT_EQ(state, c.state) << c.body;
    }
    frame_t fs = ascii("FSDRIVE", "B: 1024 MB free");
    std::string drive, info;
    msg_fs_drive_t(fs.msg).parse(drive, info);
    EXPECT_EQ(drive, "B:");
    EXPECT_EQ(info, "1024 MB free");
}

TEST(DalrekViews, LogFileIterator)
{
    frame_t f = ascii("LOGFILE", "A: RUNNING,B: STOPPED,PAUSED");
    msg_logfile_t v(f.msg);
    msg_logfile_t::iter_t it(v);
    std::string drive, state;
    ASSERT_TRUE(it.get_state(drive, state));
    EXPECT_EQ(drive, "A:");
    EXPECT_EQ(state, msg_logfile_t::state_running);
    ASSERT_TRUE(it.get_state(drive, state));
    EXPECT_EQ(drive, "B:");
    EXPECT_EQ(state, msg_logfile_t::state_stopped);
    ASSERT_TRUE(it.get_state(drive, state));
    EXPECT_EQ(drive, "");
    EXPECT_EQ(state, "PAUSED");
    EXPECT_FALSE(it.get_state(drive, state));
    EXPECT_EQ(state, "PAUSED");   // unchanged past the end
}

TEST(DalrekViews, PositionTimeAndTracking)
{
    frame_t pos = ascii("SETPOSITION", "-45,30,0.0,7,15,36.0,123.5");
    msg_set_position_t p(pos.msg);
    double lat = 0, lon = 0, h = 0;
    ASSERT_TRUE(p.get_latitude(lat));
    ASSERT_TRUE(p.get_longitude(lon));
    ASSERT_TRUE(p.get_height(h));
    EXPECT_NEAR(lat, -45.5 * msg_t::D2R, 1e-12);
    EXPECT_NEAR(lon, (7 + 15 / 60.0 + 36 / 3600.0) * msg_t::D2R, 1e-12);
    EXPECT_DOUBLE_EQ(h, 123.5);
    frame_t cut = ascii("SETPOSITION", "10,20");
    EXPECT_FALSE(msg_set_position_t(cut.msg).get_latitude(lat));

    frame_t t = ascii("SETTIME", "2012,3,14,9,26,53,0,0");
    msg_set_time_t st(t.msg);
    unsigned year = 0, minute = 0, offset = 7;
    EXPECT_TRUE(st.get_year(year) && st.get_minute(minute) && st.get_offset_min(offset));
    EXPECT_EQ(year, 2012u);
    EXPECT_EQ(minute, 26u);
    EXPECT_EQ(offset, 0u);

    frame_t tr = ascii("TRACKINGMODE", "L2,ON,G1,OFF,L5,MAYBE");
    msg_tracking_mode_t tm(tr.msg);
    std::string name;
    bool on = false;
    EXPECT_TRUE(tm.get_signal(0, name, on) && name == "L2" && on);
    EXPECT_TRUE(tm.get_signal(1, name, on) && name == "G1" && !on);
    EXPECT_FALSE(tm.get_signal(2, name, on));
    EXPECT_FALSE(tm.get_signal(3, name, on));

    frame_t mp = ascii("MPAUTOCONNECT", "ON,\"MP1\",\"MP2\"");
    msg_mp_auto_connect_t m(mp.msg);
    bool enabled = false;
    std::string point;
    EXPECT_TRUE(m.get_enabled(enabled) && enabled);
    EXPECT_TRUE(m.get_mount_point(1, point));
    EXPECT_EQ(point, "MP2");
    EXPECT_FALSE(m.get_mount_point(2, point));
}

TEST(DalrekViews, NtripStatusAndSurvey)
{
    frame_t ok = ascii("NTRIPSTAT", "2100,123456.5:  CONNECTED");
    double sec = 0;
    std::string text;
    ASSERT_TRUE(msg_ntrip_stat_t(ok.msg).get_rest(sec, text));
    EXPECT_DOUBLE_EQ(sec, 123456.5);
    EXPECT_EQ(text, "CONNECTED");
    for (const char* body : {"2100,123456.5 CONNECTED", "2100,abc:x", "2100"}) {
        frame_t bad = ascii("NTRIPSTAT", body);
        EXPECT_FALSE(msg_ntrip_stat_t(bad.msg).get_rest(sec, text)) << body;
    }
    frame_t n = ascii("NTRIP", "2100,99.25,hello");
    EXPECT_TRUE(msg_ntrip_t(n.msg).get_gps_week_sec(sec));
    EXPECT_DOUBLE_EQ(sec, 99.25);

    frame_t ss = ascii("SELFSURVEYSTATUS1A", "5000.0,-33.5,151.25,40.0,10,3600,600");
    msg_self_survey_status_1a_t s(ss.msg);
    double lat = 0, lon = 0;
    unsigned elapsed = 0;
    EXPECT_TRUE(s.get_latitude(lat) && s.get_longitude(lon) && s.get_elapsed(elapsed));
    EXPECT_NEAR(lat, -33.5 * msg_t::D2R, 1e-12);
    EXPECT_NEAR(lon, 151.25 * msg_t::D2R, 1e-12);
    EXPECT_EQ(elapsed, 600u);

    frame_t a = ascii("A2DA", "1,2,3,4,5,6,7,8,9,10,11,12,100.0");
    double temp = 0;
    ASSERT_TRUE(msg_a2da_t(a.msg).getOscillatorTemperature(temp));
    EXPECT_DOUBLE_EQ(temp, 100.0 * (-147.06) * 2.5 * (1.0 / 4096.0) + 228.53);
}

TEST(DalrekViews, NewStarFireAlmanac)
{
    struct case_t {
        const char* body;
        bool result;
        bool ready;
    } cases[] = {
        {"New StarFire Almanac Ready - Set Number:5. In-Use - Set Number:4.", true, true},
        {"NEW STARFIRE ALMANAC READY - SET NUMBER:4. IN-USE - SET NUMBER:4.", true, false},
        {"no OTA StarFire almanac pending", true, false},
        {"something else", false, true},
    };
    for (const auto& c : cases) {
        frame_t f = ascii("NEWSFALMREADY", c.body);
        bool ready = true;
        EXPECT_EQ(msg_new_sf_alm_ready_t(f.msg).get_new_alm_ready(ready), c.result) << c.body;
        EXPECT_EQ(ready, c.ready) << c.body;
    }
}

TEST(DalrekViews, StarFireStatusByVersion)
{
    bytes payload(36, 0);
    const std::uint32_t word = (0x2ABu << 22) | (1u << 21) | 0x1234;
    std::memcpy(payload.data(), &word, 4);
    payload[4] = 3;
    payload[5] = 7;
    const float strength = 40.0f;
    std::memcpy(payload.data() + 6, &strength, 4);
    payload[35] = 9;
    frame_t v1(fixtures::bin_frame("SFSTATUS1B", payload, 2300, 0, 0x10));
    msg_sfstatus1b_t s1(v1.msg);
    EXPECT_TRUE(s1.is_valid());
    EXPECT_EQ(s1.sat_id(), word);
    EXPECT_TRUE(s1.sat_id_valid());
    EXPECT_EQ(s1.beam(), 3);
    EXPECT_EQ(s1.tracking_status(), 7);
    EXPECT_FLOAT_EQ(s1.signal_strength(), 10.0f);
    EXPECT_TRUE(s1.extern_hub_id_valid());
    EXPECT_EQ(s1.extern_hub_id(), 9);

    frame_t v2(fixtures::bin_frame("SFSTATUS1B", payload, 2300, 0, 0x20));
    msg_sfstatus1b_t s2(v2.msg);
    EXPECT_EQ(s2.sat_id(), 0x2ABu);
    EXPECT_TRUE(s2.sat_id_valid());
    const std::uint32_t no_valid = word & ~(1u << 21);
    std::memcpy(payload.data(), &no_valid, 4);
    payload.resize(31);
    frame_t v3(fixtures::bin_frame("SFSTATUS1B", payload, 2300, 0, 0x20));
    msg_sfstatus1b_t s3(v3.msg);
    EXPECT_FALSE(s3.sat_id_valid());
    EXPECT_TRUE(s3.is_valid());
    EXPECT_FALSE(s3.extern_hub_id_valid());
    EXPECT_EQ(s3.extern_hub_id(), 0);   // past the body: nothing is read

    EXPECT_TRUE(msg_pvt1b_t::add_nav_autotrac_disengage(0x08));
    EXPECT_FALSE(msg_pvt1b_t::add_nav_autotrac_disengage(0xF7));
}

TEST(DalrekViews, WebLoaderReply)
{
    // length, type, pass, u16 count, u32 address, payload
    frame_t short_one(fixtures::raw_bin_frame("WEBLOADB", {9, 0, 2, 1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(msg_web_load_b_t(short_one.msg).is_valid());
    frame_t empty(fixtures::raw_bin_frame("WEBLOADB", {10, 0, 4, 1, 3, 0, 0, 0, 0, 0}));
    msg_web_load_b_t e(empty.msg);
    EXPECT_TRUE(e.is_valid());
    EXPECT_EQ(e.type(), 4);
    EXPECT_EQ(e.pass(), 1);
    EXPECT_EQ(e.count(), 3u);
    EXPECT_EQ(e.payload_len(), 0u);
    EXPECT_EQ(e.error_msg(), "");
    frame_t err(fixtures::raw_bin_frame("WEBLOADB", {15, 0, 6, 0, 0, 0, 1, 0, 0, 0, 'b', 'a', 'd', 0, 'x'}));
    msg_web_load_b_t r(err.msg);
    EXPECT_EQ(r.address(), 1u);
    EXPECT_EQ(r.error_msg(), "bad");
    frame_t no_nul(fixtures::raw_bin_frame("WEBLOADB", {12, 0, 6, 0, 0, 0, 0, 0, 0, 0, 'o', 'k'}));
    EXPECT_EQ(msg_web_load_b_t(no_nul.msg).error_msg(), "");
}

TEST(DalrekViews, LayoutsWithoutAntennaSelector)
{
    frame_t h = ascii("ANTENNAHEIGHT", "ON,1.5,2.5,0.1");
    msg_ant_height_t ah(h.msg);
    bool state = false;
    double slant = 0;
    EXPECT_TRUE(ah.get_state(state) && state);
    EXPECT_TRUE(ah.get_slant_range(slant));
    EXPECT_DOUBLE_EQ(slant, 2.5);
    frame_t i = ascii("ANTENNAINFO", "\"ANT 1\",\"SN9\",42");
    msg_ant_info_t ai(i.msg);
    std::string name;
    unsigned setup = 0;
    EXPECT_TRUE(ai.get_name(name) && ai.get_setup_id(setup));
    EXPECT_EQ(name, "ANT 1");
    EXPECT_EQ(setup, 42u);
    frame_t alt = ascii("STARFIREALTSAT", "ON,643");
    int sat = 0;
    EXPECT_TRUE(msg_starfire_alt_sat_t(alt.msg).get_sat_id(sat));
    EXPECT_EQ(sat, 643);
    frame_t sm = ascii("SERIALMODE", "RS422");
    std::string mode;
    EXPECT_TRUE(msg_serial_mode_t(sm.msg).get_mode(mode));
    EXPECT_EQ(mode, msg_serial_mode_t::mode_rs422);
    EXPECT_EQ(msg_ant_list_t::msg_lastSecondResponse, "USER DEFINED TYPE  2");
    EXPECT_EQ(msg_self_survey_t::op_quick_start, "quick-start");
    EXPECT_EQ(msg_output_t::method_onevent, "ONEVENT");
    EXPECT_EQ(msg_rtk_mode_t::mode_base_zod_62, "BASENCT62");
}

} // namespace
