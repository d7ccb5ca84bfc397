#ifndef VORN_GUI_MISKET_MISKETUISETTINGSPROFILES_H
#define VORN_GUI_MISKET_MISKETUISETTINGSPROFILES_H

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

private slots:
    void query();
    void setActive();
    void deleteProfile();
    void confirmDeleteProfile();
    void confirmDeleteProfileResult(int result);
    void saveNew();
    void checkSelection();
    void updateActiveProfile();
    void updateProfile(const std::string& name, std::uint32_t modified);

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
