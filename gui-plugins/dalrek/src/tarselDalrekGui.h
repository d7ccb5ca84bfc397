#ifndef GUI_PLUGINS_DALREK_TARSELDALREKGUI_H
#define GUI_PLUGINS_DALREK_TARSELDALREKGUI_H

// The dalrek device GUI: the dalrek receiver pages in the device window's
// menu, the quality panels, and the monitoring rate and DTM-warning flag
// kept per device in the application's settings file.

#include "vorn-message-dalrek/remoteDalrekDevice.h"

#include <tarsel-gui-family/familyDeviceGui.h>

namespace vorn_common_qt_gui {

struct dalrekGuiFamily_t {
    using proxy_t = vorn_common_qt::remoteDalrekDevice_t;
    static const char* const monitorRateKey;
    static const char* const showDtmWarningKey;
    static const std::vector<pageMenuEntry_t<proxy_t>>& menuEntries();
};

class tarselDalrekGui_t : public familyDeviceGui_t<dalrekGuiFamily_t> {
    Q_OBJECT
public:
    explicit tarselDalrekGui_t(QObject* parent) : familyDeviceGui_t(parent) {}
};

// The plug-in's root object; it answers the interface by its class name
// and by its identifier.
class tarselDalrekGuiFactory_t : public QObject, public tarselDeviceGuiFactory_t {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID tarselDeviceGuiFactory_iid)
    Q_INTERFACES(vorn_common_qt_gui::tarselDeviceGuiFactory_t)
public:
    tarselDeviceGui_t* createDeviceGui(QObject* parent) override { return new tarselDalrekGui_t(parent); }
};

} // namespace vorn_common_qt_gui

#endif
