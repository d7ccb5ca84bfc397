#ifndef VORN_GUI_HEMISPHERE_PELKOHEMISPHEREGUI_H
#define VORN_GUI_HEMISPHERE_PELKOHEMISPHEREGUI_H

#include "vorn-message-hemisphere/hemisphereEnums.h"

#include <vorn_common_qt_gui/pelkoDeviceGui.h>

namespace vorn_common_qt {
class remoteBramlet_t;
}

namespace vorn_common_qt_gui {

// The device GUI of a Hemisphere receiver in the second host application:
// the Hemisphere pages, each with its help page, built at construction,
// and a quality panel. Without a proxy there are no pages and a warning.
class Q_DECL_EXPORT pelkoHemisphereGui_t : public pelkoDeviceGui_t {
public:
    pelkoHemisphereGui_t(vorn_common_qt::hemisphereType_t type, vorn_common_qt::remoteBramlet_t* proxy,
                         QObject* parent);
    ~pelkoHemisphereGui_t() override;

    pelkoPageGroup_t* pageGroup() override;

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
