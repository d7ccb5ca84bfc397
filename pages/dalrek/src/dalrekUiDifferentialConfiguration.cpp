/*
 * Ties the shared differential configuration core to the dalrek family and its form; the page owns
 * the core and forwards submit, reset and query to it, adding no checks of its own.
 */
#include "vorn-gui-dalrek/dalrekUiDifferentialConfiguration.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiDifferentialConfiguration.h"

#include "vorn-page-binding/differentialConfigurationCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiDifferentialConfiguration_t::private_t
    : differentialConfigurationCore_t<dalrekPageFamily_t, Ui_dalrekUiDifferentialConfiguration> {
    using differentialConfigurationCore_t::differentialConfigurationCore_t;
};

dalrekUiDifferentialConfiguration_t::dalrekUiDifferentialConfiguration_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

// The core goes before the QWidget base destroys the child widgets.
dalrekUiDifferentialConfiguration_t::~dalrekUiDifferentialConfiguration_t() { delete d; }

void dalrekUiDifferentialConfiguration_t::submit() { d->submit(); }

void dalrekUiDifferentialConfiguration_t::reset() { d->reset(); }

void dalrekUiDifferentialConfiguration_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
