/*
 * Wraps ethernetConfigurationCore_t for the Misket family as a widget; submit, reset and query are
 * forwarded with nothing kept or checked on the way.
 */
#include "vorn-gui-misket/misketUiEthernetConfiguration.h"

#include "misketPageFamily.h"
#include "ui_misketUiEthernetConfiguration.h"

#include "vorn-page-binding/ethernetConfigurationCore.h"

namespace vorn_common_qt_gui {

struct misketUiEthernetConfiguration_t::private_t : ethernetConfigurationCore_t<misketPageFamily_t, Ui_misketUiEthernetConfiguration> {
    using ethernetConfigurationCore_t::ethernetConfigurationCore_t;
};

// The proxy is handed to the core and not deleted by this class, so its lifetime is not managed
// here.
misketUiEthernetConfiguration_t::misketUiEthernetConfiguration_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

misketUiEthernetConfiguration_t::~misketUiEthernetConfiguration_t() { delete d; }

void misketUiEthernetConfiguration_t::submit() { d->submit(); }

void misketUiEthernetConfiguration_t::reset() { d->reset(); }

void misketUiEthernetConfiguration_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
