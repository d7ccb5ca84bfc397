#ifndef VORN_GUI_PX_PXUIDTMWARNDIALOG_H
#define VORN_GUI_PX_PXUIDTMWARNDIALOG_H

#include "vorn-page-binding/pageShells.h"
#include "vorn-gui-pannix/pxPageNames.h"

#include <QDialog>

namespace vorn_common_qt_gui {

// The warning after a change to an NMEA message that can switch DTM output
// on, with a box to stop it.
class Q_DECL_EXPORT PXQ_N(UiDtmWarnDialog_t) : public QDialog {
    Q_OBJECT
public:
    explicit PXQ_N(UiDtmWarnDialog_t)(QWidget* parent);
    ~PXQ_N(UiDtmWarnDialog_t)() override;

    VORN_DTM_WARN_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
