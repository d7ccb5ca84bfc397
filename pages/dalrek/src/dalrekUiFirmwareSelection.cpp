/*
 * Wraps two shared cores for choosing a firmware package: a USB selection dialog with a generated
 * form, and a selector object that has no form. The dialog starts from a root path and a product
 * code, the selector from a product code alone. Both return the chosen package through
 * takePackage, and every decision about scanning and selection is made in the cores.
 */
#include "vorn-gui-dalrek/dalrekUiFirmwareSelection.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiUsbFirmwareSelectDialog.h"

namespace vorn_common_qt_gui {

// The dialog class is itself a template argument, so the core can name the concrete type and not
// just QDialog.
struct dalrekUiUsbFirmwareSelectDialog_t::private_t
    : usbFirmwareSelectDialogCore_t<dalrekPageFamily_t, Ui_dalrekUiUsbFirmwareSelectDialog,
                                    dalrekUiUsbFirmwareSelectDialog_t> {
    using usbFirmwareSelectDialogCore_t::usbFirmwareSelectDialogCore_t;
};

dalrekUiUsbFirmwareSelectDialog_t::dalrekUiUsbFirmwareSelectDialog_t(QWidget* parent)
    : QDialog(parent), d(new private_t(this))
{
}

dalrekUiUsbFirmwareSelectDialog_t::~dalrekUiUsbFirmwareSelectDialog_t() { delete d; }

void dalrekUiUsbFirmwareSelectDialog_t::scan(const QString& root, int productCode) { d->scan(root, productCode); }

bool dalrekUiUsbFirmwareSelectDialog_t::isScanning() const { return d->scanning(); }

dalrekUiFirmwarePackage_t* dalrekUiUsbFirmwareSelectDialog_t::takePackage() { return d->takePackage(); }

void dalrekUiUsbFirmwareSelectDialog_t::checkSelection() { d->checkSelection(); }

void dalrekUiUsbFirmwareSelectDialog_t::checkScanState() { d->checkScanState(); }

void dalrekUiUsbFirmwareSelectDialog_t::selectPackage() { d->selectPackage(); }

void dalrekUiUsbFirmwareSelectDialog_t::handleFilesReceived() { d->handleFilesReceived(); }

void dalrekUiUsbFirmwareSelectDialog_t::updatePackageCount() { d->updatePackageCount(); }

// Takes the selector class but no Ui_ type, as the selector is a QObject and not a widget.
struct dalrekUiFirmwareSelector_t::private_t : firmwareSelectorCore_t<dalrekPageFamily_t, dalrekUiFirmwareSelector_t> {
    using firmwareSelectorCore_t::firmwareSelectorCore_t;
};

// With a parent, Qt deletes the selector along with it, and the destructor then frees the core.
dalrekUiFirmwareSelector_t::dalrekUiFirmwareSelector_t(QObject* parent) : QObject(parent), d(new private_t(this)) {}

dalrekUiFirmwareSelector_t::~dalrekUiFirmwareSelector_t() { delete d; }

void dalrekUiFirmwareSelector_t::selectPackage(int productCode) { d->selectPackage(productCode); }

dalrekUiFirmwarePackage_t* dalrekUiFirmwareSelector_t::takePackage() { return d->takePackage(); }

void dalrekUiFirmwareSelector_t::handleFileSelected(const QString& path) { d->handleFileSelected(path); }

void dalrekUiFirmwareSelector_t::handleDriveSelected(const vorn_common_qt::usbDrive_t& drive)
{
    d->handleDriveSelected(drive);
}

void dalrekUiFirmwareSelector_t::handlePackageSelected() { d->handlePackageSelected(); }

void dalrekUiFirmwareSelector_t::showFileDialog() { d->showFileDialog(); }

} // namespace vorn_common_qt_gui
