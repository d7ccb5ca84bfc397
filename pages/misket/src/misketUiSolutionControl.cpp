/*
 * Wraps the solution control core in a QWidget: submit, reset and query go straight through d to
 * the core, which the widget owns.
 */
#include "vorn-gui-misket/misketUiSolutionControl.h"

#include "misketPageFamily.h"
#include "ui_misketUiSolutionControl.h"

#include "vorn-page-binding/solutionControlCore.h"

namespace vorn_common_qt_gui {

// Inheriting the constructors lets new private_t(this, proxy) reach the template's own constructor
// directly.
struct misketUiSolutionControl_t::private_t : solutionControlCore_t<misketPageFamily_t, Ui_misketUiSolutionControl> {
    using solutionControlCore_t::solutionControlCore_t;
};

misketUiSolutionControl_t::misketUiSolutionControl_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

misketUiSolutionControl_t::~misketUiSolutionControl_t() { delete d; }

void misketUiSolutionControl_t::submit() { d->submit(); }

void misketUiSolutionControl_t::reset() { d->reset(); }

void misketUiSolutionControl_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
