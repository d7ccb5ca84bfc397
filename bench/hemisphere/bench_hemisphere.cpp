// Framing throughput of a Hemisphere receive stream heavy in "$BIN" blocks
// (block 1 and block 209 at 10 Hz, block 94 now and then, a few sentences
// and replies), scanned whole in memory and delivered in 64-byte chunks the
// way the driver core receives it.

#include <benchmark/benchmark.h>

#include <random>

#include "hemisphere/device_msg.h"
#include "hemisphere_fixtures.h"

using namespace hemisphere_test;

namespace {

// Builds the stream from a fixed seed, so each run of the program scans the same bytes. The block
// data alone is 10 * (52 + 332) = 3840 bytes per second of stream.
bytes receiverStream(std::size_t seconds)
{
    std::mt19937 rng(11);
    auto randomData = [&](std::size_t n) {
        bytes data(n);
        // Random data can hold '$' and other bytes that look like the start of a message, which
        // the scanner has to step over as it would on a real line.
        for (auto& b : data)
            b = static_cast<std::uint8_t>(rng());
        return data;
    };
    bytes stream;
    auto add = [&](const bytes& b) { stream.insert(stream.end(), b.begin(), b.end()); };
    for (std::size_t s = 0; s < seconds; ++s) {
        for (int tenth = 0; tenth < 10; ++tenth) {
            add(binBlock(1, randomData(52)));
            add(binBlock(209, randomData(332)));
        }
        // Seconds 0, 10, 20 and so on: 200 of these blocks in the 2000 seconds that stream() asks
        // for.
        if (s % 10 == 0)
            add(binBlock(94, randomData(96)));
        append(stream, sentence("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"));
        append(stream, sentence("$GPHDT,274.07,T"));
        append(stream, sentence("$>JSHOW,ASC,GPGGA,1.0,PORTA", false));
    }
    return stream;
}

const bytes& stream()
{
    // Built on the first call and shared by the benchmarks, which fetch it before their loops so
    // that building it is not timed.
    static const bytes s = receiverStream(2000);
    return s;
}

// The upper bound for the chunked runs: one scanner sees the whole stream, so no message is cut
// and nothing is copied.
void BM_FramingInMemory(benchmark::State& state)
{
    const bytes& s = stream();
    std::size_t frames = 0;
    for (auto _ : state) {
        hemisphere::deviceMsgScanner_t scanner(s.data(), static_cast<unsigned>(s.size()));
        while (hemisphere::deviceMsg_t* msg = scanner.nextMessage()) {
            benchmark::DoNotOptimize(msg->size());
            ++frames;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.size()));
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FramingInMemory)->Unit(benchmark::kMillisecond);

void BM_FramingIn64ByteChunks(benchmark::State& state)
{
    const bytes& s = stream();
    const std::size_t chunk = 64;
    bytes pending;
    // Room for an unfinished block plus the next 64 bytes, so that the buffer need not grow while
    // timed.
    pending.reserve(2048);
    for (auto _ : state) {
        // Drops a tail left by the previous pass, which would otherwise stand before the first
        // byte of the stream.
        pending.clear();
        for (std::size_t at = 0; at < s.size(); at += chunk) {
            const std::size_t n = std::min(chunk, s.size() - at);
            pending.insert(pending.end(), s.begin() + static_cast<std::ptrdiff_t>(at),
                           s.begin() + static_cast<std::ptrdiff_t>(at + n));
            hemisphere::deviceMsgScanner_t scanner(pending.data(), static_cast<unsigned>(pending.size()));
            while (hemisphere::deviceMsg_t* msg = scanner.nextMessage()) {
                // A message cut off by the end of the chunk is given back, so that bytesUsed()
                // leaves it out and it stays in pending to be scanned again with more bytes.
                if (msg->state() == hemisphere::deviceMsgIncomplete) {
                    scanner.backUp(msg->size());
                    break;
                }
                benchmark::DoNotOptimize(msg->size());
            }
            // Only consumed bytes go; the rest moves to the front, and that copy is part of what
            // is measured.
            pending.erase(pending.begin(), pending.begin() + scanner.bytesUsed());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.size()));
}
BENCHMARK(BM_FramingIn64ByteChunks)->Unit(benchmark::kMillisecond);

// The same reads through one scanner kept across them and reset on each, as
// the driver core keeps it, the unconsumed tail read in place (no copy):
// no scanner is built per read.
void BM_FramingIn64ByteChunksKeptScanner(benchmark::State& state)
{
    const bytes& s = stream();
    const std::size_t chunk = 64;
    hemisphere::deviceMsgScanner_t scanner;
    for (auto _ : state) {
        std::size_t start = 0;
        for (std::size_t end = 0; end < s.size();) {
            end = std::min(s.size(), end + chunk);
            // The window runs from the first unconsumed byte to the end of the new read. If the
            // first 64 bytes yield 40 used, the next window is bytes 40 to 128, 88 long.
            scanner.reset(s.data() + start, static_cast<unsigned>(end - start));
            while (hemisphere::deviceMsg_t* msg = scanner.nextMessage()) {
                if (msg->state() == hemisphere::deviceMsgIncomplete) {
                    // As in the copying variant, the cut message must not count as used, or start
                    // would move past its beginning.
                    scanner.backUp(msg->size());
                    break;
                }
                benchmark::DoNotOptimize(msg->size());
            }
            start += scanner.bytesUsed();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.size()));
}
BENCHMARK(BM_FramingIn64ByteChunksKeptScanner)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
