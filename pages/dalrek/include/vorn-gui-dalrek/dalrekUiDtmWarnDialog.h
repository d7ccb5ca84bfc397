#ifndef VORN_GUI_DALREK_DALREKUIDTMWARNDIALOG_H
#define VORN_GUI_DALREK_DALREKUIDTMWARNDIALOG_H

#include "vorn-page-binding/pageShells.h"

#include <QDialog>

namespace vorn_common_qt_gui {

// Tells the operator that a changed NMEA message can make the receiver
// send DTM or PNCTDTM messages by itself; its box stops the warning.
class Q_DECL_EXPORT dalrekUiDtmWarnDialog_t : public QDialog {
    Q_OBJECT
public:
    explicit dalrekUiDtmWarnDialog_t(QWidget* parent);
    ~dalrekUiDtmWarnDialog_t() override;

    VORN_DTM_WARN_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
