/*
 * Page shell for the shared output messages core. Its calls fall into two groups: saving, loading
 * or defaulting the UI settings, and switching between the messages page and the settings page.
 * The core does the work of both.
 */
#include "vorn-gui-pannix/pxUiOutputMessages.h"

#include "pxPageFamily.h"
#include "ui_pxUiOutputMessages.h"

#include "vorn-page-binding/outputMessagesCore.h"

namespace vorn_common_qt_gui {

using outputMessagesPage_t = PXQ_N(UiOutputMessages_t);

struct outputMessagesPage_t::private_t : outputMessagesCore_t<pxPageFamily_t, Ui_pxUiOutputMessages> {
    using outputMessagesCore_t::outputMessagesCore_t;
};

outputMessagesPage_t::PXQ_N(UiOutputMessages_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiOutputMessages)));
    d = new private_t(this, proxy);
}

outputMessagesPage_t::~PXQ_N(UiOutputMessages_t)() { delete d; }

// Can be const although it calls into the core, because const covers the pointer d and not the
// object behind it.
void outputMessagesPage_t::saveUiSettings(zqconfig::config_t* config, const std::string& prefix) const
{
    d->saveUiSettings(config, prefix);
}

void outputMessagesPage_t::loadUiSettings(zqconfig::config_t* config, const std::string& prefix) { d->loadUiSettings(config, prefix); }

void outputMessagesPage_t::useDefaultUiSettings() { d->useDefaultUiSettings(); }

void outputMessagesPage_t::showMessagesPage() { d->showMessagesPage(); }

void outputMessagesPage_t::showSettingsPage() { d->showSettingsPage(); }

} // namespace vorn_common_qt_gui
