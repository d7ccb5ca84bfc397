#ifndef VORN_GUI_DALREK_DALREKUIPROFILETRANSFER_H
#define VORN_GUI_DALREK_DALREKUIPROFILETRANSFER_H

// Whole settings profiles between the receiver and the PC: the dumper
// (the driver writes the file), the loader (the file's bytes go to the
// port) and the list of profile files on a USB drive.

#include "vorn-common-qt/portConfig.h"
#include "vorn-page-binding/maintenanceShells.h"

#include <QDialog>
#include <QObject>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
class usbDrive_t;
}

namespace vorn_common_qt_gui {

class Q_DECL_EXPORT dalrekUiProfileDumper_t : public QObject {
    Q_OBJECT
public:
    dalrekUiProfileDumper_t(vorn_common_qt::remoteDalrekDevice_t* proxy, QObject* parent);
    ~dalrekUiProfileDumper_t() override;

    VORN_PROFILE_DUMPER_SHELL_MEMBERS
};

class Q_DECL_EXPORT dalrekUiProfileLoader_t : public QObject {
    Q_OBJECT
public:
    dalrekUiProfileLoader_t(vorn_common_qt::remoteDalrekDevice_t* proxy, QObject* parent);
    ~dalrekUiProfileLoader_t() override;

    VORN_PROFILE_LOADER_SHELL_MEMBERS
};

class Q_DECL_EXPORT dalrekUiUsbProfileListDialog_t : public QDialog {
    Q_OBJECT
public:
    explicit dalrekUiUsbProfileListDialog_t(QWidget* parent);
    ~dalrekUiUsbProfileListDialog_t() override;

    VORN_USB_FILE_DIALOG_SHELL_MEMBERS(fileSelected, selectFile)
};

} // namespace vorn_common_qt_gui

#endif
