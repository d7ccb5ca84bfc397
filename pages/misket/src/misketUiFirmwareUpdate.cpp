/*
 * Feeds the firmware update page through firmwareUpdateCore_t: news of the port, its lock, the
 * update state and the progress comes in by the update calls, and mode changes and user steps by
 * the others. The widget stores none of it, so what the page remembers between calls is up to the
 * core. The shell tests no mode or lock before it passes on startUpdate or cyclePower, so such a
 * guard has to sit in the core or with the caller.
 */
#include "vorn-gui-misket/misketUiFirmwareUpdate.h"

#include "misketPageFamily.h"
#include "ui_misketUiFirmwareUpdate.h"

#include "vorn-page-binding/firmwareUpdateCore.h"

namespace vorn_common_qt_gui {

struct misketUiFirmwareUpdate_t::private_t : firmwareUpdateCore_t<misketPageFamily_t, Ui_misketUiFirmwareUpdate> {
    using firmwareUpdateCore_t::firmwareUpdateCore_t;
};

misketUiFirmwareUpdate_t::misketUiFirmwareUpdate_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}

misketUiFirmwareUpdate_t::~misketUiFirmwareUpdate_t() { delete d; }

void misketUiFirmwareUpdate_t::updateActivePort() { d->updateActivePort(); }
void misketUiFirmwareUpdate_t::updateProductCode() {}
void misketUiFirmwareUpdate_t::updatePortLockState(vorn_common_qt::portLock_t state) { d->updatePortLockState(state); }
void misketUiFirmwareUpdate_t::updateFirmwareUpdateState(vorn_common_qt::firmwareUpdateState_t state,
                                                         const std::string& text)
{
    d->updateFirmwareUpdateState(state, text);
}
// The number goes on unscaled, so any step between a fraction and a percentage is not made here.
void misketUiFirmwareUpdate_t::setPercent(double fraction) { d->setPercent(fraction); }
void misketUiFirmwareUpdate_t::updateFirmwareProgress(const QList<vorn_common_qt::misketFirmwareUpdateProgress_t>& list)
{
    d->updateFirmwareProgress(list);
}
void misketUiFirmwareUpdate_t::enterDisabledMode() { d->enterDisabledMode(); }
void misketUiFirmwareUpdate_t::enterPackageMode() { d->enterPackageMode(); }
void misketUiFirmwareUpdate_t::enterStatusMode() { d->enterStatusMode(); }
void misketUiFirmwareUpdate_t::checkPackageSelection() { d->checkPackageSelection(); }
void misketUiFirmwareUpdate_t::checkUpdateReady() { d->checkUpdateReady(); }
void misketUiFirmwareUpdate_t::selectPackage() { d->selectPackage(); }
void misketUiFirmwareUpdate_t::enterSelectedPackage() { d->enterSelectedPackage(); }
void misketUiFirmwareUpdate_t::toggleComponent() { d->toggleComponent(); }
void misketUiFirmwareUpdate_t::startUpdate() { d->startUpdate(); }
void misketUiFirmwareUpdate_t::cyclePower() { d->cyclePower(); }

} // namespace vorn_common_qt_gui
