#pragma once

// A main window on a context of its own for the tests under a real X
// server, connected through a test seam, its start over: the start's load
// ran and closed the start's box (or the start ended as that load would
// have ended it, when the server was ready before the window was there).

#include "tarsel/baseMainWindow.h"
#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/deviceStore.h"
#include "tarsel/mainDialogs.h"

#include "vorn-common-qt/testSeam.h"

#include "x11Desktop.h"

#include <QSignalSpy>
#include <QWidget>

namespace x11_test {

const int waitMs = 10000;

// The program's data folders below `dir`.
inline void useDataFolders(const QString &dir)
{
    qputenv("VORN_USERDATA_PATH", (dir + "/user").toUtf8());
    qputenv("VORN_APPDATA_PATH", (dir + "/app").toUtf8());
}

inline suite_x11::window_t idOf(QWidget *w) { return suite_x11::window_t(w->winId()); }

struct readyWindow_t : tarsel::baseMainWindow_t
{
    using baseMainWindow_t::baseMainWindow_t;
    using baseMainWindow_t::configOpInProgress;
    using baseMainWindow_t::dlgAddNewDevice;
    using baseMainWindow_t::pageGroup;
    using baseMainWindow_t::setConfigOpInProgress;
};

struct startedWindow_t
{
    tarsel::context_t *context =
        new tarsel::context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
    vorn_common_qt::testSeam_t seam{context->controllerContext()->controller()};
    readyWindow_t *window = nullptr;

    startedWindow_t()
    {
        context->stopClock();
        QSignalSpy ready(context->controllerContext(), &tarsel::controllerContext_t::controllerReady);
        seam.connectAndInitialize();
        window = new readyWindow_t(context, nullptr);
        window->initialize();
        if (ready.isEmpty())
            ready.wait(waitMs);
        if (window->configOpInProgress()) {
            window->setConfigOpInProgress(false);
            window->busyDialog()->hide();
        }
    }
    ~startedWindow_t()
    {
        tarsel::deviceStore_t::instance()->closeAllDevices();
        delete window;   // and the context with it
    }
    startedWindow_t(const startedWindow_t &) = delete;
    startedWindow_t &operator=(const startedWindow_t &) = delete;
};

} // namespace x11_test
