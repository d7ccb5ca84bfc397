/*
 * Ties the shared DTM warning dialog core to its form alone, without family or proxy; the dialog
 * owns the core.
 */
#include "vorn-gui-dalrek/dalrekUiDtmWarnDialog.h"

#include "ui_dalrekUiDtmWarnDialog.h"

#include "vorn-page-binding/dtmWarnDialogCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiDtmWarnDialog_t::private_t : dtmWarnDialogCore_t<Ui_dalrekUiDtmWarnDialog> {
    using dtmWarnDialogCore_t::dtmWarnDialogCore_t;
};

dalrekUiDtmWarnDialog_t::dalrekUiDtmWarnDialog_t(QWidget* parent) : QDialog(parent), d(new private_t(this)) {}

dalrekUiDtmWarnDialog_t::~dalrekUiDtmWarnDialog_t() { delete d; }

// Reads from the core, so ask before the dialog is deleted.
bool dalrekUiDtmWarnDialog_t::suppressWarning() const { return d->suppressWarning(); }

} // namespace vorn_common_qt_gui
