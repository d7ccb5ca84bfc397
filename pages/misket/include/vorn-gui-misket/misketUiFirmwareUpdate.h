#ifndef VORN_GUI_MISKET_MISKETUIFIRMWAREUPDATE_H
#define VORN_GUI_MISKET_MISKETUIFIRMWAREUPDATE_H

#include "vorn-message-misket/misketRecords.h"
#include "vorn-page-binding/maintenanceShells.h"

#include "vorn-common-qt/dataItem.h"
#include "vorn-common-qt/portConfig.h"

#include <QList>
#include <QWidget>

#include <string>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// Updates the receiver's firmware from a package on the PC or a USB drive:
// components picked, the port locked for the whole update, progress and
// the driver's result shown, then a power cycle.
class misketUiFirmwareUpdate_t : public QWidget {
    Q_OBJECT
public:
    explicit misketUiFirmwareUpdate_t(vorn_common_qt::remoteMisketDevice_t* proxy);
    ~misketUiFirmwareUpdate_t() override;

    VORN_FIRMWARE_UPDATE_SHELL_SLOTS(vorn_common_qt::misketFirmwareUpdateProgress_t)
};

} // namespace vorn_common_qt_gui

#endif
