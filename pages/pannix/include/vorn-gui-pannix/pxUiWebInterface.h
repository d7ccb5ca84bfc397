#ifndef VORN_GUI_PX_PXUIWEBINTERFACE_H
#define VORN_GUI_PX_PXUIWEBINTERFACE_H

#include "vorn-gui-pannix/pxPageNames.h"
#include "vorn-page-binding/maintenanceShells.h"

#include <QDialog>
#include <QWidget>

namespace vorn_common_qt {
class PXQ_PROXY;
class usbDrive_t;
}

namespace vorn_common_qt_gui {

// The receiver's web interface: switched on or off (through COM1 - COM4,
// USB1 or USB2 only), and a new interface package uploaded from the PC or
// a USB drive.
class Q_DECL_EXPORT PXQ_N(UiWebInterface_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiWebInterface_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiWebInterface_t)() override;

    VORN_WEB_INTERFACE_SHELL_SLOTS
};

// The web-interface packages of a USB drive (its root and updates folder).
class Q_DECL_EXPORT PXQ_N(UiUsbWebUiSelectDialog_t) : public QDialog {
    Q_OBJECT
public:
    explicit PXQ_N(UiUsbWebUiSelectDialog_t)(QWidget* parent);
    ~PXQ_N(UiUsbWebUiSelectDialog_t)() override;

    VORN_USB_FILE_DIALOG_SHELL_MEMBERS(packageSelected, selectPackage)
};

} // namespace vorn_common_qt_gui

#endif
