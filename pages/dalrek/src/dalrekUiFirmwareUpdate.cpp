/*
 * Binds the shared firmware update core to the dalrek page family and the generated form. Port,
 * lock, update state and progress changes come in through the update methods, while the enter
 * methods switch the page between its modes and the remaining ones carry operator actions. The
 * wrapper keeps no update state of its own beside the core pointer, so the rules on which action
 * is possible in which mode belong in the core.
 */
#include "vorn-gui-dalrek/dalrekUiFirmwareUpdate.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiFirmwareUpdate.h"

#include "vorn-page-binding/firmwareUpdateCore.h"

namespace vorn_common_qt_gui {

struct dalrekUiFirmwareUpdate_t::private_t : firmwareUpdateCore_t<dalrekPageFamily_t, Ui_dalrekUiFirmwareUpdate> {
    using firmwareUpdateCore_t::firmwareUpdateCore_t;
};

// The core is built in the initializer list, after QWidget, so it receives a page that can already
// take child widgets.
dalrekUiFirmwareUpdate_t::dalrekUiFirmwareUpdate_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

// This body runs before QWidget's destructor deletes the child widgets, so those still exist while
// the core is torn down.
dalrekUiFirmwareUpdate_t::~dalrekUiFirmwareUpdate_t() { delete d; }

void dalrekUiFirmwareUpdate_t::updateActivePort() { d->updateActivePort(); }
void dalrekUiFirmwareUpdate_t::updateProductCode() {}
void dalrekUiFirmwareUpdate_t::updatePortLockState(vorn_common_qt::portLock_t state) { d->updatePortLockState(state); }
void dalrekUiFirmwareUpdate_t::updateFirmwareUpdateState(vorn_common_qt::firmwareUpdateState_t state,
                                                         const std::string& text)
{
    d->updateFirmwareUpdateState(state, text);
}
void dalrekUiFirmwareUpdate_t::setPercent(double fraction) { d->setPercent(fraction); }
void dalrekUiFirmwareUpdate_t::updateFirmwareProgress(const QList<vorn_common_qt::dalrekFirmwareUpdateProgress_t>& list)
{
    d->updateFirmwareProgress(list);
}
void dalrekUiFirmwareUpdate_t::enterDisabledMode() { d->enterDisabledMode(); }
void dalrekUiFirmwareUpdate_t::enterPackageMode() { d->enterPackageMode(); }
void dalrekUiFirmwareUpdate_t::enterStatusMode() { d->enterStatusMode(); }
void dalrekUiFirmwareUpdate_t::checkPackageSelection() { d->checkPackageSelection(); }
void dalrekUiFirmwareUpdate_t::checkUpdateReady() { d->checkUpdateReady(); }
void dalrekUiFirmwareUpdate_t::selectPackage() { d->selectPackage(); }
void dalrekUiFirmwareUpdate_t::enterSelectedPackage() { d->enterSelectedPackage(); }
void dalrekUiFirmwareUpdate_t::toggleComponent() { d->toggleComponent(); }
void dalrekUiFirmwareUpdate_t::startUpdate() { d->startUpdate(); }
void dalrekUiFirmwareUpdate_t::cyclePower() { d->cyclePower(); }

} // namespace vorn_common_qt_gui
