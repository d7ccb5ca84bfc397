/*
 * Implements the web interface page and the dialog that picks a web interface package from a USB
 * drive. Both are shells: each owns a private core built on a uic form and forwards its methods to
 * it. The page's core works through the proxy, while the dialog's core is built from the dialog
 * alone and scans the directories it is handed.
 */
#include "vorn-gui-pannix/pxUiWebInterface.h"

#include "pxPageFamily.h"
#include "ui_misketUiUsbWebUiSelectDialog.h"
#include "ui_misketUiWebInterface.h"

#include "vorn-page-binding/usbFileListCore.h"
#include "vorn-page-binding/webInterfaceCore.h"

#include "vorn-common-qt/usbDrive.h"

namespace vorn_common_qt_gui {

// The misket forms: the upload note names the family.
using webInterfacePage_t = PXQ_N(UiWebInterface_t);

struct webInterfacePage_t::private_t : webInterfaceCore_t<pxPageFamily_t, Ui_misketUiWebInterface> {
    using webInterfaceCore_t::webInterfaceCore_t;
};

webInterfacePage_t::PXQ_N(UiWebInterface_t)(vorn_common_qt::PXQ_PROXY* proxy) : QWidget(nullptr)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiWebInterface)));
    d = new private_t(this, proxy);
    // The label exists only once the core has built the form, so this comes last. The form must
    // keep a QLabel called noteLabel, because the lookup result is used directly.
    findChild<QLabel*>(QStringLiteral("noteLabel"))->setText(tr(pxPageTables_t::webUiUploadNote));
}
webInterfacePage_t::~PXQ_N(UiWebInterface_t)() { delete d; }
void webInterfacePage_t::apply() { d->apply(); }
void webInterfacePage_t::reset() { d->reset(); }
void webInterfacePage_t::query() { d->query(); }
void webInterfacePage_t::updateActivePort() { d->updateActivePort(); }
void webInterfacePage_t::updateWebControl() { d->updateWebControl(); }
void webInterfacePage_t::selectUploadPackage() { d->selectUploadPackage(); }
void webInterfacePage_t::handleDriveSelected(const vorn_common_qt::usbDrive_t& drive) { d->handleDriveSelected(drive); }
void webInterfacePage_t::startUpload(const QString& path) { d->startUpload(path); }
void webInterfacePage_t::updateUploadState() { d->updateUploadState(); }
void webInterfacePage_t::setUploadPercent(double fraction) { d->setUploadPercent(fraction); }
void webInterfacePage_t::showFileDialog() { d->showFileDialog(); }

using usbWebUiSelectDialog_t = PXQ_N(UiUsbWebUiSelectDialog_t);

// The core also takes the tables and the dialog's own type as template arguments, where the page's
// core takes the whole family type.
struct usbWebUiSelectDialog_t::private_t : usbWebUiListCore_t<Ui_misketUiUsbWebUiSelectDialog, pxPageTables_t, usbWebUiSelectDialog_t> {
    using usbWebUiListCore_t::usbWebUiListCore_t;
};

usbWebUiSelectDialog_t::PXQ_N(UiUsbWebUiSelectDialog_t)(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiUsbWebUiSelectDialog)));
    d = new private_t(this);
}
usbWebUiSelectDialog_t::~PXQ_N(UiUsbWebUiSelectDialog_t)() { delete d; }
// Two directories are searched: the drive's root and the updates directory below it. For root
// "/mnt/u" the second is "/mnt/u/" followed by UsbUpdatesDir.
void usbWebUiSelectDialog_t::scan(const QString& root) { d->scan({root, root + "/" + vorn_common_qt::UsbUpdatesDir}); }
bool usbWebUiSelectDialog_t::isScanning() const { return d->scanning(); }
void usbWebUiSelectDialog_t::checkSelection() { d->checkSelection(); }
void usbWebUiSelectDialog_t::checkScanState() { d->checkScanState(); }
void usbWebUiSelectDialog_t::selectPackage() { d->selectFile(); }
void usbWebUiSelectDialog_t::handleFilesReceived() { d->handleFilesReceived(); }

} // namespace vorn_common_qt_gui
