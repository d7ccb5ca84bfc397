#include "vorn-gui-pannix/pxUiFirmwareUpdate.h"

#include "pxPageFamily.h"
#include "ui_misketUiFirmwareUpdate.h"

#include "vorn-page-binding/firmwareUpdateCore.h"

namespace vorn_common_qt_gui {

// The misket form: only its two titles name the family.
using page_t = PXQ_N(UiFirmwareUpdate_t);

struct page_t::private_t : firmwareUpdateCore_t<pxPageFamily_t, Ui_misketUiFirmwareUpdate> {
    using firmwareUpdateCore_t::firmwareUpdateCore_t;
};

page_t::PXQ_N(UiFirmwareUpdate_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiFirmwareUpdate)));
    d = new private_t(this, proxy);
    for (const char* box : {"groupBox_13", "groupBox_16"})
        findChild<QGroupBox*>(box)->setTitle(tr(pxPageTables_t::firmwareUpdateTitle));
}

page_t::~PXQ_N(UiFirmwareUpdate_t)() { delete d; }

void page_t::updateActivePort() { d->updateActivePort(); }
// The product code is the family's own, whatever the receiver reports.
void page_t::updateProductCode() {}
void page_t::updatePortLockState(vorn_common_qt::portLock_t state) { d->updatePortLockState(state); }
void page_t::updateFirmwareUpdateState(vorn_common_qt::firmwareUpdateState_t state, const std::string& text)
{
    d->updateFirmwareUpdateState(state, text);
}
void page_t::setPercent(double fraction) { d->setPercent(fraction); }
void page_t::updateFirmwareProgress(const QList<vorn_common_qt::PXQ_N(FirmwareUpdateProgress_t)>& list)
{
    d->updateFirmwareProgress(list);
}
void page_t::enterDisabledMode() { d->enterDisabledMode(); }
void page_t::enterPackageMode() { d->enterPackageMode(); }
void page_t::enterStatusMode() { d->enterStatusMode(); }
void page_t::checkPackageSelection() { d->checkPackageSelection(); }
void page_t::checkUpdateReady() { d->checkUpdateReady(); }
void page_t::selectPackage() { d->selectPackage(); }
void page_t::enterSelectedPackage() { d->enterSelectedPackage(); }
void page_t::toggleComponent() { d->toggleComponent(); }
void page_t::startUpdate() { d->startUpdate(); }
void page_t::cyclePower() { d->cyclePower(); }

} // namespace vorn_common_qt_gui
