/*
 * Page shell for the px Ethernet core. Besides submit, reset and query it forwards the steps
 * around them, such as the DHCP check, the warning dialog's result and the check of a submit, so
 * that they can be called on the page itself. The methods here keep nothing and decide nothing.
 */
#include "vorn-gui-pannix/pxUiEthernetConfiguration.h"

#include "pxEthernetConfigurationCore.h"
#include "pxPageFamily.h"
#include "ui_pxUiEthernetConfiguration.h"

namespace vorn_common_qt_gui {

using ethernetConfigurationPage_t = PXQ_N(UiEthernetConfiguration_t);

struct ethernetConfigurationPage_t::private_t : pxEthernetConfigurationCore_t<pxPageFamily_t, Ui_pxUiEthernetConfiguration> {
    using pxEthernetConfigurationCore_t::pxEthernetConfigurationCore_t;
};

ethernetConfigurationPage_t::PXQ_N(UiEthernetConfiguration_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiEthernetConfiguration)));
    d = new private_t(this, proxy);
}

ethernetConfigurationPage_t::~PXQ_N(UiEthernetConfiguration_t)() { delete d; }

void ethernetConfigurationPage_t::submit() { d->submit(); }
void ethernetConfigurationPage_t::reset() { d->reset(); }
void ethernetConfigurationPage_t::query() { d->query(); }
void ethernetConfigurationPage_t::checkDhcp() { d->checkDhcp(); }
void ethernetConfigurationPage_t::updateConfig() { d->updateConfig(); }
void ethernetConfigurationPage_t::resetConfig() { d->resetConfig(); }
// The error text is passed on by reference, so what the core adds lands in the caller's object;
// nothing is reported here.
void ethernetConfigurationPage_t::submitConfig(errorText_t& errors) { d->submitConfig(errors); }
void ethernetConfigurationPage_t::showEthernetPage() { d->showEthernetPage(); }
// The int has the shape of QDialog::finished(int) and goes on uninterpreted.
void ethernetConfigurationPage_t::ethernetWarningDialogFinished(int result) { d->ethernetWarningDialogFinished(result); }
void ethernetConfigurationPage_t::verifySubmit() { d->verifySubmit(); }

} // namespace vorn_common_qt_gui
