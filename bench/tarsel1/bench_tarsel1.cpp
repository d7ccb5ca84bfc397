// GUI-thread cost of one application clock tick with ten simulated devices
// and their plots open, and of one sky-plot refresh with 60 satellites. The
// devices are fed through the client library's test seam, so the figures are
// the framework's own work.

#include "seam_devices.h"

#include "tarsel/dlgSatelliteSkyPlot.h"
#include "tarsel/dlgScatterPlot.h"

#include "vorn_common_qt_gui/tarselPage.h"

#include <QApplication>

#include <cmath>
#include <memory>

using namespace tarsel;
using namespace vorn_common_qt;

namespace {

// Times GUI work on simulated devices whose plots are open, keeping the making of input data out
// of the figures. The base class creates the devices and calls back for each one to open its
// plots; feed() then injects fresh records while the timer is paused, and the benchmark times a
// clock signal or a direct plot update. The base destructor takes the devices out of the shared
// store, so the next benchmark starts without them.
struct fixture_t : bench::seamDevices_t
{
    // Each device with its sky and scatter plots open.
    explicit fixture_t(int count)
        : seamDevices_t(count, [](seamDevices_t &, device_t *device, unsigned) {
              for (auto *page : device->pageGroup()->pages())
                  if (qobject_cast<dlgSatelliteSkyPlot_t *>(page->widget())
                      || qobject_cast<dlgScatterPlot_t *>(page->widget()))
                      page->show();
          })
    {
    }

    void feed(unsigned port, int satellites, double t)
    {
        const double now = dataTimestamp();
        std::vector<std::uint8_t> pos;
        vorn_wire::writer_t w(pos);
        w.put_bool(true);
        w.put_bool(true);
        // The tiny shift depends on time and port, so the position changes from feed to feed and
        // differs between devices.
        w.put_double(0.9 + 1e-7 * std::sin(t + port));
        w.put_double(0.08 + 1e-7 * std::cos(t + port));
        seam->injectRecord(port, 10, now, pos);
        for (unsigned system = 0; system < 2; ++system) {
            std::vector<std::uint8_t> sats;
            vorn_wire::writer_t s(sats);
            // The satellites are split over two systems: 60 gives 30 in each, and an odd count
            // loses one. The count written next must match the number of entries the loop writes.
            const int n = satellites / 2;
            s.put_u32(system);
            s.put_u32(std::uint32_t(n));
            for (int i = 0; i < n; ++i) {
                s.put_u8(std::uint8_t(i + 1));
                s.put_float(float(std::fmod(i * 0.7 + t * 0.01, 6.28)));
                // Repeats every eight satellites, from 0.1 up to 1.36; i = 9 gives 0.28.
                s.put_float(float(0.1 + (i % 8) * 0.18));
                s.put_bool(true);
                s.put_float(float(30 + i % 20));
                s.put_bool(true);
                s.put_float(float(25 + i % 20));
            }
            seam->injectRecord(port, 13, now, sats);
        }
    }
};

void BM_ClockTickTenDevices(benchmark::State &state)
{
    fixture_t f(10);
    double t = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (unsigned p = 0; p < 10; ++p)
            f.feed(p, 12, t);
        t += 1;
        state.ResumeTiming();
        // Slots connected directly run before this returns; the benchmark loop itself processes no
        // events.
        emit f.context->clockTimeout();
    }
}
BENCHMARK(BM_ClockTickTenDevices)->Unit(benchmark::kMillisecond);

void BM_SkyPlotRefresh60Satellites(benchmark::State &state)
{
    fixture_t f(1);
    dlgSatelliteSkyPlot_t *sky = nullptr;
    for (auto *page : f.devices.front()->pageGroup()->pages())
        if (auto *d = qobject_cast<dlgSatelliteSkyPlot_t *>(page->widget()))
            sky = d;
    double t = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.feed(0, 60, t);
        t += 1;
        state.ResumeTiming();
        sky->updateUi();
    }
}
BENCHMARK(BM_SkyPlotRefresh60Satellites)->Unit(benchmark::kMillisecond);

} // namespace

// Fixtures are built inside the benchmark functions because their widgets need the QApplication
// that runOffscreen() creates first.
int main(int argc, char **argv) { return bench::runOffscreen(argc, argv, "bench_tarsel1"); }
