#ifndef VORN_GUI_PX_PXUIPORTCONFIGDIALOGS_H
#define VORN_GUI_PX_PXUIPORTCONFIGDIALOGS_H

#include "vorn-gui-pannix/pxPageNames.h"
#include "vorn-message-pannix/pannixRecords.h"

#include <QDialog>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// The serial settings of one physical port, its RS-232 / RS-422 wiring
// shown; for the port the device server talks through, OK reconfigures the
// server's own serial port.
class Q_DECL_EXPORT PXQ_N(UiPhysicalPortConfigDialog_t) : public QDialog {
    Q_OBJECT
public:
    PXQ_N(UiPhysicalPortConfigDialog_t)(vorn_common_qt::PXQ_PROXY* proxy, QWidget* parent);
    ~PXQ_N(UiPhysicalPortConfigDialog_t)() override;

    void setPort(vorn_common_qt::PXQ_N(Port_t) port);
    // known: false while the port's serial mode has not been reported.
    void setRs232Mode(bool rs232, bool known = true);
    void setConfig(const vorn_common_qt::PXQ_N(SerialPortConfig_t)& config);

private slots:
    void submit();

private:
    struct private_t;
    private_t* d;
};

// The network settings of one Ethernet virtual port: "UDP (Restrict)" with
// its remote address and port, or "TCP".
class Q_DECL_EXPORT PXQ_N(UiVirtualPortConfigDialog_t) : public QDialog {
    Q_OBJECT
public:
    PXQ_N(UiVirtualPortConfigDialog_t)(vorn_common_qt::PXQ_PROXY* proxy, QWidget* parent);
    ~PXQ_N(UiVirtualPortConfigDialog_t)() override;

    void setPort(vorn_common_qt::PXQ_N(Port_t) port);
    void setConfig(const vorn_common_qt::PXQ_N(VcomConfig_t)& config);

private slots:
    void submit();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
