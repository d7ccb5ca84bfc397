#include "vorn-gui-pannix/pxUiOutputMessages.h"

#include "pxPageFamily.h"
#include "ui_pxUiOutputMessages.h"

#include "vorn-page-binding/outputMessagesCore.h"

namespace vorn_common_qt_gui {

using page_t = PXQ_N(UiOutputMessages_t);

struct page_t::private_t : outputMessagesCore_t<pxPageFamily_t, Ui_pxUiOutputMessages> {
    using outputMessagesCore_t::outputMessagesCore_t;
};

page_t::PXQ_N(UiOutputMessages_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiOutputMessages)));
    d = new private_t(this, proxy);
}

page_t::~PXQ_N(UiOutputMessages_t)() { delete d; }

void page_t::saveUiSettings(zqconfig::config_t* config, const std::string& prefix) const
{
    d->saveUiSettings(config, prefix);
}

void page_t::loadUiSettings(zqconfig::config_t* config, const std::string& prefix) { d->loadUiSettings(config, prefix); }

void page_t::useDefaultUiSettings() { d->useDefaultUiSettings(); }

void page_t::showMessagesPage() { d->showMessagesPage(); }

void page_t::showSettingsPage() { d->showSettingsPage(); }

} // namespace vorn_common_qt_gui
