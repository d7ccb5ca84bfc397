// GUI-thread cost of one application clock tick with ten simulated devices
// and their plots open, and of one sky-plot refresh with 60 satellites. The
// devices are fed through the client library's test seam, so the figures are
// the framework's own work.

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/dlgSatelliteSkyPlot.h"
#include "tarsel/dlgScatterPlot.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/testSeam.h"
#include "vorn-wire/codec.h"
#include "vorn_common_qt_gui/tarselPage.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace tarsel;
using namespace vorn_common_qt;

namespace {

struct fixture_t
{
    QTemporaryDir dir;
    std::unique_ptr<context_t> context;
    std::unique_ptr<testSeam_t> seam;
    std::vector<device_t *> devices;

    explicit fixture_t(int count)
    {
        qputenv("VORN_APPDATA_PATH", (dir.path() + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (dir.path() + "/user").toUtf8());
        context.reset(new context_t(appTypeTarsel, "resource/Tarsel", "10.4.0", false, ""));
        context->stopClock();
        seam.reset(new testSeam_t(context->controllerContext()->controller()));
        seam->connectAndInitialize();
        for (int i = 0; i < count; ++i) {
            seam->addPort(unsigned(i), "PTY" + std::to_string(i + 1));
            auto *device = new device_t(context.get(), "Simulator", nullptr);
            device->initialize();
            device->setDeviceName(QString("Sim %1").arg(i));
            device->setPortId(unsigned(i));
            deviceStore_t::instance()->addDevice(device);
            seam->loadDevice(unsigned(i), deviceNameSim, "Sim");
            for (auto *page : device->pageGroup()->pages())
                if (qobject_cast<dlgSatelliteSkyPlot_t *>(page->widget()) || qobject_cast<dlgScatterPlot_t *>(page->widget()))
                    page->show();
            devices.push_back(device);
        }
    }
    ~fixture_t()
    {
        while (!deviceStore_t::instance()->devices().empty())
            deviceStore_t::instance()->removeDevice(deviceStore_t::instance()->devices().front());
    }

    void feed(unsigned port, int satellites, double t)
    {
        const double now = dataTimestamp();
        std::vector<std::uint8_t> pos;
        vorn_wire::writer_t w(pos);
        w.put_bool(true);
        w.put_bool(true);
        w.put_double(0.9 + 1e-7 * std::sin(t + port));
        w.put_double(0.08 + 1e-7 * std::cos(t + port));
        seam->injectRecord(port, 10, now, pos);
        for (unsigned system = 0; system < 2; ++system) {
            std::vector<std::uint8_t> sats;
            vorn_wire::writer_t s(sats);
            const int n = satellites / 2;
            s.put_u32(system);
            s.put_u32(std::uint32_t(n));
            for (int i = 0; i < n; ++i) {
                s.put_u8(std::uint8_t(i + 1));
                s.put_float(float(std::fmod(i * 0.7 + t * 0.01, 6.28)));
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

int argcCopy = 1;
char name[] = "bench_tarsel1";
char *argvCopy[] = {name, nullptr};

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

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argcCopy, argvCopy);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
