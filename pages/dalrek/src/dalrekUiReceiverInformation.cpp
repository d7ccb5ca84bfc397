/*
 * Binds the shared receiver information core to the dalrek page family and form. Product
 * information updates, queries and firmware version checks are all passed to the core, which also
 * holds whatever the page needs to remember.
 */
#include "vorn-gui-dalrek/dalrekUiReceiverInformation.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiReceiverInformation.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiReceiverInformation_t::private_t
    : receiverInformationCore_t<dalrekPageFamily_t, Ui_dalrekUiReceiverInformation> {
    using receiverInformationCore_t::receiverInformationCore_t;
};

dalrekUiReceiverInformation_t::dalrekUiReceiverInformation_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

dalrekUiReceiverInformation_t::~dalrekUiReceiverInformation_t() { delete d; }

void dalrekUiReceiverInformation_t::updateProductInfo() { d->updateProductInfo(); }

void dalrekUiReceiverInformation_t::query() { d->query(); }

// Takes one component and its version per call; the wrapper neither compares nor stores them.
void dalrekUiReceiverInformation_t::firmwareVersionCheck(const std::string& component, const std::string& version)
{
    d->firmwareVersionCheck(component, version);
}

} // namespace vorn_common_qt_gui
