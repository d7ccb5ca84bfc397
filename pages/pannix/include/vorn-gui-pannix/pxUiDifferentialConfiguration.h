#ifndef VORN_GUI_PX_PXUIDIFFERENTIALCONFIGURATION_H
#define VORN_GUI_PX_PXUIDIFFERENTIALCONFIGURATION_H

#include "vorn-gui-pannix/pxPageNames.h"

#include <QWidget>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// Rover or RTCM 2.3 base: station number, output port, dynamic flag,
// the rover's RTCM input version, the base name and position.
class Q_DECL_EXPORT PXQ_N(UiDifferentialConfiguration_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiDifferentialConfiguration_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiDifferentialConfiguration_t)() override;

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
