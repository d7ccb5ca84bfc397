/*
 * Joins the shared base position logic to the Misket types and this dialog's form; reset and
 * submit do no work of their own and end in the core.
 */
#include "vorn-gui-misket/misketUiBasePositionDialog.h"

#include "misketPageFamily.h"
#include "ui_misketUiBasePositionDialog.h"

#include "vorn-page-binding/basePositionDialogCore.h"

namespace vorn_common_qt_gui {

// The inherited constructor takes the dialog and the proxy, so private_t needs none of its own.
struct misketUiBasePositionDialog_t::private_t
    : basePositionDialogCore_t<misketPageFamily_t, Ui_misketUiBasePositionDialog> {
    using basePositionDialogCore_t::basePositionDialogCore_t;
};

misketUiBasePositionDialog_t::misketUiBasePositionDialog_t(vorn_common_qt::remoteMisketDevice_t* proxy,
                                                           QWidget* parent)
    : QDialog(parent), d(new private_t(this, proxy))
{
}

misketUiBasePositionDialog_t::~misketUiBasePositionDialog_t() { delete d; }

void misketUiBasePositionDialog_t::reset() { d->reset(); }

void misketUiBasePositionDialog_t::submit() { d->submit(); }

} // namespace vorn_common_qt_gui
