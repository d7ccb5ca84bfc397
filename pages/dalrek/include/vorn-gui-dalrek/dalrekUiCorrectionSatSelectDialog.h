#ifndef VORN_GUI_DALREK_DALREKUICORRECTIONSATSELECTDIALOG_H
#define VORN_GUI_DALREK_DALREKUICORRECTIONSATSELECTDIALOG_H

#include "vorn-page-binding/pageShells.h"

#include <QDialog>

namespace vorn_common_qt {
class remoteDalrekDevice_t;
}

namespace vorn_common_qt_gui {

// How the receiver picks its correction satellite: automatically, or one
// satellite of the list it reports.
class Q_DECL_EXPORT dalrekUiCorrectionSatSelectDialog_t : public QDialog {
    Q_OBJECT
public:
    dalrekUiCorrectionSatSelectDialog_t(vorn_common_qt::remoteDalrekDevice_t* proxy, QWidget* parent);
    ~dalrekUiCorrectionSatSelectDialog_t() override;

    VORN_CORRECTION_SAT_SELECT_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
