/*
 * Puts outputMessagesCore_t in a page widget for the Misket family and passes on the saving,
 * loading and defaulting of its UI settings and the switch between its messages and settings
 * pages.
 */
#include "vorn-gui-misket/misketUiOutputMessages.h"

#include "misketPageFamily.h"
#include "ui_misketUiOutputMessages.h"

#include "vorn-page-binding/outputMessagesCore.h"

namespace vorn_common_qt_gui {

struct misketUiOutputMessages_t::private_t : outputMessagesCore_t<misketPageFamily_t, Ui_misketUiOutputMessages> {
    using outputMessagesCore_t::outputMessagesCore_t;
};

misketUiOutputMessages_t::misketUiOutputMessages_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

misketUiOutputMessages_t::~misketUiOutputMessages_t() { delete d; }

// Const covers the pointer to the private object, not the object, so the compiler would not object
// if the core changed state while saving.
void misketUiOutputMessages_t::saveUiSettings(zqconfig::config_t* config, const std::string& prefix) const
{
    d->saveUiSettings(config, prefix);
}

void misketUiOutputMessages_t::loadUiSettings(zqconfig::config_t* config, const std::string& prefix)
{
    d->loadUiSettings(config, prefix);
}

void misketUiOutputMessages_t::useDefaultUiSettings() { d->useDefaultUiSettings(); }

void misketUiOutputMessages_t::showMessagesPage() { d->showMessagesPage(); }

void misketUiOutputMessages_t::showSettingsPage() { d->showSettingsPage(); }

} // namespace vorn_common_qt_gui
