#ifndef VORN_GUI_PX_PXUIANTENNAIDENTIFICATION_H
#define VORN_GUI_PX_PXUIANTENNAIDENTIFICATION_H

#include "vorn-gui-pannix/pxPageNames.h"

#include <QWidget>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// The receiver's two antennas (edited one at a time in the antenna
// configuration dialog), the base station's antenna name and the dual
// antenna mode.
class Q_DECL_EXPORT PXQ_N(UiAntennaIdentification_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiAntennaIdentification_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiAntennaIdentification_t)() override;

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
