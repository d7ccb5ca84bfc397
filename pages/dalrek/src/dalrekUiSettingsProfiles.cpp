/*
 * Binds the shared settings profiles core to the dalrek page family and form. Operator actions
 * such as activating, saving and deleting a profile, and profile updates by name, go through this
 * wrapper to the core, which keeps the state they share.
 */
#include "vorn-gui-dalrek/dalrekUiSettingsProfiles.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiSettingsProfiles.h"

#include "vorn-page-binding/settingsProfilesCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiSettingsProfiles_t::private_t
    : settingsProfilesCore_t<dalrekPageFamily_t, Ui_dalrekUiSettingsProfiles> {
    using settingsProfilesCore_t::settingsProfilesCore_t;
};

dalrekUiSettingsProfiles_t::dalrekUiSettingsProfiles_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

dalrekUiSettingsProfiles_t::~dalrekUiSettingsProfiles_t() { delete d; }

void dalrekUiSettingsProfiles_t::query() { d->query(); }
// None of these wrappers tests the selection or the confirmation result itself, so a change to the
// delete or save rules belongs in the core.
void dalrekUiSettingsProfiles_t::setActive() { d->setActive(); }
void dalrekUiSettingsProfiles_t::deleteProfile() { d->deleteProfile(); }
void dalrekUiSettingsProfiles_t::confirmDeleteProfile() { d->confirmDeleteProfile(); }
void dalrekUiSettingsProfiles_t::confirmDeleteProfileResult(int result) { d->confirmDeleteProfileResult(result); }
void dalrekUiSettingsProfiles_t::saveNew() { d->saveNew(); }
void dalrekUiSettingsProfiles_t::checkSelection() { d->checkSelection(); }
void dalrekUiSettingsProfiles_t::updateActiveProfile() { d->updateActiveProfile(); }
void dalrekUiSettingsProfiles_t::updateProfile(const std::string& name, std::uint32_t modified)
{
    d->updateProfile(name, modified);
}

} // namespace vorn_common_qt_gui
