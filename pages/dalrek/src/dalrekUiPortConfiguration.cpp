/*
 * Makes a dalrek page out of the shared serial ports core and the generated port form, leaving
 * submit, reset and query to that core.
 */
#include "vorn-gui-dalrek/dalrekUiPortConfiguration.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiPortConfiguration.h"

#include "vorn-page-binding/serialPortsCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiPortConfiguration_t::private_t : serialPortsCore_t<dalrekPageFamily_t, Ui_dalrekUiPortConfiguration> {
    using serialPortsCore_t::serialPortsCore_t;
};

dalrekUiPortConfiguration_t::dalrekUiPortConfiguration_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

// The core goes first, while the page's child widgets still exist; QWidget deletes those
// afterwards.
dalrekUiPortConfiguration_t::~dalrekUiPortConfiguration_t() { delete d; }

void dalrekUiPortConfiguration_t::submit() { d->submit(); }

void dalrekUiPortConfiguration_t::reset() { d->reset(); }

void dalrekUiPortConfiguration_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
