#ifndef VORN_GUI_MISKET_MISKETUICORRECTIONSATSELECTDIALOG_H
#define VORN_GUI_MISKET_MISKETUICORRECTIONSATSELECTDIALOG_H

#include "vorn-page-binding/pageShells.h"

#include <QDialog>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// How the receiver picks its correction satellite: automatically, or one
// satellite of the list it reports.
class misketUiCorrectionSatSelectDialog_t : public QDialog {
    Q_OBJECT
public:
    misketUiCorrectionSatSelectDialog_t(vorn_common_qt::remoteMisketDevice_t* proxy, QWidget* parent);
    ~misketUiCorrectionSatSelectDialog_t() override;

    VORN_CORRECTION_SAT_SELECT_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
