#ifndef VORN_GUI_DALREK_DALREKUIBASEPOSITIONDIALOG_H
#define VORN_GUI_DALREK_DALREKUIBASEPOSITIONDIALOG_H

#include "vorn-page-binding/pageShells.h"

#include <QDialog>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// The base station position: latitude, longitude and height, sent through
// the proxy on Apply once the position is known (the receiver's, or all
// three fields typed in).
class Q_DECL_EXPORT dalrekUiBasePositionDialog_t : public QDialog {
    Q_OBJECT
public:
    dalrekUiBasePositionDialog_t(vorn_common_qt::remoteDalrekDevice_t* proxy, QWidget* parent);
    ~dalrekUiBasePositionDialog_t() override;

    VORN_BASE_POSITION_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
