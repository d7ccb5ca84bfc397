#ifndef VORN_GUI_PX_PXUISETTINGSPROFILES_H
#define VORN_GUI_PX_PXUISETTINGSPROFILES_H

#include "vorn-gui-pannix/pxPageNames.h"
#include "vorn-page-binding/maintenanceShells.h"

#include <QWidget>

#include <cstdint>
#include <string>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// The receiver's settings profiles: listed, made active, deleted after a
// question, saved under a new name. No dump to a file or load from one.
class Q_DECL_EXPORT PXQ_N(UiSettingsProfiles_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiSettingsProfiles_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiSettingsProfiles_t)() override;

    VORN_SETTINGS_PROFILES_SHELL_SLOTS
};

} // namespace vorn_common_qt_gui

#endif
