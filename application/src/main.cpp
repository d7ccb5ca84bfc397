// The program tarsel: one instance per user session, the application context
// and the main window.

#include "firstRun.h"

#include "tarselMainWindow.h"
#include "tarsel/context.h"

#include "vorn_common_qt_gui/QtSingleApplication.h"
#include "vorn_common_qt_gui/maskedNumberEdit.h"
#include "vorn_common_qt_gui/soundBackendLog.h"

#include <QFile>
#include <QIcon>

int main(int argc, char **argv)
{
    bool clearConfig = false;
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("-clearConfig"))
            clearConfig = true;

    vorn_common_qt_gui::QtSingleApplication app(tarsel::context_t::defaultAppName, argc, argv, 1);
    // where there is no sound server, the first alarm's sound says so on
    // the terminal; alarms are still shown
    vorn_common_qt_gui::routeSoundBackendMessages();
    // a masked number field takes what is typed in place of its number
    vorn_common_qt_gui::selectMaskedEditsOnEntry(&app);
    if (app.sendMessage(QStringLiteral("Wake up!"), 5000))
        qFatal("Another instance of the application is already running");
    app.initialize(true);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Tarsel.png")));

    auto *context = new tarsel::context_t(vorn_common_qt::appTypeTarsel, "resource/Tarsel", "10.4.0", clearConfig, "");
    const bool settingsExisted = QFile::exists(context->currentSettingsFile());
    auto *window = new tarselMainWindow_t(context, nullptr);
    new firstRun_t(context, window, settingsExisted);
    window->initialize();
    window->createWebMonitorSystem();
    app.setActivationWindow(window);
    const int result = app.exec();
    // File, Quit has closed the window; it goes with its context, which
    // asks the device server it started to save and stop
    delete window;
    return result;
}
