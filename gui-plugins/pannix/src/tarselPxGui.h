#ifndef GUI_PLUGINS_PANNIX_TARSELPXGUI_H
#define GUI_PLUGINS_PANNIX_TARSELPXGUI_H

// The device GUI of the compact receivers: the family's receiver pages in
// the device window's menu, the quality panels, and the monitoring rate and
// DTM-warning flag kept per device in the application's settings file.
// Built twice from this source, like the proxy and the pages: as
// tarsel-gui-pannix (tarselPannixGui_t) and, against the torvel libraries,
// as tarsel-gui-torvel (tarselTorvelGui_t) with torvel's own pages.

#include "vorn-message-pannix/remotePannixDevice.h"

#include <tarsel-gui-family/familyDeviceGui.h>

#define PXG_GUI_CAT_(a, b, c) a##b##c
#define PXG_GUI_CAT(a, b, c) PXG_GUI_CAT_(a, b, c)
// tarselPannixGui_t, tarselTorvelGui_t and their factories.
#ifdef VORN_MESSAGE_TORVEL
#define PXG_GUI(x) PXG_GUI_CAT(tarselTorvel, x, )
#else
#define PXG_GUI(x) PXG_GUI_CAT(tarselPannix, x, )
#endif

namespace vorn_common_qt_gui {

struct pxGuiFamily_t {
    using proxy_t = vorn_common_qt::PXQ_PROXY;
    static const char* const monitorRateKey;
    static const char* const showDtmWarningKey;
    static const std::vector<pageMenuEntry_t<proxy_t>>& menuEntries();
};

class PXG_GUI(Gui_t) : public familyDeviceGui_t<pxGuiFamily_t> {
    Q_OBJECT
public:
    explicit PXG_GUI(Gui_t)(QObject* parent) : familyDeviceGui_t(parent) {}
};

// The plug-in's root object; it answers the interface by its class name
// and by its identifier.
class PXG_GUI(GuiFactory_t) : public QObject, public tarselDeviceGuiFactory_t {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID tarselDeviceGuiFactory_iid)
    Q_INTERFACES(vorn_common_qt_gui::tarselDeviceGuiFactory_t)
public:
    tarselDeviceGui_t* createDeviceGui(QObject* parent) override { return new PXG_GUI(Gui_t)(parent); }
};

} // namespace vorn_common_qt_gui

#endif
