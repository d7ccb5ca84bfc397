// The common start of an application-side end-to-end test: the real device
// server started by the controller, a receiver family's driver loaded on the
// server's pseudo-terminal and the receiver emulator on its far side. Errors
// come back as text so that a test reports them with QVERIFY2.
#pragma once

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace hobrak_test {

// Data folders under dir, the server's socket there, the drivers' timers ten
// times faster but their input silence limit that of a real link: the test
// serves the receiver only between its own steps, and a busy machine may
// leave it unserved for longer than a scaled limit (the link would be set up
// again mid-case). The server and the application read these at start (the
// sessions below pass the drivers' test settings on to the server).
inline QString prepare_e2e_environment(const QTemporaryDir& dir)
{
    if (!dir.isValid())
        return QStringLiteral("no temporary folder");
    for (const char* sub : {"appdata", "userdata", "data"})
        if (!QDir(dir.path()).mkpath(sub))
            return QStringLiteral("cannot make %1 in %2").arg(sub, dir.path());
    qputenv("VORN_APPDATA_PATH", (dir.path() + "/appdata/").toUtf8());
    qputenv("VORN_USERDATA_PATH", (dir.path() + "/userdata/").toUtf8());
    qputenv("VORN_DATA_PATH", (dir.path() + "/data").toUtf8());
    qputenv("HOBRAK_SOCKET", (dir.path() + "/hobrak.sock").toUtf8());
    qputenv("VORN_DRIVER_TIME_SCALE", "10");
    qputenv("VORN_DRIVER_SILENCE_SCALE", "1");
    return {};
}

// Lets the emulator answer what arrived and stream what it was set up to,
// and runs the event loop, until pred holds or ms have passed.
template <class Emulator>
bool run_until(Emulator& emu, const std::function<bool()>& pred, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (emu.is_open())
            emu.serve(5);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (pred())
            return true;
    }
    return pred();
}

// Where tests put the screenshots they write.
inline QString screenshot_dir()
{
    const QString shots = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(shots);
    return shots;
}

// A controller connected to its own server, the family's driver on the
// pseudo-terminal and its proxy built, the emulator opened on the far side.
template <class Proxy, class Emulator>
class controller_session_t {
public:
    explicit controller_session_t(Emulator& emu) : emu_(emu) {}
    ~controller_session_t()
    {
        if (emu_.is_open())
            emu_.close();
    }

    // driver: the server's name of the family's driver.
    QString start(const char* driver, int ms = 15000)
    {
        using vorn_common_qt::remoteController_t;
        controller.setServerArguments({"--no-serial"});
        // the drivers' test settings of prepare_e2e_environment reach the server
        controller.setPassTestSettings(true);
        QSignalSpy connected(&controller, &remoteController_t::connected);
        QSignalSpy initialized(&controller, &remoteController_t::initialized);
        controller.connect();
        if (!connected.count() && !connected.wait(ms))
            return QStringLiteral("the device server did not connect");
        controller.reportInitUi();
        if (!initialized.count() && !initialized.wait(ms))
            return QStringLiteral("the device server did not report its ports");
        for (vorn_common_qt::remotePort_t* p : controller.allPorts())
            if (p->info().pseudoTerminal)
                pty = p;
        if (!pty)
            return QStringLiteral("the device server has no pseudo-terminal");
        pty->loadDevice(driver, "e2e");
        if (!hobrak_test::run_until(emu_, [&] { return qobject_cast<Proxy*>(pty->device()) != nullptr; }, ms))
            return QStringLiteral("no proxy for %1: %2").arg(driver, pty->pluginLoadError());
        device = qobject_cast<Proxy*>(pty->device());
        const std::string err = emu_.open_pty(pty->info().path);
        return QString::fromStdString(err);
    }

    bool run_until(const std::function<bool()>& pred, int ms) { return hobrak_test::run_until(emu_, pred, ms); }

    vorn_common_qt::remoteController_t controller;
    vorn_common_qt::remotePort_t* pty = nullptr;
    Proxy* device = nullptr;

private:
    Emulator& emu_;
};

} // namespace hobrak_test
