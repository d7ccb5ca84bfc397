// Decode throughput of the Hemisphere driver core: a connected device fed a
// realistic receiver stream (1 Hz GGA, GSA, GSV, GST, VTG, ZDA, "$BIN" 1,
// 94 and 209, replies) in 64-byte reads as the server delivers it, with
// every handler registered. Reports MB/s and allocations per frame (goal:
// at least 100 MB/s, at most 2 allocations per frame).

#include <benchmark/benchmark.h>

#include "bramlet/bramlet.h"
#include "hemisphere_fixtures.h"
#include "hemisphere_uimsg/device_info.h"

#include "vorn/dev_controller.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>

namespace {
std::atomic<unsigned long> benchAllocations{0};
}

// operator delete frees what this operator new took from malloc
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n)
{
    ++benchAllocations;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace hemisphere_test;

namespace {

struct benchController_t : vorn::dev_controller_t {
    void handle_dev_msgs(unsigned, vorn::msg_list_t& l) override { l.clear_and_delete(); }
    bool get_net_port_cfg(unsigned, vorn::net_port_cfg_t&) override { return false; }
    bool get_port_cfg(unsigned, vorn::port_cfg_t& c) override
    {
        c.baud = 115200;
        return true;
    }
    unsigned port_id() const override { return 1; }
};

class benchDevice_t : public vorn::hemisphere::device::bramlet_t {
public:
    explicit benchDevice_t(vorn::dev_controller_t* c) : bramlet_t(c, "hemisphereVector: ") {}
    const vorn::deviceInfo_t& deviceInfo() const override { return vorn::deviceInfoHemisphereVector_t::instance(); }
};

void put(bytes& b, std::size_t at, const void* v, std::size_t n) { std::memcpy(b.data() + at, v, n); }

struct stream_t {
    bytes data;
    std::size_t frames = 0;
};

stream_t receiverStream(unsigned seconds)
{
    std::mt19937 rng(7);
    stream_t s;
    auto add = [&](const bytes& b) {
        s.data.insert(s.data.end(), b.begin(), b.end());
        ++s.frames;
    };
    auto text = [&](const std::string& t) {
        append(s.data, t);
        ++s.frames;
    };
    bytes b94(96, 0);
    const std::uint16_t leap = 18;
    put(b94, 90, &leap, 2);
    for (unsigned sec = 0; sec < seconds; ++sec) {
        const unsigned hh = 12 + sec / 3600, mm = (sec / 60) % 60, ss = sec % 60;
        char t[16];
        std::snprintf(t, sizeof t, "%02u%02u%02u.00", hh % 24, mm, ss);
        const std::string time(t);
        text(sentence("$GNGGA," + time + ",5000.0000,N,00800.0000,E,2,12,0.8,100.0,M,47.0,M,3.0,0000"));
        text(sentence("$GNGSA,A,3,01,03,06,09,12,17,19,22,25,,,,1.5,0.8,1.2"));
        for (int g = 1; g <= 3; ++g)
            text(sentence("$GPGSV,3," + std::to_string(g) + ",12,01,45,120,44,03,30,200,41,06,60,080,47,09,15,300,38"));
        text(sentence("$GPGST," + time + ",1.2,0.8,0.5,45.0,0.6,0.7,1.1"));
        text(sentence("$GPVTG,54.7,T,,M,5.5,N,10.2,K,D"));
        text(sentence("$GPZDA," + time + ",15,12,2026,00,00"));
        bytes b1(52, 0);
        const std::uint16_t week = 2400;
        const double tow = 100000.0 + sec, lat = 50.0, lon = 8.0;
        put(b1, 2, &week, 2);
        put(b1, 4, &tow, 8);
        put(b1, 12, &lat, 8);
        put(b1, 20, &lon, 8);
        add(binBlock(1, b1));
        if (sec % 10 == 0)
            add(binBlock(94, b94));
        bytes b209(332, 0);
        put(b209, 0, &tow, 8);
        put(b209, 8, &week, 2);
        for (int i = 0; i < 20; ++i) {
            const std::uint64_t v = static_cast<std::uint64_t>(1 + i) | (static_cast<std::uint64_t>(i % 2) << 6) | (1u << 15)
                                    | (static_cast<std::uint64_t>(rng() % 90) << 16);
            put(b209, 12 + 8 * i, &v, 8);
        }
        add(binBlock(209, b209));
        text(sentence("$>JTAU,COG,30"));
        text(sentence("$JQUERY,GUIDE,YES"));
    }
    return s;
}

const stream_t& stream()
{
    static const stream_t s = receiverStream(600);
    return s;
}

void BM_DriverDecode64(benchmark::State& state)
{
    const stream_t& s = stream();
    benchController_t ctl;
    benchDevice_t dev(&ctl);
    vorn::msg_list_t out;
    dev.init(out);
    const std::string port = sentence("$>JSHOW,THISPORT,PORTA");
    dev.decode(1.0, static_cast<unsigned>(port.size()), reinterpret_cast<const std::uint8_t*>(port.data()), out);
    out.clear_and_delete();
    unsigned long allocations = 0;
    bytes pending;
    pending.reserve(4096);  // the server's receive buffer: no allocation of its own
    for (auto _ : state) {
        pending.clear();
        const unsigned long before = benchAllocations.load();
        for (std::size_t at = 0; at < s.data.size(); at += 64) {
            const std::size_t n = std::min<std::size_t>(64, s.data.size() - at);
            pending.insert(pending.end(), s.data.begin() + static_cast<std::ptrdiff_t>(at),
                           s.data.begin() + static_cast<std::ptrdiff_t>(at + n));
            const unsigned used = dev.decode(2.0, static_cast<unsigned>(pending.size()), pending.data(), out);
            pending.erase(pending.begin(), pending.begin() + used);
            out.clear_and_delete();
        }
        allocations += benchAllocations.load() - before;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.data.size()));
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * s.frames);
}
BENCHMARK(BM_DriverDecode64)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
