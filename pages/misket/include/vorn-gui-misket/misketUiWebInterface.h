#ifndef VORN_GUI_MISKET_MISKETUIWEBINTERFACE_H
#define VORN_GUI_MISKET_MISKETUIWEBINTERFACE_H

#include "vorn-page-binding/maintenanceShells.h"

#include <QDialog>
#include <QWidget>

namespace vorn_common_qt {
class remoteMisketDevice_t;
class usbDrive_t;
}

namespace vorn_common_qt_gui {

// The receiver's web interface: switched on or off, and a new interface
// package uploaded from the PC or a USB drive.
class misketUiWebInterface_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiWebInterface_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiWebInterface_t() override;

    VORN_WEB_INTERFACE_SHELL_SLOTS
};

// The web-interface packages of a USB drive (its root and updates folder).
class misketUiUsbWebUiSelectDialog_t : public QDialog {
    Q_OBJECT
public:
    explicit misketUiUsbWebUiSelectDialog_t(QWidget* parent);
    ~misketUiUsbWebUiSelectDialog_t() override;

    VORN_USB_FILE_DIALOG_SHELL_MEMBERS(packageSelected, selectPackage)
};

} // namespace vorn_common_qt_gui

#endif
