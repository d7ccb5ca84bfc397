/*
 * Makes a dalrek page out of the shared solution control core and its generated form, with submit,
 * reset and query passed through.
 */
#include "vorn-gui-dalrek/dalrekUiSolutionControl.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiSolutionControl.h"

#include "vorn-page-binding/solutionControlCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiSolutionControl_t::private_t : solutionControlCore_t<dalrekPageFamily_t, Ui_dalrekUiSolutionControl> {
    using solutionControlCore_t::solutionControlCore_t;
};

dalrekUiSolutionControl_t::dalrekUiSolutionControl_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

// The page alone owns the core, so no other object may delete it or keep using it afterwards.
dalrekUiSolutionControl_t::~dalrekUiSolutionControl_t() { delete d; }

void dalrekUiSolutionControl_t::submit() { d->submit(); }

void dalrekUiSolutionControl_t::reset() { d->reset(); }

void dalrekUiSolutionControl_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
