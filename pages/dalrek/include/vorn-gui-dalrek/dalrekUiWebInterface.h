#ifndef VORN_GUI_DALREK_DALREKUIWEBINTERFACE_H
#define VORN_GUI_DALREK_DALREKUIWEBINTERFACE_H

#include "vorn-page-binding/maintenanceShells.h"

#include <QDialog>
#include <QWidget>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
class usbDrive_t;
}

namespace vorn_common_qt_gui {

// The receiver's web interface: switched on or off, and a new interface
// package uploaded from the PC or a USB drive.
class Q_DECL_EXPORT dalrekUiWebInterface_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiWebInterface_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiWebInterface_t() override;

    VORN_WEB_INTERFACE_SHELL_SLOTS
};

// The web-interface packages of a USB drive (its root and updates folder).
class Q_DECL_EXPORT dalrekUiUsbWebUiSelectDialog_t : public QDialog {
    Q_OBJECT
public:
    explicit dalrekUiUsbWebUiSelectDialog_t(QWidget* parent);
    ~dalrekUiUsbWebUiSelectDialog_t() override;

    VORN_USB_FILE_DIALOG_SHELL_MEMBERS(packageSelected, selectPackage)
};

} // namespace vorn_common_qt_gui

#endif
