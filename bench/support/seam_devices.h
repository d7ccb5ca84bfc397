// The application's context with simulated devices fed through the client
// library's test seam (no server): what the GUI benchmarks measure on, and
// their main() on an offscreen platform.
#pragma once

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/testSeam.h"
#include "vorn-wire/codec.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace bench {

struct seamDevices_t
{
    QTemporaryDir dir;
    std::unique_ptr<tarsel::context_t> context;
    std::unique_ptr<vorn_common_qt::testSeam_t> seam;
    std::vector<tarsel::device_t *> devices;

    // count Simulator devices on ports 0.., each handed to `added` once
    // its driver is loaded.
    seamDevices_t(int count, const std::function<void(seamDevices_t &, tarsel::device_t *, unsigned)> &added)
    {
        using namespace tarsel;
        qputenv("VORN_APPDATA_PATH", (dir.path() + "/app").toUtf8());
        qputenv("VORN_USERDATA_PATH", (dir.path() + "/user").toUtf8());
        context.reset(new context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, ""));
        context->stopClock();
        seam.reset(new vorn_common_qt::testSeam_t(context->controllerContext()->controller()));
        seam->connectAndInitialize();
        for (int i = 0; i < count; ++i) {
            seam->addPort(unsigned(i), "PTY" + std::to_string(i + 1));
            auto *device = new device_t(context.get(), "Simulator", nullptr);
            device->initialize();
            device->setDeviceName(QString("Sim %1").arg(i));
            device->setPortId(unsigned(i));
            deviceStore_t::instance()->addDevice(device);
            seam->loadDevice(unsigned(i), vorn_common_qt::deviceNameSim, "Sim");
            added(*this, device, unsigned(i));
            devices.push_back(device);
        }
    }
    ~seamDevices_t()
    {
        auto *store = tarsel::deviceStore_t::instance();
        while (!store->devices().empty())
            store->removeDevice(store->devices().front());
    }

    // One record of `type` on `port`, its fields written by `fill`.
    void record(unsigned port, std::uint32_t type, double now, const std::function<void(vorn_wire::writer_t &)> &fill)
    {
        std::vector<std::uint8_t> fields;
        vorn_wire::writer_t w(fields);
        fill(w);
        seam->injectRecord(port, type, now, fields);
    }
};

// Runs the registered benchmarks with a QApplication on the offscreen
// platform.
inline int runOffscreen(int argc, char **argv, const char *program)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[64];
    static char *qtArgv[] = {name, nullptr};
    qstrncpy(name, program, sizeof name);
    QApplication app(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
