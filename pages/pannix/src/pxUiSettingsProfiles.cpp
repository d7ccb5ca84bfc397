#include "vorn-gui-pannix/pxUiSettingsProfiles.h"

#include "pxPageFamily.h"
#include "ui_misketUiSettingsProfiles.h"

#include "vorn-page-binding/settingsProfilesCore.h"

namespace vorn_common_qt_gui {

using page_t = PXQ_N(UiSettingsProfiles_t);

// The misket form; the family's page has no dump and load buttons.
struct page_t::private_t : settingsProfilesCore_t<pxPageFamily_t, Ui_misketUiSettingsProfiles> {
    using settingsProfilesCore_t::settingsProfilesCore_t;
};

page_t::PXQ_N(UiSettingsProfiles_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiSettingsProfiles)));
    d = new private_t(this, proxy);
}

page_t::~PXQ_N(UiSettingsProfiles_t)() { delete d; }

void page_t::query() { d->query(); }
void page_t::setActive() { d->setActive(); }
void page_t::deleteProfile() { d->deleteProfile(); }
void page_t::confirmDeleteProfile() { d->confirmDeleteProfile(); }
void page_t::confirmDeleteProfileResult(int result) { d->confirmDeleteProfileResult(result); }
void page_t::saveNew() { d->saveNew(); }
void page_t::checkSelection() { d->checkSelection(); }
void page_t::updateActiveProfile() { d->updateActiveProfile(); }
void page_t::updateProfile(const std::string& name, std::uint32_t modified) { d->updateProfile(name, modified); }

} // namespace vorn_common_qt_gui
