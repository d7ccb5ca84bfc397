/*
 * Presents the shared navigation mode core as a dalrek settings page, with submit, reset and query
 * passed through to it.
 */
#include "vorn-gui-dalrek/dalrekUiNavigationMode.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiNavigationMode.h"

#include "vorn-page-binding/navigationModeCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiNavigationMode_t::private_t : navigationModeCore_t<dalrekPageFamily_t, Ui_dalrekUiNavigationMode> {
    using navigationModeCore_t::navigationModeCore_t;
};

// The page is created without a parent; the caller must place it in a layout or delete it itself.
dalrekUiNavigationMode_t::dalrekUiNavigationMode_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

dalrekUiNavigationMode_t::~dalrekUiNavigationMode_t() { delete d; }

void dalrekUiNavigationMode_t::submit() { d->submit(); }

void dalrekUiNavigationMode_t::reset() { d->reset(); }

void dalrekUiNavigationMode_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
