// Sentences per second and heap allocations per sentence for one epoch of a
// 20 Hz multi-constellation receiver: GGA, RMC, VTG, GST, GBS, ZDA, four GSA,
// twelve GSV and HDT. Three stages: framing alone, framing with the typed
// sentence, and the whole pipeline into data records.

#include <nmea_parse/nmea_parser.h>
#include <nmea_parse/marine_decoders.h>

#include <benchmark/benchmark.h>

#include "bench_passes.h"

#include "../../driver/sentences/tests/sentence_helper.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "counting_new.h"

namespace {
// Measures how fast NMEA sentences are handled and how often the heap is used, with the work built
// up stage by stage. epochs() keeps 200 generated epochs for the life of the process;
// runOverEpochs() hands their lines one by one to a benchmark's step and turns the totals into
// counters. BM_FieldDecode has its own loop, because it counts fields of sentences framed
// beforehand. Allocation figures are differences of this one shared counter, read before and after
// a loop.
std::atomic<unsigned long>& allocations = counting_new::calls;
}

namespace {

// One 50 ms epoch; the time advances by 0.05 s for every epoch.
std::vector<std::string> epoch(unsigned index)
{
    char t[16];
    // Twenty epochs make a second and 1200 a minute, so index 27 gives minute 0, second 1 and 7 *
    // 5 hundredths: "120001.35". The hour stays 12, and the minutes wrap after 72000 epochs.
    std::snprintf(t, sizeof t, "12%02u%02u.%02u", (index / 1200) % 60, (index / 20) % 60, (index % 20) * 5);
    const std::string time = t;
    std::vector<std::string> lines = {
        "$GNGGA," + time + ",4807.0381,N,01131.0002,E,4,32,0.6,545.42,M,46.90,M,1.2,0123",
        "$GNRMC," + time + ",A,4807.0381,N,01131.0002,E,0.52,54.70,131226,,,R",
        "$GNVTG,54.70,T,52.10,M,0.52,N,0.96,K,R",
        "$GNGST," + time + ",0.51,0.021,0.015,32.5,0.018,0.016,0.032",
        "$GNGBS," + time + ",0.012,0.018,0.031,07,0.001,0.25,0.11",
        "$GNZDA," + time + ",13,12,2026,00,00",
        "$GNGSA,A,3,02,05,12,13,15,18,20,24,25,29,,,1.2,0.6,1.0,1",
        "$GNGSA,A,3,70,71,72,78,79,80,81,,,,,,1.2,0.6,1.0,2",
        "$GNGSA,A,3,02,04,11,12,19,24,33,36,,,,,1.2,0.6,1.0,3",
        "$GNGSA,A,3,06,09,16,21,22,27,30,,,,,,1.2,0.6,1.0,4",
        "$GPGSV,3,1,10,02,45,090,45,05,30,180,42,12,10,270,38,13,60,045,47,1",
        "$GPGSV,3,2,10,15,25,315,41,18,50,135,46,20,15,225,36,24,70,005,48,1",
        "$GPGSV,3,3,10,25,35,100,44,29,20,200,40,1",
        "$GLGSV,2,1,07,70,20,100,40,71,40,200,43,72,55,300,46,78,12,020,35,1",
        "$GLGSV,2,2,07,79,33,120,41,80,48,240,44,81,08,330,32,1",
        "$GAGSV,2,1,08,02,50,150,45,04,25,250,40,11,62,050,47,12,18,350,37,7",
        "$GAGSV,2,2,08,19,40,110,43,24,30,210,41,33,15,310,36,36,55,010,46,7",
        "$GBGSV,2,1,07,06,35,035,42,09,15,125,36,16,65,215,48,21,28,305,40,1",
        "$GBGSV,2,2,07,22,44,075,44,27,22,165,39,30,10,255,34,1",
        "$GQGSV,1,1,02,01,40,140,42,02,20,240,38,1",
        "$GIGSV,1,1,01,10,30,160,40,1",
        "$GNGSV,1,1,00,0",
        "$GNHDT,123.45,T",
    };
    // The checksum covers the time field, so it is added only once the line is complete.
    for (std::string& line : lines)
        line = vorn_test::withChecksum(line);
    return lines;
}

const std::vector<std::vector<std::string>>& epochs()
{
    // Built on the first call and then shared by the benchmarks. Indices 0 to 199 span ten
    // seconds, the last being 120009.95.
    static const std::vector<std::vector<std::string>> all = [] {
        std::vector<std::vector<std::string>> e;
        for (unsigned i = 0; i < 200; ++i)
            e.push_back(epoch(i));
        return e;
    }();
    return all;
}

// Runs `step` over every sentence of the epochs once per iteration and
// reports sentences per second and allocations per sentence.
template <typename F>
void runOverEpochs(benchmark::State& state, F&& step)
{
    const auto& all = epochs();
    std::size_t sentences = 0, bytes_per_pass = 0;
    for (const auto& lines : all)
        for (const std::string& line : lines)
            bytes_per_pass += line.size();
    // Read after epochs() has built its strings, so their allocations stay out of the figure.
    const std::size_t before = allocations;
    for (auto _ : state) {
        for (const auto& lines : all) {
            for (const std::string& line : lines)
                step(line);
            // Added per epoch, outside the inner loop; an epoch has 23 lines, so a pass adds 4600.
            sentences += lines.size();
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(sentences));
    state.counters["sentences_per_s"] = benchmark::Counter(static_cast<double>(sentences), benchmark::Counter::kIsRate);
    state.counters["allocs_per_sentence"] =
        sentences ? static_cast<double>(allocations - before) / static_cast<double>(sentences) : 0.0;
    state.counters["sentences_per_pass"] = static_cast<double>(sentences) / static_cast<double>(state.iterations());
    state.counters["bytes_per_pass"] = static_cast<double>(bytes_per_pass);
}

void BM_Frame(benchmark::State& state)
{
    vorn::nmeaFormat_t format;
    runOverEpochs(state, [&](const std::string& line) {
        benchmark::DoNotOptimize(format.init(line.data(), static_cast<unsigned>(line.size())));
    });
}
BENCHMARK(BM_Frame)->Apply(bench_passes::from_environment);

void BM_FrameCreate(benchmark::State& state)
{
    vorn::nmeaFormat_t format;
    runOverEpochs(state, [&](const std::string& line) {
        format.init(line.data(), static_cast<unsigned>(line.size()));
        // The message is deleted at the end of each step, so the time includes both creating and
        // freeing it.
        std::unique_ptr<vorn::nmeaMsg_t> msg(vorn::nmeaMsg_t::create(format));
        benchmark::DoNotOptimize(msg.get());
    });
}
BENCHMARK(BM_FrameCreate)->Apply(bench_passes::from_environment);

// Field decoding alone: every field of every sentence as a number.
void BM_FieldDecode(benchmark::State& state)
{
    std::vector<vorn::nmeaFormat_t> formats;
    // Only the first epoch is used, and it is framed before the timing starts, so the loop
    // measures decode() without init(). The strings belong to the static epochs and outlive the
    // formats.
    for (const std::string& line : epochs().front())
        formats.emplace_back(line.data(), static_cast<unsigned>(line.size()));
    std::size_t fields = 0;
    const std::size_t before = allocations;
    for (auto _ : state) {
        for (const vorn::nmeaFormat_t& f : formats) {
            // Field 0 is left out. Fields that hold letters, such as N or M, are tried as numbers
            // too.
            for (unsigned i = 1; i < f.fieldCount(); ++i) {
                double value = 0.0;
                benchmark::DoNotOptimize(f.field(i)->decode(value));
                ++fields;
            }
        }
    }
    state.counters["fields_per_s"] = benchmark::Counter(static_cast<double>(fields), benchmark::Counter::kIsRate);
    state.counters["allocs_per_field"] = fields ? static_cast<double>(allocations - before) / fields : 0.0;
}
BENCHMARK(BM_FieldDecode)->Apply(bench_passes::from_environment);

void BM_FullPipeline(benchmark::State& state)
{
    vorn::nmeaFormat_t format;
    // The parser lives across lines and passes, so any state it keeps carries over; at each new
    // pass the time steps back from 120009.95 to 120000.00.
    vorn::nmeaParser_t parser;
    parser.hdtDecoder().setGeneratesRot(static_cast<unsigned>(state.range(0)));
    vorn::msg_list_t out;
    runOverEpochs(state, [&](const std::string& line) {
        format.init(line.data(), static_cast<unsigned>(line.size()));
        std::unique_ptr<vorn::nmeaMsg_t> msg(vorn::nmeaMsg_t::create(format));
        // A line for which create() gives null is not decoded but still counts as a sentence.
        if (msg)
            parser.decode(*msg, out);
        // Emptied after each line so that records do not pile up over the run; deleting them is
        // part of the measured cost.
        out.clear_and_delete();
    });
}
BENCHMARK(BM_FullPipeline)->Arg(0)->Arg(5)->Apply(bench_passes::from_environment);

} // namespace

BENCHMARK_MAIN();
