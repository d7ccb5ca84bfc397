// An end-to-end test at the application's level: the framework's context
// and main window with their own device server, a device added through the
// add-device dialog and opened on the server's pseudo-terminal through its
// open-port page, the receiver emulator on the far side. The window is the
// framework's, or one of the program's that makes its own device windows.
#pragma once

#include "e2e_session.h"

#include "tarsel/baseMainWindow.h"
#include "tarsel/context.h"
#include "tarsel/controllerContext.h"
#include "tarsel/device.h"
#include "tarsel/deviceStore.h"
#include "tarsel/dlgOpenPort.h"
#include "tarsel/mainDialogs.h"
#include "vorn_common_qt_gui/tarselPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace hobrak_test {

template <class Emulator, class Window = tarsel::baseMainWindow_t>
class app_session_t {
public:
    explicit app_session_t(Emulator& emu) : emu_(emu) {}
    ~app_session_t()
    {
        if (emu_.is_open())
            emu_.close();
        if (window) {
            window->closeAll();
            delete window;  // deletes the context
        }
    }

    // The program's window with its server up.
    QString start(int ms = 20000)
    {
        using namespace tarsel;
        context = new context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", false, "");
        context->controllerContext()->setPortSettleInterval(200);
        context->controllerContext()->controller()->setServerArguments({"--no-serial"});
        // the drivers' test settings of prepare_e2e_environment reach the server
        context->controllerContext()->controller()->setPassTestSettings(true);
        window = new Window(context, nullptr);
        window->initialize();
        QSignalSpy ready(context->controllerContext(), &controllerContext_t::controllerReady);
        if (!ready.wait(ms))
            return QStringLiteral("the device server did not become ready");
        return {};
    }

    // Adds a device of the type shown as typeText under name and opens it
    // on the pseudo-terminal; the emulator then opens the far side.
    QString add_device(const QString& typeText, const QString& name, int ms = 20000)
    {
        using namespace tarsel;
        auto* add = window->template findChild<dlgAddNewDevice_t*>();
        if (!add)
            return QStringLiteral("no add-device dialog");
        add->show();
        const int type = add->typeCombo()->findText(typeText);
        if (type < 0)
            return QStringLiteral("no device type %1").arg(typeText);
        add->typeCombo()->setCurrentIndex(type);
        add->nameEdit()->setText(name);
        add->addButton()->click();
        device = deviceStore_t::instance()->deviceForName(name);
        if (!device)
            return QStringLiteral("device %1 was not added").arg(name);

        dlgOpenPort_t* open = nullptr;
        for (auto* page : device->pageGroup()->pages())
            if (auto* d = qobject_cast<dlgOpenPort_t*>(page->widget()))
                open = d;
        if (!open)
            return QStringLiteral("the device has no open-port page");
        vorn_common_qt::remoteSerialPort_t* pty = nullptr;
        for (unsigned id : context->controllerContext()->portIds())
            if (auto* p = context->controllerContext()->controller()->serialPort(int(id)); p && p->info().pseudoTerminal)
                pty = p;
        if (!pty)
            return QStringLiteral("the device server has no pseudo-terminal");
        open->show();
        const int index = open->portCombo()->findText(QString::fromStdString(pty->info().name));
        if (index < 0)
            return QStringLiteral("the open-port page does not list %1").arg(QString::fromStdString(pty->info().name));
        open->portCombo()->setCurrentIndex(index);
        open->openButton()->click();
        if (!run_until([&] { return device->port() && device->port()->device(); }, ms))
            return QStringLiteral("the port did not open with a device");
        // Adding the device may already have opened it on another free
        // pseudo-terminal; the emulator goes where the device is.
        auto* on = context->controllerContext()->controller()->serialPort(int(device->port()->id()));
        if (!on || !on->info().pseudoTerminal)
            return QStringLiteral("the device is not on a pseudo-terminal");
        return QString::fromStdString(emu_.open_pty(on->info().path));
    }

    // The add-device dialog's entry that names the family; empty if none.
    QString device_type(const QString& family) const
    {
        auto* add = window->template findChild<tarsel::dlgAddNewDevice_t*>();
        if (!add)
            return {};
        for (int i = 0; i < add->typeCombo()->count(); ++i)
            if (add->typeCombo()->itemText(i).contains(family, Qt::CaseInsensitive))
                return add->typeCombo()->itemText(i);
        return {};
    }

    bool run_until(const std::function<bool()>& pred, int ms) { return hobrak_test::run_until(emu_, pred, ms); }

    tarsel::context_t* context = nullptr;
    Window* window = nullptr;
    tarsel::device_t* device = nullptr;

private:
    Emulator& emu_;
};

} // namespace hobrak_test
