/*
 * Implements the PPS configuration page as a shell over a core bound to the proxy and the uic
 * form, with submit, reset and query forwarded.
 */
#include "vorn-gui-pannix/pxUiPpsConfiguration.h"

#include "pxPpsConfigurationCore.h"
#include "pxPageFamily.h"
#include "ui_pxUiPpsConfiguration.h"

namespace vorn_common_qt_gui {

using ppsConfigurationPage_t = PXQ_N(UiPpsConfiguration_t);

// This core comes from a header beside the page, not from the shared page binding; it is built
// through the inherited constructor with the page and the proxy.
struct ppsConfigurationPage_t::private_t : pxPpsConfigurationCore_t<pxPageFamily_t, Ui_pxUiPpsConfiguration> {
    using pxPpsConfigurationCore_t::pxPpsConfigurationCore_t;
};

ppsConfigurationPage_t::PXQ_N(UiPpsConfiguration_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiPpsConfiguration)));
    d = new private_t(this, proxy);
}

ppsConfigurationPage_t::~PXQ_N(UiPpsConfiguration_t)() { delete d; }

void ppsConfigurationPage_t::submit() { d->submit(); }

void ppsConfigurationPage_t::reset() { d->reset(); }

void ppsConfigurationPage_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
