#include "vorn-gui-pannix/pxUiEthernetConfiguration.h"

#include "pxEthernetConfigurationCore.h"
#include "pxPageFamily.h"
#include "ui_pxUiEthernetConfiguration.h"

namespace vorn_common_qt_gui {

using page_t = PXQ_N(UiEthernetConfiguration_t);

struct page_t::private_t : pxEthernetConfigurationCore_t<pxPageFamily_t, Ui_pxUiEthernetConfiguration> {
    using pxEthernetConfigurationCore_t::pxEthernetConfigurationCore_t;
};

page_t::PXQ_N(UiEthernetConfiguration_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiEthernetConfiguration)));
    d = new private_t(this, proxy);
}

page_t::~PXQ_N(UiEthernetConfiguration_t)() { delete d; }

void page_t::submit() { d->submit(); }
void page_t::reset() { d->reset(); }
void page_t::query() { d->query(); }
void page_t::checkDhcp() { d->checkDhcp(); }
void page_t::updateConfig() { d->updateConfig(); }
void page_t::resetConfig() { d->resetConfig(); }
void page_t::submitConfig(errorText_t& errors) { d->submitConfig(errors); }
void page_t::showEthernetPage() { d->showEthernetPage(); }
void page_t::ethernetWarningDialogFinished(int result) { d->ethernetWarningDialogFinished(result); }
void page_t::verifySubmit() { d->verifySubmit(); }

} // namespace vorn_common_qt_gui
