// The firmware update's costs: the package scan of a 30 MB package (the
// worker's pass over every file before anything is sent), the web package
// check of a 30 MB package, and the firmware bytes per second through the
// real server and plug-in to the emulated bootloader on a pseudo-terminal
// at 115200 baud, set against what the line can carry (11520 bytes/s).

#include "devengine/fw_scan.h"
#include "devengine/webui_scan.h"
#include "firmware_package_maker.h"
#include "misket_stateful_receiver.h"
#include "server_process.h"
#include "wire_client.h"

#include "misket_msg/messages.h"
#include "vorn/msg_codec.h"
#include "vorn/webui_pkg.h"

#include <benchmark/benchmark.h>

#include "bench_passes.h"

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <functional>
#include <fstream>
#include <unistd.h>

namespace {

using namespace hobrak_test;
using namespace vorn_wire;

// mkstemp creates the file, so the name is already taken by an empty file when it is returned.
// Callers reopen it by name to fill it, and have to remove it themselves.
std::string temp_path()
{
    // An array and not a pointer to a literal, because mkstemp writes the chosen name over the six
    // X characters.
    char tmpl[] = "/tmp/bench_pkg_XXXXXX";
    const int fd = mkstemp(tmpl);
    ::close(fd);
    return tmpl;
}

// A firmware package of about 30 MB: NAV and PIOAPP, 250-byte records.
const std::string& big_firmware()
{
    // The lambda runs on the first call only; later calls return the same path without writing
    // again.
    static const std::string path = [] {
        const std::string p = temp_path();
        std::ofstream f(p, std::ios::binary);
        f << fw_component(2, 0x100000, 52000, 250) << fw_component(6, 0x4000000, 6000, 250);
        // The stream is flushed and closed as the lambda returns, so the path is not handed out
        // before the file is complete.
        return p;
    }();
    return path;
}

void BM_FirmwarePackageScan30MB(benchmark::State& state)
{
    std::int64_t bytes = 0;
    for (auto _ : state) {
        using package_t = devengine::fwu::quintar_package_t;
        devengine::fwu::scan_item_t<package_t> nav, pio;
        // Both items name the same package and differ in type and index, so one scan has to find
        // two components in it.
        nav.filename = pio.filename = big_firmware();
        nav.type = QUINTAR_FW_NAV, nav.file_index = 0;
        pio.type = QUINTAR_FW_PIOAPP, pio.file_index = 1;
        devengine::fwu::scan_thread_t<package_t> scan;
        if (!scan.run_here({&nav, &pio}))
            state.SkipWithError("the package did not scan");
        // Opened at its end, the file gives its size from tellg without being read. The package
        // counts once per iteration, although two items were scanned.
        std::ifstream f(big_firmware(), std::ios::binary | std::ios::ate);
        bytes += static_cast<std::int64_t>(f.tellg());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_FirmwarePackageScan30MB)->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(bench_passes::from_environment);

void BM_WebPackageCheck30MB(benchmark::State& state)
{
    const std::string path = temp_path();
    {
        // The inner scope destroys the writer before the check opens the file. The content is 100
        // pages of 300000 bytes, 30000000 in all, and is written outside the timed loop.
        vorn::webui_pkg_writer_t w;
        w.open(path);
        const std::string file(300000, 'w');
        for (int i = 0; i < 100; ++i)
            w.add_file("pages/page" + std::to_string(i) + ".html", file.data(), static_cast<std::uint32_t>(file.size()));
        w.finish();
    }
    std::int64_t bytes = 0;
    for (auto _ : state) {
        std::uint32_t total = 0;
        std::string why;
        if (!devengine::webui::scan_thread_t<vorn::webui_pkg_reader_t>::check(path, total, why, [] { return false; }))
            state.SkipWithError("the package did not pass");
        // The rate rests on the total that the check itself reports, not on the size of the file.
        bytes += total;
    }
    state.SetBytesProcessed(bytes);
    std::remove(path.c_str());
}
BENCHMARK(BM_WebPackageCheck30MB)->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(bench_passes::from_environment);

// ---- firmware through the server ---------------------------------------------

struct session_t {
    // Members are destroyed in reverse order, so the emulator and the client go before the server
    // they talk to.
    server_process_t server;
    wire_client_t client;
    misket_stateful_receiver_t emu;
    // Route of the pseudo-terminal port; 0 until start() has found one.
    std::uint32_t port = 0;

    // Brings the chain up in order: server, client, driver on the port, then the emulator on the
    // terminal. The first step that fails ends it with false.
    bool start()
    {
        if (!server.start({}, {{"VORN_DRIVER_TIME_SCALE", "10"}}) || client.connect(server.socket_path(), 5000) != ""
            || !client.handshake(5000))
            return false;
        std::string pty;
        // Port events that came with the handshake are read from the history. The pty.empty() test
        // keeps the first pseudo-terminal, with its route, when there are several.
        for (const auto& f : client.history())
            if (is_event(f, ev_port_added) && payload_from<port_added_ev_t>(f.contents).pseudo_terminal && pty.empty())
                pty = payload_from<port_added_ev_t>(f.contents).path, port = f.route;
        if (pty.empty() || !client.request(port, req_load_device, load_device_req_t{"misket", "misket bench"}))
            return false;
        if (!client.wait_for([&](const frame_t& f) { return is_event(f, ev_device_changed) && f.route == port; }, 5000))
            return false;
        // The emulator answers only while serve() runs, so from here on waiting goes through
        // serve_until() and not through client.wait_for().
        return emu.open_pty(pty).empty() && serve_until([&](const frame_t& f) {
                   return f.key.category == cat_device && f.key.type == 2 && f.route == port;
               }, 15000);
    }
    // Emulator and client share this thread: each round serves the emulator, then drains the
    // frames that have arrived. Frames that do not match are dropped, and those behind a match
    // stay queued for the next call, so successive waits must follow the order of the events.
    bool serve_until(const std::function<bool(const frame_t&)>& p, int ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            emu.serve(5);
            while (auto f = client.next(0))
                if (p(*f))
                    return true;
        }
        return false;
    }
};

// State text of a firmware event, or empty.
std::string fw_text(const frame_t& f)
{
    // The text starts at byte 9, after a 4-byte length at byte 5; shorter contents would make the
    // copy below read past the end.
    if (f.key.category != cat_event || f.key.type != ev_fwu_state || f.contents.size() < 9)
        return {};
    std::uint32_t n = 0;
    std::memcpy(&n, &f.contents[5], 4);
    // The length is cut to what is there: 20 bytes of contents that announce 50 characters give 20
    // - 9 = 11.
    return std::string(f.contents.begin() + 9, f.contents.begin() + 9 + std::min<std::size_t>(n, f.contents.size() - 9));
}

void BM_FirmwareBytesPerSecondOnPty115200(benchmark::State& state)
{
    session_t s;
    if (!s.start()) {
        state.SkipWithError("the server and emulator did not connect");
        return;
    }
    const std::string path = temp_path();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // first update names it. It holds 400 * 250 = 100000 data bytes, at least 8.7 s at 11520
    // bytes/s.
    std::ofstream(path, std::ios::binary) << fw_component(2, 0x100000, 400, 250);
    double bytes = 0, seconds = 0;
    for (auto _ : state) {
        vorn::misket_firmware_update_t m;
        m.recs.resize(1);
        m.recs[0].component = vorn::misket_fw_component_t::fw_nav;
        m.filename = path;
        vorn::msg_encoder_t enc;
        m.encodeContents(enc);
        s.client.send_frame(s.port, msg_key_t{cat_device, 37, reserved_default}, enc.buffer());
        auto t0 = std::chrono::steady_clock::time_point{};
        bool loading = false;
        const bool ok = s.serve_until([&](const frame_t& f) {
            // The clock runs from the first "Loading data" text to "Check CRC", which leaves out
            // the steps before and after the transfer. The flag stops a repeated text from
            // restarting the clock.
            const std::string t = fw_text(f);
            if (t == "NAV: Loading data" && !loading)
                t0 = std::chrono::steady_clock::now(), loading = true;
            return t == "NAV: Check CRC";
        }, 120000);
        if (!ok) {
            state.SkipWithError("the load did not end");
            break;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        bytes += 400 * 250;
        // Not timed by the counters: the update is followed to its end and to the next type 2
        // message, so that the next iteration does not start in the middle of this one.
        s.serve_until([](const frame_t& f) { return fw_text(f) == "Update complete"; }, 120000);
        s.serve_until([&](const frame_t& f) { return f.key.category == cat_device && f.key.type == 2; }, 30000);
    }
    std::remove(path.c_str());
    // Stays 0 when no load was completed, instead of dividing by zero.
    const double rate = seconds > 0 ? bytes / seconds : 0;
    state.counters["data_bytes_per_s"] = rate;
    // 115200 baud of 10-bit characters
    state.counters["of_line_limit"] = rate / 11520.0;
}
// Wall time is used because this thread mostly waits for the line, which CPU time would not show.
BENCHMARK(BM_FirmwareBytesPerSecondOnPty115200)
    ->Unit(benchmark::kSecond)
    ->Iterations(2)
    ->UseRealTime()
    ->Apply(bench_passes::from_environment);

} // namespace

// The server and the plug-ins are found next to this program's folder.
int main(int argc, char** argv)
{
    char exe[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    // readlink adds no terminator, so the string is built from the returned length. A folder set
    // by the caller is kept.
    if (n > 0 && !std::getenv("SUITE_BUILD_DIR")) {
        std::string dir(exe, static_cast<std::size_t>(n));
        dir = dir.substr(0, dir.rfind('/'));  // bin
        // Two cuts at the last slash: /b/bin/bench gives /b/bin, then /b. This comes before the
        // benchmarks run, since they start the server.
        setenv("SUITE_BUILD_DIR", dir.substr(0, dir.rfind('/')).c_str(), 0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
