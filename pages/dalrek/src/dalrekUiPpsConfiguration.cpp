/*
 * Makes a dalrek page out of the shared PPS configuration core and its generated form, with
 * submit, reset and query handled in the core.
 */
#include "vorn-gui-dalrek/dalrekUiPpsConfiguration.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiPpsConfiguration.h"

#include "vorn-page-binding/ppsConfigurationCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiPpsConfiguration_t::private_t : ppsConfigurationCore_t<dalrekPageFamily_t, Ui_dalrekUiPpsConfiguration> {
    using ppsConfigurationCore_t::ppsConfigurationCore_t;
};

// d is not set until the core is fully built, so the core's constructor must not call this page's
// methods.
dalrekUiPpsConfiguration_t::dalrekUiPpsConfiguration_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

dalrekUiPpsConfiguration_t::~dalrekUiPpsConfiguration_t() { delete d; }

void dalrekUiPpsConfiguration_t::submit() { d->submit(); }

void dalrekUiPpsConfiguration_t::reset() { d->reset(); }

void dalrekUiPpsConfiguration_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
