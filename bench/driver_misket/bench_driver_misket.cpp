// A driver's decode on a 20 Hz stream (PVT1B and CHNLSTATUS1B per epoch, a
// GPS almanac first; the families share these layouts): bytes per second,
// records per second and heap allocations per frame, with the stream
// offered in 512-byte reads as the server does. Built for the misket driver
// (bench_driver_misket) and, with BENCH_DALREK, the dalrek driver
// (bench_driver_dalrek).

#ifdef BENCH_DALREK
#include "dalrek_device.h"
using device_t = dalrek_device_t;
#else
#include "misket_device.h"
using device_t = misket_device_t;
#endif
#include "misket_receiver.h"

#include "devengine/test_access.h"

#include <benchmark/benchmark.h>

#include "bench_passes.h"

#include <cstdlib>
#include <new>
#include <string>

#include "counting_new.h"

namespace {
std::atomic<unsigned long>& allocations = counting_new::calls;
}

namespace {

struct controller_t : vorn::dev_controller_t {
    void handle_dev_msgs(unsigned, vorn::msg_list_t& l) override { l.clear_and_delete(); }
    bool get_net_port_cfg(unsigned, vorn::net_port_cfg_t&) override { return false; }
    bool get_port_cfg(unsigned, vorn::port_cfg_t&) override { return false; }
    unsigned port_id() const override { return 0; }
};

using rx = hobrak_test::misket_receiver_t;

// `armed`: a user's read-back armed all along (a request accepted, its
// rows' answer awaited), on the driver's own clock so that it stays armed.
void decode_stream(benchmark::State& state, bool armed)
{
    // one minute of epochs
    std::string stream;
    unsigned frames = 0;
    for (unsigned ms = 0; ms < 60000; ms += 50, frames += 2)
        stream += rx::pvt1b(ms) + rx::chnlstatus1b(ms);
    controller_t ctl;
    device_t dev(&ctl);
    const std::string alm = rx::gps_alm1b();
    vorn::msg_list_t out;
    dev.decode(1.0, static_cast<unsigned>(alm.size()), reinterpret_cast<const unsigned char*>(alm.data()), out);
    out.clear_and_delete();
    if (armed) {
        devengine::test_access_t::test_clock_(dev) = 1000.0;
        devengine::test_access_t::readback_(dev).arm({0}, 1000.0, 1000.0);
        devengine::test_access_t::queries(dev).add(0);  // the armed row asked again
    }

    std::size_t records = 0, allocs = 0;
    for (auto _ : state) {
        const auto* p = reinterpret_cast<const unsigned char*>(stream.data());
        std::size_t left = stream.size(), carry = 0;
        const std::size_t before = allocations;
        while (left > 0 || carry > 0) {
            const std::size_t take = std::min<std::size_t>(512, left);
            const unsigned n = static_cast<unsigned>(carry + take);
            const unsigned used = dev.decode(1.0, n, p, out);
            records += out.size();
            out.clear_and_delete();
            if (used == 0 && take == 0)
                break;
            p += used;
            left -= take;
            carry = n - used;
        }
        allocs += allocations - before;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
    state.counters["records_per_s"] = benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / (state.iterations() * frames);
    state.counters["frames_per_pass"] = static_cast<double>(frames);
    state.counters["bytes_per_pass"] = static_cast<double>(stream.size());
}
void BM_DecodeStream20Hz(benchmark::State& state) { decode_stream(state, false); }
void BM_DecodeStream20HzReadbackArmed(benchmark::State& state) { decode_stream(state, true); }
BENCHMARK(BM_DecodeStream20Hz)->Unit(benchmark::kMillisecond)->Apply(bench_passes::from_environment);
BENCHMARK(BM_DecodeStream20HzReadbackArmed)->Unit(benchmark::kMillisecond)->Apply(bench_passes::from_environment);

} // namespace

BENCHMARK_MAIN();
