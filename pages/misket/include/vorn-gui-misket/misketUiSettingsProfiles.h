#ifndef VORN_GUI_MISKET_MISKETUISETTINGSPROFILES_H
#define VORN_GUI_MISKET_MISKETUISETTINGSPROFILES_H

#include "vorn-page-binding/maintenanceShells.h"

#include <QWidget>

#include <cstdint>
#include <string>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The receiver's settings profiles: listed, made active, deleted, saved
// under a new name, dumped to a file and loaded from one.
class misketUiSettingsProfiles_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiSettingsProfiles_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiSettingsProfiles_t() override;

    VORN_SETTINGS_PROFILES_SHELL_SLOTS
};

} // namespace vorn_common_qt_gui

#endif
