/*
 * Hosts the differential configuration core in a QWidget. That core comes from a px header and not
 * from vorn-page-binding, but it is used the same way: built in the constructor, called for
 * submit, reset and query, and freed in the destructor.
 */
#include "vorn-gui-pannix/pxUiDifferentialConfiguration.h"

#include "pxDifferentialConfigurationCore.h"
#include "pxPageFamily.h"
#include "ui_pxUiDifferentialConfiguration.h"

namespace vorn_common_qt_gui {

using differentialConfigurationPage_t = PXQ_N(UiDifferentialConfiguration_t);

struct differentialConfigurationPage_t::private_t : pxDifferentialConfigurationCore_t<pxPageFamily_t, Ui_pxUiDifferentialConfiguration> {
    using pxDifferentialConfigurationCore_t::pxDifferentialConfigurationCore_t;
};

differentialConfigurationPage_t::PXQ_N(UiDifferentialConfiguration_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiDifferentialConfiguration)));
    d = new private_t(this, proxy);
}

// Must stay in this file, where private_t is a complete type; deleting through an incomplete type
// would not reliably run the core's destructor.
differentialConfigurationPage_t::~PXQ_N(UiDifferentialConfiguration_t)() { delete d; }

void differentialConfigurationPage_t::submit() { d->submit(); }

void differentialConfigurationPage_t::reset() { d->reset(); }

void differentialConfigurationPage_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
