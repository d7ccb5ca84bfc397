/*
 * Adapts the shared virtual port dialog core to the dalrek page family and to this dialog's
 * generated form. The constructor builds the core from the dialog and the device proxy, and
 * setPort and setConfig hand their arguments straight to it.
 */
#include "vorn-gui-dalrek/dalrekUiEthernetVcomConfigDialog.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiEthernetVcomConfigDialog.h"

#include "vorn-page-binding/virtualPortConfigDialogCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiEthernetVcomConfigDialog_t::private_t
    : virtualPortConfigDialogCore_t<dalrekPageFamily_t, Ui_dalrekUiEthernetVcomConfigDialog> {
    using virtualPortConfigDialogCore_t::virtualPortConfigDialogCore_t;
};

// d is assigned only once the core's constructor returns, so that constructor must not call
// setPort or setConfig.
dalrekUiEthernetVcomConfigDialog_t::dalrekUiEthernetVcomConfigDialog_t(vorn_common_qt::remoteDalrekDevice_t* proxy,
                                                                       QWidget* parent)
    : QDialog(parent), d(new private_t(this, proxy))
{
}

dalrekUiEthernetVcomConfigDialog_t::~dalrekUiEthernetVcomConfigDialog_t() { delete d; }

void dalrekUiEthernetVcomConfigDialog_t::setPort(vorn_common_qt::dalrekPort_t port) { d->setPort(port); }

void dalrekUiEthernetVcomConfigDialog_t::setConfig(const vorn_common_qt::dalrekVcomConfig_t& config)
{
    d->setConfig(config);
}

} // namespace vorn_common_qt_gui
