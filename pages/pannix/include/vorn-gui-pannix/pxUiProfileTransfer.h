#ifndef VORN_GUI_PX_PXUIPROFILETRANSFER_H
#define VORN_GUI_PX_PXUIPROFILETRANSFER_H

// Whole settings profiles between the receiver and the PC: the dumper
// (the driver writes the file), the loader (the file's bytes go to the
// port) and the list of profile files on a USB drive.

#include "vorn-gui-pannix/pxPageNames.h"

#include "vorn-common-qt/portConfig.h"
#include "vorn-page-binding/maintenanceShells.h"

#include <QDialog>
#include <QObject>

namespace vorn_common_qt {
class PXQ_PROXY;
class usbDrive_t;
}

namespace vorn_common_qt_gui {

class Q_DECL_EXPORT PXQ_N(UiProfileDumper_t) : public QObject {
    Q_OBJECT
public:
    PXQ_N(UiProfileDumper_t)(vorn_common_qt::PXQ_PROXY* proxy, QObject* parent);
    ~PXQ_N(UiProfileDumper_t)() override;

    VORN_PROFILE_DUMPER_SHELL_MEMBERS
};

class Q_DECL_EXPORT PXQ_N(UiProfileLoader_t) : public QObject {
    Q_OBJECT
public:
    PXQ_N(UiProfileLoader_t)(vorn_common_qt::PXQ_PROXY* proxy, QObject* parent);
    ~PXQ_N(UiProfileLoader_t)() override;

    VORN_PROFILE_LOADER_SHELL_MEMBERS
};

class Q_DECL_EXPORT PXQ_N(UiUsbProfileListDialog_t) : public QDialog {
    Q_OBJECT
public:
    explicit PXQ_N(UiUsbProfileListDialog_t)(QWidget* parent);
    ~PXQ_N(UiUsbProfileListDialog_t)() override;

    VORN_USB_FILE_DIALOG_SHELL_MEMBERS(fileSelected, selectFile)
};

} // namespace vorn_common_qt_gui

#endif
