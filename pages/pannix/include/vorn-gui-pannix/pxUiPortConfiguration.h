#ifndef VORN_GUI_PX_PXUIPORTCONFIGURATION_H
#define VORN_GUI_PX_PXUIPORTCONFIGURATION_H

#include "vorn-gui-pannix/pxPageNames.h"

#include <QWidget>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// The receiver's physical ports (serial settings, RS-232 or RS-422) and its
// Ethernet virtual ports, each changed in its dialog; the USB mode; and
// the move to the minimum baud rate when the server's link is too slow.
class Q_DECL_EXPORT PXQ_N(UiPortConfiguration_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiPortConfiguration_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiPortConfiguration_t)() override;

private slots:
    void submit();
    void reset();
    void query();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
