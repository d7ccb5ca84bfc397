/*
 * Connects two widgets, the web interface page and a dialog that scans directories for packages,
 * to template cores that hold their behaviour. Each widget creates its own core, keeps it behind d
 * and deletes it, and its methods pass their arguments on to that core. The two share no state
 * here; the page's core gets the device proxy, the dialog's core does not.
 */
#include "vorn-gui-misket/misketUiWebInterface.h"

#include "misketPageFamily.h"
#include "ui_misketUiUsbWebUiSelectDialog.h"
#include "ui_misketUiWebInterface.h"

#include "vorn-page-binding/usbFileListCore.h"
#include "vorn-page-binding/webInterfaceCore.h"

#include "vorn-common-qt/usbDrive.h"

namespace vorn_common_qt_gui {

struct misketUiWebInterface_t::private_t : webInterfaceCore_t<misketPageFamily_t, Ui_misketUiWebInterface> {
    using webInterfaceCore_t::webInterfaceCore_t;
};

misketUiWebInterface_t::misketUiWebInterface_t(vorn_common_qt::remoteMisketDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}
misketUiWebInterface_t::~misketUiWebInterface_t() { delete d; }
void misketUiWebInterface_t::apply() { d->apply(); }
void misketUiWebInterface_t::reset() { d->reset(); }
void misketUiWebInterface_t::query() { d->query(); }
void misketUiWebInterface_t::updateActivePort() { d->updateActivePort(); }
void misketUiWebInterface_t::updateWebControl() { d->updateWebControl(); }
void misketUiWebInterface_t::selectUploadPackage() { d->selectUploadPackage(); }
void misketUiWebInterface_t::handleDriveSelected(const vorn_common_qt::usbDrive_t& drive)
{
    d->handleDriveSelected(drive);
}
void misketUiWebInterface_t::startUpload(const QString& path) { d->startUpload(path); }
void misketUiWebInterface_t::updateUploadState() { d->updateUploadState(); }
// The value goes on unscaled, so any conversion to a percentage is the core's concern.
void misketUiWebInterface_t::setUploadPercent(double fraction) { d->setUploadPercent(fraction); }
void misketUiWebInterface_t::showFileDialog() { d->showFileDialog(); }

// Unlike the page's core, this one takes the outer dialog class as a template argument.
struct misketUiUsbWebUiSelectDialog_t::private_t
    : usbWebUiListCore_t<Ui_misketUiUsbWebUiSelectDialog, misketPageTables_t, misketUiUsbWebUiSelectDialog_t> {
    using usbWebUiListCore_t::usbWebUiListCore_t;
};

misketUiUsbWebUiSelectDialog_t::misketUiUsbWebUiSelectDialog_t(QWidget* parent)
    : QDialog(parent), d(new private_t(this))
{
}
misketUiUsbWebUiSelectDialog_t::~misketUiUsbWebUiSelectDialog_t() { delete d; }
// Hands the core two directories, root itself and the UsbUpdatesDir directory below it; for root
// /media/stick the second path is /media/stick/ followed by that name.
void misketUiUsbWebUiSelectDialog_t::scan(const QString& root)
{
    d->scan({root, root + "/" + vorn_common_qt::UsbUpdatesDir});
}
bool misketUiUsbWebUiSelectDialog_t::isScanning() const { return d->scanning(); }
void misketUiUsbWebUiSelectDialog_t::checkSelection() { d->checkSelection(); }
void misketUiUsbWebUiSelectDialog_t::checkScanState() { d->checkScanState(); }
void misketUiUsbWebUiSelectDialog_t::selectPackage() { d->selectFile(); }
void misketUiUsbWebUiSelectDialog_t::handleFilesReceived() { d->handleFilesReceived(); }

} // namespace vorn_common_qt_gui
