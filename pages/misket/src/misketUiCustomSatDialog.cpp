/*
 * Has no calls to forward: customSatDialogCore_t gets the dialog and the proxy at construction and
 * carries the behaviour, while the shell here only creates and deletes it.
 */
#include "vorn-gui-misket/misketUiCustomSatDialog.h"

#include "misketPageFamily.h"
#include "ui_misketUiCustomSatDialog.h"

#include "vorn-page-binding/customSatDialogCore.h"

namespace vorn_common_qt_gui {

struct misketUiCustomSatDialog_t::private_t : customSatDialogCore_t<misketPageFamily_t, Ui_misketUiCustomSatDialog> {
    using customSatDialogCore_t::customSatDialogCore_t;
};

misketUiCustomSatDialog_t::misketUiCustomSatDialog_t(vorn_common_qt::remoteMisketDevice_t* proxy, QWidget* parent)
    : QDialog(parent), d(new private_t(this, proxy))
{
}

misketUiCustomSatDialog_t::~misketUiCustomSatDialog_t() { delete d; }

} // namespace vorn_common_qt_gui
