// The README's way of trying a driver without a receiver: the command-line
// emulator of a family makes its pseudo-terminal, the real device server
// opens it as a serial device (--serial PATH), the family's plug-in talks to
// it at its own (unscaled) periods, and its positions carry the present time.
// The Simulator, on the server's own pseudo-terminal, stands beside them
// where every receiver the application offers is compared.

#include "emulator_process.h"
#include "emulator_server_e2e.h"
#include "receiver_emulator.h"
#include "wire_client.h"

#include "dalrek_msg/types.h"
#include "misket_msg/types.h"
#include "pannix_msg/types.h"
#include "vorn/data_nav.h"
#include "vorn/data_qc.h"
#include "vorn/data_sat.h"
#include "vorn/data_type.h"
#include "vorn/msg_codec.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace hobrak_test;
using namespace vorn_wire;
using namespace emulator_server_e2e;

namespace {

// The device messages a family's driver sends the application when the
// receiver answers its connection queries: product information, firmware
// version and the navigation modes (dynamics, 2D mode, measurement use).
struct answered_case_t {
    const char* family;
    std::set<unsigned> types;
};

template <class T>
constexpr unsigned id(T t)
{
    return static_cast<unsigned>(t);
}

// The torvel message set is built from the pannix one, with its identifiers.
using pnx_t = vorn::pannix_type_t;
const answered_case_t answered_cases[] = {
    {"misket",
     {id(vorn::misket_type_t::product_info), id(vorn::misket_type_t::firmware_version),
      id(vorn::misket_type_t::dynamics), id(vorn::misket_type_t::vertical_mode), id(vorn::misket_type_t::meas_use)}},
    {"dalrek",
     {id(vorn::dalrek_type_t::product_info), id(vorn::dalrek_type_t::firmware_version),
      id(vorn::dalrek_type_t::dynamics), id(vorn::dalrek_type_t::vertical_mode), id(vorn::dalrek_type_t::meas_use)}},
    {"pannix",
     {id(pnx_t::product_info), id(pnx_t::firmware_version), id(pnx_t::dynamics), id(pnx_t::vertical_mode),
      id(pnx_t::meas_use)}},
    {"torvel",
     {id(pnx_t::product_info), id(pnx_t::firmware_version), id(pnx_t::dynamics), id(pnx_t::vertical_mode),
      id(pnx_t::meas_use)}},
};

// The command-line emulator of a family on its own pseudo-terminal, the
// real server opening it as a serial device with the family's driver.
struct family_rig_t {
    emulator_process_t emu;
    server_process_t server;
    wire_client_t client;
    std::uint32_t port = 0xffffffffu;

    // Empty on success, else what failed. The driver is the family's own
    // unless named, on the line speed given.
    std::string start(const char* family, const char* driver = nullptr, std::uint32_t baud = 115200)
    {
        if (!emu.start({"--family", family}))
            return "the emulator did not start";
        const std::string path = emu.line_after("pty ", 10000);
        if (path.empty())
            return "the emulator made no pseudo-terminal";
        if (!server.start({"--no-serial", "--serial", path}))
            return "the server did not start";
        if (std::string err = connect([&](const port_added_ev_t& p) { return p.path == path; }); !err.empty())
            return err;
        configure_serial_req_t line;
        line.cfg.speed = baud;
        const std::string type = driver ? driver : family;
        if (!client.request(port, req_load_device, load_device_req_t{type, type + " one"})
            || !client.request(port, req_configure_serial, line))
            return "the device was not loaded";
        return {};
    }
    // The Simulator on the server's pseudo-terminal, as the application
    // starts it: no emulator.
    std::string start_simulator()
    {
        if (!server.start({"--no-serial", "--pty", "1"}))
            return "the server did not start";
        if (std::string err = connect([](const port_added_ev_t& p) { return p.pseudo_terminal; }); !err.empty())
            return err;
        if (!client.request(port, req_load_device, load_device_req_t{"sim", "Simulator"}))
            return "the simulator was not loaded";
        return {};
    }
    // Connects to the server and finds the port `wanted` picks.
    std::string connect(const std::function<bool(const port_added_ev_t&)>& wanted)
    {
        if (!server.connect_client(client).empty() || !client.handshake(start_ms))
            return "no connection to the server\n" + server.stderr_text();
        for (const auto& f : client.history())
            if (is_event(f, ev_port_added) && wanted(payload_from<port_added_ev_t>(f.contents)))
                port = f.route;
        return port == 0xffffffffu ? "the server did not add the port" : std::string();
    }
    // Reads frames until `done` holds or `ms` passed; `take` sees each one.
    bool read_until(const std::function<void(const frame_t&)>& take, const std::function<bool()>& done, int ms)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            if (const auto f = client.next(500))
                take(*f);
        return done();
    }
    // Stops the server and the emulator: the emulator's exit code.
    int stop()
    {
        client.close();
        server.stop();
        return emu.finish(5000, true);
    }
};

template <class Record>
bool decode_record(const frame_t& f, Record& r)
{
    try {
        vorn::msg_decoder_t dec(f.key, f.contents.data(), f.contents.size());
        r.decodeContents(dec);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Seconds of the system clock (the records' time stamps are of it).
double wall_now()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A record's time of the present, not of a fixed week long past: from the
// test's start (its receivers date their frames by the system clock, to
// the whole second) to the moment it was read. How long it took to come
// is the busy machine's, not the receiver's.
::testing::AssertionResult of_the_present(double stamp, double started, double read)
{
    if (stamp >= started - 1.0 && stamp <= read + 1.0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::fixed << "time stamp " << stamp << " outside the test's run from "
                                         << started << " to " << read;
}

// Reads the frames of several rigs at once until `done(i)` holds for every
// rig or `ms` passed; `take(i, frame)` sees each frame of rig i.
void read_all_until(const std::vector<std::unique_ptr<family_rig_t>>& rigs,
                    const std::function<void(std::size_t, const frame_t&)>& take,
                    const std::function<bool(std::size_t)>& done, int ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::vector<pollfd> fds(rigs.size());
    while (std::chrono::steady_clock::now() < deadline) {
        bool all_done = true;
        for (std::size_t i = 0; i < rigs.size(); ++i) {
            fds[i] = {-1, POLLIN, 0};
            if (done(i))
                continue;
            all_done = false;
            fds[i].fd = rigs[i]->client.fd();
            while (!done(i))
                if (const auto f = rigs[i]->client.next(0))
                    take(i, *f);
                else
                    break;
        }
        if (all_done)
            return;
        ::poll(fds.data(), fds.size(), 100);
    }
}

} // namespace

// The command-line emulator starts as a receiver of its model: the driver's
// connection queries are answered, so the application gets the receiver's
// identity and navigation modes, not "--". The four families run side by
// side, each on its own emulator and server, as the wait is the drivers'
// real query periods.
TEST(EmulatorWithServer, EveryFamilyAnswersTheDriversConnectionQueries)
{
    std::vector<std::unique_ptr<family_rig_t>> rigs;
    std::vector<std::set<unsigned>> missing;
    for (const auto& c : answered_cases) {
        rigs.push_back(std::make_unique<family_rig_t>());
        const std::string err = rigs.back()->start(c.family);
        ASSERT_EQ(err, "") << c.family << ": " << rigs.back()->emu.stderr_text();
        missing.push_back(c.types);
    }
    const auto take = [&](std::size_t i, const frame_t& f) {
        if (f.route == rigs[i]->port && f.key.category == cat_device && !f.contents.empty())
            missing[i].erase(f.key.type);
    };
    read_all_until(rigs, take, [&](std::size_t i) { return missing[i].empty(); }, first_position_ms);
    // the rest of the drivers' first round of queries: every seeded answer
    // is one the driver can read
    read_all_until(rigs, take, [](std::size_t) { return false; }, settle_ms);
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        SCOPED_TRACE(answered_cases[i].family);
        std::string names;
        for (unsigned t : missing[i])
            names += std::to_string(t) + " ";
        const std::string server_log = rigs[i]->server.stderr_text();
        const int exit_code = rigs[i]->stop();
        EXPECT_TRUE(missing[i].empty()) << "no device message of types " << names << "\n"
                                        << server_log << rigs[i]->emu.stderr_text();
        EXPECT_EQ(server_log.find("could not be read"), std::string::npos) << server_log;
        EXPECT_EQ(exit_code, 0) << rigs[i]->emu.stderr_text();
    }
}

// Its streams are those of a receiver under open sky, through every
// family's driver: DOPs (PDOP at least HDOP and VDOP), the satellites used
// and those tracked with their look angles and signal strengths.
TEST(EmulatorWithServer, EveryFamilyStreamsAnOpenSky)
{
    for (const char* family : {"misket", "dalrek", "pannix", "torvel"}) {
        SCOPED_TRACE(family);
        family_rig_t rig;
        const std::string err = rig.start(family);
        ASSERT_EQ(err, "") << rig.emu.stderr_text();
        vorn::data_h_dop_t h;
        vorn::data_pv_dop_t pv;
        std::size_t used = 0, tracked = 0;
        bool have_h = false, have_pv = false, look_angles = false;
        rig.read_until(
            [&](const frame_t& f) {
                if (f.route != rig.port || f.key.category != cat_data)
                    return;
                if (f.key.type == vorn::DATA_TYPE_H_DOP)
                    have_h = decode_record(f, h) && h.valid;
                else if (f.key.type == vorn::DATA_TYPE_PV_DOP)
                    have_pv = decode_record(f, pv) && pv.pdop_valid && pv.vdop_valid;
                else if (vorn::data_sat_use_t u; f.key.type == vorn::DATA_TYPE_SAT_USE && decode_record(f, u))
                    used = std::max(used, u.sats.size());
                else if (vorn::data_sat_track_t t; f.key.type == vorn::DATA_TYPE_SAT_TRACK && decode_record(f, t)) {
                    tracked = std::max(tracked, t.sats.size());
                    for (const auto& s : t.sats)
                        look_angles = look_angles || (s.elevation > 0 && s.snr_valid && s.snr > 30);
                }
            },
            [&] { return have_h && have_pv && used >= 8 && tracked >= 4 && look_angles; }, first_position_ms);
        const std::string server_log = rig.server.stderr_text();
        EXPECT_EQ(rig.stop(), 0) << rig.emu.stderr_text();
        ASSERT_TRUE(have_h && have_pv) << server_log;
        EXPECT_GT(h.hdop, 0.3f);
        EXPECT_GT(pv.vdop, 0.3f);
        EXPECT_GE(pv.pdop, h.hdop);
        EXPECT_GE(pv.pdop, pv.vdop);
        EXPECT_GE(used, 8u);
        EXPECT_GE(tracked, 4u);
        EXPECT_TRUE(look_angles);
    }
}

// Every family's list of used satellites names them as its tracking records
// do: the application counts a listed satellite among those tracked in the
// list's system (in any system for a multi-system list), so all 14 of the
// open sky's used GPS and GLONASS satellites count.
TEST(EmulatorWithServer, EveryFamilysUsedSatellitesAreFoundAmongTheTracked)
{
    for (const char* family : {"misket", "dalrek", "pannix", "torvel"}) {
        SCOPED_TRACE(family);
        family_rig_t rig;
        const std::string err = rig.start(family);
        ASSERT_EQ(err, "") << rig.emu.stderr_text();
        vorn::data_sat_use_t use;
        std::map<std::uint32_t, std::set<unsigned>> tracked;  // ids by system
        rig.read_until(
            [&](const frame_t& f) {
                if (f.route != rig.port || f.key.category != cat_data)
                    return;
                if (vorn::data_sat_use_t u; f.key.type == vorn::DATA_TYPE_SAT_USE && decode_record(f, u)) {
                    if (u.sats.size() > use.sats.size())
                        use = u;
                } else if (vorn::data_sat_track_t t; f.key.type == vorn::DATA_TYPE_SAT_TRACK && decode_record(f, t)) {
                    for (const auto& s : t.sats)
                        tracked[t.system].insert(s.id);
                }
            },
            [&] { return use.sats.size() >= 14 && tracked[0].size() >= 8 && tracked[1].size() >= 6; },
            first_position_ms);
        const std::string server_log = rig.server.stderr_text();
        EXPECT_EQ(rig.stop(), 0) << rig.emu.stderr_text();
        ASSERT_EQ(use.sats.size(), 14u) << server_log;
        std::vector<unsigned> lost;
        for (const auto& s : use.sats) {
            bool found = false;
            for (const auto& [system, ids] : tracked)
                found = found || ((use.multi_system || system == use.system) && ids.count(s.id));
            if (!found)
                lost.push_back(s.id);
        }
        EXPECT_TRUE(lost.empty()) << lost.size() << " used satellites not found, first id " << lost.front()
                                  << "; list of system " << use.system << ", multi-system " << use.multi_system;
    }
}

TEST(EmulatorWithServer, EveryFamilyGivesPresentPositionsThroughItsDriver)
{
    for (const char* family : {"misket", "dalrek", "pannix", "torvel"}) {
        SCOPED_TRACE(family);
        emulator_process_t emu;
        ASSERT_TRUE(emu.start({"--family", family}));
        const std::string path = emu.line_after("pty ", 10000);
        ASSERT_FALSE(path.empty()) << emu.stderr_text();

        server_process_t server;
        ASSERT_TRUE(server.start({"--no-serial", "--serial", path}));
        wire_client_t client;
        ASSERT_EQ(server.connect_client(client), "");
        ASSERT_TRUE(client.handshake(start_ms)) << server.stderr_text();
        std::uint32_t port = 0xffffffffu;
        for (const auto& f : client.history())
            if (is_event(f, ev_port_added) && payload_from<port_added_ev_t>(f.contents).path == path)
                port = f.route;
        ASSERT_NE(port, 0xffffffffu) << server.stderr_text();

        ASSERT_TRUE(client.request(port, req_load_device, load_device_req_t{family, std::string(family) + " one"}));
        ASSERT_TRUE(client.request(port, req_configure_serial, configure_serial_req_t{}));
        const auto pos = client.wait_for([&](const frame_t& f) { return position_time(f, port) > 0; },
                                          first_position_ms);
        ASSERT_TRUE(pos) << server.stderr_text() << emu.stderr_text();
        const double now =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        // a position of the present, not of a fixed week long past
        EXPECT_NEAR(position_time(*pos, port), now, 60.0);

        client.close();
        server.stop();
        EXPECT_EQ(emu.finish(5000, true), 0) << emu.stderr_text();
    }
}

// What the error-ellipse plots draw: pseudorange statistics with the
// error ellipse's axes and orientation, of the present time (the plots take
// none older than 3 s), from each receiver the application offers and from
// the Simulator. The misket and dalrek drivers ask for PSEUDORANGESTATSB,
// the pannix and torvel drivers for the GST sentence, the V500's driver for
// GPGST; each receiver sends what its driver asks for. All six run side by
// side, each with its own server, at the drivers' real periods.
struct stats_case_t {
    const char* family;  // the emulator's; null: the Simulator
    const char* driver;
    std::uint32_t baud;
};
const stats_case_t stats_cases[] = {
    {"misket", "misket", 115200}, {"dalrek", "dalrek", 115200},        {"pannix", "pannix", 115200},
    {"torvel", "torvel", 115200}, {"v500", "hemisphereV500", 19200}, {nullptr, "sim", 0},
};

TEST(EmulatorWithServer, EveryReceiverGivesErrorEllipseStatistics)
{
    const double started = wall_now();
    std::vector<std::unique_ptr<family_rig_t>> rigs;
    for (const auto& c : stats_cases) {
        rigs.push_back(std::make_unique<family_rig_t>());
        const std::string err = c.family ? rigs.back()->start(c.family, c.driver, c.baud) : rigs.back()->start_simulator();
        ASSERT_EQ(err, "") << c.driver << ": " << rigs.back()->emu.stderr_text() << rigs.back()->server.stderr_text();
    }
    std::vector<vorn::data_pr_stats_t> stats(rigs.size());
    std::vector<double> read_at(rigs.size(), 0.0);
    std::vector<bool> got(rigs.size(), false);
    const auto take = [&](std::size_t i, const frame_t& f) {
        if (f.route != rigs[i]->port || f.key.category != cat_data || f.key.type != vorn::DATA_TYPE_PR_STATS)
            return;
        vorn::data_pr_stats_t r;
        if (!decode_record(f, r) || !r.semi_major_valid || !r.semi_minor_valid || !r.orientation_valid)
            return;
        stats[i] = r;
        read_at[i] = wall_now();
        got[i] = true;
    };
    read_all_until(rigs, take, [&](std::size_t i) { return bool(got[i]); }, first_position_ms);
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        SCOPED_TRACE(stats_cases[i].driver);
        const std::string server_log = rigs[i]->server.stderr_text();
        const int exit_code = rigs[i]->stop();
        EXPECT_TRUE(got[i]) << "no pseudorange statistics with an error ellipse\n" << server_log;
        if (!got[i])
            continue;
        EXPECT_GT(stats[i].semi_minor, 0.0f);
        EXPECT_GE(stats[i].semi_major, stats[i].semi_minor);
        EXPECT_GE(stats[i].orientation, 0.0f);
        EXPECT_LE(stats[i].orientation, float(2 * M_PI));
        EXPECT_TRUE(of_the_present(stats[i].timestamp, started, read_at[i]));
        if (stats_cases[i].family) {
            EXPECT_EQ(exit_code, 0) << rigs[i]->emu.stderr_text();
        }
    }
}

// The receiver's own quality control, which the maker's four drivers ask
// for every second: the summary ($PNCTGST) an error-ellipse plot shows in
// its IMCA mode, with its latitude, longitude and height errors and the
// F-test, the GBS errors and the minimal detectable error ($PNCTMDE), all of
// the present time.
TEST(EmulatorWithServer, EveryMakerReceiverGivesItsQualityControl)
{
    const double started = wall_now();
    const char* const families[] = {"misket", "dalrek", "pannix", "torvel"};
    std::vector<std::unique_ptr<family_rig_t>> rigs;
    for (const char* family : families) {
        rigs.push_back(std::make_unique<family_rig_t>());
        const std::string err = rigs.back()->start(family);
        ASSERT_EQ(err, "") << family << ": " << rigs.back()->emu.stderr_text();
    }
    struct heard_t {
        std::optional<vorn::data_qc_t> summary;
        std::optional<vorn::data_qc_gbs_t> gbs;
        std::optional<vorn::data_qc_mde_t> mde;
        double read_at = 0;
        bool all() const { return summary && gbs && mde; }
    };
    std::vector<heard_t> heard(rigs.size());
    const auto take = [&](std::size_t i, const frame_t& f) {
        if (f.route != rigs[i]->port || f.key.category != cat_data)
            return;
        heard_t& h = heard[i];
        if (vorn::data_qc_t r; f.key.type == vorn::DATA_TYPE_QC && decode_record(f, r)) {
            h.read_at = wall_now();
            h.summary = r;
        } else if (vorn::data_qc_gbs_t g; f.key.type == vorn::DATA_TYPE_QC_GBS && decode_record(f, g))
            h.gbs = g;
        else if (vorn::data_qc_mde_t m; f.key.type == vorn::DATA_TYPE_QC_MDE && decode_record(f, m))
            h.mde = m;
    };
    read_all_until(rigs, take, [&](std::size_t i) { return heard[i].all(); }, first_position_ms);
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        SCOPED_TRACE(families[i]);
        const std::string server_log = rigs[i]->server.stderr_text();
        EXPECT_EQ(rigs[i]->stop(), 0) << rigs[i]->emu.stderr_text();
        const heard_t& h = heard[i];
        EXPECT_TRUE(h.summary) << "no quality-control summary\n" << server_log;
        EXPECT_TRUE(h.gbs) << "no GBS errors\n" << server_log;
        EXPECT_TRUE(h.mde) << "no minimal detectable error\n" << server_log;
        if (h.summary) {
            EXPECT_GT(h.summary->lat_error, 0.0f);
            EXPECT_GT(h.summary->lon_error, 0.0f);
            EXPECT_GT(h.summary->alt_error, 0.0f);
            EXPECT_GE(h.summary->semi_major, h.summary->semi_minor);
            EXPECT_TRUE(h.summary->f_test_passed);
            EXPECT_TRUE(of_the_present(h.summary->timestamp, started, h.read_at));
        }
        if (h.gbs) {
            EXPECT_GT(h.gbs->lat_error, 0.0f);
            EXPECT_EQ(h.gbs->failed_sat, 0u);
        }
        if (h.mde) {
            EXPECT_EQ(h.mde->prn, 5u);
            EXPECT_GT(h.mde->mde, 0.0f);
        }
    }
}

// A receiver listening for the server (--listen) takes one link after the
// other, as a receiver on the network does when the application quits and
// starts again, and keeps what it was set to across them: an output list
// set on the first link is still there on the third, with the real server
// and the misket driver on the second.
TEST(EmulatorWithServer, AListeningReceiverTakesTheNextLinkWithItsSettings)
{
    emulator_process_t emu;
    ASSERT_TRUE(emu.start({"--family", "misket", "--listen", "0"}));
    const std::string bound = emu.line_after("listening on 127.0.0.1:", start_ms, true);
    ASSERT_FALSE(bound.empty()) << emu.stderr_text();
    const unsigned tcp = unsigned(std::stoul(bound));

    const std::string set = "[OUTPUT]NMEAGGA,ONTIME,0.200000,2";
    {
        receiver_emulator_t peer;  // a terminal program on the receiver's port
        ASSERT_EQ(peer.connect_tcp("127.0.0.1", tcp, start_ms), "");
        ASSERT_TRUE(peer.write(set + "\r\n"));
        ASSERT_TRUE(peer.wait_received("[OK]OUTPUT", start_ms)) << peer.received();
    }
    ASSERT_TRUE(emu.wait_lines("link closed", 1, start_ms)) << emu.stderr_text();

    {
        server_process_t server;
        ASSERT_TRUE(server.start({"--no-serial"}));
        wire_client_t client;
        ASSERT_EQ(server.connect_client(client), "");
        ASSERT_TRUE(client.handshake(start_ms)) << server.stderr_text();
        net_cfg_t cfg;
        cfg.enabled = true;
        cfg.protocol = net_tcp_connect;
        cfg.remote_host_given = cfg.remote_port_given = true;
        cfg.remote_host = "127.0.0.1";
        cfg.remote_port = static_cast<std::uint16_t>(tcp);
        const std::uint32_t id = 10;
        ASSERT_TRUE(client.request(id, req_create_net_port, configure_net_req_t{"misket", "misket net", "net", cfg}));
        const auto pos =
            client.wait_for([&](const frame_t& f) { return position_time(f, id) > 0; }, first_position_ms);
        EXPECT_TRUE(pos) << server.stderr_text() << emu.stderr_text();
        client.close();
        server.stop();
    }
    ASSERT_TRUE(emu.wait_lines("link closed", 2, start_ms)) << emu.stderr_text();

    receiver_emulator_t peer;
    ASSERT_EQ(peer.connect_tcp("127.0.0.1", tcp, start_ms), "");
    ASSERT_TRUE(peer.write("[OUTPUT],,,2\r\n"));
    EXPECT_TRUE(peer.wait_received(set + "\r\n", start_ms)) << peer.received();
    peer.close();
    EXPECT_EQ(emu.finish(5000, true), 0) << emu.stderr_text();
}
