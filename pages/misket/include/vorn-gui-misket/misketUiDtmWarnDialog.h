#ifndef VORN_GUI_MISKET_MISKETUIDTMWARNDIALOG_H
#define VORN_GUI_MISKET_MISKETUIDTMWARNDIALOG_H

#include "vorn-page-binding/pageShells.h"

#include <QDialog>

namespace vorn_common_qt_gui {

// Tells the operator that a changed NMEA message can make the receiver
// send DTM or PNCTDTM messages by itself; its box stops the warning.
class misketUiDtmWarnDialog_t : public QDialog {
    Q_OBJECT
public:
    explicit misketUiDtmWarnDialog_t(QWidget* parent);
    ~misketUiDtmWarnDialog_t() override;

    VORN_DTM_WARN_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
