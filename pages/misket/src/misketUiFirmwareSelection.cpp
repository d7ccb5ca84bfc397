/*
 * Holds two thin shells for choosing a firmware package: a dialog that scans from a root path for
 * a product code, and a selector object that handles files, drives and packages once they are
 * picked. Each owns a private core built for the Misket family and passes its calls on with their
 * arguments unchanged. Both give out the package as a raw pointer through takePackage. Nothing in
 * these shells connects the one to the other.
 */
#include "vorn-gui-misket/misketUiFirmwareSelection.h"

#include "misketPageFamily.h"
#include "ui_misketUiUsbFirmwareSelectDialog.h"

namespace vorn_common_qt_gui {

// The core also takes the dialog class itself as an argument, so it can name the shell's own type
// and not just QDialog.
struct misketUiUsbFirmwareSelectDialog_t::private_t
    : usbFirmwareSelectDialogCore_t<misketPageFamily_t, Ui_misketUiUsbFirmwareSelectDialog,
                                    misketUiUsbFirmwareSelectDialog_t> {
    using usbFirmwareSelectDialogCore_t::usbFirmwareSelectDialogCore_t;
};

misketUiUsbFirmwareSelectDialog_t::misketUiUsbFirmwareSelectDialog_t(QWidget* parent)
    : QDialog(parent), d(new private_t(this))
{
}

misketUiUsbFirmwareSelectDialog_t::~misketUiUsbFirmwareSelectDialog_t() { delete d; }

void misketUiUsbFirmwareSelectDialog_t::scan(const QString& root, int productCode) { d->scan(root, productCode); }

bool misketUiUsbFirmwareSelectDialog_t::isScanning() const { return d->scanning(); }

misketUiFirmwarePackage_t* misketUiUsbFirmwareSelectDialog_t::takePackage() { return d->takePackage(); }

void misketUiUsbFirmwareSelectDialog_t::checkSelection() { d->checkSelection(); }

void misketUiUsbFirmwareSelectDialog_t::checkScanState() { d->checkScanState(); }

void misketUiUsbFirmwareSelectDialog_t::selectPackage() { d->selectPackage(); }

void misketUiUsbFirmwareSelectDialog_t::handleFilesReceived() { d->handleFilesReceived(); }

void misketUiUsbFirmwareSelectDialog_t::updatePackageCount() { d->updatePackageCount(); }

// The selector is a QObject and not a widget, so its core is given the family and the selector
// type but no form.
struct misketUiFirmwareSelector_t::private_t : firmwareSelectorCore_t<misketPageFamily_t, misketUiFirmwareSelector_t> {
    using firmwareSelectorCore_t::firmwareSelectorCore_t;
};

misketUiFirmwareSelector_t::misketUiFirmwareSelector_t(QObject* parent) : QObject(parent), d(new private_t(this)) {}

misketUiFirmwareSelector_t::~misketUiFirmwareSelector_t() { delete d; }

// The void return means that the package has to be fetched separately with takePackage.
void misketUiFirmwareSelector_t::selectPackage(int productCode) { d->selectPackage(productCode); }

misketUiFirmwarePackage_t* misketUiFirmwareSelector_t::takePackage() { return d->takePackage(); }

void misketUiFirmwareSelector_t::handleFileSelected(const QString& path) { d->handleFileSelected(path); }

void misketUiFirmwareSelector_t::handleDriveSelected(const vorn_common_qt::usbDrive_t& drive)
{
    d->handleDriveSelected(drive);
}

void misketUiFirmwareSelector_t::handlePackageSelected() { d->handlePackageSelected(); }

void misketUiFirmwareSelector_t::showFileDialog() { d->showFileDialog(); }

} // namespace vorn_common_qt_gui
