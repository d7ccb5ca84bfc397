/*
 * A dialog without a proxy or page family: its core is typed by the form alone, so this shell
 * gives it no device to talk to and only asks it for suppressWarning.
 */
#include "vorn-gui-misket/misketUiDtmWarnDialog.h"

#include "ui_misketUiDtmWarnDialog.h"

#include "vorn-page-binding/dtmWarnDialogCore.h"

namespace vorn_common_qt_gui {

struct misketUiDtmWarnDialog_t::private_t : dtmWarnDialogCore_t<Ui_misketUiDtmWarnDialog> {
    using dtmWarnDialogCore_t::dtmWarnDialogCore_t;
};

misketUiDtmWarnDialog_t::misketUiDtmWarnDialog_t(QWidget* parent) : QDialog(parent), d(new private_t(this)) {}

misketUiDtmWarnDialog_t::~misketUiDtmWarnDialog_t() { delete d; }

bool misketUiDtmWarnDialog_t::suppressWarning() const { return d->suppressWarning(); }

} // namespace vorn_common_qt_gui
