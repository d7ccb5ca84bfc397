/*
 * Forwards the calls of the settings profiles page from a QWidget shell to a core object behind
 * the pointer d. The core is a template instantiated with the misket page family and the generated
 * form class, so the page's behaviour lives in the template. The shell creates the core in its
 * constructor and deletes it in its destructor.
 */
#include "vorn-gui-misket/misketUiSettingsProfiles.h"

#include "misketPageFamily.h"
#include "ui_misketUiSettingsProfiles.h"

#include "vorn-page-binding/settingsProfilesCore.h"

namespace vorn_common_qt_gui {

struct misketUiSettingsProfiles_t::private_t
    : settingsProfilesCore_t<misketPageFamily_t, Ui_misketUiSettingsProfiles> {
    using settingsProfilesCore_t::settingsProfilesCore_t;
};

// d is not yet set while private_t is being constructed, so the core's constructor must not reach
// the forwarding methods of the widget it receives.
misketUiSettingsProfiles_t::misketUiSettingsProfiles_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

misketUiSettingsProfiles_t::~misketUiSettingsProfiles_t() { delete d; }

void misketUiSettingsProfiles_t::query() { d->query(); }
void misketUiSettingsProfiles_t::setActive() { d->setActive(); }
void misketUiSettingsProfiles_t::deleteProfile() { d->deleteProfile(); }
void misketUiSettingsProfiles_t::confirmDeleteProfile() { d->confirmDeleteProfile(); }
void misketUiSettingsProfiles_t::confirmDeleteProfileResult(int result) { d->confirmDeleteProfileResult(result); }
void misketUiSettingsProfiles_t::saveNew() { d->saveNew(); }
void misketUiSettingsProfiles_t::checkSelection() { d->checkSelection(); }
void misketUiSettingsProfiles_t::updateActiveProfile() { d->updateActiveProfile(); }
void misketUiSettingsProfiles_t::updateProfile(const std::string& name, std::uint32_t modified)
{
    d->updateProfile(name, modified);
}

} // namespace vorn_common_qt_gui
