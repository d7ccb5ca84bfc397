/*
 * Binds the shared output messages core to the dalrek page family and form. Unlike the settings
 * pages it has no submit or reset here: it saves and loads its UI settings under a prefix in a
 * configuration object, and switches between a messages page and a settings page.
 */
#include "vorn-gui-dalrek/dalrekUiOutputMessages.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiOutputMessages.h"

#include "vorn-page-binding/outputMessagesCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiOutputMessages_t::private_t : outputMessagesCore_t<dalrekPageFamily_t, Ui_dalrekUiOutputMessages> {
    using outputMessagesCore_t::outputMessagesCore_t;
};

dalrekUiOutputMessages_t::dalrekUiOutputMessages_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

dalrekUiOutputMessages_t::~dalrekUiOutputMessages_t() { delete d; }

// The prefix must match the one given to loadUiSettings for the saved values to be found again.
void dalrekUiOutputMessages_t::saveUiSettings(zqconfig::config_t* config, const std::string& prefix) const
{
    d->saveUiSettings(config, prefix);
}

void dalrekUiOutputMessages_t::loadUiSettings(zqconfig::config_t* config, const std::string& prefix)
{
    d->loadUiSettings(config, prefix);
}

void dalrekUiOutputMessages_t::useDefaultUiSettings() { d->useDefaultUiSettings(); }

void dalrekUiOutputMessages_t::showMessagesPage() { d->showMessagesPage(); }

void dalrekUiOutputMessages_t::showSettingsPage() { d->showSettingsPage(); }

} // namespace vorn_common_qt_gui
