// A caster's source table arriving at the NTRIP page: a table start, then
// one stream message per mount point, each dispatched by the proxy to the
// page as it arrives. Measured: the time until the list is complete and
// painted, and the longest single stream (proxy dispatch plus the page's
// slot).

#include "proxyFixture.h"

#include "vorn-gui-misket/misketUiNtripSettings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace vorn_common_qt;

namespace {

std::vector<std::vector<std::uint8_t>> sourceTable(int streams)
{
    std::vector<std::vector<std::uint8_t>> out;
    out.reserve(std::size_t(streams));
    for (int i = 0; i < streams; ++i) {
        misketNtripStreamMsg_t m;
        char name[32];
        std::snprintf(name, sizeof name, "MOUNT%05d", i);
        m.stream.mountPoint = name;
        m.stream.identifier = "Somewhere";
        m.stream.format = "RTCM 3.2";
        m.stream.validMask = 0x3;
        out.push_back(m.encoded());
    }
    return out;
}

void ntripSourceTable(benchmark::State& state)
{
    const int streams = int(state.range(0));
    const auto table = sourceTable(streams);
    proxyFixture_t f;
    vorn_common_qt_gui::misketUiNtripSettings_t page(f.dev);
    page.resize(879, 575);
    page.show();
    QCoreApplication::processEvents();
    auto* list = page.findChild<QListWidget*>("mountPointList");
    double longest = 0;
    for (auto _ : state) {
        f.inject(misketNtripTableStartMsg_t());
        for (const auto& contents : table) {
            const auto t0 = std::chrono::steady_clock::now();
            f.inject(misketNtripStreamMsg_t::messageId, contents);
            longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        QCoreApplication::processEvents();
        if (list->count() != streams)
            state.SkipWithError("mount point list incomplete");
    }
    state.counters["longest_slot_us"] = longest * 1e6;
    state.counters["streams"] = streams;
}

} // namespace

BENCHMARK(ntripSourceTable)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
