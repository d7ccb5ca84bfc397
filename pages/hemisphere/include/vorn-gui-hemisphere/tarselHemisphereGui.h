#ifndef VORN_GUI_HEMISPHERE_TARSELHEMISPHEREGUI_H
#define VORN_GUI_HEMISPHERE_TARSELHEMISPHEREGUI_H

#include "vorn-message-hemisphere/hemisphereEnums.h"

#include <vorn_common_qt_gui/tarselDeviceGui.h>

namespace vorn_common_qt_gui {

// The device GUI of a Hemisphere receiver in the monitoring application:
// the Hemisphere pages in the device window's menu and a quality panel. A
// device that is not a Hemisphere proxy gets no pages and a warning.
class Q_DECL_EXPORT tarselHemisphereGui_t : public tarselDeviceGui_t {
    Q_OBJECT
public:
    tarselHemisphereGui_t(vorn_common_qt::hemisphereType_t type, QObject* parent);
    ~tarselHemisphereGui_t() override;

    void saveSettings(zqconfig::config_t& config) override;
    void loadSettings(zqconfig::config_t& config) override;

protected:
    void initUi() override;

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
