#ifndef VORN_GUI_DALREK_DALREKUIFIRMWAREUPDATE_H
#define VORN_GUI_DALREK_DALREKUIFIRMWAREUPDATE_H

#include "vorn-message-dalrek/dalrekRecords.h"
#include "vorn-page-binding/maintenanceShells.h"

#include "vorn-common-qt/dataItem.h"
#include "vorn-common-qt/portConfig.h"

#include <QList>
#include <QWidget>

#include <string>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// Updates the receiver's firmware from a package on the PC or a USB drive:
// components picked, the port locked for the whole update, progress and
// the driver's result shown, then a power cycle.
class Q_DECL_EXPORT dalrekUiFirmwareUpdate_t : public QWidget {
    Q_OBJECT
public:
    explicit dalrekUiFirmwareUpdate_t(vorn_common_qt::remoteDalrekDevice_t* proxy);
    ~dalrekUiFirmwareUpdate_t() override;

    VORN_FIRMWARE_UPDATE_SHELL_SLOTS(vorn_common_qt::dalrekFirmwareUpdateProgress_t)
};

} // namespace vorn_common_qt_gui

#endif
