#ifndef VORN_GUI_PX_PXUIBASEPOSITIONDIALOG_H
#define VORN_GUI_PX_PXUIBASEPOSITIONDIALOG_H

#include "vorn-page-binding/pageShells.h"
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

    VORN_BASE_POSITION_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
