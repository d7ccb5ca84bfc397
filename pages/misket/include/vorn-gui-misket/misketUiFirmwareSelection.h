/*
 * Binds the shared firmware-selection shells to this family: the dialog and the selector both take
 * misketUiFirmwarePackage_t as their package type, and misketPageFamily_t hands all three classes
 * to the page cores under family-neutral names.
 */
#ifndef VORN_GUI_MISKET_MISKETUIFIRMWARESELECTION_H
#define VORN_GUI_MISKET_MISKETUIFIRMWARESELECTION_H

// Choosing a misket firmware package: the package, the selector (file
// dialog or USB drive) and the USB drive's package list.

#include "vorn-message-misket/misketFirmwareFile.h"
#include "vorn-page-binding/firmwareSelectionCore.h"
#include "vorn-page-binding/maintenanceShells.h"

#include <QDialog>
#include <QObject>

namespace vorn_common_qt {
class usbDrive_t;
}

namespace vorn_common_qt_gui {

// Adds no state of its own; the scan record type given to the base is what makes it this family's
// package.
class misketUiFirmwarePackage_t : public firmwarePackageBase_t<vorn_common_qt::misketFirmwareScanRecord_t> {
public:
    explicit misketUiFirmwarePackage_t(const QFileInfo& info) : firmwarePackageBase_t(info) {}
};

class misketUiUsbFirmwareSelectDialog_t : public QDialog {
    Q_OBJECT
public:
    explicit misketUiUsbFirmwareSelectDialog_t(QWidget* parent);
    ~misketUiUsbFirmwareSelectDialog_t() override;

    VORN_USB_FIRMWARE_DIALOG_SHELL_MEMBERS(misketUiFirmwarePackage_t)
};

class misketUiFirmwareSelector_t : public QObject {
    Q_OBJECT
public:
    explicit misketUiFirmwareSelector_t(QObject* parent);
    ~misketUiFirmwareSelector_t() override;

    VORN_FIRMWARE_SELECTOR_SHELL_MEMBERS(misketUiFirmwarePackage_t)
};

} // namespace vorn_common_qt_gui

#endif
