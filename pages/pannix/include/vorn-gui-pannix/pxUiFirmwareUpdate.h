#ifndef VORN_GUI_PX_PXUIFIRMWAREUPDATE_H
#define VORN_GUI_PX_PXUIFIRMWAREUPDATE_H

#include "vorn-gui-pannix/pxPageNames.h"
#include "vorn-message-pannix/pannixRecords.h"
#include "vorn-page-binding/maintenanceShells.h"

#include "vorn-common-qt/dataItem.h"
#include "vorn-common-qt/portConfig.h"

#include <QList>
#include <QWidget>

#include <string>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// Updates the receiver's firmware from a package (product code 8) on the
// PC or a USB drive: components picked, the port locked for the whole
// update, progress and the driver's result shown, then a power cycle. The
// page is usable while the application reaches the receiver through COM1 -
// COM4, USB1, USB2, or an Ethernet port over TCP.
class Q_DECL_EXPORT PXQ_N(UiFirmwareUpdate_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiFirmwareUpdate_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiFirmwareUpdate_t)() override;

    VORN_FIRMWARE_UPDATE_SHELL_SLOTS(vorn_common_qt::PXQ_N(FirmwareUpdateProgress_t))
};

} // namespace vorn_common_qt_gui

#endif
