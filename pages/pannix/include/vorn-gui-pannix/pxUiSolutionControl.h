#ifndef VORN_GUI_PX_PXUISOLUTIONCONTROL_H
#define VORN_GUI_PX_PXUISOLUTIONCONTROL_H

#include "vorn-gui-pannix/pxPageNames.h"

#include <QWidget>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// The position solution: elevation mask, PDOP limit, geoidal model, the
// correction inputs and the LEO OTI (NTRIP PPP) service.
class Q_DECL_EXPORT PXQ_N(UiSolutionControl_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiSolutionControl_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiSolutionControl_t)() override;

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
