#include "tarselHemisphereGuiPlugin.h"

#include "vorn-gui-hemisphere/tarselHemisphereGui.h"

namespace vorn_common_qt_gui {

// The model this plug-in file was built for (see CMakeLists.txt).
tarselDeviceGui_t* tarselHemisphereGuiFactory_t::createDeviceGui(QObject* parent)
{
    return new tarselHemisphereGui_t(HEMISPHERE_GUI_MODEL, parent);
}

} // namespace vorn_common_qt_gui
