#ifndef VORN_GUI_MISKET_MISKETUIANTENNACONFIGDIALOG_H
#define VORN_GUI_MISKET_MISKETUIANTENNACONFIGDIALOG_H

#include "vorn-page-binding/pageShells.h"
#include "vorn-message-misket/misketRecords.h"

#include <QDialog>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

// One antenna's IGS name, serial number, setup ID and height adjustments.
// OK sends both antennas' records: the edited one from the dialog, the
// other one as the receiver reported it.
class misketUiAntennaConfigDialog_t : public QDialog {
    Q_OBJECT
public:
    misketUiAntennaConfigDialog_t(vorn_common_qt::remoteMisketDevice_t* proxy, QWidget* parent);
    ~misketUiAntennaConfigDialog_t() override;

    void setAntenna(vorn_common_qt::misketAntenna_t antenna);
    void setInfo(const vorn_common_qt::misketAntennaInfo_t& info);
    void setHeight(const vorn_common_qt::misketAntennaHeight_t& height);

    VORN_SUBMIT_DIALOG_MEMBERS
};

} // namespace vorn_common_qt_gui

#endif
