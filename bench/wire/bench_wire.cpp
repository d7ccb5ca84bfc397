// Messages per second through the driver-side coder and the frame envelope:
// a data record and a write command, encoded and decoded.

#include "vorn/commands.h"
#include "vorn/data_records.h"
#include "vorn-wire/frame.h"

#include <benchmark/benchmark.h>

#include <cstring>

using namespace vorn;

namespace {

// Ids start at 1 while azimuth and elevation start at 0, so the last of the twelve entries gets id
// 12, azimuth 1.1 and elevation 0.55. The values are fixed, so runs work on the same record.
data_sat_track_t sample_track()
{
    data_sat_track_t t(0);
    t.set_time(1.7e9, 2300, 12345.0);
    t.sats.resize(12);
    for (std::size_t i = 0; i < t.sats.size(); ++i) {
        t.sats[i].id = static_cast<std::uint8_t>(i + 1);
        t.sats[i].azimuth = 0.1f * static_cast<float>(i);
        t.sats[i].elevation = 0.05f * static_cast<float>(i);
        t.sats[i].snr_valid = true;
        t.sats[i].snr = 40.0f;
    }
    return t;
}

data_pos_t sample_pos()
{
    data_pos_t p;
    p.set_time(1.7e9, 2300, 12345.0);
    p.lat_valid = p.lon_valid = true;
    p.lat = 0.9;
    p.lon = 0.2;
    return p;
}

// Encodes the contents and wraps them in a frame, as the server sends them.
void frame_of(const msg_t& m, std::vector<std::uint8_t>& out)
{
    // A new encoder per call puts its construction inside the time of the encode benchmarks. The
    // output vector belongs to the caller, and clear() leaves its capacity alone.
    msg_encoder_t enc;
    m.encodeContents(enc);
    out.clear();
    vorn_wire::encode_frame(out, 3, m.key(), enc.data(), enc.count());
}

template <typename M>
void encode_bench(benchmark::State& state, const M& m)
{
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        frame_of(m, out);
        // Without this the compiler may drop work whose result nobody reads.
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
    // The size of the last frame stands for all of them because each pass encodes the same
    // message: 1000 passes over a 40-byte frame count as 40000 bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}

template <typename M>
void decode_bench(benchmark::State& state, const M& m)
{
    std::vector<std::uint8_t> bytes;
    // Encoded once before the loop, so only decoding is timed.
    frame_of(m, bytes);
    for (auto _ : state) {
        // A new reader for each pass carries no bytes over from the one before; its construction
        // is timed too.
        vorn_wire::frame_reader_t reader;
        reader.feed(bytes.data(), bytes.size());
        auto f = reader.next();
        msg_decoder_t dec(f->key, f->contents.data(), f->contents.size());
        // The choice has to be made at compile time: the branch not taken is never instantiated,
        // so a data record type needs no default constructor for the other branch.
        if constexpr (std::is_base_of_v<data_msg_t, M>) {
            auto rec = decode_data_msg(dec);
            benchmark::DoNotOptimize(rec.get());
        } else {
            M back;
            dec >> back;
            benchmark::DoNotOptimize(&back);
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_EncodePos(benchmark::State& s) { encode_bench(s, sample_pos()); }
void BM_DecodePos(benchmark::State& s) { decode_bench(s, sample_pos()); }
void BM_EncodeSatTrack(benchmark::State& s) { encode_bench(s, sample_track()); }
void BM_DecodeSatTrack(benchmark::State& s) { decode_bench(s, sample_track()); }

void BM_EncodeWrite(benchmark::State& s)
{
    // The count covers the five visible characters plus CR and LF, without the terminating null.
    cmd_device_write_t cmd("$PING\r\n", 7);
    encode_bench(s, cmd);
}
void BM_DecodeWrite(benchmark::State& s)
{
    cmd_device_write_t cmd("$PING\r\n", 7);
    decode_bench(s, cmd);
}

} // namespace

BENCHMARK(BM_EncodePos);
BENCHMARK(BM_DecodePos);
BENCHMARK(BM_EncodeSatTrack);
BENCHMARK(BM_DecodeSatTrack);
BENCHMARK(BM_EncodeWrite);
BENCHMARK(BM_DecodeWrite);

BENCHMARK_MAIN();
