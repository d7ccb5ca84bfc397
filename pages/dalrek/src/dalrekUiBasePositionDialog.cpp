/*
 * Ties the shared base position dialog core to the dalrek family and its form; the core does the
 * work, and the dialog owns it and forwards reset and submit to it.
 */
#include "vorn-gui-dalrek/dalrekUiBasePositionDialog.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiBasePositionDialog.h"

#include "vorn-page-binding/basePositionDialogCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiBasePositionDialog_t::private_t
    : basePositionDialogCore_t<dalrekPageFamily_t, Ui_dalrekUiBasePositionDialog> {
    using basePositionDialogCore_t::basePositionDialogCore_t;
};

dalrekUiBasePositionDialog_t::dalrekUiBasePositionDialog_t(vorn_common_qt::remoteDalrekDevice_t* proxy,
                                                           QWidget* parent)
    : QDialog(parent), d(new private_t(this, proxy))
{
}

// The core goes before the QDialog base destroys the child widgets.
dalrekUiBasePositionDialog_t::~dalrekUiBasePositionDialog_t() { delete d; }

void dalrekUiBasePositionDialog_t::reset() { d->reset(); }

void dalrekUiBasePositionDialog_t::submit() { d->submit(); }

} // namespace vorn_common_qt_gui
