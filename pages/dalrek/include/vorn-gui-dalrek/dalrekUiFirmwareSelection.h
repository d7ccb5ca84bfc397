/*
 * Gives the shared firmware-selection shells their dalrek types. The package class fixes the scan
 * record its base template works on. The list dialog and the selector both hand that package class
 * to their member macros, so the two deal in the same package type.
 */
#ifndef VORN_GUI_DALREK_DALREKUIFIRMWARESELECTION_H
#define VORN_GUI_DALREK_DALREKUIFIRMWARESELECTION_H

// Choosing a dalrek firmware package: the package, the selector (file
// dialog or USB drive) and the USB drive's package list.

#include "vorn-message-dalrek/dalrekFirmwareFile.h"
#include "vorn-page-binding/firmwareSelectionCore.h"
#include "vorn-page-binding/maintenanceShells.h"

#include <QDialog>
#include <QObject>

namespace vorn_common_qt {
class usbDrive_t;
}

namespace vorn_common_qt_gui {

class Q_DECL_EXPORT dalrekUiFirmwarePackage_t : public firmwarePackageBase_t<vorn_common_qt::dalrekFirmwareScanRecord_t> {
public:
    // Explicit, so a QFileInfo never turns into a package silently.
    explicit dalrekUiFirmwarePackage_t(const QFileInfo& info) : firmwarePackageBase_t(info) {}
};

class Q_DECL_EXPORT dalrekUiUsbFirmwareSelectDialog_t : public QDialog {
    Q_OBJECT
public:
    explicit dalrekUiUsbFirmwareSelectDialog_t(QWidget* parent);
    ~dalrekUiUsbFirmwareSelectDialog_t() override;

    VORN_USB_FIRMWARE_DIALOG_SHELL_MEMBERS(dalrekUiFirmwarePackage_t)
};

class Q_DECL_EXPORT dalrekUiFirmwareSelector_t : public QObject {
    Q_OBJECT
public:
    // A non-null parent deletes the selector with itself, so no other owner may outlive that.
    explicit dalrekUiFirmwareSelector_t(QObject* parent);
    ~dalrekUiFirmwareSelector_t() override;

    VORN_FIRMWARE_SELECTOR_SHELL_MEMBERS(dalrekUiFirmwarePackage_t)
};

} // namespace vorn_common_qt_gui

#endif
