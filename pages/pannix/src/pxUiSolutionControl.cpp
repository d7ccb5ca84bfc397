/*
 * Implements the solution control page as a shell that owns one core and forwards submit, reset
 * and query to it.
 */
#include "vorn-gui-pannix/pxUiSolutionControl.h"

#include "pxSolutionControlCore.h"
#include "pxPageFamily.h"
#include "ui_pxUiSolutionControl.h"

namespace vorn_common_qt_gui {

using solutionControlPage_t = PXQ_N(UiSolutionControl_t);

struct solutionControlPage_t::private_t : pxSolutionControlCore_t<pxPageFamily_t, Ui_pxUiSolutionControl> {
    using pxSolutionControlCore_t::pxSolutionControlCore_t;
};

// The object name is set first so that a uic form, which names a widget only if it has no name,
// leaves the family's name in place.
solutionControlPage_t::PXQ_N(UiSolutionControl_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiSolutionControl)));
    d = new private_t(this, proxy);
}

solutionControlPage_t::~PXQ_N(UiSolutionControl_t)() { delete d; }

void solutionControlPage_t::submit() { d->submit(); }

void solutionControlPage_t::reset() { d->reset(); }

void solutionControlPage_t::query() { d->query(); }

} // namespace vorn_common_qt_gui
