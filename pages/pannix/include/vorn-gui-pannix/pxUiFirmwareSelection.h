#ifndef VORN_GUI_PX_PXUIFIRMWARESELECTION_H
#define VORN_GUI_PX_PXUIFIRMWARESELECTION_H

// Choosing a firmware package of the compact receivers (product code 8):
// the package, the selector (file dialog or USB drive) and the USB drive's
// package list.

#include "vorn-gui-pannix/pxPageNames.h"
#include "vorn-message-pannix/pannixFirmwareFile.h"
#include "vorn-page-binding/firmwareSelectionCore.h"
#include "vorn-page-binding/maintenanceShells.h"

#include <QDialog>
#include <QObject>

namespace vorn_common_qt {
class usbDrive_t;
}

namespace vorn_common_qt_gui {

class Q_DECL_EXPORT PXQ_N(UiFirmwarePackage_t)
    : public firmwarePackageBase_t<vorn_common_qt::PXQ_N(FirmwareScanRecord_t)> {
public:
    explicit PXQ_N(UiFirmwarePackage_t)(const QFileInfo& info) : firmwarePackageBase_t(info) {}
};

class Q_DECL_EXPORT PXQ_N(UiUsbFirmwareSelectDialog_t) : public QDialog {
    Q_OBJECT
public:
    explicit PXQ_N(UiUsbFirmwareSelectDialog_t)(QWidget* parent);
    ~PXQ_N(UiUsbFirmwareSelectDialog_t)() override;

    VORN_USB_FIRMWARE_DIALOG_SHELL_MEMBERS(PXQ_N(UiFirmwarePackage_t))
};

class Q_DECL_EXPORT PXQ_N(UiFirmwareSelector_t) : public QObject {
    Q_OBJECT
public:
    explicit PXQ_N(UiFirmwareSelector_t)(QObject* parent);
    ~PXQ_N(UiFirmwareSelector_t)() override;

    VORN_FIRMWARE_SELECTOR_SHELL_MEMBERS(PXQ_N(UiFirmwarePackage_t))
};

} // namespace vorn_common_qt_gui

#endif
