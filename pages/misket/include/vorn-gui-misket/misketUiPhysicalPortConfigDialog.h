#ifndef VORN_GUI_MISKET_MISKETUIPHYSICALPORTCONFIGDIALOG_H
#define VORN_GUI_MISKET_MISKETUIPHYSICALPORTCONFIGDIALOG_H

#include "vorn-page-binding/pageShells.h"
#include "vorn-message-misket/misketRecords.h"

#include <QDialog>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The serial settings of one physical port; for the port the device
// server talks through, Ok reconfigures the server's own serial port.
class misketUiPhysicalPortConfigDialog_t : public QDialog {
    Q_OBJECT
public:
    misketUiPhysicalPortConfigDialog_t(vorn_common_qt::remoteMisketDevice_t* proxy, QWidget* parent);
    ~misketUiPhysicalPortConfigDialog_t() override;

    void setPort(vorn_common_qt::misketPort_t port);
    // known: false while the port's serial mode has not been reported.
    void setRs232Mode(bool rs232, bool known = true);
    void setConfig(const vorn_common_qt::misketSerialPortConfig_t& config);

    VORN_SUBMIT_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
