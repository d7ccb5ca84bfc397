// Almanac frames into the server's almanac managers, the GPS-to-UTC
// parameters, raw records, and the one-off receiver commands (restart,
// halt or reboot, self-survey, web interface).

#include "device_fixture.h"
#include "sky_almanacs.h"

#include "vorn/almanac.h"
#include "vorn/data_misc.h"
#include "vorn/msg_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>

namespace {

using namespace misket_test;
using fixtures::bytes;

constexpr double pi = 3.14159265358979323846;

// A controller with the server's five almanac managers, each of which a test
// can withdraw.
struct alm_controller_t : controller_t {
    vorn::alm_mgr_gps_t gps;
    vorn::alm_mgr_glonass_t glonass;
    vorn::alm_mgr_galileo_t galileo;
    vorn::alm_mgr_beidou_t beidou;
    vorn::alm_mgr_sbas_t sbas;
    bool managers = true;
    vorn::alm_mgr_beidou_t* alm_mgr_beidou() override { return managers ? &beidou : nullptr; }
    vorn::alm_mgr_galileo_t* alm_mgr_galileo() override { return managers ? &galileo : nullptr; }
    vorn::alm_mgr_gps_t* alm_mgr_gps() override { return managers ? &gps : nullptr; }
    vorn::alm_mgr_glonass_t* alm_mgr_glonass() override { return managers ? &glonass : nullptr; }
    vorn::alm_mgr_sbas_t* alm_mgr_sbas() override { return managers ? &sbas : nullptr; }
};

struct alm_fixture : ::testing::Test {
    alm_controller_t ctl;
    misket_device_t dev{&ctl};
    vorn::msg_list_t out;

    void feed(const bytes& b)
    {
        EXPECT_EQ(dev.decode(1000.0, static_cast<unsigned>(b.size()), b.data(), out), b.size());
    }
    template <class M>
    void request(const M& m)
    {
        vorn::msg_encoder_t enc;
        enc.encodeMsg(m);
        std::vector<std::uint8_t> buf = enc.take();
        vorn::msg_decoder_t dec(buf.data(), buf.size());
        dev.handle_ui_msg(dec, out);
    }
    std::vector<const vorn::data_device_raw_t*> raws() const
    {
        return of<vorn::data_device_raw_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_DEVICE_RAW);
    }
    template <class A>
    std::vector<const vorn::almanac_msg_t<A>*> almanacs() const
    {
        return of<vorn::almanac_msg_t<A>>(out, vorn::msg_t::CATEGORY_EVENT, 18);
    }
    ~alm_fixture() override { out.clear_and_delete(); }
};

void put_le(bytes& p, std::size_t at, std::uint32_t v, unsigned n)
{
    for (unsigned i = 0; i < n; ++i)
        p[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// GPS almanac payload: constellation 0, then the buffer of week, time,
// reference week, source, 32 almanac pages and three further pages.
constexpr std::size_t gps_payload = 854;
constexpr std::size_t gps_page(unsigned k) { return 1 + 13 + 24 * k; }
constexpr std::size_t iono_utc_page = 1 + 805;

bytes gps_alm_payload()
{
    bytes p(gps_payload, 0);
    put_le(p, 1 + 6, 2290, 2);  // almanac reference week
    // page 0: SV 5 (data id 01 in the top two bits of the byte)
    const unsigned char page[24] = {
        0x45, 0x10, 0x00,  // word 3: SV id, eccentricity 0x1000
        0x90, 0xFF, 0x00,  // word 4: toa 144, delta i -256
        0xFF, 0xD6, 0x2A,  // word 5: omega dot -42, health 0x2A
        0xA1, 0x08, 0x00,  // word 6: sqrt A
        0x80, 0x00, 0x00,  // word 7: omega0 -2^23
        0x40, 0x00, 0x00,  // word 8: argument of perigee 2^22
        0xC0, 0x00, 0x00,  // word 9: mean anomaly -2^22
        0xFF, 0xFF, 0xE4,  // word 10: af0 -7, af1 -1
    };
    std::copy(page, page + 24, p.begin() + gps_page(0));
    p[gps_page(2)] = 0x68;  // SV 40: no GPS satellite
    p[gps_page(3)] = 0x40;  // SV 0: an empty slot
    // ionosphere/UTC page: word 9 leap seconds, week and day of the
    // future leap second; word 10 the future leap seconds
    p[iono_utc_page + 18] = 18;
    p[iono_utc_page + 19] = 0x89;
    p[iono_utc_page + 20] = 7;
    p[iono_utc_page + 21] = 19;
    return p;
}

TEST_F(alm_fixture, GpsAlmanacGivesTheUtcParametersAndFillsTheGpsManager)
{
    const bytes frame = fixtures::bin_frame("ALM1B", gps_alm_payload(), 2300, 345678);
    feed(frame);

    ASSERT_EQ(raws().size(), 1u);
    EXPECT_EQ(raws()[0]->raw_type, 29u);
    EXPECT_EQ(raws()[0]->bytes, frame);

    auto utc = of<vorn::data_gps2utc_t>(out, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_GPS2UTC);
    ASSERT_EQ(utc.size(), 1u);
    EXPECT_EQ(utc[0]->gps2utc.leap_seconds, 18u);
    EXPECT_EQ(utc[0]->gps2utc.future_leap_seconds, 19u);
    EXPECT_EQ(utc[0]->gps2utc.future_ls_week, 0x89u);
    EXPECT_EQ(utc[0]->gps2utc.future_ls_day, 7u);
    // 1980-01-06 is 315964800 s after 1970; 18 leap seconds
    EXPECT_DOUBLE_EQ(utc[0]->timestamp, 315964800.0 + 2300 * 604800.0 + 345.678 - 18);
    EXPECT_DOUBLE_EQ(dev.utc_tstamp(2300, 345.678), utc[0]->timestamp);

    // only SV 5 is a GPS satellite
    ASSERT_EQ(ctl.gps.entries().size(), 1u);
    const vorn::alm_data_gps_t* e = ctl.gps.find(5);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->health, 0x2A);
    EXPECT_EQ(e->ref_week, 2290);
    EXPECT_EQ(e->toa, 144u * 4096u);
    EXPECT_DOUBLE_EQ(e->eccentricity, 4096 * std::ldexp(1.0, -21));
    EXPECT_DOUBLE_EQ(e->i0, -256 * pi * std::ldexp(1.0, -19) + 0.3 * pi);
    EXPECT_DOUBLE_EQ(e->omega_dot, -42 * pi * std::ldexp(1.0, -38));
    EXPECT_DOUBLE_EQ(e->sqrt_a, 0xA10800 * std::ldexp(1.0, -11));
    EXPECT_DOUBLE_EQ(e->omega0, -pi);
    EXPECT_DOUBLE_EQ(e->omega, pi / 2);
    EXPECT_DOUBLE_EQ(e->m0, -pi / 2);
    EXPECT_DOUBLE_EQ(e->af0, -7 * std::ldexp(1.0, -20));
    EXPECT_DOUBLE_EQ(e->af1, -1 * std::ldexp(1.0, -38));

    auto published = almanacs<vorn::alm_data_gps_t>();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->constellation, vorn::ALM_GPS);
    ASSERT_EQ(published[0]->entries.size(), 1u);
    EXPECT_EQ(published[0]->entries[0].id, 5);

    // the same almanac again changes nothing: the manager publishes nothing
    out.clear_and_delete();
    feed(frame);
    EXPECT_TRUE(almanacs<vorn::alm_data_gps_t>().empty());
    EXPECT_EQ(raws().size(), 1u);
}

// GLONASS payload: constellation 3, two words, then 24 slot records of six
// 32-bit words from buffer offset 24.
bytes glonass_alm_payload()
{
    bytes p(601, 0);
    put_le(p, 1 + 0, 1000u << 17, 4);  // Na 1000
    put_le(p, 1 + 4, 7u << 11, 4);     // N4 7
    const std::size_t rec = 1 + 24;    // slot 1
    // w0: C, tau -256 (sign bit 19), lambda magnitude high part 1
    put_le(p, rec + 0, (1u << 27) | (1u << 19) | (256u << 10) | 1u, 4);
    // w1: delta i -1024 (sign bit 20), epsilon high part 1
    put_le(p, rec + 4, (1u << 20) | (1024u << 3) | 1u, 4);
    // w3: omega 16384, t lambda high part 2
    put_le(p, rec + 12, (16384u << 12) | 2u, 4);
    // w4: delta T 512, sign of dot delta T
    put_le(p, rec + 16, (512u << 1) | 1u, 4);
    // w5: dot delta T magnitude 16, ln clear
    put_le(p, rec + 20, 16u << 14, 4);
    // slot 2: C set but ln set, so not healthy
    put_le(p, rec + 24, 1u << 27, 4);
    put_le(p, rec + 24 + 20, 1u << 8, 4);
    p[0] = 3;
    return p;
}

TEST_F(alm_fixture, GlonassAlmanacFillsEverySlotOfTheGlonassManager)
{
    feed(fixtures::bin_frame("ALM1B", glonass_alm_payload()));
    ASSERT_EQ(ctl.glonass.entries().size(), 24u);
    const vorn::alm_data_glonass_t* e = ctl.glonass.find(1);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->healthy);
    EXPECT_EQ(e->n4, 7);
    EXPECT_EQ(e->na, 1000);
    EXPECT_DOUBLE_EQ(e->tau, -256.0 / 262144.0);
    EXPECT_DOUBLE_EQ(e->lambda, 2048 * pi * std::ldexp(1.0, -20));
    EXPECT_DOUBLE_EQ(e->i, -1024 * pi * std::ldexp(1.0, -20) + 63.0 * pi / 180.0);
    EXPECT_DOUBLE_EQ(e->epsilon, 4096 * std::ldexp(1.0, -20));
    EXPECT_DOUBLE_EQ(e->omega, 16384 * pi * std::ldexp(1.0, -15));
    EXPECT_DOUBLE_EQ(e->t_lambda, 1024 * std::ldexp(1.0, -5));
    EXPECT_DOUBLE_EQ(e->T, 43200.0 + 512 * std::ldexp(1.0, -9));
    EXPECT_DOUBLE_EQ(e->dot_delta_T, -16 * std::ldexp(1.0, -14));
    ASSERT_NE(ctl.glonass.find(2), nullptr);
    EXPECT_FALSE(ctl.glonass.find(2)->healthy);
    EXPECT_EQ(ctl.glonass.find(24)->slot, 24);
    auto published = almanacs<vorn::alm_data_glonass_t>();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->constellation, vorn::ALM_GLONASS);
    EXPECT_EQ(published[0]->entries.size(), 24u);
    // the GLONASS almanac carries no UTC parameters
    EXPECT_EQ(dev.utc_tstamp(2300, 1.0), 0.0);
}

// The receiver emulator's almanacs are those of whole healthy
// constellations dated by its clock: 24 GPS satellites on GPS orbits, 24
// GLONASS slots with the day of the almanac (week 2300 is February 2024).
TEST_F(alm_fixture, TheEmulatorsAlmanacsAreWholeHealthyConstellations)
{
    const std::string glo = hobrak_test::sky_almanacs::glonass(2300, 345000);
    feed(bytes(glo.begin(), glo.end()));
    ASSERT_EQ(ctl.glonass.entries().size(), 24u);
    for (unsigned slot = 1; slot <= 24; ++slot) {
        ASSERT_NE(ctl.glonass.find(slot), nullptr) << slot;
        EXPECT_TRUE(ctl.glonass.find(slot)->healthy) << slot;
        EXPECT_NEAR(ctl.glonass.find(slot)->T, 43200.0, 1.0) << slot;
    }
    // the fifth interval of four years since 1996 began in 2024: day 35 of it
    EXPECT_EQ(ctl.glonass.find(1)->n4, 8);
    EXPECT_EQ(ctl.glonass.find(1)->na, 35);

    out.clear_and_delete();
    const std::string gps = hobrak_test::sky_almanacs::gps(2300, 345000);
    feed(bytes(gps.begin(), gps.end()));
    auto published = almanacs<vorn::alm_data_gps_t>();
    ASSERT_EQ(published.size(), 1u);
    ASSERT_EQ(published[0]->entries.size(), 24u);
    for (const auto& e : published[0]->entries) {
        EXPECT_EQ(e.health, 0) << int(e.id);
        EXPECT_EQ(e.ref_week, 2300) << int(e.id);
        EXPECT_NEAR(e.sqrt_a, 5153.6, 0.01) << int(e.id);
        EXPECT_NEAR(e.i0, 55.0 * pi / 180.0, 0.001) << int(e.id);
    }
}

// SBAS payload: constellation 2, the number of almanacs, 22-byte records.
bytes sbas_alm_payload(std::uint8_t count, unsigned records)
{
    bytes p(2 + 22 * records, 0);
    p[0] = 2;
    p[1] = count;
    const unsigned char ids[] = {131, 133, 138};
    const unsigned char health[] = {0x07, 0x01, 0x02};
    for (unsigned r = 0; r < records && r < 3; ++r) {
        p[2 + 22 * r] = ids[r];
        p[2 + 22 * r + 1] = health[r];
    }
    return p;
}

TEST_F(alm_fixture, SbasAlmanacTakesTheHealthBitsAndStopsAtTheFrameEnd)
{
    struct case_t {
        const char* what;
        std::uint8_t count;
        unsigned records;
        std::vector<std::pair<unsigned, bool>> entries;  // id, healthy flag
    };
    const case_t cases[] = {
        // A set status or corrections bit is a service switched off; the
        // ranging bit (0x01) is not looked at.
        {"three almanacs", 3, 3, {{131, false}, {133, true}, {138, false}}},
        {"count beyond the records present", 5, 2, {{131, false}, {133, true}}},
        {"fewer almanacs than records", 1, 3, {{131, false}}},
        {"no almanac", 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ctl.sbas.clear();
        out.clear_and_delete();
        feed(fixtures::bin_frame("ALM1B", sbas_alm_payload(c.count, c.records)));
        ASSERT_EQ(ctl.sbas.entries().size(), c.entries.size());
        for (const auto& e : c.entries) {
            ASSERT_NE(ctl.sbas.find(e.first), nullptr);
            EXPECT_EQ(ctl.sbas.find(e.first)->healthy, e.second);
        }
        EXPECT_EQ(raws().size(), 1u);
    }
}

// Frames of which only the raw record is passed on.
TEST_F(alm_fixture, AlmanacFramesThatGiveNoAlmanacPassOnlyTheirRawRecord)
{
    bytes gps_short = gps_alm_payload();
    gps_short.resize(853);
    bytes galileo(601, 0), beidou(601, 0), glonass_short = glonass_alm_payload();
    galileo[0] = 1, beidou[0] = 4;
    glonass_short.resize(600);
    struct case_t {
        const char* what;
        bytes payload;
        bool managers;
    };
    const case_t cases[] = {
        {"GPS almanac one byte short", gps_short, true},
        {"GLONASS almanac one byte short", glonass_short, true},
        {"GLONASS almanac without a GLONASS manager", glonass_alm_payload(), false},
        {"GPS almanac without a GPS manager keeps its UTC part", gps_alm_payload(), false},
        {"SBAS almanac without an SBAS manager", sbas_alm_payload(1, 1), false},
        {"Galileo almanac: no satellite decoded", galileo, true},
        {"BeiDou almanac: no satellite decoded", beidou, true},
        {"constellation 5", bytes(900, 5), true},
        {"empty payload", bytes(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        alm_controller_t fresh;
        fresh.managers = c.managers;
        misket_device_t d(&fresh);
        const bytes frame = fixtures::bin_frame("ALM1B", c.payload);
        vorn::msg_list_t l;
        EXPECT_EQ(d.decode(1.0, static_cast<unsigned>(frame.size()), frame.data(), l), frame.size());
        auto raw = of<vorn::data_device_raw_t>(l, vorn::msg_t::CATEGORY_DATA, vorn::DATA_TYPE_DEVICE_RAW);
        ASSERT_EQ(raw.size(), 1u);
        EXPECT_EQ(raw[0]->raw_type, 29u);
        EXPECT_EQ(raw[0]->bytes, frame);
        const bool utc = c.payload.size() == gps_payload && c.payload[0] == 0;
        EXPECT_EQ(l.size(), utc ? 2u : 1u);
        EXPECT_EQ(d.utc_tstamp(2300, 1.0) != 0.0, utc);
        for (std::size_t mgr_size : {fresh.gps.entries().size(), fresh.glonass.entries().size(), fresh.sbas.entries().size(),
                               fresh.galileo.entries().size(), fresh.beidou.entries().size()})
            EXPECT_EQ(mgr_size, 0u);
        l.clear_and_delete();
    }
}

TEST_F(alm_fixture, RawRecordsOfEphemeridesMeasurementsAndWrappedCorrections)
{
    struct case_t {
        const char* name;
        bytes payload;
        bool passed;
        std::uint32_t raw_type;
        bytes raw;  // empty: the whole frame
    };
    const case_t cases[] = {
        {"EPHEM1B", bytes{0, 7, 1, 2, 3}, true, 30, {}},
        {"EPHEM1B", bytes(), true, 30, {}},
        {"MEAS1B", bytes(40, 0x11), true, 31, {}},
        {"MEAS3B", bytes(12, 0x22), true, 32, {}},
        {"PACKB", bytes{2, 1, 0xD3, 0x00, 0x13}, true, 36, bytes{0xD3, 0x00, 0x13}},
        {"PACKB", bytes{3, 4, 0x55}, true, 36, bytes{0x55}},
        {"PACKB", bytes{1, 1, 0xD3, 0x00}, false, 0, {}},
        {"PACKB", bytes{4, 1, 0xD3, 0x00}, false, 0, {}},
        {"PACKB", bytes{2, 1}, false, 0, {}},
        {"PACKB", bytes{2}, false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.payload.size()) + " bytes");
        out.clear_and_delete();
        const bytes frame = fixtures::bin_frame(c.name, c.payload);
        feed(frame);
        auto raw = raws();
        ASSERT_EQ(raw.size(), c.passed ? 1u : 0u);
        EXPECT_EQ(out.size(), raw.size());
        if (!c.passed)
            continue;
        EXPECT_EQ(raw[0]->raw_type, c.raw_type);
        EXPECT_EQ(raw[0]->bytes, c.raw.empty() ? frame : c.raw);
    }
}

TEST_F(alm_fixture, ReceiverCommandsBecomeTheirExactCommands)
{
    vorn::misket_restart_t warm, cold, cold_alm;
    cold.cold = cold_alm.cold = true;
    cold_alm.default_alm = true;
    vorn::misket_shutdown_t halt, reboot, bad_cmd;
    halt.cmd = vorn::misket_shutdown_t::halt, halt.delay = 5;
    reboot.cmd = vorn::misket_shutdown_t::reboot, reboot.delay = 0;
    bad_cmd.cmd = static_cast<vorn::misket_shutdown_t::cmd_t>(2);
    vorn::misket_self_survey_command_t start, stop, bad_survey;
    start.cmd = vorn::misket_self_survey_command_t::quick_start;
    stop.cmd = vorn::misket_self_survey_command_t::stop;
    bad_survey.cmd = static_cast<vorn::misket_self_survey_command_t::cmd_t>(2);
    vorn::misket_web_control_t web_on, web_off;
    web_on.web_ui_enabled = true;

    struct case_t {
        const char* what;
        std::function<void()> send;
        std::vector<std::string> cmds;
        int row;  // re-armed query row, or -1
    };
    const case_t cases[] = {
        {"warm restart", [&] { request(warm); }, {"[WARMSTART]\r\n"}, -1},
        {"cold restart", [&] { request(cold); }, {"[COLDSTART]\r\n"}, -1},
        {"cold restart with the default almanac", [&] { request(cold_alm); }, {"[COLDSTART]DEFAULTALM\r\n"}, -1},
        {"halt", [&] { request(halt); }, {"[SHUTDOWN]HALT,5\r\n"}, -1},
        {"reboot", [&] { request(reboot); }, {"[SHUTDOWN]REBOOT,0\r\n"}, -1},
        {"unknown shutdown command", [&] { request(bad_cmd); }, {}, -1},
        {"self-survey start",
         [&] { request(start); },
         {"[SELFSURVEY]QUICK-START\r\n", "[OUTPUT]SELFSURVEYSTATUS1A,ONTIME,1.000000,\r\n"},
         -1},
        {"self-survey stop", [&] { request(stop); }, {"[SELFSURVEY]STOP\r\n", "[OUTPUT]SELFSURVEYSTATUS1A,OFF,,\r\n"}, -1},
        {"unknown self-survey command", [&] { request(bad_survey); }, {}, -1},
        {"web interface on", [&] { request(web_on); }, {"[WEBCONTROL]ENABLE,OEM\r\n"}, 101},
        {"web interface off", [&] { request(web_off); }, {"[WEBCONTROL]DISABLE,OEM\r\n"}, 101},
    };
    feed(fixtures::ascii_frame("PING", "USB1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        out.clear_and_delete();
        for (unsigned row = 0; row < misket_device_t::query_rows; ++row)
            dev.remove_query(row);
        c.send();
        EXPECT_EQ(commands(out), c.cmds);
        EXPECT_FALSE(acc::profile_save_pending(dev));
        EXPECT_FALSE(acc::requery_pending(dev));
        for (unsigned row = 0; row < misket_device_t::query_rows; ++row)
            EXPECT_EQ(acc::queries(dev).pending(row), static_cast<int>(row) == c.row) << "row " << row;
    }
}

TEST_F(alm_fixture, HaltSendsAPendingProfileSaveFirst)
{
    feed(fixtures::ascii_frame("PING", "USB1"));
    ctl.sent.clear();
    out.clear_and_delete();
    vorn::misket_shutdown_t halt;
    halt.cmd = vorn::misket_shutdown_t::halt, halt.delay = 3;

    // without a save due only the halt leaves
    request(halt);
    EXPECT_TRUE(ctl.sent.empty());
    EXPECT_EQ(commands(out), std::vector<std::string>{"[SHUTDOWN]HALT,3\r\n"});

    // a due save is handed to the server during the request, before the
    // request's own commands
    out.clear_and_delete();
    acc::profile_save_pending(dev) = true;
    request(halt);
    EXPECT_EQ(ctl.sent, std::vector<std::string>{"[PROFILE]SAVE\r\n"});
    EXPECT_EQ(commands(out), std::vector<std::string>{"[SHUTDOWN]HALT,3\r\n"});
    EXPECT_FALSE(acc::profile_save_pending(dev));
}

// Random almanac and raw frames of every length around the views' limits:
// each gives its one raw record (PACKB: at most one) and nothing is read
// past the frame.
TEST_F(alm_fixture, RandomAlmanacAndRawFramesStayWithinTheirBytes)
{
    std::mt19937 rng(20261213);
    const char* names[] = {"ALM1B", "EPHEM1B", "MEAS1B", "MEAS3B", "PACKB"};
    const unsigned lengths[] = {0, 1, 2, 23, 24, 599, 600, 601, 700, 852, 853, 854, 900, 1200};
    for (int i = 0; i < 600; ++i) {
        const std::string name = names[rng() % 5];
        bytes p(lengths[rng() % 14] + rng() % 3);
        for (auto& b : p)
            b = static_cast<unsigned char>(rng());
        if (!p.empty() && rng() % 2)
            p[0] = static_cast<unsigned char>(rng() % 6);
        out.clear_and_delete();
        feed(fixtures::bin_frame(name, p));
        const std::size_t n = raws().size();
        if (name == "PACKB")
            EXPECT_LE(n, 1u);
        else
            EXPECT_EQ(n, 1u) << name << " of " << p.size() << " bytes";
    }
}

} // namespace
