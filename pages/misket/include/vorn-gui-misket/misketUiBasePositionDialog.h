#ifndef VORN_GUI_MISKET_MISKETUIBASEPOSITIONDIALOG_H
#define VORN_GUI_MISKET_MISKETUIBASEPOSITIONDIALOG_H

#include "vorn-page-binding/pageShells.h"

#include <QDialog>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// The base station position: latitude, longitude and height, sent through
// the proxy on Apply.
class misketUiBasePositionDialog_t : public QDialog {
    Q_OBJECT
public:
    misketUiBasePositionDialog_t(vorn_common_qt::remoteMisketDevice_t* proxy, QWidget* parent);
    ~misketUiBasePositionDialog_t() override;

    VORN_BASE_POSITION_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
