#ifndef VORN_GUI_MISKET_MISKETUIPROFILETRANSFER_H
#define VORN_GUI_MISKET_MISKETUIPROFILETRANSFER_H

// Whole settings profiles between the receiver and the PC: the dumper
// (the driver writes the file), the loader (the file's bytes go to the
// port) and the list of profile files on a USB drive.

#include "vorn-common-qt/portConfig.h"
#include "vorn-page-binding/maintenanceShells.h"

#include <QDialog>
#include <QObject>

namespace vorn_common_qt {
class remoteMisketDevice_t;
class usbDrive_t;
}

namespace vorn_common_qt_gui {

class misketUiProfileDumper_t : public QObject {
    Q_OBJECT
public:
    misketUiProfileDumper_t(vorn_common_qt::remoteMisketDevice_t* proxy, QObject* parent);
    ~misketUiProfileDumper_t() override;

    VORN_PROFILE_DUMPER_SHELL_MEMBERS
};

class misketUiProfileLoader_t : public QObject {
    Q_OBJECT
public:
    misketUiProfileLoader_t(vorn_common_qt::remoteMisketDevice_t* proxy, QObject* parent);
    ~misketUiProfileLoader_t() override;

    VORN_PROFILE_LOADER_SHELL_MEMBERS
};

class misketUiUsbProfileListDialog_t : public QDialog {
    Q_OBJECT
public:
    explicit misketUiUsbProfileListDialog_t(QWidget* parent);
    ~misketUiUsbProfileListDialog_t() override;

    VORN_USB_FILE_DIALOG_SHELL_MEMBERS(fileSelected, selectFile)
};

} // namespace vorn_common_qt_gui

#endif
