/*
 * Implements the receiver information page from two helpers that work on one form. The core serves
 * product information, the query and the firmware version check, while a separate part takes the
 * Iridium and LTE modem calls. Both get the same proxy, and the page's methods just pick the
 * helper to call.
 */
#include "vorn-gui-pannix/pxUiReceiverInformation.h"

#include "pxModemStatusPart.h"
#include "pxPageFamily.h"
#include "ui_pxUiReceiverInformation.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

using receiverInformationPage_t = PXQ_N(UiReceiverInformation_t);
using form_t = Ui_pxUiReceiverInformation;

// The base is built before the member, so ui() can be handed to modems; on destruction modems goes
// first and does not outlive the core.
struct receiverInformationPage_t::private_t : receiverInformationCore_t<pxPageFamily_t, form_t> {
    pxModemStatusPart_t<pxPageFamily_t, form_t> modems;
    private_t(QWidget* page, vorn_common_qt::PXQ_PROXY* proxy)
        : receiverInformationCore_t(page, proxy), modems(ui(), proxy)
    {
    }
};

receiverInformationPage_t::PXQ_N(UiReceiverInformation_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiReceiverInformation)));
    d = new private_t(this, proxy);
}

receiverInformationPage_t::~PXQ_N(UiReceiverInformation_t)() { delete d; }

void receiverInformationPage_t::updateProductInfo() { d->updateProductInfo(); }

void receiverInformationPage_t::query() { d->query(); }

void receiverInformationPage_t::firmwareVersionCheck(const std::string& component, const std::string& version)
{
    d->firmwareVersionCheck(component, version);
}

void receiverInformationPage_t::updateIrdmStat(const std::string& imei, const std::string& provisioningStatus,
                            const std::string& modemStatus)
{
    d->modems.updateIrdmStat(imei, provisioningStatus, modemStatus);
}

void receiverInformationPage_t::updateLteModemStat(const std::string& rssi, const std::string& networkStatus,
                                const std::string& modemStatus)
{
    d->modems.updateLteModemStat(rssi, networkStatus, modemStatus);
}

// Modem calls go through d->modems, as the core base is not the one that handles them here.
void receiverInformationPage_t::toggleLTEModemState() { d->modems.toggleLteModemState(); }

void receiverInformationPage_t::lteModemDialogFinished(int result) { d->modems.lteModemDialogFinished(result); }

} // namespace vorn_common_qt_gui
