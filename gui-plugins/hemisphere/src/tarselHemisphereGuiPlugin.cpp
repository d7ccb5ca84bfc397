#include "tarselHemisphereGuiPlugin.h"

#include "vorn-gui-hemisphere/tarselHemisphereGui.h"

namespace vorn_common_qt_gui {

// The window does not tell the receiver model when it asks; the model only
// adds the Vector heading page, which this library does not hold yet.
tarselDeviceGui_t* tarselHemisphereGuiFactory_t::createDeviceGui(QObject* parent)
{
    return new tarselHemisphereGui_t(vorn_common_qt::hemisphereTypeUnknown, parent);
}

} // namespace vorn_common_qt_gui
