/*
 * Implements two configuration dialogs, for a physical and a virtual port, as thin Qt shells. Each
 * constructor builds a private core that joins the uic form to the proxy, and the public methods
 * pass their arguments straight on to it. The core lives from constructor to destructor, so the
 * methods can use d without a null check.
 */
#include "vorn-gui-pannix/pxUiPortConfigDialogs.h"

#include "pxPageFamily.h"
#include "ui_pxUiPhysicalPortConfigDialog.h"
#include "ui_pxUiVirtualPortConfigDialog.h"

#include "vorn-page-binding/physicalPortConfigDialogCore.h"
#include "vorn-page-binding/virtualPortConfigDialogCore.h"

namespace vorn_common_qt_gui {

using namespace vorn_common_qt;
using physical_t = PXQ_N(UiPhysicalPortConfigDialog_t);
using virtual_t = PXQ_N(UiVirtualPortConfigDialog_t);

// The inherited constructors let the core be built directly from the dialog and the proxy.
struct physical_t::private_t
    : physicalPortConfigDialogCore_t<pxPageFamily_t, Ui_pxUiPhysicalPortConfigDialog> {
    using physicalPortConfigDialogCore_t::physicalPortConfigDialogCore_t;
};

physical_t::PXQ_N(UiPhysicalPortConfigDialog_t)(PXQ_PROXY* proxy, QWidget* parent) : QDialog(parent)
{
    // Named before the core exists because a uic form's setupUi names its widget only when the
    // name is still empty.
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiPhysicalPortConfigDialog)));
    d = new private_t(this, proxy);
    // Set after the core is built, since a form's setupUi may write a window title of its own.
    setWindowTitle(tr(pxPageTables_t::physicalPortTitle));
}

physical_t::~PXQ_N(UiPhysicalPortConfigDialog_t)() { delete d; }

void physical_t::setPort(PXQ_N(Port_t) port) { d->setPort(port); }

void physical_t::setRs232Mode(bool rs232, bool known) { d->setRs232Mode(rs232, known); }

void physical_t::setConfig(const PXQ_N(SerialPortConfig_t)& config) { d->setConfig(config); }

void physical_t::submit() { d->submit(); }

struct virtual_t::private_t : virtualPortConfigDialogCore_t<pxPageFamily_t, Ui_pxUiVirtualPortConfigDialog> {
    using virtualPortConfigDialogCore_t::virtualPortConfigDialogCore_t;
};

virtual_t::PXQ_N(UiVirtualPortConfigDialog_t)(PXQ_PROXY* proxy, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiVirtualPortConfigDialog)));
    d = new private_t(this, proxy);
    setWindowTitle(tr(pxPageTables_t::virtualPortTitle));
}

virtual_t::~PXQ_N(UiVirtualPortConfigDialog_t)() { delete d; }

void virtual_t::setPort(PXQ_N(Port_t) port) { d->setPort(port); }

void virtual_t::setConfig(const PXQ_N(VcomConfig_t)& config) { d->setConfig(config); }

void virtual_t::submit() { d->submit(); }

} // namespace vorn_common_qt_gui
