/*
 * Presents receiverInformationCore_t as a widget for the Misket family; product updates, queries
 * and version checks are handed on unchanged.
 */
#include "vorn-gui-misket/misketUiReceiverInformation.h"

#include "misketPageFamily.h"
#include "ui_misketUiReceiverInformation.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

struct misketUiReceiverInformation_t::private_t
    : receiverInformationCore_t<misketPageFamily_t, Ui_misketUiReceiverInformation> {
    using receiverInformationCore_t::receiverInformationCore_t;
};

misketUiReceiverInformation_t::misketUiReceiverInformation_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

misketUiReceiverInformation_t::~misketUiReceiverInformation_t() { delete d; }

void misketUiReceiverInformation_t::updateProductInfo() { d->updateProductInfo(); }

void misketUiReceiverInformation_t::query() { d->query(); }

// Component and version travel as plain strings and nothing is returned, so neither the parsing
// nor the verdict happens in this shell.
void misketUiReceiverInformation_t::firmwareVersionCheck(const std::string& component, const std::string& version)
{
    d->firmwareVersionCheck(component, version);
}

} // namespace vorn_common_qt_gui
