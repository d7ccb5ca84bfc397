/*
 * Lends navigationModeCore_t a widget, the Misket family and a form, and relays submit, reset and
 * query to it.
 */
#include "vorn-gui-misket/misketUiNavigationMode.h"

#include "misketPageFamily.h"
#include "ui_misketUiNavigationMode.h"

#include "vorn-page-binding/navigationModeCore.h"

namespace vorn_common_qt_gui {

struct misketUiNavigationMode_t::private_t : navigationModeCore_t<misketPageFamily_t, Ui_misketUiNavigationMode> {
    using navigationModeCore_t::navigationModeCore_t;
};

misketUiNavigationMode_t::misketUiNavigationMode_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

// The body runs before the QWidget destructor deletes the child widgets, so they still exist while
// the core is destroyed.
misketUiNavigationMode_t::~misketUiNavigationMode_t() { delete d; }

void misketUiNavigationMode_t::submit() { d->submit(); }

void misketUiNavigationMode_t::reset() { d->reset(); }

void misketUiNavigationMode_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
