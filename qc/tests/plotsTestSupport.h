#pragma once
// Simulated devices for the quality-control dialog tests: a device type of
// the tests (with the test device GUI), device windows on the ports of a
// controller in capture mode, and their data records as the server sends
// them.

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"

#include "vorn-common-qt/almanac.h"
#include "vorn-common-qt/deviceInfo.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/testSeam.h"
#include "vorn-wire/codec.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

namespace qcTest {

constexpr double rad = 3.14159265358979323846 / 180.0;

// The device type of the tests: an input device with positions, error
// statistics, satellites and heading (the simulator's capabilities), or
// with extra bits.
class testDeviceInfo_t : public vorn_common_qt::deviceInfo_t
{
public:
    testDeviceInfo_t(const std::string &word, const QString &desc, int capabilities)
    {
        setType(word);
        setPluginWord("qcplotstest");
        setDesc(desc);
        setCapabilities(capabilities);
        setAppMask(15);
    }
};

inline const QString testType = QStringLiteral("QC Test");
inline const QString qcOnlyType = QStringLiteral("QC Test Only");

struct app_t
{
    std::unique_ptr<tarsel::context_t> context;
    std::unique_ptr<vorn_common_qt::testSeam_t> seam;
    std::vector<tarsel::device_t *> windows;

    app_t()
    {
        static testDeviceInfo_t info("qcplotstest", testType, 0x6AFE);
        static testDeviceInfo_t qcOnly("qcplotstestqc", qcOnlyType, 0x6AFE | 0x80000);
        vorn_common_qt::allDeviceInfo_t::instance().add(&info);
        vorn_common_qt::allDeviceInfo_t::instance().add(&qcOnly);
        context.reset(new tarsel::context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, ""));
        context->stopClock();
        seam.reset(new vorn_common_qt::testSeam_t(context->controllerContext()->controller()));
        seam->connectAndInitialize();
    }
    ~app_t() { tarsel::deviceStore_t::instance()->closeAllDevices(); }

    // A device window named name on port id with a device of the type.
    tarsel::device_t *device(unsigned id, const QString &name, const QColor &colour = Qt::red,
                             const QString &type = testType)
    {
        seam->addPort(id, "PTY" + std::to_string(id + 1));
        auto *w = new tarsel::device_t(context.get(), type, nullptr);
        w->initialize();
        w->setDeviceName(name);
        w->setDeviceColor(colour);
        w->setPortId(id);
        tarsel::deviceStore_t::instance()->addDevice(w);
        const auto *info = vorn_common_qt::allDeviceInfo_t::instance().findByDesc(type);
        seam->loadDevice(id, info->type(), name.toStdString());
        w->setPort(seam->controller()->port(id));
        windows.push_back(w);
        return w;
    }

    void record(unsigned id, std::uint32_t type, double time, const std::function<void(vorn_wire::writer_t &)> &fill)
    {
        std::vector<std::uint8_t> fields;
        vorn_wire::writer_t w(fields);
        fill(w);
        seam->injectRecord(id, type, time, fields);
    }
    // Degrees in, radians on the wire.
    void position(unsigned id, double latDeg, double lonDeg, double time = vorn_common_qt::dataTimestamp())
    {
        record(id, 10, time, [&](vorn_wire::writer_t &w) {
            w.put_bool(true);
            w.put_bool(true);
            w.put_double(latDeg * rad);
            w.put_double(lonDeg * rad);
        });
    }
    void height(unsigned id, double ellipsoidal, double time = vorn_common_qt::dataTimestamp())
    {
        record(id, 9, time, [&](vorn_wire::writer_t &w) {
            w.put_bool(true);
            w.put_bool(true);
            w.put_double(ellipsoidal - 20);
            w.put_double(ellipsoidal);
        });
    }
    void heading(unsigned id, double radians, double time = vorn_common_qt::dataTimestamp())
    {
        record(id, 35, time, [&](vorn_wire::writer_t &w) { w.put_float(float(radians)); });
    }
    // Pseudorange statistics as GST gives them: sigmas in metres and the
    // orientation of the semi-major axis in degrees (radians on the wire).
    void gst(unsigned id, double major, double minor, double orientationDeg, double lat, double lon, double alt,
             double time = vorn_common_qt::dataTimestamp(), bool orientationValid = true)
    {
        record(id, 11, time, [&](vorn_wire::writer_t &w) {
            w.put_bool(false);
            w.put_u32(0);
            const bool valid[7] = {true, true, true, orientationValid, true, true, true};
            for (bool v : valid)
                w.put_bool(v);
            for (double v : {0.5, major, minor, orientationDeg * rad, lat, lon, alt})
                w.put_float(float(v));
        });
    }
    // A quality-control summary: unit variance, sigmas, orientation (degrees)
    // and errors.
    void qcSummary(unsigned id, double unitVariance, double major, double minor, double orientationDeg, double lat,
                   double lon, double alt, double time = vorn_common_qt::dataTimestamp())
    {
        record(id, 27, time, [&](vorn_wire::writer_t &w) {
            for (double v : {unitVariance, major, minor, orientationDeg * rad, lat, lon, alt})
                w.put_float(float(v));
            w.put_bool(true);
        });
    }

    // A healthy GPS constellation of six planes, four satellites each, with
    // its reference time at t (seconds since 1970).
    void almanacs(double t)
    {
        const double gpsSeconds = t - 315964800.0 + 18.0;
        const unsigned week = unsigned(gpsSeconds / 604800.0);
        const double toa = std::floor(gpsSeconds - week * 604800.0);
        auto *store = context->controllerContext()->controller()->almMgrGps();
        for (unsigned prn = 1; prn <= 24; ++prn) {
            vorn_common_qt::almanacGps_t a;
            a.prn = prn;
            a.week = week;
            a.toa = toa;
            a.e = 0.005;
            a.sqrtA = 5153.6;
            a.i0 = 55.0 * rad;
            a.omega0 = ((prn - 1) / 4) * 60.0 * rad;
            a.m0 = ((prn - 1) % 4) * 90.0 * rad + ((prn - 1) / 4) * 15.0 * rad;
            a.omegaDot = -8e-9;
            store->update(a);
        }
    }
};

// Runs action; every message box it opens is answered with OK, and its
// "title|text" kept.
inline QStringList boxes(const std::function<void()> &action)
{
    QStringList seen;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen << box->windowTitle() + "|" + box->text();
            box->done(QMessageBox::Ok);
        }
    });
    closer.start();
    action();
    closer.stop();
    return seen;
}

inline bool screenshot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(dir);
    w->show();
    QApplication::processEvents();
    return w->grab().save(dir + "/" + name + ".png");
}

} // namespace qcTest
