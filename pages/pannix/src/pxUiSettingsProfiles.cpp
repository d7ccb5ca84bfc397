/*
 * Implements the settings profiles page as a shell around a shared core. The methods for querying,
 * activating, saving and deleting profiles, and those that refresh the display, all forward to the
 * core, which is created in the constructor and deleted in the destructor. The page itself keeps
 * no profile state.
 */
#include "vorn-gui-pannix/pxUiSettingsProfiles.h"

#include "pxPageFamily.h"
#include "ui_misketUiSettingsProfiles.h"

#include "vorn-page-binding/settingsProfilesCore.h"

namespace vorn_common_qt_gui {

using settingsProfilesPage_t = PXQ_N(UiSettingsProfiles_t);

// The misket form; the family's page has no dump and load buttons.
struct settingsProfilesPage_t::private_t : settingsProfilesCore_t<pxPageFamily_t, Ui_misketUiSettingsProfiles> {
    using settingsProfilesCore_t::settingsProfilesCore_t;
};

settingsProfilesPage_t::PXQ_N(UiSettingsProfiles_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiSettingsProfiles)));
    d = new private_t(this, proxy);
}

settingsProfilesPage_t::~PXQ_N(UiSettingsProfiles_t)() { delete d; }

void settingsProfilesPage_t::query() { d->query(); }
void settingsProfilesPage_t::setActive() { d->setActive(); }
void settingsProfilesPage_t::deleteProfile() { d->deleteProfile(); }
void settingsProfilesPage_t::confirmDeleteProfile() { d->confirmDeleteProfile(); }
// Deletion is split in two calls: confirmDeleteProfile() and this one, which passes on the integer
// result of the confirmation.
void settingsProfilesPage_t::confirmDeleteProfileResult(int result) { d->confirmDeleteProfileResult(result); }
void settingsProfilesPage_t::saveNew() { d->saveNew(); }
void settingsProfilesPage_t::checkSelection() { d->checkSelection(); }
void settingsProfilesPage_t::updateActiveProfile() { d->updateActiveProfile(); }
// The modified value is passed as the raw 32-bit number; the page does not convert it.
void settingsProfilesPage_t::updateProfile(const std::string& name, std::uint32_t modified) { d->updateProfile(name, modified); }

} // namespace vorn_common_qt_gui
