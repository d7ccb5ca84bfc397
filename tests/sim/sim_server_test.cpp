// The simulator and the tracker inside the real device server: data once a
// second, vessel motion, control commands, refused configurations, and the
// tracker's sentences on its own pseudo-terminal (or why there are none).

#include "receiver_emulator.h"
#include "server_process.h"
#include "wire_client.h"

#include "vorn/data_records.h"
#include "vorn/geodesy.h"
#include "vorn/sim_msgs.h"
#include "vorn/tracker_config.h"

#include "vorn/csv_builder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

using namespace hobrak_test;
namespace vw = vorn_wire;

namespace {

constexpr int wait_ms = 5000;
// The server loads every plug-in before it listens: slow under the
// sanitizers on a loaded machine.
constexpr int start_ms = 4 * wait_ms;

std::vector<std::uint8_t> contents_of(const vorn::msg_t& m)
{
    vorn::msg_encoder_t enc;
    m.encodeContents(enc);
    return enc.buffer();
}

bool is_record(const vw::frame_t& f, std::uint32_t route, vorn::data_type_t type)
{
    return f.key.category == vw::cat_data && f.route == route && f.key.type == type;
}

template <typename R>
R record_of(const vw::frame_t& f)
{
    vorn::msg_decoder_t dec(f.key, f.contents.data(), f.contents.size());
    R r;
    r.decodeContents(dec);
    return r;
}

class SimServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start({"--pty", "2", "--no-serial"}));
        ASSERT_EQ(server.connect_client(client), "") << server.stderr_text();
        ASSERT_TRUE(client.handshake(start_ms)) << server.stderr_text();
        for (const auto& f : client.history()) {
            if (vw::is_event(f, vw::ev_port_added)) {
                auto ev = vw::payload_from<vw::port_added_ev_t>(f.contents);
                if (ev.pseudo_terminal) {
                    pty_ids.push_back(f.route);
                    pty_paths.push_back(ev.path);
                }
            }
        }
        ASSERT_GE(pty_ids.size(), 2u);
    }

    void load(std::uint32_t port, const std::string& type)
    {
        ASSERT_TRUE(client.request(port, vw::req_load_device, vw::load_device_req_t{type, type + " device"}));
        auto ev = client.wait_for(
            [&](const vw::frame_t& f) {
                return vw::is_event(f, vw::ev_device_changed) && f.route == port
                    && vw::payload_from<vw::device_changed_ev_t>(f.contents).device_type == type;
            },
            wait_ms);
        ASSERT_TRUE(ev) << server.stderr_text();
        ASSERT_EQ(vw::payload_from<vw::device_changed_ev_t>(ev->contents).error, "") << server.stderr_text();
    }

    // The simulator on the first pseudo-terminal and a tracker on the
    // second, whose output `reader` hears.
    void loadSimAndTracker(receiver_emulator_t& reader)
    {
        ASSERT_EQ(reader.open_pty(pty_paths[1]), "");
        load(pty_ids[0], "sim");
        load(pty_ids[1], "tracker");
    }

    void send(std::uint32_t port, const vorn::msg_t& m)
    {
        ASSERT_TRUE(client.send_frame(port, m.key(), contents_of(m)));
    }

    vorn::data_pos_t next_position(std::uint32_t port)
    {
        auto f = client.wait_for([&](const vw::frame_t& f) { return is_record(f, port, vorn::DATA_TYPE_POS); },
                                 wait_ms);
        EXPECT_TRUE(f) << server.stderr_text();
        if (!f)
            return vorn::data_pos_t();
        auto r = record_of<vorn::data_pos_t>(*f);
        r.set_reserved(f->key.reserved);
        return r;
    }

    server_process_t server;
    wire_client_t client;
    std::vector<std::uint32_t> pty_ids;
    std::vector<std::string> pty_paths;
};

} // namespace

TEST_F(SimServer, OneDataSetPerSecondAndVesselMotion)
{
    const std::uint32_t sim = pty_ids[0];
    load(sim, "sim");

    // One position a second, stamped with the source port. A loaded
    // machine may hold a tick back (the next one then follows a second after
    // it, never sooner): no gap is much under a second, and the shortest gap
    // of a few is the period.
    auto a = next_position(sim);
    EXPECT_EQ(a.reserved(), sim);
    double shortest = 1e9;
    for (int i = 0; i < 3; ++i) {
        auto b = next_position(sim);
        EXPECT_GT(b.timestamp - a.timestamp, 0.7) << i;
        shortest = std::min(shortest, b.timestamp - a.timestamp);
        a = b;
    }
    EXPECT_NEAR(shortest, 1.0, 0.3);

    // vessel mode: one configuration report with the port id
    vorn::sim_config_t cfg;
    cfg.mode = vorn::SIM_MODE_VESSEL;
    send(sim, cfg);
    auto report = client.wait_for(
        [&](const vw::frame_t& f) {
            return f.key.category == vw::cat_device && f.key.type == vorn::SIM_CONFIG && f.route == sim;
        },
        wait_ms);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->key.reserved, sim);
    {
        vorn::msg_decoder_t dec(report->key, report->contents.data(), report->contents.size());
        vorn::sim_config_t back(dec);
        EXPECT_EQ(back.mode, vorn::SIM_MODE_VESSEL);
    }

    auto p0 = next_position(sim);
    auto p1 = next_position(sim);
    auto p2 = next_position(sim);
    const double dt = p2.timestamp - p1.timestamp;
    ASSERT_GT(dt, 0.5);
    const double d = vorn::calcRange(p1.lat, p1.lon, p2.lat, p2.lon);
    EXPECT_NEAR(d / dt, 1.03, 0.05);
    EXPECT_GT(p2.lat, p1.lat);  // north
    EXPECT_NEAR(p0.lon, p2.lon, 1e-9);

    // a speed command shows in the next speed record
    vorn::sim_control_t faster;
    faster.param = vorn::sim_control_t::PARAM_SPEED;
    faster.value = 2.0;
    send(sim, faster);
    auto sog = client.wait_for(
        [&](const vw::frame_t& f) {
            return is_record(f, sim, vorn::DATA_TYPE_SOG) && record_of<vorn::data_sog_t>(f).speed > 2.5f;
        },
        wait_ms);
    EXPECT_TRUE(sog);

    // an invalid configuration is refused: an error of the port comes back,
    // no configuration report
    vorn::sim_config_t bad;
    bad.latitude = 4.0;
    send(sim, bad);
    auto refused = client.wait_for(
        [&](const vw::frame_t& f) {
            return (f.key.category == vw::cat_device && f.key.type == vorn::SIM_CONFIG && f.route == sim)
                || (vw::is_event(f, vw::ev_error) && f.route == sim);
        },
        wait_ms);
    ASSERT_TRUE(refused);
    ASSERT_TRUE(vw::is_event(*refused, vw::ev_error));
    auto err = vw::payload_from<vw::error_ev_t>(refused->contents);
    EXPECT_EQ(err.request, std::uint32_t(vorn::SIM_CONFIG));
    EXPECT_NE(err.text.find("Simulator configuration refused"), std::string::npos) << err.text;
    EXPECT_NE(server.stderr_text().find("configuration refused"), std::string::npos);
}

// A tracker opened with no source device says so, and writes nothing
// although the simulator beside it streams; named as its source, the
// simulator's position goes out.
TEST_F(SimServer, TrackerWithoutASourceSaysSoThenWritesOnceGivenOne)
{
    const std::uint32_t sim = pty_ids[0];
    const std::uint32_t tracker = pty_ids[1];
    receiver_emulator_t reader;
    ASSERT_NO_FATAL_FAILURE(loadSimAndTracker(reader));
    auto said = client.wait_for(
        [&](const vw::frame_t& f) { return vw::is_event(f, vw::ev_error) && f.route == tracker; }, wait_ms);
    ASSERT_TRUE(said) << server.stderr_text();
    const auto err = vw::payload_from<vw::error_ev_t>(said->contents);
    EXPECT_EQ(err.request, std::uint32_t(vorn::tracker_config_t::TYPE));
    EXPECT_NE(err.text.find("no source device"), std::string::npos) << err.text;
    EXPECT_NE(server.stderr_text().find("no source device"), std::string::npos) << server.stderr_text();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (std::chrono::steady_clock::now() < until)
        reader.pump(100);
    EXPECT_EQ(reader.received(), "");

    vorn::tracker_config_t cfg;
    cfg.devices.push_back({static_cast<std::int8_t>(sim), true, false});
    cfg.interval = 1;
    send(tracker, cfg);
    EXPECT_TRUE(reader.wait_received("GGA,", 4000)) << reader.received();
}

TEST_F(SimServer, TrackerWritesSentencesFedByTheSimulator)
{
    const std::uint32_t sim = pty_ids[0];
    const std::uint32_t tracker = pty_ids[1];
    receiver_emulator_t reader;
    ASSERT_NO_FATAL_FAILURE(loadSimAndTracker(reader));

    vorn::tracker_config_t cfg;
    cfg.devices.push_back({static_cast<std::int8_t>(sim), true, true});
    cfg.interval = 1;
    send(tracker, cfg);
    auto report = client.wait_for(
        [&](const vw::frame_t& f) {
            return f.key.category == vw::cat_device && f.key.type == vorn::tracker_config_t::TYPE
                && f.route == tracker;
        },
        wait_ms);
    ASSERT_TRUE(report);

    EXPECT_TRUE(reader.wait_received("GGA,", 4000)) << reader.received();
    EXPECT_TRUE(reader.wait_received("HDT,", 4000)) << reader.received();

    // at most one GGA per interval: count over about three seconds
    reader.clear_received();
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3200);
    while (std::chrono::steady_clock::now() < until)
        reader.pump(100);
    std::size_t n = 0;
    for (std::size_t pos = 0; (pos = reader.received().find("GGA,", pos)) != std::string::npos; ++pos)
        ++n;
    EXPECT_GE(n, 2u);
    EXPECT_LE(n, 4u);
}

namespace {

// The lines of a file (empty when it is not there).
std::vector<std::string> lines_of(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::size_t cells_of(const std::string& line) { return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1; }

// The files in `dir` whose names start with `prefix`, in name order (a
// period may turn while a test runs: then there are two).
std::vector<std::string> files_with(const std::string& dir, const std::string& prefix)
{
    std::vector<std::string> found;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name;
            if (name.rfind(prefix, 0) == 0)
                found.push_back(dir + "/" + name);
        }
        closedir(d);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Waits (serving the client) until the files of `prefix` hold `rows` rows
// under their headers; returns the files' lines, each file's header first.
std::vector<std::vector<std::string>> wait_rows(wire_client_t& client, const std::string& dir,
                                                const std::string& prefix, std::size_t rows)
{
    std::vector<std::vector<std::string>> files;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        files.clear();
        std::size_t n = 0;
        for (const std::string& path : files_with(dir, prefix)) {
            files.push_back(lines_of(path));
            n += files.back().empty() ? 0 : files.back().size() - 1;
        }
        if (n >= rows)
            break;
        client.drain(100);
    }
    return files;
}

} // namespace

// The simulator's records are logged like any device's; the server answers
// logging and CSV requests with the state reached and the reason of a
// failure, and reports the CSV channel of every device that writes rows.
TEST_F(SimServer, LoggingAndCsvOutputReportWhatHappened)
{
    const std::uint32_t sim = pty_ids[0];
    load(sim, "sim");
    auto channel = client.wait_event(vw::ev_csv_output_config, wait_ms, sim, false);
    ASSERT_TRUE(channel) << "no CSV channel report\n" << server.stderr_text();
    EXPECT_FALSE(vw::payload_from<vw::csv_output_config_t>(channel->contents).enabled);

    const std::string dir = server.data_dir() + "/logs";
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    auto log_answer = [&](const vw::log_config_t& req) {
        EXPECT_TRUE(client.request(sim, vw::req_log_config, req));
        auto ev = client.wait_event(vw::ev_log_config, wait_ms, sim, false);
        EXPECT_TRUE(ev) << server.stderr_text();
        return ev ? vw::payload_from<vw::log_config_t>(ev->contents) : vw::log_config_t{};
    };
    vw::log_config_t log{true, false, dir, "simlog"};
    log.new_file_mode = 0;
    auto state = log_answer(log);
    EXPECT_TRUE(state.enabled);
    EXPECT_EQ(state.error, "");
    // rows come once a second: the header and at least two epochs
    auto logged = wait_rows(client, dir, "simlog_", 2);
    ASSERT_FALSE(logged.empty()) << server.stderr_text();
    for (const std::string& path : files_with(dir, "simlog_"))
        EXPECT_EQ(path.substr(path.size() - 4), ".csv");
    for (const auto& lines : logged) {
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], vorn::csv_builder_t::header());
        // full rows with the position filled
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_EQ(cells_of(lines[i]), cells_of(lines[0])) << lines[i];
            EXPECT_NE(lines[i].substr(lines[i].find(',') + 1, 1), ",") << "no latitude: " << lines[i];
        }
    }

    // a folder that is not there: stopped, with the reason
    log.directory = dir + "/missing";
    state = log_answer(log);
    EXPECT_FALSE(state.enabled);
    EXPECT_NE(state.error.find(dir + "/missing/simlog_"), std::string::npos) << state.error;
    EXPECT_NE(state.error.find("No such file or directory"), std::string::npos) << state.error;

    // CSV output into a folder, hourly files, two columns
    auto csv_answer = [&](const vw::csv_output_config_t& req) {
        EXPECT_TRUE(client.request(sim, vw::req_csv_output_config, req));
        auto ev = client.wait_event(vw::ev_csv_output_config, wait_ms, sim, false);
        EXPECT_TRUE(ev) << server.stderr_text();
        return ev ? vw::payload_from<vw::csv_output_config_t>(ev->contents) : vw::csv_output_config_t{};
    };
    const std::string csv_dir = server.data_dir() + "/csv";
    ASSERT_EQ(mkdir(csv_dir.c_str(), 0700), 0);
    vw::csv_output_config_t csv;
    csv.enabled = true;
    csv.path = csv_dir;
    csv.base_name = "sim device";
    csv.new_file_mode = 1;
    csv.delete_age = 86400;
    csv.fields = (1u << vorn::csv_builder_t::COL_HDOP) | (1u << vorn::csv_builder_t::COL_SATS_USED);
    auto csv_state = csv_answer(csv);
    EXPECT_TRUE(csv_state.enabled) << csv_state.error;
    EXPECT_EQ(csv_state.fields, csv.fields);
    EXPECT_EQ(csv_state.new_file_mode, 1);
    auto written = wait_rows(client, csv_dir, "sim device_", 2);
    ASSERT_FALSE(written.empty()) << server.stderr_text();
    std::size_t rows = 0;
    for (const auto& lines : written) {
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "time,sats_used,hdop");
        for (std::size_t i = 1; i < lines.size(); ++i, ++rows)
            EXPECT_EQ(cells_of(lines[i]), 3u) << lines[i];
    }
    EXPECT_GE(rows, 2u);

    // the fixed mode given a folder: refused with the reason, nothing written
    csv.new_file_mode = 3;
    csv_state = csv_answer(csv);
    EXPECT_FALSE(csv_state.enabled);
    EXPECT_EQ(csv_state.error, csv_dir + ": is a folder, not a file");

    // a client that joins later learns both channels with the port
    wire_client_t late;
    ASSERT_EQ(late.connect(server.socket_path(), wait_ms), "");
    ASSERT_TRUE(late.handshake(wait_ms));
    bool log_seen = false, csv_seen = false;
    for (const auto& f : late.history()) {
        if (vw::is_event(f, vw::ev_log_config) && f.route == sim) {
            log_seen = true;
            EXPECT_NE(vw::payload_from<vw::log_config_t>(f.contents).error, "");
        }
        if (vw::is_event(f, vw::ev_csv_output_config) && f.route == sim) {
            csv_seen = true;
            EXPECT_EQ(vw::payload_from<vw::csv_output_config_t>(f.contents).error, csv_dir + ": is a folder, not a file");
        }
    }
    EXPECT_TRUE(log_seen && csv_seen);
}
