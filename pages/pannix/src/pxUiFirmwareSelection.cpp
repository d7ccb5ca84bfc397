/*
 * Two wrappers for choosing a firmware package: a dialog that scans from a root path, and a
 * QObject selector that handles the file, drive or package picked. Each owns its core and passes
 * calls on to it, with the product code handed over as given. Neither core gets a proxy, so the
 * choice does not go through the receiver here. In both, the result is fetched with takePackage().
 */
#include "vorn-gui-pannix/pxUiFirmwareSelection.h"

#include "pxPageFamily.h"
#include "ui_misketUiUsbFirmwareSelectDialog.h"

namespace vorn_common_qt_gui {

// The USB package list is the misket one: the same components, the same
// columns.
using usbFirmwareSelectDialog_t = PXQ_N(UiUsbFirmwareSelectDialog_t);

// The last template argument is this dialog class itself, so the core can work with the concrete
// type and not just with QDialog.
struct usbFirmwareSelectDialog_t::private_t
    : usbFirmwareSelectDialogCore_t<pxPageFamily_t, Ui_misketUiUsbFirmwareSelectDialog, usbFirmwareSelectDialog_t> {
    using usbFirmwareSelectDialogCore_t::usbFirmwareSelectDialogCore_t;
};

usbFirmwareSelectDialog_t::PXQ_N(UiUsbFirmwareSelectDialog_t)(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral(PXG_OBJECT_NAME(UiUsbFirmwareSelectDialog)));
    d = new private_t(this);
}

usbFirmwareSelectDialog_t::~PXQ_N(UiUsbFirmwareSelectDialog_t)() { delete d; }

void usbFirmwareSelectDialog_t::scan(const QString& root, int productCode) { d->scan(root, productCode); }
bool usbFirmwareSelectDialog_t::isScanning() const { return d->scanning(); }
PXQ_N(UiFirmwarePackage_t)* usbFirmwareSelectDialog_t::takePackage() { return d->takePackage(); }
void usbFirmwareSelectDialog_t::checkSelection() { d->checkSelection(); }
void usbFirmwareSelectDialog_t::checkScanState() { d->checkScanState(); }
void usbFirmwareSelectDialog_t::selectPackage() { d->selectPackage(); }
void usbFirmwareSelectDialog_t::handleFilesReceived() { d->handleFilesReceived(); }
void usbFirmwareSelectDialog_t::updatePackageCount() { d->updatePackageCount(); }

using selector_t = PXQ_N(UiFirmwareSelector_t);

struct selector_t::private_t : firmwareSelectorCore_t<pxPageFamily_t, selector_t> {
    using firmwareSelectorCore_t::firmwareSelectorCore_t;
};

// The QObject base is constructed before d is initialised, so the core can already use the object
// as a QObject.
selector_t::PXQ_N(UiFirmwareSelector_t)(QObject* parent) : QObject(parent), d(new private_t(this)) {}
selector_t::~PXQ_N(UiFirmwareSelector_t)() { delete d; }
void selector_t::selectPackage(int productCode) { d->selectPackage(productCode); }
PXQ_N(UiFirmwarePackage_t)* selector_t::takePackage() { return d->takePackage(); }
void selector_t::handleFileSelected(const QString& path) { d->handleFileSelected(path); }
void selector_t::handleDriveSelected(const vorn_common_qt::usbDrive_t& drive) { d->handleDriveSelected(drive); }
void selector_t::handlePackageSelected() { d->handlePackageSelected(); }
void selector_t::showFileDialog() { d->showFileDialog(); }

} // namespace vorn_common_qt_gui
