/*
 * Ties the shared custom satellite dialog core to the dalrek family and its form; the dialog only
 * creates and deletes the core and forwards no calls.
 */
#include "vorn-gui-dalrek/dalrekUiCustomSatDialog.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiCustomSatDialog.h"

#include "vorn-page-binding/customSatDialogCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiCustomSatDialog_t::private_t : customSatDialogCore_t<dalrekPageFamily_t, Ui_dalrekUiCustomSatDialog> {
    using customSatDialogCore_t::customSatDialogCore_t;
};

dalrekUiCustomSatDialog_t::dalrekUiCustomSatDialog_t(vorn_common_qt::remoteDalrekDevice_t* proxy, QWidget* parent)
    : QDialog(parent), d(new private_t(this, proxy))
{
}

// The core goes before the QDialog base destroys the child widgets.
dalrekUiCustomSatDialog_t::~dalrekUiCustomSatDialog_t() { delete d; }

} // namespace vorn_common_qt_gui
