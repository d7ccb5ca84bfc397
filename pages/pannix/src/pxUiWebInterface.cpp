#include "vorn-gui-pannix/pxUiWebInterface.h"

#include "pxPageFamily.h"
#include "ui_misketUiUsbWebUiSelectDialog.h"
#include "ui_misketUiWebInterface.h"

#include "vorn-page-binding/usbFileListCore.h"
#include "vorn-page-binding/webInterfaceCore.h"

#include "vorn-common-qt/usbDrive.h"

namespace vorn_common_qt_gui {

// The misket forms: the upload note names the family.
using page_t = PXQ_N(UiWebInterface_t);

struct page_t::private_t : webInterfaceCore_t<pxPageFamily_t, Ui_misketUiWebInterface> {
    using webInterfaceCore_t::webInterfaceCore_t;
};

page_t::PXQ_N(UiWebInterface_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiWebInterface)));
    d = new private_t(this, proxy);
    findChild<QLabel*>(QStringLiteral("noteLabel"))->setText(tr(pxPageTables_t::webUiUploadNote));
}
page_t::~PXQ_N(UiWebInterface_t)() { delete d; }
void page_t::apply() { d->apply(); }
void page_t::reset() { d->reset(); }
void page_t::query() { d->query(); }
void page_t::updateActivePort() { d->updateActivePort(); }
void page_t::updateWebControl() { d->updateWebControl(); }
void page_t::selectUploadPackage() { d->selectUploadPackage(); }
void page_t::handleDriveSelected(const vorn_common_qt::usbDrive_t& drive) { d->handleDriveSelected(drive); }
void page_t::startUpload(const QString& path) { d->startUpload(path); }
void page_t::updateUploadState() { d->updateUploadState(); }
void page_t::setUploadPercent(double fraction) { d->setUploadPercent(fraction); }
void page_t::showFileDialog() { d->showFileDialog(); }

using usbDialog_t = PXQ_N(UiUsbWebUiSelectDialog_t);

struct usbDialog_t::private_t : usbWebUiListCore_t<Ui_misketUiUsbWebUiSelectDialog, pxPageTables_t, usbDialog_t> {
    using usbWebUiListCore_t::usbWebUiListCore_t;
};

usbDialog_t::PXQ_N(UiUsbWebUiSelectDialog_t)(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiUsbWebUiSelectDialog)));
    d = new private_t(this);
}
usbDialog_t::~PXQ_N(UiUsbWebUiSelectDialog_t)() { delete d; }
void usbDialog_t::scan(const QString& root) { d->scan({root, root + "/" + vorn_common_qt::UsbUpdatesDir}); }
bool usbDialog_t::isScanning() const { return d->scanning(); }
void usbDialog_t::checkSelection() { d->checkSelection(); }
void usbDialog_t::checkScanState() { d->checkScanState(); }
void usbDialog_t::selectPackage() { d->selectFile(); }
void usbDialog_t::handleFilesReceived() { d->handleFilesReceived(); }

} // namespace vorn_common_qt_gui
