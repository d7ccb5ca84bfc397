#ifndef VORN_GUI_PX_PXUIPPSCONFIGURATION_H
#define VORN_GUI_PX_PXUIPPSCONFIGURATION_H

#include "vorn-gui-pannix/pxPageNames.h"

#include <QWidget>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// The 1PPS output's polarity; the timing values go back as the receiver
// reported them.
class Q_DECL_EXPORT PXQ_N(UiPpsConfiguration_t) : public QWidget {
    Q_OBJECT
public:
    explicit PXQ_N(UiPpsConfiguration_t)(vorn_common_qt::PXQ_PROXY* proxy);
    ~PXQ_N(UiPpsConfiguration_t)() override;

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
