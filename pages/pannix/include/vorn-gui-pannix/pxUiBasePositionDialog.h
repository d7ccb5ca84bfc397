#ifndef VORN_GUI_PX_PXUIBASEPOSITIONDIALOG_H
#define VORN_GUI_PX_PXUIBASEPOSITIONDIALOG_H

#include "vorn-gui-pannix/pxPageNames.h"

#include <QDialog>

namespace vorn_common_qt {
class PXQ_PROXY;
}

namespace vorn_common_qt_gui {

// The base station position: latitude, longitude and height, sent through
// the proxy on Apply once the position is known (the receiver's, or all
// three fields typed in).
class Q_DECL_EXPORT PXQ_N(UiBasePositionDialog_t) : public QDialog {
    Q_OBJECT
public:
    PXQ_N(UiBasePositionDialog_t)(vorn_common_qt::PXQ_PROXY* proxy, QWidget* parent);
    ~PXQ_N(UiBasePositionDialog_t)() override;

public slots:
    // The proxy's position, or zeros while it holds none.
    void reset();

private slots:
    void submit();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
