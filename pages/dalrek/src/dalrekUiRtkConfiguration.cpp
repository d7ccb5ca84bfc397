/*
 * Makes a dalrek page out of the shared RTK configuration core and its generated form, passing
 * submit, reset and query on to it.
 */
#include "vorn-gui-dalrek/dalrekUiRtkConfiguration.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiRtkConfiguration.h"

#include "vorn-page-binding/rtkConfigurationCore.h"

namespace vorn_common_qt_gui {

// The inherited constructors accept the page and proxy directly, so no constructor needs writing
// here.
struct dalrekUiRtkConfiguration_t::private_t : rtkConfigurationCore_t<dalrekPageFamily_t, Ui_dalrekUiRtkConfiguration> {
    using rtkConfigurationCore_t::rtkConfigurationCore_t;
};

dalrekUiRtkConfiguration_t::dalrekUiRtkConfiguration_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

dalrekUiRtkConfiguration_t::~dalrekUiRtkConfiguration_t() { delete d; }

void dalrekUiRtkConfiguration_t::submit() { d->submit(); }

void dalrekUiRtkConfiguration_t::reset() { d->reset(); }

void dalrekUiRtkConfiguration_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
