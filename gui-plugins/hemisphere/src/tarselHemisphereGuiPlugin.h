#ifndef GUI_PLUGINS_HEMISPHERE_TARSELHEMISPHEREGUIPLUGIN_H
#define GUI_PLUGINS_HEMISPHERE_TARSELHEMISPHEREGUIPLUGIN_H

// The plug-in's root object: it creates the Hemisphere device GUI for a
// device window; it answers the interface by its class name and by its
// identifier.

#include <vorn_common_qt_gui/tarselDeviceGui.h>

#include <QObject>

namespace vorn_common_qt_gui {

class tarselHemisphereGuiFactory_t : public QObject, public tarselDeviceGuiFactory_t {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID tarselDeviceGuiFactory_iid)
    Q_INTERFACES(vorn_common_qt_gui::tarselDeviceGuiFactory_t)
public:
    tarselDeviceGui_t* createDeviceGui(QObject* parent) override;
};

} // namespace vorn_common_qt_gui

#endif
