#ifndef VORN_GUI_DALREK_DALREKUISETTINGSPROFILES_H
#define VORN_GUI_DALREK_DALREKUISETTINGSPROFILES_H

#include "vorn-page-binding/maintenanceShells.h"

#include <QWidget>

#include <cstdint>
#include <string>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's settings profiles: listed, made active, deleted, saved
// under a new name, dumped to a file and loaded from one.
class Q_DECL_EXPORT dalrekUiSettingsProfiles_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiSettingsProfiles_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiSettingsProfiles_t() override;

    VORN_SETTINGS_PROFILES_SHELL_SLOTS
};

} // namespace vorn_common_qt_gui

#endif
