#ifndef GUI_PLUGINS_COMMON_TESTS_DEVICEGUIPLUGINSUPPORT_H
#define GUI_PLUGINS_COMMON_TESTS_DEVICEGUIPLUGINSUPPORT_H

// Test support for device-GUI plug-ins: a plug-in loaded from its file as
// the device window loads it, and its menu as text.

#include <vorn-common-qt/strings.h>
#include <vorn_common_qt_gui/tarselDeviceGui.h>

#include <QAction>
#include <QMenu>
#include <QPluginLoader>
#include <QStringList>

namespace page_test {

// A new device GUI of the plug-in file "tarsel-gui-<type word>".
inline vorn_common_qt_gui::tarselDeviceGui_t* createDeviceGui(const char* plugin, QObject* parent)
{
    QPluginLoader loader(vorn_common_qt::pluginPathname(plugin));
    auto* factory = qobject_cast<vorn_common_qt_gui::tarselDeviceGuiFactory_t*>(loader.instance());
    if (!factory)
        qFatal("plug-in not loaded: %s", qPrintable(loader.errorString()));
    return factory->createDeviceGui(parent);
}

// The menu's entries in order, a separator as "-".
inline QStringList menuTexts(vorn_common_qt_gui::tarselDeviceGui_t* gui)
{
    QStringList out;
    for (QAction* a : gui->menu()->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

} // namespace page_test

#endif
