#pragma once
// Helpers of the quality-control tests, beside those of the extensions: an
// application context on a captured device-server connection and device
// windows bound to simulated devices.

#include "extTestSupport.h"

#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/deviceStore.h"
#include "tarsel/qc/qcDevice.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/strings.h"
#include "vorn-common-qt/testSeam.h"
#include "vorn_common_qt_gui/tarselPage.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace qctest {

// A context whose controller sends nothing: what it would send is kept by
// the seam, and the server's reports are fed in through it.
struct app_t
{
    QTemporaryDir dir;
    std::unique_ptr<tarsel::context_t> context;
    std::unique_ptr<vorn_common_qt::testSeam_t> seam;

    app_t() : context(extTest::makeContext(dir.path()))
    {
        seam.reset(new vorn_common_qt::testSeam_t(context->controllerContext()->controller()));
        seam->connectAndInitialize();
    }
    ~app_t() { tarsel::deviceStore_t::instance()->closeAllDevices(); }

    // A quality-control window of the type; with a port id, its device (the
    // type word's proxy, the simulator's by default) sits on that port.
    tarsel::qc::qcDevice_t *window(const QString &name, int port = -1, const QString &type = QStringLiteral("Simulator"),
                                   const std::string &typeWord = vorn_common_qt::deviceNameSim)
    {
        auto *dev = new tarsel::qc::qcDevice_t(context.get(), type, nullptr);
        dev->initialize();
        dev->setDeviceName(name);
        tarsel::deviceStore_t::instance()->addDevice(dev);
        if (port >= 0) {
            seam->addPort(unsigned(port), "PTY" + std::to_string(port));
            dev->setPortId(unsigned(port));
            seam->loadDevice(unsigned(port), typeWord, name.toStdString());
            dev->setPort(seam->controller()->port(unsigned(port)));
        }
        return dev;
    }
};

template <typename T>
T *pageDialog(tarsel::device_t *device)
{
    for (auto *page : device->pageGroup()->pages())
        if (auto *d = qobject_cast<T *>(page->widget()))
            return d;
    return nullptr;
}

// Runs the action while answering every modal box it opens: questions with
// `answer`, messages with Ok. Returns each box's "title|text".
inline QStringList answeringBoxes(const std::function<void()> &action,
                                  QMessageBox::StandardButton answer = QMessageBox::No)
{
    extTest::boxAnswerer_t answerer(answer);
    action();
    return answerer.seen;
}

inline void screenshot(QWidget *widget, const QString &name) { extTest::saveScreenshot(widget, name); }

} // namespace qctest
