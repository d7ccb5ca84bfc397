// GUI-thread cost of the quality-control displays: one application clock
// tick with ten simulated devices and every quality-control plot open (error
// ellipses, all-device ellipses, position comparison, graphs, QC graphs,
// compass rose), and one satellite forecast for six hours, a day and a week
// drawn into about 60 and 1920 columns.

#include "seam_devices.h"

#include "tarsel/qc/dlgAllErrorEllipse.h"
#include "tarsel/qc/dlgErrorEllipse.h"
#include "tarsel/qc/dlgGraphs.h"
#include "tarsel/qc/dlgPositionComparison.h"
#include "tarsel/qc/dlgQcGraphs.h"
#include "tarsel/qc/dlgSatelliteForecast.h"
#include "tarsel/qc/headingDialogs.h"

#include "vorn-common-qt/almanac.h"
#include "vorn_common_qt_gui/forecastGraph.h"

#include <QApplication>

#include <cmath>
#include <functional>
#include <memory>

using namespace tarsel;
using namespace vorn_common_qt;

namespace {

// Degrees to radians.
constexpr double rad = 3.14159265358979323846 / 180.0;

// Simulated devices together with the dialogs opened on them. The base holds the context and the
// devices and is destroyed last, so dialogs can use both for as long as they live.
struct fixture_t : bench::seamDevices_t
{
    std::vector<std::unique_ptr<QWidget>> dialogs;

    explicit fixture_t(int count)
        : seamDevices_t(count, [](seamDevices_t &f, device_t *d, unsigned port) {
              d->setPort(f.seam->controller()->port(port));
          })
    {
    }
    // Dialogs go first: a device can be the Qt parent of a dialog and would otherwise delete it as
    // well.
    ~fixture_t() { dialogs.clear(); }

    template <typename D>
    D *open(QWidget *parent)
    {
        auto *d = new D(context.get(), parent);
        dialogs.emplace_back(d);
        // Emitter and dialog live in the same thread, so the emit runs the handlers before it
        // returns, and their cost falls inside the timed part. Deleting the dialog ends the
        // connection.
        QObject::connect(context.get(), &context_t::clockTimeout, d, &D::handleClockTimeout);
        d->show();
        return d;
    }

    // Writes one epoch for a port: four records under one timestamp. The order of the put calls is
    // the layout of the record, so it must not be changed.
    void feed(unsigned port, double t)
    {
        const double now = dataTimestamp();
        record(port, 10, now, [&](vorn_wire::writer_t &w) {
            w.put_bool(true);
            w.put_bool(true);
            // The tiny term changes the value with each tick and shifts it from port to port,
            // while the value itself stays close to 0.9.
            w.put_double(0.9 + 1e-6 * std::sin(t + port));
            w.put_double(0.08 + 1e-6 * std::cos(t + port));
        });
        record(port, 11, now, [&](vorn_wire::writer_t &w) {
            w.put_bool(false);
            w.put_u32(0);
            for (int i = 0; i < 7; ++i)
                w.put_bool(true);
            // The port sets the second and fourth value apart: port 3 gives 4.0 and 0.9, so the
            // ten devices do not draw the same figure.
            for (double v : {0.5, 1.0 + port, 0.5, 0.3 * port, 0.4, 0.5, 0.9})
                w.put_float(float(v));
        });
        record(port, 27, now, [&](vorn_wire::writer_t &w) {
            for (double v : {1.1, 1.0 + port, 0.5, 0.3 * port, 0.4, 0.5, 0.9})
                w.put_float(float(v));
            w.put_bool(true);
        });
        // Keeps the angle below 6.28, just under a full turn: t = 7 gives 0.72.
        record(port, 35, now, [&](vorn_wire::writer_t &w) { w.put_float(float(std::fmod(t, 6.28))); });
    }

    void almanacs(double t)
    {
        // From Unix time to GPS time: the offset to the GPS epoch is taken off and 18 leap seconds
        // are added. For t = 1700000000 this gives 1384035218, which is week 2288 and second
        // 252818 of that week.
        const double gpsSeconds = t - 315964800.0 + 18.0;
        const unsigned week = unsigned(gpsSeconds / 604800.0);
        auto *store = context->controllerContext()->controller()->almMgrGps();
        for (unsigned prn = 1; prn <= 31; ++prn) {
            almanacGps_t a;
            a.prn = prn;
            a.week = week;
            a.toa = std::floor(gpsSeconds - week * 604800.0);
            a.e = 0.005;
            a.sqrtA = 5153.6;
            a.i0 = 55.0 * rad;
            // Spreads the satellites over six planes 60 degrees apart: number 7 shares the plane
            // of number 1, and their mean anomalies differ by 6 * 47 = 282 degrees.
            a.omega0 = ((prn - 1) % 6) * 60.0 * rad;
            a.m0 = prn * 47.0 * rad;
            store->update(a);
        }
    }
};

// Argument: which plots are open: 0 all, 1 the error ellipses, 2 the
// graphs and QC graphs, 3 the compass roses, 4 the two main-window plots.
void BM_QcClockTickTenDevices(benchmark::State &state)
{
    const int only = int(state.range(0));
    // Argument 0 matches every kind, any other only its own.
    auto wanted = [only](int kind) { return only == 0 || only == kind; };
    fixture_t f(10);
    for (device_t *d : f.devices) {
        if (wanted(1))
            f.open<qc::dlgErrorEllipse_t>(d);
        if (wanted(2)) {
            f.open<qc::dlgGraphs_t>(d);
            f.open<qc::dlgQcGraphs_t>(d);
        }
        if (wanted(3))
            f.open<qc::dlgCompassRose_t>(d);
    }
    if (wanted(4)) {
        f.open<qc::dlgAllErrorEllipse_t>(nullptr);
        auto *comparison = f.open<qc::dlgPositionComparison_t>(nullptr);
        // The comparison gets the first device as its active one before the first tick.
        qc::positionComparisonConfigSettings_t s;
        s.activeDevice = f.devices.front();
        comparison->setConfigSettings(s);
    }
    // The first layout and painting of the new windows happen here, outside the timed loop.
    QApplication::processEvents();
    double t = 0;
    for (auto _ : state) {
        // Feeding the records is not timed; only the tick and the repaints are. With t one higher
        // on each pass, the displays get new values every time.
        state.PauseTiming();
        for (unsigned p = 0; p < 10; ++p)
            f.feed(p, t);
        t += 1;
        state.ResumeTiming();
        emit f.context->clockTimeout();
        // and the repaints the tick asked for
        QApplication::processEvents();
    }
}
BENCHMARK(BM_QcClockTickTenDevices)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Arguments: hours, window width: the narrowest window (about 300 data
// columns; the step is the same for fewer than 60) or about 1920 columns.
void BM_SatelliteForecast(benchmark::State &state)
{
    fixture_t f(1);
    const double now = dataTimestamp();
    f.almanacs(now);
    // Declared after the fixture, so it is destroyed before the context and the device it points
    // to.
    qc::dlgSatelliteCalculation_t dlg(f.context.get(), f.devices.front());
    dlg.resize(int(state.range(1)), 630);
    dlg.show();
    QApplication::processEvents();
    qc::satelliteCalculationConfigSettings_t s;
    s.latitude = {true, 52 * rad};
    s.longitude = {true, 5 * rad};
    s.height = 40;
    // The forecast starts at the same moment the almanacs were made for, so their week and
    // reference time fit.
    s.startTime = QDateTime::fromSecsSinceEpoch(qint64(now), Qt::UTC);
    s.durationHours = int(state.range(0));
    dlg.setInitalized(true);
    for (auto _ : state)
        dlg.setConfigSettings(s);
    int width = 60;
    // Reports the widest graph, but not less than 60, the count below which the step no longer
    // changes.
    for (auto *g : dlg.findChildren<vorn_common_qt_gui::forecastGraph_t *>())
        width = std::max(width, g->dataWidth());
    state.counters["columns"] = width;
}
BENCHMARK(BM_SatelliteForecast)
    ->Args({6, 160})
    ->Args({24, 160})
    ->Args({168, 160})
    ->Args({6, 2010})
    ->Args({24, 2010})
    ->Args({168, 2010})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::runOffscreen(argc, argv, "bench_qc"); }
