// Scanner throughput on a realistic receiver stream (10 Hz PVT1B and
// CHNLSTATUS1B with an NMEA set), and byte-by-byte arrival of 2048-byte frames.
// The "allocs" counters count heap allocations per message found.

#include <benchmark/benchmark.h>

#include "bench_passes.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "fixtures.h"
#include "misket/messages.h"

#include "counting_new.h"

namespace {
// Counts allocations of the whole process, so the benchmarks take differences around their loops.
std::atomic<unsigned long>& g_allocs = counting_new::calls;
}

namespace {

using fixtures::bytes;

// The generator is seeded anew in each call, so every call returns the same second and repeated
// seconds are identical copies.
bytes one_second()
{
    std::mt19937 rng(7);
    bytes s;
    auto add = [&](const bytes& b) { s.insert(s.end(), b.begin(), b.end()); };
    for (int epoch = 0; epoch < 10; ++epoch) {
        bytes pvt(58);
        for (auto& c : pvt)
            c = static_cast<unsigned char>(rng());
        // Set after the random fill, so this byte is the same in each epoch.
        pvt[49] = 0x01;
        // Both frames of an epoch carry the same time, and epochs are 100 apart: 100000, 100100,
        // up to 100900.
        add(fixtures::bin_frame("PVT1B", pvt, 2300, 100000 + 100 * epoch));
        bytes chnl = {0x80, 2, 1, 0, 0, 0, 24, 20, 0x94};
        for (int sat = 0; sat < 20; ++sat) {
            // Each satellite takes 4 bytes and two channels of 6, so 16; twenty of them and the 9
            // bytes above make 329 bytes of data.
            const unsigned char sat_block[] = {static_cast<unsigned char>(sat + 1), 2, 45, 0x40};
            chnl.insert(chnl.end(), sat_block, sat_block + 4);
            for (int ch = 0; ch < 2; ++ch)
                for (int k = 0; k < 6; ++k)
                    chnl.push_back(static_cast<unsigned char>(rng()));
        }
        add(fixtures::bin_frame("CHNLSTATUS1B", chnl, 2300, 100000 + 100 * epoch));
    }
    // The checksums are written out in the text, so a changed sentence needs its checksum worked
    // out again.
    fixtures::append(s, "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    fixtures::append(s, "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n");
    fixtures::append(s, "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n");
    fixtures::append(s, "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75\r\n");
    fixtures::append(s, "$GPGSV,2,2,08,15,20,100,40,17,30,200,42,19,10,050,35,24,60,150,48*70\r\n");
    fixtures::append(s, "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\n");
    fixtures::append(s, "$GPZDA,201530.00,04,07,2002,00,00*60\r\n");
    return s;
}

// Feeds the stream in chunks, keeping unconsumed bytes in front of the next chunk.
unsigned scan_stream(misket::msgScanner_t& s, const bytes& stream, std::size_t chunk, bytes& pending)
{
    unsigned messages = 0;
    for (std::size_t pos = 0; pos < stream.size(); pos += chunk) {
        const std::size_t n = std::min(chunk, stream.size() - pos);
        pending.insert(pending.end(), stream.begin() + static_cast<long>(pos), stream.begin() + static_cast<long>(pos + n));
        // Set again for each chunk, because the insert and the erase change both the length of the
        // buffer and what stands at its front.
        s.setData(pending.data(), static_cast<unsigned>(pending.size()));
        // Runs until the scanner reports size 0, meaning nothing more to take from this window, or
        // until the window is used up. Only results with a nonzero type are counted.
        do {
            s.findNextMessage();
            messages += s.messageType() != 0;
        } while (s.messageSize() != 0 && s.dataUsedSize() < pending.size());
        // The unused tail stays in the caller's buffer even after the last chunk, so it precedes
        // the first chunk of the next pass.
        pending.erase(pending.begin(), pending.begin() + s.dataUsedSize());
    }
    return messages;
}

void BM_RealisticStream(benchmark::State& state)
{
    bytes stream;
    for (int i = 0; i < 60; ++i) {
        const bytes sec = one_second();
        stream.insert(stream.end(), sec.begin(), sec.end());
    }
    misket::msgScanner_t s;
    s.setMaxBinaryLen(2048);
    bytes pending;
    // Reserved before the counter is read: even a read that takes the whole stream at once then
    // fits with a tail of 8192 bytes, and growth of this buffer does not show up as allocations
    // per message.
    pending.reserve(stream.size() + 8192);
    unsigned long long messages = 0;
    const unsigned long long allocs0 = g_allocs;
    for (auto _ : state)
        messages += scan_stream(s, stream, static_cast<std::size_t>(state.range(0)), pending);
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * stream.size()));
    // The divisor falls back to 1 when no message was found.
    state.counters["allocs_per_msg"] = double(g_allocs - allocs0) / double(messages ? messages : 1);
    state.counters["frames_per_pass"] = double(messages) / double(state.iterations());
    state.counters["bytes_per_pass"] = double(stream.size());
}
BENCHMARK(BM_RealisticStream)->Arg(512)->Arg(4096)->Arg(65536)->Arg(1 << 20)->Apply(bench_passes::from_environment);

// NMEA sentences only (a receiver set to NMEA output): no frame start in
// the window, which must not make bigger reads slower.
void BM_NmeaOnlyStream(benchmark::State& state)
{
    bytes stream;
    const bytes sec = one_second();
    bytes nmea;
    for (std::size_t i = 0; i < sec.size(); ++i) {
        // A '$' counts only at the start of a line, since the random frame data can contain one
        // too. The sentences close the second, so everything from there to its end is taken.
        if (sec[i] == '$' && (i == 0 || sec[i - 1] == '\n')) {
            nmea.assign(sec.begin() + static_cast<long>(i), sec.end());
            break;
        }
    }
    // Whole copies are added until 4 MiB is reached, so the stream ends with a complete sentence
    // and can be somewhat longer.
    while (stream.size() < (4u << 20))
        stream.insert(stream.end(), nmea.begin(), nmea.end());
    misket::msgScanner_t s;
    s.setMaxBinaryLen(2048);
    bytes pending;
    pending.reserve(stream.size() + (2u << 20));
    unsigned long long messages = 0;
    for (auto _ : state)
        messages += scan_stream(s, stream, static_cast<std::size_t>(state.range(0)), pending);
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * stream.size()));
    benchmark::DoNotOptimize(messages);
}
BENCHMARK(BM_NmeaOnlyStream)->Arg(4096)->Arg(65536)->Arg(1 << 20);

// Binary frames only: the receiver-frame path itself.
void BM_BinaryFramesOnly(benchmark::State& state)
{
    bytes stream;
    for (int i = 0; i < 60; ++i)
        for (int e = 0; e < 10; ++e) {
            // 600 equal-sized frames in all; the time runs from 0 to 9000 and starts over with
            // each outer step.
            const bytes f = fixtures::bin_frame("PVT1B", bytes(58, 0x11), 2300, 1000 * e);
            stream.insert(stream.end(), f.begin(), f.end());
        }
    misket::msgScanner_t s;
    s.setMaxBinaryLen(2048);
    bytes pending;
    pending.reserve(stream.size() + 8192);
    unsigned long long messages = 0;
    const unsigned long long allocs0 = g_allocs;
    for (auto _ : state)
        messages += scan_stream(s, stream, 4096, pending);
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * stream.size()));
    state.counters["allocs_per_msg"] = double(g_allocs - allocs0) / double(messages ? messages : 1);
}
BENCHMARK(BM_BinaryFramesOnly);

// A 2048-byte frame arriving one byte at a time: every call sees the window so far.
void feed_byte_by_byte(benchmark::State& state, const bytes& frame)
{
    misket::msgScanner_t s;
    s.setMaxBinaryLen(2048);
    for (auto _ : state) {
        // The window always starts at the first byte and grows by one, with nothing consumed in
        // between. For 2048 bytes the scanner is offered 1 + 2 + ... + 2048 = 2098176 bytes, while
        // the rate counts 2048, so rescanning from the start shows as a low rate.
        for (unsigned n = 1; n <= frame.size(); ++n) {
            s.setData(frame.data(), n);
            s.findNextMessage();
        }
        benchmark::DoNotOptimize(s.messageType());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * frame.size()));
}

void BM_ByteByByte2048(benchmark::State& state)
{
    // 23 bytes are left for what the frame adds around its data, so 2025 data bytes bring it up to
    // the scanner's limit of 2048.
    feed_byte_by_byte(state, fixtures::bin_frame("PVT1B", bytes(2048 - 7 - 7 - 9, 0x5A)));
}
BENCHMARK(BM_ByteByByte2048);

void BM_AsciiFrame2048ByteByByte(benchmark::State& state)
{
    bytes frame = fixtures::text("[DATUM]");
    // 2046 bytes and the line end make 2048. No line end occurs earlier, so the frame cannot be
    // complete before the last byte.
    frame.resize(2046, 'x');
    fixtures::append(frame, "\r\n");
    feed_byte_by_byte(state, frame);
}
BENCHMARK(BM_AsciiFrame2048ByteByByte);

} // namespace

BENCHMARK_MAIN();
