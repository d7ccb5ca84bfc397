/*
 * Backs a web interface page and a USB file selection dialog with shared template cores,
 * instantiated here for the dalrek page family. Each public class owns one private_t through its d
 * pointer, creates it in its constructor and hands its calls on to it. The page gives its core the
 * device proxy, while the dialog gives its core only itself. Page and dialog share no state in
 * this code.
 */
#include "vorn-gui-dalrek/dalrekUiWebInterface.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiUsbWebUiSelectDialog.h"
#include "ui_dalrekUiWebInterface.h"

#include "vorn-page-binding/usbFileListCore.h"
#include "vorn-page-binding/webInterfaceCore.h"

#include "vorn-common-qt/usbDrive.h"

namespace vorn_common_qt_gui {

// Defined here rather than in the header, so the generated form class and the core template are
// needed only where this source is compiled. The inherited constructors accept the widget and
// proxy passed below.
struct dalrekUiWebInterface_t::private_t : webInterfaceCore_t<dalrekPageFamily_t, Ui_dalrekUiWebInterface> {
    using webInterfaceCore_t::webInterfaceCore_t;
};

dalrekUiWebInterface_t::dalrekUiWebInterface_t(vorn_common_qt::remoteDalrekDevice_t* proxy)
    : QWidget(nullptr), d(new private_t(this, proxy))
{
}
// The delete needs private_t to be a complete type, so the destructor has to stay below the
// struct's definition.
dalrekUiWebInterface_t::~dalrekUiWebInterface_t() { delete d; }
void dalrekUiWebInterface_t::apply() { d->apply(); }
void dalrekUiWebInterface_t::reset() { d->reset(); }
void dalrekUiWebInterface_t::query() { d->query(); }
void dalrekUiWebInterface_t::updateActivePort() { d->updateActivePort(); }
void dalrekUiWebInterface_t::updateWebControl() { d->updateWebControl(); }
void dalrekUiWebInterface_t::selectUploadPackage() { d->selectUploadPackage(); }
void dalrekUiWebInterface_t::handleDriveSelected(const vorn_common_qt::usbDrive_t& drive)
{
    d->handleDriveSelected(drive);
}
void dalrekUiWebInterface_t::startUpload(const QString& path) { d->startUpload(path); }
void dalrekUiWebInterface_t::updateUploadState() { d->updateUploadState(); }
void dalrekUiWebInterface_t::setUploadPercent(double fraction) { d->setUploadPercent(fraction); }
void dalrekUiWebInterface_t::showFileDialog() { d->showFileDialog(); }

struct dalrekUiUsbWebUiSelectDialog_t::private_t
    : usbWebUiListCore_t<Ui_dalrekUiUsbWebUiSelectDialog, dalrekPageTables_t, dalrekUiUsbWebUiSelectDialog_t> {
    using usbWebUiListCore_t::usbWebUiListCore_t;
};

dalrekUiUsbWebUiSelectDialog_t::dalrekUiUsbWebUiSelectDialog_t(QWidget* parent)
    : QDialog(parent), d(new private_t(this))
{
}
dalrekUiUsbWebUiSelectDialog_t::~dalrekUiUsbWebUiSelectDialog_t() { delete d; }
void dalrekUiUsbWebUiSelectDialog_t::scan(const QString& root)
{
    // Two directories go to the core: the drive's root and the updates directory directly under
    // it. A root of "/media/usb" gives "/media/usb" and "/media/usb/" followed by UsbUpdatesDir.
    d->scan({root, root + "/" + vorn_common_qt::UsbUpdatesDir});
}
bool dalrekUiUsbWebUiSelectDialog_t::isScanning() const { return d->scanning(); }
void dalrekUiUsbWebUiSelectDialog_t::checkSelection() { d->checkSelection(); }
void dalrekUiUsbWebUiSelectDialog_t::checkScanState() { d->checkScanState(); }
void dalrekUiUsbWebUiSelectDialog_t::selectPackage() { d->selectFile(); }
void dalrekUiUsbWebUiSelectDialog_t::handleFilesReceived() { d->handleFilesReceived(); }

} // namespace vorn_common_qt_gui
