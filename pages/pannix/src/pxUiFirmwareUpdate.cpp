/*
 * Page that shows and drives a firmware update. Port, lock state, update state and progress come
 * in through the update methods, and the user's steps through calls such as selectPackage,
 * toggleComponent and startUpdate. These go straight to the shared core, which also switches
 * between the disabled, package and status modes. The product code update is the exception and
 * does nothing.
 */
#include "vorn-gui-pannix/pxUiFirmwareUpdate.h"

#include "pxPageFamily.h"
#include "ui_misketUiFirmwareUpdate.h"

#include "vorn-page-binding/firmwareUpdateCore.h"

namespace vorn_common_qt_gui {

// The misket form: only its two titles name the family.
using firmwareUpdatePage_t = PXQ_N(UiFirmwareUpdate_t);

struct firmwareUpdatePage_t::private_t : firmwareUpdateCore_t<pxPageFamily_t, Ui_misketUiFirmwareUpdate> {
    using firmwareUpdateCore_t::firmwareUpdateCore_t;
};

firmwareUpdatePage_t::PXQ_N(UiFirmwareUpdate_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiFirmwareUpdate)));
    d = new private_t(this, proxy);
    // Runs after the core is built, as findChild() can find only boxes that already exist. Both
    // names must match the form exactly: for a missing box findChild() returns null, and
    // setTitle() needs a real one.
    for (const char* box : {"groupBox_13", "groupBox_16"})
        findChild<QGroupBox*>(box)->setTitle(tr(pxPageTables_t::firmwareUpdateTitle));
}

firmwareUpdatePage_t::~PXQ_N(UiFirmwareUpdate_t)() { delete d; }

void firmwareUpdatePage_t::updateActivePort() { d->updateActivePort(); }
// The product code is the family's own, whatever the receiver reports.
void firmwareUpdatePage_t::updateProductCode() {}
void firmwareUpdatePage_t::updatePortLockState(vorn_common_qt::portLock_t state) { d->updatePortLockState(state); }
void firmwareUpdatePage_t::updateFirmwareUpdateState(vorn_common_qt::firmwareUpdateState_t state, const std::string& text)
{
    d->updateFirmwareUpdateState(state, text);
}
// The value goes on as it is; no scaling between a fraction and a percentage happens here.
void firmwareUpdatePage_t::setPercent(double fraction) { d->setPercent(fraction); }
void firmwareUpdatePage_t::updateFirmwareProgress(const QList<vorn_common_qt::PXQ_N(FirmwareUpdateProgress_t)>& list)
{
    d->updateFirmwareProgress(list);
}
void firmwareUpdatePage_t::enterDisabledMode() { d->enterDisabledMode(); }
void firmwareUpdatePage_t::enterPackageMode() { d->enterPackageMode(); }
void firmwareUpdatePage_t::enterStatusMode() { d->enterStatusMode(); }
void firmwareUpdatePage_t::checkPackageSelection() { d->checkPackageSelection(); }
void firmwareUpdatePage_t::checkUpdateReady() { d->checkUpdateReady(); }
void firmwareUpdatePage_t::selectPackage() { d->selectPackage(); }
void firmwareUpdatePage_t::enterSelectedPackage() { d->enterSelectedPackage(); }
void firmwareUpdatePage_t::toggleComponent() { d->toggleComponent(); }
void firmwareUpdatePage_t::startUpdate() { d->startUpdate(); }
void firmwareUpdatePage_t::cyclePower() { d->cyclePower(); }

} // namespace vorn_common_qt_gui
